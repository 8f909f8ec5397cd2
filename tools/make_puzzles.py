#!/usr/bin/env python3
"""Writes assets/clips/puzzles.json: the keypads and code locks.

Close-ups (420 x 300, placed hidden in the centre of the view by
tools/make_rooms.py): Miti_m6, m12, m17, m20, m23, m24, m31, m32 and the
whiteboard Miti_t_m32. Children the puzzle classes look up (src/miti):

- keys `b<k>`: two frames, 1 up, 2 pressed (lit); a digit on the key;
- `show`: the display's text field; `clear`, `note` (its field `t`);
- m20: `b0`..`b6` painting shards with the letter field `t`, the heel
  socket `mc` (frame 1 empty, 2 the heel), frames 1..4 for its states,
  item holders mc1 (bullets), mc2 (key card) in the open compartment;
- m24: the emblem's holder mc1; m31: frame 2 open, holder mc1 (gas mask).

Clips in the room view, drawn to fill (0, 0)-(w, h); the file's "fronts"
give w and h, and tools/make_rooms.py scales them onto their spot: the
brick recess Miti_t_m17 (frame 1 empty, 2 a brick), the note under the red
shoe Miti_t_m23 (frame 1 folded, 2 read), the records room's number table
Miti_t_m31, the chart's strip Miti_t_m12 (t0..t5, six frames each) and the
whiteboard's opener Miti_s_t_m32. Clue_Heel is drawn in view units for
room 135, view 1 (tools/make_rooms.py CLUES).

The codes and clues are listed in docs/CONTENT.md ("Puzzles").

Usage: python3 tools/make_puzzles.py [--out FILE]; then run
tools/make_rooms.py, which reads this file's symbol names and fronts.
"""

import argparse
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from art import look as L  # noqa: E402
from art.icons import at  # noqa: E402
from art.shapes import Symbol, diamond, ellipse, glow, grad, line, poly, radial, rect  # noqa: E402
from art.shapes import round_rect_points, write_symbols  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "clips", "puzzles.json")

PW, PH = 420, 300  # close-up size (tools/make_rooms.py PANEL_W, PANEL_H)
SYMBOLS = {}
FRONTS = {}

# The fixed codes (src/miti/_20_Heel.h, _23_BMW.h, _31_Mask.h, _32_BaiBan.h).
HEEL_WORD = "record"
BMW_CODE = (2, 9, 4)
MASK_TABLE = {1: 3817, 2: 5294, 3: 7461, 4: 2958, 5: 6143, 6: 8372, 7: 4619, 8: 9536, 9: 1785}
BAIBAN_DIGITS = (4, 7)
BAIBAN_CLUE = (258, 825, 582)
SEVEN = "日月火水木金土"


def symbol(name, frames=1):
    s = Symbol(frames)
    SYMBOLS[name] = s
    return s


def front(name, w, h, frames=1):
    FRONTS["Miti_" + name] = [w, h]
    return symbol("Miti_" + name, frames)


# ---------------------------------------------------------------- common parts

def inside(cmds):
    """Keeps outlines inside the close-up's box (the frame's crest would stick out above it)."""
    out = []
    for c in cmds:
        c = dict(c)
        for k in ("poly", "line"):
            if k in c:
                c[k] = [min(PW if i % 2 == 0 else PH, max(0, v)) for i, v in enumerate(c[k])]
        out.append(c)
    return out


def close_ground(s, frames=None):
    """The close-up's frame and its dark well."""
    s.shapes(inside(L.panel(0, 0, PW, PH, shadow=False)), frames=frames)
    s.shapes([rect(20, 20, PW - 40, PH - 40, "#07080b"),
              radial(PW / 2, PH / 2, PW * 0.45, PH * 0.45, "#1c2230", "#07080b", 0.6, 0)], frames=frames)


def housing(x, y, w, h, body="#2a2f38", edge="#14171c", light="#4a515e", radius=10):
    """A keypad's metal body: drop shadow, rim, brushed face, four screws."""
    out = [rect(x - 4, y + 6, w + 8, h + 6, "#000000", 0.45, radius=radius + 4, hit=False),
           rect(x, y, w, h, edge, radius=radius),
           rect(x + 2, y + 2, w - 4, h - 4, body, radius=radius - 2),
           grad(x + 3, y + 3, w - 6, h * 0.45, light, light, 0.55, 0),
           grad(x + 3, y + h * 0.6, w - 6, h * 0.4 - 3, "#000000", "#000000", 0, 0.35),
           line(round_rect_points(x + 1, y + 1, w - 2, h - 2, radius - 1), light, 1, 0.5, closed=True)]
    for sx, sy in ((x + 10, y + 10), (x + w - 10, y + 10), (x + 10, y + h - 10), (x + w - 10, y + h - 10)):
        out += [ellipse(sx, sy, 3.2, 3.2, "#0c0e12"), ellipse(sx - 0.6, sy - 0.6, 2.4, 2.4, "#6a717c"),
                line([(sx - 1.8, sy + 1.2), (sx + 1.2, sy - 1.8)], "#2a2e34", 1)]
    return out


