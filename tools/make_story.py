#!/usr/bin/env python3
"""Writes assets/clips/story.json: the story panel and everything the story
player drives on it (portraits with their expressions, the speaker marker,
the window portraits, the pictures by label, the screen cover, the entrance
animation, the replay mark), the profile card, the tips box, the hint and
fast-forward buttons, the new-objective badge, and the photo wall of room 2
(its board and six photos).

Usage: python3 tools/make_story.py [--out FILE]
Deterministic. The look follows docs/LOOK.md (tools/art/look.py).
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from art import look as L  # noqa: E402
from art import play as P  # noqa: E402
from art import story as T  # noqa: E402
from art.shapes import Symbol, diamond, glow, grad, line, poly, rect, round_rect_points  # noqa: E402
from art.shapes import write_symbols  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "clips", "story.json")
SYMBOLS = {}

VIEW_H, BAND_Y = 400, 450
CHOICE = (40, 511, 600, 22, 22)  # the play screen's choice lines s1..s4 (CHOICE of tools/make_screens.py)
CHARACTERS = 9     # portraits of characters 1..8: frames 2..9 (frame c + 1), frame 1 empty
ENTRANCE = 12      # frames of the panel's entrance


def symbol(name, frames=1, labels=None):
    s = Symbol(frames, labels)
    SYMBOLS[name] = s
    return s


def build_story_panel():
    jq = symbol("StoryPanel", 2)  # frame 1 closed: nothing; frame 2 open over the whole stage
    out = [rect(0, 0, L.W, L.H, "#040508")]  # opaque: no ghost of the play screen behind the story
    out += glow(450, 250, 480, 300, L.FOG_DK, 0.45) + glow(450, 60, 400, 60, L.BRASS, 0.05)
    # No frame on the panel itself: an empty brass frame over the dark reads as a picture
    # that failed to load, so the frame comes with each picture (StoryPic). The dark well
    # stays, so the play screen does not show through as a ghost.
    out += [rect(16, 56, L.W - 32, VIEW_H - 12, "#000000", 0.6, radius=3)]
    out += L.ornament_rule(450, 28, 260, L.BRASS, 0.55, gap=12)
    out += [grad(0, BAND_Y - 6, L.W, 6, "#000000", "#000000", 0, 0.6, hit=False),
            rect(0, BAND_Y, L.W, L.H - BAND_Y, "#000000")]  # opaque: the play screen's buttons must not show through
    out += L.ornament_rule(450, BAND_Y, 380, L.BRASS, 0.7)
    jq.shapes(out + P.soft_edges(L.W, L.H, "#000000", 0.5, 140), frames=2)
    # the children stay on both frames; the story player resets them when a scene starts
    jq.clip("pic", "StoryPic", frames=[1, 2], mouse=False)
    jq.clip("wrw", "WindowRow", frames=[1, 2], mouse=False)
    jq.clip("rw", "PortraitRow", frames=[1, 2], mouse=False)
    jq.clip("black", "StoryCover", frames=[1, 2], alpha=0, mouse=False)
    jq.clip("rec", "ReplayMark", frames=[1, 2], x=812, y=72, alpha=0, mouse=False)
    jq.clip("hk", "StoryEntrance", frames=[1, 2], visible=False, mouse=False)
    # a plate under each choice line: the story player shows one for each option it offers
    x, y, w, h, step = CHOICE
    for k in range(4):
        jq.clip("o%d" % (k + 1), "ChoicePlate", frames=[1, 2], x=x, y=y + k * step, visible=False, mouse=False)
    symbol("StoryCover").shapes([rect(0, 0, L.W, L.H, "#000000", hit=False)], mouse=False)


def build_choice_plate():
    """An option: a dark band in a brass hairline, a brass marker before the words. Drawn from the
    choice line's top left; hidden until the story player offers the option; the line's own hover
    colours lie over the band."""
    _, _, w, h, _ = CHOICE
    plate = symbol("ChoicePlate")
    plate.shapes([rect(-18, 0, w + 24, h - 1, "#0b0d12", 0.9, radius=3, hit=False),
                  line(round_rect_points(-17.5, 0.5, w + 23, h - 2, 3), L.BRASS_LO, 1, 0.85, closed=True, hit=False),
                  grad(-17, 1, w + 22, 1, L.BRASS_HI, L.BRASS_HI, 0.25, 0, horizontal=True, hit=False),
                  diamond(-9, h / 2 - 0.5, 3.5, L.BRASS, hit=False),
                  diamond(-9, h / 2 - 0.5, 1.5, L.BRASS_HI, hit=False)], mouse=False)


def build_entrance():
    """The panel opens from black: a cover lifts and a brass rule draws out from the middle."""
    e = symbol("StoryEntrance", ENTRANCE)
    for f in range(1, ENTRANCE + 1):
        t = (f - 1) / (ENTRANCE - 1)
        cmds = []
        if t < 1:
            cmds.append(rect(0, 0, L.W, L.H, "#000000", (1 - t) ** 1.6, hit=False))
            half = 420 * min(1, t * 1.4)
            cmds += [grad(450 - half, BAND_Y, half, 1.5, L.BRASS_HI, L.BRASS_HI, 0, 0.9, horizontal=True, hit=False),
                     grad(450, BAND_Y, half, 1.5, L.BRASS_HI, L.BRASS_HI, 0.9, 0, horizontal=True, hit=False)]
        else:
            cmds.append(rect(0, 0, 1, 1, "#000000", 0, hit=False))
        e.shapes(cmds, frames=f, mouse=False)


def build_portraits():
    # a row: frame N lays out N slots named rw + N*k, spread over the panel, standing on the band
    row = symbol("PortraitRow", 6)
    s = T.BUST
    for n in range(1, 7):
        for k in range(1, n + 1):
            cx = L.W * k / (n + 1)
            row.clip("rw%d" % (n * k), "StorySlot", frames=n, x=cx - s / 2, y=BAND_Y - s, mouse=False)
    slot = symbol("StorySlot", CHARACTERS + 1)  # frame 1 empty, frame c + 1 character c
    for c in range(1, CHARACTERS):  # the player (0) never stands on stage
        slot.clip("mc", "Face%d" % c, frames=c + 1)
        slot.clip("jt", "SpeakerMark", frames=c + 1, visible=False)
    for c in range(1, CHARACTERS):
        f = symbol("Face%d" % c, len(T.EXPRESSIONS), {e: i + 1 for i, e in enumerate(T.EXPRESSIONS)})
        f.shapes(T.bust(c), mouse=False)
        for i, e in enumerate(T.EXPRESSIONS):
            marks = T.face(c, e)
            if marks:
                f.shapes(marks, frames=i + 1, mouse=False)
    symbol("SpeakerMark").shapes(T.speaker_mark(), mouse=False)
    # the window portraits: six small frames along the top of the picture
    w = symbol("WindowRow")
    for k in range(1, 7):
        w.clip("mc%d" % k, "WindowFace", x=40 + (k - 1) * 82, y=72, mouse=False)
    wf = symbol("WindowFace", CHARACTERS + 1)  # frame 1 empty, frame c + 1 character c
    for c in range(1, CHARACTERS):
        wf.shapes([rect(-3, -3, 70, 70, L.BRASS_LO, radius=3), rect(-1, -1, 66, 66, "#0a0c11", radius=2)] +
                  T.bust(c, 64) + T.face(c, "一般", 64), frames=c + 1, mouse=False)


def build_pictures():
    labels = {"empty": 1}
    for i, (label, _) in enumerate(T.PICTURES):
        labels[label] = i + 2
    last = len(T.PICTURES) + 1
    p = symbol("StoryPic", last, labels)
    for i, (_, draw) in enumerate(T.PICTURES):
        p.shapes(draw(), frames=i + 2, mouse=False)
    # the cover and the frame belong to a picture: frame 1 (no picture) has neither
    x, y, w, h = T.PIC
    p.clip("black", "PicCover", frames=[2, last], alpha=0, mouse=False)
    symbol("PicCover").shapes([rect(x, y, w, h, "#000000", hit=False)], mouse=False)
    p.clip("frame", "PicFrame", frames=[2, last], mouse=False)
    frame = [line(round_rect_points(16.5, 56.5, L.W - 33, VIEW_H - 13, 3), L.BRASS_LO, 1.2, 0.8, closed=True),
             line(round_rect_points(22.5, 62.5, L.W - 45, VIEW_H - 25, 2), L.BRASS, 1, 0.25, closed=True)]
    for cx, cy, sx, sy in ((19, 59, 1, 1), (L.W - 19, 59, -1, 1), (19, 50 + VIEW_H - 9, 1, -1),
                           (L.W - 19, 50 + VIEW_H - 9, -1, -1)):
        frame += L.corner(cx, cy, sx, sy, 16)
    symbol("PicFrame").shapes([dict(c, hit=False) for c in frame], mouse=False)


def build_marks():
    r = symbol("ReplayMark")
    r.shapes(L.plate(0, 0, 88, 26, primary=True), mouse=False)
    r.text(None, "情节回放", -44, L.text_top(0, L.SMALL), 88, 26, L.SMALL, "#ffff00", "center", mouse=False)
    # the new-objective badge: its plate `mc` is what the play controller tests
    b = symbol("NewMission")
    b.clip("mc", "NewMissionPlate")
    b.text("t", "", 0, L.text_top(16, L.SMALL), 120, 24, L.SMALL, L.GOT, "center", mouse=False)
    symbol("NewMissionPlate").shapes(glow(60, 16, 60, 16, L.LAMP, 0.2, rings=3) +
                                     [rect(0, 0, 120, 32, "#0b0d12", 0.92, radius=4),
                                      line(round_rect_points(0.5, 0.5, 119, 31, 4), L.LAMP, 1.2, 0.9, closed=True)])
    # the hint button
    m = symbol("MitiTips")
    m.shapes(glow(36, 22, 40, 24, L.LAMP, 0.25, rings=3) + [rect(0, 0, 72, 44, "#0b0d12", 0.95, radius=5),
             line(round_rect_points(0.5, 0.5, 71, 43, 5), L.LAMP, 1.4, 0.95, closed=True)] +
             [poly([(14, 28), (20, 12), (26, 28)], L.LAMP), rect(18, 30, 4, 3, L.LAMP)])
    m.text(None, "提示", 28, L.text_top(22, L.DIALOGUE), 40, 26, L.DIALOGUE, L.TEXT_HI, mouse=False)
    # the identity door's button: the same lamp plate, wider, named for what it does (the check),
    # so 提示 is only ever a hint
    v = symbol("IdCheckTips")
    v.shapes(glow(52, 22, 56, 24, L.LAMP, 0.25, rings=3) + [rect(0, 0, 104, 44, "#0b0d12", 0.95, radius=5),
             line(round_rect_points(0.5, 0.5, 103, 43, 5), L.LAMP, 1.4, 0.95, closed=True)] +
             [line(round_rect_points(10.5, 13.5, 14, 18, 2), L.LAMP, 1.4, 1, closed=True),
              rect(14, 18, 6, 5, L.LAMP), rect(14, 25, 7, 1.5, L.LAMP)])
    v.text(None, "身份验证", 28, L.text_top(22, L.DIALOGUE), 72, 26, L.DIALOGUE, L.TEXT_HI, mouse=False)
    # the solve-for-me button: a key, in brass so it never reads as the hint lamp beside it
    d = symbol("DjTips")
    d.shapes(glow(36, 22, 40, 24, L.BRASS, 0.22, rings=3) + [rect(0, 0, 72, 44, "#0b0d12", 0.95, radius=5),
             line(round_rect_points(0.5, 0.5, 71, 43, 5), L.BRASS, 1.4, 0.95, closed=True)] +
             [line(round_rect_points(9.5, 15.5, 9, 9, 4.5), L.BRASS, 2, 1, closed=True),
              rect(18, 19, 10, 2.5, L.BRASS), rect(23, 21, 2, 4, L.BRASS), rect(26, 21, 2, 3, L.BRASS)])
    d.text(None, "代解", 28, L.text_top(22, L.DIALOGUE), 40, 26, L.DIALOGUE, L.TEXT_HI, mouse=False)
    # the fast-forward button: frames 1..21 blink, "end" rests
    n = 21
    k = symbol("KuaiJin", n + 1, {"end": n + 1})
    plate = [rect(0, 0, 80, 34, "#0b0d12", 0.92, radius=4)]
    arrows = [poly([(12, 9), (24, 17), (12, 25)], L.LAMP), poly([(24, 9), (36, 17), (24, 25)], L.LAMP)]
    for f in range(1, n + 1):
        a = 0.35 + 0.65 * abs((f - 1) / (n - 1) * 2 - 1)
        k.shapes(plate + glow(40, 17, 44, 20, L.LAMP, 0.3 * a, rings=3) +
                 [line(round_rect_points(0.5, 0.5, 79, 33, 4), L.LAMP, 1.2, a, closed=True)] +
                 [dict(c, alpha=a) for c in arrows], frames=f)
    # at rest the button is not there at all: it sits over the view, where it would
    # cover doors and take their clicks while nothing can be skipped
    k.text(None, "快进", 40, L.text_top(17, L.SMALL), 36, 20, L.SMALL, L.TEXT_HI, frames=[1, n], mouse=False)


# What each tip points at, in the box's own units: the stage for most tips; for the tips
# the bar places over an item's cell (6, 7, 10) the cell itself, 60 x 60 from (0, 0).
# The frames follow the play screen and the map (tools/make_screens.py, tools/make_map.py).
CELL = (2, 2, 56, 56)
TIP_AIM = {1: (8, 108, 124, 36),       # the new-objective badge
           2: (614, 222, 272, 218),    # the small map
           3: (230, 200, 200, 140),    # the rooms on the big map
           4: (667, 506, 100, 40),     # the map's 前往
           5: (298, 16, 344, 30),      # the map's objective line
           6: CELL, 7: CELL, 10: CELL,
           8: (82, 187, 150, 150),     # the picture in the item view
           9: (268, 277, 64, 57),      # the code box on the meeting room's table (room 1, view 1)
           11: (38, 153, 60, 271),     # the meeting room's door 211 (room 1, view 3)
           12: (614, 222, 272, 218),   # the small map
           13: (614, 222, 272, 218),   # the small map
           14: (783, 497, 98, 48),     # 拍照
           15: (689, 497, 98, 48),     # 相册
           16: (26, 376, 80, 52)}      # the solve-for-me button's place
# Where each card lies: the side of the frame it sits on.
TIP_SIDE = {1: "right", 2: "left", 3: "below", 4: "above", 5: "below", 6: "under", 7: "under", 8: "above",
            9: "right", 10: "under", 11: "right", 12: "left", 13: "left", 14: "above", 15: "above", 16: "right"}
# The longest wording of each tip (touch and desktop builds), for the card's width.
TIP_TEXT = {1: "点击按钮查看游戏目标", 2: "双击地图，可使用传送功能", 3: "点击地图上的绿色区域可进行快速传送",
            4: "点击按钮，开始传送", 5: "当前目标介绍", 6: "物品组合方法：1.双击一个物品", 7: "2.点击或拖动另一个物品",
            8: "3.点击或拖动到此处，完成组合", 9: "点击此处，拾取物品", 10: "物品使用方法：1.点击或拖动物品",
            11: "2.点击或拖动到此处，解开门锁", 12: "双击打开地图查看使用钥匙的地方", 13: "点击按钮可执行快捷移动",
            14: "使用相机功能拍下谜题线索", 15: "进入相册可查看拍下的照片", 16: "卡关时点击此按钮，可让角色自行解谜。"}
TIP_SIZE, CARD_H, GAP, EDGE = 15, 36, 10, 6


def text_width(s, size):
    """About how wide a line of the game's font is: full width for CJK, a little over half for the rest."""
    return sum(size if ord(ch) > 0x2000 else size * 0.58 for ch in s)


