#!/usr/bin/env python3
"""Writes assets/clips/screens.json: the game's first screens as vector clips.

Start screen, start-up notice, title monologue, front menu, name screen,
exit dialog, guide, placeholder panel, the waiting cover, the options
dialog with its tick boxes, the two small notices, the play screen with
its view, arrows, item bar, item view, story panel and maps (the pages
after an ending are tools/make_endings.py's), all in the look of docs/LOOK.md (palette, frame and
plates live in tools/art/).

Usage: python3 tools/make_screens.py [--out FILE]
       python3 tools/make_screens.py --sample --out DIR/clips/screens.json
The second form is a preview copy with the texts the code fills in and
Sample_* symbols (each dialog over the menu picture or the play screen);
never commit it.
Deterministic: every random detail is seeded.
"""

import argparse
import copy
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from art import icons as I  # noqa: E402
from art import look as L  # noqa: E402
from art import play as P  # noqa: E402
from art import scenery as S  # noqa: E402
from art.shapes import (Symbol, arc_points, diamond, ellipse, grad, line, mix, poly, radial, rect,  # noqa: E402
                        round_rect_points, stops)
from art.shapes import glow as G  # noqa: E402
from art.shapes import write_symbols  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "clips", "screens.json")

SYMBOLS = {}


def symbol(name, frames=1, labels=None):
    s = Symbol(frames, labels)
    SYMBOLS[name] = s
    return s


# ---------------------------------------------------------------- scenes

# Lit windows: (row, bay) on the facade, ("t", i) tower, ("d", i) dormers,
# ("w", side, row, col) wings. The figure stands in one of them.
TITLE_LIT = {(0, 1), (1, 4), (2, 0), ("t", 1), ("d", 2), (3, 5), ("w", 1, 0, 2), ("w", -1, 1, 0)}
MENU_LIT = {(0, 4), (1, 1), (2, 5), ("t", 0), ("d", 1), (3, 0), ("w", 1, 1, 1), ("w", -1, 0, 1)}

FADE_IN = [{"f": 2, "alpha": 0}, {"f": 25, "alpha": 1}]  # the menu after the monologue


def title_scene():
    return S.night_scene(seed=31, ground=500, hall_cx=450, hall_s=0.84, moon_at=(712, 96), lit_windows=TITLE_LIT,
                         figure_at=("t", 1), lamp_x=92, trees=((842, 330, -0.5), (30, 250, 0.6)))


def menu_scene():
    return S.night_scene(seed=57, ground=505, hall_cx=628, hall_s=0.8, moon_at=(812, 150), lit_windows=MENU_LIT,
                         figure_at=(0, 4), lamp_x=None, trees=((888, 300, -0.6),))


def atmosphere(sym, frames=None):
    """The drifting fog and the rain over a night picture (they loop by themselves)."""
    sym.clip(None, "FogDrift", frames=frames, mouse=False)
    sym.clip(None, "RainLoop", frames=frames, mouse=False)


def logo(sym, cx, cy, size, sub_size, frames=None, keys=None, glow=True):
    """'Quillmere 3' with the subtitle under it, on a soft dark ground."""
    w = size * 7.2
    shapes = []
    if glow:
        # moonlit haze behind the letters: the spire stands out against it, the
        # pale letters still read on it
        shapes += G(cx, cy + size * 0.2, w * 0.7, size * 1.7, "#34425a", 0.4, rings=5)
    sub_y = cy + size * 0.62 + sub_size * 0.9
    half = sub_size * 4.4
    shapes += L.ornament_rule(cx, sub_y, half + sub_size * 3.2, L.BRASS, 0.75, gap=half)
    sym.shapes(shapes, frames=frames, keys=keys)
    html = "Quillmere <font color='%s'>3</font>" % L.BRASS
    top = L.text_top(cy, size)
    sym.text(None, "Quillmere 3", cx - w / 2 + 2, top + 3, w, size * 1.5, size, "#000000", "center",
             frames=frames, alpha=0.8, keys=_alpha_scaled(keys, 0.8), bold=True, mouse=False)
    sym.text(None, html, cx - w / 2, top, w, size * 1.5, size, L.TEXT_HI, "center", frames=frames, keys=keys,
             bold=True, html=True, mouse=False)
    sym.text(None, "雾\u3000馆\u3000迷\u3000踪", cx - 150, L.text_top(sub_y, sub_size), 300, sub_size * 1.5,
             sub_size, L.BRASS_HI, "center", frames=frames, keys=keys, mouse=False)


def _alpha_scaled(keys, k):
    if not keys:
        return None
    return [dict(key, alpha=key.get("alpha", 1) * k) for key in keys]


def ring(cx, cy, r, steps=40):
    return arc_points(cx, cy, r, r, 0, 360, steps)[:-1]


def emblem(cx, cy, r):
    """The hall's seal: a brass ring around a keyhole (language screen, credits)."""
    return G(cx, cy, r * 2.8, r * 2.8, L.LAMP, 0.1) + [
        ellipse(cx, cy, r + 3, r + 3, L.BRASS_DK),
        ellipse(cx, cy, r, r, L.BRASS_LO),
        ellipse(cx, cy, r - 3, r - 3, "#1a1712"),
        radial(cx, cy - r * 0.3, r * 0.9, r * 0.8, "#3a3022", ia=0.8, oa=0, hit=True),
        line(ring(cx, cy, r - 7), L.BRASS, 1, 0.6, closed=True),
        ellipse(cx, cy - r * 0.18, r * 0.2, r * 0.2, "#050505"),
        poly([(cx - r * 0.1, cy - r * 0.1), (cx + r * 0.1, cy - r * 0.1), (cx + r * 0.17, cy + r * 0.42),
              (cx - r * 0.17, cy + r * 0.42)], "#050505"),
        diamond(cx, cy - r - 3, 4, L.BRASS_HI), diamond(cx, cy + r + 3, 4, L.BRASS_HI),
        diamond(cx - r - 3, cy, 3, L.BRASS), diamond(cx + r + 3, cy, 3, L.BRASS),
    ]


# ---------------------------------------------------------------- loops

def build_loops():
    # Each tile holds its pattern twice; the last frame stops one step short
    # of a full period so frame 1 follows it without a jump.
    n = 720
    fog = symbol("FogDrift", n)
    fog.shapes(S.fog_tile(5, 330, 560, 16), keys=[{"f": 1, "x": 0}, {"f": n, "x": -L.W * (n - 1) / n}], mouse=False)
    n = 30
    rain = symbol("RainLoop", n)
    rain.shapes(S.rain_tile(9), keys=[{"f": 1, "y": -L.H}, {"f": n, "y": -L.H / n}], mouse=False)
    blink = symbol("BlinkHint", 40)
    blink.shapes(L.soft_band(0, 0, 380, 64, 0.95))
    keys = [{"f": 1, "alpha": 1}, {"f": 20, "alpha": 0.2}, {"f": 40, "alpha": 0.95}]
    blink.shapes(L.ornament_rule(0, 0, 150, L.BRASS, 0.8, gap=90), keys=keys)
    blink.text(None, "点击屏幕开始", -80, L.text_top(0, L.DIALOGUE), 160, 28, L.DIALOGUE, L.TEXT_HI, "center",
               keys=keys, mouse=False)
    # the pictures behind the title and the menu, shared by every screen that shows them
    symbol("TitleArt").shapes(title_scene(), mouse=False)
    symbol("MenuArt").shapes(menu_scene(), mouse=False)
    symbol("NightRim").shapes(L.vignette(0.55), mouse=False)


# ---------------------------------------------------------------- root and start

def build_root():
    root = symbol("Root", 2)
    root.clip("mc", "StartScreen", frames=1)
    root.clip("mc", "TopClip", frames=2)
    top = symbol("TopClip", 6, {"menu": 2, "end": 4})
    for i, name in enumerate(("NoticeScreen", "MenuScreen", "PlayScreen", "EndingsScreen", "CreditsScreen",
                              "ScoreScreen")):
        top.clip("mc", name, frames=i + 1)


def build_start():
    s = symbol("StartScreen", 2)
    s.shapes([rect(0, 0, L.W, L.H, L.INK0)])  # takes every click on both frames
    s.clip(None, "TitleArt", mouse=False)
    atmosphere(s)
    s.clip(None, "NightRim", mouse=False)
    # frame 1: the language choice, over the picture sunk in darkness
    s.shapes([rect(0, 0, L.W, L.H, L.INK0, 0.78, hit=False)] + G(450, 330, 430, 270, "#000000", 0.6) +
             emblem(450, 262, 38) + L.ornament_rule(450, 352, 160, L.BRASS, 0.55, gap=100) +
             L.plate(450, 400, 220, 44, primary=True), frames=1)
    s.text(None, "请选择语言 / Language", 300, L.text_top(352, L.SMALL), 300, 22, L.SMALL, L.TEXT_DIM, "center",
           frames=1, mouse=False)
    s.text("t_chinese", "简体中文", 340, L.text_top(400, L.BUTTON), 220, 44, L.BUTTON, L.TEXT_HI, "center", frames=1)
    s.clip("monologue", "TitleMonologue", frames=1, visible=False)
    # frame 2: the title
    logo(s, 450, 104, L.LOGO_BIG, 26, frames=2)
    s.clip(None, "BlinkHint", frames=2, x=450, y=505, mouse=False)


