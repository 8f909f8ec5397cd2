"""The item icons: every item's picture per state on a 60 x 60 cell.

Each picture is an Art: shape commands, text fields and child clips drawn
around (0, 0) inside about 26 units of radius, flat shapes in two or three
tones with a soft shadow under them (docs/LOOK.md). tools/make_items.py
places them in the item picture clips at 1x (world, bar, drag image) and
3x (the item view).

PICTURES maps an item index to its list of frames (the state clip's
frames); the catalogue of src/item/ItemTexts.cpp names what they show.
"""

import math

from art import emblems as E
from art.shapes import arc_points, diamond, ellipse, grad, line, poly, radial, rect, round_rect_points


class Art:
    """One frame of a state clip: shapes, named text fields and child clips, in order."""

    def __init__(self, cmds=None):
        self.parts = []
        if cmds:
            self.shapes(cmds)

    def shapes(self, cmds):
        self.parts.append(("shapes", list(cmds)))
        return self

    def text(self, name, text, x, y, w, h, size, color, align="center", bold=False):
        self.parts.append(("text", dict(name=name, text=text, x=x, y=y, w=w, h=h, size=size, color=color,
                                        align=align, bold=bold)))
        return self

    def clip(self, name, symbol, x=0, y=0, scale=1):
        self.parts.append(("clip", dict(name=name, symbol=symbol, x=x, y=y, scale=scale)))
        return self


# ---------------------------------------------------------------- materials: (light, body, shade)

BRASS = ("#f0d9a0", "#c9a15e", "#7d5e34")
STEEL = ("#dfe4ea", "#9aa3ae", "#545c66")
IRON = ("#8a8f96", "#5a5f66", "#30343a")
PAPER = ("#f4ecd6", "#dccfae", "#9c8e6c")
RED = ("#f07070", "#c8303a", "#6e1620")
WOOD = ("#d09a62", "#9a6a3a", "#583a1e")
PLASTIC = ("#e0e0d8", "#a8aca6", "#5e625e")
BRICK = ("#d07a5a", "#a04a34", "#5a2418")
OLIVE = ("#a8b07a", "#6c7448", "#3a3e24")
BLACK = ("#5a5e66", "#2c3036", "#141619")
DOLL = ("#f2dcc8", "#d8b89c", "#8e6e58")
GOLD_TEXT = "#3a2a12"
INK = "#2a2a30"


def shadow(rx=20, y=21, alpha=0.4):
    return [ellipse(0, y, rx, rx * 0.2, "#000000", alpha, hit=False)]


def bar(x0, y0, x1, y1, w, fill, alpha=1, hit=True):
    dx, dy = x1 - x0, y1 - y0
    k = w / 2 / max(0.001, math.hypot(dx, dy))
    nx, ny = -dy * k, dx * k
    return poly([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], fill, alpha, hit)


def ring(cx, cy, r, w, color, alpha=1, a0=0, a1=360, steps=28):
    return line(arc_points(cx, cy, r, r, a0, a1, steps), color, w, alpha)


def oval(cx, cy, rx, ry, steps=24):
    return arc_points(cx, cy, rx, ry, 0, 360, steps)[:-1]


def glint(x, y, s=2.2, alpha=0.9):
    """A small four-point shine on metal or glass (no hits)."""
    return [diamond(x, y, s * 0.35, "#ffffff", alpha, hit=False, ry=s),
            diamond(x, y, s, "#ffffff", alpha * 0.8, hit=False, ry=s * 0.35)]


# ---------------------------------------------------------------- keys and their parts

def key_blade(m, x0=-2, x1=25, teeth=((15, 4), (19, 6), (23, 3)), y=0):
    """The shaft and bit of a key lying left to right; teeth hang below."""
    hi, mid, lo = m
    out = [rect(x0, y - 2.6, x1 - x0, 5.6, lo, radius=1.2), rect(x0, y - 3, x1 - x0, 4.6, mid, radius=1.2),
           rect(x0 + 1, y - 2.6, x1 - x0 - 3, 1.3, hi, 0.8)]
    for tx, depth in teeth:
        out.append(poly([(tx - 2, y + 1.5), (tx + 2, y + 1.5), (tx + 2, y + 1.5 + depth), (tx - 0.5, y + 1.5 + depth)], lo))
        out.append(poly([(tx - 2, y + 1.5), (tx + 1, y + 1.5), (tx + 1, y + depth), (tx - 0.5, y + depth)], mid))
    return out


def key_bow(m, cx=-13, r=11.5):
    hi, mid, lo = m
    return [ellipse(cx, 1, r, r, lo), ellipse(cx, 0, r, r, mid), ellipse(cx, 0, r - 3, r - 3, lo),
            line(arc_points(cx, 0, r - 1.2, r - 1.2, 200, 290, 8), hi, 1.4, 0.85)]


def number_disc(a, cx, cy, label):
    """The brass disc stamped with a keyhole's number (teeth and the keys made of them)."""
    a.shapes([ellipse(cx, cy + 1, 6.5, 6.5, "#000000", 0.35), ellipse(cx, cy, 6.5, 6.5, BRASS[1]),
              ellipse(cx, cy, 5, 5, BRASS[0])])
    a.text(None, label, cx - 6.5, cy - 6.5, 13, 12, 9 if len(label) == 1 else 7, GOLD_TEXT, "center", bold=True)


def combined_key(number):
    """A key made of a handle (the emblem in its bow) and a tooth; the disc names its keyhole."""
    a = Art(shadow(24) + key_blade(BRASS, teeth=((14, 5), (18.5, 7), (22.5, 4))) + key_bow(BRASS))
    a.clip("mc", "KeyEmblem", -13, 0)
    a.shapes(glint(-19, -6))
    number_disc(a, 7, -10, str(number))
    return a


def master_key():
    """The north-star key: it fits the keyholes numbered 0, and its disc says so."""
    a = Art(shadow(24) + key_blade(STEEL, teeth=((12, 6), (15.5, 3), (19, 7), (22.5, 4))) + key_bow(BRASS, r=12.5))
    a.clip("mc", "KeyEmblem", -13, 0)
    a.shapes(glint(-20, -7) + glint(20, -2, 1.6))
    number_disc(a, 7, -10, "0")
    return a


