"""Pictures of the story panel: the large busts with their expressions, the
speaker marker and the scenes the scripts show by label.

Everything returns shape commands around a stated origin; tools/make_story.py
places them in the symbols the story player drives.
"""

from art import look as L
from art import play as P
from art.story_route3 import PICTURES as ROUTE3_PICTURES
from art.shapes import diamond, ellipse, glow, grad, line, mix, poly, rect, stops

BUST = 190  # a story portrait's side

# The expressions the scripts ask for, in frame order.
EXPRESSIONS = ("一般", "惊", "怒", "邪恶", "悲", "笑")


def player_bust(s):
    """The player: a silhouette against the dark, the face never seen."""
    k = s / 38
    c = "#3a4252"
    return [rect(0, 0, s, s, "#07080c", 0),
            poly([(3 * k, s), (6 * k, 30 * k), (13 * k, 26.5 * k), (25 * k, 26.5 * k), (32 * k, 30 * k), (35 * k, s)],
                 mix(c, "#000000", 0.5)),
            ellipse(19 * k, 15 * k, 7.2 * k, 8.6 * k, mix(c, "#000000", 0.4)),
            line(P.arc_points(19 * k, 15 * k, 7.2 * k, 8.6 * k, -40, 40, 8), L.FOG_HI, 1.5, 0.5)]


def bust(c, s=BUST):
    """Character c (0..8) as a large bust; the ranks bar uses the same faces small."""
    if c == 0:
        return player_bust(s)
    out = P.bust(c - 1, s)
    return [dict(e) for e in out[1:]]  # no square ground: the bust stands on the panel


def face(c, expr, s=BUST):
    """Eyes, brows and mouth of an expression on bust c (drawn over bust())."""
    if c == 0:
        return []
    k = s / 38
    cx, cy = 19 * k, 15 * k
    ink = "#120d0c"
    ex, ey, w = 2.8 * k, 0.2 * k, 1.3 * k
    out = []
    if c == 7:  # the faceless stranger: a smooth blank where the face should be
        out.append(ellipse(cx, cy + 0.6 * k, 5.6 * k, 6.8 * k, "#c8c8c8", 0.25))
        if expr == "邪恶":
            out += glow(cx, cy + 3 * k, 5 * k, 2 * k, "#ff2020", 0.5, rings=3)
            out.append(line([(cx - 3 * k, cy + 3 * k), (cx, cy + 4.4 * k), (cx + 3 * k, cy + 3 * k)], "#ff3030", 1.6))
        return out
    eye = lambda x, r: ellipse(x, cy + ey, r, r * (1.4 if expr == "惊" else 0.75), ink)  # noqa: E731
    if expr == "笑":
        for sx in (-1, 1):
            out.append(line(P.arc_points(cx + sx * ex, cy + 0.6 * k, 1.3 * k, 1 * k, 200, 340, 6), ink, 1.6))
    elif expr == "邪恶":
        for sx in (-1, 1):
            out.append(poly([(cx + sx * (ex - 1.4 * k), cy - 0.2 * k), (cx + sx * (ex + 1.4 * k), cy - 0.8 * k),
                             (cx + sx * ex, cy + 0.5 * k)], ink))
            out.append(ellipse(cx + sx * ex, cy - 0.1 * k, 0.35 * k, 0.35 * k, "#ff4040"))
    else:
        out += [eye(cx - ex, w * 0.55), eye(cx + ex, w * 0.55)]
    # brows
    by = cy - 2.4 * k
    for sx in (-1, 1):
        inner, outer = (cx + sx * 1.2 * k, by), (cx + sx * 4.2 * k, by)
        if expr == "怒" or expr == "邪恶":
            inner = (inner[0], by + 1 * k)
        elif expr == "惊":
            inner, outer = (inner[0], by - 1 * k), (outer[0], by - 1 * k)
        elif expr == "悲":
            inner = (inner[0], by - 1 * k)
        out.append(line([inner, outer], ink, 1.4 * k / 2))
    # mouth
    my = cy + 4.6 * k
    if expr == "惊":
        out.append(ellipse(cx, my, 1.1 * k, 1.5 * k, ink))
    elif expr == "笑" or expr == "邪恶":
        out.append(line(P.arc_points(cx, my - 1.2 * k, 2.6 * k, 1.6 * k, 20, 160, 8), ink, 1.6))
    elif expr == "怒" or expr == "悲":
        out.append(line(P.arc_points(cx, my + 1.2 * k, 2.2 * k, 1.2 * k, 200, 340, 8), ink, 1.6))
    else:
        out.append(line([(cx - 1.8 * k, my), (cx + 1.8 * k, my)], ink, 1.4))
    return out


def speaker_mark(w=BUST):
    """The brass bar under the speaker's portrait."""
    return (glow(w / 2, w - 4, w * 0.4, 10, L.LAMP, 0.25, rings=4) +
            [rect(w * 0.2, w - 5, w * 0.6, 2.5, L.BRASS_HI, 0.9, hit=False),
             diamond(w / 2, w - 4, 5, L.LAMP, hit=False)])


# ---------------------------------------------------------------- pictures

PIC = (22, 62, 856, 376)  # the picture area inside the panel frame


def _frame():
    x, y, w, h = PIC
    return [rect(x, y, w, h, "#06070a")]


def _vignette():
    x, y, w, h = PIC
    return P.soft_edges(w, h, "#000000", 0.85, 110, x=x, y=y)


def pic_black():
    x, y, w, h = PIC
    return [rect(x, y, w, h, "#000000")]


def pic_white():
    x, y, w, h = PIC
    return [rect(x, y, w, h, "#f4f2ec")]


def pic_dark():
    """深色背景: the stranger's ground, a red-black haze."""
    x, y, w, h = PIC
    return [rect(x, y, w, h, "#0b0404")] + glow(450, 250, 360, 180, "#5a0a0a", 0.5, rings=6) + _vignette()


