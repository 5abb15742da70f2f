#!/bin/bash
# A whole site in one command: 2,000 pages of about 40 KB with 80 links
# each, collected with link type 5 as link lines appended to tarnapp.htl
# and as direct output files, and appended again with the site's folder
# given as one word, in a folder on a memory file system. Prints the CPU
# time (user and system), the wall time and the peak memory of each way,
# median of ROUNDS runs each, the append's ratios to the direct output, the
# folder form's to the pages listed, and the append file's final size.
#
#   bench/site.sh [path/to/tarn] [ROUNDS]      (default: build/tarn, 5)
#
# Needs python3 and GNU time.
set -euo pipefail

tarn=$(realpath "${1:-build/tarn}")
rounds=${2:-5}
work=$(mktemp -d -p /dev/shm)
trap 'rm -rf "$work"' EXIT

python3 - "$work/site" <<'PY'
import random, sys
from pathlib import Path
folder = Path(sys.argv[1]); folder.mkdir()
rng = random.Random(2000)
words = "fell tarn beck ghyll crag pike moss dale howe knott scar edge ridge".split()
filler = " ".join(rng.choice(words) for _ in range(5000))
for n in range(2000):
    links = "".join(f'  <li><a href="page{rng.randrange(2000):04}.htm#s{k}">'
                    f'{rng.choice(words)} {rng.choice(words)}</a></li>\n' for k in range(80))
    text = f"<html>\n<body>\n<p>{filler}</p>\n<ul>\n{links}</ul>\n</body>\n</html>\n"
    (folder / f"page{n:04}.htm").write_text(text)
PY
(cd "$work" && ls site/*.htm) >"$work/names"

# One way's figures: "user+sys wall maxrss_kb" from GNU time.
measure() {
  /usr/bin/time -f '%U %S %e %M' -o "$work/time" "$@" >/dev/null 2>&1 || true
  awk '{ printf "%.3f %.3f %d\n", $1 + $2, $3, $4 }' "$work/time"
}
median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

: >"$work/append" ; : >"$work/direct" ; : >"$work/folder"
for ((round = 0; round < rounds; ++round)); do
  (cd "$work" && rm -f site/*.htl tarn.cfg tarnapp.htl &&
    measure xargs -a names "$tarn" --fresh --type=every --link-list --append) >>"$work/append"
  (cd "$work" && rm -f site/*.htl tarn.cfg tarnapp.htl &&
    measure xargs -a names "$tarn" --type=every --link-list --direct) >>"$work/direct"
  (cd "$work" && rm -f site/*.htl tarn.cfg tarnapp.htl &&
    measure "$tarn" --fresh --type=every --link-list --append site/) >>"$work/folder"
done
size=$(stat -c %s "$work/tarnapp.htl")

column() { awk -v c="$1" '{ print $c }' "$2" | median; }
printf '2000 pages of about 40 KB, 80 links each, type 5, median of %d rounds\n' "$rounds"
printf '%-32s %10s %10s %12s\n' "" "CPU (s)" "wall (s)" "peak (KB)"
for way in append direct folder; do
  printf '%-32s %10s %10s %12s\n' "$way" "$(column 1 "$work/$way")" "$(column 2 "$work/$way")" \
    "$(column 3 "$work/$way")"
done
awk -v ac="$(column 1 "$work/append")" -v dc="$(column 1 "$work/direct")" \
    -v aw="$(column 2 "$work/append")" -v dw="$(column 2 "$work/direct")" \
    -v fc="$(column 1 "$work/folder")" -v fw="$(column 2 "$work/folder")" \
    -v peak="$(column 3 "$work/append")" -v size="$size" 'BEGIN {
  printf "append / direct: CPU %.2f, wall %.2f\n", ac / dc, aw / dw
  printf "folder / listed: CPU %.3f, wall %.3f\n", fc / ac, fw / aw
  printf "tarnapp.htl: %d bytes; peak %d KB against twice that plus 8 MB, %d KB\n",
         size, peak, (2 * size + 8 * 1048576) / 1024
}'