def named_key(m, tag_cmds):
    return Art(shadow(24) + tag_cmds + key_blade(m) +
               [ellipse(-13, 1, 9, 9, m[2]), ellipse(-13, 0, 9, 9, m[1]), ellipse(-13, 0, 4, 4, m[2], 1),
                ellipse(-13, 0, 3, 3, "#000000", 0.01)] + glint(-17, -5))


def plastic_tag(color, hi):
    """The plastic fob an office hangs on a key, joined to the bow by a ring."""
    return [ring(-20, -8, 4, 1.3, STEEL[1]), rect(-30, -24, 17, 12, "#000000", 0.3, radius=2),
            rect(-29, -25, 16, 11, color, radius=2), rect(-27, -23, 12, 2, hi, 0.7, radius=1),
            line([(-27, -18), (-17, -18)], "#ffffff", 0.8, 0.6), line([(-27, -16), (-20, -16)], "#ffffff", 0.8, 0.5)]


def red_string():
    return [line([(-18, -7), (-23, -17), (-19, -24), (-13, -20), (-16, -12)], "#b8202a", 1.8),
            ellipse(-19, -24, 2.2, 2.2, "#d84040")]


def tassel():
    return [line([(-18, -7), (-22, -14)], "#c9a15e", 1.5), ellipse(-22.5, -15, 2.2, 2.2, "#c9a15e"),
            poly([(-24.5, -14), (-20.5, -14), (-19, -3), (-26, -3)], "#8a1a2a"),
            line([(-23, -12), (-23.5, -4)], "#c04050", 0.8, 0.8), line([(-21, -12), (-20.5, -4)], "#c04050", 0.8, 0.8)]


def morgue_tag():
    return [line([(-18, -7), (-22, -14)], STEEL[1], 1.2), rect(-30, -25, 16, 12, "#000000", 0.3, radius=1.5),
            rect(-29, -26, 15, 11, "#c8c8bc", radius=1.5), line([(-27, -22), (-17, -22)], "#b01a1a", 1.6),
            line([(-27, -18), (-20, -18)], "#b01a1a", 1.2), ellipse(-16.5, -20.5, 1.2, 1.2, "#555555")]


def handle_art(index):
    """A key handle: the emblem in a round bow and a short socket where a tooth fits."""
    hi, mid, lo = BRASS
    out = shadow(17, 21)
    out += [rect(3, -4.5, 14, 9, lo, radius=1.5), rect(3, -5, 14, 8.5, mid, radius=1.5),
            rect(14, -3, 3, 5, "#1a1410"), rect(4, -4.5, 9, 1.5, hi, 0.8)]
    out += [ellipse(-8, 1.5, 16, 16, lo), ellipse(-8, 0, 16, 16, mid), ellipse(-8, 0, 13, 13, lo),
            line(arc_points(-8, 0, 14.5, 14.5, 200, 290, 10), hi, 1.6, 0.85)]
    out += [diamond(-8, -14.5, 2, hi), diamond(-8, 14.5, 2, hi)]
    a = Art(out)
    a.clip("mc", "KeyEmblem", -8, 0, scale=1.45)
    a.shapes(glint(-16, -9))
    return a


def badge_art(index):
    """A badge of the emblem family: an enamelled medal with the sign in brass."""
    glyph, enamel = E.EMBLEMS[index]
    hi, mid, lo = BRASS
    out = shadow(17, 22)
    out += [ellipse(0, 1.5, 18, 18, lo), ellipse(0, 0, 18, 18, mid), ellipse(0, 0, 15, 15, lo),
            ellipse(0, 0, 14, 14, enamel), radial(-3, -5, 12, 10, "#ffffff", ia=0.14, oa=0, hit=False)]
    for a_ in range(0, 360, 30):
        t = math.radians(a_)
        out.append(ellipse(16.5 * math.cos(t), 16.5 * math.sin(t), 0.9, 0.9, hi, 0.8, hit=False))
    out += [dict(c) for c in _place(glyph("#000000"), 0.8, 0, 1.2, 0.5)]
    out += _place(glyph(BRASS[0]), 1.15, 0, 0)
    out += [line(arc_points(0, 0, 16.8, 16.8, 200, 280, 10), hi, 1.3, 0.8, hit=False)]
    return Art(out)


def _place(cmds, k, dx, dy, alpha=None):
    from art.icons import at
    out = at(cmds, dx, dy, k)
    if alpha is not None:
        out = [dict(c, alpha=alpha) for c in out]
    return out


def tooth_art(label):
    """A key tooth: a toothed bit with a notched tenon, its number on the flat."""
    hi, mid, lo = STEEL
    teeth = [(-6, 5), (-1, 8), (4, 4), (9, 7), (14, 5)]
    out = shadow(20, 18)
    out += [rect(-22, -5, 9, 8, lo, radius=1), rect(-22, -5.5, 9, 7, mid, radius=1), rect(-20, -3, 4, 3, "#30343a")]
    out += [rect(-14, -7, 34, 9, lo, radius=1.5), rect(-14, -7.5, 34, 8, mid, radius=1.5),
            rect(-13, -7, 31, 2, hi, 0.85, radius=1)]
    for tx, d in teeth:
        out += [poly([(tx - 2.5, 0), (tx + 2.5, 0), (tx + 2.5, d), (tx, d + 1.5), (tx - 2.5, d)], lo),
                poly([(tx - 2.5, 0), (tx + 1.5, 0), (tx + 1.5, d - 0.5), (tx - 2.5, d - 1)], mid)]
    a = Art(out + glint(16, -5, 1.8))
    if label:
        number_disc(a, -17.5, -13, label)
    return a


# ---------------------------------------------------------------- cards and papers

def card_art(letter, color, hi):
    out = shadow(22, 19)
    out += [rect(-22, -13, 46, 30, "#000000", 0.35, radius=3), rect(-23, -15, 46, 30, color, radius=3),
            grad(-22, -14, 44, 12, hi, hi, 0.55, 0, hit=False), rect(-23, 5, 46, 5, "#000000", 0.35),
            rect(-19, -10, 9, 7, BRASS[1], radius=1), line([(-19, -6.5), (-10, -6.5)], BRASS[2], 0.8),
            line([(-14.5, -10), (-14.5, -3)], BRASS[2], 0.8)]
    a = Art(out)
    a.text(None, letter, -2, -16, 26, 22, 18, "#ffffff", "center", bold=True)
    return a