def tip_card(n):
    """The card's box (x, y, w, h) beside tip n's frame, inside the stage."""
    ax, ay, aw, ah = TIP_AIM[n]
    w = round(text_width(TIP_TEXT[n], TIP_SIZE)) + 48
    side = TIP_SIDE[n]
    if side == "under":  # below the bar, ending under the cell's right edge: inside the stage for every cell
        return ax + aw - w, ay + ah + 92, w, CARD_H
    if side in ("left", "right"):
        x = ax - GAP - w if side == "left" else ax + aw + GAP
        y = ay + ah / 2 - CARD_H / 2
    else:
        x = ax + aw / 2 - w / 2
        y = ay - GAP - CARD_H if side == "above" else ay + ah + GAP
    x = min(max(x, EDGE), L.W - EDGE - w)
    y = min(max(y, EDGE), L.H - EDGE - CARD_H)
    return x, y, w, CARD_H


def _exit(box, fx, fy, tx, ty):
    """Where the segment from the box's centre (fx, fy) towards (tx, ty) leaves the box."""
    x, y, w, h = box
    t = 1.0
    for d, lo, hi, o in ((tx - fx, x, x + w, fx), (ty - fy, y, y + h, fy)):
        if d > 0:
            t = min(t, (hi - o) / d)
        elif d < 0:
            t = min(t, (lo - o) / d)
    return fx + (tx - fx) * t, fy + (ty - fy) * t


