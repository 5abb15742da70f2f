#!/bin/bash
# Link type 5 measured. On the 64k reference links page: the extraction
# alone (callgrind, in process) against type 1, and whole runs of the
# program (callgrind, start-up included) against type 1 and `hxwls -r`.
# Then whole runs with direct output (which, unlike an append, takes all
# the links) on ordinary and hostile pages from 64 KiB to 16 MiB less one
# byte, the most a page may hold: the instructions at each size and the
# most any doubling took; and the peak memory at the largest size, direct
# and appended, against 4 times the page plus 8 MB.
#
#   bench/every_link.sh [BUILD]   (BUILD: a build with -DTARN_BENCH=ON,
#                                  default build-bench)
#
# Needs python3, bc, valgrind, GNU time and, for its row, hxwls (Debian's
# html-xml-utils).
set -euo pipefail

here=$(dirname "$(realpath "$0")")
build=$(realpath "${1:-build-bench}")
once=$build/bench/tarn_extract_once
tarn=$build/tarn
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Instructions of the extraction alone (benchExtraction), or of the whole process.
inside() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null --toggle-collect='*benchExtraction*' \
    "$once" "$@" 2>&1 >/dev/null | sed -n 's/.*Collected : //p'
}
whole() { valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null | sed -n 's/.*Collected : //p'; }

# A whole run of the program on PAGE in a fresh folder beside the inputs,
# with the options given (or, for "keys:KEYS", the main screen's keys);
# MEASURE is whole (instructions) or peak (resident KB, GNU time, with
# "refused" behind it when the run ended with status 1).
run() {
  local measure=$1 page=$2
  shift 2
  rm -rf "$work/run" && mkdir "$work/run" && cp "$page" "$work/run/page.htm"
  local command=("$tarn" "$@" page.htm) input=/dev/null
  if [[ $1 == keys:* ]]; then
    printf '%s' "${1#keys:}page.htm"$'\r' >"$work/keys"
    command=("$tarn") input=$work/keys
  fi
  (cd "$work/run" && case $measure in
    whole) whole "${command[@]}" <"$input" ;;
    peak) /usr/bin/time -f '%M %x' "${command[@]}" <"$input" 2>&1 >/dev/null | tail -n 1 |
      sed 's/ 0$//; s/ 1$/ refused/' ;;
  esac)
}

python3 "$here/make_inputs.py" "$work" >/dev/null
page=$work/links.htm
echo "The 64k reference links page ($(stat -c %s "$page") bytes)."
echo "The extraction alone, in process:"
type1=$(inside type1 "$page")
printf '  %-46s %12s %7s\n' run instructions "x type1"
for mode in type1 type5 type5-direct type5-entries; do
  n=$(inside "$mode" "$page")
  printf '  %-46s %12s %7.2f\n' "$mode" "$n" "$(echo "$n / $type1" | bc -l)"
done

echo "Whole runs of the program, start-up included:"
hxwls=$(whole hxwls -r "$page")
F3=$'\eOR' F5=$'\e[15~' F9=$'\e[20~'
rows=(
  "type 1, link lines appended|--type=all --append"
  "type 5, link lines appended|--type=every --append"
  "type 1, link lines sorted into a direct output|--type=all --direct"
  "type 5, link lines sorted into a direct output|--type=every --direct"
  "type 1, site-search entries appended|--type=all --site-search --append"
  "type 5, site-search entries appended|--type=every --site-search --append"
  "type 1 on the main screen: F9 three times, the name, Enter|keys:$F9$F9$F9"
  "type 5 on the main screen: F9, the name, Enter|keys:$F9"
)
printf '  %-58s %12s %7s %7s\n' run instructions "x type1" "x hxwls"
for row in "${rows[@]}"; do
  name=${row%%|*}
  read -r -a options <<<"${row#*|}"
  n=$(run whole "$page" "${options[@]}")
  # Type 1's row of the same output, for the ratio.
  case $name in
    "type 1"*) base=$n ;;
  esac
  printf '  %-58s %12s %7.2f %7.2f\n' "$name" "$n" "$(echo "$n / $base" | bc -l)" \
    "$(echo "$n / $hxwls" | bc -l)"
done
printf '  %-58s %12s %7s %7.2f\n' "hxwls -r" "$hxwls" "" 1

forms="links docs late-base unclosed unclosed-b names open-a comment nested-a long-text end-tags"
largest=16777215
echo
echo "Growth, whole runs of type 5 with direct output: instructions at each size"
echo "(the last 16 MiB less one byte), and the most any doubling took (x):"
printf '  %-10s' form
for k in 0 1 2 3 4 5 6 7 8; do printf ' %11s' "$((64 << k))K"; done
printf ' %6s\n' "max x"
for form in $forms; do
  printf '  %-10s' "$form"
  previous=0 worst=0
  for k in 0 1 2 3 4 5 6 7 8; do
    size=$((65536 << k))
    ((size > largest)) && size=$largest
    python3 "$here/make_pages.py" "$form" "$size" "$work/page"
    n=$(run whole "$work/page" --type=every --direct)
    printf ' %11s' "$n"
    if [ "$previous" -gt 0 ]; then
      worst=$(echo "r = $n / $previous; if (r > $worst) r else $worst" | bc -l)
    fi
    previous=$n
  done
  printf ' %6.2f\n' "$worst"
done

echo
echo "Peak memory of whole runs at 16 MiB less one byte, against 4 x page + 8 MB ="
echo "$(echo "(4 * $largest + 8388608) / 1048576" | bc -l | xargs printf '%.1f') MB:"
# KB as MB, and what follows the number.
megabytes() { printf '%7.1f MB %-7s' "$(echo "${1%% *} / 1024" | bc -l)" "$(echo "$1" | cut -s -d' ' -f2)"; }
printf '  %-10s %18s %18s\n' form direct appended
for form in $forms; do
  python3 "$here/make_pages.py" "$form" "$largest" "$work/page"
  printf '  %-10s %s %s\n' "$form" "$(megabytes "$(run peak "$work/page" --type=every --direct)")" \
    "$(megabytes "$(run peak "$work/page" --type=every --append)")"
done
python3 "$here/make_pages.py" links "$largest" "$work/page"
printf '  %-10s %s %s (type 1, for comparison)\n' links \
  "$(megabytes "$(run peak "$work/page" --type=all --direct)")" \
  "$(megabytes "$(run peak "$work/page" --type=all --append)")"
