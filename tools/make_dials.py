#!/usr/bin/env python3
"""Dials, slots and counters: their close-ups, room objects and clue pictures.

Writes assets/clips/dials.json:

- Miti_m18 (four-lever box, frames 1-3: shut, code set, compartment open with
  the key tooth in `mc1`), Miti_t_m18 (the four glyphs on the wall, children
  m0-m3 = DialGlyph, frame digit + 1);
- Miti_m19 (five-lever box, frames 1-3: locked, unlocked, open with the
  loudspeaker `laba`);
- Miti_m30 (four card dials b0-b3 = DialCard, frame = rank 1-12);
- Miti_m21 (nine bullet bores b0-b8 = DialBore, frame 1 empty, n + 1 bullet n);
- Miti_m22 (the tiled wall, b0-b8, frame k + 1 shows tile k - 1 broken with
  the emblem `mc1` in the hole);
- Miti_m29 (the trend chart: board `mc` with tokens b1-b7, the clip b0 and
  the marks f1-f7; frame 2 the chart lifted off its hidden niche, `mc1`);
- Miti_m33 (the painting: zones w0 (moon) and w1 (lighthouse); frame 2 swung
  open on a wall safe, `mc1`);
- the clue pictures drawn over room views: Clue_Cards (room 44, view 2),
  Clue_Bullets (room 135, view 2), Clue_Knocks (room 37, view 2).

tools/make_rooms.py places these symbols: it skips its placeholders for the
symbols this file defines and scales the room objects onto their spots by
the file's "fronts" ([x, y, w, h] in the symbol's units); its CLUES names
the clue pictures.

The codes are the game's content (docs/CONTENT.md, "Puzzles"); the game's
code carries the same values.

Usage: python3 tools/make_dials.py [--out FILE]
"""

import argparse
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from art import look as L  # noqa: E402
from art.shapes import Symbol, arc_points, diamond, ellipse, glow, grad, line, poly, radial, rect  # noqa: E402
from art.shapes import write_symbols  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "clips", "dials.json")

# ---------------------------------------------------------------- content (docs/CONTENT.md)
CODE19 = [3, 1, 4, 0, 2]          # enclosed spaces of the five shapes over the levers
CARDS30 = [12, 10, 11, 12]        # Q, 10, J, Q on the meeting room's projector
SLOTS21 = "030105204"             # bullet numbers by bore, 0 = stays empty
PAIR33, KEEP33 = (3, 4), 4        # moon 3, lighthouse 4 (lighthouse first)
RANKS = ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q"]

# ---------------------------------------------------------------- what the room generator reads
PANEL_W, PANEL_H = 420, 300
# room objects: symbol -> the rectangle (x, y, w, h, in its own units) laid over the furniture's front face
ROOM_FRONTS = {"Miti_t_m18": (0, 0, 120, 44), "Miti_m22": (0, 0, 264, 192), "Miti_m33": (10, 7, 92, 62)}
PAINT_W, PAINT_H = 112, 76  # the painting of puzzle 33; its front is the canvas inside the frame

SYMBOLS = {}

STEEL_DK, STEEL, STEEL_HI = "#1c2129", "#2e3540", "#56606e"
PAPER, PAPER_DK, INK_PEN = "#e4dcc6", "#b9ae92", "#2a2620"
RED, RED_DK, GREEN = "#d0343a", "#5a1418", "#3ee07a"


def symbol(name, frames=1):
    s = Symbol(frames)
    SYMBOLS[name] = s
    return s


def well():
    """The close-up's frame and the dark well the object sits in.

    The panel's crest would stick out above the top edge; a close-up keeps exactly to its 420 x 300.
    """
    frame = [c for c in L.panel(0, 0, PANEL_W, PANEL_H, shadow=False)
             if not ("poly" in c and min(c["poly"][1::2]) < 0)]
    return frame + [rect(18, 18, PANEL_W - 36, PANEL_H - 36, "#07080b")]


def second_copy(panel, name, skip, face):
    """The close-up's object without its frame, for the room view: the same children, so the
    puzzle draws both alike (levers, cards, bores). `skip` layers of the panel are its well."""
    from art.icons import at
    fx, fy, fw, fh = face
    c = symbol(name, panel.frames)
    for e in panel.layers[skip:]:
        if e.get("name") == "mc1":
            continue  # the item lies in the close-up only
        e = dict(e)
        if "shape" in e:
            e["shape"] = at(e["shape"], -fx, -fy)
        else:
            e["x"] = round(e.get("x", 0) - fx, 1)
            e["y"] = round(e.get("y", 0) - fy, 1)
        c.layers.append(e)
    ROOM_FRONTS[name] = (0, 0, fw, fh)


def screws(x, y, w, h, inset=8, r=3):
    out = []
    for cx, cy in ((x + inset, y + inset), (x + w - inset, y + inset), (x + inset, y + h - inset),
                   (x + w - inset, y + h - inset)):
        out += [ellipse(cx, cy, r, r, STEEL_HI), line([(cx - r + 1, cy), (cx + r - 1, cy)], STEEL_DK, 1)]
    return out


def steel_face(x, y, w, h):
    """A painted steel box front: body, sheen, bevel, screws."""
    return [rect(x + 3, y + 5, w, h, "#000000", 0.5, radius=6, hit=False),
            rect(x, y, w, h, STEEL, radius=6),
            grad(x + 2, y + 2, w - 4, h * 0.4, STEEL_HI, STEEL_HI, 0.28, 0, hit=False),
            grad(x + 2, y + h * 0.6, w - 4, h * 0.4 - 2, "#000000", "#000000", 0, 0.3, hit=False),
            line([(x + 1, y + h - 1), (x + 1, y + 1), (x + w - 1, y + 1)], STEEL_HI, 1, 0.6, hit=False)] + \
        screws(x, y, w, h)