def lcd(s, x, y, w, h, name="show", color="#7cffb0", size=22, text=""):
    s.shapes([rect(x - 2, y - 2, w + 4, h + 4, "#0b0d10", radius=4),
              rect(x, y, w, h, "#0c1a14", radius=3),
              grad(x, y, w, h * 0.5, "#1f3a2c", "#1f3a2c", 0.5, 0),
              line([(x + 4, y + 2), (x + w - 4, y + 2)], "#ffffff", 1, 0.08)])
    s.text(name, text, x, y + (h - size) / 2 - 3, w, h, size, color, "center", mouse=False, bold=True)


def key_symbol(name, label, w, h, face="#c9cdd3", shade="#8a9098", ink="#1b1d22", lit="#ffc46a",
               size=20, field=None, round_key=False):
    """A key: frame 1 up, frame 2 pressed and lit; the label moves with the cap."""
    s = symbol(name, 2)
    r = h / 2 if round_key else 6
    for f, dy, top, bottom, glowing in ((1, 0, face, shade, False), (2, 2, lit, "#b8742c", True)):
        cmds = []
        if f == 1:
            cmds.append(rect(1, 4, w, h, "#000000", 0.55, radius=r, hit=False))
        if glowing:
            cmds += glow(w / 2, h / 2 + dy, w * 0.75, h * 0.8, lit, 0.35)
        if round_key:
            cmds += [ellipse(w / 2, h / 2 + dy, w / 2, h / 2, "#15171b"),
                     ellipse(w / 2, h / 2 + dy, w / 2 - 1.5, h / 2 - 1.5, bottom),
                     ellipse(w / 2, h / 2 + dy - 1.5, w / 2 - 3, h / 2 - 4, top),
                     radial(w * 0.4, h * 0.35 + dy, w * 0.3, h * 0.25, "#ffffff", None, 0.35, 0)]
        else:
            cmds += [rect(0, dy, w, h, "#15171b", radius=r),
                     grad(1, dy + 1, w - 2, h - 2, top, bottom),
                     line([(r, dy + 1.5), (w - r, dy + 1.5)], "#ffffff", 1, 0.45 if f == 1 else 0.3)]
        s.shapes(cmds, frames=f)
        if label is not None and not field:
            s.text(None, label, 0, dy + (h - size) / 2 - 3, w, h, size, ink if f == 1 else "#2a1404", "center",
                   frames=f, mouse=False, bold=True)
    if field:
        s.text(field, label or "", 0, (h - size) / 2 - 3, w, h, size, ink, "center", mouse=False, bold=True)
        return s
    return s


CLOSE_W, CLOSE_H = 56, 26


def close_key(s, frames=None, w=CLOSE_W):
    """The 关闭 key in the well's top right corner: a way out besides a click
    outside the panel. One frame, so it never needs resetting."""
    name = "PzKeyClose" if w == CLOSE_W else "PzKeyClose%d" % w
    if name not in SYMBOLS:
        k = symbol(name)
        k.shapes([rect(1, 3, w, CLOSE_H, "#000000", 0.5, radius=5, hit=False),
                  rect(0, 0, w, CLOSE_H, "#15171b", radius=5),
                  grad(1, 1, w - 2, CLOSE_H - 2, "#5a4a36", "#2e251a"),
                  line(round_rect_points(1, 1, w - 2, CLOSE_H - 2, 4), L.BRASS, 1, 0.8, closed=True)])
        size = 14 if w >= 44 else 12
        k.text(None, "关闭", 0, (CLOSE_H - size) / 2 - 3, w, CLOSE_H, size, L.BRASS_HI, "center", mouse=False)
    s.clip("close", name, frames=frames, x=PW - (24 if w == CLOSE_W else 22) - w, y=26)


def clear_bar(s, tag, x, y, w, h, frames=None, size=15):
    """A wide 清除 key under a keypad's digits."""
    key_symbol("PzKey%s_clear" % tag, "清除", w, h, "#d46a5a", "#8c3a30", "#fff4ee", size=size)
    s.clip("clear", "PzKey%s_clear" % tag, frames=frames, x=x, y=y)


def keys_grid(s, prefix_syms, x0, y0, kw, kh, gx, gy, cols):
    """Places key clips row by row: prefix_syms is a list of (instance name, symbol)."""
    for i, (nm, sym) in enumerate(prefix_syms):
        c, r = i % cols, i // cols
        s.clip(nm, sym, x=x0 + c * (kw + gx), y=y0 + r * (kh + gy))


