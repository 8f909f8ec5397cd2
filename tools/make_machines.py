#!/usr/bin/env python3
"""Writes assets/clips/machines.json: the card table and the three machines.

- Miti_m26, the blackjack table of room 46 view 8, drawn over the whole view
  (view units, origin at the view's top left): the felt with the dealer's and
  the player's card rows (`m1`..`m6`, `p1`..`p6`, `PokerCard`: frames 1..13
  ace..king, 14 the back), chips, the balance plaque `t_money`, the points
  `t_mc_num` / `t_pl_num`, the result `t_pl_win` (and `t_mc_win`), the labels
  `t_WWCD` and `t_moneyNotEnough`, the debug texts `t_nextCard` /
  `t_aiStrategy`, and the buttons `b_newGame`, `b_add`, `b_end`.
- Miti_m4, the claw machine (room 26 view 3): dolls `m0`..`m6`, the claw
  `jia` (its grabbing part `mc`) and the buttons `btn1` (left), `btn2`
  (right), `btn3` (drop). In the machine's units the claw rests at (40, 0),
  travels 40..220 and drops to 175; the prize chute is at the left.
- Miti_m7, the stock machine (room 46 view 10) and the path counter's clips
  Miti_p_m8, Miti_g_m8, Miti_sg_m8, Miti_s_m8, Miti_m8.

The file's "spots" say where the rooms put the clips drawn for one view, its
"fronts" the face of the clips the rooms scale onto their layout's spot
(tools/make_rooms.py reads both; run this generator before it).

Usage: python3 tools/make_machines.py [--out FILE]
"""

import argparse
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from art import look as L  # noqa: E402
from art.shapes import Symbol, diamond, ellipse, glow, grad, line, poly, radial, rect  # noqa: E402
from art.shapes import write_symbols  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "clips", "machines.json")

SYMBOLS = {}

# (room, view, clip) -> (x, y, scale) in the view's units
SPOTS = {
    (46, 8, "m26"): (0, 0, 1),
    (26, 3, "m4"): (198, 94, 0.68),
    (46, 10, "m7"): (150, 36, 1),
}


# Clips the rooms place by their own layout: symbol -> the front face [w, h], which
# the drawing fills from (0, 0) and the rooms scale onto the clip's spot.
FRONTS = {"Miti_p_m8": [64, 30], "Miti_g_m8": [40, 40], "Miti_sg_m8": [36, 36], "Miti_s_m8": [90, 120],
          "Miti_s_m28": [60, 84], "Miti_s_m34": [120, 96], "Miti_s_m9": [120, 60], "Miti_s_m25": [90, 64],
          "Miti_s_m13": [110, 90], "Miti_s_m11": [24, 60], "Miti_s_m15": [100, 80], "Miti_s_m16": [160, 70], "Miti_m1": [170, 170],
          "Miti_s_m1": [40, 40]}


def hidden(s):
    """The entry just added starts hidden."""
    s.layers[-1]["visible"] = False


def symbol(name, frames=1, labels=None):
    s = Symbol(frames, labels)
    SYMBOLS[name] = s
    return s


# ---------------------------------------------------------------- the card table

CARD_W, CARD_H = 44, 62
RED, BLACK = "#b3202a", "#16181e"
FELT, FELT_HI, FELT_DK = "#164a2e", "#1f6a40", "#0b2a1a"
WOOD, WOOD_HI, WOOD_DK = "#4a2a16", "#7a4a26", "#24130a"


def pip(kind, cx, cy, r, colour):
    """A suit sign: 0 spade, 1 heart, 2 club, 3 diamond."""
    if kind == 3:
        return [diamond(cx, cy, r * 0.8, colour, ry=r * 1.1)]
    if kind == 1:
        return [ellipse(cx - r * 0.45, cy - r * 0.25, r * 0.5, r * 0.5, colour),
                ellipse(cx + r * 0.45, cy - r * 0.25, r * 0.5, r * 0.5, colour),
                poly([(cx - r * 0.93, cy - 0.1 * r), (cx + r * 0.93, cy - 0.1 * r), (cx, cy + r)], colour)]
    if kind == 2:
        return [ellipse(cx, cy - r * 0.45, r * 0.42, r * 0.42, colour),
                ellipse(cx - r * 0.48, cy + r * 0.12, r * 0.42, r * 0.42, colour),
                ellipse(cx + r * 0.48, cy + r * 0.12, r * 0.42, r * 0.42, colour),
                poly([(cx, cy), (cx - r * 0.3, cy + r), (cx + r * 0.3, cy + r)], colour)]
    return [ellipse(cx - r * 0.45, cy + r * 0.2, r * 0.5, r * 0.45, colour),
            ellipse(cx + r * 0.45, cy + r * 0.2, r * 0.5, r * 0.45, colour),
            poly([(cx - r * 0.93, cy + 0.1 * r), (cx + r * 0.93, cy + 0.1 * r), (cx, cy - r)], colour),
            poly([(cx, cy + 0.2 * r), (cx - r * 0.3, cy + r), (cx + r * 0.3, cy + r)], colour)]


def card_face(rank):
    suit = (rank * 3) % 4  # suits play no part; they vary so a row reads as cards
    colour = RED if suit in (1, 3) else BLACK
    out = [rect(1.5, 2.5, CARD_W, CARD_H, "#000000", 0.45, radius=4, hit=False),
           rect(0, 0, CARD_W, CARD_H, "#b8b0a0", radius=4),
           rect(1, 1, CARD_W - 2, CARD_H - 2, "#f4efe4", radius=3),
           grad(1, CARD_H * 0.6, CARD_W - 2, CARD_H * 0.4 - 1, "#000000", "#000000", 0, 0.08)]
    out += pip(suit, CARD_W - 11, 12, 6, colour)
    out += pip(suit, CARD_W / 2 + 2, CARD_H / 2 + 10, 11 if rank > 10 or rank == 1 else 9, colour)
    if rank > 10:  # a court card: a framed band behind the big pip
        out.insert(4, rect(6, 22, CARD_W - 12, CARD_H - 28, "#e6d2a0", 0.8, radius=2))
        out.insert(5, line([(6, 22), (CARD_W - 6, 22), (CARD_W - 6, CARD_H - 6), (6, CARD_H - 6)],
                           L.BRASS_LO, 1, 0.8, closed=True))
    return out, colour


def build_card():
    s = symbol("PokerCard", 14)
    for rank in range(1, 14):
        cmds, colour = card_face(rank)
        s.shapes(cmds, frames=rank)
        label = {1: "A", 11: "J", 12: "Q", 13: "K"}.get(rank, str(rank))
        s.text(None, label, 3, 1, 26, 22, L.DIALOGUE, colour, frames=rank, mouse=False, bold=True)
    s.shapes(card_back(), frames=14)