def lamp(cx, cy, color, lit):
    out = [ellipse(cx, cy, 7, 7, STEEL_DK), ellipse(cx, cy, 5, 5, color if lit else "#202428")]
    if lit:
        out = glow(cx, cy, 20, 20, color, 0.25) + out + [ellipse(cx - 1.5, cy - 1.5, 1.6, 1.6, "#ffffff", 0.8)]
    return out


# ---------------------------------------------------------------- hand-drawn digits and glyphs

DIGITS = {  # polylines in a 0..1 box (x scaled by 0.6 when drawn)
    0: [[(0.5, 0), (0.1, 0.2), (0, 0.5), (0.1, 0.8), (0.5, 1), (0.9, 0.8), (1, 0.5), (0.9, 0.2), (0.5, 0)]],
    1: [[(0.25, 0.22), (0.6, 0), (0.6, 1)], [(0.25, 1), (0.95, 1)]],
    2: [[(0.05, 0.25), (0.3, 0.02), (0.75, 0.02), (0.95, 0.28), (0.75, 0.55), (0, 1), (1, 1)]],
    3: [[(0.05, 0.1), (0.5, 0), (0.9, 0.2), (0.5, 0.47), (0.95, 0.72), (0.5, 1), (0.05, 0.9)]],
    4: [[(0.7, 1), (0.7, 0), (0, 0.68), (1, 0.68)]],
    5: [[(0.95, 0), (0.15, 0), (0.08, 0.45), (0.6, 0.4), (0.95, 0.68), (0.6, 1), (0.05, 0.92)]],
    6: [[(0.85, 0.05), (0.35, 0.12), (0.05, 0.55), (0.2, 0.95), (0.65, 1), (0.95, 0.75), (0.7, 0.48),
         (0.2, 0.55)]],
    7: [[(0, 0), (1, 0), (0.35, 1)]],
    8: [[(0.5, 0.47), (0.1, 0.25), (0.5, 0), (0.9, 0.25), (0.5, 0.47), (0.05, 0.75), (0.5, 1), (0.95, 0.75),
         (0.5, 0.47)]],
    9: [[(0.8, 0.45), (0.3, 0.5), (0.05, 0.25), (0.4, 0), (0.85, 0.15), (0.85, 0.5), (0.6, 1), (0.15, 0.95)]],
}


def digit(d, x, y, h, color, width=1.6, alpha=1, hit=False):
    """A hand-stroked digit, its box from (x, y), h high."""
    w = h * 0.6
    return [line([(x + px * w, y + py * h) for px, py in pl], color, width, alpha, hit=hit) for pl in DIGITS[d]]


def number(v, x, y, h, color, width=1.6, alpha=1, gap=0.25):
    out, s = [], str(v)
    for i, ch in enumerate(s):
        out += digit(int(ch), x + i * h * (0.6 + gap), y, h, color, width, alpha)
    return out


def number_width(v, h, gap=0.25):
    n = len(str(v))
    return h * (0.6 * n + gap * (n - 1))


def glyph(d, cx, cy, s, color, width=1.8, alpha=1):
    """The lever box's own digit glyphs (puzzle 18): ten marks, s units high, centred on (cx, cy)."""
    r = s / 2

    def P(pts):
        return [(cx + px * r, cy + py * r) for px, py in pts]
    g = {
        0: [arc_points(cx, cy, r * 0.85, r * 0.85, 0, 360, 20)],
        1: [P([(0, -1), (0, 1)])],
        2: [P([(-0.8, -0.9), (0, 0.9), (0.8, -0.9)])],
        3: [P([(0, -0.95), (0.9, 0.8), (-0.9, 0.8), (0, -0.95)])],
        4: [P([(-0.8, -0.8), (0.8, -0.8), (0.8, 0.8), (-0.8, 0.8), (-0.8, -0.8)])],
        5: [P([(-0.8, -0.9), (0.8, 0.9)]), P([(0.8, -0.9), (-0.8, 0.9)])],
        6: [arc_points(cx, cy, r * 0.85, r * 0.85, 0, 360, 20)],
        7: [P([(-0.8, -0.9), (0.8, -0.9), (-0.8, 0.9), (0.8, 0.9)])],
        8: [P([(-0.8, -0.9), (0.8, -0.9), (-0.8, 0.9), (0.8, 0.9), (-0.8, -0.9)])],
        9: [P([(-0.9, -0.9), (0.9, -0.9)]), P([(0, -0.9), (0, 1)])],
    }[d]
    out = [line(pl, color, width, alpha, hit=False) for pl in g]
    if d == 6:
        out.append(ellipse(cx, cy, r * 0.28, r * 0.28, color, alpha, hit=False))
    return out


# ---------------------------------------------------------------- levers (18, 19)

LEVER_W, LEVER_H = 26, 104


def build_levers():
    """DialLever18/19: a track with ten notches, its scale on the left; `btn` the handle (y = 10 x value)."""
    symbol("DialHandle").shapes([
        rect(0, 3, LEVER_W, 14, "#000000", 0.45, radius=3, hit=False),
        rect(0, 0, LEVER_W, 14, RED, radius=3),
        rect(2, 1, LEVER_W - 4, 5, "#ff8a80", 0.45, radius=2, hit=False),
        rect(0, 9, LEVER_W, 5, RED_DK, 0.7, radius=2, hit=False),
        line([(6, 7), (LEVER_W - 6, 7)], "#3a0c0e", 1.2, 0.8, hit=False),
    ])
    for n, marks in (("DialLever18", "glyph"), ("DialLever19", "digit")):
        s = symbol(n)
        cx = LEVER_W / 2
        # the whole lever takes the click; neighbours' boxes must not meet (a click moves every lever it is in)
        out = [rect(-15, -6, LEVER_W + 15, LEVER_H + 20, "#000000", 0.01),
               rect(cx - 5, -2, 10, LEVER_H + 4, "#06070a", radius=4),
               line([(cx - 5, LEVER_H + 2), (cx + 5, LEVER_H + 2)], STEEL_HI, 1, 0.5, hit=False)]
        for v in range(10):
            y = 10 * v + 7
            out.append(line([(cx - 11, y), (cx - 7, y)], L.BRASS_LO, 1, 0.8, hit=False))
            if marks == "glyph":
                out += glyph(v, -10.5, y, 7.5, L.BRASS_HI, 1.1)
            else:
                out += digit(v, -14, y - 3.8, 7.6, L.BRASS_HI, 1.1)
        s.shapes(out)
        s.clip("btn", "DialHandle")