# ---------------------------------------------------------------- notice

def build_notice():
    scr = symbol("NoticeScreen")
    scr.shapes(L.screen_ground("#0e121a", L.INK0) + G(450, 90, 520, 220, L.BRASS, 0.04))
    scr.clip(None, "RainLoop", alpha=0.45, mouse=False)
    scr.shapes(L.vignette(0.65))
    scr.clip("mc", "NoticeAnim")

    tips = symbol("NoticeTips")
    tips.shapes(L.panel(100, 66, 700, 450, heading_y=142, heading_half=240))
    # words to read, not to click: the pointer and the keyboard cursor pass them by
    tips.text("title", "", 150, L.text_top(110, L.NOTICE_TITLE), 600, 40, L.NOTICE_TITLE, L.TEXT_HI, "center",
              mouse=False)
    tips.text("note", "", 130, 160, 640, 280, L.BODY, L.TEXT, html=True, multiline=True, leading=8, mouse=False)

    ok = symbol("NoticeOk")
    ok.shapes(L.plate(0, 0, 150, 42, primary=True))
    ok.text(None, "确定", -75, L.text_top(0, L.BUTTON), 150, 42, L.BUTTON, L.TEXT_HI, "center", mouse=False)

    anim = symbol("NoticeAnim", 203)
    anim.clip("tips", "NoticeTips", frames=[2, 203],
              keys=[{"f": 2, "alpha": 0}, {"f": 30, "alpha": 1}, {"f": 150, "alpha": 1}, {"f": 190, "alpha": 0}])
    anim.clip("ok", "NoticeOk", frames=[100, 134], x=450, y=468, keys=[{"f": 100, "alpha": 0}, {"f": 115, "alpha": 1}])


# ---------------------------------------------------------------- monologue

def build_monologue():
    m = symbol("TitleMonologue", 2)
    # Black on purpose, with a margin rule. No looping child clip in here:
    # the menu drops this clip while it advances, and a playing clip inside
    # a dropped one must not outlive its parent. The menu draws the rain.
    m.shapes([rect(0, 0, L.W, L.H, "#000000"),
              grad(112, 160, 1, 90, L.BRASS, L.BRASS, 0, 0.4, hit=False),
              grad(112, 250, 1, 120, L.BRASS, L.BRASS, 0.4, 0, hit=False),
              diamond(112.5, 250, 3.5, L.BRASS, 0.6, hit=False), diamond(112.5, 250, 1.5, L.BRASS_HI, 0.6, hit=False)])
    m.text("t", "", 130, 180, 640, 220, 22, L.MONO, multiline=True, leading=10)
    m.clip("mc", "MonologueCover")
    cover = symbol("MonologueCover")
    cover.shapes([rect(0, 0, L.W, L.H, "#000000")])


# ---------------------------------------------------------------- menu

MENU = (("t_newGame", "新的游戏"), ("t_loadGame", "读取进度"), ("t_finish", "结局一览"), ("t_lxzz", "游戏指南"),
        ("t_hrt", "后日谈"))


def build_menu():
    m = symbol("MenuScreen", 40)
    m.clip("monologue", "TitleMonologue", frames=1)
    f = [2, 40]
    m.shapes([rect(0, 0, L.W, L.H, L.INK0)], frames=f)
    m.clip(None, "MenuArt", frames=f, mouse=False)
    m.clip(None, "FogDrift", frames=f, mouse=False)
    # one rain from the monologue on: it keeps falling while the menu comes up
    m.clip(None, "RainLoop", frames=[1, 40], mouse=False)
    # the left third darkens so the logo and the entries read
    m.shapes(stops(0, 0, 560, L.H, [(0, "#000000", 0.8), (0.45, "#000000", 0.5), (1, "#000000", 0)],
                   horizontal=True, hit=False), frames=f)
    m.clip(None, "NightRim", frames=f, mouse=False)
    logo(m, 205, 112, L.LOGO, 22, frames=f, keys=FADE_IN, glow=False)
    x, w, h = 205, 236, 44
    for i, (name, label) in enumerate(MENU):
        cy = 272 + i * 56
        m.shapes(L.plate(x, cy, w, h, quiet=True), frames=f, keys=FADE_IN)
        m.text(name, label, x - 110, cy - 19, 220, 42, L.MENU, "#ffffff", "center", frames=f, keys=FADE_IN)
    m.clip("showChart", "ChartIcon", frames=f, x=18, y=552, keys=FADE_IN)
    m.clip("moreGame", "MoreBadge", frames=f, x=58, y=556, keys=FADE_IN)
    m.text(None, "v0.14", 780, 574, 104, 20, L.SMALL, L.TEXT_DIM, "right", frames=f, keys=FADE_IN, mouse=False)
    # everything comes up from black; the entries, faded as well, come up last
    m.shapes([rect(0, 0, L.W, L.H, "#000000", hit=False)], frames=[2, 25],
             keys=[{"f": 2, "alpha": 1}, {"f": 25, "alpha": 0}], mouse=False)

    chart = symbol("ChartIcon")
    chart.shapes([rect(0, 0, 30, 30, L.BRASS_LO, radius=4), rect(1, 1, 28, 28, L.INK3, radius=3)] +
                 [rect(6 + i * 7, 24 - hh, 4, hh, c) for i, (hh, c) in enumerate(((8, L.FOG_HI), (15, L.BRASS),
                                                                                   (11, L.BRASS_HI)))] +
                 [line([(5, 24.5), (25, 24.5)], L.TEXT_DIM, 1)])
    more = symbol("MoreBadge")
    more.shapes([rect(0, 0, 50, 22, L.BRASS, radius=11), rect(1, 1, 48, 20, "#2a2119", radius=10),
                 grad(3, 2, 44, 9, "#4a3c2a", "#4a3c2a", 0.8, 0)])
    more.text(None, "更多", 0, L.text_top(11, L.SMALL), 50, 22, L.SMALL, L.BRASS_HI, "center", mouse=False)


# ---------------------------------------------------------------- dialogs

def build_name_screen():
    s = symbol("ID")
    s.shapes(L.backdrop() + L.panel(240, 156, 420, 290, heading_y=226, heading_half=150))
    s.text(None, "玩家名称", 300, L.text_top(194, L.TITLE), 300, 40, L.TITLE, L.TEXT_HI, "center", mouse=False)
    x, y, w, h = 290, 252, 320, 42
    s.shapes([rect(x - 4, y - 4, w + 8, h + 8, "#000000", 0.5, radius=3),
              line([(x - 2, y - 2), (x + w + 2, y - 2), (x + w + 2, y + h + 2), (x - 2, y + h + 2)],
                   L.BRASS_LO, 1.5, 1, closed=True),
              grad(x, y + h + 3, w, 1, L.BRASS, L.BRASS, 0.6, 0.6, hit=False)])
    s.text("t", "", x, y, w, h, 24, "#666666", "center", input=True, bg=True, bgColor="#15151c")
    s.text("tips", "", x, 304, w, 22, L.SMALL, L.WARN, "center", mouse=False)
    L.button(s, "ok", "确定", 385, 392, 116, 40, primary=True)
    L.button(s, "back", "返回", 515, 392, 116, 40)


def build_exit():
    s = symbol("ExitGame", 2)
    s.shapes(L.backdrop() + L.panel(210, 180, 480, 240))
    s.shapes(G(450, 222, 40, 40, L.LAMP, 0.12) +
             [ellipse(450, 222, 15, 15, L.BRASS_DK), ellipse(450, 222, 13, 13, L.BRASS),
              ellipse(450, 222, 11.5, 11.5, "#231c12")] + L.ornament_rule(450, 250, 170, L.BRASS, 0.5, gap=24))
    s.text(None, "!", 440, L.text_top(222, 18), 20, 24, 18, L.BRASS_HI, "center", bold=True, mouse=False)
    s.text(None, "确定要离开本局游戏，回到主菜单吗？<br><font color='%s'>未保存的进度将会丢失。</font>" % L.WARN,
           240, 268, 420, 70, L.DIALOGUE, L.TEXT, "center", frames=1, html=True, multiline=True, leading=10,
           mouse=False)
    # the quit face: the plain question on the menu, and during a play the
    # same warning as leaving the play (the code shows one of the two)
    s.text("t_ask", "确定要退出游戏吗？", 240, L.text_top(296, L.DIALOGUE + 2), 420, 32, L.DIALOGUE + 2, L.TEXT,
           "center", frames=2, mouse=False)
    s.text("t_askPlay", "确定要退出游戏吗？<br><font color='%s'>未保存的进度将会丢失。</font>" % L.WARN,
           240, 268, 420, 70, L.DIALOGUE, L.TEXT, "center", frames=2, html=True, multiline=True, leading=10,
           mouse=False)
    L.button(s, "t_exit", "确定", 385, 370, 116, 40, primary=True)
    L.button(s, "t_back", "取消", 515, 370, 116, 40)


