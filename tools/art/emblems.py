"""The thirty emblems of the key handles and badges (items 20 to 49).

Each glyph is drawn around (0, 0) inside a radius of about 10 units in one
colour (the engraving) and returned as shape commands; at() in icons.py
moves and scales it. EMBLEMS lists them by item index with the enamel
colour of their badge.
"""

import math

from art.shapes import arc_points, ellipse, line, poly, rect


def _star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def _bar(x0, y0, x1, y1, w, fill, alpha=1):
    dx, dy = x1 - x0, y1 - y0
    k = w / 2 / math.hypot(dx, dy)
    nx, ny = -dy * k, dx * k
    return poly([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], fill, alpha)


def star(c):
    """北极星: a four-pointed guiding star with a small one beside it."""
    return [poly(_star_points(0, 0, 10, 2.6, 4), c), poly(_star_points(6.5, -6.5, 3, 0.9, 4, -45), c)]


def feather(c):
    return [poly([(-7, 8), (-4, 0), (2, -7), (8, -9), (5, -3), (-1, 4)], c), line([(-9, 10), (5, -6)], c, 1.2)]


def crescent(c):
    # the inner arc meets the outer one at its ends, so the outline never crosses itself
    outer = arc_points(0, 0, 9.5, 9.5, 50, 310, 20)
    ex, ey = 9.5 * math.cos(math.radians(50)), 9.5 * math.sin(math.radians(50))
    cx = 4.0
    r2 = math.hypot(ex - cx, ey)
    a = math.degrees(math.atan2(ey, ex - cx))
    inner = arc_points(cx, 0, r2, r2, 360 - a, a, 20)[1:-1]
    return [poly(outer + inner, c)]


def thorn(c):
    out = [line(arc_points(0, 0, 7.5, 7.5, 0, 330, 20), c, 1.8)]
    for a in range(0, 330, 55):
        t = math.radians(a)
        x, y = 7.5 * math.cos(t), 7.5 * math.sin(t)
        nx, ny = math.cos(t + 0.6), math.sin(t + 0.6)
        out.append(poly([(x - ny, y + nx), (x + nx * 4.5, y + ny * 4.5), (x + ny, y - nx)], c))
    return out


def anchor(c):
    return [rect(-1.1, -7, 2.2, 14, c), rect(-5, -5, 10, 1.8, c), ellipse(0, -8.5, 2.2, 2.2, c),
            line(arc_points(0, 2, 7.5, 6.5, 10, 170, 12), c, 2),
            poly([(-9, 3), (-6.5, 2), (-6.8, 5)], c), poly([(9, 3), (6.5, 2), (6.8, 5)], c)]


def flame(c):
    outer = [(0, -10), (4, -4), (6.5, 2), (5, 7), (0, 9.5), (-5, 7), (-6.5, 2), (-3, -3), (-1, 0)]
    return [poly(outer, c), rect(-1, 9, 2, 2, c)]


def gear(c):
    out = [ellipse(0, 0, 6.5, 6.5, c)]
    for i in range(8):
        a = math.radians(i * 45)
        out.append(_bar(5 * math.cos(a), 5 * math.sin(a), 9.5 * math.cos(a), 9.5 * math.sin(a), 3.2, c))
    return out


def raven(c):
    body = [(-9, 3), (-3, -1), (1, -6), (5, -7), (8, -5), (11, -5), (8, -3.5), (6, -1), (5, 4), (1, 8),
            (-4, 7), (-7, 5)]
    return [poly(body, c), poly([(-4, 7), (-6, 10), (-1, 8)], c)]


def fish(c):
    body = arc_points(-1, 0, 7, 4.5, 0, 360, 20)[:-1]
    return [poly(body, c), poly([(5, 0), (10, -5), (10, 5)], c)]


def bell(c):
    side = [(-8, 6), (-6, 4), (-5.5, -3)] + arc_points(0, -3, 5.5, 6, 180, 360, 10) + [(5.5, -3), (6, 4), (8, 6)]
    return [poly(side, c), ellipse(0, 7.5, 2, 2, c), rect(-1, -11, 2, 3, c)]


def keyhole(c):
    return [ellipse(0, -3, 4, 4, c), poly([(-2, -1), (2, -1), (3.5, 8), (-3.5, 8)], c)]


