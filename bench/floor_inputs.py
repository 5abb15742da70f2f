#!/usr/bin/env python3
"""Writes the pages that bench/floor.py reads into one folder.

    floor_inputs.py OUT FOLDER...

real.htm    real documentation pages: every .html and .htm file under the
            FOLDERs (symbolic links passed over, so that each page comes
            once), whole, in the byte order of their paths, as many as fit
            in 16 MiB less one byte, the most a page may hold
dense.htm   <a href=x> after <a href=x>, none closed, a link every 10 bytes,
            to 16 MiB less one byte
nested.htm  <div> after <div>, none closed, to 16 MiB less one byte
            (3,355,443 of them)
links.htm   the 64k reference links page of bench/make_inputs.py
start.htm   three line ends and nothing else, for the start-up (link type 1
            refuses a page of one line)

The FOLDERs that floor.py names come from Debian's documentation packages
git-doc and postgresql-doc-15 (apt-get install git-doc postgresql-doc-15);
with the versions of Debian 12 the pages of git-doc and the first of
postgresql-doc-15 fill the 16 MiB.
"""

import os
import random
import sys
from pathlib import Path

import make_inputs
import make_pages

LARGEST = 16777215


def real_pages(folders):
    paths = []
    for folder in folders:
        if not os.path.isdir(folder):
            raise SystemExit(f"{folder}: no such folder"
                             " (apt-get install git-doc postgresql-doc-15)")
        for root, _, files in os.walk(folder):
            for name in files:
                path = os.path.join(root, name)
                if name.endswith((".html", ".htm")) and not os.path.islink(path):
                    paths.append(os.fsencode(path))
    text = bytearray()
    for path in sorted(paths):
        page = Path(os.fsdecode(path)).read_bytes()
        if len(text) + len(page) > LARGEST:
            return bytes(text)
        text += page
    raise SystemExit(f"the pages under {' '.join(folders)} hold only {len(text)} bytes")


def write(out, folders):
    out.mkdir(parents=True, exist_ok=True)
    (out / "real.htm").write_bytes(real_pages(folders))
    (out / "dense.htm").write_bytes(make_pages.page("nested-a", LARGEST))
    (out / "nested.htm").write_bytes(make_pages.page("unclosed", LARGEST))
    (out / "links.htm").write_bytes(make_inputs.page(random.Random(1999)))
    (out / "start.htm").write_bytes(b"\n\n\n")


def main():
    write(Path(sys.argv[1]), sys.argv[2:])


if __name__ == "__main__":
    main()
