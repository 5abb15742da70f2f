#!/usr/bin/env python3
"""Writes the inputs of the whole-run benchmarks into one folder.

links.htm    a 64k links page: about 750 links, one a line, whose link lines
             and site-search entries each fit in one 64k append file
lines.htl    a 64k append file of link lines
entries.htl  a 64k append file of site-search entries
heads.htl    65,535 bytes of lines holding only '>': 32,768 link-list
             records with one key, the most a 64k file can hold

The texts come from a fixed seed, so every run sorts the same inputs.
"""

import random
import sys
from pathlib import Path

LIMIT = 65535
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


def page(rng):
    head = b"<html>\n<head><title>Links</title></head>\n<body>\n<h1>Links</h1>\n<ul>\n"
    tail = b"</ul>\n</body>\n</html>\n"
    lines = (f'        <li><a href="{a}">{t}</a></li>\n'.encode() for a, t in links(rng))
    return filled(head, tail, lines)


def link_lines(rng):
    lines = (f'<A HREF="{a}">{t}</A><BR>\r\n'.encode() for a, t in links(rng))
    return filled(b"", b"", lines)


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
    (folder / "heads.htl").write_bytes(b">\n" * 32767 + b">")


if __name__ == "__main__":
    main()