def butterfly(c):
    out = []
    for s in (-1, 1):
        out += [poly([(0, -1), (s * 9, -8), (s * 10, -2), (s * 3, 1)], c),
                poly([(0, 1), (s * 7, 3), (s * 6, 8), (s * 1.5, 4)], c)]
    out.append(rect(-0.9, -6, 1.8, 12, c, radius=0.9))
    return out


def scales(c):
    out = [rect(-0.9, -8, 1.8, 16, c), rect(-9, -6, 18, 1.6, c), rect(-5, 8, 10, 2, c)]
    for x, y in ((-7, -1), (7, 2)):
        out += [line([(x, -5.5), (x - 3, y), (x + 3, y), (x, -5.5)], c, 0.8),
                poly(arc_points(x, y, 3.5, 2.4, 0, 180, 8), c)]
    return out


def ouroboros(c):
    out = [line(arc_points(0, 0, 7, 7, -50, 260, 24), c, 2.6)]
    t = math.radians(-50)
    hx, hy = 7 * math.cos(t), 7 * math.sin(t)
    out += [ellipse(hx + 1, hy - 1, 3, 2.2, c), poly([(hx - 2, hy + 1), (hx - 5, hy - 3), (hx - 1, hy - 2)], c)]
    return out


def hourglass(c):
    return [rect(-7, -10, 14, 2, c), rect(-7, 8, 14, 2, c),
            poly([(-5.5, -8), (5.5, -8), (0.8, 0), (5.5, 8), (-5.5, 8), (-0.8, 0)], c, 0.35),
            poly([(-3, -4), (3, -4), (0.6, 0), (-0.6, 0)], c), poly([(-5, 8), (5, 8), (0, 4.5)], c)]


def crown(c):
    return [poly([(-9, 6), (-9, -4), (-4.5, 1), (0, -7), (4.5, 1), (9, -4), (9, 6)], c),
            ellipse(0, -8.5, 1.5, 1.5, c), ellipse(-9, -5.5, 1.3, 1.3, c), ellipse(9, -5.5, 1.3, 1.3, c)]


def eye(c):
    upper = arc_points(0, 5, 11, 11, 215, 325, 12)
    lower = arc_points(0, -5, 11, 11, 35, 145, 12)
    return [line(upper + lower + [upper[0]], c, 1.6), ellipse(0, 0, 3.4, 3.4, c)]


def lighthouse(c):
    return [poly([(-4, 9), (-2.5, -4), (2.5, -4), (4, 9)], c), rect(-3.5, -7, 7, 3, c),
            poly([(-2.5, -7), (0, -10), (2.5, -7)], c), poly([(3, -6), (10, -9), (10, -3)], c, 0.5)]


def rose(c):
    out = [ellipse(0, -2, 6, 6, c)]
    out.append(line(arc_points(0, -2, 3.5, 3.5, 0, 300, 14), "#000000", 1, 0.35))
    out += [_bar(0, 3, 0, 10, 1.5, c), poly([(0, 7), (5, 5), (3, 8)], c)]
    return out


def windmill(c):
    out = [rect(-1, 0, 2, 10, c)]
    for i in range(4):
        a = math.radians(i * 90 + 20)
        b = math.radians(i * 90 + 50)
        out.append(poly([(0, 0), (9 * math.cos(a), 9 * math.sin(a)), (8 * math.cos(b), 8 * math.sin(b))], c))
    return out


def sun(c):
    out = [ellipse(0, 0, 5, 5, c)]
    for i in range(8):
        a = math.radians(i * 45)
        out.append(poly([(6.5 * math.cos(a - 0.25), 6.5 * math.sin(a - 0.25)), (10 * math.cos(a), 10 * math.sin(a)),
                         (6.5 * math.cos(a + 0.25), 6.5 * math.sin(a + 0.25))], c))
    return out


def watch(c):
    return [line(arc_points(0, 1.5, 7.5, 7.5, 0, 360, 24), c, 2), ellipse(0, -8, 2, 1.6, c),
            _bar(0, 1.5, 0, -3.5, 1.2, c), _bar(0, 1.5, 3.5, 3, 1.2, c)]