def caption(s, text, x, y, w, size=14, color=L.BRASS_HI, frames=None, align="center"):
    s.text(None, text, x, y, w, size + 8, size, color, align, frames=frames, mouse=False)


# ---------------------------------------------------------------- 6 and 32: ten keys, clear, %

def ten_key_pad(s, style, title):
    """Display, 1-9, then clear / 0 / note, on a housing centred in the close-up."""
    kw, kh, gx, gy = 52, 34, 12, 9
    w = 3 * kw + 2 * gx + 44
    h = 62 + 4 * kh + 3 * gy + 40
    x, y = (PW - w) / 2, (PH - h) / 2 + 4
    if style == "coffin":
        s.shapes(housing(x, y, w, h, body="#2b2420", edge="#120e0b", light="#5a4a3a"))
    else:
        s.shapes(housing(x, y, w, h, body="#d9dde2", edge="#7c848e", light="#ffffff"))
    caption(s, title, x, y + 8, w, 13, L.BRASS_HI if style == "coffin" else "#3a414c")
    lcd(s, x + 22, y + 30, w - 44, 30)
    face, shade, ink = ("#b9a88a", "#7b6a52", "#1e1710") if style == "coffin" else ("#f3f5f7", "#b8bec6", "#20242b")
    tag = "Coffin" if style == "coffin" else "Board"
    names = []
    for d in range(1, 10):
        key_symbol("PzKey%s_%d" % (tag, d), str(d), kw, kh, face, shade, ink)
        names.append(("b%d" % d, "PzKey%s_%d" % (tag, d)))
    key_symbol("PzKey%s_0" % tag, "0", kw, kh, face, shade, ink)
    key_symbol("PzKey%s_clear" % tag, "清除", kw, kh, "#d46a5a", "#8c3a30", "#fff4ee", size=15)
    key_symbol("PzKey%s_note" % tag, "%", kw, kh, "#8fb6d8", "#4f7594", "#0e1c28", field="t")
    names += [("clear", "PzKey%s_clear" % tag), ("b0", "PzKey%s_0" % tag), ("note", "PzKey%s_note" % tag)]
    keys_grid(s, names, x + 22, y + 74, kw, kh, gx, gy, 3)


def build_m6():
    s = symbol("Miti_m6")
    close_ground(s)
    ten_key_pad(s, "coffin", "表 · 里")
    close_key(s)
    # the coffin's dark wood around the lock
    s.shapes([line([(60, 40), (60, 260)], "#3a2a1e", 3, 0.8), line([(360, 40), (360, 260)], "#3a2a1e", 3, 0.8)])


def build_m32():
    s = symbol("Miti_m32")
    close_ground(s)
    ten_key_pad(s, "board", "MCDS 门禁")
    close_key(s)


def build_t_m32():
    """The whiteboard beside the keypad: the meeting notes with both clues."""
    s = symbol("Miti_t_m32")
    close_ground(s)
    x, y, w, h = 34, 30, PW - 68, PH - 60
    s.shapes([rect(x - 3, y - 3, w + 6, h + 6, "#8e969f", radius=4), rect(x, y, w, h, "#f4f6f7", radius=2),
              grad(x, y, w, h, "#ffffff", "#dfe4e8"),
              rect(x + 8, y + h - 10, w - 16, 6, "#b5bcc4", radius=2)])
    blue, red, green = "#1f4fa8", "#c0282c", "#1d7a46"
    caption(s, "周例会 · 行政通知", x, y + 10, w, 17, blue)
    s.shapes([line([(x + 30, y + 36), (x + w - 30, y + 36)], blue, 1.5, 0.7)])
    s.text(None, "走廊门禁已重置：", x + 20, y + 48, 200, 22, 15, "#222831", mouse=False)
    s.text(None, "按三次，%d 和 %d 缺一不可，顺序随意" % BAIBAN_DIGITS, x + 20, y + 70, w - 40, 22, 15, red,
           mouse=False, bold=True)
    s.text(None, "（输错会锁，别乱按！）", x + 20, y + 92, 240, 20, 13, "#6a717c", mouse=False)
    # the three numbers circled, with an arrow to the keypad
    s.text(None, "档案柜密码本：", x + 20, y + 124, 200, 22, 15, "#222831", mouse=False)
    for i, n in enumerate(BAIBAN_CLUE):
        cx = x + 70 + i * 92
        cy = y + 172
        s.shapes([line([(cx + 30 * math.cos(a / 10 * math.pi * 2), cy + 18 * math.sin(a / 10 * math.pi * 2))
                        for a in range(11)], green, 2, 0.9)])
        s.text(None, str(n), cx - 30, cy - 13, 60, 24, 20, green, "center", mouse=False, bold=True)
    s.text(None, "连按九下", x + w - 120, y + 200, 100, 20, 13, green, "center", mouse=False)


