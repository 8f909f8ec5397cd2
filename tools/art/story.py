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


PICTURES = (("黑幕", pic_black), ("白幕", pic_white), ("深色背景", pic_dark), ("空间隧道", pic_tunnel),
            ("残席", pic_banquet), ("楼层灯", pic_floor_lights), ("雾中洋馆", pic_mansion),
            ("旧办公室", pic_old_office), ("撕碎的合同", pic_torn_contract)) + ROUTE3_PICTURES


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
