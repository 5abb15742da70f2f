#!/usr/bin/env bash
# cmake --install into a scratch prefix puts exactly the program and its
# manual page there.
# Usage: install.sh CMAKE BUILD_DIR MANUAL_PAGE
set -euo pipefail
cmake=$1 build=$2 page=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$cmake" --install "$build" --prefix "$scratch/prefix" >"$scratch/log" 2>&1 || {
  cat "$scratch/log"; exit 1; }

installed=$(cd "$scratch/prefix" && find . -type f | sort)
expected=$'./bin/tarn\n./share/man/man1/tarn.1'
if [[ $installed != "$expected" ]]; then
  printf 'installed:\n%s\nexpected:\n%s\n' "$installed" "$expected"
  exit 1
fi
[[ -x $scratch/prefix/bin/tarn ]] || { echo "bin/tarn is not executable"; exit 1; }
cmp "$page" "$scratch/prefix/share/man/man1/tarn.1"