def build_s_t_m32():
    s = front("s_t_m32", 30, 26)
    # a clear plate round the small notice takes the click (the notice alone is a few pixels at its spot)
    s.shapes([rect(-16, -16, 62, 58, "#000000", 0.01)])
    s.shapes([rect(0, 0, 30, 26, "#8e969f", radius=1.5), rect(1.5, 1.5, 27, 23, "#f2f4f5"),
              line([(5, 7), (24, 7)], "#1f4fa8", 1.2), line([(5, 12), (20, 12)], "#c0282c", 1.2),
              line([(5, 17), (22, 17)], "#1d7a46", 1.2), ellipse(15, 21, 5, 2.5, "#1d7a46", 0.4)])


# ---------------------------------------------------------------- 17: keypad beside the brick recess

def build_m17():
    s = symbol("Miti_m17")
    close_ground(s)
    kw, kh, gx, gy = 54, 34, 12, 8
    w, h = 3 * kw + 2 * gx + 44, 62 + 4 * kh + 3 * gy + 22
    x, y = 40, (PH - h) / 2
    s.shapes(housing(x, y, w, h, body="#2c3a30", edge="#0f1511", light="#4e6a56"))
    lcd(s, x + 22, y + 22, w - 44, 30)
    names = []
    for d in range(1, 10):
        key_symbol("PzKeyBrass_%d" % d, str(d), kw, kh, "#d8c08a", "#8e7444", "#23190c")
        names.append(("b%d" % d, "PzKeyBrass_%d" % d))
    keys_grid(s, names, x + 22, y + 62, kw, kh, gx, gy, 3)
    clear_bar(s, "Brass", x + 22, y + 62 + 3 * (kh + gy), 3 * kw + 2 * gx, kh)
    close_key(s)
    # the brass plate with the rule of the lock
    px, py, pw, ph = x + w + 22, 70, 116, 160
    s.shapes([rect(px, py, pw, ph, L.BRASS_LO, radius=4), rect(px + 2, py + 2, pw - 4, ph - 4, "#2a2216", radius=3),
              grad(px + 2, py + 2, pw - 4, ph / 2, L.BRASS, L.BRASS, 0.25, 0)])
    for i, t in enumerate(("砖上之数", "皆不可按", "余下五数", "由小到大")):
        s.text(None, t, px, py + 20 + i * 32, pw, 24, 17, L.BRASS_HI, "center", mouse=False)


def brick(w, h):
    out = [rect(0, 0, w, h, "#7a3422", radius=1.5), grad(0, 0, w, h * 0.5, "#a34a30", "#a34a30", 0.8, 0),
           line([(0, h * 0.5), (w, h * 0.5)], "#4a1e12", 0.8, 0.6)]
    for i in range(1, 4):
        out.append(line([(w * i / 4, 0), (w * i / 4, h * 0.5)], "#4a1e12", 0.6, 0.4))
    return out


def build_t_m17():
    w, h = 56, 30
    s = front("t_m17", w, h, 2)
    # a clear plate round the low recess takes the click, in both states
    s.shapes([rect(-4, -10, w + 8, h + 20, "#000000", 0.01)], frames=[1, 2])
    well = [rect(0, 0, w, h, "#0d0b0a", radius=2), line([(0, 0), (w, 0), (w, h), (0, h)], "#6a5a48", 1.5, 0.9,
                                                          closed=True),
            grad(1, 1, w - 2, h * 0.4, "#000000", "#000000", 0.8, 0)]
    s.shapes(well, frames=1)
    s.shapes(well[:2] + at(brick(w - 8, h - 8), 4, 4), frames=2)


# ---------------------------------------------------------------- 23: nine keys that light

def build_m23():
    s = symbol("Miti_m23")
    close_ground(s)
    kw, kh, gx, gy = 56, 36, 14, 8
    w, h = 3 * kw + 2 * gx + 48, 4 * kh + 3 * gy + 96
    x, y = (PW - w) / 2, (PH - h) / 2
    s.shapes(housing(x, y, w, h, body="#4a1414", edge="#1a0606", light="#8a3028"))
    caption(s, "白 虎 厅", x, y + 8, w, 16, L.BRASS_HI)
    lcd(s, x + 24, y + 36, w - 48, 26, color="#ffd089", size=20)
    names = []
    for d in range(1, 10):
        key_symbol("PzKeyJade_%d" % d, str(d), kw, kh, "#e8e2d2", "#a59c86", "#3a1a10", lit="#ffb84a", size=22)
        names.append(("b%d" % d, "PzKeyJade_%d" % d))
    keys_grid(s, names, x + 24, y + 72, kw, kh, gx, gy, 3)
    clear_bar(s, "Jade", x + 24, y + 72 + 3 * (kh + gy), 3 * kw + 2 * gx, kh - 4)
    close_key(s)


