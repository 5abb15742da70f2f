#!/usr/bin/env bash
# cpack -G DEB builds the package with its metadata; unpacked into a scratch
# root, the program in it runs in scripted mode.
# Usage: debian.sh CPACK BUILD_DIR
set -euo pipefail
cpack=$1 build=$2
for tool in dpkg dpkg-deb dpkg-shlibdeps file; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/log" 2>&1 || {
  cat "$scratch/log"; exit 1; }
debs=("$scratch"/out/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { echo "expected one package:"; ls "$scratch/out"; exit 1; }
deb=${debs[0]}

info=$(dpkg-deb -I "$deb")
echo "$info"
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == tarn ]] || fail "Package: $(field Package)"
[[ $(field Version) == 1.5 ]] || fail "Version: $(field Version)"
[[ $(field Architecture) == "$(dpkg --print-architecture)" ]] || fail "Architecture: $(field Architecture)"
[[ $(field Maintainer) == "TARN project" ]] || fail "Maintainer: $(field Maintainer)"
[[ $(field Description) == "turns the links of web pages into ready-made HTML"* ]] ||
  fail "Description: $(field Description)"
# dpkg-shlibdeps found the C library the program links against.
[[ $(field Depends) == *libc6* ]] || fail "Depends: $(field Depends)"

contents=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
for path in ./usr/bin/tarn ./usr/share/man/man1/tarn.1; do
  grep -qx -- "$path" <<<"$contents" || fail "$path is not in the package"
done

dpkg -x "$deb" "$scratch/root"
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
