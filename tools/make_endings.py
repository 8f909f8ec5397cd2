#!/usr/bin/env python3
"""Writes assets/clips/endings.json: the pages after an ending.

The endings page (36 ending cards with their stars and highlight, the
record panel, the totals and the gallery of characters), the credits screen
(the scrolling block, the route's picture, the skip button) and the score
screen (a backdrop per route, the figures of the play and the rank), in the
look of docs/LOOK.md.

Usage: python3 tools/make_endings.py [--out FILE]
       python3 tools/make_endings.py --sample --out DIR/clips/endings.json
The second form is a preview copy with the texts the code fills in and two
endings shown; never commit it.
Deterministic.
"""

import argparse
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from art import look as L  # noqa: E402
from art import places as PL  # noqa: E402
from art import play as P  # noqa: E402
from art import story as T  # noqa: E402
from art.shapes import (Symbol, arc_points, diamond, ellipse, glow, grad, line, mix, poly, radial, rect,  # noqa: E402
                        round_rect_points, stops)
from art.shapes import write_symbols  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "clips", "endings.json")
SYMBOLS = {}

ENDINGS = 36
# ending class by index (the endings table): rows of six on the page
CLASSES = [1] * 6 + [2] * 12 + [3] * 6 + [4] * 6 + [5] * 6
# the place of each route 1..6 (its photo's scene), 39 x 25 units from (0, 0)
SCENE_W, SCENE_H = 39, 25

# the card grid: six by six, one class per row (class 2 takes two)
CARD_W, CARD_H = 74, 50
GRID_X, GRID_Y, PITCH_X, PITCH_Y = 58, 116, 80, 57
# the right column: record panel, totals, gallery
COL_X, COL_W = 566, 278
PORTRAITS, PORTRAIT = 18, 40
OBJECTS = 12


def symbol(name, frames=1, labels=None):
    s = Symbol(frames, labels)
    SYMBOLS[name] = s
    return s


def scaled(sym, name, symbol_name, x, y, sx, sy, **kw):
    sym.clip(name, symbol_name, x=x, y=y, **kw)
    sym.layers[-1]["scaleX"] = round(sx, 4)
    sym.layers[-1]["scaleY"] = round(sy, 4)


def star_points(cx, cy, r, inner=0.45):
    pts = []
    for i in range(10):
        a = math.radians(-90 + i * 36)
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def star(cx, cy, r, fill, alpha=1, glowing=False):
    out = glow(cx, cy, r * 1.8, r * 1.8, fill, 0.25, rings=3) if glowing else []
    return out + [poly(star_points(cx + 0.6, cy + 0.8, r), "#000000", 0.5, hit=False),
                  poly(star_points(cx, cy, r), fill, alpha, hit=False)]


# ---------------------------------------------------------------- shared pictures

def build_route_scenes():
    """The six places of the routes, drawn small; the pages scale them."""
    for k in range(1, 7):
        symbol("RouteScene%d" % k).shapes(T.PHOTO_SCENES[k](0, 0, SCENE_W, SCENE_H), mouse=False)
        symbol("RoutePlace%d" % k).shapes(PL.place(k), mouse=False)


# ---------------------------------------------------------------- the endings page

