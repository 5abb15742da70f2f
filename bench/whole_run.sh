#!/bin/bash
# Whole runs of the program, each against the floor (start and ESC): the
# median wall time and the mean CPU time (user and system) with hyperfine,
# peak memory with /usr/bin/time, instructions with callgrind (start-up
# included), and the CPU that the interactive program uses while it waits
# for a key (in tmux).
#
#   bench/whole_run.sh [path/to/tarn]      (default: build/tarn)
#
# The runs take place in a fresh folder under $TMPDIR. Every file the
# program writes is flushed to the disk before it replaces the old one, so
# on a disk the flushes dominate the wall time; TMPDIR=/dev/shm shows the
# program without them.
#
# Needs python3, hyperfine, valgrind, tmux and GNU time.
set -euo pipefail

tarn=$(realpath "${1:-build/tarn}")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
socket="tarn-bench-$$"
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

python3 "$here/make_inputs.py" "$work/inputs"

F3=$'\eOR' F5=$'\e[15~' F10=$'\e[21~' ESC=$'\e' ENTER=$'\r'

# name | file placed in the folder (input:name in folder) | keys | removed before each run
scenarios=(
  "floor|||"
  "extract, link lines appended|links.htm:links.htm|links.htm$ENTER|tarnapp.htl tarn.cfg"
  "extract, site-search entries appended|links.htm:links.htm|${F3}links.htm$ENTER|tarnapp.htl tarn.cfg"
  "extract, link lines sorted, direct output|links.htm:links.htm|${F5}links.htm$ENTER|links.htl tarn.cfg"
  "F10, link list from 64k of link lines|lines.htl:tarnapp.htl|$F10|tarn.htm"
  "F10, site search from 64k of entries|entries.htl:tarnapp.htl|$F3$F10|tarn.htm"
  "F10, link list from 32,768 records of '>'|heads.htl:tarnapp.htl|$F10|tarn.htm"
)

hyperfine_args=()
for i in "${!scenarios[@]}"; do
  IFS='|' read -r name placed keys removed <<<"${scenarios[i]}"
  folder="$work/run$i"
  mkdir "$folder"
  if [[ -n $placed ]]; then cp "$work/inputs/${placed%%:*}" "$folder/${placed#*:}"; fi
  printf '%s%s' "$keys" "$ESC" >"$work/keys$i"
  reset="cd '$folder' && rm -f $removed"
  run="cd '$folder' && '$tarn' <'$work/keys$i' >/dev/null 2>&1"
  hyperfine_args+=(--prepare "$reset" --command-name "$name" "$run")

  (cd "$folder" && rm -f $removed &&
    /usr/bin/time -v -o "$work/time$i" "$tarn" <"$work/keys$i" >/dev/null 2>&1)
  sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time$i" >"$work/rss$i"

  (cd "$folder" && rm -f $removed &&
    valgrind --tool=callgrind --callgrind-out-file="$work/callgrind$i" \
      --log-file="$work/valgrind$i" "$tarn" <"$work/keys$i" >/dev/null 2>&1)
  sed -n 's/.*Collected : //p' "$work/valgrind$i" >"$work/instructions$i"
done

hyperfine --style basic --warmup 20 --min-runs 200 --export-json "$work/times.json" \
  "${hyperfine_args[@]}" >&2

python3 - "$work" <<'EOF'
import json, sys
work = sys.argv[1]
times = json.load(open(f"{work}/times.json"))["results"]
floor = times[0]
print(f"{'run':44} {'median wall':>13} {'mean CPU':>12} {'peak RSS':>8} {'instructions':>12}")
for i, t in enumerate(times):
    rss = int(open(f"{work}/rss{i}").read()) / 1024
    instructions = int(open(f"{work}/instructions{i}").read())
    cells = []
    for key in ("median", "cpu"):
        value = t["user"] + t["system"] if key == "cpu" else t[key]
        base = floor["user"] + floor["system"] if key == "cpu" else floor[key]
        cells.append(f"{value * 1e3:5.2f}ms {value / base:4.2f}x")
    print(f"{t['command']:44} {cells[0]:>13} {cells[1]:>12} {rss:6.2f}MB {instructions:12,}")
EOF

# The interactive program, waiting for a key on a real terminal.
mkdir "$work/idle"
tmux -L "$socket" new-session -d -x 80 -y 25 -c "$work/idle" "exec '$tarn'"
sleep 1
pid=$(tmux -L "$socket" display-message -p '#{pane_pid}')
cpu() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
before=$(cpu)
sleep 5
after=$(cpu)
echo "idle at the main screen for 5 s: $((after - before)) clock ticks of CPU" \
  "($(getconf CLK_TCK) a second)"