def pic_tunnel():
    """空间隧道: rings of a narrow shaft pulling into the dark."""
    x, y, w, h = PIC
    out = [rect(x, y, w, h, "#040507")]
    for i in range(12, 0, -1):
        t = i / 12
        rx, ry = 420 * t, 180 * t
        col = mix("#1a2a36", "#020304", 1 - t)
        out.append(ellipse(450, 250, rx, ry, col))
        out.append(line(P.arc_points(450, 250, rx, ry, 0, 360, 48), L.FOG, 1, 0.15 * t, closed=True))
    out += glow(450, 250, 40, 20, L.FOG_HI, 0.2, rings=4)
    return out + _vignette()


def pic_banquet():
    """残席: a round table still laid, steam over untouched dishes, the chairs pushed back."""
    out = _frame() + stops(22, 62, 856, 376, [(0, "#1b0d0a", 1), (1, "#090405", 1)])
    out += glow(450, 110, 200, 60, L.LAMP, 0.12, rings=5)
    out += [ellipse(450, 300, 300, 90, "#3a1410"), ellipse(450, 292, 292, 84, "#5a1e16"),
            ellipse(450, 292, 120, 36, "#2a0c08"), ellipse(450, 290, 112, 32, "#6a2a1c")]
    for i, (dx, dy) in enumerate(((-190, 10), (-110, 50), (0, 62), (110, 50), (190, 10), (-60, -30), (70, -30))):
        out += [ellipse(450 + dx, 292 + dy, 34, 11, "#d8d0c0"), ellipse(450 + dx, 290 + dy, 24, 7, "#8a4a28")]
        out.append(poly([(450 + dx - 3, 280 + dy), (450 + dx + 5, 250 + dy), (450 + dx - 1, 222 + dy),
                         (450 + dx + 1, 222 + dy), (450 + dx + 8, 250 + dy), (450 + dx + 2, 280 + dy)],
                        L.FOG_HI, 0.12, hit=False))
    for sx in (-1, 1):
        out.append(poly([(450 + sx * 330, 420), (450 + sx * 345, 300), (450 + sx * 390, 300), (450 + sx * 380, 430)],
                        "#2a1010"))
    return out + _vignette()


def pic_floor_lights():
    """楼层灯: the lift's floor display, every number dark."""
    out = _frame() + stops(22, 62, 856, 376, [(0, "#10151d", 1), (1, "#06080c", 1)])
    out += [rect(300, 150, 300, 110, "#1c222c", radius=6), rect(312, 162, 276, 86, "#050608", radius=4)]
    for i in range(7):
        out.append(rect(326 + i * 38, 184, 26, 40, "#12161c", radius=2))
    out += [poly([(430, 280), (450, 262), (470, 280)], "#242a34"), poly([(430, 300), (450, 318), (470, 300)], "#242a34")]
    out += glow(350, 300, 10, 10, "#ff3030", 0.15, rings=3)
    return out + _vignette()


def pic_mansion():
    """雾中洋馆: the mansion in fog, one window lit."""
    out = _frame() + stops(22, 62, 856, 376, [(0, "#161d27", 1), (1, "#0a0d12", 1)])
    out += [poly([(250, 400), (250, 200), (330, 150), (450, 110), (570, 150), (650, 200), (650, 400)], "#0b0e14"),
            poly([(420, 140), (450, 80), (480, 140)], "#0b0e14")]
    for r in range(2):
        for c in range(6):
            x, y = 285 + c * 58, 220 + r * 80
            lit = (r, c) == (0, 4)
            out.append(rect(x, y, 26, 40, L.LAMP if lit else "#141a24", 0.9 if lit else 1))
            if lit:
                out += glow(x + 13, y + 20, 40, 40, L.LAMP, 0.2, rings=4)
    out += [grad(22, 300, 856, 80, L.FOG, L.FOG, 0, 0.35, hit=False),
            grad(22, 380, 856, 58, L.FOG, L.FOG, 0.35, 0.2, hit=False)]
    return out + _vignette()


def pic_old_office():
    """旧办公室: a cramped office at night, desks pushed together, a lamp on."""
    out = _frame() + stops(22, 62, 856, 376, [(0, "#2a2418", 1), (1, "#120e08", 1)])
    out += glow(520, 200, 180, 120, L.LAMP, 0.25, rings=6)
    out += [rect(200, 300, 500, 20, "#3a2c1c"), rect(220, 320, 20, 110, "#2a2014"), rect(660, 320, 20, 110, "#2a2014")]
    out += [rect(300, 240, 110, 62, "#1a1a1a"), rect(306, 246, 98, 48, "#2a3a4a"),
            rect(470, 250, 90, 52, "#1a1a1a"), rect(476, 256, 78, 40, "#2a3a4a"),
            poly([(560, 300), (575, 220), (600, 220), (590, 300)], "#4a3a20"), ellipse(590, 218, 26, 10, L.LAMP, 0.8)]
    for i in range(5):
        out.append(rect(240 + i * 90, 290, 40, 10, "#d8d0c0", 0.6))
    return out + _vignette()


def pic_torn_contract():
    """撕碎的合同: a contract torn in two on the floor, a signature across the tear."""
    out = _frame() + stops(22, 62, 856, 376, [(0, "#1a1a1e", 1), (1, "#08080a", 1)])
    out += [poly([(260, 140), (450, 120), (440, 390), (270, 400)], "#e4ddd0"),
            poly([(470, 130), (640, 150), (630, 410), (460, 380)], "#dcd4c6")]
    for i in range(9):
        y = 170 + i * 22
        out += [line([(290, y), (420, y - 3)], "#6a6458", 1, 0.6), line([(490, y + 6), (610, y + 9)], "#6a6458", 1, 0.6)]
    out.append(line([(380, 350), (410, 340), (430, 352), (480, 338), (520, 350)], "#1a2a6a", 2))
    return out + _vignette()