def wheat(c):
    out = [_bar(0, 10, 0, -9, 1.2, c)]
    for i in range(4):
        y = -6 + i * 3.5
        for s in (-1, 1):
            out.append(poly(arc_points(s * 2.2, y, 2.4, 1.3, 0, 360, 10)[:-1], c))
    return out


def snowflake(c):
    out = []
    for i in range(3):
        a = math.radians(i * 60 + 90)
        out.append(_bar(-9.5 * math.cos(a), -9.5 * math.sin(a), 9.5 * math.cos(a), 9.5 * math.sin(a), 1.6, c))
        for s in (-1, 1):
            bx, by = s * 6 * math.cos(a), s * 6 * math.sin(a)
            for d in (-0.7, 0.7):
                out.append(_bar(bx, by, bx + s * 3 * math.cos(a + d), by + s * 3 * math.sin(a + d), 1.1, c))
    return out


def mountain(c):
    return [poly([(-10, 7), (-3, -6), (1, 0), (4, -3), (10, 7)], c), poly([(-3, -6), (-5, -2), (-1, -2)], "#ffffff", 0.45)]


def lightning(c):
    return [poly([(2, -10), (-6, 1), (-0.5, 1), (-3, 10), (6, -2), (0.5, -2)], c)]


def clover(c):
    out = []
    for a in (-90, 30, 150):
        t = math.radians(a)
        out.append(ellipse(4.3 * math.cos(t), 4.3 * math.sin(t) - 1, 4, 4, c))
    out.append(_bar(0, 1, 2, 10, 1.5, c))
    return out


def birdcage(c):
    out = [line(arc_points(0, -1, 7, 7, 180, 360, 12), c, 1.3), rect(-8, 6, 16, 2, c), ellipse(0, -9.5, 1.6, 1.6, c)]
    for x in (-7, -3.5, 0, 3.5, 7):
        top = -1 - math.sqrt(max(0, 49 - x * x))
        out.append(line([(x, top), (x, 6)], c, 1))
    return out


def mask(c):
    face = arc_points(0, -2, 9, 8, 180, 360, 12) + arc_points(0, -2, 9, 11, 0, 180, 12)
    out = [poly(face, c)]
    for s in (-1, 1):
        out.append(ellipse(s * 3.5, -2, 2.2, 1.4, "#000000", 0.6))
    out.append(line(arc_points(0, 2, 4, 2.5, 20, 160, 8), "#000000", 1.1, 0.6))
    return out


def dipper(c):
    pts = [(-9, -6), (-5, -7), (-1, -5), (2, -2), (3, 4), (9, 5), (9.5, -1)]
    out = [line(pts[:4] + [pts[6], pts[5], pts[4], pts[3]], c, 0.7, 0.6)]
    out += [poly(_star_points(x, y, 2.4, 0.9, 4), c) for x, y in pts]
    return out


# item index -> (glyph, enamel colour of its badge)
EMBLEMS = {
    20: (star, "#2a3f6a"), 21: (feather, "#4a5a3a"), 22: (crescent, "#34405e"), 23: (thorn, "#2e4a32"),
    24: (anchor, "#263c58"), 25: (flame, "#6a2a1a"), 26: (gear, "#45474c"), 27: (raven, "#3a2e4a"),
    28: (fish, "#1e4a58"), 29: (bell, "#5a3a1e"), 30: (keyhole, "#3a3a3a"), 31: (butterfly, "#5a2e4e"),
    32: (scales, "#4a4430"), 33: (ouroboros, "#24483a"), 34: (hourglass, "#6a5a2e"), 35: (crown, "#5a1e24"),
    36: (eye, "#283e4e"), 37: (lighthouse, "#1e3650"), 38: (rose, "#5a1a26"), 39: (windmill, "#3e4a2a"),
    40: (sun, "#6a4a1a"), 41: (watch, "#3a3a44"), 42: (wheat, "#5a4a22"), 43: (snowflake, "#2a4a66"),
    44: (mountain, "#344038"), 45: (lightning, "#4a3a12"), 46: (clover, "#23462a"), 47: (birdcage, "#3e3428"),
    48: (mask, "#4a2230"), 49: (dipper, "#1a2a4a"),
}


def emblem_frame(k):
    """The item whose emblem frame k shows: frame 1 the star (item 20), frame k item 20 + k."""
    return 20 if k == 1 else 20 + k