def build_tips():
    t = symbol("TipsBox", 16)
    for n in range(1, 17):
        ax, ay, aw, ah = TIP_AIM[n]
        cx0, cy0, cw, ch = tip_card(n)
        # the target's frame: `at`, a lamp-lit outline with a faint inner band
        aim = symbol("TipAim%d" % n)
        box = [(ax, ay), (ax + aw, ay), (ax + aw, ay + ah), (ax, ay + ah)]
        inner = [(ax + 3, ay + 3), (ax + aw - 3, ay + 3), (ax + aw - 3, ay + ah - 3), (ax + 3, ay + ah - 3)]
        aim.shapes([line(inner, L.LAMP, 4, 0.18, closed=True, hit=False),
                    line(box, L.LAMP, 2, 0.95, closed=True, hit=False)], mouse=False)
        for x, y, sx, sy in ((ax, ay, 1, 1), (ax + aw, ay, -1, 1), (ax, ay + ah, 1, -1), (ax + aw, ay + ah, -1, -1)):
            aim.shapes([dict(c, hit=False) for c in L.corner(x, y, sx, sy, 10)], mouse=False)
        # a leader from the card to the frame
        mx, my = cx0 + cw / 2, cy0 + ch / 2
        tx, ty = ax + aw / 2, ay + ah / 2
        p0 = _exit((cx0, cy0, cw, ch), mx, my, tx, ty)
        p1 = _exit((ax, ay, aw, ah), tx, ty, mx, my)
        t.shapes([line([p0, p1], L.LAMP, 1.5, 0.7, hit=False), diamond(p1[0], p1[1], 3, L.LAMP, hit=False)],
                 frames=n, mouse=False)
        t.clip("at", "TipAim%d" % n, frames=n, mouse=False)
        # the card: `card`, a plate with the words `t` on it; a symbol per tip, so each
        # frame has a field of its own card's width
        card = symbol("TipCard%d" % n)
        card.shapes([rect(cx0, cy0, cw, ch, "#0b0d12", 0.95, radius=4, hit=False),
                     line(round_rect_points(cx0 + 0.5, cy0 + 0.5, cw - 1, ch - 1, 4), L.LAMP, 1.2, 0.9, closed=True,
                          hit=False),
                     diamond(cx0 + 14, cy0 + ch / 2, 3.5, L.LAMP, hit=False)], mouse=False)
        card.text("t", "", cx0 + 26, L.text_top(cy0 + ch / 2, TIP_SIZE), cw - 34, 24, TIP_SIZE, L.TEXT_HI,
                  mouse=False)
        t.clip("card", "TipCard%d" % n, frames=n, mouse=False)