def pic_ration():
    """军用口粮: an opened MCDS ration tin on a steel shelf under a work lamp."""
    out = _frame() + stops(22, 62, 856, 376, [(0, "#1a1d22", 1), (1, "#08090b", 1)])
    out += glow(450, 150, 260, 130, L.LAMP, 0.22, rings=5)
    out += [rect(170, 330, 560, 16, "#3a3e44"), rect(170, 346, 560, 6, "#1c1f23")]
    # the tin, lid hinged open behind it
    out += [poly([(330, 250), (570, 250), (600, 190), (360, 190)], "#5a6148"),
            rect(320, 250, 260, 82, "#4a5038", radius=4), rect(320, 250, 260, 10, "#6a7256"),
            rect(400, 276, 100, 30, "#2a2e22", radius=2), line([(412, 291), (488, 291)], "#c8c090", 2, 0.8)]
    # inside: two bars of biscuit, an energy block, a small bag of sugar
    out += [rect(342, 226, 70, 22, "#c9a86a", radius=2), rect(420, 228, 70, 20, "#b8955a", radius=2),
            rect(498, 224, 44, 24, "#8a4a2a", radius=3), ellipse(555, 236, 12, 9, "#e8e2d4")]
    for i in range(4):
        out.append(line([(350 + i * 16, 230), (350 + i * 16, 244)], "#8a6e40", 1, 0.6))
    return out + _vignette()


PICTURES = (("黑幕", pic_black), ("白幕", pic_white), ("深色背景", pic_dark), ("空间隧道", pic_tunnel),
            ("残席", pic_banquet), ("楼层灯", pic_floor_lights), ("雾中洋馆", pic_mansion),
            ("旧办公室", pic_old_office), ("撕碎的合同", pic_torn_contract),
            ("军用口粮", pic_ration)) + ROUTE3_PICTURES


# ---------------------------------------------------------------- route 4: the office floor, the lab, the rails


def _dim(top, bottom):
    return _frame() + stops(22, 62, 856, 376, [(0, top, 1), (1, bottom, 1)])


def _hair_head(cx, cy, r, skin, hair="#0c0a0a"):
    """A head seen from above and in front, hair falling over its face."""
    return [ellipse(cx, cy, r, r * 1.15, skin), ellipse(cx, cy - r * 0.35, r * 1.08, r * 0.9, hair),
            poly([(cx - r * 1.05, cy - r * 0.2), (cx - r * 0.6, cy + r * 1.1), (cx - r * 0.2, cy + r * 0.3)], hair),
            poly([(cx + r * 1.05, cy - r * 0.2), (cx + r * 0.7, cy + r * 1.05), (cx + r * 0.25, cy + r * 0.25)], hair)]


def pic_box_head():
    """纸箱人头: an opened cardboard box, a head of black hair inside, lit from above."""
    out = _dim("#1a1712", "#07060a")
    out += glow(450, 140, 260, 120, L.LAMP, 0.12, rings=5)
    out += [poly([(300, 220), (600, 220), (640, 410), (260, 410)], "#6a4e2e"),
            poly([(300, 220), (600, 220), (570, 260), (330, 260)], "#1a120a"),
            poly([(300, 220), (230, 170), (330, 170), (360, 220)], "#8a6a40"),
            poly([(600, 220), (670, 165), (575, 168), (545, 220)], "#7a5c36"),
            line([(450, 300), (450, 410)], "#4a3620", 3, 0.7)]
    out += _hair_head(450, 240, 62, "#b8a898")
    out += [ellipse(430, 262, 8, 3, "#2a1a1a"), ellipse(470, 262, 8, 3, "#2a1a1a")]
    return out + _vignette()


def pic_badge():
    """入职工牌: a staff badge on a blue lanyard, the photo of a young woman, the company band."""
    out = _dim("#111722", "#05070b")
    out += [line([(330, 62), (420, 170)], "#2a4a8a", 10), line([(570, 62), (480, 170)], "#2a4a8a", 10),
            rect(436, 160, 28, 26, "#a0a4aa", radius=3)]
    out += [rect(360, 180, 180, 240, "#eceae4", radius=10), rect(360, 180, 180, 48, "#1e4a8c", radius=10),
            rect(360, 214, 180, 14, "#1e4a8c"), rect(395, 240, 110, 120, "#c9d2dc")]
    out += [ellipse(450, 290, 30, 36, "#e8c8a8"), ellipse(450, 268, 34, 24, "#1a1210"),
            poly([(400, 360), (410, 325), (490, 325), (500, 360)], "#2a2e3a")]
    out += [rect(385, 196, 60, 8, "#e8eef8", 0.9), rect(395, 372, 110, 10, "#3a3a3a"), rect(410, 392, 80, 7, "#8a8a8a")]
    return out + _vignette()


def pic_doll_head():
    """人偶头: a porcelain doll's head, glass eyes, a seam round the neck."""
    out = _dim("#16161c", "#060608")
    out += glow(450, 230, 200, 160, L.MOON, 0.08, rings=5)
    out += [ellipse(450, 250, 92, 108, "#e6ddd2"), ellipse(450, 160, 104, 60, "#1c1410"),
            poly([(350, 180), (372, 330), (400, 220)], "#1c1410"), poly([(550, 180), (528, 330), (500, 220)], "#1c1410")]
    for ex in (415, 485):
        out += [ellipse(ex, 245, 18, 12, "#f8f6f2"), ellipse(ex, 246, 10, 10, "#3a5a7a"), ellipse(ex, 246, 4, 4, "#05070a"),
                ellipse(ex - 4, 242, 3, 2, "#ffffff")]
    out += [ellipse(450, 305, 14, 5, "#b04a4a"), ellipse(420, 280, 14, 7, "#e8a8a0", 0.35),
            ellipse(480, 280, 14, 7, "#e8a8a0", 0.35)]
    out += [rect(412, 352, 76, 34, "#d8cfc4"), line([(412, 360), (488, 360)], "#6a5a4a", 2),
            line([(418, 356), (482, 364)], "#6a5a4a", 1, 0.5)]
    return out + _vignette()