def card_back():
    """A lattice cut to the inner box, with a brass diamond."""
    out = [rect(1.5, 2.5, CARD_W, CARD_H, "#000000", 0.45, radius=4, hit=False),
           rect(0, 0, CARD_W, CARD_H, "#d8d0c0", radius=4),
           rect(3, 3, CARD_W - 6, CARD_H - 6, "#5a1620", radius=2)]
    x0, y0, x1, y1 = 3, 3, CARD_W - 3, CARD_H - 3
    step = 7
    for k in range(-10, 14):
        # a line of slope 1 through (x0 + k*step, y0), cut to the inner box
        a = x0 + k * step
        seg = [(max(x0, a), y0 + max(0, x0 - a)), (min(x1, a + (y1 - y0)), y0 + min(y1 - y0, x1 - a))]
        if seg[0][1] < seg[1][1]:
            out.append(line(seg, "#8a2a34", 1, 0.8))
        b = x1 - k * step
        seg = [(min(x1, b), y0 + max(0, b - x1)), (max(x0, b - (y1 - y0)), y0 + min(y1 - y0, b - x0))]
        if seg[0][1] < seg[1][1]:
            out.append(line(seg, "#8a2a34", 1, 0.8))
    out += [diamond(CARD_W / 2, CARD_H / 2, 9, L.BRASS_DK, ry=12),
            diamond(CARD_W / 2, CARD_H / 2, 7, L.BRASS, 0.95, ry=10), diamond(CARD_W / 2, CARD_H / 2, 3, L.BRASS_HI)]
    return out


def chip(cx, cy, colour, edge="#f0e8d8", stack=1):
    out = []
    for k in range(stack):
        y = cy - k * 3.2
        out += [ellipse(cx, y + 1.6, 13, 5.2, "#000000", 0.5, hit=False),
                ellipse(cx, y, 13, 5, colour)]
        for a in range(0, 360, 60):
            r = math.radians(a + 15 * k)
            out.append(ellipse(cx + math.cos(r) * 10, y + math.sin(r) * 3.8, 2, 1, edge, 0.9))
    out.append(ellipse(cx, cy - (stack - 1) * 3.2, 7, 2.6, edge, 0.35))
    return out


def table_button(name, label, w=92, h=38, primary=False):
    s = symbol(name)
    s.shapes(L.plate(w / 2, h / 2, w, h, primary))
    s.text(None, label, 0, L.text_top(h / 2, L.DIALOGUE), w, h, L.DIALOGUE, L.TEXT_HI, "center", mouse=False)
    return w, h


def build_table():
    build_card()
    s = symbol("Miti_m26")
    W, H = 600, 400
    # the room behind is the view's own picture; the table comes up from the bottom of the view
    top = 96
    rim = [(0, H), (0, top + 120), (40, top + 40), (150, top + 6), (300, top - 4), (450, top + 6), (560, top + 40),
           (600, top + 120), (600, H)]
    s.shapes([grad(0, top - 40, W, 60, "#000000", "#000000", 0, 0.5, hit=False),
              poly(rim, WOOD_DK)])
    inner = [(14, H), (14, top + 126), (52, top + 54), (156, top + 22), (300, top + 12), (444, top + 22),
             (548, top + 54), (586, top + 126), (586, H)]
    s.shapes([poly([(x, y - 8) for x, y in rim[1:-1]] + [(600, top + 140), (0, top + 140)], WOOD),
              line([(x, y - 8) for x, y in rim[1:-1]], WOOD_HI, 2, 0.7),
              poly(inner, FELT),
              radial(300, 250, 290, 170, FELT_HI, FELT, 0.9, 0),
              grad(0, H - 70, W, 70, "#000000", "#000000", 0, 0.45, hit=False)])
    # printed lines on the felt: the dealer's arc and the player's betting box
    arc = [(300 + 230 * math.cos(math.radians(a)), 120 + 150 * math.sin(math.radians(a))) for a in range(25, 156, 5)]
    s.shapes([line(arc, "#c9b46a", 1.5, 0.55, hit=False),
              line([(x, y + 8) for x, y in arc], "#c9b46a", 1, 0.3, hit=False),
                            line([(300 + 30 * math.cos(math.radians(a)), 314 + 12 * math.sin(math.radians(a))) for a in range(0, 361, 15)],
                   "#c9b46a", 1.5, 0.6, hit=False)])
    # the dealer's rack of chips along the far rim, the shoe at its right
    rack = []
    colours = ["#b3202a", "#1e3a8a", "#1c1c1c", "#2a7a3a", "#c09a62", "#6a2a8a"]
    rack.append(rect(196, 110, 208, 26, "#0a0c10", radius=3))
    rack.append(rect(198, 112, 204, 6, "#20242e", radius=2))
    for i, c in enumerate(colours):
        rack.append(rect(202 + i * 33, 118, 30, 14, c, radius=3))
        for k in range(5):
            rack.append(line([(204 + i * 33 + k * 6, 118), (204 + i * 33 + k * 6, 132)], "#000000", 1, 0.35))
    rack += [poly([(470, 112), (540, 118), (546, 150), (470, 146)], "#1a1d24"),
             poly([(470, 112), (540, 118), (540, 124), (470, 118)], "#3a3f4c"),
             rect(478, 124, 36, 18, "#5a1620", radius=2)]
    s.shapes(rack)
    # the player's chips: the stake in the betting box and stacks by the balance
    chips = chip(300, 320, "#c09a62", stack=3) + chip(78, 356, "#b3202a", stack=4) + chip(104, 362, "#1e3a8a", stack=2) \
        + chip(90, 378, "#1c1c1c", stack=3)
    s.shapes(chips)
    # labels on the felt
    s.shapes(L.soft_band(96, 322, 150, 34, 0.55))
    s.text("t_money", "￥9000", 30, L.text_top(322, L.BUTTON), 132, 30, L.BUTTON, L.LAMP, "center", mouse=False)
    s.text("t_mc_num", "", 20, 182, 150, 24, L.DIALOGUE, L.TEXT_HI, mouse=False)
    s.text("t_pl_num", "", 20, 276, 150, 24, L.DIALOGUE, L.TEXT_HI, mouse=False)
    # card rows: the dealer's under the rack, the player's in front
    for i in range(6):
        s.clip("m%d" % (i + 1), "PokerCard", x=170 + i * 50, y=160, visible=False, mouse=False)
        s.clip("p%d" % (i + 1), "PokerCard", x=170 + i * 50, y=250, visible=False, mouse=False)
    # the result over the felt's middle, the labels beside the player's row
    s.text("t_pl_win", "", 430, 222, 150, 30, L.MENU, L.LAMP_CORE, "center", mouse=False, bold=True)
    s.text("t_mc_win", "", 430, 190, 150, 24, L.DIALOGUE, L.TEXT, "center", mouse=False)
    s.text("t_WWCD", "黑杰克！", 430, 256, 150, 24, L.BUTTON, "#ffd86a", "center", mouse=False, bold=True)
    hidden(s)
    s.text("t_moneyNotEnough", "余额不足，押不起这一注。", 150, 214, 300, 24, L.DIALOGUE, L.WARN, "center",
           mouse=False)
    hidden(s)
    s.text("t_nextCard", "", 548, 152, 40, 20, L.SMALL, L.TEXT_DIM, "center", mouse=False)
    s.text("t_aiStrategy", "", 440, 60, 150, 20, L.SMALL, L.TEXT_DIM, "right", mouse=False)
    hidden(s)
    # the buttons on the near rim
    # (clear of the view's turn arrows at the bottom left, middle and right)
    for name, label, x, primary in (("b_newGame", "开局", 338, True), ("b_add", "要牌", 338, False),
                                    ("b_end", "停牌", 438, False)):
        table_button("PokerButton_" + name[2:], label, primary=primary)
        s.clip(name, "PokerButton_" + name[2:], x=x, y=346, visible=name == "b_newGame")


