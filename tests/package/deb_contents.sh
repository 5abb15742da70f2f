#!/usr/bin/env bash
# A Debian package of the program holds its metadata, and lintian finds no
# error and no warning in it; unpacked into a scratch root, its copyright file
# gives the licence of LICENSE, and the program in it runs in scripted mode.
# Usage: deb_contents.sh DEB LICENSE
set -euo pipefail
deb=$1 licence=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

info=$(dpkg-deb -I "$deb")
echo "$info"
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == tarn ]] || fail "Package: $(field Package)"
[[ $(field Version) == 1.5 ]] || fail "Version: $(field Version)"
[[ $(field Architecture) == "$(dpkg --print-architecture)" ]] || fail "Architecture: $(field Architecture)"
[[ $(field Maintainer) == "TARN developers <tarn@example.org>" ]] || fail "Maintainer: $(field Maintainer)"
[[ $(field Description) == "turns the links of web pages into ready-made HTML"* ]] ||
  fail "Description: $(field Description)"
# dpkg-shlibdeps found the C library the program links against.
[[ $(field Depends) == *libc6* ]] || fail "Depends: $(field Depends)"

contents=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
for path in ./usr/bin/tarn ./usr/share/man/man1/tarn.1.gz ./usr/share/doc/tarn/copyright \
            ./usr/share/doc/tarn/changelog.gz; do
  grep -qx -- "$path" <<<"$contents" || fail "$path is not in the package"
done

# Informational tags are fine; an error or a warning fails.
tags=$(lintian --fail-on error,warning --info --tag-display-limit 0 "$deb" 2>&1) ||
  fail "lintian found errors or warnings"
echo "$tags"

dpkg -x "$deb" "$scratch/root"
doc=$scratch/root/usr/share/doc/tarn
# The licence in the copyright file, its lines indented and its blank lines
# dots, is the text of LICENSE after its copyright line.
holders=$(sed -n 's/^Copyright (C) //p' "$licence")
grep -qx "Copyright: $holders" "$doc/copyright" || fail "the copyright file does not name '$holders'"
diff <(sed '1,/^Copyright (C) /d' "$licence" | sed '/./,$!d') \
     <(sed '1,/^License: Expat$/d; s/^ //; s/^\.$//' "$doc/copyright") ||
  fail "the licence in the copyright file is not that of LICENSE"
[[ $(gzip -dc "$doc/changelog.gz" | head -n 1) == "tarn (1.5) "* ]] ||
  fail "the changelog does not begin with version 1.5"
tarn=$scratch/root/usr/bin/tarn
mkdir "$scratch/work"
cd "$scratch/work"

status=0
printf '\033' | "$tarn" >"$scratch/screen" 2>"$scratch/errors" || status=$?
[[ $status -eq 0 ]] || fail "ESC ended with status $status"
lines=$(wc -l <"$scratch/screen")
[[ $lines -eq 25 ]] || fail "the final screen has $lines lines, not 25"
row15=$(sed -n 16p "$scratch/screen")
[[ $row15 == "Terminated by User.  No action taken" ]] || fail "row 15 reads '$row15'"
[[ ! -s $scratch/errors ]] || fail "standard error: $(cat -v "$scratch/errors")"
[[ -z $(ls -A) ]] || fail "the run left files: $(ls -A)"

version=$("$tarn" --version </dev/null) || fail "--version ended with status $?"
[[ ${version%%$'\n'*} == "tarn 1.5" ]] || fail "--version printed '$version'"

if [[ $failures -ne 0 ]]; then
  echo "final screen:"; cat "$scratch/screen"
  exit 1
fi