def pic_palm():
    """掌心: an open palm, scraped, a six-pointed mark burnt into it."""
    out = _dim("#181410", "#070605")
    skin = "#d8b090"
    out += [rect(345, 225, 215, 205, skin, radius=60), ellipse(452, 400, 100, 40, skin)]
    for dx, top in ((-98, 140), (-46, 104), (6, 96), (58, 122)):
        out += [rect(450 + dx, top, 40, 160, skin, radius=20), line([(458 + dx, top + 52), (482 + dx, top + 52)], "#b08866", 1.5, 0.6)]
    out.append(poly([(350, 300), (292, 238), (282, 214), (302, 206), (372, 262)], skin))
    out += [line([(370, 300), (450, 330), (520, 300)], "#a07a5e", 2, 0.7), line([(380, 360), (470, 370)], "#a07a5e", 2, 0.6)]
    tri = [(450, 235), (490, 305), (410, 305)]
    tri2 = [(450, 329), (410, 259), (490, 259)]
    out += [line(tri, "#7a1a1a", 4, 0.9, closed=True), line(tri2, "#7a1a1a", 4, 0.9, closed=True)]
    out += glow(450, 282, 60, 60, "#ff4020", 0.12, rings=4)
    out += [line([(530, 330), (560, 350)], "#a03030", 2, 0.6), line([(525, 345), (552, 362)], "#a03030", 2, 0.5)]
    return out + _vignette()


def pic_boss_chair():
    """总裁椅: a leather executive chair behind a wide desk, the city at night through the window."""
    out = _dim("#0e1422", "#06080c")
    out += [rect(140, 90, 620, 220, "#0a1020")]
    out += _windows(160, 120, 12, 4, 50, 44, 22, 18, {3, 19, 26, 45, 22, 29})
    for x in range(140, 781, 155):
        out.append(rect(x, 90, 6, 220, "#1a1e26"))
    out += [rect(330, 150, 240, 190, "#2a1812", radius=24), rect(350, 170, 200, 150, "#3a2218", radius=18),
            rect(190, 320, 520, 30, "#3a2a1c"), rect(200, 350, 40, 88, "#2a1e14"), rect(660, 350, 40, 88, "#2a1e14")]
    out += [rect(260, 300, 120, 20, "#1a1a1a"), ellipse(600, 312, 26, 8, L.LAMP, 0.5)] + glow(600, 300, 60, 40, L.LAMP, 0.15, 3)
    return out + _vignette()