def paper_note(frame):
    hi, mid, lo = PAPER
    pts = [(-17, -21), (14, -23), (18, 19), (-15, 22)]
    out = shadow(18, 23)
    out += [poly([(x + 1.5, y + 1.5) for x, y in pts], "#000000", 0.35), poly(pts, mid),
            poly([(-17, -21), (14, -23), (15, -14), (-16, -11)], hi, 0.7),
            line([(-4, -22), (-2, 21)], lo, 0.8, 0.6), line([(-16, 0), (16, -2)], lo, 0.8, 0.5)]
    if frame == 1:
        for i, w in enumerate((24, 20, 26, 14, 22)):
            y = -14 + i * 6.5
            out.append(line([(-11, y + 0.3), (-11 + w * 0.9, y - 0.6), (-11 + w, y)], INK, 1.2, 0.8))
    elif frame == 2:
        out.append(line([(-9, 4), (-3, -2), (3, 3), (9, -4)], "#7a2020", 1.5, 0.8))
        out.append(ellipse(7, 9, 2.5, 2.5, "#7a2020", 0.7))
    else:
        out += [poly([(6, 19), (18, 19), (15, 6), (10, 10)], "#2a1a10", 0.9),
                poly([(8, 15), (12, 4), (14, 10), (17, 2), (18, 12), (14, 18)], "#ff9a2a"),
                poly([(11, 15), (13, 9), (15, 13), (14, 17)], "#ffe08a")]
        out += [radial(13, 10, 14, 14, "#ff9a2a", ia=0.35, hit=False)]
        for i, w in enumerate((20, 18, 12)):
            y = -14 + i * 6.5
            out.append(line([(-11, y), (-11 + w, y - 0.5)], INK, 1.2, 0.7))
    return Art(out)


def newspaper():
    hi, mid, lo = PAPER
    out = shadow(22) + [rect(-21, -17, 44, 36, "#000000", 0.3), rect(-22, -18, 44, 36, mid),
                        rect(-22, -18, 44, 7, hi), rect(-19, -16.5, 20, 4, INK, 0.85),
                        rect(-19, -8, 17, 12, "#7a7468"), line([(0, -18), (0, 18)], lo, 0.8)]
    for i in range(6):
        out.append(line([(3, -7 + i * 4), (19, -7 + i * 4)], INK, 1, 0.55))
    for i in range(3):
        out.append(line([(-19, 7 + i * 4), (-3, 7 + i * 4)], INK, 1, 0.55))
    return Art(out)


# ---------------------------------------------------------------- the special items

def code_box(frame):
    hi, mid, lo = IRON
    out = shadow(24, 20)
    if frame == 1:
        out += [rect(-23, -10, 47, 28, "#000000", 0.35, radius=2), rect(-24, -12, 47, 28, mid, radius=2),
                rect(-24, -16, 47, 8, hi, radius=2), rect(-24, -9, 47, 1.5, lo),
                rect(-19, -3, 37, 12, "#141619", radius=1.5)]
        for i in range(4):
            out += [rect(-17.5 + i * 9, -2, 7.5, 10, "#e8e2d2", radius=1),
                    rect(-17.5 + i * 9, -2, 7.5, 2.5, "#000000", 0.25)]
        # the die on the lid
        out += [rect(12, -15.5, 6, 5, "#f0ece0", radius=1)]
        out += [ellipse(13.6, -14, 0.6, 0.6, INK), ellipse(16.4, -12, 0.6, 0.6, INK), ellipse(15, -13, 0.6, 0.6, INK)]
        a = Art(out + glint(-20, -13))
        for i in range(4):
            a.text("t%d" % i, "0", -17.5 + i * 9, -3, 7.5, 11, 8, INK, "center", bold=True)
        return a
    out += [rect(-23, -2, 47, 20, "#000000", 0.35, radius=2), rect(-24, -4, 47, 20, mid, radius=2),
            rect(-22, -2, 43, 14, "#141619", radius=1),
            poly([(-24, -4), (23, -4), (19, -24), (-20, -24)], hi), poly([(-21, -6), (20, -6), (17, -21), (-17, -21)], lo)]
    out += [rect(-9, 2, 18, 3.5, STEEL[1], radius=1), rect(-12, 1.5, 4, 4.5, STEEL[2], radius=0.5)]
    out += glint(5, 2.5, 1.8)
    return Art(out)


def red_shoe(frame):
    """A red stiletto in profile (toe right); frame 2 the heel alone, frame 3 the sole."""
    hi, mid, lo = RED
    if frame == 2:
        out = shadow(10, 21) + [poly([(-5, -18), (6, -18), (5, -13), (1.5, 17), (-0.5, 17), (-3, -13)], lo),
                                poly([(-5, -18), (4.5, -18), (3.5, -13), (0.8, 16), (-0.5, 16), (-3, -13)], mid),
                                rect(-5.5, -20, 12, 3.5, "#2a0a0e", radius=1), rect(-1.5, 16, 4, 3, "#202020", radius=0.5),
                                bar(-0.2, -12, 0.8, 12, 0.8, "#c8ccd2", 0.9)]
        return Art(out + glint(-1, -9, 1.6))
    if frame == 3:
        sole = [(-20, -3), (-14, -7), (0, -8), (14, -9), (22, -6), (24, 0), (20, 5), (6, 7), (-8, 6), (-18, 4)]
        out = shadow(24, 15) + [poly([(x, y + 1.5) for x, y in sole], lo), poly(sole, "#3a1a1a"),
                                poly([(-18, -2), (-13, -5), (-2, -5), (-4, 3), (-16, 2)], "#5a2a26"),
                                ellipse(-17, -0.5, 3, 3, "#101010"), line([(2, -2), (20, -3)], "#6a3a34", 1, 0.6)]
        return Art(out)
    upper = [(-18, -12), (-13, -11), (-7, -4), (1, 1), (10, 3), (18, 6), (24, 10), (23, 13), (10, 13), (2, 11),
             (-5, 6), (-12, 0), (-16, -2)]
    out = shadow(24, 17)
    out += [poly([(x, y + 1.5) for x, y in upper], lo), poly(upper, mid),
            poly([(-18, -12), (-13, -11), (-7, -4), (1, 1), (10, 3), (18, 6), (14, 7), (2, 4), (-8, 0), (-15, -6)], hi, 0.7),
            poly([(-16, -11), (-12.5, -10.5), (-8, -5), (-14, -5)], "#3a0c10"),
            line([(-16, -2), (-12, 0), (-5, 6), (2, 11), (10, 13), (23, 13)], "#2a0a0e", 1.6)]
    a = Art(out + glint(12, 5, 1.6))
    a.clip("mc", "ItemPart_19_heel")
    return a


