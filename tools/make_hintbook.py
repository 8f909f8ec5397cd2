#!/usr/bin/env python3
"""Writes assets/clips/hintbook.json: the hint book of the play screen, in
the look of docs/LOOK.md.

`HintBookButton`: the tall plate with an open book and 提示 left of the play
screen's four buttons (drawn from its top left). `HintBookPanel`: the
backdrop (it takes the clicks), a 620 x 500 panel with the heading 提示手册,
the step's title `title`, three numbered rows (`tag1`..`tag3`, the texts
`l1`..`l3`, filled by the code one level at a time), `none` (the line under
the rows: what the next ask gives), the button `ask` (`HintBookAsk`, frame
1 more to ask, 2 all shown) and `back` (`HintBookBack`).

Usage: python3 tools/make_hintbook.py [--out FILE]
Deterministic.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from art import look as L  # noqa: E402
from art.shapes import Symbol, diamond, line, poly, rect, round_rect_points  # noqa: E402
from art.shapes import write_symbols  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "clips", "hintbook.json")

SYMBOLS = {}

# Kept in step with src/shell/HintPanel.h.
PANEL = (140, 50, 620, 500)   # x, y, w, h
WELL = (168, 160, 564, 308)   # the page the hints are written on
# the three rows: top, height (the answer is the longest)
ROWS = ((170, 58), (240, 58), (310, 150))
TAG_X = 196                   # the level's lozenge
TEXT_X, TEXT_W = 236, 488     # the level texts
BUTTON = (64, 82)             # the play screen's plate: w, h (its top left at 606, 499)
ASK = (168, 40)


def symbol(name, frames=1, labels=None):
    s = Symbol(frames, labels)
    SYMBOLS[name] = s
    return s


def book_icon(cx, cy, lit=True):
    """An open book with a lamp-lit page edge: the hint book's mark."""
    ink = L.LAMP if lit else L.BRASS
    return [
        poly([(cx - 16, cy - 9), (cx - 1, cy - 6), (cx - 1, cy + 11), (cx - 16, cy + 8)], L.TEXT, 0.92, hit=False),
        poly([(cx + 16, cy - 9), (cx + 1, cy - 6), (cx + 1, cy + 11), (cx + 16, cy + 8)], L.TEXT, 0.92, hit=False),
        line([(cx - 17, cy + 9), (cx, cy + 12.5), (cx + 17, cy + 9)], L.BRASS, 1.6, 1, hit=False),
        line([(cx, cy - 6), (cx, cy + 12)], L.BRASS_LO, 1.2, 1, hit=False),
        line([(cx - 13, cy - 3), (cx - 4, cy - 1.5)], L.INK4, 1.1, 0.9, hit=False),
        line([(cx - 13, cy + 1), (cx - 4, cy + 2.5)], L.INK4, 1.1, 0.9, hit=False),
        line([(cx + 4, cy - 1.5), (cx + 13, cy - 3)], L.INK4, 1.1, 0.9, hit=False),
        line([(cx + 4, cy + 2.5), (cx + 11, cy + 1)], L.INK4, 1.1, 0.9, hit=False),
        # the lamp's drop over the fold: what tells hints from the guide's book
        poly([(cx, cy - 19), (cx + 3.5, cy - 13), (cx, cy - 9.5), (cx - 3.5, cy - 13)], ink, 1, hit=False),
    ]


def build_button():
    w, h = BUTTON
    b = symbol("HintBookButton")
    b.shapes(L.plate(w / 2, h / 2, w, h) + book_icon(w / 2, 30))
    b.text(None, "提示", 0, L.text_top(62, L.DIALOGUE), w, 24, L.DIALOGUE, L.TEXT_HI, "center", mouse=False)


