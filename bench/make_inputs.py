#!/usr/bin/env python3
"""Writes the inputs of the whole-run benchmarks into one folder.

links.htm    a 64k links page: about 750 links, one a line, whose link lines
             and site-search entries each fit in one 64k append file
lines.htl    a 64k append file of link lines
entries.htl  a 64k append file of site-search entries
heads.htl    65,535 bytes of lines holding only '>': 32,768 link-list
             records with one key, the most a 64k file can hold

and the same at 16 MiB, the most a page or an append file may hold:

links16M.htm  a links page of 16,777,215 bytes, about 190,000 links
lines16M.htl  16,777,215 bytes of link lines at most, about 240,000
heads16M.htl  16,777,215 bytes of lines holding only '>': 8,388,608
              records with one key, the worst case for the sort
growth/links-N.htm  links pages of 64 KiB times 1, 2, 4 ... 256 (N is the
              size in KiB), for the growth of an extraction run

The texts come from a fixed seed, so every run sorts the same inputs.
"""

import random
import sys
from pathlib import Path

LIMIT = 65535
LARGEST = 16777215
WORDS = ("fell tarn beck ghyll crag pike moss dale howe knott scar edge "
         "ridge force gill side brow thwaite wyke holme stile cairn").split()


def links(rng):
    """Endless (address, text) pairs of plain http links, texts in mixed case."""
    number = 0
    while True:
        number += 1
        host = f"www.{rng.choice(WORDS)}{number:04}.example"
        address = f"http://{host}/{rng.choice(WORDS)}.htm"
        words = [rng.choice(WORDS) for _ in range(rng.randint(2, 5))]
        first = words[0]
        words[0] = rng.choice((first, first.upper(), first.capitalize()))
        yield address, " ".join(words)


def filled(head, tail, lines, limit=LIMIT):
    """head, as many of `lines` as fit within `limit` bytes with tail, tail."""
    text = bytearray(head)
    for line in lines:
        if len(text) + len(line) + len(tail) > limit:
            break
        text += line
    return bytes(text + tail)


def page(rng, limit=LIMIT):
    head = b"<html>\n<head><title>Links</title></head>\n<body>\n<h1>Links</h1>\n<ul>\n"
    tail = b"</ul>\n</body>\n</html>\n"
    lines = (f'        <li><a href="{a}">{t}</a></li>\n'.encode() for a, t in links(rng))
    return filled(head, tail, lines, limit)


def link_lines(rng, limit=LIMIT):
    lines = (f'<A HREF="{a}">{t}</A><BR>\r\n'.encode() for a, t in links(rng))
    return filled(b"", b"", lines, limit)


def heads(limit):
    """`limit` bytes of lines holding only '>', the last without its line feed."""
    return b">\n" * (limit // 2) + b">" * (limit % 2)


def entries(rng):
    def numbered():
        for n, (a, t) in enumerate(links(rng), start=1):
            a = a.removeprefix("http://")
            yield f'urlsArray[{n}]="{a}"\r\nnamesArray[{n}]="{t}"\r\n'.encode()
    return filled(b"", b"", numbered())


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    rng = random.Random(1999)
    (folder / "links.htm").write_bytes(page(rng))
    (folder / "lines.htl").write_bytes(link_lines(rng))
    (folder / "entries.htl").write_bytes(entries(rng))
    (folder / "heads.htl").write_bytes(heads(LIMIT))
    (folder / "links16M.htm").write_bytes(page(random.Random(2026), LARGEST))
    (folder / "lines16M.htl").write_bytes(link_lines(random.Random(2027), LARGEST))
    (folder / "heads16M.htl").write_bytes(heads(LARGEST))
    (folder / "growth").mkdir(exist_ok=True)
    for k in range(9):
        size = 65536 << k
        (folder / "growth" / f"links-{size // 1024}.htm").write_bytes(
            page(random.Random(2028), min(size, LARGEST)))


if __name__ == "__main__":
    main()