def heel_part():
    """The shoe's stiletto, in the shoe's own units (a part the view tests clicks on)."""
    hi, mid, lo = RED
    return [poly([(-16.5, -2), (-11, 0), (-11.8, 3), (-12.3, 18), (-14.2, 18), (-15.5, 3)], lo),
            poly([(-16.5, -2), (-11.8, -0.5), (-12.6, 3), (-13, 17.5), (-14, 17.5), (-15.2, 3)], mid),
            rect(-14.8, 17.5, 3.2, 2.2, "#202020", radius=0.5)]


def brick(frame, clue=False):
    hi, mid, lo = BRICK
    out = shadow(22, 17)
    if frame == 1:
        out += [poly([(-22, -4), (8, -12), (24, -4), (-6, 4)], hi), poly([(-22, -4), (-6, 4), (-6, 16), (-22, 8)], mid),
                poly([(-6, 4), (24, -4), (24, 8), (-6, 16)], lo)]
        out += [ellipse(-13, 4, 2, 1.4, lo, 0.8), ellipse(10, 4, 2.2, 1.4, "#3a1408", 0.5), ellipse(2, -4, 2, 1, mid, 0.8)]
        return Art(out)
    out += [poly([(-22, -4), (8, -12), (24, -4), (-6, 4)], "#c89a7a"), poly([(-22, -4), (-6, 4), (-6, 16), (-22, 8)], mid),
            poly([(-6, 4), (24, -4), (24, 8), (-6, 16)], lo)]
    if clue:
        a = Art(out + [line([(-12, -5), (12, -9)], "#5a2418", 0.7, 0.4)])
        a.text("t", "", -14, -11, 30, 10, 8, "#3a1008", "center", bold=True)
        return a
    out += [line([(-10, -4), (-2, -8), (6, -5)], "#7a4a34", 1, 0.7), ellipse(10, -6, 2, 1, "#7a4a34", 0.7)]
    return Art(out)


def bank_card():
    out = shadow(23, 18)
    out += [rect(-23, -13, 47, 30, "#000000", 0.35, radius=3), rect(-24, -15, 47, 30, "#1e4a8a", radius=3),
            grad(-23, -14, 45, 14, "#6a9ad8", "#6a9ad8", 0.5, 0, hit=False), rect(-24, -9, 47, 6, "#0a0c10"),
            rect(-22, -1.5, 32, 15, "#f0ece0", radius=1),
            ellipse(15, 9, 4, 4, "#d8a030", 0.9), ellipse(19.5, 9, 4, 4, "#c8303a", 0.8)]
    a = Art(out + glint(-19, -12, 1.6))
    # the four numbers in two rows of two (src/item/catalogue/Things.cpp), inside the strip
    a.text("t", "", -22, -2, 32, 16, 5.5, "#20242c", "center", bold=True)
    return a


def pistol(frame):
    hi, mid, lo = BLACK
    out = shadow(23, 18)
    out += [rect(-20, -11, 38, 9, lo, radius=1.5), rect(-20, -12, 38, 8, mid, radius=1.5),
            rect(-19, -11.5, 34, 2, hi, 0.9), rect(14, -10.5, 5, 2.5, "#101214"),
            poly([(-14, -4), (-2, -4), (-4, 2), (-10, 16), (-19, 15), (-17, 2)], lo),
            poly([(-14, -4), (-3, -4), (-5, 1), (-11, 14), (-17, 13), (-15, 1)], mid),
            line(arc_points(-1, -1, 4, 4, 0, 180, 8), mid, 1.5), rect(-12, 2, 4, 9, "#3a2a1a", 0.8, radius=1)]
    if frame == 2:
        out += [rect(-13, 13, 5, 4, BRASS[1], radius=1), rect(-12, 12.2, 3, 1.2, BRASS[0])]
        out += glint(10, -9, 2.2)
    return Art(out + glint(-16, -10, 1.5, 0.6))


def bullets():
    hi, mid, lo = BRASS
    out = shadow(18, 18)
    for i, x in enumerate((-10, 0, 10)):
        dy = (i % 2) * 2
        out += [rect(x - 4, -4 + dy, 8, 18, lo, radius=1), rect(x - 4, -4 + dy, 6.5, 17, mid, radius=1),
                rect(x - 3, -3 + dy, 1.6, 14, hi, 0.8),
                poly([(x - 4, -4 + dy), (x + 4, -4 + dy), (x + 2.5, -11 + dy), (x, -14 + dy), (x - 2.5, -11 + dy)], "#b0703a"),
                poly([(x - 4, -4 + dy), (x, -4 + dy), (x, -14 + dy), (x - 2.5, -11 + dy)], "#d8925a"),
                rect(x - 4.5, 12 + dy, 9, 2, lo)]
    return Art(out)


def hand_wheel():
    hi, mid, lo = IRON
    out = shadow(22, 21) + [ellipse(0, 1.5, 19, 19, "#000000", 0.3), ring(0, 0, 16, 5, lo), ring(0, -0.8, 16, 4, mid),
                            ring(0, -1, 16, 1.2, hi, 0.5, 190, 300)]
    for a_ in (0, 120, 240):
        t = math.radians(a_ + 30)
        out.append(bar(0, 0, 15 * math.cos(t), 15 * math.sin(t), 3.5, mid))
    out += [ellipse(0, 0, 6, 6, lo), ellipse(0, -0.5, 5, 5, mid), rect(-2.2, -2.7, 4.4, 4.4, "#141619"),
            ellipse(10, -12, 2, 1.5, "#8a4a22", 0.8), ellipse(-12, 8, 2.5, 1.5, "#8a4a22", 0.7)]
    return Art(out)