def card_picture(i):
    """Ending i's card: a small night picture whose mood follows its class."""
    cls = CLASSES[i]
    w, h = CARD_W, CARD_H
    hue = P.BUST_COLORS[i % 8]
    out = [rect(0, 0, w, h, "#000000", 0.6, radius=3)]  # the whole card takes the click
    if cls in (1, 2):
        # dawn through a window: the night is over
        sky = mix("#3a4a66", "#d8a070", 0.15 + 0.05 * (i % 6)) if cls == 1 else mix("#243048", hue, 0.25)
        out += [grad(2, 2, w - 4, h - 4, mix(sky, "#05060a", 0.45), sky, 1, 1)]
        out += glow(w / 2, h - 8, 26, 12, L.LAMP, 0.35 if cls == 1 else 0.2, rings=3)
        for k in range(3):
            x = 12 + k * 18 + (i % 3)
            out.append(rect(x, 12, 14, 24, "#0a0c12", 0.55, hit=False))
            out.append(rect(x + 1, 13, 12, 22, mix(sky, L.LAMP_CORE, 0.25), 0.5, hit=False))
        out.append(rect(2, h - 12, w - 4, 10, "#07080c", hit=False))
    elif cls == 3:
        # a single lamp in a room: one person's way out
        out += [grad(2, 2, w - 4, h - 4, "#14110e", "#241a12")]
        out += glow(w / 2 + (i % 3 - 1) * 14, 20, 22, 16, L.LAMP, 0.45, rings=4)
        out += [ellipse(w / 2 + (i % 3 - 1) * 14, 20, 3, 3, L.LAMP_CORE, hit=False),
                rect(8, h - 14, w - 16, 3, L.BRASS_LO, 0.7, hit=False),
                rect(w / 2 - 6 + (i % 3 - 1) * 14, h - 26, 12, 12, mix(hue, "#000000", 0.6), hit=False)]
    elif cls == 4:
        # a door left ajar on a dark corridor
        out += [grad(2, 2, w - 4, h - 4, "#0a0b10", "#141018")]
        dx = 14 + (i % 6) * 8
        out += [rect(dx, 8, 18, h - 16, "#040406", hit=False),
                poly([(dx + 18, 8), (dx + 24, 11), (dx + 24, h - 11), (dx + 18, h - 8)], "#3a1a16", hit=False),
                rect(dx + 2, 10, 3, h - 20, "#8a2a20", 0.5, hit=False)]
        out += glow(dx + 9, h / 2, 10, 16, "#a02a20", 0.25, rings=2)
    else:
        # the close of a route's first chapter: the route's own place
        pass
    out.append(grad(2, 2, w - 4, h * 0.4, "#ffffff", "#ffffff", 0.06, 0, hit=False))
    out.append(line(round_rect_points(0.5, 0.5, w - 1, h - 1, 3), L.BRASS, 1, 0.9, closed=True, hit=False))
    out.append(line(round_rect_points(3.5, 3.5, w - 7, h - 7, 2), L.BRASS_HI, 1, 0.18, closed=True, hit=False))
    return out


def build_ending_card():
    c = symbol("EndingCard", ENDINGS)
    for i in range(ENDINGS):
        f = i + 1
        cmds = card_picture(i)
        c.shapes(cmds[:1] + ([] if CLASSES[i] == 5 else cmds[1:-3]), frames=f)
        if CLASSES[i] == 5:
            route = i - 29
            scaled(c, None, "RouteScene%d" % route, 2, 2, (CARD_W - 4) / SCENE_W, (CARD_H - 4) / SCENE_H, frames=f,
                   mouse=False)
        c.shapes(cmds[-3:] + [rect(0, CARD_H - 16, 30, 16, "#000000", 0.55, radius=3, hit=False)], frames=f)
        c.text(None, "%02d" % i, 2, CARD_H - 16, 26, 16, L.SMALL, L.TEXT_HI, "center", frames=f, mouse=False)
    c.clip("star", "EndingStar", x=CARD_W - 4, y=CARD_H - 9, mouse=False)
    c.clip("mc", "EndingGlow", mouse=False)
    # the best rank: 1 a hollow star (none or D), 2..7 a star with the letter, gold from S up
    s = symbol("EndingStar", 7)
    for f, letter in enumerate(("", "C", "B", "A", "S", "SS", "SSS"), start=1):
        w = 14 + 9 * len(letter)
        cmds = [rect(-w, -8, w + 2, 16, "#000000", 0.55, radius=8, hit=False)]
        if not letter:
            pts = star_points(-7, 0, 5.5)
            cmds += [line(pts + pts[:1], L.BRASS_LO, 1, 0.9, hit=False)]
        else:
            gold = f >= 5
            cmds += star(-w + 8, 0, 5.5, L.LAMP if gold else L.BRASS, glowing=gold)
        s.shapes(cmds, frames=f, mouse=False)
        if letter:
            s.text(None, letter, -w + 14, -9, 9 * len(letter) + 2, 18, L.SMALL, L.LAMP_CORE if f >= 5 else L.TEXT_HI,
                   frames=f, mouse=False, bold=True)
    # the ending just reached: a lamp-lit frame that breathes
    n = 40
    g = symbol("EndingGlow", n)
    keys = [{"f": 1, "alpha": 0.3}, {"f": 20, "alpha": 1}, {"f": n, "alpha": 0.35}]
    g.shapes(glow(CARD_W / 2, CARD_H / 2, CARD_W * 0.62, CARD_H * 0.7, L.LAMP, 0.35, rings=3) +
             [line(round_rect_points(-1.5, -1.5, CARD_W + 3, CARD_H + 3, 4), L.LAMP, 2, 1, closed=True, hit=False),
              diamond(CARD_W / 2, -2, 4, L.LAMP_CORE, hit=False)], keys=keys, mouse=False)
    g.text(None, "NEW", CARD_W - 34, 2, 32, 16, L.SMALL, L.LAMP_CORE, "right", keys=keys, mouse=False, bold=True)