# ---------------------------------------------------------------- the claw machine

PINK, PINK_HI, PINK_DK = "#8a2a62", "#c44a8e", "#4a1234"
DOLL_COLOURS = [("#e07a8a", "#f4a6b2"), ("#7a6ad8", "#a89af0"), ("#e0c04a", "#f4dc8a"), ("#5ab48a", "#8ad8b0"),
                ("#e0904a", "#f4b882"), ("#6aa8e0", "#9ac8f0"), ("#d8d0c4", "#f4efe4")]


def doll_shapes(k):
    """A small plush animal, drawn round its centre, 26 x 30."""
    body, hi = DOLL_COLOURS[k]
    out = [ellipse(0, 7, 11, 8, body), ellipse(0, -5, 9, 8, body),
           ellipse(-7, -12, 3.5, 3.5, body), ellipse(7, -12, 3.5, 3.5, body),
           ellipse(-2, -8, 5, 3, hi, 0.6), ellipse(-3, -5, 1.3, 1.5, "#1a1418"), ellipse(3, -5, 1.3, 1.5, "#1a1418"),
           ellipse(0, -1.5, 2, 1.2, "#5a2a2a", 0.8), ellipse(0, 8, 5, 4, hi, 0.5)]
    return out


def build_claw():
    for k in range(7):
        symbol("ClawDoll_%d" % k).shapes(doll_shapes(k))
    # the claw: a motor head on the rope and three prongs; `mc` the grip at their tips
    grip = symbol("ClawGrip")
    grip.shapes([rect(-8, 0, 16, 12, "#000000", 0.01), ellipse(0, 2, 6, 3, "#c8ccd4", 0.9)])
    claw = symbol("ClawHead")
    claw.shapes([rect(-9, -6, 18, 12, "#8a9098", radius=3), rect(-9, -6, 18, 4, "#c8ccd4", radius=2),
                 ellipse(0, 8, 5, 3, "#5a6068"),
                 line([(-3, 9), (-11, 22), (-12, 34), (-6, 44)], "#c8ccd4", 2.2),
                 line([(3, 9), (11, 22), (12, 34), (6, 44)], "#c8ccd4", 2.2),
                 line([(0, 10), (0, 44)], "#a8acb4", 2.2)])
    claw.clip("mc", "ClawGrip", y=42)
    rope = symbol("ClawRope")
    rope.shapes([rect(-1, 0, 2, 100, "#b8bcc4")])

    s = symbol("Miti_m4")
    # cabinet body, the lid with its lamps, the glass case
    s.shapes([rect(-6, -124, 312, 570, "#000000", 0.45, radius=10, hit=False),
              rect(0, -120, 300, 560, PINK_DK, radius=8),
              rect(6, -40, 288, 306, "#0c1220"),
              grad(6, -40, 288, 306, "#1a2a44", "#0a0e18", 0.9, 0.9),
              radial(150, 40, 160, 120, "#3a5a8a", ia=0.35),
              # the case floor, the prize chute's clear walls at the left
              rect(6, 250, 288, 16, "#2a1a24"), rect(6, 250, 288, 3, "#4a3040"),
              rect(12, 196, 64, 70, "#9ad0f0", 0.12), line([(76, 196), (76, 266)], "#c8e8f8", 1.5, 0.5),
              line([(12, 196), (76, 196)], "#c8e8f8", 1.5, 0.5),
              # the rail the claw runs on
              rect(14, -40, 272, 6, "#5a6068"), rect(14, -40, 272, 2, "#a8acb4")])
    # a heap of plush under the dolls
    heap = []
    for i in range(14):
        x = 84 + i * 14
        body, hi = DOLL_COLOURS[(i * 3) % 7]
        heap.append(ellipse(x, 256 - (i % 3) * 3, 10, 7, body, 0.55))
    s.shapes(heap)
    for k in range(7):
        x = 258 if k == 6 else 70 + 30 * k
        s.clip("m%d" % k, "ClawDoll_%d" % k, x=x, y=232)
    s.clip("sheng", "ClawRope", x=40, y=-36, mouse=False)
    s.layers[-1]["scaleY"] = 0.36
    s.clip("jia", "ClawHead", x=40, y=0, mouse=False)
    # the glass: reflections over the case
    s.shapes([poly([(30, -40), (70, -40), (20, 266), (6, 266), (6, 80)], "#ffffff", 0.05, hit=False),
              poly([(200, -40), (216, -40), (150, 266), (134, 266)], "#ffffff", 0.04, hit=False),
              line([(6, -40), (294, -40), (294, 266), (6, 266)], "#d8e8f8", 1.5, 0.35, closed=True, hit=False)])
    # the lid: a lit sign with a row of bulbs
    lid = [rect(0, -120, 300, 78, PINK), grad(0, -120, 300, 40, PINK_HI, PINK, 0.8, 0),
           rect(20, -106, 260, 44, "#1a0a14", radius=6), rect(22, -104, 256, 40, "#2a0e20", radius=5)]
    for i in range(13):
        lid += glow(30 + i * 20, -112, 6, 6, L.LAMP, 0.25, rings=2)
        lid.append(ellipse(30 + i * 20, -112, 2.5, 2.5, L.LAMP_CORE))
    # the sign: a claw and a heart, no words
    lid += [line([(128, -96), (128, -86)], "#f4a6b2", 2), line([(120, -72), (122, -84), (134, -84), (136, -72)], "#f4a6b2", 2.5)]
    lid += pip(1, 170, -84, 10, "#f4a6b2")
    s.shapes(lid)
    # the front: control deck and the prize hatch at the left under the chute
    front = [rect(0, 266, 300, 174, PINK_DK), grad(0, 266, 300, 20, PINK_HI, PINK_DK, 0.5, 0),
             rect(10, 276, 72, 66, "#05060a", radius=4), rect(12, 278, 68, 62, "#0e0a10", radius=3),
             line([(10, 276), (82, 276), (82, 342), (10, 342)], L.BRASS_LO, 1.5, closed=True),
             rect(92, 276, 200, 60, "#1a0a14", radius=6), rect(94, 278, 196, 12, "#2a1420", radius=5),
             rect(110, 360, 40, 50, "#1a0a14", radius=4), rect(124, 372, 12, 26, "#05060a", radius=2),
             rect(0, 426, 300, 14, "#000000", 0.4)]
    s.shapes(front)
    # the hatch's clear flap goes over the prize once it lands
    # buttons: two arrows and the big drop button
    for name, cx, kind in (("btn1", 130, "left"), ("btn2", 178, "right"), ("btn3", 244, "drop")):
        b = symbol("ClawButton_" + kind)
        if kind == "drop":
            b.shapes([ellipse(0, 3, 22, 20, "#000000", 0.5, hit=False), ellipse(0, 0, 22, 20, "#5a0e14"),
                      ellipse(0, -2, 18, 16, "#d8283a"), ellipse(-5, -7, 8, 5, "#ff8a8a", 0.6)])
        else:
            d = -1 if kind == "left" else 1
            b.shapes([ellipse(0, 3, 18, 16, "#000000", 0.5, hit=False), ellipse(0, 0, 18, 16, "#2a3038"),
                      ellipse(0, -2, 15, 13, "#4a5668"),
                      poly([(7 * d, -2), (-5 * d, -10), (-5 * d, 6)], L.LAMP_CORE)])
        s.clip(name, "ClawButton_" + kind, x=cx, y=306)
    s.shapes([rect(12, 330, 68, 10, "#9ad0f0", 0.16, hit=False)])


