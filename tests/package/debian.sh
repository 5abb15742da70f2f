#!/usr/bin/env bash
# cpack -G DEB builds the package, and deb_contents.sh finds in it what a
# Debian package of the program must hold.
# Usage: debian.sh CPACK BUILD_DIR LICENSE
set -euo pipefail
cpack=$1 build=$2 licence=$3
for tool in dpkg dpkg-deb dpkg-shlibdeps file lintian; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/log" 2>&1 || {
  cat "$scratch/log"; exit 1; }
debs=("$scratch"/out/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { echo "expected one package:"; ls "$scratch/out"; exit 1; }
bash "$(dirname "$0")/deb_contents.sh" "${debs[0]}" "$licence"
