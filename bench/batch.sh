#!/bin/bash
# One process for many pages against one process each: 1,000 pages of about
# 64 KB with 20 links each, written directly as sorted link lines
# (--direct --link-list), in a folder on a memory file system. Prints the
# CPU time (user and system) and the wall time of both ways, median of
# ROUNDS runs each, their ratio, and the peak memory of the batch against
# the highest of the single runs.
#
#   bench/batch.sh [path/to/tarn] [ROUNDS]      (default: build/tarn, 5)
#
# Needs python3 and GNU time.
set -euo pipefail

tarn=$(realpath "${1:-build/tarn}")
rounds=${2:-5}
work=$(mktemp -d -p /dev/shm)
trap 'rm -rf "$work"' EXIT

python3 - "$work/pages" <<'PY'
import random, sys
from pathlib import Path
folder = Path(sys.argv[1]); folder.mkdir()
rng = random.Random(1999)
words = "fell tarn beck ghyll crag pike moss dale howe knott scar edge ridge".split()
filler = " ".join(rng.choice(words) for _ in range(12000))
for n in range(1000):
    links = "".join(f'  <li><a href="http://www.{rng.choice(words)}{n}-{k}.example/">'
                    f'{rng.choice(words)} {rng.choice(words)}</a></li>\n' for k in range(20))
    text = f"<html>\n<body>\n<p>{filler}</p>\n<ul>\n{links}</ul>\n</body>\n</html>\n"
    (folder / f"page{n:04}.htm").write_text(text[:65000] if len(text) > 65000 else text)
PY
ls "$work/pages" >"$work/names"

# One way's figures: "user+sys wall maxrss_kb" from GNU time.
measure() {
  /usr/bin/time -f '%U %S %e %M' -o "$work/time" "$@" >/dev/null 2>&1 || true
  awk '{ printf "%.3f %.3f %d\n", $1 + $2, $3, $4 }' "$work/time"
}
median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

: >"$work/batch" ; : >"$work/single"
for ((round = 0; round < rounds; ++round)); do
  (cd "$work/pages" && rm -f ./*.htl tarn.cfg .*.tmp &&
    measure xargs -a "$work/names" "$tarn" --direct --link-list) >>"$work/batch"
  (cd "$work/pages" && rm -f ./*.htl tarn.cfg .*.tmp &&
    measure xargs -n 1 -a "$work/names" "$tarn" --direct --link-list) >>"$work/single"
done

# The highest peak memory of a single run, over a sample of the pages.
highest=0
for name in $(sed -n '1~50p' "$work/names"); do
  rss=$(cd "$work/pages" && measure "$tarn" --direct --link-list "$name" | awk '{ print $3 }')
  ((rss > highest)) && highest=$rss
done

batch_cpu=$(awk '{ print $1 }' "$work/batch" | median)
single_cpu=$(awk '{ print $1 }' "$work/single" | median)
batch_wall=$(awk '{ print $2 }' "$work/batch" | median)
single_wall=$(awk '{ print $2 }' "$work/single" | median)
batch_rss=$(awk '{ print $3 }' "$work/batch" | sort -n | tail -1)
echo "1000 pages, --direct --link-list, median of $rounds rounds"
printf '%-28s %10s %10s %12s\n' "" "CPU (s)" "wall (s)" "peak (KB)"
printf '%-28s %10s %10s %12s\n' "one process" "$batch_cpu" "$batch_wall" "$batch_rss"
printf '%-28s %10s %10s %12s\n' "a process a page" "$single_cpu" "$single_wall" "$highest (highest)"
awk -v bc="$batch_cpu" -v sc="$single_cpu" -v bw="$batch_wall" -v sw="$single_wall" \
  'BEGIN { printf "ratio: CPU %.2f, wall %.2f\n", bc / sc, bw / sw }'
echo "peak memory above the highest single run: $((batch_rss - highest)) KB"