def build_t_m23():
    """The note under the red shoe: folded, then read (a keypad grid, the three keys marked in order)."""
    w, h = 150, 100
    s = front("t_m23", w, h, 2)
    # folded: a small square of paper, the shoe's shadow on it
    s.shapes([rect(0, 0, w, h, "#000000", 0), rect(w * 0.36, h * 0.34, w * 0.28, h * 0.4, "#cfc6a6", radius=1),
              line([(w * 0.36, h * 0.54), (w * 0.64, h * 0.54)], "#8a8068", 1, 0.8),
              poly([(w * 0.57, h * 0.34), (w * 0.64, h * 0.34), (w * 0.64, h * 0.44)], "#a89e80")], frames=1)
    paper = [rect(0, 0, w, h, "#e4dcc0", radius=2), grad(0, 0, w, h, "#efe8d0", "#cfc5a4"),
             line([(w * 0.5, 0), (w * 0.5, h)], "#b5aa88", 0.8, 0.5)]
    gx, gy, c = 8, 6, 29
    for i in range(4):
        paper.append(line([(gx, gy + i * c), (gx + 3 * c, gy + i * c)], "#4a4034", 1.6, 0.9))
        paper.append(line([(gx + i * c, gy), (gx + i * c, gy + 3 * c)], "#4a4034", 1.6, 0.9))
    s.shapes(paper, frames=2)
    for order, k in enumerate(BMW_CODE):
        col, row = (k - 1) % 3, (k - 1) // 3
        s.text(None, "一二三"[order], gx + col * c, gy + row * c + 1, c, c, 22, "#b0242a", "center", frames=2,
               mouse=False, bold=True)
    s.text(None, "按", gx + 3 * c + 8, 14, 44, 30, 24, "#3a2a1a", "center", frames=2, mouse=False, bold=True)
    s.text(None, "序", gx + 3 * c + 8, 52, 44, 30, 24, "#3a2a1a", "center", frames=2, mouse=False, bold=True)


# ---------------------------------------------------------------- 20: the painting of the broken shoe

SHARDS = [  # polygons of the seven shards, in panel units; their letters d i v o r c e
    [(104, 86), (156, 70), (170, 112), (118, 126)],
    [(160, 66), (214, 60), (220, 104), (174, 110)],
    [(220, 58), (276, 70), (266, 116), (224, 104)],
    [(112, 132), (170, 118), (184, 170), (124, 180)],
    [(176, 114), (226, 108), (240, 160), (190, 168)],
    [(230, 108), (270, 120), (290, 172), (246, 162)],
    [(130, 186), (190, 174), (246, 168), (294, 180), (268, 214), (150, 222)],
]
SHARD_COLOURS = ["#f0b8a8", "#f3d9a0", "#b8cdea", "#f2c49c", "#d8bde8", "#b8e0d0", "#f0a8b8"]
LETTERS = "divorce"


