"""Small brass pictures in a round medallion: the waiting screen's tips.

Each picture is drawn around (0, 0) inside about 22 units of radius, in
two or three tones (body, lit side, shadow) plus one warm light at most,
and placed with at(). medallion() is the round brass seal they sit in.
"""

import math

from art.look import BRASS, BRASS_DK, BRASS_HI, BRASS_LO, EMBER, FOG_HI, INK1, LAMP, LAMP_CORE, MOON, TEXT, WARM_DK
from art.shapes import arc_points, diamond, ellipse, glow, grad, line, poly, radial, rect

GLASS = "#15181f"  # the medallion's dark face


def at(cmds, cx, cy, k=1):
    """Moves a picture drawn around (0, 0) to (cx, cy), scaled by k."""
    out = []
    for c in cmds:
        c = dict(c)
        for key in ("rect", "ellipse", "radial", "grad"):
            if key in c:
                v = list(c[key])
                v[0], v[1] = _r(v[0] * k + cx), _r(v[1] * k + cy)
                v[2], v[3] = _r(v[2] * k), _r(v[3] * k)
                c[key] = v
        for key in ("poly", "line"):
            if key in c:
                v = list(c[key])
                for i in range(0, len(v), 2):
                    v[i], v[i + 1] = _r(v[i] * k + cx), _r(v[i + 1] * k + cy)
                c[key] = v
        if k != 1:
            if "line" in c:
                c["width"] = _r(c.get("width", 1) * k)
            if "radius" in c:
                c["radius"] = _r(c["radius"] * k)
        out.append(c)
    return out


def _r(v):
    r = round(v, 1)
    return int(r) if r == int(r) else r


def medallion(cx, cy, r):
    """A brass ring around a dark face, studs at the four points."""
    return glow(cx, cy, r * 2.2, r * 2.2, LAMP, 0.07) + [
        ellipse(cx, cy + 3, r + 5, r + 5, "#000000", 0.45, hit=False),
        ellipse(cx, cy, r + 3, r + 3, BRASS_DK),
        ellipse(cx, cy, r + 1.5, r + 1.5, BRASS_LO),
        ellipse(cx, cy, r - 1, r - 1, GLASS),
        radial(cx, cy - r * 0.35, r * 0.95, r * 0.75, "#2c2a2a", ia=0.7, oa=0, hit=True),
        line(arc_points(cx, cy, r - 4.5, r - 4.5, 0, 360, 40)[:-1], BRASS, 1, 0.35, closed=True),
        diamond(cx, cy - r - 3, 3.5, BRASS_HI), diamond(cx, cy + r + 3, 3.5, BRASS_HI),
        diamond(cx - r - 3, cy, 2.5, BRASS), diamond(cx + r + 3, cy, 2.5, BRASS),
    ]


def _bar(x0, y0, x1, y1, w, fill, alpha=1):
    """A straight stroke as a polygon of width w (a quill shaft, a handle)."""
    dx, dy = x1 - x0, y1 - y0
    k = w / 2 / math.hypot(dx, dy)
    nx, ny = -dy * k, dx * k
    return poly([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], fill, alpha)


def ledger():
    """Saving: a bound ledger with a ribbon and a quill across it."""
    out = [
        rect(-15, -16, 28, 34, "#000000", 0.4, radius=2),
        rect(-16, -19, 28, 35, BRASS_LO, radius=2),
        rect(-16, -19, 6, 35, BRASS_DK, radius=1.5),
        rect(11, -17, 3, 31, TEXT),
        line([(12.5, -15), (12.5, 12)], BRASS_LO, 0.6, 0.6),
        rect(-6, -12, 13, 8, BRASS_HI, radius=1),
        line([(-4, -8), (5, -8)], BRASS_LO, 1),
        poly([(3, 16), (3, 23), (5.5, 20.5), (8, 23), (8, 16)], EMBER),
    ]
    # the quill: a curved vane, lit on its upper half, a few barbs cut in
    tip, base = (-6, 8), (20, -22)
    upper = [(-3, 2), (2, -6), (8, -14), (14, -20), (20, -22)]
    lower = [(20, -22), (18, -15), (13, -8), (6, -2), (-3, 2)]
    out += [poly([(-3, 2)] + upper[1:] + lower[1:-1], "#aab3be"),
            poly([(-3, 2)] + upper[1:] + [(17, -18), (11, -11), (4, -4)], MOON)]
    for x0, y0, x1, y1 in ((8, -14, 9.5, -11.5), (13, -19, 14.5, -16), (14, -10, 12.5, -12)):
        out.append(line([(x0, y0), (x1, y1)], GLASS, 1, 0.8))
    out += [line([(base[0], base[1]), (9, -11), (-3, 2)], "#7d8692", 0.8),
            _bar(-3, 2, tip[0], tip[1], 1.4, BRASS_HI)]
    return out