def lever_box(levers, x0, step, y0, scale):
    """The lever entries of a close-up."""
    return [("b%d" % i, x0 + i * step, y0, scale) for i in range(levers)]


def put_levers(s, entries, symbol_name):
    for name, x, y, k in entries:
        s.layers.append({"name": name, "symbol": symbol_name, "x": x, "y": y, "scale": k})


def build_18():
    s = symbol("Miti_m18", 3)
    s.shapes(well())
    skip = len(s.layers)
    base = steel_face(40, 32, 340, 238)
    # a brass label strip above the levers, the box's hazard bolt
    base += [rect(60, 44, 200, 14, L.BRASS_DK), line([(64, 51), (256, 51)], L.BRASS_LO, 1, 0.8, hit=False)]
    for i in range(6):
        base.append(poly([(68 + i * 32, 46), (78 + i * 32, 46), (72 + i * 32, 56), (62 + i * 32, 56)], "#d8b030",
                         0.8, hit=False))
    # the compartment on the right
    cx0, cy0, cw, ch = 296, 96, 70, 120
    base += [rect(cx0 - 3, cy0 - 3, cw + 6, ch + 6, STEEL_DK, radius=4)]
    s.shapes(base)
    shut = [rect(cx0, cy0, cw, ch, "#343c48", radius=3),
            grad(cx0 + 2, cy0 + 2, cw - 4, 40, STEEL_HI, STEEL_HI, 0.25, 0, hit=False),
            rect(cx0 + cw - 14, cy0 + ch / 2 - 12, 6, 24, STEEL_DK, radius=2),
            ellipse(cx0 + 14, cy0 + ch / 2, 5, 5, STEEL_DK), ellipse(cx0 + 14, cy0 + ch / 2, 2, 2, "#000000")]
    s.shapes(shut, frames=[1, 2])
    opened = [rect(cx0, cy0, cw, ch, "#050608", radius=3),
              grad(cx0, cy0, cw, ch, "#000000", "#1a1e26", 0.9, 0.2, hit=False),
              # the door swung out to the right, seen edge-on
              poly([(cx0 + cw, cy0 - 2), (cx0 + cw + 16, cy0 + 8), (cx0 + cw + 16, cy0 + ch - 8),
                    (cx0 + cw, cy0 + ch + 2)], "#3a4350"),
              line([(cx0 + cw + 16, cy0 + 8), (cx0 + cw + 16, cy0 + ch - 8)], STEEL_HI, 1, 0.6, hit=False)]
    s.shapes(opened, frames=3)
    s.shapes(lamp(330, 60, GREEN, False), frames=1)
    s.shapes(lamp(330, 60, GREEN, True), frames=[2, 3])
    put_levers(s, lever_box(4, 80, 56, 80, 1.3), "DialLever18")
    s.clip("mc1", "ItemPicture", frames=3, x=cx0 + cw / 2, y=cy0 + ch / 2)
    second_copy(s, "Miti_s_m18", skip, (40, 32, 340, 238))


def build_t18():
    """The four glyphs chalked on the storeroom wall; each child shows its digit's glyph."""
    g = symbol("DialGlyph", 10)
    for d in range(10):
        g.shapes(glyph(d, 0, 0, 26, "#ddd6c0", 3.0, 0.92), frames=d + 1)
    s = symbol("Miti_t_m18")
    w, h = ROOM_FRONTS["Miti_t_m18"][2:]
    s.shapes([rect(0, 0, w, h, "#000000", 0.01),
              radial(w / 2, h / 2, w * 0.6, h * 0.7, "#c8c0a8", ia=0.06, oa=0, hit=False),
              line([(4, h - 4), (w - 6, h - 2)], "#ddd6c0", 1.6, 0.6, hit=False)])
    for i in range(4):
        s.clip("m%d" % i, "DialGlyph", x=16 + i * 29, y=h / 2 - 2, mouse=False)


def hole_shape(count, cx, cy, color):
    """A shape whose closed spaces number `count` (the five-lever box's clue)."""
    r = 11
    if count == 0:
        return [line([(cx - r, cy), (cx + r, cy)], color, 2.4, hit=False),
                line([(cx, cy - r), (cx, cy + r)], color, 2.4, hit=False)]
    if count == 1:
        return [line([(cx, cy - r), (cx + r, cy + r * 0.8), (cx - r, cy + r * 0.8)], color, 2.4, closed=True,
                     hit=False)]
    if count == 2:
        return [line(arc_points(cx - 7, cy, 6, 6, 0, 360, 16)[:-1], color, 2.2, closed=True, hit=False),
                line(arc_points(cx + 7, cy, 6, 6, 0, 360, 16)[:-1], color, 2.2, closed=True, hit=False)]
    if count == 3:
        return [line(arc_points(cx + dx, cy + dy, 5.5, 5.5, 0, 360, 14)[:-1], color, 2.0, closed=True, hit=False)
                for dx, dy in ((0, -6), (-6.5, 5), (6.5, 5))]
    if count == 4:
        return [line([(cx - r, cy - r), (cx + r, cy - r), (cx + r, cy + r), (cx - r, cy + r)], color, 2.2,
                     closed=True, hit=False),
                line([(cx, cy - r), (cx, cy + r)], color, 2.2, hit=False),
                line([(cx - r, cy), (cx + r, cy)], color, 2.2, hit=False)]
    raise ValueError(count)