def gas_mask():
    hi, mid, lo = OLIVE
    out = shadow(20, 22)
    out += [poly(oval(0, -2, 17, 19), lo), poly(oval(0, -3, 16, 18), mid),
            poly(arc_points(0, -3, 16, 18, 200, 250, 6) + [(-8, -12)], hi, 0.6)]
    for s in (-1, 1):
        out += [ellipse(s * 7, -7, 6, 5.5, "#1a1e22"), ellipse(s * 7, -7, 4.6, 4.2, "#3a5a6a"),
                ellipse(s * 7 - 1.5, -8.5, 1.5, 1.2, "#ffffff", 0.6, hit=False)]
    out += [ellipse(0, 10, 7.5, 7.5, "#202326"), ellipse(0, 10, 6, 6, IRON[1]), ellipse(0, 10, 3.5, 3.5, IRON[2]),
            line([(-3, 10), (3, 10)], IRON[0], 0.8), line([(0, 7), (0, 13)], IRON[0], 0.8),
            bar(-15, -10, -21, -18, 2.5, "#2a2a22"), bar(15, -10, 21, -18, 2.5, "#2a2a22")]
    return Art(out)


def food_ration():
    hi, mid, lo = OLIVE
    out = shadow(22, 19)
    out += [rect(-21, -12, 44, 30, "#000000", 0.3, radius=2), rect(-22, -14, 44, 30, mid, radius=2),
            rect(-22, -14, 44, 7, hi, radius=2), rect(-22, 10, 44, 6, lo, radius=2),
            rect(-15, -4, 30, 12, "#e8e0c0", radius=1)]
    a = Art(out)
    a.text(None, "MCDS", -15, -4, 30, 11, 8, "#3a3e24", "center", bold=True)
    return a


def painkillers():
    out = shadow(16, 20)
    out += [rect(-10, -12, 22, 32, "#000000", 0.3, radius=3), rect(-11, -14, 22, 32, "#e8ecf0", radius=3),
            rect(-12, -20, 24, 8, "#c8303a", radius=2), rect(-12, -20, 24, 2.5, "#f07070", radius=1),
            rect(-11, -6, 22, 14, "#4a8ac8"), rect(-9, -12, 3, 28, "#ffffff", 0.5, hit=False),
            rect(-4, -2, 8, 2.4, "#ffffff"), rect(-1.2, -5, 2.4, 8.4, "#ffffff")]
    out += [ellipse(15, 16, 4, 2.4, "#f4f4ee"), ellipse(15, 15.5, 3.2, 1.6, "#ffffff")]
    return Art(out)


def toy_duck():
    out = shadow(20, 20)
    out += [poly(oval(-2, 7, 17, 11), "#c8a020"), poly(oval(-2, 6, 16, 10), "#f0c830"),
            poly([(12, 4), (21, -4), (17, 6)], "#f0c830"),
            ellipse(-7, -9, 9, 9, "#f0c830"), ellipse(-9, -11, 4, 3, "#fff080", 0.6),
            poly([(-16, -9), (-24, -6), (-16, -5)], "#e87020"), ellipse(-9, -11, 1.6, 1.6, "#1a1a1a"),
            line(arc_points(-2, 6, 9, 5, 20, 160, 8), "#c8a020", 1.2)]
    return Art(out)


def stick():
    hi, mid, lo = WOOD
    return Art(shadow(24, 14) + [bar(-24, 10, 24, -8, 6, lo), bar(-24, 9, 24, -9, 4.5, mid), bar(-22, 7.5, 22, -9, 1.3, hi, 0.7),
                                 ellipse(24, -8.5, 3, 3, "#e8c898"), ellipse(24, -8.5, 1.5, 1.5, lo, 0.6),
                                 ellipse(-2, 0.5, 2, 1.2, lo, 0.8)])


def doll_head():
    hi, mid, lo = DOLL
    out = shadow(16, 22) + [rect(-5, 10, 10, 8, lo, radius=2), poly(oval(0, -2, 15, 16), lo), poly(oval(0, -3, 14, 15), mid),
                            ellipse(-4, -9, 6, 4, hi, 0.7)]
    out += [ellipse(-5.5, -2, 3, 3.5, "#0c0a0a"), ellipse(5.5, -2, 3, 3.5, "#0c0a0a"),
            line(arc_points(0, 7, 4, 2, 20, 160, 6), "#8a3a3a", 1.3),
            poly([(-15, -6), (-12, -18), (0, -22), (12, -18), (15, -6), (9, -14), (-9, -14)], "#2a1a14")]
    out += [rect(-8, 14, 16, 5, "#f4ecd6", radius=1), line([(-5, 16.5), (5, 16.5)], "#9c8e6c", 0.7)]
    return Art(out)


def doll_arm():
    hi, mid, lo = DOLL
    out = shadow(24, 16) + [bar(-20, -8, 6, 2, 9, lo), bar(-20, -9, 6, 1, 8, mid), ellipse(7, 2, 5, 5, lo),
                            bar(8, 3, 20, 10, 7, mid), ellipse(22, 11, 5, 4.5, mid), ellipse(23, 10, 2, 1.5, lo, 0.8),
                            ellipse(-20, -8.5, 4.5, 4.5, lo), ellipse(-20, -8.5, 2, 2, "#3a2a22"),
                            rect(-12, -12, 12, 6, "#f4ecd6", radius=1)]
    return Art(out)


def doll_leg():
    hi, mid, lo = DOLL
    out = shadow(22, 20) + [bar(-2, -20, 2, 6, 11, lo), bar(-2.5, -20, 1.5, 6, 10, mid), ellipse(2, 7, 5.5, 5.5, lo),
                            bar(2, 8, 6, 16, 8, mid), poly([(2, 15), (16, 16), (17, 20), (1, 20)], "#3a2a2a"),
                            ellipse(-2, -20, 5.5, 3, lo), ellipse(-2, -20, 2.5, 1.5, "#3a2a22"),
                            rect(-8, -12, 12, 6, "#f4ecd6", radius=1), bar(-5, -18, -4, -2, 1.3, hi, 0.6)]
    return Art(out)