def build_profile():
    c = symbol("RenWuJianJie")
    x, y, w, h = 150, 70, 600, 460
    c.shapes(L.backdrop() + L.panel(x, y, w, h, heading_y=y + 64, heading_half=200))
    c.text(None, "人物简介", 300, L.text_top(y + 34, L.TITLE), 300, 40, L.TITLE, L.TEXT_HI, "center", mouse=False)
    c.shapes([rect(x + 28, y + 88, 208, 248, "#000000", 0.5, radius=4),
              line(round_rect_points(x + 28.5, y + 88.5, 207, 247, 4), L.BRASS_LO, 1, 0.8, closed=True)])
    c.clip("rw", "ProfileBust", x=x + 38, y=y + 120, mouse=False)
    c.clip("ss_rw", "ProfileBustTiny", x=x + 48, y=y + 350, mouse=False)
    c.clip("s_rw", "ProfileBustSmall", x=x + 130, y=y + 346)
    c.text(None, "换装", x + 190, y + 372, 40, 20, L.SMALL, L.TEXT_DIM, mouse=False)
    c.text("t_name", "", x + 258, y + 92, 300, 32, L.MENU, L.TEXT_HI, mouse=False)
    c.shapes([line([(x + 258, y + 130), (x + 560, y + 130)], L.BRASS_LO, 1, 0.7)])
    c.text("t_info", "", x + 258, y + 142, 316, 290, L.BODY, L.TEXT, html=True, multiline=True, leading=8,
           mouse=False)
    c.clip("back", "ProfileBack", x=x + w - 70, y=y + h - 36)
    b = symbol("ProfileBack")
    b.shapes(L.plate(0, 0, 96, 32))
    b.text(None, "关闭", -48, L.text_top(0, L.DIALOGUE), 96, 32, L.DIALOGUE, L.TEXT_HI, "center", mouse=False)
    # three renderings: frame c + 1 character c; inside, mc/mc shows the outfit (frame = outfit + 1)
    for name, size in (("ProfileBust", 188), ("ProfileBustSmall", 52), ("ProfileBustTiny", 40)):
        pb = symbol(name, 13)
        for ch in range(1, CHARACTERS):
            pb.clip("mc", "%s_%d" % (name, ch), frames=ch + 1)
        for ch in range(1, CHARACTERS):
            f = symbol("%s_%d" % (name, ch))
            f.clip("mc", "%s_%d_dress" % (name, ch))
            d = symbol("%s_%d_dress" % (name, ch), 2)
            d.shapes(T.bust(ch, size) + T.face(ch, "一般", size), frames=1)
            d.shapes(T.bust(ch, size) + T.face(ch, "笑", size) +
                     [poly([(size * 0.3, size), (size * 0.5, size * 0.74), (size * 0.7, size)], L.BRASS_LO)], frames=2)


def build_photo_wall():
    """The photo wall of room 2, view 2: the board `pic` and the six photos p1..p6
    that choose the route (placed by tools/make_rooms.py)."""
    symbol("Scene_pic").shapes(T.photo_board())
    for k in range(1, 7):
        s = symbol("Scene_p%d" % k)
        s.shapes(T.photo(k))
        if k in T.FREE_PHOTOS:
            # a slip pinned under the photo: this one leads to no story, only free exploration
            s.shapes(T.photo_slip(), mouse=False)
            for i, word in enumerate(("自由探索", "暂无剧情")):
                s.text(None, word, -4, T.PHOTO_H + 1 + i * 11, T.PHOTO_W + 8, 12, 9, "#3a2a1a", "center",
                       mouse=False, bold=True)


BUILDERS = (build_story_panel, build_choice_plate, build_entrance, build_portraits, build_pictures, build_marks, build_tips,
            build_profile, build_photo_wall)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=OUT)
    args = ap.parse_args()
    for b in BUILDERS:
        b()
    write_symbols(args.out, SYMBOLS, ROOT)


if __name__ == "__main__":
    main()