# ---------------------------------------------------------------- the stock machine

STOCK_CHANGES = [40, -10, 41, -9, 30, 80, -85, -55, -80]  # tenths of a percent, marks "0".."8"
CHART_W, CHART_H, SEG = 200, 104, 10


def chart_points():
    pts = [(0, CHART_H / 2)]
    for i, t in enumerate(STOCK_CHANGES):
        cents = round(800 + 0.8 * t)
        pts.append(((i + 1) * CHART_W / 9, CHART_H / 2 - (cents - 800) * 0.66))
    return pts


def build_stock():
    pts = chart_points()
    frames = 1 + SEG * 9
    c = symbol("StockChart", frames, {str(k): 1 + SEG * (k + 1) for k in range(9)})
    grid = [rect(0, 0, CHART_W, CHART_H, "#04100a")]
    for i in range(1, 4):
        grid.append(line([(0, CHART_H * i / 4), (CHART_W, CHART_H * i / 4)], "#1a4a2a", 1, 0.6))
    for i in range(1, 9):
        grid.append(line([(CHART_W * i / 9, 0), (CHART_W * i / 9, CHART_H)], "#1a4a2a", 1, 0.35))
    grid.append(line([(0, CHART_H / 2), (CHART_W, CHART_H / 2)], "#c8c0a8", 1, 0.5))  # the base price 8
    c.shapes(grid)
    for f in range(1, frames + 1):
        seg, frac = divmod(f - 1, SEG)
        run = pts[:seg + 1]
        if seg < 9 and frac:
            (x0, y0), (x1, y1) = pts[seg], pts[seg + 1]
            run = run + [(x0 + (x1 - x0) * frac / SEG, y0 + (y1 - y0) * frac / SEG)]
        cmds = []
        for (xa, ya), (xb, yb) in zip(run, run[1:]):
            cmds.append(line([(xa, ya), (xb, yb)], "#ff5a4a" if yb < ya else "#3ad87a", 2))
        hx, hy = run[-1]
        cmds += glow(hx, hy, 6, 6, L.LAMP, 0.35, rings=2) + [ellipse(hx, hy, 2.5, 2.5, L.LAMP_CORE)]
        c.shapes(cmds, frames=f)

    s = symbol("Miti_m7")
    W, H = 300, 344
    body = [rect(-4, 4, W + 8, H, "#000000", 0.45, radius=10, hit=False),
            rect(0, 0, W, H, "#1c2634", radius=8), grad(0, 0, W, 60, "#3a4a62", "#1c2634", 0.8, 0),
            rect(8, 8, W - 16, 22, "#0e141c", radius=4),
            rect(14, 40, W - 28, 178, "#05080c", radius=6), rect(18, 44, W - 36, 170, "#061a10", radius=4),
            radial(W / 2, 128, 140, 90, "#1a6a3a", ia=0.25),
            rect(14, 228, W - 28, 84, "#0a0e14", radius=6),
            rect(60, 318, W - 120, 10, "#05060a", radius=3),
            line([(0, H - 2), (W, H - 2)], "#0a0e14", 4)]
    # the lamp in the title strip: a small rising arrow and a ticker's bars, no words
    for i in range(9):
        body.append(rect(24 + i * 10, 22 - (i * 7) % 11, 6, 4 + (i * 7) % 11, "#3ad87a", 0.7))
    body += [poly([(W - 40, 24), (W - 28, 12), (W - 16, 24)], "#ff5a4a", 0.85)]
    s.shapes(body)
    s.clip("mc", "StockChart", x=50, y=52, mouse=False)
    s.text("tt", "当前价", 26, 172, 70, 20, L.BODY, "#ff0000", mouse=False)
    s.text("price", "8", 96, 164, 90, 30, L.BUTTON, "#ff0000", mouse=False, bold=True)
    s.text("bf", "0.0%", 180, 170, 94, 24, L.DIALOGUE, "#ff0000", "right", mouse=False)
    for i, name in enumerate(("zzc", "gpzc", "syl")):
        s.text(name, "", 28, 236 + i * 24, W - 56, 20, L.SMALL, L.TEXT, mouse=False)


# ---------------------------------------------------------------- the path counter

SEGMENTS = {  # seven-segment digits: a b c d e f g
    0: "abcdef", 1: "bc", 2: "abdeg", 3: "abcdg", 4: "bcfg", 5: "acdfg", 6: "acdefg", 7: "abc", 8: "abcdefg",
}


def seven_segment(x, y, w, h, digit, on="#ff5a3a", off="#3a1410"):
    t = max(2, w * 0.18)
    segs = {"a": (x + t, y, w - 2 * t, t), "d": (x + t, y + h - t, w - 2 * t, t), "g": (x + t, y + h / 2 - t / 2, w - 2 * t, t),
            "f": (x, y + t, t, h / 2 - t), "b": (x + w - t, y + t, t, h / 2 - t),
            "e": (x, y + h / 2, t, h / 2 - t), "c": (x + w - t, y + h / 2, t, h / 2 - t)}
    lit = SEGMENTS.get(digit, "")
    return [rect(*r, on if k in lit else off, 1 if k in lit else 0.6, radius=1) for k, r in segs.items()]