def teacup():
    """Stamina and rest: a cup of something warm on its saucer."""
    out = [
        ellipse(0, 15, 20, 4.5, BRASS_DK),
        ellipse(0, 13.5, 19, 4, BRASS_LO),
        ellipse(0, 13, 11, 2.3, BRASS_DK),
        line(arc_points(13, 1, 5.5, 5, -70, 110, 10), BRASS_LO, 2.5),
        poly([(-13, -3)] + arc_points(0, -3, 13, 15, 180, 0, 12)[1:-1] + [(13, -3)], BRASS),
        poly([(-13, -3), (-5, -3)] + arc_points(0, -3, 13, 15, 110, 180, 5), BRASS_HI),
        ellipse(0, -3, 13, 3.2, BRASS_LO),
        ellipse(0, -2.5, 11, 2.4, WARM_DK),
        ellipse(-3, -3, 4, 1, EMBER, 0.7),
    ]
    for x, ph in ((-5, 0), (2, 1.6), (8, 0.8)):
        pts = [(x + 2.2 * math.sin(ph + t * 0.9), -8 - t * 2.4) for t in range(7)]
        out.append(line(pts, FOG_HI, 1.3, 0.55, hit=False))
    return out


def folded_map():
    """The map: three folded panels, a dotted walk and a pin."""
    xs = (-19, -6.5, 6.5, 19)
    tops = (-13, -16, -13, -16)
    out = [poly([(-19, 16), (19, 16), (19, -13), (-19, -13)], "#000000", 0.35, hit=False)]
    for i in range(3):
        col = BRASS_HI if i != 1 else BRASS
        out.append(poly([(xs[i], tops[i]), (xs[i + 1], tops[i + 1]), (xs[i + 1], tops[i + 1] + 28),
                         (xs[i], tops[i] + 28)], col))
    out.append(line([(-6.5, -16), (-6.5, 12)], BRASS_LO, 1, 0.8))
    out.append(line([(6.5, -13), (6.5, 15)], BRASS_LO, 1, 0.8))
    # the walk: short dashes between rooms
    path = [(-15, 8), (-10, 4), (-4, 6), (1, 1), (5, -2), (10, -1)]
    for (x0, y0), (x1, y1) in zip(path, path[1:]):
        out.append(line([(x0, y0), ((x0 + x1) / 2, (y0 + y1) / 2)], WARM_DK, 1.4))
    out += [rect(-17, -9, 7, 5, BRASS_LO, 0.6), rect(-2, -10, 6, 7, BRASS_LO, 0.45), rect(9, 5, 7, 6, BRASS_LO, 0.5)]
    # the pin
    out += [ellipse(11, -5, 3, 1.3, "#000000", 0.4),
            poly([(11, -5), (7.5, -12), (14.5, -12)], EMBER),
            ellipse(11, -14, 4.5, 4.5, EMBER), ellipse(10, -15, 1.6, 1.6, LAMP_CORE, 0.9)]
    return out


def puzzle():
    """Combining items: two pieces about to fit together."""
    out = []
    # left piece: a round tab on its right side, lit from above
    out += [rect(-20, -7, 16, 18, BRASS, radius=1.5), ellipse(-3, 2, 4.5, 4.5, BRASS),
            rect(-20, -7, 16, 3, BRASS_HI, radius=1), rect(-20, 9, 16, 2, BRASS_LO)]
    # right piece, nudged up and apart: the notch the tab will fill
    out += [rect(4, -12, 16, 18, BRASS_LO, radius=1.5), rect(4, -12, 16, 3, BRASS, radius=1),
            ellipse(4, -3, 5, 5, GLASS), rect(4, 4, 16, 2, BRASS_DK)]
    # a spark over the join
    out += glow(0, -15, 9, 9, LAMP, 0.4, rings=3)
    out += [diamond(0, -15, 1.3, LAMP_CORE, 1, ry=4.5), diamond(0, -15, 4.5, LAMP_CORE, 1, ry=1.3),
            diamond(8, -19, 0.8, LAMP, 0.8, ry=2.5), diamond(-8, -17, 0.8, LAMP, 0.7, ry=2.5)]
    return out


def camera():
    """The camera, its flash just lit."""
    return [
        rect(-18, -6, 37, 23, "#000000", 0.4, radius=3),
        rect(-19, -9, 38, 23, BRASS_LO, radius=3),
        rect(-19, -9, 38, 7, BRASS, radius=3),
        rect(-7, -15, 14, 7, BRASS, radius=2),
        rect(-6, -15, 12, 2, BRASS_HI, radius=1),
        rect(-16, -13, 6, 3, BRASS_DK, radius=1),
        ellipse(0, 3, 10, 10, BRASS_DK),
        ellipse(0, 3, 8, 8, BRASS_HI),
        ellipse(0, 3, 6.2, 6.2, INK1),
        radial(-1.5, 1.5, 5, 5, "#3b4a60", ia=0.9, hit=True),
        ellipse(-2.2, 0.8, 1.6, 1.3, MOON, 0.85),
        rect(11, -6, 5, 3, LAMP_CORE),
    ] + glow(13.5, -4.5, 10, 10, LAMP, 0.4, rings=3)