def build_m20():
    s = symbol("Miti_m20", 4)
    close_ground(s)
    fx, fy, fw, fh = 70, 34, 280, 232
    frame_cmds = [rect(fx - 10, fy - 10, fw + 20, fh + 20, "#5a3a1a", radius=3),
                  rect(fx - 6, fy - 6, fw + 12, fh + 12, L.BRASS, radius=2),
                  rect(fx - 3, fy - 3, fw + 6, fh + 6, "#2a1a0c")]
    canvas = [rect(fx, fy, fw, fh, "#e8dcc4"), grad(fx, fy, fw, fh, "#f0e6d2", "#cbbd9e")]
    # frames 1 and 2: the painting; 2 stands proud of the wall, a light seam round it
    s.shapes(frame_cmds + canvas, frames=[1, 2])
    s.shapes([line([(fx - 12, fy - 12), (fx + fw + 12, fy - 12), (fx + fw + 12, fy + fh + 12), (fx - 12, fy + fh + 12)],
                   L.LAMP, 2, 0.6, closed=True)], frames=2)
    # frames 3 and 4: the painting swung aside, the compartment behind it
    s.shapes([rect(fx - 4, fy - 4, fw + 8, fh + 8, "#120c08"), rect(fx + 10, fy + 10, fw - 20, fh - 20, "#1e1610"),
              grad(fx + 10, fy + 10, fw - 20, 40, "#000000", "#000000", 0.6, 0),
              rect(fx + 20, fy + 150, fw - 40, 6, "#3a2a1c"),
              poly([(fx - 4, fy - 4), (fx + 40, fy + 14), (fx + 40, fy + fh - 14), (fx - 4, fy + fh + 4)], "#5a3a1a"),
              poly([(fx + 2, fy + 4), (fx + 34, fy + 18), (fx + 34, fy + fh - 18), (fx + 2, fy + fh - 4)], "#cbbd9e")],
             frames=[3, 4])
    s.clip("mc1", "ItemPicture", frames=[3, 4], x=fx + 100, y=fy + 120)
    s.clip("mc2", "ItemPicture", frames=[3, 4], x=fx + 190, y=fy + 120)
    for k, pts in enumerate(SHARDS):
        name = "PzShard_%d" % k
        sh = symbol(name)
        x0 = min(p[0] for p in pts)
        y0 = min(p[1] for p in pts)
        loc = [(px - x0, py - y0) for px, py in pts]
        sh.shapes([poly([(px + 2, py + 3) for px, py in loc], "#000000", 0.25, hit=False),
                   poly(loc, SHARD_COLOURS[k]), line(loc + [loc[0]], "#1a1010", 1.2, 0.8)])
        bw = max(p[0] for p in loc)
        bh = max(p[1] for p in loc)
        sh.text("t", LETTERS[k], 0, bh / 2 - 13, bw, 26, 22, "#990000", "center", mouse=False, bold=True)
        s.clip("b%d" % k, name, frames=[1, 2], x=x0, y=y0)
    # the heel socket at the shoe's heel
    sock = symbol("PzHeelSocket", 2)
    sock.shapes([rect(0, 0, 34, 44, "#000000", 0), poly([(6, 0), (28, 0), (24, 40), (12, 40)], "#2a1a12"),
                 line([(6, 0), (28, 0), (24, 40), (12, 40), (6, 0)], L.BRASS, 1.2, 0.8)], frames=1)
    sock.shapes([rect(0, 0, 34, 44, "#000000", 0), poly([(6, 0), (28, 0), (24, 40), (12, 40)], "#b0242a"),
                 grad(8, 2, 18, 36, "#ff6a5a", "#7a1010", 0.8, 0.9),
                 line([(6, 0), (28, 0), (24, 40), (12, 40), (6, 0)], L.BRASS, 1.2, 0.8)], frames=2)
    s.clip("mc", "PzHeelSocket", x=fx + fw - 60, y=fy + fh - 64)
    close_key(s, w=34)  # narrow, in the strip right of the painting's frame


def build_clue_heel():
    """Chalk on the floor of the chemical plant's corridor: a heel and the word (room 135, view 1)."""
    s = symbol("Clue_Heel")
    chalk = "#e8e4d8"
    dx = 150  # right of the turning arrow, which covers the floor's middle
    cmds = [radial(300 + dx, 362, 130, 30, "#000000", None, 0.35, 0)]
    # a red high-heeled shoe in chalk, side view: toe left, heel right
    red = "#e05a50"
    upper = [(186, 388), (196, 379), (212, 374), (226, 379), (238, 370), (250, 356), (258, 358), (258, 366)]
    sole = [(258, 366), (246, 372), (230, 384), (212, 390), (192, 391), (186, 388)]
    upper, sole = [(x + dx, y) for x, y in upper], [(x + dx, y) for x, y in sole]
    cmds += [line(upper, red, 2.4, 0.85), line(sole, red, 2.4, 0.85),
             line([(256 + dx, 366), (254 + dx, 392)], red, 2.6, 0.85),
             line([(252 + dx, 392), (258 + dx, 392)], red, 2, 0.85)]
    s.shapes([dict(c, hit=False) for c in cmds], mouse=False)
    s.text(None, " ".join(HEEL_WORD), 270 + dx, 352, 160, 32, 26, chalk, "left", mouse=False, bold=True)


# ---------------------------------------------------------------- 24: the chalkboard of sums

def build_m24():
    s = symbol("Miti_m24")
    close_ground(s)
    x, y, w, h = 40, 34, PW - 80, PH - 68
    s.shapes([rect(x - 8, y - 8, w + 16, h + 16, "#5a3a20", radius=3), rect(x, y, w, h, "#1e3428"),
              grad(x, y, w, h, "#284536", "#15271d"), rect(x + 20, y + h + 2, w - 40, 6, "#7a5a3a")])
    chalk = "#e6e2d6"
    sums = ["(37 + 48) × 6 − 119 = ?", "2024 ÷ 8 + 17 × 3 = ?", "√729 × 14 − 96 = ?", "91 × 91 − 90 × 92 = ?"]
    for i, t in enumerate(sums):
        s.text(None, t, x + 24, y + 22 + i * 44, w - 120, 30, 20, chalk, "left", mouse=False)
    s.shapes([line([(x + 24, y + 200), (x + 180, y + 196)], chalk, 1.5, 0.4)])
    s.clip("mc1", "ItemPicture", x=x + w - 56, y=y + h - 64)