CHECK = 22  # the tick box's side


def build_check_box():
    # frame 1 off, frame 2 on; the code stops it on one of them
    box = symbol("CheckBox", 2)
    box.shapes(L.check_box(CHECK), frames=1)
    box.shapes(L.check_box(CHECK, ticked=True), frames=2)

# The options, top to bottom: (field, label, box). A row with a box is a
# switch; the others act when clicked and sit on a row plate.
OPTION_ROWS = (("t_back", "·返回游戏", None), ("t_save", "·保存游戏", None), ("t_load", "·读取游戏", None),
               ("t_music", "·背景音乐", "b_music"), ("t_sound", "·游戏音效", "b_sound"),
               ("t_path", "·传送过程", "b_path"), ("t_tips", "·新手提示", "b_tips"),
               ("t_large", "·大号字体", "b_large"), ("t_contrast", "·高对比文字", "b_contrast"),
               ("t_exit", "·退出游戏", None))
OPTION_PANEL = (240, 36, 420, 528)  # x, y, w, h
OPTION_ROW0, OPTION_STEP = 142, 42    # first row's centre, rows apart
OPTION_GROUPS = (2, 8)                # a hairline after these rows
OPTION_FIELD = (348, 218, 34)         # label field x, w, h
OPTION_PAD = 12                       # the row plate reaches this far left of its field


def build_option():
    s = symbol("Option")
    px, py, pw, ph = OPTION_PANEL
    s.shapes(L.backdrop() + L.panel(px, py, pw, ph, heading_y=py + 72, heading_half=150))
    s.text("t_option", "选项", 300, L.text_top(py + 40, L.TITLE), 300, 40, L.TITLE, L.TEXT_HI, "center",
           mouse=False)  # a heading: no stop for the pointer or the cursor
    fx, fw, fh = OPTION_FIELD
    right = fx + fw
    # one column: the plates' chevrons and the tick boxes line up at its right end
    box_x = right - 14 - CHECK / 2
    art = []
    for i, (name, label, box) in enumerate(OPTION_ROWS):
        cy = OPTION_ROW0 + i * OPTION_STEP
        if box:
            # a switch is plain: a hairline leads from its label to its box
            art.append(grad(fx + 104, cy + 0.5, box_x - 8 - fx - 104, 1, L.BRASS_LO, L.BRASS_LO, 0, 0.5,
                            horizontal=True, hit=False))
        else:
            art += L.row_plate(fx - OPTION_PAD, cy - fh / 2, fw + OPTION_PAD, fh)
        # the groups (going on, the switches, leaving) are set apart by a hairline
        if i in OPTION_GROUPS:
            art += L.ornament_rule(px + pw / 2, cy + OPTION_STEP / 2, 150, L.BRASS, 0.3, gap=0)[:2]
    s.shapes(art)
    for i, (name, label, box) in enumerate(OPTION_ROWS):
        cy = OPTION_ROW0 + i * OPTION_STEP
        s.text(name, label, fx, L.text_top(cy, 20), fw, fh, 20, L.TEXT if box else L.TEXT_HI)
        if box:
            # above its row's field, so a click on the box is the box's
            s.clip(box, "CheckBox", x=box_x, y=cy - CHECK / 2)
    # the second page (reading and sound) opens from the heading's right end
    mx, my = px + pw - 66, py + 40
    s.shapes(L.row_plate(mx - 44, my - 15, 96, 30))
    s.text("t_more", "更多", mx - 40, L.text_top(my, 18), 72, 30, 18, L.TEXT_HI)


# The second page of the options, top to bottom: (field, label, control);
# a control "b_..." is a tick box, "s_..." a slider.
OPTION_MORE_ROWS = (("t_speed", "·文字速度", "s_speed"), ("t_auto", "·自动播放", "b_auto"),
                    ("t_delay", "·播放间隔", "s_delay"), ("t_musicVol", "·音乐音量", "s_music"),
                    ("t_soundVol", "·音效音量", "s_sound"))
OPTION_MORE_PANEL = (170, 36, 560, 528)  # x, y, w, h: over the whole first page
OPTION_MORE_ROW0, OPTION_MORE_STEP = 160, 56
SLIDER_W = 170      # the groove's length; its left end is the slider's x
SLIDER_STEP = 26    # the step buttons' side, either side of the groove


def build_slider():
    """A groove with a lamp-gold fill, a brass knob and a step button at each end.

    The code sets the fill's scaleX and the knob's x to the value (its words
    are a field of the page beside it). The groove's band takes the pointer
    for dragging.
    """
    s = symbol("Slider")
    w, b = SLIDER_W, SLIDER_STEP
    s.shapes([rect(-4, -12, w + 8, 24, "#000000", 0.01),  # the band a press or a drag takes
              rect(0, -3, w, 6, L.BRASS_DK, radius=3),
              rect(1, -2, w - 2, 4, "#07080c", radius=2),
              line([(2, 2.5), (w - 2, 2.5)], L.BRASS, 1, 0.25)])
    for k in range(5):  # quiet ticks under the groove
        tx = k * w / 4
        s.shapes([rect(tx - 0.5, 7, 1, 4, L.BRASS_LO, 0.7, hit=False)])
    # the fill and the knob pass the pointer to the groove beneath
    s.clip("fill", "SliderFill", mouse=False)
    s.clip("knob", "SliderKnob", mouse=False)
    for name, cx, sign in (("dn", -b / 2 - 12, -1), ("up", w + b / 2 + 12, 1)):
        s.clip(name, "SliderStep" + ("Up" if sign > 0 else "Down"), x=cx, y=0)

    fill = symbol("SliderFill")
    fill.shapes([grad(0, -2, w, 4, L.EMBER, L.LAMP, 1, 1, horizontal=True, hit=False)])

    knob = symbol("SliderKnob")
    knob.shapes(G(0, 0, 14, 14, L.LAMP, 0.25) +
                [rect(-8, -8, 16, 16, L.BRASS_LO, radius=8), rect(-6.5, -6.5, 13, 13, L.BRASS, radius=6.5),
                 rect(-4, -5, 8, 5, L.BRASS_HI, 0.5, radius=3), diamond(0, 0.5, 2.2, L.BRASS_DK, 0.8)])

    for name, sign in (("SliderStepDown", -1), ("SliderStepUp", 1)):
        st = symbol(name)
        st.shapes([rect(-b / 2, -b / 2, b, b, L.BRASS_LO, radius=4), rect(-b / 2 + 1, -b / 2 + 1, b - 2, b - 2,
                                                                         "#181c25", radius=3),
                   grad(-b / 2 + 2, -b / 2 + 2, b - 4, b / 2 - 2, "#323846", "#323846", 0.9, 0.1, hit=False),
                   rect(-5, -1, 10, 2, L.BRASS_HI, 0.9, hit=False)])
        if sign > 0:
            st.shapes([rect(-1, -5, 2, 10, L.BRASS_HI, 0.9, hit=False)])


def build_option_more():
    s = symbol("OptionMore")
    px, py, pw, ph = OPTION_MORE_PANEL
    s.shapes(L.panel(px, py, pw, ph, heading_y=py + 72, heading_half=170))
    s.text("t_title", "阅读与声音", 300, L.text_top(py + 40, L.TITLE), 300, 40, L.TITLE, L.TEXT_HI, "center",
           mouse=False)
    fx, fh = px + 44, 34
    ctrl_x = fx + 150
    for i, (name, label, ctrl) in enumerate(OPTION_MORE_ROWS):
        cy = OPTION_MORE_ROW0 + i * OPTION_MORE_STEP
        s.text(name, label, fx, L.text_top(cy, 20), 120, fh, 20, L.TEXT, mouse=False)
        if ctrl.startswith("b_"):
            # where the sliders' step buttons stand
            s.clip(ctrl, "CheckBox", x=ctrl_x - CHECK / 2, y=cy - CHECK / 2)
        else:
            sx = ctrl_x + SLIDER_STEP / 2 + 12
            s.clip(ctrl, "Slider", x=sx, y=cy)
            # its value in words: "v_speed" beside "s_speed"
            s.text("v_" + ctrl[2:], "", sx + SLIDER_W + SLIDER_STEP + 30, L.text_top(cy, 18), 76, 30, 18, L.TEXT_HI,
                   mouse=False)
    hy = OPTION_MORE_ROW0 + len(OPTION_MORE_ROWS) * OPTION_MORE_STEP - 8
    s.shapes(L.ornament_rule(px + pw / 2, hy, 170, L.BRASS, 0.3, gap=0)[:2])
    s.text(None, "按住 Ctrl（或手柄扳机键）快进已读过的对话", px + 40, L.text_top(hy + 26, L.SMALL), pw - 80, 24,
           L.SMALL, L.TEXT_DIM, "center", mouse=False)
    s.shapes(L.row_plate(450 - 70, py + ph - 64, 140, 34))
    s.text("t_back", "·返回上页", 450 - 58, L.text_top(py + ph - 47, 20), 120, 34, 20, L.TEXT_HI)


