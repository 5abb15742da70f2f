#!/bin/bash
# Whole runs of the program, each against the floor (start and ESC): the
# median wall time and the mean CPU time (user and system) with hyperfine,
# peak memory with /usr/bin/time, instructions with callgrind (start-up
# included), and the CPU that the interactive program uses while it waits
# for a key (in tmux).
#
# The runs at 16 MiB, the largest page and append file, are timed in fewer
# rounds, and F10 on them side by side with GNU sort on the same append file
# in the same folder (LC_ALL=C sort -s --parallel=1, one thread like this
# program, its output written to a file there as this program writes
# tarn.htm). Last comes the growth of an extraction run (direct output)
# from a 64 KiB page to one of 16 MiB, in instructions, per doubling.
#
#   bench/whole_run.sh [path/to/tarn]      (default: build/tarn)
#
# The runs take place in a fresh folder under $TMPDIR. Every file the
# program writes is flushed to the disk before it replaces the old one, so
# on a disk the flushes dominate the wall time; TMPDIR=/dev/shm shows the
# program without them.
#
# Needs python3, hyperfine, valgrind, tmux, GNU time and GNU sort.
set -euo pipefail

tarn=$(realpath "${1:-build/tarn}")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
socket="tarn-bench-$$"
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

python3 "$here/make_inputs.py" "$work/inputs"

F3=$'\eOR' F5=$'\e[15~' F10=$'\e[21~' ESC=$'\e' ENTER=$'\r'
sort="LC_ALL=C sort -s --parallel=1 -o sorted.htl tarnapp.htl"

# name | file placed in the folder (input:name in folder) | keys, or !command
# | removed before each run | 16 MiB (timed in fewer rounds)
scenarios=(
  "floor||||"
  "extract, link lines appended|links.htm:links.htm|links.htm$ENTER|tarnapp.htl tarn.cfg|"
  "extract, site-search entries appended|links.htm:links.htm|${F3}links.htm$ENTER|tarnapp.htl tarn.cfg|"
  "extract, link lines sorted, direct output|links.htm:links.htm|${F5}links.htm$ENTER|links.htl tarn.cfg|"
  "F10, link list from 64k of link lines|lines.htl:tarnapp.htl|$F10|tarn.htm|"
  "F10, site search from 64k of entries|entries.htl:tarnapp.htl|$F3$F10|tarn.htm|"
  "F10, link list from 32,768 records of '>'|heads.htl:tarnapp.htl|$F10|tarn.htm|"
  "extract 16M, link lines sorted, direct output|links16M.htm:links.htm|${F5}links.htm$ENTER|links.htl tarn.cfg|16M"
  "F10, link list from 16M of link lines|lines16M.htl:tarnapp.htl|$F10|tarn.htm|16M"
  "  sort, the same append file|lines16M.htl:tarnapp.htl|!$sort|sorted.htl|16M"
  "F10, link list from 8,388,608 records of '>'|heads16M.htl:tarnapp.htl|$F10|tarn.htm|16M"
  "  sort, the same append file|heads16M.htl:tarnapp.htl|!$sort|sorted.htl|16M"
)

small=() large=()
for i in "${!scenarios[@]}"; do
  IFS='|' read -r name placed keys removed big <<<"${scenarios[i]}"
  folder="$work/run$i"
  mkdir "$folder"
  if [[ -n $placed ]]; then cp "$work/inputs/${placed%%:*}" "$folder/${placed#*:}"; fi
  if [[ $keys == !* ]]; then
    command=(bash -c "${keys#!}")
    run="cd '$folder' && ${keys#!}"
  else
    printf '%s%s' "$keys" "$ESC" >"$work/keys$i"
    command=("$tarn")
    run="cd '$folder' && '$tarn' <'$work/keys$i' >/dev/null 2>&1"
  fi
  : >>"$work/keys$i"
  reset="cd '$folder' && rm -f $removed"
  if [[ -n $big ]]; then
    large+=(--prepare "$reset" --command-name "$i" "$run")
  else
    small+=(--prepare "$reset" --command-name "$i" "$run")
  fi

  (cd "$folder" && rm -f $removed &&
    /usr/bin/time -v -o "$work/time$i" "${command[@]}" <"$work/keys$i" >/dev/null 2>&1)
  sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time$i" >"$work/rss$i"

  if [[ $keys == !* ]]; then
    echo 0 >"$work/instructions$i"
  else
    (cd "$folder" && rm -f $removed &&
      valgrind --tool=callgrind --callgrind-out-file="$work/callgrind$i" \
        --log-file="$work/valgrind$i" "$tarn" <"$work/keys$i" >/dev/null 2>&1)
    sed -n 's/.*Collected : //p' "$work/valgrind$i" | tr -d , >"$work/instructions$i"
  fi
done

hyperfine --style basic --warmup 20 --min-runs 200 --export-json "$work/small.json" \
  "${small[@]}" >&2
hyperfine --style basic --warmup 2 --runs 20 --export-json "$work/large.json" "${large[@]}" >&2

python3 - "$work" "${#scenarios[@]}" "${scenarios[@]}" <<'EOF'
import json, sys
work, count = sys.argv[1], int(sys.argv[2])
names = [s.split("|")[0] for s in sys.argv[3:3 + count]]
times = {}
for part in ("small", "large"):
    for t in json.load(open(f"{work}/{part}.json"))["results"]:
        times[int(t["command"])] = t
floor = times[0]
cpu = lambda t: t["user"] + t["system"]
print(f"{'run':46} {'median wall':>14} {'mean CPU':>14} {'peak RSS':>9} {'instructions':>14}")
for i in range(count):
    t = times[i]
    rss = int(open(f"{work}/rss{i}").read()) / 1024
    instructions = int(open(f"{work}/instructions{i}").read())
    wall = f"{t['median'] * 1e3:7.1f}ms {t['median'] / floor['median']:5.1f}x"
    used = f"{cpu(t) * 1e3:7.1f}ms {cpu(t) / cpu(floor):5.1f}x"
    counted = f"{instructions:14,}" if instructions else f"{'':14}"
    print(f"{names[i]:46} {wall:>14} {used:>14} {rss:7.1f}MB {counted}")
EOF

# The growth of an extraction run with the page, in instructions.
echo
echo "extraction, link lines sorted, direct output: instructions by page size"
mkdir "$work/growth"
printf '%s%s' "${F5}links.htm$ENTER" "$ESC" >"$work/growth-keys"
previous=0
for page in $(ls "$work/inputs/growth" | sort -t- -k2 -n); do
  cp "$work/inputs/growth/$page" "$work/growth/links.htm"
  (cd "$work/growth" && rm -f links.htl tarn.cfg &&
    valgrind --tool=callgrind --callgrind-out-file="$work/growth.out" \
      --log-file="$work/growth.log" "$tarn" <"$work/growth-keys" >/dev/null 2>&1)
  instructions=$(sed -n 's/.*Collected : //p' "$work/growth.log" | tr -d ,)
  python3 -c "print(f'{\"$page\":18} {$(stat -c %s "$work/growth/links.htm"):>10,} bytes' \
    f' {$instructions:>14,} instructions' + (f' {$instructions / $previous:.2f}x' if $previous else ''))"
  previous=$instructions
done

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