def build_ask():
    w, h = ASK
    a = symbol("HintBookAsk", 2)
    a.shapes(L.plate(0, 0, w, h, primary=True), frames=1)
    a.text(None, "再给一条提示", -w / 2, L.text_top(0, L.DIALOGUE), w, h, L.DIALOGUE, L.TEXT_HI, "center", frames=1,
           mouse=False)
    # all three shown: a quiet plate that still reads, and takes the click (it does nothing then)
    a.shapes(L.plate(0, 0, w, h, quiet=True), frames=2)
    a.text(None, "提示已全部给出", -w / 2, L.text_top(0, L.DIALOGUE), w, h, L.DIALOGUE, L.TEXT_DIM, "center",
           frames=2, mouse=False)


def build_back():
    b = symbol("HintBookBack")
    b.shapes(L.plate(0, 0, 120, 40))
    b.text(None, "返回", -60, L.text_top(0, L.BUTTON), 120, 40, L.BUTTON, L.TEXT_HI, "center", mouse=False)


def row_tag(n):
    """The level's number in a brass lozenge."""
    return [diamond(0, 0, 17, L.BRASS_LO, hit=False), diamond(0, 0, 15, L.INK1, hit=False),
            line([(-15, 0), (0, -15), (15, 0), (0, 15)], L.BRASS, 1, 0.9, closed=True, hit=False)]


def build_panel():
    px, py, pw, ph = PANEL
    wx, wy, ww, wh = WELL
    s = symbol("HintBookPanel")
    art = L.backdrop(0.66) + L.panel(px, py, pw, ph, heading_y=py + 66, heading_half=170)
    art += [rect(wx - 2, wy - 2, ww + 4, wh + 4, "#000000", 0.35, radius=5, hit=False),
            rect(wx, wy, ww, wh, L.INK1, 0.9, radius=4),
            line(round_rect_points(wx + 0.5, wy + 0.5, ww - 1, wh - 1, 4), L.BRASS_LO, 1, 0.7, closed=True, hit=False)]
    for top, h in ROWS[:-1]:
        art += L.ornament_rule(wx + ww / 2, top + h + 6, ww / 2 - 40, L.BRASS, 0.3)
    s.shapes(art)
    s.text(None, "提示手册", px, L.text_top(py + 38, L.TITLE), pw, 40, L.TITLE, L.TEXT_HI, "center", mouse=False)
    s.text("title", "", px + 40, L.text_top(py + 90, L.BODY), pw - 80, 24, L.BODY, L.BRASS_HI, "center", mouse=False)
    for k, (tag, (top, h)) in enumerate(zip(("提点", "去处", "答案"), ROWS)):
        s.shapes([dict(c, hit=False) for c in row_tag(k + 1)], x=TAG_X, y=top + 16, mouse=False)
        s.text(None, str(k + 1), TAG_X - 15, L.text_top(top + 16, L.DIALOGUE), 30, 24, L.DIALOGUE, L.LAMP, "center",
               mouse=False)
        s.text("tag%d" % (k + 1), tag, TAG_X - 30, L.text_top(top + 44, L.SMALL), 60, 20, L.SMALL, L.TEXT_DIM,
               "center", mouse=False)
        s.text("l%d" % (k + 1), "", TEXT_X, top + 2, TEXT_W, h, L.BODY, L.TEXT, multiline=True, leading=4,
               mouse=False)
    foot = py + ph - 34
    s.text("none", "", px + 40, L.text_top(wy + wh + 16, L.SMALL), pw - 80, 20, L.SMALL, L.TEXT_DIM, "center",
           mouse=False)
    s.clip("ask", "HintBookAsk", x=px + pw / 2 - 40, y=foot)
    s.clip("back", "HintBookBack", x=px + pw - 100, y=foot)
    s.text(None, "F1 或 Esc 关闭", px + 36, L.text_top(foot, L.SMALL), 140, 20, L.SMALL, L.TEXT_DIM, mouse=False)


BUILDERS = (build_button, build_ask, build_back, build_panel)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=OUT)
    args = ap.parse_args()
    for b in BUILDERS:
        b()
    write_symbols(args.out, SYMBOLS, ROOT)


if __name__ == "__main__":
    main()
