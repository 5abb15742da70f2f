#!/usr/bin/env bash
# cmake --install into a scratch prefix puts exactly the program, its manual
# page (compressed), the copyright file and the changelog there, and with the
# program on the PATH, man finds its page.
# Usage: install.sh CMAKE BUILD_DIR MANUAL_PAGE
set -euo pipefail
cmake=$1 build=$2 page=$3
command -v man >/dev/null || { echo "skipped: man is not installed"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$cmake" --install "$build" --prefix "$scratch/prefix" >"$scratch/log" 2>&1 || {
  cat "$scratch/log"; exit 1; }

installed=$(cd "$scratch/prefix" && find . -type f | sort)
expected=$'./bin/tarn\n./share/doc/tarn/changelog.gz\n./share/doc/tarn/copyright\n./share/man/man1/tarn.1.gz'
if [[ $installed != "$expected" ]]; then
  printf 'installed:\n%s\nexpected:\n%s\n' "$installed" "$expected"
  exit 1
fi
[[ -x $scratch/prefix/bin/tarn ]] || { echo "bin/tarn is not executable"; exit 1; }
gzip -dc "$scratch/prefix/share/man/man1/tarn.1.gz" | cmp "$page" -

found=$(env -u MANPATH PATH="$scratch/prefix/bin:$PATH" man -w tarn) || { echo "man -w tarn failed"; exit 1; }
[[ $found == "$scratch/prefix/share/man/man1/tarn.1.gz" ]] || { echo "man -w tarn found $found"; exit 1; }