def locked_slot(x, y):
    w, h = CARD_W, CARD_H
    return [rect(x, y, w, h, "#05060a", 0.75, radius=3),
            grad(x + 1, y + 1, w - 2, h * 0.5, "#1a1e28", "#1a1e28", 0.7, 0, hit=False),
            line(round_rect_points(x + 0.5, y + 0.5, w - 1, h - 1, 3), L.BRASS_DK, 1, 1, closed=True, hit=False),
            ellipse(x + w / 2, y + h / 2 - 2, 11, 11, "#0b0d12", hit=False),
            line(arc_points(x + w / 2, y + h / 2 - 2, 11, 11, 0, 360, 24), L.BRASS_DK, 1, 1, closed=True,
                 hit=False)]


def gallery_portrait(c):
    """Character c in a round brass medallion (1..8 their faces, the others a shadow)."""
    s = PORTRAIT
    out = [ellipse(s / 2, s / 2 + 1, s / 2 + 2, s / 2 + 2, "#000000", 0.5),
           ellipse(s / 2, s / 2, s / 2 + 1.5, s / 2 + 1.5, L.BRASS_LO)]
    if c <= 8:
        face = T.bust(c, s) + T.face(c, "一般", s)
        out += [ellipse(s / 2, s / 2, s / 2, s / 2, mix(P.BUST_COLORS[c - 1], "#05060a", 0.8))] + face
    else:
        out += [ellipse(s / 2, s / 2, s / 2, s / 2, "#141822")] + T.player_bust(s)[1:]
    out += [line(arc_points(s / 2, s / 2, s / 2, s / 2, 0, 360, 32), L.BRASS, 1.2, 0.9, closed=True, hit=False)]
    return out