def build_path():
    # the counter on the wall: a dark housing, two digits; frame n + 1 shows n (frame 1 blank)
    p = symbol("Miti_p_m8", 8)
    p.shapes([rect(0, 0, 64, 30, "#0a0c0e", radius=3), rect(3, 3, 58, 24, "#140806", radius=2),
              line([(0, 0), (64, 0), (64, 30), (0, 30)], "#3a3f4c", 1.2, closed=True)])
    for f in range(1, 9):
        p.shapes(seven_segment(12, 6, 14, 18, 0 if f > 1 else None) + seven_segment(38, 6, 14, 18, f - 1 if f > 1 else None),
                 frames=f)
    # the lamp over the electric box and the spark at its foot: frame 1 at rest, 2..16 the discharge
    g = symbol("Miti_g_m8", 16)
    g.shapes([ellipse(20, 20, 20, 20, "#1a1c1e"), ellipse(20, 20, 16, 16, "#2a2e30"),
              line([(6, 20), (34, 20)], "#0a0c0e", 2), line([(20, 6), (20, 34)], "#0a0c0e", 2)])
    g.shapes([ellipse(20, 20, 12, 12, "#1e3a2a", 0.9)], frames=1)
    for f in range(2, 17):
        a = 1 - (f - 2) / 15
        flick = 0.5 + 0.5 * ((f * 7) % 3) / 2
        g.shapes(glow(20, 20, 30, 30, "#9ae8ff", 0.5 * a * flick, rings=3) +
                 [ellipse(20, 20, 12, 12, "#d8f8ff", max(0.2, a * flick))], frames=f)
    sg = symbol("Miti_sg_m8", 16)
    sg.shapes([rect(0, 0, 36, 36, "#000000", 0.01)])
    for f in range(2, 17):
        a = 1 - (f - 2) / 15
        cmds = glow(18, 18, 20, 20, "#9ae8ff", 0.45 * a, rings=3)
        for k in range(6):
            ang = k * math.pi / 3 + f * 0.7
            mid = (18 + math.cos(ang + 0.4) * 8, 18 + math.sin(ang + 0.4) * 8)
            cmds.append(line([(18, 18), mid, (18 + math.cos(ang) * 17, 18 + math.sin(ang) * 17)], "#e8fbff", 1.6, a))
        cmds.append(ellipse(18, 18, 4, 4, "#ffffff", a))
        sg.shapes(cmds, frames=f)
    # the electric box in the room (the second copy) and its close-up
    box = symbol("Miti_s_m8")
    box.shapes(electric_box(90, 120, False))
    panel = symbol("Miti_m8")
    pw, ph = 420, 300
    # the panel's frame without the crest that stands above its top edge: the view centres the box
    out = [c for c in L.panel(0, 0, pw, ph, shadow=False) if min(c.get("poly", [0])[1::2] or [0]) >= 0]
    out.append(rect(20, 20, pw - 40, ph - 40, "#07080b"))
    panel.shapes(out)
    panel.shapes(electric_box(200, 250, True), x=110, y=25)


def electric_box(w, h, opened):
    out = [rect(2, 3, w, h, "#000000", 0.45, radius=3, hit=False), rect(0, 0, w, h, "#5a6068", radius=3),
           rect(3, 3, w - 6, h - 6, "#3a3f46", radius=2)]
    if not opened:
        out += [rect(8, 8, w - 16, h - 16, "#4a5058", radius=2), rect(w - 16, h / 2 - 10, 5, 20, "#2a2e34", radius=2)]
        # a hazard triangle with a bolt
        cx, cy, r = w / 2, h * 0.38, min(w, h) * 0.2
        out += [poly([(cx, cy - r), (cx + r * 1.1, cy + r * 0.8), (cx - r * 1.1, cy + r * 0.8)], "#e0c04a"),
                poly([(cx + 2, cy - r * 0.5), (cx - 4, cy + 2), (cx + 1, cy + 2), (cx - 3, cy + r * 0.6), (cx + 5, cy - 1),
                      (cx, cy - 1)], "#1a1418")]
        return out
    # opened: breakers in a row, a burnt one, cables hanging out
    out += [rect(10, 10, w - 20, h - 20, "#1a1d22", radius=2)]
    for i in range(6):
        x = 20 + i * (w - 40) / 6
        burnt = i == 4
        out += [rect(x, 30, (w - 40) / 6 - 6, 44, "#d8d4cc" if not burnt else "#3a2a22", radius=2),
                rect(x + 6, 40 if i % 2 else 52, (w - 40) / 6 - 18, 12, "#2a2e34" if not burnt else "#140c08", radius=1)]
        if burnt:
            out.append(radial(x + 10, 50, 18, 16, "#000000", ia=0.8, hit=False))
    for i, c in enumerate(("#b3202a", "#1e3a8a", "#e0c04a", "#2a7a3a")):
        x0 = 30 + i * 40
        out.append(line([(x0, 90), (x0 + 10, 140), (x0 - 6 + i * 4, 190), (x0 + 20 - i * 6, h - 14)], c, 4))
    out += [line([(136, 96), (150, 84), (142, 80), (158, 66)], "#e8fbff", 1.5, 0.8)]
    return out


# ---------------------------------------------------------------- the card reader and the screen saver

def panel_frame():
    """A close-up's frame (420 x 300) without the crest above its top edge."""
    out = [c for c in L.panel(0, 0, 420, 300, shadow=False) if min(c.get("poly", [0])[1::2] or [0]) >= 0]
    out.append(rect(20, 20, 380, 260, "#07080b"))
    return out


def bank_card(w, h):
    return [rect(1, 2, w, h, "#000000", 0.4, radius=4, hit=False), rect(0, 0, w, h, "#1e3a6a", radius=4),
            grad(0, 0, w, h * 0.5, "#4a6a9a", "#1e3a6a", 0.8, 0), rect(w * 0.1, h * 0.3, w * 0.18, h * 0.22, "#c8b070", radius=2),
            line([(w * 0.1, h * 0.41), (w * 0.28, h * 0.41)], "#7a6040", 1)]


def reader_body(w, h):
    return [rect(2, 3, w, h, "#000000", 0.45, radius=5, hit=False), rect(0, 0, w, h, "#2a2e36", radius=5),
            grad(0, 0, w, h * 0.3, "#4a505c", "#2a2e36", 0.8, 0), rect(w * 0.1, h * 0.08, w * 0.8, h * 0.22, "#0a1410", radius=3)]


def build_reader():
    small = symbol("Miti_s_m28")
    small.shapes(reader_body(60, 84) + [rect(8, 32, 44, 6, "#05060a", radius=2)])
    small.shapes([rect(16, 24, 28, 18, "#1e3a6a", radius=2), rect(20, 28, 5, 4, "#c8b070")])
    for i in range(3):
        for j in range(3):
            small.shapes([rect(12 + j * 13, 50 + i * 10, 10, 7, "#4a505c", radius=1)])
    card = symbol("ReaderCard")
    card.shapes(bank_card(150, 62))
    card.text("t", "", 6, 36, 138, 20, L.SMALL, L.TEXT_HI, "center", mouse=False)  # four numbers below the chip
    m = symbol("Miti_m28")
    m.shapes(panel_frame())
    m.shapes(reader_body(220, 240), x=100, y=40)
    # the balance window: five digits, t5 (ten thousands) at the left to t1 (units) at the right
    m.shapes([rect(128, 62, 164, 40, "#061a10", radius=3)])
    for k in range(1, 6):
        m.text("t%d" % k, "0", 132 + (5 - k) * 32, 66, 28, 32, L.NOTICE_TITLE, "#3ad87a", "center", mouse=False)
    m.shapes([rect(124, 166, 172, 10, "#05060a", radius=3), rect(124, 166, 172, 3, "#3a3f4c", radius=2)])
    m.clip("card", "ReaderCard", x=135, y=110)
    for i in range(4):
        for j in range(3):
            m.shapes([rect(150 + j * 42, 188 + i * 21, 34, 15, "#3a3f4c", radius=3),
                      rect(150 + j * 42, 188 + i * 21, 34, 5, "#5a6068", radius=2)])
    m.clip("mc1", "ItemPicture", x=352, y=236)