# ---------------------------------------------------------------- everyday things

def candle():
    return Art(shadow(14, 22) + [ellipse(0, 21, 13, 3, "#b8b4a4"), ellipse(0, 20, 12, 2.6, "#dcd8ca"),
                                 rect(-8, -8, 16, 28, "#c8c4b4", radius=2), rect(-8, -8, 11, 28, "#ece8dc", radius=2),
                                 poly([(-8, -8), (8, -8), (8, -3), (3, 0), (-1, -4), (-8, 0)], "#f8f6ee"),
                                 poly([(3, 0), (5, 0), (5, 7), (4, 9), (3, 7)], "#f8f6ee"),
                                 rect(-0.8, -14, 1.6, 6, "#202020")])


def matchbox():
    out = shadow(20, 16) + [rect(-18, -8, 36, 22, "#6a2a1a", radius=1), rect(-18, -10, 36, 8, "#c84a2a", radius=1),
                            rect(-18, -2, 36, 2, "#3a1a10"), rect(-12, 2, 24, 8, "#e8d8b0")]
    for x in (-8, -3, 2):
        out += [bar(x, 6, x + 14, -16, 1.6, "#e8d0a0"), ellipse(x + 14, -16.5, 1.8, 2.2, "#b02020")]
    return Art(out)


def voice_pen():
    out = shadow(16, 20) + [rect(-6, -22, 12, 42, "#202328", radius=5), rect(-5, -21, 8, 40, "#3a3e46", radius=4),
                            rect(-4, -14, 8, 10, "#0a1a14", radius=1), rect(-4, 0, 8, 3, "#c8303a", radius=1),
                            ellipse(0, 8, 2, 2, "#5a5e66"), ellipse(0, 14, 2, 2, "#5a5e66")]
    a = Art(out)
    a.text(None, "00:13", -6, -14, 12, 9, 5, "#5ad88a", "center")
    return a


def screwdriver():
    return Art(shadow(24, 15) + [bar(-22, 12, -6, 0, 8, "#b02020"), bar(-22, 11, -6, -1, 5, "#e04040"),
                                 bar(-11, 4, -7, 1, 9, "#202020"), bar(-6, 0, 20, -18, 2.6, STEEL[1]),
                                 bar(-5, -0.8, 19, -18, 1, STEEL[0], 0.8), bar(18, -16.5, 22, -19.5, 3.5, STEEL[2])])


def wire():
    pts = [(-20, 10), (-14, -2), (-6, 6), (0, -8), (8, 2), (14, -10), (20, -4)]
    return Art(shadow(22, 16) + [line(pts, STEEL[2], 2.6), line(pts, STEEL[0], 1.2, 0.8)])


def bandage():
    return Art(shadow(20, 19) + [ellipse(0, 2, 18, 14, "#c8c4b4"), ellipse(0, 0, 18, 14, "#f0ece0"),
                                 ellipse(0, 0, 7, 5.5, "#c8c4b4"), ellipse(0, 0, 4.5, 3.5, "#8a867a"),
                                 poly([(14, 6), (24, 8), (22, 16), (12, 12)], "#f0ece0")])


def lighter():
    return Art(shadow(12, 21) + [rect(-8, -10, 16, 30, "#1e6ab0", radius=3), rect(-8, -10, 6, 30, "#4a9ae0", radius=3),
                                 rect(-8, -16, 16, 7, STEEL[1], radius=1), ellipse(4, -16, 3, 3, STEEL[2]),
                                 poly([(-3, -17), (0, -27), (3, -17)], "#ffb030"), poly([(-1, -17), (0, -23), (1, -17)], "#fff0a0")])


def pocket_watch():
    out = shadow(16, 22) + [ring(0, -19, 4, 2, STEEL[1]), ellipse(0, 2, 17, 17, STEEL[2]), ellipse(0, 1, 17, 17, STEEL[1]),
                            ellipse(0, 1, 14, 14, "#f4f0e4")]
    for i in range(12):
        t = math.radians(i * 30)
        out.append(bar(11 * math.cos(t), 1 + 11 * math.sin(t), 12.6 * math.cos(t), 1 + 12.6 * math.sin(t), 1, INK))
    out += [bar(0, 1, 0, -7, 1.5, INK), bar(0, 1, 6, 4, 1.5, INK), ellipse(0, 1, 1.5, 1.5, INK)]
    return Art(out + glint(-8, -6))


def photo(blotted=True, couple=False):
    out = shadow(21, 20) + [rect(-19, -15, 40, 32, "#000000", 0.3), rect(-20, -17, 40, 32, "#f0ece0"),
                            rect(-17, -14, 34, 22, "#6a6258")]
    heads = ((-9, 0), (0, -1), (9, 0)) if not couple else ((-5, -1), (5, -1))
    for i, (x, y) in enumerate(heads):
        out += [ellipse(x, y - 3, 3, 3.2, "#c8b8a0"), rect(x - 4, y + 1, 8, 7, "#3a3e46", radius=2)]
        if blotted and i == 1:
            out.append(ellipse(x, y - 3, 4, 4.2, "#101010"))
    return Art(out)


def shirt():
    return Art(shadow(22, 19) + [rect(-18, -12, 36, 30, "#b8c4d0", radius=2), rect(-18, -12, 36, 30, "#dfe6ee", radius=2),
                                 poly([(-6, -12), (0, -4), (6, -12)], "#ffffff"), poly([(-6, -12), (0, -4), (-3, -12)], "#b8c4d0"),
                                 line([(0, -4), (0, 16)], "#b8c4d0", 1), ellipse(0, 0, 0.9, 0.9, "#8a96a2"),
                                 ellipse(0, 6, 0.9, 0.9, "#8a96a2"), ellipse(0, 12, 0.9, 0.9, "#8a96a2"),
                                 line([(-18, 4), (18, 4)], "#b8c4d0", 0.8, 0.8)])