def build_19():
    s = symbol("Miti_m19", 3)
    s.shapes(well())
    skip = len(s.layers)
    base = steel_face(34, 28, 352, 244)
    # the shapes engraved over the levers: each lever's setting is the number of closed spaces
    for i, c in enumerate(CODE19):
        x = 62 + i * 54 + LEVER_W * 1.3 / 2
        base += [rect(x - 17, 42, 34, 32, "#12151b", radius=4)] + hole_shape(c, x, 58, L.BRASS_HI)
    # the legend plate: a ring is 1, a figure eight is 2
    lx, ly = 322, 44
    base += [rect(lx, ly, 52, 66, L.BRASS_DK, radius=4),
             line([(lx + 3, ly + 3), (lx + 49, ly + 3), (lx + 49, ly + 63), (lx + 3, ly + 63)], L.BRASS_LO, 1,
                  closed=True, hit=False)]
    base.append(line(arc_points(lx + 14, ly + 19, 7, 7, 0, 360, 16)[:-1], L.BRASS_HI, 2, closed=True, hit=False))
    base += [line([(lx + 25, ly + 16), (lx + 32, ly + 16)], L.BRASS_HI, 1.4, hit=False),
             line([(lx + 25, ly + 21), (lx + 32, ly + 21)], L.BRASS_HI, 1.4, hit=False)]
    base += digit(1, lx + 36, ly + 12, 13, L.BRASS_HI, 1.6)
    base += [line(arc_points(lx + 14, ly + 39, 4.5, 4.5, 0, 360, 14)[:-1], L.BRASS_HI, 1.8, closed=True, hit=False),
             line(arc_points(lx + 14, ly + 49, 4.5, 4.5, 0, 360, 14)[:-1], L.BRASS_HI, 1.8, closed=True, hit=False),
             line([(lx + 25, ly + 41), (lx + 32, ly + 41)], L.BRASS_HI, 1.4, hit=False),
             line([(lx + 25, ly + 46), (lx + 32, ly + 46)], L.BRASS_HI, 1.4, hit=False)]
    base += digit(2, lx + 36, ly + 37, 13, L.BRASS_HI, 1.6)
    # the side cabinet under the legend
    bx, by, bw, bh = 320, 128, 56, 130
    base.append(rect(bx - 3, by - 3, bw + 6, bh + 6, STEEL_DK, radius=4))
    s.shapes(base)
    s.shapes([rect(bx, by, bw, bh, "#343c48", radius=3),
              grad(bx + 2, by + 2, bw - 4, 40, STEEL_HI, STEEL_HI, 0.25, 0, hit=False),
              rect(bx + 8, by + bh / 2 - 10, 5, 20, STEEL_DK, radius=2)], frames=1)
    # unlocked: the cabinet door has sprung ajar
    s.shapes([rect(bx, by, bw, bh, "#050608", radius=3),
              poly([(bx, by - 1), (bx + bw - 10, by + 4), (bx + bw - 10, by + bh - 4), (bx, by + bh + 1)], "#3a4350"),
              line([(bx + bw - 10, by + 4), (bx + bw - 10, by + bh - 4)], STEEL_HI, 1, 0.6, hit=False)], frames=2)
    s.shapes([rect(bx, by, bw, bh, "#050608", radius=3),
              grad(bx, by, bw, bh, "#000000", "#1a1e26", 0.9, 0.25, hit=False),
              poly([(bx, by - 2), (bx - 14, by + 8), (bx - 14, by + bh - 8), (bx, by + bh + 2)], "#3a4350")],
             frames=3)
    s.shapes(lamp(80, 254, RED, True) + lamp(104, 254, GREEN, False), frames=1)
    s.shapes(lamp(80, 254, RED, False) + lamp(104, 254, GREEN, True), frames=[2, 3])
    put_levers(s, lever_box(5, 62, 54, 96, 1.3), "DialLever19")
    # the loudspeaker inside the cabinet
    sp = symbol("DialSpeaker")
    sp.shapes([rect(0, 0, 44, 80, "#15181e", radius=4),
               ellipse(22, 30, 17, 17, "#0a0b0e"), ellipse(22, 30, 13, 13, "#2a2e36"),
               ellipse(22, 30, 5, 5, "#50565f"),
               radial(18, 25, 12, 12, "#ffffff", ia=0.12, oa=0, hit=False)] +
              [ellipse(10 + 8 * (i % 4), 58 + 7 * (i // 4), 1.6, 1.6, "#050608") for i in range(12)])
    s.clip("laba", "DialSpeaker", frames=3, x=bx + 6, y=by + 24)
    second_copy(s, "Miti_s_m19", skip, (34, 28, 352, 244))


# ---------------------------------------------------------------- card dials (30)

CARD_W, CARD_H = 64, 92


def card_face(rank, x, y, w, h, suit_color, text_size, sym=None, frames=None, name=None):
    """A playing card: face, corner ranks and a spade pip; the centre rank as text on `sym`."""
    out = [rect(x + 2, y + 3, w, h, "#000000", 0.45, radius=5, hit=False),
           rect(x, y, w, h, "#f4efe2", radius=5),
           line([(x + 3, y + 3), (x + w - 3, y + 3), (x + w - 3, y + h - 3), (x + 3, y + h - 3)], "#b8ae98", 1,
                0.8, closed=True, hit=False)]
    out += spade(x + w / 2, y + h * 0.74, w * 0.13, suit_color)
    return out


def spade(cx, cy, r, color):
    return [ellipse(cx - r * 0.55, cy, r * 0.6, r * 0.6, color, hit=False),
            ellipse(cx + r * 0.55, cy, r * 0.6, r * 0.6, color, hit=False),
            poly([(cx - r * 1.1, cy - r * 0.1), (cx, cy - r * 1.5), (cx + r * 1.1, cy - r * 0.1)], color, hit=False),
            poly([(cx, cy), (cx - r * 0.5, cy + r * 1.2), (cx + r * 0.5, cy + r * 1.2)], color, hit=False)]


def build_30():
    card = symbol("DialCard", 12)
    for v in range(1, 13):
        card.shapes(card_face(v, 0, 0, CARD_W, CARD_H, "#1a1c24", 30), frames=v)
        card.text(None, RANKS[v - 1], 0, 10, CARD_W, 40, 28, "#1a1c24", "center", frames=v, mouse=False, bold=True)
        card.text(None, RANKS[v - 1], 4, 2, 24, 16, 14, "#1a1c24", frames=v, mouse=False)
    s = symbol("Miti_m30", 2)
    s.shapes(well())
    skip = len(s.layers)
    base = steel_face(36, 36, 348, 228)
    for i in range(4):
        x = 56 + i * 80
        base += [rect(x - 6, 70, CARD_W + 12, CARD_H + 12, L.BRASS_DK, radius=7),
                 line([(x - 5, 71), (x + CARD_W + 5, 71), (x + CARD_W + 5, 70 + CARD_H + 11), (x - 5, 70 + CARD_H + 11)],
                      L.BRASS, 1, 0.5, closed=True, hit=False),
                 # the knurled knob that turns the dial
                 ellipse(x + CARD_W / 2, 196, 14, 14, L.BRASS_LO), ellipse(x + CARD_W / 2, 196, 11, 11, L.BRASS),
                 ellipse(x + CARD_W / 2 - 3, 193, 4, 4, L.BRASS_HI, 0.6, hit=False)]
        for k in range(8):
            a = math.radians(k * 45)
            base.append(line([(x + CARD_W / 2 + 8 * math.cos(a), 196 + 8 * math.sin(a)),
                              (x + CARD_W / 2 + 12 * math.cos(a), 196 + 12 * math.sin(a))], L.BRASS_DK, 1.2, hit=False))
    # the latch bar across the bottom: its bolt slides aside and the lamp lights when the cards are right
    base += [rect(70, 226, 280, 14, "#14171d", radius=4)]
    s.shapes(base)
    s.shapes([rect(196, 222, 28, 22, L.BRASS_LO, radius=3)] + lamp(364, 233, GREEN, False), frames=1)
    s.shapes([rect(74, 222, 28, 22, L.BRASS_LO, radius=3)] + lamp(364, 233, GREEN, True), frames=2)
    for i in range(4):
        s.clip("b%d" % i, "DialCard", x=56 + i * 80, y=76)
    second_copy(s, "Miti_s_m30", skip, (36, 36, 348, 228))


def build_card_clue():
    """A projection screen over the meeting room's door: four cards, left to right."""
    s = symbol("Clue_Cards")
    x0, y0, w, h = 168, 90, 116, 46  # the wall above the door; the window beside it is a door clip
    out = [poly([(292, 352), (310, 352), (x0 + w, y0 + h), (x0, y0 + h)], "#dfe8ff", 0.05, hit=False),
           rect(x0 - 4, y0 - 4, w + 8, 5, "#3a3e48", radius=2, hit=False),
           rect(x0, y0, w, h, "#c8ccd4", 0.96, hit=False),
           radial(x0 + w / 2, y0 + h / 2, w * 0.6, h * 0.7, "#ffffff", ia=0.5, oa=0, hit=False)]
    for i, v in enumerate(CARDS30):
        cx = x0 + 8 + i * 26
        out += [rect(cx + 1, y0 + 8, 21, 32, "#1a2030", 0.3, radius=2, hit=False),
                rect(cx, y0 + 7, 21, 32, "#fbf8f0", radius=2, hit=False)]
        out += spade(cx + 10.5, y0 + 31, 2.8, "#1a1c24")
        if i < 3:
            out.append(poly([(cx + 22, y0 + 20), (cx + 25, y0 + 23), (cx + 22, y0 + 26)], "#5a6a8a", 0.9, hit=False))
    s.shapes(out, mouse=False)
    for i, v in enumerate(CARDS30):
        s.text(None, RANKS[v - 1], x0 + 8 + i * 26 - 3, y0 + 6, 27, 20, 14, "#1a1c24", "center", mouse=False,
               bold=True)


# ---------------------------------------------------------------- bullet bores (21)

BORE = 40


def build_21():
    bore = symbol("DialBore", 10)
    r = BORE / 2
    bore.shapes([ellipse(r, r, r, r, "#0d1014"), ellipse(r, r, r - 3, r - 3, "#040506"),
                 line(arc_points(r, r, r - 1, r - 1, 200, 340, 10), STEEL_HI, 1, 0.5, hit=False)])
    bore.shapes([ellipse(r, r + 4, r - 8, r - 10, "#000000", 0.8, hit=False)], frames=1)
    for n_ in range(1, 10):
        bore.shapes([ellipse(r, r, r - 3.5, r - 3.5, "#7a5a24"), ellipse(r, r, r - 5.5, r - 5.5, "#c8963c"),
                     radial(r - 5, r - 6, r - 6, r - 8, "#ffe6a8", ia=0.55, oa=0, hit=False),
                     ellipse(r, r, 7.5, 7.5, "#a0742c"), ellipse(r, r, 6, 6, "#d8b060")], frames=n_ + 1)
        w = number_width(n_, 9)
        bore.shapes(digit(n_, r - w / 2, r - 4.5, 9, "#3a2408", 1.8), frames=n_ + 1)
    s = symbol("Miti_m21")
    s.shapes(well())
    skip = len(s.layers)
    base = steel_face(94, 28, 232, 244)
    base += [rect(110, 40, 200, 10, "#d8b030", 0.85), rect(110, 250, 200, 10, "#d8b030", 0.85)]
    for i in range(9):
        base.append(poly([(114 + i * 22, 40), (124 + i * 22, 40), (116 + i * 22, 50), (106 + i * 22, 50)], "#14171d",
                         0.9, hit=False))
        base.append(poly([(114 + i * 22, 250), (124 + i * 22, 250), (116 + i * 22, 260), (106 + i * 22, 260)],
                         "#14171d", 0.9, hit=False))
    for k in range(9):
        x, y = 130 + (k % 3) * 62, 64 + (k // 3) * 62
        base.append(ellipse(x + BORE / 2, y + BORE / 2, BORE / 2 + 5, BORE / 2 + 5, "#1a1f26"))
    s.shapes(base)
    for k in range(9):
        s.clip("b%d" % k, "DialBore", x=130 + (k % 3) * 62, y=64 + (k // 3) * 62)
    second_copy(s, "Miti_s_m21", skip, (94, 28, 232, 244))


def build_bullet_clue():
    """A page taped beside the slot panel: the three-by-three bores, five of them numbered."""
    s = symbol("Clue_Bullets")
    x0, y0, w, h = 392, 136, 54, 60
    out = [rect(x0 + 2, y0 + 3, w, h, "#000000", 0.35, hit=False),
           poly([(x0, y0), (x0 + w, y0 + 1), (x0 + w - 1, y0 + h), (x0 + 1, y0 + h - 1)], PAPER, hit=False),
           rect(x0 + w / 2 - 8, y0 - 3, 16, 6, "#c8c0a0", 0.7, hit=False)]
    cell = 15
    gx, gy = x0 + 5, y0 + 9
    for i in range(4):
        out.append(line([(gx + i * cell, gy), (gx + i * cell, gy + 3 * cell)], INK_PEN, 1, 0.7, hit=False))
        out.append(line([(gx, gy + i * cell), (gx + 3 * cell, gy + i * cell)], INK_PEN, 1, 0.7, hit=False))
    for k, ch in enumerate(SLOTS21):
        cx, cy = gx + (k % 3) * cell + cell / 2, gy + (k // 3) * cell + cell / 2
        if ch == "0":
            out.append(line([(cx - 3, cy - 3), (cx + 3, cy + 3)], INK_PEN, 1, 0.45, hit=False))
        else:
            out += digit(int(ch), cx - 3, cy - 5, 10, "#8a1a1a", 1.5)
    s.shapes(out, mouse=False)


# ---------------------------------------------------------------- tiles (22)

TILE_W, TILE_H, GROUT = 84, 60, 6


def tile_at(k):
    return GROUT + (k % 3) * (TILE_W + GROUT), GROUT + (k // 3) * (TILE_H + GROUT)


def build_22():
    t = symbol("DialTile")
    t.shapes([rect(0, 0, TILE_W, TILE_H, "#b8c4b8"),
              grad(1, 1, TILE_W - 2, TILE_H * 0.5, "#ffffff", "#ffffff", 0.22, 0, hit=False),
              grad(1, TILE_H * 0.55, TILE_W - 2, TILE_H * 0.45 - 1, "#000000", "#000000", 0, 0.16, hit=False),
              line([(1, TILE_H - 1), (1, 1), (TILE_W - 1, 1)], "#e8f0e8", 1, 0.5, hit=False)])
    fw, fh = ROOM_FRONTS["Miti_m22"][2:]
    s = symbol("Miti_m22", 10)
    s.shapes([rect(0, 0, fw, fh, "#5a605a"), rect(0, 0, fw, fh, "#000000", 0.2, hit=False)])
    # the tiles let the pointer through to the wall, so a knock's target is the puzzle's own clip
    for k in range(9):
        x, y = tile_at(k)
        s.clip("b%d" % k, "DialTile", x=x, y=y, mouse=False)
    # stains and the cockroach on the middle-right tile
    s.shapes([radial(60, 150, 50, 30, "#3a3020", ia=0.25, oa=0, hit=False),
              radial(210, 40, 40, 24, "#3a3020", ia=0.2, oa=0, hit=False)], mouse=False)
    rx, ry = 226, 100
    s.shapes([ellipse(rx, ry, 5, 9, "#2a160c", hit=False), ellipse(rx, ry - 9, 3, 3, "#1a0c06", hit=False),
              ellipse(rx - 1.5, ry - 2, 1.5, 5, "#6a3a1a", 0.7, hit=False)] +
             [line([(rx + sx * 4, ry + dy), (rx + sx * 10, ry + dy + sx * 0 + 4)], "#1a0c06", 1, hit=False)
              for sx in (-1, 1) for dy in (-4, 0, 4)] +
             [line([(rx - 1, ry - 11), (rx - 6, ry - 20)], "#1a0c06", 1, hit=False),
              line([(rx + 1, ry - 11), (rx + 6, ry - 20)], "#1a0c06", 1, hit=False)], mouse=False)
    for f in range(2, 11):
        x, y = tile_at(f - 2)
        shards = [(x, y), (x + TILE_W * 0.3, y + 8), (x + TILE_W * 0.55, y), (x + TILE_W, y + 6),
                  (x + TILE_W - 6, y + TILE_H * 0.5), (x + TILE_W, y + TILE_H), (x + TILE_W * 0.4, y + TILE_H - 5),
                  (x, y + TILE_H)]
        s.shapes([rect(x, y, TILE_W, TILE_H, "#5a605a"),
                  poly([(x + 8, y + 10), (x + TILE_W * 0.35, y + 16), (x + TILE_W * 0.6, y + 8), (x + TILE_W - 9, y + 14),
                        (x + TILE_W - 12, y + TILE_H * 0.5), (x + TILE_W - 8, y + TILE_H - 8),
                        (x + TILE_W * 0.4, y + TILE_H - 12), (x + 9, y + TILE_H - 9)], "#08090a"),
                  radial(x + TILE_W / 2, y + TILE_H / 2, TILE_W * 0.4, TILE_H * 0.4, "#1a1c1e", ia=0.9, oa=0, hit=False),
                  line(shards + [shards[0]], "#c8d4c8", 1.4, 0.7, hit=False)], frames=f)
    s.clip("mc1", "ItemPicture", frames=[2, 10],
           keys=[{"f": f, "x": tile_at(f - 2)[0] + TILE_W / 2, "y": tile_at(f - 2)[1] + TILE_H / 2}
                 for f in range(2, 11)])


def build_knock_clue():
    """A note stuck on the washroom wall: bullet one knocks five times, two once, three twice."""
    s = symbol("Clue_Knocks")
    x0, y0, w, h = 401, 120, 44, 96
    out = [rect(x0 + 2, y0 + 3, w, h, "#000000", 0.4, hit=False),
           poly([(x0 + 1, y0), (x0 + w, y0 + 2), (x0 + w - 1, y0 + h), (x0, y0 + h - 1)], PAPER, hit=False),
           ellipse(x0 + w / 2, y0 + 4, 2.5, 2.5, "#b0242a", hit=False)]
    # a cockroach at the top
    out += [ellipse(x0 + w / 2, y0 + 15, 3, 5, "#2a160c", hit=False)]
    out += [line([(x0 + w / 2 - 2, y0 + 14 + d), (x0 + w / 2 - 6, y0 + 16 + d)], "#2a160c", 1, hit=False)
            for d in (-2, 1, 4)]
    out += [line([(x0 + w / 2 + 2, y0 + 14 + d), (x0 + w / 2 + 6, y0 + 16 + d)], "#2a160c", 1, hit=False)
            for d in (-2, 1, 4)]
    for row, (b, knocks) in enumerate(((1, 5), (2, 1), (3, 2))):
        cy = y0 + 36 + row * 22
        cx = x0 + 10
        out += [ellipse(cx, cy, 7, 7, "#c8963c", hit=False), ellipse(cx, cy, 5.5, 5.5, "#e0b860", hit=False)]
        out += digit(b, cx - 2.4, cy - 4, 8, "#3a2408", 1.4)
        for k in range(knocks if knocks < 5 else 4):
            out.append(line([(x0 + 21 + k * 5, cy - 5), (x0 + 21 + k * 5, cy + 5)], INK_PEN, 1.5, hit=False))
        if knocks == 5:
            out.append(line([(x0 + 19, cy + 4), (x0 + 39, cy - 4)], INK_PEN, 1.5, hit=False))
    s.shapes(out, mouse=False)


# ---------------------------------------------------------------- trend chart (29)

BOARD_X, BOARD_Y = 35, 0
TOKEN = 22
MARKS = [(40, 168), (86, 118), (132, 146), (178, 84), (224, 112), (268, 60), (312, 96)]


def build_29():
    tok = symbol("DialToken")
    tok.shapes([ellipse(TOKEN / 2 + 1, TOKEN / 2 + 2, TOKEN / 2, TOKEN / 2, "#000000", 0.4, hit=False),
                ellipse(TOKEN / 2, TOKEN / 2, TOKEN / 2, TOKEN / 2, "#8a1a1a")])
    tok.clip("mc", "DialTokenCore", x=2, y=2)
    symbol("DialTokenCore").shapes([ellipse(9, 9, 9, 9, RED), radial(6, 6, 7, 7, "#ffb0a0", ia=0.55, oa=0, hit=False),
                                    ellipse(9, 9, 3, 3, "#5a1418")])
    pin = symbol("DialPin")
    pin.shapes([rect(0, 4, 56, 22, "#000000", 0.35, radius=3, hit=False)])
    pin.clip("mc", "DialPinBody")
    symbol("DialPinBody").shapes([rect(0, 0, 54, 22, L.BRASS_LO, radius=3), rect(2, 2, 50, 8, L.BRASS, radius=2),
                                  rect(8, 14, 38, 3, L.BRASS_DK), ellipse(27, 11, 3, 3, L.BRASS_HI)])
    mark = symbol("DialMark")
    mark.shapes([line(arc_points(9, 9, 8, 8, 0, 360, 18)[:-1], "#1a3a8a", 1.6, 0.9, closed=True),
                 ellipse(9, 9, 2, 2, "#1a3a8a", 0.9), rect(0, 0, 18, 18, "#000000", 0.01)])
    board = symbol("DialChartBoard")
    out = [rect(0, 0, 350, 300, "#000000", 0.01),
           rect(4, 6, 342, 236, "#000000", 0.4, hit=False), rect(2, 2, 342, 236, "#ece6d6"),
           grad(2, 2, 342, 60, "#ffffff", "#ffffff", 0.3, 0, hit=False)]
    for i in range(1, 9):
        out.append(line([(14, 14 + i * 24), (334, 14 + i * 24)], "#b8c0c8", 1, 0.6, hit=False))
    for i in range(1, 14):
        out.append(line([(14 + i * 24, 14), (14 + i * 24, 222)], "#d0d4d8", 1, 0.45, hit=False))
    out += [line([(14, 14), (14, 222), (334, 222)], "#3a4050", 1.4, hit=False)]
    pts = [(mx + 9, my + 9) for mx, my in MARKS]
    out.append(line([(14, 200)] + pts + [(334, 70)], "#c03030", 1.8, 0.85, hit=False))
    # the tray along the bottom where the magnets wait
    out += [rect(8, 250, 334, 40, "#1a1e26", radius=5), rect(10, 252, 330, 6, "#2e3440", radius=3, hit=False)]
    board.shapes(out)
    board.clip("b0", "DialPin", x=148, y=0)
    for i, (mx, my) in enumerate(MARKS, 1):
        board.clip("f%d" % i, "DialMark", x=mx, y=my)
    for i in range(1, 8):
        board.clip("b%d" % i, "DialToken", x=20 + 25 * (i - 1), y=260)
    s = symbol("Miti_m29", 2)
    s.shapes(well())
    skip = len(s.layers)
    s.clip("mc", "DialChartBoard", frames=1, x=BOARD_X, y=BOARD_Y)
    # frame 2: the chart lifted off its hook, a niche in the wall behind
    nx, ny, nw, nh = 150, 90, 120, 100
    s.shapes([rect(30, 24, 360, 252, "#1a1e26"),
              grad(30, 24, 360, 252, "#262c36", "#10131a", 1, 1, hit=False),
              rect(nx - 4, ny - 4, nw + 8, nh + 8, "#3a4050", radius=3), rect(nx, ny, nw, nh, "#050608"),
              grad(nx, ny, nw, nh, "#000000", "#181c24", 0.9, 0.3, hit=False),
              poly([(40, 40), (140, 30), (150, 80), (46, 96)], "#ece6d6", 0.95),
              line([(52, 60), (80, 52), (100, 62), (134, 46)], "#c03030", 1.6, 0.8, hit=False),
              poly([(300, 200), (380, 190), (388, 264), (306, 272)], "#1a1e26")], frames=2)
    s.clip("mc1", "ItemPicture", frames=2, x=nx + nw / 2, y=ny + nh / 2)
    second_copy(s, "Miti_s_m29", skip, (BOARD_X, BOARD_Y, 350, 300))


# ---------------------------------------------------------------- the painting (33)

def lighthouse(cx, base, h, body, light):
    return [poly([(cx - h * 0.14, base), (cx - h * 0.08, base - h * 0.8), (cx + h * 0.08, base - h * 0.8),
                  (cx + h * 0.14, base)], body, hit=False),
            rect(cx - h * 0.1, base - h, h * 0.2, h * 0.2, light, hit=False),
            poly([(cx - h * 0.13, base - h), (cx, base - h * 1.14), (cx + h * 0.13, base - h)], body, hit=False)]


def crescent(cx, cy, r, color, ground):
    return [ellipse(cx, cy, r, r, color, hit=False), ellipse(cx + r * 0.45, cy - r * 0.2, r * 0.85, r * 0.85, ground,
                                                             hit=False)]


def build_33():
    fw, fh = PAINT_W, PAINT_H
    zone = symbol("DialZone")
    zone.shapes([ellipse(0, 0, 13, 13, "#000000", 0.01)])
    s = symbol("Miti_m33", 2)
    # frame 1: a harbour at night in a gilt frame; a brass plaque under it
    sea = "#14263a"
    art = [rect(-5, -5, fw + 10, fh + 10, L.BRASS_LO), rect(-3, -3, fw + 6, fh + 6, L.BRASS),
           rect(0, 0, fw, fh, "#0c1626"),
           grad(0, 0, fw, fh * 0.6, "#1c2c48", "#0c1626", hit=False),
           rect(0, fh * 0.62, fw, fh * 0.38, sea),
           poly([(0, fh * 0.62), (26, fh * 0.5), (44, fh * 0.62)], "#0a121c", hit=False),
           poly([(70, fh * 0.62), (88, fh * 0.54), (fw, fh * 0.58), (fw, fh * 0.62)], "#0a121c", hit=False)]
    art += glow(28, 14, 16, 16, L.MOON, 0.2)
    art += crescent(28, 14, 8, L.MOON, "#16243c")
    art += glow(86, 22, 14, 14, L.LAMP, 0.3)
    art += lighthouse(86, fh * 0.58, 30, "#d8d0c0", L.LAMP_CORE)
    art += [line([(8 + i * 12, fh * 0.72 + (i % 3) * 4), (14 + i * 12, fh * 0.72 + (i % 3) * 4)], "#3a5a7a", 1, 0.6,
                  hit=False) for i in range(8)]
    art += [line([(84, fh * 0.64 + i * 5), (88, fh * 0.64 + i * 5)], L.LAMP, 1.2, 0.5 - i * 0.08, hit=False)
            for i in range(5)]
    s.shapes(art, frames=1)
    # the plaque: four lighthouses, then three moons
    py = fh + 7
    plaque = [rect(2, py, fw - 4, 26, L.BRASS_DK, radius=2), rect(4, py + 2, fw - 8, 22, L.BRASS_LO, radius=2)]
    for i in range(4):
        plaque += lighthouse(11 + i * 13, py + 22, 16, L.BRASS_HI, L.LAMP_CORE)
    plaque.append(poly([(60, py + 9), (66, py + 13), (60, py + 17)], L.BRASS_HI, hit=False))
    for i in range(3):
        plaque += crescent(76 + i * 13, py + 13, 6, L.BRASS_HI, L.BRASS_LO)
    s.shapes(plaque, frames=1)
    # hidden, and transparent to the pointer: a click on them targets the painting itself
    s.clip("w0", "DialZone", frames=1, x=28, y=14, mouse=False)
    s.clip("w1", "DialZone", frames=1, x=86, y=14, mouse=False)
    # frame 2: the painting swung out on its hinge, a safe let into the wall
    s.shapes([rect(4, 4, fw - 8, fh - 8, "#2a2e36"), rect(10, 10, fw - 20, fh - 20, "#06070a"),
              grad(10, 10, fw - 20, fh - 20, "#000000", "#1c2028", 0.9, 0.3, hit=False),
              line([(5, 5), (fw - 5, 5), (fw - 5, fh - 5), (5, fh - 5)], "#4a505c", 1.2, closed=True, hit=False),
              poly([(fw + 2, -6), (fw + 26, 6), (fw + 26, fh - 2), (fw + 2, fh + 8)], L.BRASS_LO),
              poly([(fw + 5, 0), (fw + 23, 9), (fw + 23, fh - 5), (fw + 5, fh + 2)], "#0c1626")], frames=2)
    s.clip("mc1", "ItemPicture", frames=2, x=fw / 2, y=fh / 2)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=OUT)
    args = ap.parse_args()
    build_levers()
    build_18()
    build_t18()
    build_19()
    build_30()
    build_card_clue()
    build_21()
    build_bullet_clue()
    build_22()
    build_knock_clue()
    build_29()
    build_33()
    write_symbols(args.out, SYMBOLS, ROOT)
    # the fronts ride along in the same file: tools/make_rooms.py reads them
    with open(args.out, encoding="utf-8") as f:
        doc = json.load(f)
    doc["fronts"] = {k: list(v) for k, v in ROOM_FRONTS.items()}
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(json.dumps(doc, ensure_ascii=False, separators=(",", ":")) + "\n")


if __name__ == "__main__":
    main()