def build_tips_un_auto_move():
    s = symbol("TipsUnAutoMove")
    x, y, w, h = 220, 196, 460, 208
    mx, my = 450, y + 44
    s.shapes(L.panel(x, y, w, h) + I.medallion(mx, my, 20) + I.at(I.footprints(), mx, my, 0.72) +
             L.ornament_rule(450, my + 34, 170, L.BRASS, 0.5, gap=30))
    s.text("t", "此时还不能使用自动寻路，\n先靠自己的双腿走走看吧。", x + 40, my + 50, w - 80, 64, L.DIALOGUE, L.TEXT,
           "center", multiline=True, leading=10)
    s.shapes(L.ornament_rule(450, y + h - 30, 120, L.BRASS, 0.3, gap=64))
    s.text(None, "点击任意处关闭", 350, L.text_top(y + h - 30, L.SMALL), 200, 20, L.SMALL, L.TEXT_DIM, "center",
           mouse=False)


def build_tips_hou_ri_tan():
    s = symbol("TipsForHouRiTan")
    x, y, w, h = 220, 178, 460, 244
    ry = y + 76
    s.shapes(L.backdrop() + L.panel(x, y, w, h) + L.ornament_rule(450, ry, 170, L.BRASS, 0.8, gap=22) +
             G(450, ry, 26, 26, L.LAMP, 0.12) + I.at(I.padlock(), 450, ry - 1, 0.6))
    s.text(None, "后日谈", 300, L.text_top(y + 40, L.TITLE), 300, 40, L.TITLE, L.TEXT_HI, "center", mouse=False)
    s.text("note", "通关三个主线结局后可开启“后日谈”。", x + 30, y + 104, w - 60, 64, 20, L.TEXT, "center",
           multiline=True, leading=10, mouse=False)
    s.clip("back", "BackButton", x=450, y=y + h - 52)

    back = symbol("BackButton")
    back.shapes(L.plate(0, 0, 120, 40))
    back.text(None, "返回", -60, L.text_top(0, L.BUTTON), 120, 40, L.BUTTON, L.TEXT_HI, "center", mouse=False)


GUIDE = [
    ("", "你被困在一座封闭的建筑里：查看、收集、解谜，找到出口。"),
    ("转向", "点击画面边缘的箭头，或房间中的某处，即可转身或走近。"),
    ("门", "点击门即可通过；门锁着时，把钥匙点击或拖动到门上。"),
    ("拾取", "点击房间里的物品即可拿起，它会收进物品栏。"),
    ("物品", "点击物品栏中的物品将其选中，双击可以查看细节。"),
    ("组合", "双击一个物品打开查看，再把另一个物品点击或拖动"),
    (None, "到它的图片上，即可组合。"),
    ("地图", "右侧的小地图标出所在位置，双击可打开大地图；"),
    (None, "在大地图上选中去过的房间，按{前往}即可走过去。"),
    ("相机", "按相机按钮拍下眼前的画面，相册最多保存24张。"),
    ("剧情", "点击画面推进剧情；出现选项时，用鼠标选择回答。"),
    ("体力", "行走会消耗体力，进食和休息可以恢复。"),
    ("存档", "请经常在{选项}中手动存档；每段剧情结束时，"),
    (None, "游戏也会自动存入1号存档位。"),
    ("退出", "按 {Esc} 键打开退出对话框，再按一次关闭。"),
]


def guide_html():
    lines = []
    for tag, text in GUIDE:
        text = text.replace("{", "<font color='%s'>“" % L.LAMP).replace("}", "”</font>")
        text = text.replace("“Esc”", "Esc")
        if tag == "":
            lines.append("<font color='%s'>%s</font>" % (L.TEXT_HI, text))
        elif tag is None:
            lines.append("\u3000\u3000\u3000\u3000" + text)
        else:
            tag = "【%s】" % tag
            pad = "\u3000" * (4 - len(tag)) if len(tag) < 4 else ""
            lines.append("<font color='%s'>%s</font>%s%s" % (L.BRASS_HI, tag, pad, text))
    return "\n".join(lines)


def play_layout(x0, y0, k):
    """The play screen's regions, scaled by k at (x0, y0): the guide's diagram."""
    def R(x, y, w, h, fill, alpha=1):
        return rect(x0 + x * k, y0 + y * k, w * k, h * k, fill, alpha)
    out = [R(-4, -4, 908, 608, L.BRASS_LO), R(0, 0, 900, 600, "#0b0d12"),
           R(0, 0, 900, 50, "#262c39"), R(0, 50, 600, 400, "#1c2331"),
           R(600, 50, 300, 400, "#171b24"), R(612, 184, 276, 254, "#202735"), R(0, 450, 900, 150, "#15181f")]
    # a hint of a room in the view: floor, a door, a lamp
    out += [R(0, 330, 600, 120, "#151a25"), R(250, 170, 100, 160, "#0d1018"), R(262, 182, 76, 148, "#2a2218"),
            R(438, 130, 16, 16, L.LAMP, 0.8)]
    out += G(x0 + 446 * k, y0 + 138 * k, 40, 30, L.LAMP, 0.25)
    for i in range(5):
        for j in range(2):
            out.append(R(604 + i * 60, 54 + j * 60, 52, 52, "#343b4a"))
    out += [R(0, 449, 900, 3, L.BRASS_LO), R(0, 49, 900, 3, L.BRASS_LO), R(599, 50, 3, 400, L.BRASS_LO)]
    return out


def build_guide():
    s = symbol("Ckgl")
    s.shapes(L.screen_ground() + L.vignette(0.5) + L.panel(30, 22, 840, 556, heading_y=96, heading_half=260))
    s.text("t_option", "游戏指南", 300, L.text_top(62, L.NOTICE_TITLE), 300, 40, L.NOTICE_TITLE, L.TEXT_HI, "center",
           mouse=False)
    L.button(s, "t_back", "返回", 800, 62, 100, 38, size=L.DIALOGUE)
    s.text(None, guide_html(), 66, 118, 540, 440, L.BODY, L.TEXT, html=True, multiline=True, leading=9, mouse=False)
    # the right column: where things are on the play screen, and the keys
    x0, y0, k = 626, 126, 0.24
    s.shapes([rect(x0 - 12, y0 - 12, 240, 418, "#000000", 0.28, radius=4),
              line(round_rect_points(x0 - 12, y0 - 12, 240, 418, 4), L.BRASS_LO, 1, 0.6, closed=True)] +
             play_layout(x0, y0, k))
    marks = (("1", 150, 250), ("2", 750, 110), ("3", 750, 310), ("4", 450, 525))
    for num, mx, my in marks:
        cx, cy = x0 + mx * k, y0 + my * k
        s.shapes([ellipse(cx, cy, 9, 9, L.BRASS), ellipse(cx, cy, 7.5, 7.5, "#231c12")])
        s.text(None, num, cx - 8, L.text_top(cy, 12), 16, 16, 12, L.BRASS_HI, "center", mouse=False)
    legend = (("1", "画面：查看、转向、拾取"), ("2", "物品栏：点击选中，双击查看"), ("3", "小地图：双击打开大地图"),
              ("4", "文字栏：对话与提示"))
    for i, (num, text) in enumerate(legend):
        y = y0 + 168 + i * 25
        s.shapes([ellipse(x0 + 8, y, 9, 9, L.BRASS), ellipse(x0 + 8, y, 7.5, 7.5, "#231c12")])
        s.text(None, num, x0, L.text_top(y, 12), 16, 16, 12, L.BRASS_HI, "center", mouse=False)
        s.text(None, text, x0 + 22, L.text_top(y, L.SMALL), 200, 20, L.SMALL, L.TEXT_DIM, mouse=False)
    s.shapes(L.ornament_rule(x0 + 108, y0 + 282, 104, L.BRASS, 0.5))
    s.text(None, "快捷键", x0, L.text_top(y0 + 304, L.SMALL), 216, 20, L.SMALL, L.TEXT_HI, "center", mouse=False)
    for i, (key, what) in enumerate((("Esc", "退出对话框"), ("F11", "切换全屏"), ("Alt+Enter", "切换全屏"))):
        y = y0 + 332 + i * 24
        s.text(None, key, x0 + 2, L.text_top(y, L.SMALL), 76, 20, L.SMALL, L.LAMP, "right", mouse=False)
        s.text(None, what, x0 + 90, L.text_top(y, L.SMALL), 130, 20, L.SMALL, L.TEXT_DIM, mouse=False)


def build_placeholder_panel():
    s = symbol("PlaceholderPanel")
    s.shapes(L.backdrop() + L.panel(220, 166, 460, 268, heading_y=240, heading_half=170))
    s.text("title", "", 250, L.text_top(206, L.TITLE), 400, 40, L.TITLE, L.TEXT_HI, "center", mouse=False)
    s.text("note", "", 260, 262, 380, 84, L.BODY, L.TEXT, "center", multiline=True, leading=8, mouse=False)
    L.button(s, "t_back", "返回", 450, 388, 120, 40)