# ---------------------------------------------------------------- 31: the keypad cabinet

def build_m31():
    s = symbol("Miti_m31", 2)
    close_ground(s)
    x, y, w, h = 110, 24, 200, 252
    body = housing(x, y, w, h, body="#5c646e", edge="#23272d", light="#9aa4b0", radius=6)
    s.shapes(body, frames=1)
    caption(s, "应急物资 · 防毒面具", x, y + 8, w, 13, "#e6e2d6", frames=1)
    s.shapes([rect(x + 26, y + 34, w - 52, 26, "#0b0d10", radius=4), rect(x + 28, y + 36, w - 56, 22, "#0c1a14",
                                                                          radius=3)], frames=1)
    s.text("show", "", x + 28, y + 36 + 1, w - 56, 22, 18, "#7cffb0", "center", frames=1, mouse=False, bold=True)
    kw = 40
    for d in range(1, 10):
        key_symbol("PzKeyRound_%d" % d, str(d), kw, kw, "#e4e6e8", "#9aa0a8", "#202428", round_key=True)
        c, r = (d - 1) % 3, (d - 1) // 3
        s.clip("b%d" % d, "PzKeyRound_%d" % d, frames=1, x=x + 28 + c * (kw + 12), y=y + 70 + r * (kw + 8))
    clear_bar(s, "Round", x + 28, y + 70 + 3 * (kw + 8) + 4, 3 * kw + 2 * 12, 26, frames=1, size=14)
    close_key(s)
    # open: the door swung out, the shelf with the mask
    s.shapes([rect(x, y, w, h, "#15181c", radius=6), rect(x + 10, y + 10, w - 20, h - 20, "#2a2f36"),
              grad(x + 10, y + 10, w - 20, 60, "#000000", "#000000", 0.55, 0),
              rect(x + 14, y + 150, w - 28, 6, "#4a525c"),
              poly([(x + w, y), (x + w + 60, y + 20), (x + w + 60, y + h - 20), (x + w, y + h)], "#6a7380"),
              line([(x + w + 60, y + 20), (x + w + 60, y + h - 20)], "#9aa4b0", 1.2)], frames=2)
    s.clip("mc1", "ItemPicture", frames=2, x=x + w / 2, y=y + 120)


def build_s_m20():
    """The painting as the corridor shows it: shards, then the compartment behind (frames as the close-up)."""
    w, h = 120, 150
    s = front("s_m20", w, h, 4)
    frame = [rect(-5, -5, w + 10, h + 10, "#5a3a1a", radius=2), rect(-3, -3, w + 6, h + 6, L.BRASS, radius=1),
             rect(-1, -1, w + 2, h + 2, "#2a1a0c")]
    canvas = [rect(0, 0, w, h, "#e8dcc4"), grad(0, 0, w, h, "#f0e6d2", "#cbbd9e")]
    kx, ky = w / 300, h / 230  # the close-up's shard layout, shrunk onto the small canvas
    shards = []
    for k, pts in enumerate(SHARDS):
        loc = [((px - 70) * kx + 6, (py - 34) * ky + 10) for px, py in pts]
        shards += [poly(loc, SHARD_COLOURS[k]), line(loc + [loc[0]], "#1a1010", 0.8, 0.8)]
    s.shapes(frame + canvas + shards, frames=[1, 2])
    s.shapes([line([(-7, -7), (w + 7, -7), (w + 7, h + 7), (-7, h + 7)], L.LAMP, 1.5, 0.6, closed=True)], frames=2)
    s.shapes([rect(-3, -3, w + 6, h + 6, "#120c08"), rect(6, 6, w - 12, h - 12, "#1e1610"),
              rect(10, h * 0.62, w - 20, 4, "#3a2a1c"),
              poly([(-3, -3), (18, 8), (18, h - 8), (-3, h + 3)], "#5a3a1a")], frames=[3, 4])


