#!/bin/bash
# F10 in the two styles on the same append file: 16,777,215 bytes of link
# lines at most (about 220,000), a third of them repeats of another line,
# their texts in mixed case, some with tags, character references, UTF-8 or
# windows-1252 letters. Side by side in one hyperfine run: CLASSIC's link
# list, TODAY's link list and TODAY's search page; then the peak memory
# (GNU time) and the instructions (callgrind, start-up included) of each.
# A build that a binary refuses (the classic search page refuses link
# lines) is shown as refused and not timed.
#
#   bench/today_build.sh [path/to/tarn] [RUNS]      (default: build/tarn, 10)
#
# The runs take place in a fresh folder under $TMPDIR; TMPDIR=/dev/shm
# leaves out the disk's flushes of tarn.htm.
#
# Needs python3, hyperfine, valgrind and GNU time.
set -euo pipefail

tarn=$(realpath "${1:-build/tarn}")
runs=${2:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$work/tarnapp.htl" <<'PY'
import random, sys
rng = random.Random(2030)
words = ("fell tarn beck ghyll crag pike moss dale howe knott scar edge ridge force gill "
         "side brow thwaite wyke holme stile cairn").split()
accented = ["caf\u00e9", "cr\u00e8me", "na\u00efve", "\u00e9t\u00e9"]

def text(n):
    chosen = [rng.choice(words) for _ in range(rng.randint(2, 6))]
    chosen[0] = rng.choice((chosen[0], chosen[0].upper(), chosen[0].capitalize()))
    kind = rng.random()
    if kind < 0.10:
        chosen[-1] = f"<B>{chosen[-1]}</B>"
    elif kind < 0.15:
        chosen.insert(1, rng.choice(("&amp;", "&#8217;s", "&lt;T&gt;")))
    elif kind < 0.20:
        chosen.append(rng.choice(accented))
    line = " ".join(chosen).encode()
    if 0.20 <= kind < 0.22:
        line += " ".encode() + rng.choice(accented).encode("windows-1252")
    return line

def line(n):
    address = f"http://www.{rng.choice(words)}{n:06}.example/{rng.choice(words)}.htm"
    return b'<A HREF="' + address.encode() + b'">' + text(n) + b"</A><BR>\r\n"

limit = 16777215
distinct = [line(n) for n in range(150000)]
lines = distinct + [rng.choice(distinct) for _ in range(75000)]
rng.shuffle(lines)
out = bytearray()
for l in lines:
    if len(out) + len(l) > limit:
        break
    out += l
open(sys.argv[1], "wb").write(out)
PY

F10=$'\e[21~' ESC=$'\e'
printf '%s%s' "$F10" "$ESC" >"$work/keys"

# tarn.cfg's 20 bytes: the default settings, then 'Site Search' (offset 4)
# and the Output word (offset 18) as each build asks.
settings() {
  python3 -c "import struct, sys; sys.stdout.buffer.write(struct.pack('<4h4s4h', 0, 1, $1, 0,
    b'0000', 0, 1, 4, $2))"
}

# name | 'Site Search' (0 YES, 1 NO) | Output (0 CLASSIC, 1 TODAY)
scenarios=(
  "CLASSIC, link list|1|0"
  "TODAY, link list|1|1"
  "TODAY, search page|0|1"
)

timed=()
for i in "${!scenarios[@]}"; do
  IFS='|' read -r name search style <<<"${scenarios[i]}"
  folder="$work/run$i"
  mkdir "$folder"
  cp "$work/tarnapp.htl" "$folder/"
  settings "$search" "$style" >"$folder/tarn.cfg"
  # A refused build ends with status 1, which only its missing tarn.htm tells here.
  (cd "$folder" && /usr/bin/time -v -o "$work/time$i" "$tarn" <"$work/keys" >/dev/null 2>&1) ||
    true
  if [[ ! -s $folder/tarn.htm ]]; then
    echo refused >"$work/outcome$i"
    continue
  fi
  stat -c %s "$folder/tarn.htm" >"$work/outcome$i"
  sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time$i" >"$work/rss$i"
  (cd "$folder" && rm -f tarn.htm &&
    valgrind --tool=callgrind --callgrind-out-file="$work/callgrind$i" \
      --log-file="$work/valgrind$i" "$tarn" <"$work/keys" >/dev/null 2>&1)
  sed -n 's/.*Collected : //p' "$work/valgrind$i" | tr -d , >"$work/instructions$i"
  timed+=(--prepare "rm -f '$folder/tarn.htm'" --command-name "$i"
    "cd '$folder' && '$tarn' <'$work/keys' >/dev/null 2>&1")
done

hyperfine --style basic --warmup 2 --runs "$runs" --export-json "$work/times.json" \
  "${timed[@]}" >&2

python3 - "$work" "$(stat -c %s "$work/tarnapp.htl")" "${scenarios[@]}" <<'EOF'
import json, os, sys
work, size, names = sys.argv[1], int(sys.argv[2]), [s.split("|")[0] for s in sys.argv[3:]]
times = {int(t["command"]): t for t in json.load(open(f"{work}/times.json"))["results"]}
cpu = lambda t: t["user"] + t["system"]
lines = open(f"{work}/tarnapp.htl", "rb").read().count(b"\n")
print(f"F10 on {size:,} bytes of link lines ({lines:,} lines)")
print(f"{'build':20} {'mean CPU':>16} {'median wall':>12} {'peak RSS':>9} {'instructions':>15}"
      f" {'tarn.htm':>12}")
classic = times.get(0)
for i, name in enumerate(names):
    outcome = open(f"{work}/outcome{i}").read().strip()
    if outcome == "refused":
        print(f"{name:20} {'refused by this binary':>16}")
        continue
    t = times[i]
    ratio = f" {cpu(t) / cpu(classic):4.2f}x" if classic else ""
    rss = int(open(f"{work}/rss{i}").read()) / 1024
    instructions = int(open(f"{work}/instructions{i}").read())
    print(f"{name:20} {cpu(t) * 1e3:8.1f}ms{ratio:>7} {t['median'] * 1e3:10.1f}ms"
          f" {rss:7.1f}MB {instructions:15,} {int(outcome):12,}")
EOF