# ---------------------------------------------------------------- waiting

# The cover comes up over frames 1-6, holds, and goes over 34-40; the code
# stops it on its last frame and removes it.
WAIT_FADE = [{"f": 1, "alpha": 0}, {"f": 6, "alpha": 1}, {"f": 34, "alpha": 1}, {"f": 40, "alpha": 0}]

# One tip per frame of the tips clip: (tag, picture, line). {..} marks a
# key term (in LAMP, with quotes); [..] a key name (in LAMP, no quotes).
WAIT_TIPS = (
    ("存档", I.ledger, "夜还很长，记得常在{选项}里手动存档，别只靠自动存档。"),
    ("体力", I.teacup, "走动会消耗体力；累了就吃点东西，或者找个地方歇一歇。"),
    ("地图", I.folded_map, "在大地图上选中去过的房间，按{前往}即可自动走过去。"),
    ("组合", I.puzzle, "双击物品打开查看，再把另一个物品点击或拖动到它的图片上。"),
    ("相机", I.camera, "遇到可疑的景象就用相机拍下，相册最多能存24张照片。"),
    ("线索", I.magnifier, "留意房间里的细节：墙上的字迹、停住的钟，都可能是线索。"),
    ("退出", I.door_ajar, "按 [Esc] 键打开退出对话框；想留下来，就再按一次关闭它。"),
)

WAIT_RING_R = 40  # the turning ring's radius
WAIT_CY = 214     # the ring's centre
WAIT_CARD = (120, 382, 660, 116)  # the tip card: x, y, w, h


def tip_html(text):
    text = text.replace("{", "<font color='%s'>“" % L.LAMP).replace("}", "”</font>")
    return text.replace("[", "<font color='%s'>" % L.LAMP).replace("]", "</font>")


def hall_windows():
    """Two tall dark windows of the hall at the sides, a faint moonlight spill below each."""
    out = []
    for x in (40, L.W - 40 - 64):
        out += [poly([(x, 412), (x + 64, 412), (x + 64 + 60, 600), (x - 60, 600)], L.FOG_HI, 0.025, hit=False)]
        out += S.window(x, 74, 64, 336, shine=0.16)
        out += [line([(x + 4, 74 + 32 + 110 * k), (x + 60, 74 + 32 + 110 * k)], "#070a0f", 1, 0.9) for k in (1, 2)]
    return out


def waiting_ring(n=36):
    """The loading ornament: a brass dial whose lamp-lit arc turns once per loop."""
    r = WAIT_RING_R
    ring_ = symbol("WaitingRing", n)
    dial = G(0, 0, r * 2.6, r * 2.6, L.LAMP, 0.09) + [
        ellipse(0, 0, r + 9, r + 9, "#000000", 0.35, hit=False),
        line(ring(0, 0, r + 6, 60), L.BRASS_LO, 1.5, 0.9, closed=True),
        line(ring(0, 0, r - 6, 60), L.BRASS, 1, 0.35, closed=True),
        line(ring(0, 0, r, 60), L.BRASS_DK, 3, 1, closed=True),
    ]
    for i in range(12):
        a = math.radians(i * 30)
        big = i % 3 == 0
        dial.append(diamond((r + 6) * math.cos(a), (r + 6) * math.sin(a), 3 if big else 2,
                            L.BRASS_HI if big else L.BRASS, 0.9))
    dial += emblem(0, 0, 20)
    ring_.shapes(dial, mouse=False)
    # the arc: a tail fading out behind a lit head (the entry turns clockwise),
    # drawn as quads that meet edge to edge so no seam doubles its alpha
    def polar(radius, deg):
        return radius * math.cos(math.radians(deg)), radius * math.sin(math.radians(deg))

    steps, arc = 30, []
    for i in range(steps):
        t = (i + 1) / steps
        a0, a1, hw = -150 + 150 * i / steps, -150 + 150 * t, 0.5 + 1.1 * t
        quad = [polar(r + hw, a0), polar(r + hw, a1), polar(r - hw, a1), polar(r - hw, a0)]
        arc.append(poly(quad, mix(L.BRASS_LO, L.LAMP, t), 0.1 + 0.9 * t ** 1.6, hit=False))
    arc += G(r, 0, 18, 18, L.LAMP, 0.55, rings=4) + [ellipse(r, 0, 3.4, 3.4, L.LAMP_CORE, hit=False)]
    ring_.shapes(arc, keys=[{"f": 1, "rotation": 0}, {"f": n, "rotation": 360 * (n - 1) / n}], mouse=False)
    return ring_


def build_waiting():
    w = symbol("Waiting", 40)
    # an opaque backing for the wait at a play's end, put under the cover by src/shell/Waiting.cpp:
    # the screen after the ending is already built beneath, and must not show through the fade-in
    symbol("WaitingCover").shapes([rect(0, 0, L.W, L.H, L.INK0)], mouse=False)
    # the bottom shape takes every click while the cover is up, even faded out
    w.shapes([rect(0, 0, L.W, L.H, L.INK0)], keys=WAIT_FADE)
    w.clip(None, "WaitingGround", keys=WAIT_FADE, mouse=False)
    w.clip(None, "WaitingRing", x=450, y=WAIT_CY, keys=WAIT_FADE, mouse=False)
    w.text(None, "请稍候……", 350, L.text_top(WAIT_CY + 84, L.DIALOGUE), 200, 28, L.DIALOGUE, L.TEXT_HI, "center",
           keys=WAIT_FADE, mouse=False)
    w.clip("mc", "WaitingTips", keys=WAIT_FADE, mouse=False)

    # everything that does not move, in one clip so it fades as one picture
    g = symbol("WaitingGround")
    cx, cy, cw, ch = WAIT_CARD
    g.shapes(L.screen_ground("#0c0f15", L.INK0) + G(450, WAIT_CY + 40, 420, 260, "#2a3446", 0.35) +
             hall_windows() + L.vignette(0.7) + L.ornament_rule(450, WAIT_CY + 84, 190, L.BRASS, 0.55, gap=80) +
             L.panel(cx, cy, cw, ch), mouse=False)

    waiting_ring()

    # the code shows one frame at random and stops there: no motion in here
    tips = symbol("WaitingTips", len(WAIT_TIPS))
    mx, my = cx + 62, cy + ch / 2
    tips.shapes(I.medallion(mx, my, 32))
    tx = mx + 58
    for i, (tag, picture, text) in enumerate(WAIT_TIPS):
        f = i + 1
        tips.shapes(I.at(picture(), mx, my), frames=f)
        tips.text(None, "【%s】" % tag, tx - 7, L.text_top(my - 16, L.SMALL), 200, 20, L.SMALL, L.BRASS_HI, frames=f,
                  mouse=False)
        tips.text(None, tip_html(text), tx, L.text_top(my + 12, L.DIALOGUE), cx + cw - 28 - tx, 28, L.DIALOGUE, L.TEXT,
                  frames=f, html=True, mouse=False)


# ---------------------------------------------------------------- play screen

# Regions of the play screen (stage units), see docs/LOOK.md.
VIEW = (0, 50, 600, 400)          # the view clip mc sits at its top left
COLUMN_X = 600                    # the right column: the item bar, then the small map
BAND_Y = 450                      # the text band
CELL = 60                         # item bar cells, 5 x 2
BAR_COLS, BAR_ROWS, PAGES = 5, 2, 5
SMALL_MAP = (610, 200, 280, 244)  # x, y, w, h
TT = (24, 457, 860, 36)           # message line: x, y, w, h
TD = (24, 487, 650, 90)           # story line; it stops short of the buttons
CHOICE = (40, 511, 600, 22, 22)   # choice lines: x, first y, w, h, step
TEXT_RIGHT = 680                  # the text's side of the band ends here, the buttons' begins
RANK_X, RANK_STEP, RANK_Y = 46, 50, 5  # portrait slots in the title bar
PLAY_BUTTONS = (("b_showPic", "相册", "album"), ("b_takePic", "拍照", "camera"),
                ("b_ckgl", "指南", "guide"), ("b_option", "选项", "gear"))
PLAY_BUTTON = (88, 38)            # the plates of those four, in a 2 x 2 block
# The item view's buttons: (instance, label), left to right; closing is last.
ITEM_VIEW_BUTTONS = (("sy", "使用"), ("fj", "拆分"), ("dq", "丢弃"), ("back", "返回"))
ARROWS = (("f1", "ArrowBack", "back", 300, 362), ("f2", "ArrowLeft", "left", 30, 196),
          ("f3", "ArrowTurnLeft", "turn_left", 40, 356), ("f4", "ArrowTurnRight", "turn_right", 560, 356))
FADE_FRAMES = 20


def label_clip(name, label, w, h, size=L.DIALOGUE, primary=False, frames=1):
    """A button clip: a plate centred on (0, 0) with its label; the label takes no pointer input,
    so a click anywhere on the plate has the clip itself as its target."""
    b = symbol(name, frames)
    b.shapes(L.plate(0, 0, w, h, primary))
    b.text(None, label, -w / 2, L.text_top(0, size), w, h, size, L.TEXT_HI, "center", mouse=False)
    return b