def build_screen():
    small = symbol("Miti_s_m34")
    small.shapes([rect(2, 3, 120, 96, "#000000", 0.45, radius=4, hit=False), rect(0, 0, 120, 80, "#1a1d24", radius=4),
                  rect(6, 6, 108, 68, "#0a1430"), radial(60, 40, 50, 30, "#3a5aa8", ia=0.5),
                  rect(52, 80, 16, 10, "#1a1d24"), rect(36, 90, 48, 6, "#2a2e36", radius=2)])
    for i in range(12):
        small.shapes([ellipse(12 + (i * 37) % 96, 10 + (i * 23) % 60, 1, 1, "#d6dde6", 0.8)])
    small.shapes([rect(30, 34, 60, 10, "#c8d8f8", 0.5, radius=3)])
    m = symbol("Miti_m34")
    m.shapes(panel_frame())
    pic = [rect(24, 24, 372, 252, "#050a1c"), radial(210, 150, 200, 130, "#1a2a5a", ia=0.7)]
    rng_pts = [((i * 97) % 360 + 30, (i * 53) % 230 + 34, 0.6 + (i % 3) * 0.5) for i in range(60)]
    for x, y, r in rng_pts:
        pic.append(ellipse(x, y, r, r, "#d6dde6", 0.4 + 0.2 * (x % 3)))
    # a girl's silhouette in a lit window of the screen
    pic += [rect(150, 70, 120, 150, "#0e1a3a", radius=6), radial(210, 130, 70, 80, L.LAMP, ia=0.18),
            ellipse(210, 118, 20, 23, "#03050c"), poly([(176, 220), (186, 150), (210, 140), (234, 150), (244, 220)], "#03050c"),
            poly([(190, 110), (184, 160), (196, 150)], "#03050c"), poly([(230, 110), (236, 160), (224, 150)], "#03050c")]
    m.shapes(pic)
    # the name stands clear of the turning arrow's box at the foot of the view
    m.text(None, "温如故", 110, 224, 200, 34, L.NOTICE_TITLE, "#c8d8f8", "center", mouse=False)
    m.text(None, "一直在这里", 110, 40, 200, 22, L.BODY, "#8593a6", "center", mouse=False)


# ---------------------------------------------------------------- the pipe, the box, the gas

RUST, RUST_HI, TEAL = "#6a3a22", "#9a5a32", "#2a6a6a"


def pipe_wheel(w, h, state, k=1.0):
    """A rusty pipe across, a square stub in its hole; the wheel on it (1) or turned (2)."""
    cy = h / 2
    out = [rect(0, cy - 14 * k, w, 28 * k, RUST), rect(0, cy - 14 * k, w, 7 * k, RUST_HI, 0.8),
           rect(0, cy + 8 * k, w, 6 * k, "#2a1408", 0.7)]
    for x in (w * 0.12, w * 0.88):
        out += [rect(x - 6 * k, cy - 18 * k, 12 * k, 36 * k, "#4a2a18", radius=2 * k)]
    cx = w / 2
    out += [rect(cx - 16 * k, cy - 20 * k, 32 * k, 40 * k, "#3a2012", radius=3 * k),
            ellipse(cx, cy, 9 * k, 9 * k, "#0a0604"), rect(cx - 4 * k, cy - 4 * k, 8 * k, 8 * k, "#5a5a5a")]
    if state:
        r = 24 * k
        turn = 0 if state == 1 else math.pi / 4
        out += [ellipse(cx, cy, r, r, "#8a2a22"), ellipse(cx, cy, r - 5 * k, r - 5 * k, "#000000", 0.0)]
        ring = [(cx + math.cos(a / 24 * 2 * math.pi) * (r - 2.5 * k), cy + math.sin(a / 24 * 2 * math.pi) * (r - 2.5 * k))
                for a in range(25)]
        out = out[:-1] + [line(ring, "#c8403a", 5 * k)]
        for sp in range(4):
            a = turn + sp * math.pi / 2
            out.append(line([(cx, cy), (cx + math.cos(a) * (r - 3 * k), cy + math.sin(a) * (r - 3 * k))], "#a8322c", 3.5 * k))
        out.append(ellipse(cx, cy, 6 * k, 6 * k, "#d8d4cc"))
        if state == 2:  # a wet gleam where the flow has stopped
            out.append(line([(w * 0.7, cy + 16 * k), (w * 0.7, cy + 30 * k)], TEAL, 2 * k, 0.5))
    return out


def build_wheel():
    small = symbol("Miti_s_m9", 3)
    big = symbol("Miti_m9", 3)
    for f in range(1, 4):
        small.shapes(pipe_wheel(120, 60, f - 1, 0.9), frames=f)
    big.shapes(panel_frame())
    part = symbol("PipeWheelFace", 3)
    for f in range(1, 4):
        part.shapes(pipe_wheel(360, 200, f - 1, 2.4), frames=f)
    big.clip("mc", "PipeWheelFace", x=30, y=50)


def box_drawing(w, h, state, k=1.0):
    """A cardboard box: sealed with tape (0), the tape cut (1), open with a head inside (2), open and empty (3)."""
    out = [rect(2, 4, w, h, "#000000", 0.4, radius=2, hit=False), rect(0, h * 0.2, w, h * 0.8, "#8a6a42"),
           rect(0, h * 0.2, w, h * 0.1, "#a8845a"), rect(w * 0.08, h * 0.3, w * 0.84, h * 0.62, "#7a5a36", 0.5)]
    if state <= 1:
        out += [poly([(0, h * 0.2), (w * 0.5, h * 0.05), (w, h * 0.2), (w * 0.5, h * 0.32)], "#b8946a"),
                line([(w * 0.5, h * 0.05), (w * 0.5, h * 0.32)], "#6a4a2a", 1.2 * k)]
        if state == 0:
            out += [rect(w * 0.44, h * 0.05, w * 0.12, h * 0.9, "#c8b890", 0.9)]
        else:
            out += [rect(w * 0.44, h * 0.32, w * 0.12, h * 0.63, "#c8b890", 0.9),
                    line([(w * 0.5, h * 0.05), (w * 0.5, h * 0.3)], "#2a1a0a", 1.6 * k)]
    else:
        out += [poly([(0, h * 0.2), (-w * 0.18, h * 0.02), (w * 0.3, h * 0.0), (w * 0.5, h * 0.2)], "#a07c52"),
                poly([(w, h * 0.2), (w * 1.18, h * 0.02), (w * 0.7, h * 0.0), (w * 0.5, h * 0.2)], "#a07c52"),
                rect(w * 0.04, h * 0.2, w * 0.92, h * 0.1, "#2a1a0a")]
        if state == 2:  # a doll's head, hair spread, just above the rim
            out += [ellipse(w * 0.5, h * 0.22, w * 0.2, h * 0.12, "#1a1210"),
                    ellipse(w * 0.5, h * 0.25, w * 0.13, h * 0.1, "#e8d8c8"),
                    ellipse(w * 0.45, h * 0.24, w * 0.015, h * 0.012, "#1a1210"),
                    ellipse(w * 0.55, h * 0.24, w * 0.015, h * 0.012, "#1a1210")]
    return out


