#!/bin/bash
# Link type 5 measured: instructions (callgrind) on the 64k reference links
# page against type 1 on the same page and against `hxwls -r`; growth from
# 64 KiB to 16 MiB on ordinary and hostile pages, with direct output (which,
# unlike an append, takes all the links); and the peak memory at 16 MiB.
#
#   bench/every_link.sh [BUILD]   (BUILD: a build with -DTARN_BENCH=ON,
#                                  default build-bench)
#
# Needs python3, valgrind and, for its row, hxwls (Debian's html-xml-utils).
set -euo pipefail

here=$(dirname "$(realpath "$0")")
once=$(realpath "${1:-build-bench}")/bench/tarn_extract_once
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Instructions of the extraction alone (benchExtraction), or of the whole process.
inside() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null --toggle-collect='*benchExtraction*' \
    "$once" "$@" 2>&1 >/dev/null | sed -n 's/.*Collected : //p'
}
whole() { valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null | sed -n 's/.*Collected : //p'; }

python3 "$here/make_inputs.py" "$work"
page=$work/links.htm
type1=$(inside type1 "$page")
echo "The 64k reference links page ($(stat -c %s "$page") bytes), in process:"
printf '  %-44s %12s %7s\n' run instructions "x type1"
for mode in type1 type5 type5-direct type5-entries; do
  n=$(inside "$mode" "$page")
  printf '  %-44s %12s %7.2f\n' "$mode" "$n" "$(echo "$n / $type1" | bc -l)"
done
echo "Whole processes:"
printf '  %-44s %12s\n' "tarn_extract_once read (start-up and read)" "$(whole "$once" read "$page")"
printf '  %-44s %12s\n' "tarn_extract_once type5" "$(whole "$once" type5 "$page")"
if command -v hxwls >/dev/null; then
  printf '  %-44s %12s\n' "hxwls -r" "$(whole hxwls -r "$page")"
fi

forms="links docs late-base unclosed unclosed-b names open-a comment nested-a long-text end-tags"
echo
echo "Growth, type5-direct: instructions at each size, and the most any doubling took (x):"
printf '  %-10s' form
for k in 0 1 2 3 4 5 6 7 8; do printf ' %10s' "$((64 << k))K"; done
printf ' %6s\n' "max x"
for form in $forms; do
  printf '  %-10s' "$form"
  previous=0 worst=0
  for k in 0 1 2 3 4 5 6 7 8; do
    python3 "$here/make_pages.py" "$form" $((65536 << k)) "$work/page"
    n=$(inside type5-direct "$work/page")
    printf ' %10s' "$n"
    if [ "$previous" -gt 0 ]; then
      worst=$(echo "r = $n / $previous; if (r > $worst) r else $worst" | bc -l)
    fi
    previous=$n
  done
  printf ' %6.2f\n' "$worst"
done

echo
echo "Peak memory at 16 MiB (whole process), against 4 x page + 8 MB:"
for form in $forms; do
  python3 "$here/make_pages.py" "$form" 16777216 "$work/page"
  for mode in type5-direct type5; do
    line=$("$once" "$mode" "$work/page")
    peak=$(echo "$line" | sed -n 's/.*peak \([0-9]*\) KB/\1/p')
    printf '  %-10s %-13s peak %7.1f MB of %5.1f MB  (%s)\n' "$form" "$mode" \
      "$(echo "$peak / 1024" | bc -l)" "$(echo "(4 * 16777216 + 8388608) / 1048576" | bc -l)" \
      "${line%%, peak*}"
  done
done