def pic_father():
    """父亲的背影: a man seen from behind at a desk under a lamp, stacks of bills around him."""
    out = _dim("#241c12", "#0a0806")
    out += glow(560, 200, 200, 140, L.LAMP, 0.22, rings=6)
    out += [rect(180, 320, 560, 18, "#3a2c1c"), poly([(560, 320), (575, 220), (600, 220), (590, 320)], "#4a3a20"),
            ellipse(590, 218, 30, 10, L.LAMP, 0.8)]
    for i, h in enumerate((60, 90, 40, 75, 110, 50)):
        x = 230 + i * 36 if i < 3 else 630 + (i - 3) * 34
        for k in range(h // 10):
            out.append(rect(x, 318 - k * 10, 30, 8, "#d8d0bc" if k % 2 else "#c8c0ac"))
    out += [ellipse(420, 240, 40, 46, "#1a1410"), poly([(340, 438), (350, 300), (380, 280), (460, 280), (490, 300),
                                                        (500, 438)], "#141010"),
            line([(384, 204), (400, 198), (420, 196)], "#5a5a5a", 2, 0.5)]
    return out + _vignette()


def pic_uniform():
    """制服: a neat uniform on a hanger, the chest chip glowing green."""
    out = _dim("#1c1a20", "#08080a")
    out += glow(450, 200, 200, 160, L.MOON, 0.08, rings=4)
    out += [line([(450, 100), (450, 120)], "#9a9aa0", 3), line([(380, 150), (450, 118), (520, 150)], "#9a9aa0", 3)]
    out += [poly([(380, 150), (520, 150), (560, 200), (545, 420), (355, 420), (340, 200)], "#d4a8b8"),
            poly([(420, 150), (450, 220), (480, 150)], "#f0eef0"), poly([(440, 160), (450, 240), (460, 160)], "#5a2a3a"),
            poly([(380, 150), (340, 200), (320, 330), (350, 335), (365, 220)], "#c498aa"),
            poly([(520, 150), (560, 200), (580, 330), (550, 335), (535, 220)], "#c498aa")]
    for y in (260, 300, 340, 380):
        out.append(ellipse(450, y, 4, 4, "#f0e0b0"))
    out += [rect(490, 230, 26, 16, "#1a2a1a", radius=2), rect(494, 234, 18, 8, "#30ff60", 0.8)]
    out += glow(503, 238, 20, 14, "#30ff60", 0.2, rings=3)
    return out + _vignette()


def pic_gas():
    """毒气释放: the fume hood's vent pouring yellow gas into the lab."""
    out = _dim("#101614", "#050706")
    out += [rect(250, 90, 400, 300, "#2a3230"), rect(270, 110, 360, 200, "#0e1412"), rect(270, 310, 360, 60, "#3a4440"),
            rect(420, 120, 60, 24, "#1a2220")]
    for i in range(5):
        out.append(line([(430 + i * 10, 122), (430 + i * 10, 142)], "#4a5450", 2))
    for i, (cx, cy, r, a) in enumerate(((450, 170, 60, 0.5), (400, 220, 90, 0.4), (510, 240, 100, 0.35),
                                        (450, 300, 160, 0.3), (330, 340, 140, 0.25), (600, 350, 150, 0.25))):
        out += glow(cx, cy, r, r * 0.7, "#c8c040", a, rings=4)
    out += [poly([(600, 320), (640, 320), (620, 285)], "#e0c020"), poly([(612, 313), (628, 313), (620, 298)], "#101010")]
    return out + _vignette()


def pic_office_waking():
    """醒来的办公室: the president's office at dawn seen from the sofa, light through the blinds."""
    out = _dim("#2a2630", "#121016")
    for i in range(12):
        out.append(rect(180, 90 + i * 18, 540, 9, "#e8d8b8", 0.35 + 0.03 * i))
    out += [rect(170, 80, 560, 230, "#000000", 0.0), line([(180, 88), (720, 88)], "#6a6050", 3)]
    out += [rect(22, 330, 856, 108, "#3a2a24"), ellipse(230, 396, 180, 40, "#5a2a2a"), ellipse(230, 390, 164, 32, "#6a3432")]
    out += [rect(520, 300, 260, 26, "#4a3424"), rect(540, 326, 20, 100, "#3a281c"), rect(740, 326, 20, 100, "#3a281c")]
    out += glow(450, 160, 360, 140, "#fff0d0", 0.12, rings=5)
    return out + P.soft_edges(856, 376, "#f0e8e0", 0.4, 90, x=22, y=62)


def pic_screen_saver():
    """屏保: a dark monitor, a girl's photo floating on its screen saver."""
    out = _dim("#0c0e14", "#040508")
    out += [rect(250, 90, 400, 260, "#1a1c22", radius=8), rect(266, 104, 368, 226, "#081018"),
            rect(430, 350, 40, 40, "#1a1c22"), rect(380, 388, 140, 14, "#1a1c22", radius=4)]
    out += glow(450, 210, 180, 110, "#4060a0", 0.2, rings=4)
    out += [rect(395, 140, 110, 140, "#e8e4dc"), rect(403, 148, 94, 110, "#b8c0c8"),
            ellipse(450, 200, 26, 32, "#e8ccb0"), ellipse(450, 178, 32, 22, "#14100e"),
            poly([(418, 180), (424, 240), (436, 200)], "#14100e"), poly([(482, 180), (476, 240), (464, 200)], "#14100e"),
            poly([(414, 258), (424, 232), (476, 232), (486, 258)], "#f0f0f0"), rect(410, 264, 80, 8, "#5a5a5a")]
    return out + _vignette()


def pic_missing_notice():
    """寻人启事: a faded missing-person notice on a notice board, a girl's photo, a tear-off fringe."""
    out = _dim("#2a2216", "#0e0b07")
    out += [rect(230, 80, 440, 350, "#5a4428"), rect(300, 96, 300, 322, "#e4dcc4")]
    out += [rect(330, 112, 240, 26, "#a02020"), rect(380, 152, 140, 160, "#b0b4b8"),
            ellipse(450, 220, 34, 42, "#d8c4ac"), ellipse(450, 192, 42, 28, "#14100e"),
            poly([(408, 196), (414, 270), (430, 220)], "#14100e"), poly([(492, 196), (486, 270), (470, 220)], "#14100e"),
            poly([(392, 312), (404, 280), (496, 280), (508, 312)], "#e8e8e8")]
    for i in range(4):
        out.append(rect(330, 326 + i * 14, 240 - i * 30, 6, "#6a6458"))
    for i in range(9):
        out.append(rect(306 + i * 32, 392, 22, 26, "#d8d0b8"))
    out += [ellipse(310, 104, 6, 6, "#c03030"), ellipse(590, 104, 6, 6, "#c03030")]
    return out + _vignette()


def pic_nameplate():
    """铭牌: the wide desk with a brass nameplate; in the doorway behind, a girl's dark figure."""
    out = _dim("#1a1016", "#070406")
    out += [rect(600, 90, 150, 260, "#2a2024"), rect(612, 100, 126, 250, "#080406")]
    out += [ellipse(675, 170, 22, 26, "#0a0a0a"), poly([(640, 350), (650, 200), (700, 200), (710, 350)], "#0a0a0a"),
            poly([(653, 160), (648, 240), (662, 180)], "#0a0a0a"), poly([(697, 160), (702, 240), (688, 180)], "#0a0a0a"),
            ellipse(667, 172, 3, 2, "#ff2020"), ellipse(683, 172, 3, 2, "#ff2020")]
    out += glow(675, 170, 40, 40, "#a01010", 0.2, rings=3)
    out += [rect(22, 330, 856, 108, "#3a2418"), rect(22, 326, 856, 8, "#5a3a24"),
            poly([(260, 330), (300, 280), (520, 280), (560, 330)], "#b8904a"), poly([(300, 284), (520, 284), (512, 294), (308, 294)], "#e8c878"),
            rect(330, 298, 160, 8, "#3a2a10"), rect(350, 312, 120, 6, "#3a2a10", 0.7)]
    out += glow(410, 300, 180, 40, L.LAMP, 0.12, rings=3)
    return out + _vignette()


def pic_reservoir():
    """蓄水池: the vast black reservoir under the sewer vault, a slim figure at its edge."""
    out = _dim("#0e141a", "#040608")
    out += [poly([(22, 62), (878, 62), (878, 150), (450, 100), (22, 150)], "#06080a")]
    for i in range(6):
        x = 100 + i * 140
        out.append(rect(x, 110, 26, 200, "#1a222a"))
    out += [rect(22, 300, 856, 138, "#04070a"), grad(22, 300, 856, 30, "#3a5060", "#3a5060", 0.35, 0, hit=False)]
    for i in range(8):
        out.append(line([(120 + i * 90, 340 + (i % 3) * 20), (170 + i * 90, 340 + (i % 3) * 20)], L.FOG_HI, 1, 0.25))
    out += [rect(22, 280, 856, 22, "#2a3034"), poly([(590, 280), (596, 200), (624, 200), (630, 280)], "#e8e2d8"),
            ellipse(610, 188, 12, 14, "#d8c4ac"), ellipse(610, 180, 14, 10, "#2a1c14"),
            poly([(592, 300), (628, 300), (622, 330), (598, 330)], "#e8e2d8", 0.15)]
    out += glow(610, 240, 80, 80, L.MOON, 0.08, rings=4)
    return out + _vignette()


def _rails(out, spark=True):
    """The track bed: sleepers in perspective, two running rails and the live third rail."""
    out += [poly([(340, 438), (420, 230), (480, 230), (560, 438)], "#14110e")]
    for i in range(9):
        t = i / 8.6
        y = 230 + (426 - 230) * t ** 1.4
        hw = 40 + 150 * t ** 1.4
        out.append(rect(450 - hw, y, hw * 2, 4 + 8 * t, "#3a2c20"))
    out += [line([(430, 230), (375, 438)], "#9aa0a8", 3), line([(470, 230), (525, 438)], "#9aa0a8", 3),
            line([(500, 230), (660, 438)], "#c8b060", 4)]
    if spark:
        out += glow(610, 370, 50, 30, "#80c0ff", 0.4, rings=4)
        for a in ((560, 330), (650, 340), (590, 300), (640, 400)):
            out.append(line([(610, 370), a], "#e0f0ff", 1.5, 0.8))
    return out


def pic_rails():
    """铁轨: the platform edge, the live rails below, a narrow maintenance bridge across the gap."""
    out = _dim("#0c1016", "#050608")
    out += [rect(22, 62, 856, 168, "#0a0d12"), ellipse(450, 200, 120, 90, "#020304")]
    out += [poly([(22, 300), (330, 240), (330, 438), (22, 438)], "#2a2e34"), poly([(878, 300), (570, 240), (570, 438), (878, 438)], "#2a2e34"),
            line([(22, 300), (330, 240)], "#e0c040", 4), line([(878, 300), (570, 240)], "#e0c040", 4)]
    _rails(out)
    out += [poly([(330, 258), (570, 258), (570, 266), (330, 266)], "#5a6068"), line([(330, 246), (570, 246)], "#7a8088", 2)]
    for x in range(340, 570, 40):
        out.append(line([(x, 246), (x, 262)], "#7a8088", 1.5))
    return out + _vignette()


def pic_bridge():
    """窄桥: the maintenance bridge seen underfoot, its grating, the rails far below."""
    out = _dim("#0a0c10", "#040506")
    _rails(out, spark=False)
    out += [poly([(380, 62), (520, 62), (600, 438), (300, 438)], "#4a5058", 0.8)]
    for i in range(14):
        y = 62 + i * 28
        t = (y - 62) / 376
        out.append(line([(380 - 80 * t, y), (520 + 80 * t, y)], "#22262c", 2))
    out += [line([(370, 62), (280, 438)], "#8a9098", 5), line([(530, 62), (620, 438)], "#8a9098", 5)]
    for cx, cy in ((418, 392), (492, 352)):  # her shoes, seen from above, one step ahead of the other
        out += [ellipse(cx, cy, 20, 36, "#2a161c"), ellipse(cx, cy - 22, 13, 16, "#3a1e26"),
                line([(cx - 14, cy + 10), (cx - 8, cy - 30), (cx + 8, cy - 30), (cx + 14, cy + 10)], "#8a4a56", 1.2, 0.6),
                rect(cx - 6, cy + 30, 12, 8, "#120a0c")]
    out += [grad(22, 400, 856, 38, "#000000", "#000000", 0, 0.5, hit=False)]
    return out + _vignette()


def pic_loose_plank():
    """松动的桥板: a grating plate tipping loose, a bolt falling towards the sparks."""
    out = _dim("#0a0c10", "#040506")
    _rails(out)
    out += [poly([(300, 160), (560, 140), (600, 200), (330, 230)], "#4a5058"),
            poly([(430, 230), (640, 250), (610, 330), (400, 300)], "#3a4048")]
    for i in range(6):
        out.append(line([(440 + i * 32, 236 + i * 3), (410 + i * 32, 302 + i * 4)], "#22262c", 2))
    out += [ellipse(520, 380, 5, 7, "#b0b4b8"), line([(520, 372), (516, 340)], "#b0b4b8", 1, 0.4)]
    out += [poly([(430, 232), (445, 226), (448, 250), (438, 254)], "#e8d0c0")]
    return out + _vignette()


def pic_rail_sparks():
    """铁轨火花: white-blue sparks over the rails in the tunnel, a lone high-heeled shoe on a sleeper."""
    out = _dim("#0a0e16", "#030406")
    _rails(out)
    out += glow(560, 350, 260, 120, "#a0d0ff", 0.45, rings=6)
    shoe = [(360, 404), (410, 398), (424, 388), (440, 392), (444, 410), (426, 414), (372, 416)]
    out += [poly(shoe, "#7a1c26"), line(shoe, "#d0606a", 1.5, 0.7, closed=True),
            line([(438, 408), (442, 430)], "#7a1c26", 3), ellipse(384, 407, 10, 4, "#2a0a0e")]
    return out + _vignette()


def pic_gaming_machine():
    """游戏机: a blackjack machine in the dark, its screen and chip lights blinking."""
    out = _dim("#140c18", "#060408")
    out += [rect(300, 100, 300, 338, "#1a1420", radius=10), rect(320, 120, 260, 150, "#0a2a1a"),
            ellipse(450, 300, 140, 40, "#0a3a22")]
    out += glow(450, 195, 150, 90, "#30ff90", 0.12, rings=4)
    for i, c in enumerate(("#e03030", "#30a0e0", "#e0c030", "#30e070", "#e03030")):
        out += [ellipse(370 + i * 40, 300, 14, 6, c), ellipse(370 + i * 40, 296, 14, 6, mix(c, "#ffffff", 0.3))]
    for k, x in enumerate((380, 440)):
        out += [rect(x, 150, 44, 64, "#f0f0ea", radius=4), diamond(x + 22, 182, 10, "#c02020" if k else "#101010")]
    for i in range(7):
        out += glow(310 + i * 47, 100, 8, 8, L.LAMP, 0.5, rings=2)
    return out + _vignette()


ROUTE4_PICTURES = (("纸箱人头", pic_box_head), ("入职工牌", pic_badge), ("人偶头", pic_doll_head), ("掌心", pic_palm),
                   ("总裁椅", pic_boss_chair), ("父亲的背影", pic_father), ("制服", pic_uniform), ("毒气释放", pic_gas),
                   ("醒来的办公室", pic_office_waking), ("屏保", pic_screen_saver), ("寻人启事", pic_missing_notice),
                   ("铭牌", pic_nameplate), ("蓄水池", pic_reservoir), ("铁轨", pic_rails), ("窄桥", pic_bridge),
                   ("松动的桥板", pic_loose_plank), ("铁轨火花", pic_rail_sparks), ("游戏机", pic_gaming_machine))
PICTURES = PICTURES + ROUTE4_PICTURES

from art.story_route5 import PICTURES as ROUTE5_PICTURES  # noqa: E402  (route 5: the mansion and the reservoir)
PICTURES = PICTURES + ROUTE5_PICTURES


def pic_meeting_room():
    """会议室: the opening's room in the dark: the long table, the chairs pushed in, the pale
    projector screen on the far wall, and the emergency light's green by the door."""
    out = _frame() + stops(22, 62, 856, 376, [(0, "#0e1216", 1), (0.55, "#090b0e", 1), (1, "#050607", 1)])
    # the far wall and the floor line
    out += [rect(22, 62, 856, 210, "#0f1419"), rect(22, 272, 856, 166, "#07090b"),
            line([(22, 272), (878, 272)], "#1c242c", 1.5, 0.8)]
    # the projector screen, pale in the dark, its pull cord
    out += [rect(330, 92, 240, 8, "#2a2f36", radius=2), rect(340, 100, 220, 132, "#c9ccc8"),
            grad(340, 100, 220, 132, "#a8aca8", "#6a706f"), line([(450, 232), (450, 246)], "#5a5f66", 1.2),
            ellipse(450, 248, 3, 3, "#5a5f66")]
    out += glow(450, 166, 160, 90, "#cfd6d8", 0.08, rings=5)
    # the long table in perspective, its sheen, the chairs on both sides
    out += [poly([(372, 262), (528, 262), (690, 420), (210, 420)], "#2a1c14"),
            poly([(378, 264), (522, 264), (678, 414), (222, 414)], "#3a2719"),
            poly([(400, 270), (470, 270), (560, 400), (420, 400)], "#ffffff", 0.05, hit=False)]
    for i in range(5):
        t = (i + 0.5) / 5
        yy = 268 + t * 150
        half = 78 + t * 240
        size = 10 + t * 22
        for sx in (-1, 1):
            cx = 450 + sx * (half + size * 0.6)
            out += [rect(cx - size / 2, yy - size * 1.6, size, size * 1.3, "#141a20", radius=2),
                    rect(cx - size / 2, yy - size * 0.35, size, size * 0.4, "#1b232b", radius=1)]
    # the door on the left with the emergency light's green glow
    out += [rect(80, 130, 92, 142, "#0b0e11"), line([(80, 130), (172, 130), (172, 272), (80, 272)], "#1e262e", 1.2,
                                                    closed=True),
            rect(98, 112, 56, 12, "#0d2a1a", radius=2), rect(102, 114, 48, 8, "#3cff8a", 0.85, radius=1)]
    out += glow(126, 118, 110, 70, "#2aff7a", 0.16, rings=6)
    return out + _vignette()


# the opening's own pictures, after the routes' so no frame number moves
PICTURES = PICTURES + (("会议室", pic_meeting_room),)


# ---------------------------------------------------------------- the photo wall (room 2, view 2)

BOARD_W, BOARD_H = 240, 150  # the wall `pic`, drawn from (0, 0)
PHOTO_W, PHOTO_H = 44, 34    # each photo p1..p6, drawn from (0, 0); the whole card takes the click


def photo_board():
    """A cork board in a dark wooden frame, a lamp's warmth along its top edge."""
    w, h = BOARD_W, BOARD_H
    out = [rect(0, 0, w, h, "#1c130c"), rect(3, 3, w - 6, h - 6, "#3a2616"),
           rect(7, 7, w - 14, h - 14, "#5a3e26")]
    out.append(grad(7, 7, w - 14, h - 14, "#6e4c2e", "#3e2818", 1, 1))
    # cork grain: a fixed scatter of darker and lighter specks
    for i in range(90):
        x = 9 + (i * 53 % (w - 18))
        y = 9 + (i * 37 % (h - 18))
        out.append(ellipse(x, y, 1.1 + (i % 3) * 0.4, 0.8, "#2e1c10" if i % 2 else "#8a6442", 0.35, hit=False))
    out.append(grad(7, 7, w - 14, 36, L.LAMP, L.LAMP, 0.14, 0, hit=False))
    out.append(grad(7, h - 30, w - 14, 23, "#000000", "#000000", 0, 0.3, hit=False))
    out.append(line([(3.5, 3.5), (w - 3.5, 3.5), (w - 3.5, h - 3.5), (3.5, h - 3.5)], "#7a5634", 1, 0.5, closed=True,
                    hit=False))
    return out


def _sky(x, y, w, h, top, bottom):
    return [grad(x, y, w, h, top, bottom, 1, 1)]


def _windows(x0, y0, cols, rows, dx, dy, ww, wh, lit, dark="#161c26", on=L.LAMP):
    out = []
    for r in range(rows):
        for c in range(cols):
            hot = (r * cols + c) in lit
            out.append(rect(x0 + c * dx, y0 + r * dy, ww, wh, on if hot else dark, 0.95 if hot else 1, hit=False))
    return out


def _scene_apartment(x, y, w, h):
    """公寓: a block of flats, a few windows still lit."""
    out = _sky(x, y, w, h, "#0a1020", "#1a2436")
    out += [rect(x + 5, y + 6, 19, h - 6, "#0e1218", hit=False), rect(x + 22, y + 10, 14, h - 10, "#0b0e14", hit=False)]
    out += _windows(x + 7, y + 8, 4, 5, 4.2, 3.2, 2.4, 1.8, {2, 5, 11, 16})
    out += _windows(x + 24, y + 12, 3, 4, 3.8, 3.2, 2.2, 1.8, {4, 9})
    out.append(rect(x + 5, y + 5, 19, 1, "#2a3040", hit=False))
    return out


def _scene_hotel(x, y, w, h):
    """酒店: a tower with its name sign glowing red at the top, the entrance lit below."""
    out = _sky(x, y, w, h, "#120a1a", "#241a2a")
    out += [rect(x + 12, y + 4, 14, h - 4, "#0e0c14", hit=False), rect(x + 26, y + 12, 8, h - 12, "#0a0910", hit=False)]
    out += [rect(x + 16, y + 5, 6, 3, "#ff3a3a", hit=False)] + glow(x + 19, y + 6.5, 6, 3, "#ff3a3a", 0.35, rings=3)
    out += _windows(x + 14, y + 10, 3, 4, 3.6, 3, 2, 1.4, {1, 3, 8})
    out += [rect(x + 14, y + h - 4, 10, 2, "#ffd890", 0.9, hit=False),
            rect(x + 12, y + h - 5, 14, 1, "#3a3040", hit=False)]
    return out


def _scene_restaurant(x, y, w, h):
    """餐厅: a low shopfront in red lacquer, two lanterns, warm light behind the glass."""
    out = _sky(x, y, w, h, "#0c0a12", "#1e1418")
    out += [rect(x + 3, y + 9, w - 6, h - 9, "#2a0c0a", hit=False), rect(x + 3, y + 8, w - 6, 2.5, "#5a1410", hit=False),
            rect(x + 7, y + 13, w - 14, 7, "#ffb860", 0.85, hit=False), rect(x + 17, y + 13, 4, h - 13, "#14060a", hit=False)]
    for cx in (x + 8, x + w - 8):
        out += [ellipse(cx, y + 12, 2, 2.4, "#ff4a30", hit=False)] + glow(cx, y + 12, 4, 4, "#ff4a30", 0.3, rings=2)
    return out


def _scene_office(x, y, w, h):
    """写字楼: a glass tower in cold blue, one floor still working late."""
    out = _sky(x, y, w, h, "#060c18", "#101c30")
    out += [poly([(x + 10, y + h), (x + 12, y + 3), (x + 28, y + 1), (x + 30, y + h)], "#0c1626", hit=False)]
    for i in range(7):
        yy = y + 4 + i * 3
        out.append(rect(x + 12, yy, 17, 1, "#1e3450", 0.9, hit=False))
    out += [rect(x + 12, y + 13, 17, 1.6, "#9ad0ff", 0.9, hit=False)] + glow(x + 20, y + 14, 10, 3, "#6ab8ff", 0.2,
                                                                               rings=2)
    out.append(rect(x + 31, y + 12, 5, h - 12, "#080e18", hit=False))
    return out


def _scene_mansion(x, y, w, h):
    """洋馆: a mansion with steep gables in the fog, one window lit."""
    out = _sky(x, y, w, h, "#08120e", "#16221c")
    out += [poly([(x + 4, y + h), (x + 4, y + 12), (x + 11, y + 5), (x + 18, y + 12), (x + 21, y + 8),
                  (x + 28, y + 3), (x + 35, y + 12), (x + 35, y + h)], "#0a100c", hit=False)]
    out += _windows(x + 7, y + 14, 5, 2, 5.6, 4.2, 2.4, 2.6, {3})
    out += glow(x + 24, y + 15, 4, 4, L.LAMP, 0.25, rings=2)
    out += [grad(x, y + h - 9, w, 9, "#9ab0a4", "#9ab0a4", 0, 0.35, hit=False)]
    return out


def _scene_hospital(x, y, w, h):
    """医院: a pale block, its red cross sign the brightest thing in the night."""
    out = _sky(x, y, w, h, "#0a0e16", "#182030")
    out += [rect(x + 4, y + 9, w - 8, h - 9, "#1e242e", hit=False), rect(x + 4, y + 8, w - 8, 1.2, "#3a4250", hit=False)]
    out += _windows(x + 7, y + 14, 6, 2, 4.6, 4, 2.6, 2, {1, 8}, dark="#10141c", on="#d8f0ff")
    cx, cy = x + w * 0.74, y + 5  # clear of the pin in the middle of the top border
    out += glow(cx, cy, 6, 5, "#ff3030", 0.35, rings=3)
    out += [rect(cx - 3.2, cy - 1, 6.4, 2, "#ff4040", hit=False), rect(cx - 1, cy - 3.2, 2, 6.4, "#ff4040", hit=False)]
    return out


# by photo number 1..6, the places of the routes
PHOTO_SCENES = (None, _scene_apartment, _scene_hotel, _scene_restaurant, _scene_office, _scene_mansion,
                _scene_hospital)


# The photos whose routes have no story in this game: the wall marks them.
FREE_PHOTOS = (1, 2, 6)


def photo_slip():
    """The paper slip pinned under a photo of FREE_PHOTOS, for its two words."""
    w, h = PHOTO_W + 6, 23
    return [rect(-3 + 0.8, PHOTO_H + 0.8, w, h, "#000000", 0.35, hit=False),
            rect(-3, PHOTO_H, w, h, "#e8dcb8", hit=False),
            line([(-3, PHOTO_H + 0.5), (w - 3, PHOTO_H + 0.5)], "#b8a880", 0.6, 0.8, hit=False)]


def photo(k):
    """Photo k pinned to the board: a print with a white border, its shadow, a pin."""
    pw, ph = PHOTO_W - 2, PHOTO_H - 2
    out = [rect(0, 0, PHOTO_W, PHOTO_H, "#000000", 0.35),  # the shadow; the whole card takes the click
           rect(0, 0, pw, ph, "#e6e0d2"), rect(0.5, 0.5, pw - 1, ph - 1, "#d4ccba", 0.4)]
    ix, iy, iw, ih = 2.5, 2.5, pw - 5, ph - 7
    out += PHOTO_SCENES[k](ix, iy, iw, ih)
    out.append(grad(ix, iy, iw, ih * 0.5, "#ffffff", "#ffffff", 0.08, 0, hit=False))  # the print's sheen
    out.append(line([(ix, iy), (ix + iw, iy), (ix + iw, iy + ih), (ix, iy + ih)], "#000000", 0.6, 0.5, closed=True,
                    hit=False))
    # the pin, pressed into the top border
    out += [ellipse(pw / 2 + 0.6, 2.6, 2.2, 1.4, "#000000", 0.4, hit=False),
            ellipse(pw / 2, 2, 2.2, 2.2, "#b02a22", hit=False), ellipse(pw / 2 - 0.7, 1.3, 0.7, 0.7, "#ff9a8a", hit=False)]
    return out