def build_endings():
    s = symbol("EndingsScreen")
    s.shapes(L.screen_ground() + L.vignette(0.5) + L.panel(30, 22, 840, 556, heading_y=96, heading_half=260))
    s.text(None, "结局一览", 300, L.text_top(64, L.NOTICE_TITLE), 300, 40, L.NOTICE_TITLE, L.TEXT_HI, "center",
           mouse=False)
    # the grid's wells: what an ending not yet reached looks like
    wells = []
    for i in range(ENDINGS):
        x, y = GRID_X + (i % 6) * PITCH_X, GRID_Y + (i // 6) * PITCH_Y
        wells += locked_slot(x, y)
    s.shapes(wells, mouse=False)
    for i in range(ENDINGS):
        x, y = GRID_X + (i % 6) * PITCH_X, GRID_Y + (i // 6) * PITCH_Y
        s.text(None, "？", x + CARD_W / 2 - 10, L.text_top(y + CARD_H / 2 - 2, L.DIALOGUE), 20, 24, L.DIALOGUE,
               "#4a4e58", "center", mouse=False)
    # row captions: the kind of ending each row holds
    rows = ("终章", "结局", "", "角色", "失败", "序章")
    for r, cap in enumerate(rows):
        if cap:
            s.text(None, cap, 34, GRID_Y + r * PITCH_Y + (PITCH_Y if r == 1 else 0) // 2 + 6, 22, 40, L.SMALL,
                   L.TEXT_DIM, "center", multiline=True, leading=0, mouse=False)
    # the right column: the record panel's well and hint, the totals, the gallery
    col = [rect(COL_X, GRID_Y, COL_W, 200, "#000000", 0.35, radius=4),
           line(round_rect_points(COL_X + 0.5, GRID_Y + 0.5, COL_W - 1, 199, 4), L.BRASS_DK, 1, 1, closed=True)]
    col += L.ornament_rule(COL_X + COL_W / 2, 338, 130, L.BRASS, 0.6, gap=40)
    for j in range(PORTRAITS):
        cx = COL_X + 24 + (j % 6) * 46
        cy = 370 + (j // 6) * 46
        col += [ellipse(cx, cy, PORTRAIT / 2 + 1.5, PORTRAIT / 2 + 1.5, "#05060a", 0.8),
                line(arc_points(cx, cy, PORTRAIT / 2 + 1, PORTRAIT / 2 + 1, 0, 360, 28), L.BRASS_DK, 1, 1,
                     closed=True, hit=False)]
    s.shapes(col)
    s.text(None, "点击已达成的结局\n查看最佳记录", COL_X, GRID_Y + 70, COL_W, 60, L.BODY, L.TEXT_DIM, "center",
           multiline=True, leading=8, mouse=False)
    s.text(None, "人物", COL_X + COL_W / 2 - 30, L.text_top(338, L.BODY), 60, 24, L.BODY, L.BRASS_HI, "center",
           mouse=False)
    # under the gallery: a route's deciding choice ended on one side only (the page fills it)
    s.text("t_fork", "", COL_X - 6, 482, COL_W + 12, 48, L.SMALL, L.LAMP, "center", multiline=True, leading=4,
           mouse=False)
    # totals under the grid
    for k, (label, name) in enumerate((("完成度", "tt_finish"), ("总分", "tt_total"))):
        x = GRID_X + k * 236
        s.shapes([rect(x, 478, 220, 38, "#000000", 0.4, radius=4),
                  line(round_rect_points(x + 0.5, 478.5, 219, 37, 4), L.BRASS_LO, 1, 0.8, closed=True),
                  diamond(x + 14, 497, 3.5, L.BRASS)])
        s.text(None, label, x + 26, L.text_top(497, L.DIALOGUE), 80, 28, L.DIALOGUE, L.TEXT, mouse=False)
        s.text(name, "", x + 96, L.text_top(497, L.DIALOGUE), 112, 28, L.DIALOGUE, L.LAMP, "right", mouse=False)
    s.clip("results_list", "EndingsGallery")
    s.clip("info_mc", "EndingRecord", x=COL_X, y=GRID_Y)
    L.button(s, "t_menu", "返回菜单", 376, 548, 150, 40)
    L.button(s, "t_load", "读取进度", 556, 548, 150, 40)

    g = symbol("EndingsGallery")
    for i in range(ENDINGS):
        g.clip("m%d" % i, "EndingCard", x=GRID_X + (i % 6) * PITCH_X, y=GRID_Y + (i // 6) * PITCH_Y)
    for j in range(PORTRAITS):
        g.clip("r%d" % j, "GalleryPortrait%d" % (j + 1), x=COL_X + 24 + (j % 6) * 46 - PORTRAIT / 2,
               y=370 + (j // 6) * 46 - PORTRAIT / 2)
        symbol("GalleryPortrait%d" % (j + 1)).shapes(gallery_portrait(j + 1))
    # keepsakes: a row of medals under the grid that the page keeps hidden
    for k in range(OBJECTS):
        g.clip("obj%d" % k, "Keepsake", x=GRID_X + 20 + k * 40, y=GRID_Y + 6 * PITCH_Y + 4, visible=False)
    symbol("Keepsake").shapes([ellipse(0, 0, 10, 10, L.BRASS_LO), ellipse(0, 0, 7, 7, L.BRASS),
                               diamond(0, 0, 3, L.BRASS_HI)])

    rec = symbol("EndingRecord")
    rec.shapes([rect(0, 0, COL_W, 200, "#0b0d13", radius=4),
                grad(2, 2, COL_W - 4, 60, L.BRASS, L.BRASS, 0.08, 0, hit=False),
                line(round_rect_points(0.5, 0.5, COL_W - 1, 199, 4), L.BRASS_LO, 1.2, 1, closed=True),
                line(round_rect_points(5.5, 5.5, COL_W - 11, 189, 3), L.BRASS, 1, 0.3, closed=True)] +
               L.ornament_rule(COL_W / 2, 40, 110, L.BRASS, 0.7))
    rec.text(None, "最佳记录", COL_W / 2 - 60, L.text_top(22, L.DIALOGUE), 120, 28, L.DIALOGUE, L.TEXT_HI, "center",
             mouse=False)
    rec.text("t_ending", "--", 14, L.text_top(62, L.DIALOGUE), COL_W - 28, 28, L.DIALOGUE, L.LAMP, "center",
             mouse=False)
    for k, (label, name) in enumerate((("玩家", "t_player"), ("得分", "t_score"), ("评级", "t_level"),
                                       ("用时", "t_time"))):
        cy = 96 + k * 26
        rec.shapes([line([(20, cy + 12.5), (COL_W - 20, cy + 12.5)], L.BRASS_DK, 1, 0.8, hit=False)])
        rec.text(None, label, 24, L.text_top(cy, L.BODY), 60, 24, L.BODY, L.TEXT_DIM, mouse=False)
        rec.text(name, "--", 90, L.text_top(cy, L.BODY), COL_W - 114, 24, L.BODY, L.TEXT_HI, "right", mouse=False)


# ---------------------------------------------------------------- the credits

def build_credits():
    s = symbol("CreditsScreen")
    s.shapes([rect(0, 0, L.W, L.H, L.INK0)] + L.screen_ground("#0c0f15", L.INK0) +
             [radial(250, 300, 300, 260, "#2a3446", ia=0.35)] + L.vignette(0.7))
    # the block scrolls in the right half; the night swallows it at both ends
    s.clip("mc", "CreditsBlock", x=660, y=450, mouse=False)
    s.shapes(stops(0, 0, L.W, 150, [(0, L.INK0, 1), (0.55, L.INK0, 0.85), (1, L.INK0, 0)], hit=False) +
             stops(0, 470, L.W, 130, [(0, L.INK0, 0), (0.45, L.INK0, 0.85), (1, L.INK0, 1)], hit=False),
             mouse=False)
    s.shapes(L.ornament_rule(660, 112, 170, L.BRASS, 0.45), mouse=False)
    # the route's place in a frame on the left
    px, py, pw, ph = 60, 170, 340, 218
    s.shapes([rect(px - 10, py - 10, pw + 20, ph + 20, "#000000", 0.5, radius=4),
              line(round_rect_points(px - 9.5, py - 9.5, pw + 19, ph + 19, 4), L.BRASS_LO, 1.5, 1, closed=True),
              line(round_rect_points(px - 4.5, py - 4.5, pw + 9, ph + 9, 2), L.BRASS, 1, 0.35, closed=True)])
    s.clip("ed_pic", "CreditsPicture", x=px, y=py, mouse=False)
    s.clip("pic", "CreditsSeal", x=px + pw / 2, y=py - 56, mouse=False)
    s.clip("cube", "CreditsLamp", x=px + pw / 2, y=py + ph + 52, mouse=False)
    L.button(s, "t_skip", "跳过", 836, 566, 96, 36, size=L.DIALOGUE)

    b = symbol("CreditsBlock")
    b.text("t", "", -200, 0, 400, 260, L.DIALOGUE, L.TEXT_HI, "center", multiline=True, leading=3, mouse=False)

    p = symbol("CreditsPicture", 6)
    for k in range(1, 7):
        scaled(p, None, "RoutePlace%d" % k, 0, 0, pw / L.W, ph / L.H, frames=k)
        p.shapes([grad(0, ph * 0.7, pw, ph * 0.3, "#000000", "#000000", 0, 0.4, hit=False)], frames=k, mouse=False)
    seal = symbol("CreditsSeal")
    r = 22
    seal.shapes(glow(0, 0, r * 2.6, r * 2.6, L.LAMP, 0.08) +
                [ellipse(0, 0, r + 3, r + 3, L.BRASS_DK), ellipse(0, 0, r, r, L.BRASS_LO),
                 ellipse(0, 0, r - 3, r - 3, "#1a1712"),
                 line(arc_points(0, 0, r - 7, r - 7, 0, 360, 32), L.BRASS, 1, 0.6, closed=True),
                 ellipse(0, -r * 0.18, r * 0.2, r * 0.2, "#050505"),
                 poly([(-r * 0.1, -r * 0.1), (r * 0.1, -r * 0.1), (r * 0.17, r * 0.42), (-r * 0.17, r * 0.42)],
                      "#050505")], mouse=False)
    n = 60
    lamp = symbol("CreditsLamp", n)
    keys = [{"f": 1, "alpha": 0.4}, {"f": 30, "alpha": 1}, {"f": n, "alpha": 0.42}]
    lamp.shapes(glow(0, 0, 60, 18, L.LAMP, 0.25, rings=4), keys=keys, mouse=False)
    lamp.shapes(L.ornament_rule(0, 0, 150, L.BRASS, 0.8) + [diamond(0, 0, 5, L.LAMP_CORE, hit=False)], mouse=False)
    lamp.text(None, "感谢游玩", -100, L.text_top(26, L.DIALOGUE), 200, 28, L.DIALOGUE, L.TEXT_DIM, "center",
              mouse=False)


# ---------------------------------------------------------------- the score screen

def build_score():
    s = symbol("ScoreScreen")
    s.shapes([rect(0, 0, L.W, L.H, L.INK0)])
    s.clip("bg", "ScoreBackdrop", mouse=False)
    s.shapes([rect(0, 0, L.W, L.H, "#05060a", 0.3, hit=False)] + L.vignette(0.6) +
             L.panel(200, 32, 500, 536, heading_y=108, heading_half=180), mouse=False)
    s.text(None, "本局评价", 300, L.text_top(76, L.NOTICE_TITLE), 300, 40, L.NOTICE_TITLE, L.TEXT_HI, "center",
           mouse=False)
    s.clip("scoreList", "ScoreList")
    L.button(s, "back", "返回", 450, 528, 120, 40)

    bg = symbol("ScoreBackdrop", 6)
    for k in range(1, 7):
        bg.clip(None, "RoutePlace%d" % k, frames=k)

    ls = symbol("ScoreList")
    rows = (("玩家", "t_player"), ("结局", "t_ending"), ("用时", "time_mc"), ("自动寻路", "t_autoMove"),
            ("休息次数", "t_rest"), ("代为解谜", "t_dj"), ("读档次数", "t_load"))
    x0, x1 = 240, 660
    for k, (label, name) in enumerate(rows):
        cy = 140 + k * 36
        ls.shapes([rect(x0, cy - 15, x1 - x0, 30, "#000000", 0.3, radius=3, hit=False),
                   line([(x0 + 10, cy + 15.5), (x1 - 10, cy + 15.5)], L.BRASS_DK, 1, 0.8, hit=False),
                   diamond(x0 + 14, cy, 3, L.BRASS, hit=False)])
        ls.text(None, label, x0 + 26, L.text_top(cy, L.DIALOGUE), 120, 28, L.DIALOGUE, L.TEXT, mouse=False)
        if name == "time_mc":
            ls.clip("time_mc", "ScoreClock", x=x1 - 14, y=L.text_top(cy, L.DIALOGUE), mouse=False)
        else:
            color = L.LAMP if name == "t_ending" else L.TEXT_HI
            ls.text(name, "", x0 + 140, L.text_top(cy, L.DIALOGUE), x1 - x0 - 154, 28, L.DIALOGUE, color, "right",
                    mouse=False)
    # the score and the rank
    ls.shapes(L.ornament_rule(450, 398, 200, L.BRASS, 0.7) +
              [rect(x0, 410, 250, 60, "#000000", 0.35, radius=4, hit=False),
               line(round_rect_points(x0 + 0.5, 410.5, 249, 59, 4), L.BRASS_LO, 1, 0.9, closed=True, hit=False)] +
              glow(590, 440, 70, 40, L.LAMP, 0.16) +
              [ellipse(590, 440, 36, 32, L.BRASS_DK, hit=False), ellipse(590, 440, 33, 29, "#14110c", hit=False),
               line(arc_points(590, 440, 29, 25, 0, 360, 36), L.BRASS, 1, 0.8, closed=True, hit=False),
               diamond(590, 408, 4, L.BRASS_HI, hit=False), diamond(590, 472, 4, L.BRASS_HI, hit=False)])
    ls.text(None, "得分", x0 + 16, L.text_top(440, L.DIALOGUE), 60, 28, L.DIALOGUE, L.TEXT_DIM, mouse=False)
    ls.text("t_score", "", x0 + 70, L.text_top(440, L.NOTICE_TITLE), 166, 40, L.NOTICE_TITLE, L.LAMP, "right",
            mouse=False, bold=True)
    ls.text(None, "评级", 500, L.text_top(440, L.DIALOGUE), 50, 28, L.DIALOGUE, L.TEXT_DIM, mouse=False)
    ls.text("t_level", "", 550, L.text_top(440, L.NOTICE_TITLE), 80, 40, L.NOTICE_TITLE, L.LAMP_CORE, "center",
            mouse=False, bold=True)
    ls.text(None, "历史总分", x0 + 16, L.text_top(488, L.SMALL), 80, 20, L.SMALL, L.TEXT_DIM, mouse=False)
    ls.text("t_total", "", x0 + 90, L.text_top(488, L.SMALL), 120, 20, L.SMALL, L.BRASS_HI, mouse=False)
    # a play that read a hint book answer says so (the rank stays: the book is there to be used)
    ls.text("t_hint", "", x0 + 210, L.text_top(488, L.SMALL), x1 - x0 - 210, 20, L.SMALL, L.TEXT_DIM, "right",
            mouse=False)

    clock = symbol("ScoreClock")  # ends at its origin: hh：mm：ss
    for k, name in enumerate(("h", "m", "s")):
        x = -118 + k * 44
        clock.text(name, "00", x, 0, 30, 28, L.DIALOGUE, L.TEXT_HI, "center", mouse=False)
        if k < 2:
            clock.text(None, "：", x + 26, 0, 18, 28, L.DIALOGUE, L.TEXT_DIM, "center", mouse=False)


BUILDERS = (build_route_scenes, build_ending_card, build_endings, build_credits, build_score)


# ---------------------------------------------------------------- previews

def fill_samples():
    """Two endings reached, a record shown, figures on the score screen, a credits block."""
    for e in SYMBOLS["EndingsGallery"].layers:
        name = e.get("name", "")
        if name in ("m20", "m33", "r2", "r3", "r4"):
            continue
        if name.startswith(("m", "r", "obj")):
            e["visible"] = False
    texts = {("EndingsScreen", "tt_total"): "1841", ("EndingsScreen", "tt_finish"): "3%",
             ("EndingRecord", "t_ending"): "美食家结局", ("EndingRecord", "t_player"): "雨夜来客",
             ("EndingRecord", "t_score"): "962", ("EndingRecord", "t_level"): "A",
             ("EndingRecord", "t_time"): "00：21：07",
             ("ScoreList", "t_player"): "雨夜来客", ("ScoreList", "t_ending"): "美食家结局",
             ("ScoreList", "t_autoMove"): "3", ("ScoreList", "t_rest"): "1", ("ScoreList", "t_dj"): "0",
             ("ScoreList", "t_load"): "0", ("ScoreList", "t_score"): "962", ("ScoreList", "t_level"): "A",
             ("ScoreList", "t_total"): "1841", ("ScoreList", "t_hint"): "本局翻看过提示手册的答案",
             ("CreditsBlock", "t"): "片尾曲\n\n《灶火未熄》\n\n作曲/编曲/音效\nQuillmere 制作组 · 音乐组"}
    for (sym, name), text in texts.items():
        for e in SYMBOLS[sym].layers:
            if e.get("name") == name and "text" in e:
                e["text"]["text"] = text
    for e in SYMBOLS["CreditsScreen"].layers:
        if e.get("name") == "mc":
            e["y"] = 240


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=OUT)
    ap.add_argument("--sample", action="store_true",
                    help="fill the fields the code fills, for previews (never commit this output)")
    args = ap.parse_args()
    if args.sample and os.path.abspath(args.out) == OUT:
        ap.error("--sample needs --out somewhere outside the repository's assets")
    for b in BUILDERS:
        b()
    if args.sample:
        fill_samples()
    write_symbols(args.out, SYMBOLS, ROOT)


if __name__ == "__main__":
    main()