def magnifier():
    """Reading a room: a glass held over a fingerprint."""
    out = [_bar(7, 7, 18, 18, 5.5, BRASS_DK), _bar(7, 7, 17, 17, 3.5, BRASS_LO),
           ellipse(-4, -4, 14, 14, BRASS_LO), ellipse(-4, -4, 12.5, 12.5, BRASS),
           ellipse(-4, -4, 10.5, 10.5, "#1d2330")]
    for i, r in enumerate((2, 4, 6, 8)):
        out.append(line(arc_points(-4, -3, r * 0.8, r, 200 - i * 8, 520 - i * 8 - 60, 14), BRASS_HI, 0.9, 0.55))
    out += [line(arc_points(-4, -4, 8.5, 8.5, 200, 250, 6), MOON, 1.4, 0.7),
            line(arc_points(-4, -4, 12.5, 12.5, 190, 260, 8), BRASS_HI, 1, 0.9)]
    return out


def door_ajar():
    """Leaving: a door left ajar, warm light through the gap."""
    out = glow(-6, 2, 20, 24, LAMP, 0.22, rings=3)
    out += [rect(-13, -20, 26, 40, BRASS_DK),
            grad(-11, -18, 22, 36, LAMP, EMBER)]
    # the light is brightest in the gap
    out += [grad(-9, -18, 5, 36, LAMP_CORE, LAMP, 0.9, 0.6)]
    # the leaf swung inwards, seen at an angle
    out += [poly([(-3, -18), (11, -18), (11, 18), (-3, 18)], BRASS_LO),
            poly([(-3, -18), (0, -16.5), (0, 16.5), (-3, 18)], BRASS),
            rect(3, -14, 5, 11, BRASS_DK, 0.6), rect(3, 1, 5, 13, BRASS_DK, 0.6),
            ellipse(2, 1, 1.3, 1.3, BRASS_HI)]
    # the sill, and the spill on the floor
    out += [rect(-15, 18, 30, 2, BRASS_LO),
            poly([(-11, 20), (-3, 20), (3, 25), (-19, 25)], LAMP, 0.4, hit=False)]
    return out


def _sole(cx, cy, deg, scale=1.0):
    """One footprint's outline pieces (ball and heel), turned by deg."""
    a = math.radians(deg)
    ca, sa = math.cos(a), math.sin(a)

    def turn(pts):
        return [(cx + (x * ca - y * sa) * scale, cy + (x * sa + y * ca) * scale) for x, y in pts]

    # the ball of a shoe, wider at the toe, and the heel under it
    ball = [(math.cos(t) * (5.4 if math.sin(t) < 0 else 5.4 - 1.6 * math.sin(t)), -3.5 + math.sin(t) * 8.5)
            for t in (math.radians(a) for a in range(0, 360, 18))]
    heel = arc_points(0, 9.2, 4.1, 3.8, 0, 360, 14)[:-1]
    ball, heel = turn(ball), turn(heel)
    return ball, heel


def footprints():
    """Walking on foot: two prints, one stepping ahead, dust behind the heel."""
    out = []
    for cx, cy, deg, col, lit in ((-7, 5, -14, BRASS, BRASS_HI), (7, -7, 12, BRASS_HI, LAMP_CORE)):
        ball, heel = _sole(cx, cy, deg)
        out += [poly([(x + 1, y + 1.5) for x, y in ball], "#000000", 0.4),
                poly([(x + 1, y + 1.5) for x, y in heel], "#000000", 0.4),
                poly(ball, col), poly(heel, col)]
        # the lit upper-left of the ball
        lb, _ = _sole(cx - 1.2, cy - 1.4, deg, 0.62)
        out.append(poly(lb, lit, 0.55))
    for x, y, r in ((-13, 18, 1.1), (-8.5, 20, 0.8), (-16, 14.5, 0.7)):
        out.append(ellipse(x, y, r, r, BRASS_LO, 0.8))
    return out


def padlock():
    """Locked for now: a brass padlock, its shackle shut."""
    shackle = [(-8, -2)] + arc_points(0, -6, 8, 9, 180, 360, 14) + [(8, -2)]
    return [
        rect(-12, -1, 25, 21, "#000000", 0.4, radius=3),
        line(shackle, BRASS_DK, 4.5),
        line(shackle, BRASS_LO, 3),
        line(arc_points(0, -6, 8, 9, 200, 280, 6), BRASS_HI, 1, 0.7),
        rect(-13, -3, 26, 21, BRASS_LO, radius=3),
        rect(-13, -3, 26, 8, BRASS, radius=3),
        rect(-11, -2, 22, 2, BRASS_HI, 0.8, radius=1),
        rect(-13, 15, 26, 3, BRASS_DK, 0.8, radius=1.5),
        ellipse(0, 6, 2.8, 2.8, GLASS),
        poly([(-1.3, 7), (1.3, 7), (2, 12.5), (-2, 12.5)], GLASS),
    ]