def build_box():
    small = symbol("Miti_s_m25", 4)
    big = symbol("Miti_m25", 4)
    big.shapes(panel_frame())
    for f in range(1, 5):
        small.shapes(box_drawing(90, 64, f - 1), frames=f)
        big.shapes(box_drawing(220, 180, f - 1, 2.2), frames=f, x=100, y=80)


def gas_cloud(w, h, alpha):
    out = []
    for i in range(14):
        cx = w * (0.3 + 0.4 * ((i * 37) % 100) / 100)
        cy = h * (0.32 + 0.36 * ((i * 61) % 100) / 100)
        out += glow(cx, cy, w * 0.13, h * 0.15, "#9ac84a", alpha, rings=3)
    return out


def build_gas():
    small = symbol("Miti_s_m13")
    small.shapes([rect(0, 0, 110, 90, "#000000", 0.01)] + gas_cloud(110, 90, 0.35), mouse=False)
    big = symbol("Miti_m13")
    big.shapes([rect(0, 0, 420, 300, "#000000", 0.01)] + gas_cloud(420, 300, 0.3), mouse=False)


# ---------------------------------------------------------------- the door talismans

NAYIN = ["钗钏金", "桑柘木", "天河水", "大驿土", "大溪水", "佛灯火"]
CINNABAR = "#b0242a"


def talisman(w, h, group, k=1.0, spine=True):
    """Yellow paper with cinnabar strokes: a seal at the top, a spine of strokes, the group's mark at the foot."""
    out = [rect(1, 2, w, h, "#000000", 0.35, hit=False), rect(0, 0, w, h, "#d8b84a"), rect(0, 0, w, h * 0.06, "#c8a83a"),
           line([(w * 0.1, h * 0.04), (w * 0.9, h * 0.04), (w * 0.9, h * 0.96), (w * 0.1, h * 0.96)], CINNABAR, 0.8 * k,
                0.8, closed=True)]
    out += [ellipse(w / 2, h * 0.13, w * 0.22, w * 0.22, CINNABAR, 0.85), ellipse(w / 2, h * 0.13, w * 0.12, w * 0.12, "#d8b84a")]
    for i in range(5 if spine else 0):  # the spine, a little different for each group
        y = h * (0.28 + i * 0.1)
        dx = w * 0.18 * (1 if (i + group) % 2 else -1)
        out.append(line([(w / 2 - dx, y), (w / 2 + dx, y + h * 0.04)], CINNABAR, 1.6 * k))
    for j in range(group + 1):
        out.append(ellipse(w * (0.2 + 0.6 * j / max(1, group)), h * 0.86, w * 0.05, w * 0.05, CINNABAR))
    return out


def build_talismans():
    small = symbol("Miti_s_m11", 6)
    big = symbol("Miti_m11", 6)
    big.shapes(panel_frame())
    for g in range(6):
        # a clear plate round the narrow paper takes the click
        small.shapes([rect(-16, -4, 56, 68, "#000000", 0.01)] + talisman(24, 60, g, 0.5), frames=g + 1)
        big.shapes(talisman(110, 250, g, 1.6, spine=False), frames=g + 1, x=155, y=25)
        for i, ch in enumerate(NAYIN[g]):
            big.text(None, ch, 186, 92 + i * 46, 48, 40, L.NOTICE_TITLE, CINNABAR, "center", frames=g + 1,
                     mouse=False, bold=True)


# ---------------------------------------------------------------- the televisions

def tumbling_e(cx, cy, s, turn, colour):
    """An eye chart's E of size s, its open side turned by turn quarter-turns."""
    bars = [(-0.5, -0.5, 1, 0.2), (-0.5, -0.1, 0.8, 0.2), (-0.5, 0.3, 1, 0.2), (-0.5, -0.5, 0.2, 1)]
    out = []
    for bx, by, bw, bh in bars:
        pts = [(bx, by), (bx + bw, by), (bx + bw, by + bh), (bx, by + bh)]
        rot = []
        for x, y in pts:
            for _ in range(turn):
                x, y = -y, x
            rot.append((cx + x * s, cy + y * s))
        out.append(poly(rot, colour))
    return out


def tv(w, h, k=1.0):
    return [rect(2, 3, w, h, "#000000", 0.45, radius=4 * k, hit=False), rect(0, 0, w, h * 0.86, "#1a1c20", radius=5 * k),
            rect(w * 0.06, h * 0.07, w * 0.88, h * 0.7, "#0a0d10", radius=3 * k),
            rect(w * 0.3, h * 0.86, w * 0.4, h * 0.14, "#24272c"), ellipse(w * 0.9, h * 0.81, 2 * k, 2 * k, "#3ad87a", 0.6)]


def build_tv():
    small = symbol("Miti_s_m15")
    small.shapes(tv(100, 80) + [radial(50, 33, 40, 26, "#3a5a7a", ia=0.3)])
    sight = symbol("TvSight", 5)
    for f in range(1, 6):
        cmds = [rect(0, 0, 264, 168, "#dce4e0"), grad(0, 0, 264, 168, "#ffffff", "#b8c4c0", 0.4, 0.3)]
        rows = [(40, 44, 1), (86, 28, 3), (122, 16, 5)]
        for row, (y, size, n) in enumerate(rows):
            for i in range(n):
                x = 132 + (i - (n - 1) / 2) * size * 1.8
                cmds += tumbling_e(x, y, size, (f + row * 2 + i) % 4, "#14161a")
        for i in range(6):  # scan lines
            cmds.append(rect(0, i * 28 + 6, 264, 2, "#000000", 0.06))
        sight.shapes(cmds, frames=f)
    body = symbol("TvBody")
    body.shapes(tv(300, 240, 3))
    m = symbol("Miti_m15")
    m.shapes(panel_frame())
    m.clip("mc", "TvBody", x=60, y=30)
    m.clip("sight", "TvSight", x=78, y=47, visible=False, mouse=False)


# ---------------------------------------------------------------- the coffins

WOOD_C, WOOD_C_HI, WOOD_C_DK = "#3a2216", "#5a3620", "#1a0e08"


