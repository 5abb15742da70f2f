#!/usr/bin/env bash
# The manual page renders at 80 columns without a single warning, and its
# NAME line gives the whatis entry.
# Usage: manual_page.sh PAGE
set -uo pipefail
page=$1
for tool in man groff lexgrog; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

warnings=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$page" 2>&1 >/dev/null)
status=$?
if [[ $status -ne 0 || -n $warnings ]]; then
  echo "man --warnings -l $page: status $status"
  echo "$warnings"
  exit 1
fi

whatis=$(lexgrog "$page") || { echo "lexgrog finds no NAME line: $whatis"; exit 1; }
[[ $whatis == *'"tarn - '* ]] || { echo "whatis entry: $whatis"; exit 1; }
