#!/usr/bin/env bash
# scripts/install-deps against stand-ins for dpkg-query, apt-get, sudo, id and
# npm: it asks apt only for what is missing, updates first, goes through sudo
# only when not root, names what it installs before apt-get's and npm's own
# output, says nothing when everything is there, runs npm ci only when the
# browser check's lock file changed, and fails loudly.
# Usage: install_deps.sh SCRIPT
set -euo pipefail
script=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A copy of the script in a tree of its own, with a lock file for npm.
tree=$scratch/tree
mkdir -p "$tree/scripts" "$tree/tests/browser"
cp "$script" "$tree/scripts/install-deps"
echo '{"lock": 1}' >"$tree/tests/browser/package-lock.json"

# The stand-ins log each call; every package is installed but those in MISSING.
bin=$scratch/bin
mkdir "$bin"
for tool in bash cat cmp cp dirname grep mkdir mktemp rm; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
stub() { printf '#!/bin/bash\n%s\n' "$2" >"$bin/$1"; chmod +x "$bin/$1"; }
stub id 'echo "$FAKE_UID"'
stub sudo 'echo "sudo" >>"$CALLS"; exec "$@"'
stub env 'shift; exec "$@"'
stub dpkg-query 'grep -qx -- "${@: -1}" "$MISSING" && exit 1; printf "ii "'
stub apt-get 'echo "apt-get $*" >>"$CALLS"; echo "apt says $*"; [[ " $* " != *" $FAIL_ON "* ]]'
stub npm 'echo "npm $*" >>"$CALLS"; echo "npm says $1"; mkdir -p node_modules'
stub node ':'

# Runs the script; sets status, out (standard output and error) and calls.
run() {
  : >"$scratch/calls"
  status=0
  out=$(env -i PATH="$bin" CALLS="$scratch/calls" MISSING="$scratch/missing" \
        FAKE_UID="$uid" FAIL_ON="${fail_on:-none}" "$bin/bash" "$tree/scripts/install-deps" "$@" 2>&1) ||
    status=$?
  calls=$(cat "$scratch/calls")
}
missing() { printf '%s\n' "$@" >"$scratch/missing"; }
expect() {  # NAME STATUS CALLS [OUTPUT]
  [[ $status -eq $2 ]] || fail "$1: status $status, not $2"
  [[ $calls == "$3" ]] || fail "$1: calls"$'\n'"$calls"$'\n'"not"$'\n'"$3"
  [[ $# -lt 4 || $out == "$4" ]] || fail "$1: printed '$out'"
}
apt() { printf 'apt-get -y update\napt-get -y install --no-install-recommends %s' "$*"; }
# What the script prints as it installs PACKAGES with apt-get.
shown() {
  printf 'scripts/install-deps: installing %s\napt says -y update\n' "$*"
  printf 'apt says -y install --no-install-recommends %s' "$*"
}
npm_shown=$'scripts/install-deps: installing the browser check\'s driver with npm ci\nnpm says ci'

uid=0
missing
run build; expect "all there" 0 "" ""
missing ninja-build g++ libgtest-dev
run build; expect "two missing, as root" 0 "$(apt ninja-build g++)" "$(shown ninja-build g++)"
uid=1000
run build; expect "two missing, through sudo" 0 \
  $'sudo\napt-get -y update\nsudo\napt-get -y install --no-install-recommends ninja-build g++' \
  "$(shown ninja-build g++)"
uid=0
fail_on=install
failed='scripts/install-deps: failed (1): env DEBIAN_FRONTEND=noninteractive apt-get -y install'
run build; expect "apt-get fails" 1 "$(apt ninja-build g++)" \
  "$(shown ninja-build g++)"$'\n'"$failed --no-install-recommends ninja-build g++"
fail_on=none

missing
run test; expect "first test set-up" 0 "npm ci --no-audit --no-fund" "$npm_shown"
run test; expect "lock file unchanged" 0 "" ""
echo '{"lock": 2}' >"$tree/tests/browser/package-lock.json"
run test; expect "lock file changed" 0 "npm ci --no-audit --no-fund" "$npm_shown"
missing nodejs npm
run test; expect "node from elsewhere, with npm" 0 "" ""
rm "$bin/node"
run test; expect "no node" 0 "$(apt nodejs npm)" "$(shown nodejs npm)"

run; expect "no set named" 2 "" "usage: scripts/install-deps build|test"
run all; expect "an unknown set" 2 "" "usage: scripts/install-deps build|test"

exit $((failures != 0))
