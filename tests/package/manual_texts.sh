#!/usr/bin/env bash
# Every text that the manual page quotes between double quotes is one the
# program really writes: each quoted piece, with NAME and N standing for a
# file name and a number, appears in the program's sources. The figures
# that the limits give, 16M and 9999, stand apart too: the messages write
# them from the limits, and a unit test pins what they write.
# Usage: manual_texts.sh PAGE SOURCE_DIR
set -euo pipefail
page=$1 sources=$2
command -v perl >/dev/null || { echo "skipped: perl is not installed"; exit 77; }
quotes=$(mktemp)
trap 'rm -f "$quotes"' EXIT

PAGE=$page perl -e '
  local $/;
  open my $in, "<", $ENV{PAGE} or die "$ENV{PAGE}: $!";
  my $text = <$in>;
  while ($text =~ /\\\(dq(.*?)\\\(dq/gs) {
    my $quote = $1;
    $quote =~ s/\\\(aq/\x27/g;
    $quote =~ s/\\ / /g;
    $quote =~ s/\\-/-/g;
    $quote =~ s/\n/ /g;
    print "$_\n" for grep { length } split /\bNAME\b|\bN\b|\b16M\b|\b9999\b/, $quote;
  }' | sort -u >"$quotes"
[[ -s $quotes ]] || { echo "no quoted text found in $page"; exit 1; }

missing=0
while IFS= read -r piece; do
  if ! grep -rqF --include='*.cpp' --include='*.h' -- "$piece" "$sources"; then
    echo "quoted in the manual but not in the program: \"$piece\""
    missing=1
  fi
done <"$quotes"
exit "$missing"