def name_card():
    out = shadow(22, 16) + [rect(-22, -12, 44, 26, "#000000", 0.3, radius=1), rect(-23, -13, 44, 26, "#f4f0e8", radius=1),
                            rect(-23, -13, 6, 26, "#8a1a24"), line([(-13, -5), (10, -5)], INK, 1.4, 0.8),
                            ellipse(0, 5, 9, 4, "#6a7a9a", 0.35, hit=False), line([(-13, 7), (14, 7)], INK, 0.8, 0.5)]
    a = Art(out)
    a.text(None, "MCDS", -13, -12, 20, 8, 5, "#8a1a24", "left", bold=True)
    return a


def notebook():
    out = shadow(20, 20) + [rect(-16, -19, 34, 40, "#000000", 0.3, radius=2), rect(-17, -21, 34, 40, "#3a4a5a", radius=2),
                            rect(-17, -21, 5, 40, "#2a3644", radius=1), rect(-10, -12, 20, 8, "#e8e2d2", radius=1)]
    for y in (-16, -8, 0, 8, 14):
        out.append(ring(-17, y, 2, 1, STEEL[0], 0.9, 0, 360, 8))
    return Art(out)


def pen():
    return Art(shadow(22, 15) + [bar(-20, 14, 16, -14, 5, "#141619"), bar(-19, 12.5, 15, -14, 1.5, "#5a5e66", 0.8),
                                 bar(8, -8, 16, -14, 5.6, BRASS[1]), bar(-20, 14, -24, 17, 2, BRASS[0]),
                                 bar(-2, 3, 8, -5, 1.3, BRASS[0], 0.9)])


def phone():
    out = shadow(15, 21) + [rect(-11, -20, 22, 40, "#101214", radius=3), rect(-9, -16, 18, 30, "#1e2a36"),
                            line([(-6, -14), (2, -3), (-3, 6), (6, 12)], "#9aa3ae", 0.8, 0.8),
                            line([(2, -3), (8, -9)], "#9aa3ae", 0.8, 0.7), ellipse(0, 17, 1.8, 1.8, "#3a3e46")]
    return Art(out)


def wallet():
    return Art(shadow(22, 18) + [rect(-21, -12, 42, 28, "#4a2a18", radius=3), rect(-21, -12, 42, 14, "#6a3e24", radius=3),
                                 line([(-18, 2), (18, 2)], "#2a1810", 1), rect(-14, -18, 20, 8, "#6a8a5a", radius=1),
                                 line(round_rect_points(-19, -10, 38, 24, 2), "#c9a15e", 0.6, 0.5, closed=True)])


def torch():
    return Art(shadow(22, 15) + [bar(-20, 8, 8, -6, 9, "#1e2226"), bar(-20, 6.5, 8, -7.5, 3, "#4a5058", 0.8),
                                 bar(6, -5, 14, -9, 13, "#2a2e34"), bar(12, -8, 15, -9.5, 13, STEEL[1]),
                                 bar(-6, 2, -2, 0, 4.5, "#c8303a")] +
               [poly([(15, -16), (28, -22), (28, 6), (17, -2)], "#fff0b0", 0.25, hit=False)])


def water_bottle():
    return Art(shadow(12, 22) + [rect(-8, -14, 16, 36, "#a0c8e8", 0.55, radius=4), rect(-8, 2, 16, 20, "#5a9ad8", 0.7, radius=3),
                                 rect(-4, -20, 8, 7, "#2a6ab8", radius=1), rect(-8, -4, 16, 7, "#e8ecf0"),
                                 rect(-6, -12, 3, 32, "#ffffff", 0.35, hit=False)])


def plasters():
    out = shadow(20, 16)
    for i, (x, y, r) in enumerate(((-6, -4, -20), (6, 4, 15))):
        c = [(-16, -5), (16, -5), (16, 5), (-16, 5)]
        t = math.radians(r)
        pts = [(x + px * math.cos(t) - py * math.sin(t), y + px * math.sin(t) + py * math.cos(t)) for px, py in c]
        pad = [(x + px * math.cos(t) - py * math.sin(t), y + px * math.sin(t) + py * math.cos(t)) for px, py in
               ((-5, -4), (5, -4), (5, 4), (-5, 4))]
        out += [poly(pts, "#d8a880"), poly(pad, "#f4e4d0")]
    return Art(out)


def floor_plan():
    hi, mid, lo = PAPER
    out = shadow(22, 19) + [rect(-22, -17, 44, 34, mid), rect(-22, -17, 44, 6, hi, 0.6),
                            line([(-18, -12), (18, -12), (18, 12), (-18, 12), (-18, -12)], INK, 1.2, 0.8),
                            line([(-4, -12), (-4, 12)], INK, 1, 0.8), line([(-18, 0), (-4, 0)], INK, 1, 0.8),
                            line([(6, 0), (18, 0)], INK, 1, 0.8), ring(11, 6, 6, 1.4, "#c8202a", 0.9)]
    return Art(out)


def pill_bottle():
    return Art(shadow(12, 21) + [rect(-9, -12, 18, 32, "#c87a2a", 0.8, radius=2), rect(-10, -19, 20, 8, "#f0ece0", radius=2),
                                 rect(-9, -3, 18, 12, "#f0ece0"), rect(-6, -10, 3, 28, "#ffffff", 0.35, hit=False),
                                 line([(-6, 5), (6, 5)], INK, 0.8, 0.6)])


def hairpin():
    wing = [(0, 0), (-14, -10), (-16, 0), (-10, 8)]
    out = shadow(18, 14) + [bar(-20, 10, 22, -4, 2, STEEL[1])]
    out += [poly(wing, "#c83a7a"), poly([(-x, y) for x, y in wing], "#c83a7a"),
            poly([(0, 0), (-10, -7), (-12, -1)], "#f07ab0"), poly([(0, 0), (10, -7), (12, -1)], "#f07ab0"),
            ellipse(0, 1, 2, 5, "#6a1a3a")]
    return Art(out)


def ticket():
    out = shadow(22, 14) + [rect(-22, -10, 44, 22, "#000000", 0.3), rect(-23, -11, 44, 22, "#d8e4d8"),
                            rect(-23, -11, 44, 5, "#3a8a5a"), rect(8, -2, 10, 10, "#20242c"),
                            line([(-18, 1), (2, 1)], INK, 1, 0.6), line([(-18, 5), (-2, 5)], INK, 1, 0.6)]
    return Art(out)