def coffin_lid(w, h):
    """A six-sided lid seen from the foot, brass corners, a doll-shaped hollow in the middle."""
    pts = [(w * 0.08, 0), (w * 0.92, 0), (w, h * 0.35), (w * 0.92, h), (w * 0.08, h), (0, h * 0.35)]
    out = [poly([(x + 3, y + 4) for x, y in pts], "#000000", 0.45, hit=False), poly(pts, WOOD_C),
           poly([(w * 0.08, 0), (w * 0.92, 0), (w * 0.96, h * 0.18), (w * 0.04, h * 0.18)], WOOD_C_HI, 0.7),
           line(pts + [pts[0]], WOOD_C_DK, 2)]
    for x, y in pts:
        out.append(diamond(x, y, 4, L.BRASS, 0.9))
    out.append(rect(w * 0.3, h * 0.25, w * 0.4, h * 0.55, WOOD_C_DK, 0.8, radius=6))
    return out


def doll_part(number):
    """The socket's shape, drawn as the doll part itself: 3 right arm, 4 head, 5 left leg (units about 60 x 60)."""
    skin, joint = "#e8d8c8", "#b8a898"
    if number == 4:
        return [ellipse(30, 30, 22, 26, "#1a1210"), ellipse(30, 33, 16, 19, skin), ellipse(24, 30, 2, 2.4, "#1a1210"),
                ellipse(36, 30, 2, 2.4, "#1a1210"), ellipse(30, 42, 4, 1.6, "#8a3a3a")]
    if number == 3:
        return [rect(6, 24, 40, 12, skin, radius=6), ellipse(8, 30, 7, 7, joint), ellipse(48, 30, 8, 6, skin)]
    return [rect(24, 2, 12, 46, skin, radius=6), ellipse(30, 4, 7, 6, joint), ellipse(34, 52, 10, 6, skin)]


def build_coffins():
    for n in (3, 4, 5):
        symbol("CoffinSocket_%d" % n).shapes(doll_part(n))
    small = symbol("Miti_s_m16", 2)
    small.shapes(coffin_lid(160, 70), frames=1)
    small.shapes([rect(0, 0, 160, 70, "#000000", 0.01)], frames=2)
    small.shapes(coffin_lid(120, 52), frames=2, x=-46, y=14)
    lid = symbol("CoffinLid")
    lid.shapes(coffin_lid(300, 150))
    body = symbol("CoffinBody")
    body.shapes([rect(0, 0, 70, 70, "#000000", 0.01)])
    for n in (3, 4, 5):
        body.clip("m%d" % n, "CoffinSocket_%d" % n, x=5, y=5)
    m = symbol("Miti_m16", 2)
    m.shapes(panel_frame())
    m.clip("mc", "CoffinLid", frames=1, x=60, y=75)
    m.clip("body", "CoffinBody", frames=1, x=175, y=115)
    m.clip("mc", "CoffinLid", frames=2, x=150, y=95)
    m.clip("body", "CoffinBody", frames=2, x=265, y=135)
    m.shapes([rect(30, 60, 90, 200, "#05060a", 0.0)], frames=2)


# ---------------------------------------------------------------- the hexagram stars

STAR_SIGNS = ["#c8403a", "#3a8ac8", "#e0c04a", "#5ab48a", "#a86ad8", "#e08a3c"]


def hexagram(cx, cy, r, colour, width, alpha=1.0):
    tri = lambda a0: [(cx + r * math.cos(math.radians(a0 + k * 120)), cy + r * math.sin(math.radians(a0 + k * 120)))
                      for k in range(4)]
    return [line(tri(-90), colour, width, alpha), line(tri(90), colour, width, alpha),
            line([(cx + r * 1.08 * math.cos(a / 36 * 2 * math.pi), cy + r * 1.08 * math.sin(a / 36 * 2 * math.pi))
                  for a in range(37)], colour, width * 0.6, alpha * 0.8)]


def build_stars():
    # the six flames at the points, shown once a star is lit
    fire = symbol("StarFire")
    for k in range(6):
        a = math.radians(-90 + k * 60)
        x, y = 85 + 72 * math.cos(a), 85 + 72 * math.sin(a)
        fire.shapes(glow(x, y, 9, 11, L.EMBER, 0.35, rings=2) +
                    [poly([(x - 4, y + 4), (x, y - 9), (x + 4, y + 4)], L.LAMP), ellipse(x, y + 2, 2.5, 3, L.LAMP_CORE)])
    flames = symbol("StarFlames")
    flames.clip("fire", "StarFire", mouse=False)
    # the sign in the middle: a star's own colour in its room (frames 7..12), dimmer in its twin (1..6)
    pics = symbol("StarPics", 12)
    for f in range(1, 13):
        k = (f - 1) % 6
        own = f > 6
        colour = STAR_SIGNS[k]
        cmds = [ellipse(0, 0, 15, 15, "#000000", 0.4), ellipse(0, 0, 12, 12, colour, 0.9 if own else 0.45)]
        for j in range(k + 1):  # its number in dots
            a = math.radians(-90 + j * 360 / (k + 1))
            cmds.append(ellipse(7 * math.cos(a), 7 * math.sin(a), 1.8, 1.8, "#f3ecdc" if own else "#9a948a"))
        pics.shapes(cmds, frames=f)
    centre = symbol("StarCentre")
    centre.clip("pic", "StarPics", x=85, y=85, mouse=False)
    for name, k in (("Miti_m1", 1.0), ("Miti_s_m1", 40 / 170)):
        st = symbol(name, 3)
        # the small star on the wall takes its click on a clear plate wider than the star
        pad = 0 if k == 1 else 12
        st.shapes([rect(-pad, -pad, 170 * k + 2 * pad, 170 * k + 2 * pad, "#000000", 0.01)])
        for f, (colour, a, wdt) in enumerate((("#5a5048", 0.7, 2.5), (CINNABAR, 0.95, 3.5), ("#ffd86a", 1.0, 4.0)), 1):
            cmds = hexagram(85 * k, 85 * k, 72 * k, colour, max(1.0, wdt * k), a)
            if f > 1:
                cmds = glow(85 * k, 85 * k, 80 * k, 80 * k, colour, 0.12 if f == 2 else 0.25, rings=3) + cmds
            st.shapes(cmds, frames=f)
        st.clip("star", "StarFlames", mouse=False)
        st.layers[-1]["scale"] = round(k, 3) if k != 1 else 1
        st.clip("mc", "StarCentre", mouse=False)
        st.layers[-1]["scale"] = round(k, 3) if k != 1 else 1


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=OUT)
    args = ap.parse_args()
    build_table()
    build_claw()
    build_stock()
    build_path()
    build_reader()
    build_screen()
    build_wheel()
    build_box()
    build_gas()
    build_talismans()
    build_tv()
    build_coffins()
    build_stars()
    write_symbols(args.out, SYMBOLS, ROOT)
    # the spots and fronts ride along in the same file: tools/make_rooms.py reads them
    with open(args.out, encoding="utf-8") as f:
        doc = json.load(f)
    doc["spots"] = {"%d %d %s" % k: list(v) for k, v in SPOTS.items()}
    doc["fronts"] = FRONTS
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(json.dumps(doc, ensure_ascii=False, separators=(",", ":")) + "\n")


if __name__ == "__main__":
    main()
