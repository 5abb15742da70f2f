#!/usr/bin/env python3
"""Link type 5 set beside the floor of reading a page on this machine.

    bench/floor.py BUILD [ROUNDS]   (BUILD: a build with -DTARN_BENCH=ON;
                                     ROUNDS: timed runs of each, default 20)

For each page of floor_inputs.py, in one run of this script: tarn_floor
(the page read in 128 KiB pieces and its '<' counted) and a whole run of
tarn with link type 5 and direct output (--type=every --direct), each in a
fresh folder under /dev/shm. The timed runs alternate between the two, so
that whatever else the machine does falls on both alike; their CPU time
(user and system) comes from wait4, the peak memory from GNU time.
Instructions come from valgrind --tool=callgrind, start-up included. On the 64k reference page
link type 1 (--type=all --direct) stands beside type 5, and a page of
three line ends gives the start-up of each.

The real pages come from Debian's git-doc and postgresql-doc-15
(apt-get install git-doc postgresql-doc-15).
"""

import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

import floor_inputs

DOCS = ["/usr/share/doc/git-doc", "/usr/share/doc/postgresql-doc-15"]
FIVE = ["--type=every", "--direct"]
ONE = ["--type=all", "--direct"]


def command(build, program, page):
    if program == "floor":
        return [str(build / "bench" / "tarn_floor"), "page.htm"]
    return [str(build / "tarn"), *program, "page.htm"]


def fresh(work, page):
    folder = work / "run"
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir()
    os.link(page, folder / "page.htm")
    return folder


def cpu_seconds(build, work, program, page):
    folder = fresh(work, page)
    with open(os.devnull, "wb") as null:
        child = subprocess.Popen(command(build, program, page), cwd=folder, stdin=null,
                                 stdout=null, stderr=null)
        _, status, usage = os.wait4(child.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit(f"{program} on {page} ended with status {status}")
    return usage.ru_utime + usage.ru_stime


def peak_kb(build, work, program, page):
    """From GNU time: a child of this script would count the script's own
    memory, which it had until it started the program."""
    folder = fresh(work, page)
    run = subprocess.run(["/usr/bin/time", "-f", "%M", *command(build, program, page)],
                         cwd=folder, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE, text=True, check=True)
    return int(run.stderr.split()[-1])


def instructions(build, work, program, page):
    folder = fresh(work, page)
    run = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
                          *command(build, program, page)], cwd=folder, stdin=subprocess.DEVNULL,
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, check=True)
    return int(re.search(r"Collected : (\d+)", run.stderr).group(1))


def side_by_side(build, work, page, programs, rounds):
    cpu = {name: [] for name, _ in programs}
    for _ in range(rounds):
        for name, program in programs:
            cpu[name].append(cpu_seconds(build, work, program, page))
    peak = {name: peak_kb(build, work, program, page) for name, program in programs}
    counts = {name: instructions(build, work, program, page) for name, program in programs}
    return {name: (statistics.mean(cpu[name]), counts[name], peak[name]) for name, _ in programs}


def report(title, page, figures, base):
    print(f"{title} ({page.stat().st_size:,} bytes)")
    print(f"  {'run':<24} {'CPU ms':>8} {'x':>6} {'instructions':>15} {'x':>6} {'peak MB':>8}")
    cpu0, count0, _ = figures[base]
    for name, (cpu, count, kb) in figures.items():
        print(f"  {name:<24} {cpu * 1000:8.2f} {cpu / cpu0:6.2f} {count:15,} {count / count0:6.2f}"
              f" {kb / 1024:8.1f}")


def main():
    build = Path(sys.argv[1]).resolve()
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    with tempfile.TemporaryDirectory(dir="/dev/shm") as name:
        work = Path(name)
        inputs = work / "inputs"
        floor_inputs.write(inputs, DOCS)
        pairs = [("floor", "floor"), ("type 5, direct", FIVE)]
        for title, file in (("16 MiB of real documentation pages", "real.htm"),
                            ("a link every 10 bytes", "dense.htm"),
                            ("<div> after <div>, none closed", "nested.htm")):
            page = inputs / file
            report(title, page, side_by_side(build, work, page, pairs, rounds), "floor")
            size = page.stat().st_size
            print(f"  peak limit 3 x page + 8 MB: {(3 * size + 8 * 1024 * 1024) / 1048576:.1f} MB")
        trio = [("type 1, direct", ONE), ("type 5, direct", FIVE), ("floor", "floor")]
        for title, file in (("the 64k reference links page", "links.htm"),
                            ("a page of three line ends: the start-up", "start.htm")):
            page = inputs / file
            report(title, page, side_by_side(build, work, page, trio, rounds * 5), "type 1, direct")


if __name__ == "__main__":
    main()