def coins():
    out = shadow(20, 18)
    for x, y in ((-8, 6), (6, 8), (0, -2)):
        out += [ellipse(x, y + 1.5, 10, 6, BRASS[2]), ellipse(x, y, 10, 6, BRASS[1]), ellipse(x, y, 7, 4, BRASS[0], 0.6),
                ellipse(x, y, 4, 2.2, BRASS[2], 0.5)]
    return Art(out)


def key_ring():
    return Art(shadow(16, 20) + [ring(0, 0, 14, 3, STEEL[2]), ring(0, -0.8, 14, 1.8, STEEL[1]),
                                 ring(0, -1, 14, 0.8, STEEL[0], 0.8, 200, 300), rect(-3, 12, 6, 8, STEEL[1], radius=1)])


def crayon_drawing():
    hi, mid, lo = PAPER
    out = shadow(21, 20) + [rect(-21, -19, 42, 38, hi), rect(-6, -15, 12, 30, "#4a4a6a", 0.85)]
    for r in range(4):
        for c in range(2):
            out.append(rect(-4 + c * 5, -12 + r * 7, 3, 4, "#f0c830", 0.9))
    out += [line([(-19, 15), (19, 15)], "#3a8a3a", 2), ellipse(13, -12, 4, 4, "#e87020", 0.9)]
    return Art(out)


def music_box():
    hi, mid, lo = WOOD
    return Art(shadow(22, 19) + [rect(-20, -4, 40, 22, lo, radius=2), rect(-20, -4, 40, 20, mid, radius=2),
                                 poly([(-20, -4), (20, -4), (16, -14), (-16, -14)], hi), rect(-3, 4, 6, 6, BRASS[1], radius=1),
                                 bar(20, 6, 26, 2, 2, BRASS[1]), ellipse(26, 2, 2.5, 2.5, BRASS[0])])


def sewing_kit():
    out = shadow(20, 18) + [rect(-18, -10, 36, 26, "#6a3a5a", radius=4), rect(-18, -10, 36, 10, "#8a4a76", radius=4),
                            line(round_rect_points(-16, -8, 32, 22, 3), "#f0e0c0", 0.8, 0.7, closed=True),
                            ellipse(-6, 4, 6, 6, "#c8202a"), ellipse(-6, 4, 2.5, 2.5, "#8a1018"),
                            bar(2, 10, 16, -6, 1, STEEL[0])]
    return Art(out)


def old_diary():
    out = shadow(20, 20) + [rect(-16, -20, 34, 40, "#000000", 0.3, radius=2), rect(-17, -21, 34, 40, "#5a2e1e", radius=2),
                            rect(-17, -21, 5, 40, "#3a1e12"), rect(14, -4, 6, 10, BRASS[1], radius=1),
                            ellipse(17, 1, 1.2, 1.2, "#1a1410"), line(round_rect_points(-10, -16, 22, 30, 2), BRASS[2], 0.8, 0.8,
                                                                      closed=True),
                            ellipse(15, -1, 2, 1.2, "#8a4a22", 0.6)]
    return Art(out)


# ---------------------------------------------------------------- the catalogue's pictures

def _frames(*arts):
    return list(arts)


PICTURES = {
    0: _frames(master_key()),
    11: _frames(card_art("S", "#e8e8e4", "#ffffff")),
    12: _frames(card_art("A", "#c8385a", "#f08aa0")),
    13: _frames(card_art("M", "#d88a2a", "#f8c070")),
    14: _frames(card_art("P", "#3a6ab0", "#8ab0e8")),
    15: _frames(card_art("L", "#2a6a3a", "#7ab88a")),
    16: _frames(card_art("E", "#5a9aa0", "#a8dce0")),
    17: _frames(paper_note(1), paper_note(2), paper_note(3)),
    18: _frames(code_box(1), code_box(2)),
    19: _frames(red_shoe(1), red_shoe(2), red_shoe(3)),
    50: _frames(candle()), 51: _frames(matchbox()), 52: _frames(newspaper()), 53: _frames(voice_pen()),
    54: _frames(screwdriver()), 55: _frames(wire()),
    56: _frames(pistol(1), pistol(2)),
    57: _frames(bullets()), 58: _frames(hand_wheel()), 59: _frames(gas_mask()),
    60: _frames(tooth_art("")),
    71: _frames(bandage()), 72: _frames(lighter()), 73: _frames(pocket_watch()), 74: _frames(photo()),
    75: _frames(shirt()), 76: _frames(name_card()), 77: _frames(food_ration()), 78: _frames(painkillers()),
    79: _frames(brick(1), brick(2, clue=True)), 80: _frames(brick(1), brick(2)),
    81: _frames(notebook()), 82: _frames(pen()), 83: _frames(phone()),
    84: _frames(named_key(BRASS, plastic_tag("#2a6ab0", "#8ab0e8"))),
    85: _frames(wallet()), 86: _frames(torch()), 87: _frames(water_bottle()), 88: _frames(plasters()),
    89: _frames(named_key(BRASS, red_string())),
    90: _frames(named_key(STEEL, morgue_tag())),
    91: _frames(named_key(BRASS, tassel())),
    92: _frames(floor_plan()), 93: _frames(pill_bottle()), 94: _frames(hairpin()), 95: _frames(ticket()),
    96: _frames(coins()), 97: _frames(key_ring()), 98: _frames(photo(blotted=False, couple=True)),
    99: _frames(toy_duck()), 100: _frames(stick()),
    101: _frames(doll_head()), 102: _frames(crayon_drawing()), 103: _frames(music_box()),
    104: _frames(doll_arm()), 105: _frames(doll_leg()), 106: _frames(sewing_kit()), 107: _frames(old_diary()),
    108: _frames(bank_card()),
}
for _k in range(1, 11):
    PICTURES[_k] = _frames(combined_key(_k))
for _i in range(20, 50):
    PICTURES[_i] = _frames(handle_art(_i) if _i in (20, 22, 23, 25, 27, 29, 33, 34, 49) else badge_art(_i))
for _i in range(61, 71):
    PICTURES[_i] = _frames(tooth_art(str(_i - 60)))

# Child clips the pictures use, drawn around (0, 0) like the pictures.
PARTS = {"ItemPart_19_heel": heel_part()}
