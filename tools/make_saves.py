#!/usr/bin/env python3
"""Writes assets/clips/saves.json: the save/load screen, the autosave badge,
the camera's capture clip and the photo album, in the look of docs/LOOK.md.

Save/load screen `SaveLoad` (frame 1 save, 2 load): 18 slot buttons b1..b18
(SlotButton: fields num, m, d, line, time, the frame clip kuang and the
picture well where the code puts the thumbnail), the back field back_btn,
the status line t_msg and the clip tips (SlotTips: 1 closed, 2 the
question tt/yes/no, 3 and 4 the two help pages with their buttons in mc).
Album `Album` (placed by the code at (150, 50) of the play screen, so its
full-size photo at (0, 25) sits in the middle): back, up, down, black,
t_page, ask (yes, no) and mc with the frames f0..f5 and the delete buttons
x0..x5. `TakePic`: 11 frames of flash and viewfinder with the field t.
`AutoSave`: the badge (drawn at twice the size it is shown, a margin to its left).

Usage: python3 tools/make_saves.py [--out FILE]
Deterministic.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from art import icons as I  # noqa: E402
from art import look as L  # noqa: E402
from art.shapes import Symbol, diamond, ellipse, grad, line, poly, rect, round_rect_points  # noqa: E402
from art.shapes import glow as G  # noqa: E402
from art.shapes import write_symbols  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "clips", "saves.json")

SYMBOLS = {}


def symbol(name, frames=1, labels=None):
    s = Symbol(frames, labels)
    SYMBOLS[name] = s
    return s


def label_clip(name, label, w, h, size=L.DIALOGUE, primary=False):
    """A button clip centred on (0, 0); its label lets the pointer through to the plate."""
    b = symbol(name)
    b.shapes(L.plate(0, 0, w, h, primary))
    b.text(None, label, -w / 2, L.text_top(0, size), w, h, size, L.TEXT_HI, "center", mouse=False)
    return b


# ---------------------------------------------------------------- save/load screen

SLOT_W, SLOT_H = 280, 70          # one slot button
SLOT_COLS, SLOT_X0, SLOT_DX = 3, 18, 290
SLOT_Y0, SLOT_DY = 96, 76         # first row's top, rows apart
THUMB = (9, 10, 75, 50)           # the picture well inside a slot: x, y, w, h (a 1/8 photo)


def build_slot():
    k = symbol("SlotKuang")
    # the highlight frame; the code sets its alpha (1 under the pointer, 0.5 else)
    k.shapes([line(round_rect_points(1, 1, SLOT_W - 2, SLOT_H - 2, 5), L.BRASS, 1.6, 0.9, closed=True),
              line(round_rect_points(4, 4, SLOT_W - 8, SLOT_H - 8, 3), L.BRASS_HI, 0.8, 0.25, closed=True)],
             mouse=False)
    s = symbol("SlotButton")
    x, y, w, h = THUMB
    s.shapes([rect(0, 0, SLOT_W, SLOT_H, "#0b0d12", 0.82, radius=6),
              grad(2, 2, SLOT_W - 4, SLOT_H * 0.5, "#323846", "#323846", 0.45, 0),
              grad(2, SLOT_H * 0.55, SLOT_W - 4, SLOT_H * 0.45 - 2, "#000000", "#000000", 0, 0.35),
              # the picture well: a sunken mat with a brass hairline
              rect(x - 3, y - 3, w + 6, h + 6, L.BRASS_DK, radius=2),
              rect(x - 1, y - 1, w + 2, h + 2, "#05060a"),
              line([(x + w * 0.3, y + h * 0.62), (x + w * 0.45, y + h * 0.4), (x + w * 0.58, y + h * 0.55),
                    (x + w * 0.68, y + h * 0.45), (x + w * 0.8, y + h * 0.62)], L.FOG_DK, 1.2, 0.8),
              ellipse(x + w * 0.72, y + h * 0.28, 4, 4, L.FOG_DK, 0.8),
              # the route letter's seal at the right
              ellipse(SLOT_W - 26, 22, 15, 15, L.BRASS_DK), ellipse(SLOT_W - 26, 22, 13, 13, "#181c25"),
              line([(SLOT_W - 26 + 13 * c, 22 + 13 * s_) for c, s_ in
                    [(1, 0), (0.7, 0.7), (0, 1), (-0.7, 0.7), (-1, 0), (-0.7, -0.7), (0, -1), (0.7, -0.7)]],
                   L.BRASS_LO, 1, 0.9, closed=True)])
    s.text("num", "", x, y + h - 17, 22, 18, L.SMALL, L.TEXT_HI, "center", mouse=False, bg=True,
           bgColor="#000000", bgAlpha=0.6)
    # the room title ends short of the route letter's seal (SaveLoad shrinks a long one to fit)
    s.text("m", "", 94, 6, SLOT_W - 44 - 94, 24, L.DIALOGUE, L.TEXT_HI, mouse=False)
    s.text("d", "", 94, 30, 180, 20, L.SMALL, L.TEXT, mouse=False)
    s.text("time", "", 94, 48, 180, 20, L.SMALL, L.TEXT_DIM, mouse=False)
    s.text("line", "", SLOT_W - 41, L.text_top(22, L.DIALOGUE), 30, 24, L.DIALOGUE, L.LAMP, "center",
           mouse=False, bold=True)
    s.clip("kuang", "SlotKuang", mouse=False)


def build_slot_tips():
    # frame 1 closed; 2 the question; 3 and 4 the help pages
    t = symbol("SlotTips", 4)
    px, py, pw, ph = 230, 200, 440, 210
    t.shapes(L.backdrop(0.55) + L.panel(px, py, pw, ph), frames=[2, 4])
    t.text("tt", "", px + 30, py + 40, pw - 60, 80, L.DIALOGUE + 2, L.TEXT, "center", frames=2, multiline=True,
           leading=10, mouse=False)
    t.clip("yes", "SlotYes", frames=2, x=450 - 75, y=py + 158)
    t.clip("no", "SlotNo", frames=2, x=450 + 75, y=py + 158)
    for f, (title, body) in enumerate(HELP, start=3):
        t.text(None, title, px, L.text_top(py + 34, L.DIALOGUE + 2), pw, 30, L.DIALOGUE + 2, L.TEXT_HI, "center",
               frames=f, mouse=False)
        t.text(None, body, px + 34, py + 62, pw - 68, 96, L.BODY, L.TEXT, frames=f, html=True, multiline=True,
               leading=8, mouse=False)
        t.clip("mc", "SlotHelp%d" % (f - 2), frames=f)
    label_clip("SlotYes", "确定", 116, 40, primary=True)
    label_clip("SlotNo", "取消", 116, 40)
    label_clip("SlotGo", "下一页", 116, 40, primary=True)
    label_clip("SlotBack", "上一页", 116, 40)
    label_clip("SlotOk", "知道了", 116, 40, primary=True)
    label_clip("SlotSkip", "不再提示", 116, 40)
    h1 = symbol("SlotHelp1")
    h1.clip("skip", "SlotSkip", x=450 - 75, y=py + 176)
    h1.clip("go", "SlotGo", x=450 + 75, y=py + 176)
    h2 = symbol("SlotHelp2")
    h2.clip("skip", "SlotSkip", x=450 - 130, y=py + 176)
    h2.clip("back", "SlotBack", x=450, y=py + 176)
    h2.clip("ok", "SlotOk", x=450 + 130, y=py + 176)


def key(text):
    return "<font color='%s'>%s</font>" % (L.LAMP, text)


HELP = (("存档说明（1/2）",
         "%s是自动存档：每段剧情结束时，游戏会自己保存到这里，手动存档不能选它。<br>"
         "手动存档请选%s。" % (key("档案1"), key("档案2至18"))),
        ("存档说明（2/2）",
         "每个档案都记着存档时的%s、所在房间、日期时间、游戏时长和路线字母。<br>"
         "覆盖或读取档案前，都会先问你一次。" % key("画面")))


def build_save_load():
    s = symbol("SaveLoad", 2)
    s.shapes(L.screen_ground())
    s.shapes(L.ornament_rule(450, 78, 250))
    s.text(None, "保存进度", 300, L.text_top(48, L.TITLE), 300, 40, L.TITLE, L.TEXT_HI, "center", frames=1,
           mouse=False)
    s.text(None, "读取进度", 300, L.text_top(48, L.TITLE), 300, 40, L.TITLE, L.TEXT_HI, "center", frames=2,
           mouse=False)
    s.shapes(I.at(I.ledger(), 250, 48, 0.8) + I.at(I.ledger(), 650, 48, 0.8))
    for i in range(18):
        col, row = i % SLOT_COLS, i // SLOT_COLS
        s.clip("b%d" % (i + 1), "SlotButton", x=SLOT_X0 + col * SLOT_DX, y=SLOT_Y0 + row * SLOT_DY)
    s.text("t_msg", "", 40, 560, 560, 26, L.BODY, L.WARN, mouse=False)
    L.button(s, "back_btn", "返回", 790, 566, 140, 40)
    s.clip("tips", "SlotTips")


# ---------------------------------------------------------------- autosave badge

def build_autosave():
    b = symbol("AutoSave")
    w, h = 260, 64
    m = 10  # the code rests the badge at x 0: its shadow starts inside the stage
    b.shapes(I.at(G(w / 2, h / 2, w / 2 + 6, h / 2 + 6, "#000000", 0.5) +
                  [rect(0, 0, w, h, L.BRASS_LO, radius=10), rect(2, 2, w - 4, h - 4, "#14171f", radius=9),
                   grad(4, 3, w - 8, h * 0.5, "#3a3f4c", "#3a3f4c", 0.7, 0)] + I.at(I.ledger(), 36, 32, 1.05) +
                  [diamond(w - 18, h / 2, 4, L.BRASS, 0.9)], m, 0), mouse=False)
    b.text(None, "自动存档完成", m + 66, L.text_top(h / 2, 24), 180, 34, 24, L.TEXT_HI, mouse=False)


# ---------------------------------------------------------------- camera

def build_take_pic():
    # drawn in the view's coordinates (the code places it at y 50)
    t = symbol("TakePic", 11)
    flash = [{"f": 1, "alpha": 0.95}, {"f": 2, "alpha": 0.8}, {"f": 7, "alpha": 0}, {"f": 11, "alpha": 0}]
    t.shapes([rect(0, 0, 600, 400, "#fff8ea")], keys=flash, mouse=False)
    # the shutter blades close and open again over the first frames
    blades = [{"f": 1, "alpha": 0.9}, {"f": 3, "alpha": 0.5}, {"f": 5, "alpha": 0}, {"f": 11, "alpha": 0}]
    t.shapes([rect(0, 0, 600, 60, "#000000"), rect(0, 340, 600, 60, "#000000")], keys=blades, mouse=False)
    marks = []
    for cx, cy, sx, sy in ((40, 40, 1, 1), (560, 40, -1, 1), (40, 360, 1, -1), (560, 360, -1, -1)):
        marks.append(line([(cx, cy + sy * 34), (cx, cy), (cx + sx * 34, cy)], "#ffffff", 3, 0.9))
    marks += [line([(290, 200), (310, 200)], "#ffffff", 2, 0.8), line([(300, 190), (300, 210)], "#ffffff", 2, 0.8),
              ellipse(560, 28, 6, 6, L.WARN, 0.95)]
    t.shapes(marks, mouse=False)
    t.text("t", "", 240, 352, 120, 28, L.DIALOGUE, "#ffffff", "center", mouse=False)


AL_X, AL_Y = 150, 50   # where the code puts the album on the play screen
FRAME_W, FRAME_H = 170, 120
GRID_X = (250, 450, 650)  # frame centres on the stage
GRID_Y = (205, 355)


def local(x, y):
    return x - AL_X, y - AL_Y


def build_album():
    f = symbol("AlbumFrame")
    f.shapes([rect(3, 5, FRAME_W, FRAME_H, "#000000", 0.45, radius=3),
              rect(0, 0, FRAME_W, FRAME_H, "#e9e1cf", radius=3),
              rect(4, 4, FRAME_W - 8, FRAME_H - 8, "#d9cfb8", radius=2),
              rect(9, 9, 152, 102, "#2a2620"),
              rect(10, 10, 150, 100, "#141210"),
              # an empty frame shows the shape of a picture to come
              line([(48, 82), (72, 52), (92, 72), (108, 60), (124, 82)], "#3a352c", 2, 0.9),
              ellipse(112, 38, 7, 7, "#3a352c", 0.9)])
    x = symbol("AlbumDelete")
    x.shapes([ellipse(0, 0, 13, 13, "#000000", 0.5), ellipse(0, 0, 12, 12, L.BRASS_LO),
              ellipse(0, 0, 10.5, 10.5, "#3a1c16"),
              line([(-4.5, -4.5), (4.5, 4.5)], L.TEXT_HI, 2.2), line([(-4.5, 4.5), (4.5, -4.5)], L.TEXT_HI, 2.2)])
    g = symbol("AlbumGrid")
    for k in range(6):
        cx, cy = GRID_X[k % 3], GRID_Y[k // 3]
        lx, ly = local(cx - FRAME_W / 2, cy - FRAME_H / 2)
        g.clip("f%d" % k, "AlbumFrame", x=lx, y=ly)
    for k in range(6):
        cx, cy = GRID_X[k % 3], GRID_Y[k // 3]
        lx, ly = local(cx + FRAME_W / 2 - 4, cy - FRAME_H / 2 + 4)
        g.clip("x%d" % k, "AlbumDelete", x=lx, y=ly)

    a = symbol("Album")
    ox, oy = -AL_X, -AL_Y
    a.shapes(L.backdrop(0.7), x=ox, y=oy)
    px, py, pw, ph = 110, 44, 680, 530
    a.shapes(L.panel(px, py, pw, ph, heading_y=py + 66, heading_half=200), x=ox, y=oy)
    a.shapes(I.at(I.camera(), 450 - 64, py + 36, 0.7), x=ox, y=oy)
    lx, ly = local(450 - 40, L.text_top(py + 36, L.TITLE))
    a.text(None, "相册", lx, ly, 110, 40, L.TITLE, L.TEXT_HI, "center", mouse=False)
    a.clip("mc", "AlbumGrid")
    lx, ly = local(300, 448)
    a.text("t_page", "", lx, ly, 300, 24, L.BODY, L.TEXT_DIM, "center", mouse=False)
    label_clip("AlbumUp", "上一页", 110, 38)
    label_clip("AlbumDown", "下一页", 110, 38)
    label_clip("AlbumBack", "返回", 120, 40, primary=True)
    for name, sym, cx, cy in (("up", "AlbumUp", 290, 510), ("down", "AlbumDown", 610, 510),
                              ("back", "AlbumBack", 450, 510)):
        lx, ly = local(cx, cy)
        a.clip(name, sym, x=lx, y=ly)
    # the full-size photo's backdrop; the photo goes above it
    b = symbol("AlbumBlack")
    b.shapes([rect(0, 0, 900, 600, "#000000", 0.88),
              rect(AL_X - 6, AL_Y + 25 - 6, 612, 412, L.BRASS_LO, radius=3),
              rect(AL_X - 2, AL_Y + 25 - 2, 604, 404, "#000000")])
    b.text(None, "点击任意处返回", 300, AL_Y + 25 + 412, 300, 24, L.BODY, L.TEXT_DIM, "center", mouse=False)
    a.clip("black", "AlbumBlack", x=ox, y=oy)
    # the delete question
    q = symbol("AlbumAsk")
    qx, qy, qw, qh = 270, 220, 360, 170
    q.shapes(L.backdrop(0.5) + L.panel(qx, qy, qw, qh))
    q.text(None, "确定删除这张照片吗？", qx, L.text_top(qy + 58, L.DIALOGUE + 2), qw, 32, L.DIALOGUE + 2, L.TEXT,
           "center", mouse=False)
    q.clip("yes", "SlotYes", x=450 - 75, y=qy + 122)
    q.clip("no", "SlotNo", x=450 + 75, y=qy + 122)
    a.clip("ask", "AlbumAsk", x=ox, y=oy)


BUILDERS = (build_slot, build_slot_tips, build_save_load, build_autosave, build_take_pic, build_album)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=OUT)
    args = ap.parse_args()
    for b in BUILDERS:
        b()
    write_symbols(args.out, SYMBOLS, ROOT)


if __name__ == "__main__":
    main()
