#!/usr/bin/env python3
"""Writes assets/clips/history.json: the dialogue history panel and its
small button on the story line, in the look of docs/LOOK.md.

`HistoryPanel`: the backdrop (it takes the clicks), a 720 x 520 panel with
the heading 对话记录, a sunk well for the list (the code fills it with one
field per line and moves it), the scroll groove with `up` and `down`
(`HistoryArrow`, frame 1 up, 2 down), `thumb` (`HistoryThumb`), the hint
line, `empty` (shown while the play has no lines yet) and `back`
(`HistoryBack`). `HistoryRule`: the faint rule between two scenes.
`HistoryButton`: the small plate with a scroll and 记录 that opens it.

Usage: python3 tools/make_history.py [--out FILE]
Deterministic.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from art import look as L  # noqa: E402
from art.shapes import Symbol, diamond, grad, line, poly, rect, round_rect_points  # noqa: E402
from art.shapes import write_symbols  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "clips", "history.json")

SYMBOLS = {}

# Kept in step with src/shell/HistoryPanel.h.
PANEL = (90, 36, 720, 528)     # x, y, w, h
LIST = (126, 122, 628, 370)    # the list's window: x, y, w, h
TRACK_X = 776                  # the scroll groove's centre
ARROW = 26                     # the arrow plates, square
THUMB = (8, 44)                # the thumb: w, h
BUTTON = (88, 32)              # the story line's button (under 90: no studs)


def symbol(name, frames=1, labels=None):
    s = Symbol(frames, labels)
    SYMBOLS[name] = s
    return s


def scroll_icon(cx, cy):
    """A small rolled scroll with writing on it: the history's mark."""
    return [
        rect(cx - 9, cy - 7, 18, 14, L.TEXT, 0.92, radius=1.5, hit=False),
        rect(cx - 11, cy - 9, 4, 18, L.BRASS, radius=2, hit=False),
        rect(cx + 7, cy - 9, 4, 18, L.BRASS, radius=2, hit=False),
        rect(cx - 10.5, cy - 9, 1.2, 18, L.BRASS_HI, 0.8, hit=False),
        line([(cx - 5, cy - 3), (cx + 5, cy - 3)], L.INK4, 1.2, 0.9, hit=False),
        line([(cx - 5, cy), (cx + 4, cy)], L.INK4, 1.2, 0.9, hit=False),
        line([(cx - 5, cy + 3), (cx + 2, cy + 3)], L.INK4, 1.2, 0.9, hit=False),
    ]


def build_button():
    w, h = BUTTON
    b = symbol("HistoryButton")
    # drawn from its top left; no glow, so its bounds are the plate's
    b.shapes(L.plate(w / 2, h / 2, w, h) + scroll_icon(22, h / 2))
    b.text(None, "记录", 34, L.text_top(h / 2, L.DIALOGUE), 50, h, L.DIALOGUE, L.TEXT_HI, "center", mouse=False)


def build_arrow():
    a = symbol("HistoryArrow", 2)
    s = ARROW
    for f, up in ((1, True), (2, False)):
        k = 1 if up else -1
        chevron = [poly([(-6, 2.5 * k), (0, -3.5 * k), (6, 2.5 * k), (6, 5 * k), (0, -1 * k), (-6, 5 * k)],
                        L.BRASS_HI, 0.9, hit=False)]
        a.shapes(L.plate(0, 0, s, s) + chevron, frames=f)


def build_thumb():
    w, h = THUMB
    t = symbol("HistoryThumb")
    t.shapes([rect(-w / 2, 0, w, h, L.BRASS_LO, radius=w / 2),
              rect(-w / 2 + 1, 1, w - 2, h - 2, L.BRASS, radius=w / 2 - 1),
              grad(-w / 2 + 1.5, 2, w / 2 - 1, h - 4, L.BRASS_HI, L.BRASS_HI, 0.7, 0.2, horizontal=True),
              diamond(0, h / 2, 2, L.BRASS_DK)])


def build_rule():
    r = symbol("HistoryRule")
    r.shapes(L.ornament_rule(LIST[2] / 2, 0, LIST[2] / 2 - 60, L.BRASS, 0.45), mouse=False)


def build_back():
    b = symbol("HistoryBack")
    b.shapes(L.plate(0, 0, 120, 40, primary=True))
    b.text(None, "返回", -60, L.text_top(0, L.BUTTON), 120, 40, L.BUTTON, L.TEXT_HI, "center", mouse=False)


def build_panel():
    px, py, pw, ph = PANEL
    lx, ly, lw, lh = LIST
    s = symbol("HistoryPanel")
    art = L.backdrop(0.7) + L.panel(px, py, pw, ph, heading_y=py + 72, heading_half=170)
    # the sunk well the lines scroll in
    art += [rect(lx - 10, ly - 10, lw + 20, lh + 20, "#000000", 0.35, radius=5, hit=False),
            rect(lx - 8, ly - 8, lw + 16, lh + 16, L.INK1, 0.92, radius=4),
            grad(lx - 7, ly - 7, lw + 14, 16, "#000000", "#000000", 0.5, 0, hit=False),
            line(round_rect_points(lx - 7.5, ly - 7.5, lw + 15, lh + 15, 4), L.BRASS_LO, 1, 0.7, closed=True, hit=False)]
    # the groove of the scroll bar, between the arrows
    top, bottom = ly + ARROW / 2 + 4, ly + lh - ARROW / 2 - 4
    art += [rect(TRACK_X - 3, top + ARROW / 2 + 2, 6, bottom - top - ARROW - 4, "#000000", 0.6, radius=3),
            line([(TRACK_X, top + ARROW / 2 + 4), (TRACK_X, bottom - ARROW / 2 - 4)], L.BRASS_DK, 1, 0.9, hit=False)]
    s.shapes(art)
    s.text(None, "对话记录", 300, L.text_top(py + 40, L.TITLE), 300, 40, L.TITLE, L.TEXT_HI, "center", mouse=False)
    s.text("empty", "本局还没有可以回顾的对话。", lx, L.text_top(ly + lh / 2, L.BODY), lw, 26, L.BODY, L.TEXT_DIM,
           "center", mouse=False)
    s.clip("up", "HistoryArrow", x=TRACK_X, y=top)
    s.clip("down", "HistoryArrow", x=TRACK_X, y=bottom)
    s.clip("thumb", "HistoryThumb", x=TRACK_X, y=top + ARROW / 2 + 4, mouse=False)
    hint_y = py + ph - 36
    s.text(None, "滚轮或 ↑ ↓ 翻看  ·  H 或 Esc 关闭", lx, L.text_top(hint_y, L.SMALL), 300, 20, L.SMALL,
           L.TEXT_DIM, mouse=False)
    s.clip("back", "HistoryBack", x=px + pw - 100, y=hint_y)


BUILDERS = (build_button, build_arrow, build_thumb, build_rule, build_back, build_panel)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=OUT)
    args = ap.parse_args()
    for b in BUILDERS:
        b()
    write_symbols(args.out, SYMBOLS, ROOT)


if __name__ == "__main__":
    main()
