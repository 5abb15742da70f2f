#!/usr/bin/env python3
"""Writes pages of one form and size, for the type-5 benchmarks.

    make_pages.py FORM BYTES OUT

Forms:
  links      the reference links page's lines: <li><a href="http://...">words</a></li>
  docs       a generated documentation index: class attributes, line breaks
             inside the tags, single quotes, nested lists
  late-base  the links lines with a <base href> at the very end, which
             makes the reader go through the page twice
  unclosed   <div> after <div>, none closed
  unclosed-b <b> after <b>, none closed: the most elements a page can open
  names      unclosed elements of a new name each: <e0><e1><e2>...
  open-a     one <a without its '>', then words
  comment    one comment that never closes, then words
  nested-a   <a href=x> after <a href=x>, none closed
  long-text  one <a href=x> that never closes, then words: one link's text
  end-tags   end tags of elements never opened, each of a new name

Every page is exactly BYTES long, blanks filling up behind the last whole
piece, and comes from a fixed seed.
"""

import random
import sys

WORDS = ("fell tarn beck ghyll crag pike moss dale howe knott scar edge "
         "ridge force gill side brow thwaite wyke holme stile cairn").split()


def words(rng, count):
    return " ".join(rng.choice(WORDS) for _ in range(count))


def pieces(form, rng):
    if form in ("links", "late-base"):
        yield b"<html>\n<head><title>Links</title></head>\n<body>\n<h1>Links</h1>\n<ul>\n"
        number = 0
        while True:
            number += 1
            host = f"www.{rng.choice(WORDS)}{number:04}.example"
            text = words(rng, rng.randint(2, 5))
            yield (f'        <li><a href="http://{host}/{rng.choice(WORDS)}.htm">'
                   f'{text}</a></li>\n').encode()
    elif form == "docs":
        yield b"<!DOCTYPE html>\n<html lang=\"en\">\n<body class=\"docs\">\n<ul class=\"toc\">\n"
        number = 0
        while True:
            number += 1
            name = f"{rng.choice(WORDS)}_{number}"
            yield (f'  <li class="toctree-l1"><a class="reference internal"\n'
                   f'     href="api/{name}.html#{rng.choice(WORDS)}">'
                   f'<code class=\'xref\'>{name}</code>\n     {words(rng, 3)}</a>\n'
                   f"    <ul><li><a href='api/{name}.html#see' title=\"See\">see\n"
                   f"      also</a></li></ul></li>\n").encode()
    elif form == "unclosed":
        while True:
            yield b"<div>"
    elif form == "unclosed-b":
        while True:
            yield b"<b>"
    elif form == "names":
        number = 0
        while True:
            yield f"<e{number}>".encode()
            number += 1
    elif form == "open-a":
        yield b'<a href="x" '
        while True:
            yield (words(rng, 8) + "\n").encode()
    elif form == "comment":
        yield b"<!-- "
        while True:
            yield (words(rng, 8) + "\n").encode()
    elif form == "nested-a":
        while True:
            yield b"<a href=x>"
    elif form == "long-text":
        yield b"<a href=x>"
        while True:
            yield (words(rng, 8) + "\n").encode()
    elif form == "end-tags":
        number = 0
        while True:
            yield f"</x{number}>".encode()
            number += 1
    else:
        raise SystemExit(f"unknown form {form}")


def page(form, size):
    rng = random.Random(1999)
    tail = b'<base href="http://base.example/">' if form == "late-base" else b""
    text = bytearray()
    for piece in pieces(form, rng):
        if len(text) + len(piece) + len(tail) > size:
            text += b" " * (size - len(text) - len(tail))
            break
        text += piece
    return bytes(text + tail)


def main():
    form, size, out = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    with open(out, "wb") as f:
        f.write(page(form, size))


if __name__ == "__main__":
    main()