def build_s_m31():
    """The cabinet as the corridor shows it: closed with its buttons, then open."""
    w, h = 100, 140
    s = front("s_m31", w, h, 2)
    s.shapes(housing(0, 0, w, h, body="#5c646e", edge="#23272d", light="#9aa4b0", radius=4) +
             [rect(10, 10, w - 20, 14, "#1a1e24", radius=2)] +
             [ellipse(28 + (d % 3) * 22, 44 + (d // 3) * 24, 8, 8, "#e4e6e8") for d in range(9)], frames=1)
    s.shapes([rect(0, 0, w, h, "#15181c", radius=4), rect(6, 6, w - 12, h - 12, "#2a2f36"),
              rect(8, h * 0.62, w - 16, 4, "#4a525c"),
              poly([(w, 0), (w + 26, 10), (w + 26, h - 10), (w, h)], "#6a7380")], frames=2)


def build_t_m31():
    """The records room's wall table: each button and its four-digit number."""
    w, h = 260, 150
    s = front("t_m31", w, h)
    s.shapes([rect(0, 0, w, h, "#d8d2bf", radius=2), grad(0, 0, w, h, "#e6e0cc", "#bdb59c"),
              line([(0, 0), (w, 0), (w, h), (0, h)], "#5a5040", 2, 0.8, closed=True),
              rect(0, 0, w, 24, "#3a4656")])
    s.text(None, "物资柜按键对照", 0, 2, w, 20, 15, "#f0ece0", "center", mouse=False, bold=True)
    for d in range(1, 10):
        c, r = (d - 1) % 3, (d - 1) // 3
        cx, cy = 8 + c * 84, 32 + r * 38
        s.shapes([ellipse(cx + 12, cy + 14, 11, 11, "#3a4656")])
        s.text(None, str(d), cx + 1, cy + 3, 22, 22, 15, "#f0ece0", "center", mouse=False, bold=True)
        s.text(None, str(MASK_TABLE[d]), cx + 24, cy + 2, 56, 24, 19, "#1a1c20", "left", mouse=False, bold=True)


# ---------------------------------------------------------------- 12: the seven-picture chart

def build_m12():
    s = symbol("Miti_m12")
    close_ground(s)
    x, y, w, h = 36, 60, PW - 72, 180
    s.shapes([rect(x, y, w, h, "#d9d2bc", radius=3), grad(x, y, w, h, "#e8e2cc", "#bfb79a"),
              line([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], "#5a5040", 2, 0.8, closed=True)])
    caption(s, "七 曜 图", x, y + 10, w, 18, "#3a2a1a")
    cw = (w - 16) / 7
    colours = ["#c0282c", "#4a5a8a", "#d0602a", "#2a6aa0", "#2a7a3a", "#a08a2a", "#7a5a3a"]
    for i, ch in enumerate(SEVEN):
        cx = x + 8 + i * cw
        s.shapes([rect(cx + 3, y + 50, cw - 6, 100, "#f2eddc", radius=2),
                  line([(cx + 3, y + 50), (cx + cw - 3, y + 50), (cx + cw - 3, y + 150), (cx + 3, y + 150)],
                       "#8a7e62", 1, 0.8, closed=True),
                  ellipse(cx + cw / 2, y + 86, 16, 16, colours[i], 0.85)])
        s.text(None, ch, cx, y + 72, cw, 30, 22, "#ffffff", "center", mouse=False, bold=True)
        s.text(None, str(i + 1), cx, y + 120, cw, 22, 15, "#3a2a1a", "center", mouse=False)


def build_t_m12():
    w, h = 132, 34
    s = front("t_m12", w, h)  # drawn at 132 x 34, shown as large as the rooms' layout allows
    s.shapes([rect(0, 0, w, h, "#cfc6a6", radius=1.5), line([(0, 0), (w, 0), (w, h), (0, h)], "#5a5040", 1, 0.8,
                                                            closed=True)])
    tile = symbol("PzSevenTile", 6)
    for f in range(1, 7):
        tile.shapes([rect(0, 0, 18, 24, "#f2eddc", radius=1.5), ellipse(9, 12, 8, 8, "#3a4656", 0.8)], frames=f)
        tile.text(None, SEVEN[f - 1], 0, 2, 18, 20, 12, "#ffffff", "center", frames=f, mouse=False, bold=True)
    for k in range(6):
        s.clip("t%d" % k, "PzSevenTile", x=6 + k * 21, y=5)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=OUT)
    args = ap.parse_args()
    for build in (build_m6, build_m32, build_t_m32, build_s_t_m32, build_m17, build_t_m17, build_m23, build_t_m23,
                  build_m20, build_s_m20, build_clue_heel, build_m24, build_m31, build_s_m31, build_t_m31, build_m12, build_t_m12):
        build()
    write_symbols(args.out, SYMBOLS, ROOT)
    # the fronts ride along in the same file: tools/make_rooms.py reads them
    with open(args.out, encoding="utf-8") as f:
        doc = json.load(f)
    doc["fronts"] = FRONTS
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(json.dumps(doc, ensure_ascii=False, separators=(",", ":")) + "\n")


if __name__ == "__main__":
    main()
