#!/usr/bin/env python3
"""Writes assets/clips/outlines.json: the marks the game lays over the play
screen for players who look for what can be clicked, in the brass of
docs/LOOK.md.

`OutlineEdgeH` / `OutlineEdgeV`: one unit of a brass rule (3 units thick),
stretched by the code along each side of a thing that takes a click;
`OutlineCorner`: the L bracket and stud at a corner (drawn for the top left,
mirrored by the code). `FocusEdgeH`, `FocusEdgeV`, `FocusCorner`: the same
for the keyboard cursor, lamp-lit and thicker so it reads over an outline.
`HotspotsButton`: the small round button of the play screen that shows
every outline while it is held (an eye on a brass plate).

Usage: python3 tools/make_outlines.py [--out FILE]
Deterministic.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from art import look as L  # noqa: E402
from art.shapes import Symbol, diamond, ellipse, line, rect  # noqa: E402
from art.shapes import write_symbols  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "clips", "outlines.json")

SYMBOLS = {}


def symbol(name):
    s = Symbol()
    SYMBOLS[name] = s
    return s


def edges(prefix, dark, mid, hi, thick):
    """A unit of rule: a dark under-stroke, the colour and a thin highlight."""
    h = symbol(prefix + "EdgeH")
    h.shapes([rect(0, -thick / 2 - 1, 1, thick + 2, dark, 0.7, hit=False),
              rect(0, -thick / 2, 1, thick, mid, 0.95, hit=False),
              rect(0, -thick / 2, 1, 1, hi, 0.8, hit=False)], mouse=False)
    v = symbol(prefix + "EdgeV")
    v.shapes([rect(-thick / 2 - 1, 0, thick + 2, 1, dark, 0.7, hit=False),
              rect(-thick / 2, 0, thick, 1, mid, 0.95, hit=False),
              rect(-thick / 2, 0, 1, 1, hi, 0.8, hit=False)], mouse=False)


def corner(name, dark, mid, hi, size, width):
    c = symbol(name)
    c.shapes([line([(-2, size), (-2, -2), (size, -2)], dark, width + 2, 0.7, hit=False),
              line([(-2, size - 1), (-2, -2), (size - 1, -2)], mid, width, 1, hit=False),
              diamond(-2, -2, width + 2.5, mid, 1, hit=False),
              diamond(-2, -2, width, hi, 1, hit=False)], mouse=False)


def button():
    b = symbol("HotspotsButton")
    r = 15
    b.shapes([ellipse(0, 1.5, r + 2, r + 2, "#000000", 0.45, hit=False),
              ellipse(0, 0, r + 1, r + 1, L.BRASS_LO),
              ellipse(0, 0, r, r, L.INK3),
              ellipse(0, 0, r - 2.5, r - 2.5, L.INK2)])
    b.shapes([line([(-r, 0), (-r * 0.7, -r * 0.7), (0, -r), (r * 0.7, -r * 0.7), (r, 0)], L.BRASS_HI, 1, 0.35,
                   hit=False),
              # the eye: lids, iris and a glint
              line([(-9, 0), (-4.5, -4.5), (0, -5.5), (4.5, -4.5), (9, 0), (4.5, 4.5), (0, 5.5), (-4.5, 4.5)],
                   L.BRASS, 1.6, 1, closed=True, hit=False),
              ellipse(0, 0, 3.2, 3.2, L.BRASS, hit=False),
              ellipse(0, 0, 1.4, 1.4, L.INK0, hit=False),
              ellipse(1.6, -1.6, 0.8, 0.8, L.BRASS_HI, hit=False)])


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=OUT)
    args = ap.parse_args()
    edges("Outline", L.BRASS_DK, L.BRASS, L.BRASS_HI, 2)
    corner("OutlineCorner", L.BRASS_DK, L.BRASS, L.BRASS_HI, 12, 2)
    edges("Focus", L.INK0, L.LAMP, L.LAMP_CORE, 3)
    corner("FocusCorner", L.INK0, L.LAMP, L.LAMP_CORE, 14, 3)
    button()
    write_symbols(args.out, SYMBOLS, ROOT)


if __name__ == "__main__":
    main()
