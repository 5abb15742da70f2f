#!/usr/bin/env bash
# dpkg-buildpackage -us -uc -b builds the package from debian/, as Debian
# builds packages (the tests run in it), in a copy of the tree in a scratch
# folder, so that nothing it makes lands in the tree; deb_contents.sh then
# finds in the package what it must hold. It builds and tests the whole program
# once more, so .ci/run runs it on its own rather than among the tests.
# Usage: dpkg_buildpackage.sh SOURCE_DIR
set -euo pipefail
source=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The files of the tree that git tracks or would track, as a clone has them.
mkdir "$scratch/tarn"
git -C "$source" ls-files -z --cached --others --exclude-standard |
  (cd "$source" && tar -c --null -T -) | tar -x -C "$scratch/tarn"

jobs=$(nproc)
((jobs <= 8)) || jobs=8
(cd "$scratch/tarn" && DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage -us -uc -b) \
  >"$scratch/log" 2>&1 || { cat "$scratch/log"; exit 1; }
grep -E '^[0-9]+% tests passed' "$scratch/log"

debs=("$scratch"/*.deb)
expected=("$scratch/tarn-dbgsym_1.5_$(dpkg --print-architecture).deb"
          "$scratch/tarn_1.5_$(dpkg --print-architecture).deb")
[[ ${debs[*]} == "${expected[*]}" ]] || { echo "expected two packages:"; ls "$scratch"; exit 1; }
bash "$(dirname "$0")/deb_contents.sh" "${expected[1]}" "$source/LICENSE"