def play_frame():
    """The frame around the view: title bar, right column and text band.

    The three panels tile everything outside the view, so the view can
    zoom past its edges (door passages) and stay framed.
    """
    vx, vy, vw, vh = VIEW
    out = stops(0, 0, L.W, vy, [(0, "#1e2330", 1), (1, "#0f1219", 1)])
    out += G(450, 0, 420, 46, L.BRASS, 0.06)
    out += [rect(0, vy - 2, L.W, 2, L.BRASS_LO), grad(0, vy - 3, L.W, 1, L.BRASS_HI, L.BRASS_HI, 0.25, 0.25, hit=False),
            diamond(22, 25, 7, L.BRASS_DK), diamond(22, 25, 5, L.BRASS), diamond(22, 25, 2, L.BRASS_HI)]
    # right column
    out += stops(COLUMN_X, vy, L.W - COLUMN_X, vh, [(0, "#161a23", 1), (1, "#0b0d13", 1)])
    out += [rect(COLUMN_X, vy, 2, vh, L.BRASS_LO), grad(COLUMN_X + 2, vy, 1, vh, L.BRASS_HI, L.BRASS_HI, 0.2, 0.05,
                                                          hit=False)]
    # text band, with the hairline between the text and the buttons
    out += stops(0, BAND_Y, L.W, L.H - BAND_Y, [(0, "#161a23", 1), (1, "#07080c", 1)])
    out += [rect(0, BAND_Y, L.W, 2, L.BRASS_LO), grad(0, BAND_Y + 2, L.W, 1, L.BRASS_HI, L.BRASS_HI, 0.25, 0.25,
                                                      hit=False),
            grad(0, BAND_Y + 3, L.W, 16, "#000000", "#000000", 0.45, 0, hit=False),
            line(round_rect_points(6, BAND_Y + 8, L.W - 12, L.H - BAND_Y - 14, 3), L.BRASS, 1, 0.22, closed=True)]
    out += [grad(TEXT_RIGHT, 500, 1, 45, L.BRASS_LO, L.BRASS_LO, 0, 0.7, hit=False),
            grad(TEXT_RIGHT, 545, 1, 45, L.BRASS_LO, L.BRASS_LO, 0.7, 0, hit=False),
            diamond(TEXT_RIGHT + 0.5, 545, 3, L.BRASS_LO, hit=False)]
    for cx, cy, sx, sy in ((9, BAND_Y + 11, 1, 1), (L.W - 9, BAND_Y + 11, -1, 1), (9, L.H - 9, 1, -1),
                           (L.W - 9, L.H - 9, -1, -1)):
        out += L.corner(cx, cy, sx, sy, 12)
    return out


def view_rim():
    """Over the view's edge: an inner shadow, a hairline and the corner brackets (no hits)."""
    vx, vy, vw, vh = VIEW
    out = [grad(vx, vy, vw, 12, "#000000", "#000000", 0.55, 0, hit=False),
           grad(vx, vy + vh - 12, vw, 12, "#000000", "#000000", 0, 0.55, hit=False),
           grad(vx, vy, 12, vh, "#000000", "#000000", 0.55, 0, horizontal=True, hit=False),
           grad(vx + vw - 12, vy, 12, vh, "#000000", "#000000", 0, 0.55, horizontal=True, hit=False),
           line([(vx + 5, vy + 5), (vx + vw - 5, vy + 5), (vx + vw - 5, vy + vh - 5), (vx + 5, vy + vh - 5)],
                L.BRASS_LO, 1, 0.45, closed=True, hit=False)]
    for cx, cy, sx, sy in ((vx + 8, vy + 8, 1, 1), (vx + vw - 8, vy + 8, -1, 1), (vx + 8, vy + vh - 8, 1, -1),
                           (vx + vw - 8, vy + vh - 8, -1, -1)):
        out += [dict(c, hit=False) for c in L.corner(cx, cy, sx, sy, 14)]
    return out


def build_view_clip():
    """The view's overlays; ViewClip itself and its rooms come from tools/make_rooms.py."""
    # the pain overlay: frame 1 the vignette whose alpha follows the headache,
    # frame 2 the heavy one; the pulse runs on both frames, so it is never dropped
    red = symbol("PainOverlay", 2)
    red.clip("mc", "PainPulse", mouse=False)
    red.shapes(P.pain_edges("#5a0000", 0.55, 150) + P.pain_veins(), frames=2, mouse=False)
    n = 10
    pulse = symbol("PainPulse", n)
    pulse.shapes(P.pain_edges("#b00000", 0.6, 130), mouse=False,
                 keys=[{"f": 1, "alpha": 1}, {"f": 4, "alpha": 0.55}, {"f": n, "alpha": 0.95}])
    # the door passage's flash: a flat cover the code tints and fades (alpha 0 at rest)
    symbol("PassageFlash").shapes([rect(0, 0, VIEW[2], VIEW[3], "#000000")], mouse=False)


def build_arrows():
    fx = symbol("ArrowOverlay")
    for name, sym, kind, x, y in ARROWS:
        a = symbol(sym, 2)
        a.shapes(P.arrow_plate(P.arrow_glyph(kind)), frames=1)  # frame 2: inactive, nothing at all
        fx.clip(name, sym, x=x, y=y)


