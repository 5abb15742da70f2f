#!/usr/bin/env bash
# The hardening flags add to what an optimised build is given and never lower
# it: _FORTIFY_SOURCE=2 and a strong stack protector where nothing sets them,
# and none of either where the flags (as a distribution's CXXFLAGS give them)
# or the compiler itself already do; the rest of the hardening in every case.
# Each case is a configure of its own, read from its compile commands.
# Usage: hardening.sh CMAKE CXX SOURCE_DIR
set -euo pipefail
cmake=$1 cxx=$2 source=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A compiler that defines _FORTIFY_SOURCE of its own, as some do when they
# optimise.
fortifying=$scratch/fortifying-c++
printf '#!/bin/sh\nexec %s -D_FORTIFY_SOURCE=3 "$@"\n' "$cxx" >"$fortifying"
chmod +x "$fortifying"

# The flags of COMMAND that match PATTERN, in their order, on one line.
matching() { { tr ' ' '\n' <<<"$2" | grep -xE -- "$1" || true; } | xargs; }

# Configures a Release build with CXXFLAGS and compiler as given and checks
# the command that compiles the program's main source and the program's link.
# Usage: check NAME CXXFLAGS COMPILER FORTIFY_FLAGS STACK_PROTECTOR_FLAGS
check() {
  local name=$1 flags=$2 compiler=$3 fortify=$4 protector=$5 build=$scratch/$1
  CXXFLAGS=$flags CXX=$compiler "$cmake" -S "$source" -B "$build" -G "Unix Makefiles" \
    -DCMAKE_BUILD_TYPE=Release -DTARN_TESTS=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
    >"$build.log" 2>&1 || { cat "$build.log"; fail "$name: configure failed"; return; }
  local command
  command=$(grep -o '"command": "[^"]*src/main.cpp"' "$build/compile_commands.json")
  local found
  found=$(matching '-[DU]_FORTIFY_SOURCE[=0-9]*' "$command")
  [[ $found == "$fortify" ]] || fail "$name: _FORTIFY_SOURCE flags '$found', not '$fortify'"
  found=$(matching '-f(no-)?stack-protector[a-z-]*' "$command")
  [[ $found == "$protector" ]] || fail "$name: stack protector flags '$found', not '$protector'"
  found=$(matching '-fPIE' "$command")
  [[ $found == -fPIE ]] || fail "$name: -fPIE flags '$found', not '-fPIE'"
  grep -q -- '-pie -Wl,-z,relro,-z,now' "$build/CMakeFiles/tarn.dir/link.txt" ||
    fail "$name: the program is not linked with -pie and -z relro,-z now"
}

check plain "" "$cxx" -D_FORTIFY_SOURCE=2 -fstack-protector-strong
# As dpkg-buildflags gives them, CPPFLAGS joined to CXXFLAGS as debhelper does.
check debian "-g -O2 -fstack-protector-strong -Wformat -D_FORTIFY_SOURCE=2" "$cxx" \
  -D_FORTIFY_SOURCE=2 -fstack-protector-strong
check fortify-3 "-O2 -D_FORTIFY_SOURCE=3" "$cxx" -D_FORTIFY_SOURCE=3 -fstack-protector-strong
check replaced "-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3" "$cxx" "-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3" \
  -fstack-protector-strong
check protector-all "-fstack-protector-all" "$cxx" -D_FORTIFY_SOURCE=2 -fstack-protector-all
check no-protector "-fno-stack-protector" "$cxx" -D_FORTIFY_SOURCE=2 -fno-stack-protector
check fortifying-compiler "" "$fortifying" "" -fstack-protector-strong
exit $((failures != 0))
