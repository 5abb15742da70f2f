#!/bin/bash
# Collecting with TODAY against CLASSIC: the same page of about 750 links
# (links.htm of make_inputs.py) appended to a tarnapp.htl of 16 MiB less
# room for the page's lines, with link type 4 from the command line. For
# each style: the instructions with callgrind (start-up included), the mean
# CPU time (user and system) of both side by side in one hyperfine run, and
# the peak memory with GNU time; then TODAY's ratios to CLASSIC. Last, a
# command of 200 pages of 80 links each into a tarnapp.htl of 8 MiB, both
# styles: a command of many pages holds the collected links once, and stays
# linear.
#
#   bench/today_collect.sh [path/to/tarn]      (default: build/tarn)
#
# The runs take place in a fresh folder under $TMPDIR; TMPDIR=/dev/shm
# leaves out the disk's flushes. Needs python3, hyperfine, valgrind and GNU
# time.
set -euo pipefail

tarn=$(realpath "${1:-build/tarn}")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$here" "$work" <<'PY'
import random, sys
from pathlib import Path
sys.path.insert(0, sys.argv[1])
import make_inputs as m
work = Path(sys.argv[2])
page = m.page(random.Random(1999))
(work / "links.htm").write_bytes(page)
# Room for the page's lines, which take about as many bytes as the page.
(work / "collected.htl").write_bytes(m.link_lines(random.Random(2027), m.LARGEST - 2 * len(page)))
(work / "half.htl").write_bytes(m.link_lines(random.Random(2027), m.LARGEST // 2))
site = work / "site"
site.mkdir()
rng = random.Random(2000)
for n in range(200):
    links = "".join(f'<li><a href="page{rng.randrange(2000):04}.htm#s{k}">'
                    f'{rng.choice(m.WORDS)} {rng.choice(m.WORDS)}</a></li>\n' for k in range(80))
    (site / f"page{n:03}.htm").write_text(f"<html>\n<body>\n<ul>\n{links}</ul>\n</body>\n</html>\n")
PY

cd "$work"
for style in classic today; do
  cp collected.htl tarnapp.htl
  "$tarn" --style=$style --type=4 --append links.htm >/dev/null
  cp tarnapp.htl "collected-$style"
  cp collected.htl tarnapp.htl
  valgrind --tool=callgrind --callgrind-out-file=/dev/null --log-file="valgrind-$style" \
    "$tarn" --style=$style --type=4 --append links.htm >/dev/null
  sed -n 's/.*Collected : //p' "valgrind-$style" | tr -d , >"instructions-$style"
  cp collected.htl tarnapp.htl
  /usr/bin/time -f %M -o "rss-$style" "$tarn" --style=$style --type=4 --append links.htm >/dev/null
done
cmp -s collected-classic collected-today || { echo "the two styles wrote different files" >&2; exit 1; }

hyperfine --style basic -N --warmup 3 --runs 30 --export-json one.json \
  --prepare 'cp collected.htl tarnapp.htl' \
  -n classic "'$tarn' --style=classic --type=4 --append links.htm" \
  -n today "'$tarn' --style=today --type=4 --append links.htm" >&2
hyperfine --style basic -N --warmup 1 --runs 10 --export-json many.json \
  --prepare 'cp half.htl tarnapp.htl' \
  -n classic "'$tarn' --style=classic --type=1 --append site/" \
  -n today "'$tarn' --style=today --type=1 --append site/" >&2

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]
def cpu(name, t): return {r["command"]: r["user"] + r["system"] for r in t}[name]
one = json.load(open(f"{work}/one.json"))["results"]
many = json.load(open(f"{work}/many.json"))["results"]
figure = lambda name: int(open(f"{work}/{name}").read())
print(f"{'one page of 745 links into 16 MiB':40} {'instructions':>14} {'mean CPU':>10} {'peak RSS':>10}")
for style in ("classic", "today"):
    print(f"{style:40} {figure('instructions-' + style):14,} {cpu(style, one) * 1e3:8.1f}ms"
          f" {figure('rss-' + style) / 1024:8.1f}MB")
print(f"{'today / classic':40} {figure('instructions-today') / figure('instructions-classic'):14.2f}"
      f" {cpu('today', one) / cpu('classic', one):10.2f}"
      f" {figure('rss-today') / figure('rss-classic'):10.2f}")
print(f"200 pages of 80 links in one command into 8 MiB: CPU classic"
      f" {cpu('classic', many) * 1e3:.1f}ms, today {cpu('today', many) * 1e3:.1f}ms,"
      f" today / classic {cpu('today', many) / cpu('classic', many):.2f}")
PY