def build_inventory_bar():
    bar = symbol("InventoryBar")
    # the ground under the cells takes the clicks between them, so a release
    # anywhere on the bar counts for it
    bar.shapes([rect(0, 0, BAR_COLS * CELL, BAR_ROWS * CELL + 30, "#000000", 0.18)])
    for k in range(BAR_COLS * BAR_ROWS):
        bar.clip("k%d" % (k + 1), "InventoryCell", x=(k % BAR_COLS) * CELL, y=(k // BAR_COLS) * CELL)
    for k in range(BAR_COLS * BAR_ROWS):
        bar.clip("mc%d" % k, "ItemSlot", x=(k % BAR_COLS) * CELL, y=(k // BAR_COLS) * CELL)
    # the slots, their flashes and the item pictures are tools/make_items.py's
    for k in range(BAR_COLS * BAR_ROWS):
        bar.clip("x%d" % k, "SlotFlash", x=(k % BAR_COLS) * CELL, y=(k // BAR_COLS) * CELL, mouse=False)
    bar.clip("xz", "SelectionFrame", mouse=False)
    py = BAR_ROWS * CELL + 14
    bar.shapes([grad(10, py, 280, 1, L.BRASS_LO, L.BRASS_LO, 0, 0.5, horizontal=True, hit=False)])
    for p in range(1, PAGES + 1):
        bar.clip("p%d" % p, "PageButton%d" % p, x=(p - 1) * CELL + CELL / 2, y=py)

    cell = symbol("InventoryCell")
    cell.shapes([rect(3, 3, 54, 54, "#000000", 0.55, radius=3),
                 rect(4, 4, 52, 52, "#161a22", radius=3),
                 grad(5, 5, 50, 26, "#2a303d", "#2a303d", 0.75, 0),
                 grad(5, 36, 50, 19, "#000000", "#000000", 0, 0.35),
                 line(round_rect_points(4.5, 4.5, 51, 51, 3), L.BRASS_LO, 1, 0.55, closed=True),
                 line([(9, 56), (51, 56)], L.BRASS, 1, 0.35)])
    n = BAR_COLS * BAR_ROWS + 1
    xz = symbol("SelectionFrame", n)  # frame 1 none, frame k + 2 around slot k
    for k in range(BAR_COLS * BAR_ROWS):
        x, y = (k % BAR_COLS) * CELL, (k // BAR_COLS) * CELL
        xz.shapes(G(x + 30, y + 30, 40, 40, L.LAMP, 0.22, rings=4) +
                  [line(round_rect_points(x + 2.5, y + 2.5, 55, 55, 4), L.LAMP, 2, 0.95, closed=True, hit=False),
                   line(round_rect_points(x + 5.5, y + 5.5, 49, 49, 3), L.LAMP_CORE, 1, 0.35, closed=True, hit=False)] +
                  [diamond(x + dx, y + dy, 3, L.LAMP_CORE, hit=False) for dx, dy in ((3, 3), (57, 3), (3, 57), (57, 57))],
                  frames=k + 2)

    w, h = 40, 20
    for p in range(1, PAGES + 1):
        b = symbol("PageButton%d" % p, 2)  # frame 1 normal, frame 2 the page on show
        b.shapes(L.plate(0, 0, w, h), frames=1)
        b.text(None, str(p), -w / 2, L.text_top(0, L.SMALL), w, h, L.SMALL, L.TEXT_DIM, "center", frames=1,
               mouse=False)
        b.shapes(G(0, 0, 30, 16, L.LAMP, 0.25, rings=3) + L.plate(0, 0, w, h, primary=True), frames=2)
        b.text(None, str(p), -w / 2, L.text_top(0, L.SMALL), w, h, L.SMALL, L.LAMP, "center", frames=2,
               bold=True, mouse=False)


def build_ranks():
    rb = symbol("RanksBar")
    s = P.PORTRAIT
    wells = []
    for i in range(6):
        x = i * RANK_STEP
        wells += [rect(x - 3, RANK_Y - 2, s + 6, s + 6, "#000000", 0.55, radius=3),
                  rect(x - 2, RANK_Y - 2, s + 4, s + 4, L.BRASS_LO, radius=3),
                  rect(x - 1, RANK_Y - 1, s + 2, s + 2, "#0a0c11", radius=2),
                  grad(x, RANK_Y, s, s * 0.45, "#000000", "#000000", 0.5, 0),
                  line([(x + 6, RANK_Y + s * 0.62), (x + s - 6, RANK_Y + s * 0.62)], L.BRASS_DK, 1, 0.6, hit=False),
                  diamond(x + s / 2, RANK_Y + s * 0.62, 2.5, L.BRASS_DK, hit=False)]
    rb.shapes(wells)
    for i in range(6):
        x = i * RANK_STEP
        rb.clip("mc%d" % i, "Portrait", x=x, y=RANK_Y)
        rb.clip("r%d" % i, "PortraitTint", x=x, y=RANK_Y, alpha=0, mouse=False)
        rb.text("t%d" % i, "", x + s - 17, RANK_Y + s - 17, 17, 17, L.SMALL, L.TEXT_HI, "center", mouse=False)
    # frame 1 an empty slot (the well shows), frame c + 1 character c
    p = symbol("Portrait", 1 + len(P.BUST_COLORS))
    for c in range(len(P.BUST_COLORS)):
        p.shapes(P.bust(c) + [line(round_rect_points(0.5, 0.5, s - 1, s - 1, 2), L.BRASS, 1, 0.45, closed=True)],
                 frames=c + 2)
    symbol("PortraitTint").shapes([rect(0, 0, s, s, "#ff0000", 0.55, hit=False)], mouse=False)


def build_clock():
    t = symbol("ClockDisplay")
    t.shapes(P.clock_icon())
    y = L.text_top(0, L.SMALL)
    t.text("h", "00", 12, y, 30, 20, L.SMALL, L.TEXT, "right", mouse=False)
    t.text(None, ":", 42, y, 8, 20, L.SMALL, L.TEXT_DIM, "center", mouse=False)
    t.text("m", "00", 50, y, 20, 20, L.SMALL, L.TEXT, "center", mouse=False)
    t.text(None, ":", 70, y, 8, 20, L.SMALL, L.TEXT_DIM, "center", mouse=False)
    t.text("s", "00", 78, y, 20, 20, L.SMALL, L.TEXT, "center", mouse=False)


def build_play_buttons():
    w, h = PLAY_BUTTON
    icons = {"album": P.album_icon(), "camera": P.camera_icon(I), "guide": P.guide_icon(), "gear": P.gear_icon()}
    for name, label, icon in PLAY_BUTTONS:
        b = symbol("PlayButton_" + name)
        b.shapes(L.plate(0, 0, w, h) + I.at(icons[icon], -22, 0, 0.62 if icon == "camera" else 0.78))
        b.text(None, label, -8, L.text_top(0, L.DIALOGUE), 46, h, L.DIALOGUE, L.TEXT_HI, "center", mouse=False)
    label_clip("DebugRunButton", "执行", 52, 26, size=L.SMALL)


def build_text_marks():
    n = 20
    nt = symbol("NextLineMark", n)  # blinks while the story waits for a click
    nt.shapes(G(0, 0, 14, 12, L.LAMP, 0.3, rings=3) +
              [poly([(-6, -3), (6, -3), (0, 4)], L.LAMP), poly([(-6, 2), (6, 2), (0, 9)], L.LAMP, 0.5)],
              keys=[{"f": 1, "alpha": 1, "y": 0}, {"f": 10, "alpha": 0.25, "y": 3}, {"f": n, "alpha": 0.95, "y": 0}],
              mouse=False)
    symbol("TextEndMark").shapes(L.ornament_rule(0, 0, 22, L.BRASS, 0.9), mouse=False)
    # the fade: transparent, black by the middle, transparent again on the last frame
    f = symbol("FadeClip", FADE_FRAMES)
    f.shapes([rect(0, 0, L.W, L.H, "#000000", hit=False)], mouse=False,
             keys=[{"f": 1, "alpha": 0}, {"f": 9, "alpha": 1}, {"f": 12, "alpha": 1}, {"f": FADE_FRAMES, "alpha": 0}])


def build_item_view():
    ck = symbol("ItemView", 2)  # frame 1 closed: nothing; frame 2 open
    vx, vy, vw, vh = VIEW
    px, py, pw, ph = 30, 62, 540, 376
    # the dimmed view under the panel takes the clicks while the view is open
    ck.shapes([rect(vx, vy, vw, vh, "#020306", 0.6)] + P.soft_edges(vw, vh, "#000000", 0.4, 90, x=vx, y=vy) +
              L.panel(px, py, pw, ph, heading_y=py + 62, heading_half=200), frames=2)
    ck.text(None, "查看物品", 150, L.text_top(py + 34, L.TITLE), 300, 40, L.TITLE, L.TEXT_HI, "center", frames=2,
            mouse=False)
    # the display well: the item's picture lies on it, lit from above
    wx, wy, ww, wh = 58, 140, 220, 220
    ck.shapes([rect(wx - 3, wy - 3, ww + 6, wh + 6, "#000000", 0.5, radius=4),
               rect(wx - 1, wy - 1, ww + 2, wh + 2, L.BRASS_LO, radius=3),
               rect(wx, wy, ww, wh, "#07080c", radius=2)] +
              G(wx + ww / 2, wy + wh * 0.42, ww * 0.55, wh * 0.5, L.FOG_DK, 0.7) +
              G(wx + ww / 2, wy + 18, ww * 0.4, 40, L.LAMP, 0.06) +
              [grad(wx, wy + wh - 36, ww, 36, "#000000", "#000000", 0, 0.5, hit=False)] +
              L.corner(wx + 4, wy + 4, 1, 1, 12) + L.corner(wx + ww - 4, wy + 4, -1, 1, 12) +
              L.corner(wx + 4, wy + wh - 4, 1, -1, 12) + L.corner(wx + ww - 4, wy + wh - 4, -1, -1, 12), frames=2)
    ck.clip("mc", "ItemPictureLarge", frames=2, x=wx + ww / 2, y=wy + wh / 2)
    ix = wx + ww + 24
    ck.shapes([grad(ix, wy + 2, pw + px - 30 - ix, 1, L.BRASS_LO, L.BRASS_LO, 0.6, 0, horizontal=True, hit=False)],
              frames=2)
    ck.text("info", "", ix, wy + 12, px + pw - 30 - ix, wh - 12, L.BODY, L.TEXT, frames=2, multiline=True, leading=8,
            mouse=False)
    bw, bh, step = 100, 38, 116
    by = py + ph - 40
    x0 = px + pw / 2 - step * (len(ITEM_VIEW_BUTTONS) - 1) / 2
    for i, (name, label) in enumerate(ITEM_VIEW_BUTTONS):
        label_clip("ItemViewButton_" + name, label, bw, bh, primary=(name == "sy"))
        ck.clip(name, "ItemViewButton_" + name, frames=2, x=x0 + i * step, y=by)


def build_click_ripple():
    """Click_mc: the touch ripple, a brass ring that widens and fades, centred on the touch."""
    n = 12
    r = symbol("Click_mc", n)
    for f in range(1, n + 1):
        t = f / n
        rad = 8 + 30 * t
        a = 0.85 * (1 - t) ** 1.4
        r.shapes([line(arc_points(0, 0, rad, rad, 0, 360, 36), L.BRASS_HI, 2.2 - 1.4 * t, a, closed=True, hit=False),
                  line(arc_points(0, 0, rad * 0.6, rad * 0.6, 0, 360, 28), L.LAMP, 1, a * 0.6, closed=True,
                       hit=False)], frames=f, mouse=False)


def build_play_screen():
    build_click_ripple()
    build_view_clip()
    build_arrows()
    build_inventory_bar()
    build_ranks()
    build_clock()
    build_play_buttons()
    build_text_marks()
    build_item_view()

    s = symbol("PlayScreen")
    vx, vy, vw, vh = VIEW
    s.shapes([rect(0, 0, L.W, L.H, L.INK0)])
    s.clip("mc", "ViewClip", x=vx, y=vy)
    s.clip("bg", "PassageFlash", x=vx, y=vy, alpha=0, mouse=False)
    s.shapes(play_frame())
    s.shapes(view_rim())
    s.clip("fx", "ArrowOverlay", x=vx, y=vy)
    # right column
    s.clip("wpl", "InventoryBar", x=COLUMN_X, y=vy)
    s.clip("s_map", "SmallMap", x=SMALL_MAP[0], y=SMALL_MAP[1])
    # title bar: the party, the clock and the console (both for the debug build), the way back
    s.clip("ranks_mc", "RanksBar", x=RANK_X)
    s.clip("time_mc", "ClockDisplay", x=356, y=25)
    gx, gy = 468, 14  # no frame art of its own: it hides with the console outside the debug build
    s.text("t_gt", "", gx, gy, 100, 22, L.SMALL, L.TEXT, input=True, bg=True, bgColor="#0b0d12")
    s.clip("gt_btn", "DebugRunButton", x=gx + 100 + 36, y=25)
    s.text(None, "雾馆迷踪", 640, L.text_top(25, L.DIALOGUE), 140, 28, L.DIALOGUE, L.TEXT_DIM, mouse=False)
    # the four buttons, bottom right
    w, h = PLAY_BUTTON
    for i, (name, label, icon) in enumerate(PLAY_BUTTONS):
        cx = 738 + (i % 2) * (w + 6)
        cy = 518 + (i // 2) * (h + 6)
        s.clip(name, "PlayButton_" + name, x=cx, y=cy)
    # overlays: the item view over the view, the story panel over everything but its text
    s.clip("ck", "ItemView")
    s.clip("jq", "StoryPanel")
    x, y, w, h = TT
    s.text("tt", "", x, y, w, h, L.SMALL, L.TEXT, html=True, multiline=True, bg=False)
    x, y, w, h = TD
    s.text("td", "", x, y, w, h, L.DIALOGUE, L.TEXT_HI, html=True, multiline=True, leading=4)
    x, y, w, h, step = CHOICE
    for i in range(4):
        s.text("s%d" % (i + 1), "", x, y + i * step, w, h, L.DIALOGUE, L.IDLE)
    s.clip("next_tt", "NextLineMark", x=TEXT_RIGHT - 18, y=582, visible=False, mouse=False)
    s.clip("textEnd", "TextEndMark", x=TEXT_RIGHT - 48, y=586, alpha=0, mouse=False)
    s.clip("map", "BigMap", visible=False)
    s.clip("black", "FadeClip", mouse=False)


BUILDERS = (build_loops, build_root, build_start, build_notice, build_monologue, build_menu, build_name_screen,
            build_exit, build_guide, build_placeholder_panel, build_waiting, build_play_screen, build_check_box,
            build_option, build_slider, build_option_more, build_tips_un_auto_move, build_tips_hou_ri_tan)


# What the code writes into the empty fields, for --sample previews only.
SAMPLE = {
    ("NoticeTips", "title"): "友情提示",
    ("NoticeTips", "note"): "1.本游戏是PC游戏《Quillmere3》的安卓移植版，鉴于安卓系统版本众多，测试期间若游戏无法正常运行，"
                            "可联系作者申领游戏的PC版本；\n"
                            "2.<font color='#00ffff'>本游戏为阶段性测试版本，主要测试角色4（P线）篇章的序章内容，新增3个结局，"
                            "目前共计9个结局，欢迎各位玩家自由探索；</font>\n"
                            "3.本游戏中部分谜题需要辨别颜色，色盲或色弱玩家可能需要其他人、工具或软件的帮助；\n"
                            "4.本游戏在特定情况下可自动保存游戏进度，但强烈建议玩家手动保存游戏进度，不要过于依赖“自动保存”功能。",
    ("TitleMonologue", "t"): "雨下了一整夜。\n醒来的时候，四周只有冰冷的墙壁，\n和一扇从外面锁上的门。",
    ("ID", "t"): "请输入玩家名称",
    ("ID", "tips"): "名称不能为空",
    ("PlaceholderPanel", "title"): "读取进度",
    ("PlaceholderPanel", "note"): "存档与读档界面正在整理中，\n敬请期待。",
    ("PlayScreen", "note"): "序章正在整理中……\n点击“返回菜单”回到主菜单。",
    ("ItemView", "info"): "一把生了锈的铜钥匙，齿纹磨得很浅。\n柄上刻着一个模糊的数字。",
}


def sample_play():
    """The play screen as it looks mid-play: a party of six, texts, a chosen slot, page 2."""
    for c in range(len(P.BUST_COLORS)):
        b = symbol("Sample_Bust%d" % c)
        b.layers = [dict(e) for e in copy.deepcopy(SYMBOLS["Portrait"].layers) if e.get("frames") == c + 2]
        for e in b.layers:
            e.pop("frames")
    ranks = symbol("Sample_RanksBar")
    ranks.layers = copy.deepcopy(SYMBOLS["RanksBar"].layers)
    letters = iter(("<font color='#00ff00'>A</font>", "<font color='#ffcc00'>C</font>",
                    "<font color='#ff0000'>E</font>", "<font color='#ffff00'>B</font>",
                    "<font color='#ff99ff'>D</font>", "<font color='#00ff00'>A</font>"))
    for e in ranks.layers:
        name = e.get("name", "")
        if name.startswith("mc"):
            e["symbol"] = "Sample_Bust" + name[2:]
        elif name.startswith("t"):
            e["text"].update(text=next(letters), html=True, bg=True, bgColor="#333333")
        elif name == "r2":
            e["alpha"] = 0.45
    bar = symbol("Sample_InventoryBar")
    bar.layers = copy.deepcopy(SYMBOLS["InventoryBar"].layers)
    chosen = symbol("Sample_SelectionAt2")
    chosen.layers = [dict(e) for e in copy.deepcopy(SYMBOLS["SelectionFrame"].layers) if e.get("frames") == 4]
    for e in chosen.layers:
        e.pop("frames")
    current = symbol("Sample_PageCurrent")
    current.layers = [dict(e) for e in copy.deepcopy(SYMBOLS["PageButton2"].layers) if e.get("frames") == 2]
    for e in current.layers:
        e.pop("frames")
    for e in bar.layers:
        if e.get("name") == "xz":
            e["symbol"] = "Sample_SelectionAt2"
        elif e.get("name") == "p2":
            e["symbol"] = "Sample_PageCurrent"
    play = symbol("Sample_PlayScreen")
    play.layers = copy.deepcopy(SYMBOLS["PlayScreen"].layers)
    texts = {"tt": "获得了“<font color='#00ff00'>铜钥匙</font>”。",
             "td": "<font color='%s'>【???】</font>门的另一边好像有人……要过去看看吗？" % L.BRASS_HI,
             "s1": "·推门进去", "s2": "·先在走廊里等一等", "s3": "·回头离开"}
    for e in play.layers:
        name = e.get("name")
        if name == "ranks_mc":
            e["symbol"] = "Sample_RanksBar"
        elif name == "wpl":
            e["symbol"] = "Sample_InventoryBar"
        elif name in ("next_tt",):
            e.pop("visible", None)
        elif name == "textEnd":
            e.pop("alpha", None)
        elif name in texts:
            e["text"]["text"] = texts[name]
        elif name == "note":
            e["text"]["text"] = ""
    # the choice under the pointer, as the code shows it
    for e in play.layers:
        if e.get("name") == "s1":
            e["text"].update(color="#000000", bg=True, bgColor=L.HOVER)
    # the item view over it, opened
    for over in ("ItemView",):
        c = symbol("Sample_Play" + over)
        c.clip(None, "PlayScreen")
        c.layers += [dict(e) for e in copy.deepcopy(SYMBOLS[over].layers) if e.get("frames", 2) in (2, [1, 2])]
        for e in c.layers[1:]:
            e.pop("frames", None)


def fill_samples():
    for (sym, name), text in SAMPLE.items():
        for e in SYMBOLS[sym].layers:
            if e.get("name") == name and "text" in e:
                e["text"]["text"] = text
    # the cover hides the monologue until the code fades it
    SYMBOLS["MonologueCover"].layers[0]["alpha"] = 0
    # the overlays as the player sees them, over the menu picture
    for over in ("ID", "ExitGame", "PlaceholderPanel", "Ckgl"):
        c = symbol("Sample_" + over, SYMBOLS[over].frames)
        c.clip(None, "MenuArt")
        c.clip(None, "NightRim")
        c.clip(None, over)
    # the cover over the menu, its entries inlined so a preview of frame N
    # shows the fade at N (a preview moves only the top clip's timeline)
    c = symbol("Sample_Waiting", SYMBOLS["Waiting"].frames)
    c.clip(None, "MenuArt")
    c.clip(None, "NightRim")
    c.layers += copy.deepcopy(SYMBOLS["Waiting"].layers)
    # the dialogs of the play screen, over it
    for over in ("Option", "TipsUnAutoMove"):
        c = symbol("Sample_" + over)
        c.clip(None, "PlayScreen")
        c.clip(None, over)
    c = symbol("Sample_TipsForHouRiTan")
    c.clip(None, "MenuArt")
    c.clip(None, "NightRim")
    c.clip(None, "TipsForHouRiTan")
    # the options with two switches on (the code turns the boxes to frame 2)
    symbol("Sample_CheckBoxOn").shapes(L.check_box(CHECK, ticked=True))
    for e in SYMBOLS["Option"].layers:
        if e.get("name") in ("b_music", "b_tips"):
            e["symbol"] = "Sample_CheckBoxOn"
    sample_play()
    c = symbol("Sample_Notice")
    c.clip(None, "NoticeScreen")
    c.clip(None, "NoticeTips")
    c.clip(None, "NoticeOk", x=450, y=468)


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
