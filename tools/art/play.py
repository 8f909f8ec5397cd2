"""Pictures of the play screen: the placeholder room, the turn arrows, the
party busts, the pain vignette and the small icons of its buttons.

Everything here returns shape commands drawn around a stated origin; the
screen's layout and its named clips are built in tools/make_screens.py.
docs/LOOK.md ("The play screen") describes the same pieces in words.
"""

import math

from art import look as L
from art.shapes import arc_points, diamond, ellipse, glow, grad, line, mix, poly, radial, rect, stops

VIEW_W, VIEW_H = 600, 400  # the view clip's own units


def soft_edges(w, h, color, alpha, depth, x=0, y=0, hit=False):
    """Edges of a w x h box at (x, y) darkened (or tinted) inwards, eased so no end line shows."""
    k = 6
    fall = [(i / k, color, alpha * (1 - i / k) ** 2.2) for i in range(k + 1)]
    rise = [(1 - t, c, a) for t, c, a in reversed(fall)]
    return (stops(x, y, w, depth, fall, hit=hit) + stops(x, y + h - depth, w, depth, rise, hit=hit) +
            stops(x, y, depth, h, fall, horizontal=True, hit=hit) +
            stops(x + w - depth, y, depth, h, rise, horizontal=True, hit=hit))


# ---------------------------------------------------------------- the view

def placeholder_room():
    """A dark corridor seen from one end: the view until the rooms are drawn.

    A door ajar at the far end lets out a thin warm line; a tall window on
    the left wall throws cold light across the boards. The first shape
    covers the whole view, so a click anywhere on the view counts for it.
    """
    w, h = VIEW_W, VIEW_H
    # the far wall's box; the side walls, ceiling and floor run to the view's corners
    bx0, by0, bx1, by1 = 214, 112, 386, 286
    out = [rect(0, 0, w, h, "#07090d")]
    out.append(poly([(0, 0), (w, 0), (bx1, by0), (bx0, by0)], "#0a0d13"))                  # ceiling
    out += [poly([(0, 0), (bx0, by0), (bx0, by1), (0, h)], "#0d1118"),                      # left wall
            poly([(w, 0), (bx1, by0), (bx1, by1), (w, h)], "#0b0e15"),                      # right wall
            poly([(0, h), (bx0, by1), (bx1, by1), (w, h)], "#0c0e13")]                      # floor
    out += stops(bx0, by0, bx1 - bx0, by1 - by0, [(0, "#141a25", 1), (1, "#10141c", 1)])  # far wall
    # the walls fall into darkness towards the viewer
    out += [grad(0, 0, 120, h, "#000000", "#000000", 0.55, 0, horizontal=True, hit=False),
            grad(w - 120, 0, 120, h, "#000000", "#000000", 0, 0.6, horizontal=True, hit=False)]
    # wainscot rails along both walls and across the far wall
    for t in (0.62, 0.66):
        yl = by0 + (by1 - by0) * t
        out += [line([(0, h * t), (bx0, yl)], "#1a202b", 1, 0.9, hit=False),
                line([(w, h * t), (bx1, yl)], "#171c26", 1, 0.9, hit=False),
                line([(bx0, yl), (bx1, yl)], "#1c2330", 1, 0.9, hit=False)]
    # floorboards converging on the far wall
    for i in range(-7, 8):
        x_far, x_near = 300 + i * 12.3, 300 + i * 58
        # boards that leave the view end at its side, never past it
        t = 1.0 if 0 <= x_near <= w else ((0 if x_near < 0 else w) - x_far) / (x_near - x_far)
        out.append(line([(x_far, by1), (x_far + (x_near - x_far) * t, by1 + (h - by1) * t)], "#05070a", 1, 0.8,
                        hit=False))
    for t in (0.1, 0.24, 0.42, 0.66):
        y = by1 + (h - by1) * t
        half = 86 + (300 - 86) * t
        out.append(line([(300 - half, y), (300 + half, y)], "#05070a", 1, 0.35, hit=False))
    # the far door, ajar: a dark leaf and a thin lit gap
    dx0, dx1, dy0 = 268, 332, 168
    out += [rect(dx0 - 5, dy0 - 5, dx1 - dx0 + 10, by1 - dy0 + 5, "#1b2130"),
            rect(dx0, dy0, dx1 - dx0, by1 - dy0, "#06070a"),
            poly([(dx0, dy0), (dx1 - 9, dy0 + 3), (dx1 - 9, by1 - 2), (dx0, by1)], "#0e1118")]
    out += glow(dx1 - 5, (dy0 + by1) / 2, 46, 80, L.LAMP, 0.16, rings=5)
    out += [rect(dx1 - 8, dy0 + 2, 3, by1 - dy0 - 2, L.EMBER, 0.8),
            rect(dx1 - 7.4, dy0 + 8, 1.4, by1 - dy0 - 16, L.LAMP_CORE, 0.9),
            ellipse(dx1 - 15, (dy0 + by1) / 2 + 4, 2, 2, L.BRASS_LO)]
    # the lit gap spills a wedge of warm light over the floor towards the viewer
    out.append(poly([(dx1 - 8, by1), (dx1 - 5, by1), (dx1 + 70, h), (dx1 + 18, h)], L.LAMP, 0.05, hit=False))
    out.append(poly([(dx1 - 7.5, by1), (dx1 - 5.5, by1), (dx1 + 40, h), (dx1 + 26, h)], L.LAMP, 0.05, hit=False))
    # a tall window on the left wall and its cold light on the floor
    win = [(70, 64), (150, 96), (150, 246), (70, 262)]
    out += [poly([(64, 56), (156, 90), (156, 252), (64, 270)], "#151b26"),
            poly(win, "#0f1622")]
    out += [poly([(70, 64), (150, 96), (150, 150), (70, 128)], L.FOG_HI, 0.08, hit=False),
            line([(110, 80), (110, 254)], "#0a0d13", 2), line([(70, 162), (150, 170)], "#0a0d13", 2)]
    out += [line([(72, 66), (148, 97)], L.MOON, 1, 0.35, hit=False)]
    out.append(poly([(150, 246), (70, 262), (120, 390), (262, 352)], L.FOG_HI, 0.05, hit=False))
    out.append(poly([(150, 246), (110, 254), (170, 360), (240, 338)], L.FOG_HI, 0.04, hit=False))
    # a picture frame on the right wall, hanging a little crooked
    out += [poly([(468, 118), (534, 92), (534, 170), (468, 184)], "#1d1a16"),
            poly([(474, 124), (528, 102), (528, 164), (474, 176)], "#0b0c10")]
    # a haze band low over the floor and the vignette
    out += [grad(0, 250, w, 60, L.FOG, L.FOG, 0, 0.06, hit=False),
            grad(0, 310, w, 60, L.FOG, L.FOG, 0.06, 0, hit=False)]
    out += soft_edges(w, h, "#000000", 0.75, 120)
    return out


def title_band():
    """The dark band under the room title, top left of the view, fading to the right."""
    return [grad(0, 0, 330, 34, "#000000", "#000000", 0.72, 0, horizontal=True, hit=False),
            grad(0, 34, 330, 10, "#000000", "#000000", 0.3, 0, hit=False),
            grad(10, 33.5, 240, 1, L.BRASS, L.BRASS, 0.55, 0, horizontal=True, hit=False),
            diamond(14, 17, 4, L.BRASS, 0.9, hit=False), diamond(14, 17, 1.6, L.BRASS_HI, hit=False)]


def pain_edges(color, alpha, depth):
    """The red vignette of pain: edges and corners flushed, the middle clear."""
    return soft_edges(VIEW_W, VIEW_H, color, alpha, depth) + [
        radial(cx, cy, 220, 170, color, ia=alpha * 0.6) for cx, cy in ((0, 0), (VIEW_W, 0), (0, VIEW_H),
                                                                        (VIEW_W, VIEW_H))]


def pain_veins(seed=7):
    """Thin dark-red cracks creeping in from the edges (the heavy overlay)."""
    out = []
    for i in range(14):
        a = (i * 0.7 + seed) % 4
        side = i % 4
        t = ((i * 37 + seed * 11) % 100) / 100
        if side == 0:
            x, y, dx, dy = t * VIEW_W, 0, 0, 1
        elif side == 1:
            x, y, dx, dy = VIEW_W, t * VIEW_H, -1, 0
        elif side == 2:
            x, y, dx, dy = t * VIEW_W, VIEW_H, 0, -1
        else:
            x, y, dx, dy = 0, t * VIEW_H, 1, 0
        pts = [(x, y)]
        for k in range(5):
            wob = math.sin(a + k * 1.9) * 9
            x, y = x + dx * 14 + dy * wob, y + dy * 14 + dx * wob
            pts.append((x, y))
        out.append(line(pts, "#4a0000", 2.2 - 0.1 * (i % 3), 0.55, hit=False))
    return out


# ---------------------------------------------------------------- the arrows

ARROW_R = 21  # the arrow plates' radius


def arrow_plate(glyph):
    """A round brass-ringed plate around (0, 0) with a glyph; the soft glow takes no hits.

    glyph: polygons (lists of points). The dark face is a little see-through,
    so the room still shows behind it.
    """
    r = ARROW_R
    out = glow(0, 0, r * 2.5, r * 2.5, L.LAMP, 0.34, rings=6) + [
        ellipse(0, 2.5, r + 3, r + 3, "#000000", 0.45, hit=False),
        ellipse(0, 0, r + 1.5, r + 1.5, L.BRASS_LO),
        ellipse(0, 0, r, r, "#0b0d12", 0.82),
        radial(0, -r * 0.35, r * 0.95, r * 0.7, "#2f3442", ia=0.6, hit=True),
        line(arc_points(0, 0, r - 3.5, r - 3.5, 0, 360, 40)[:-1], L.BRASS, 1, 0.4, closed=True),
        line(arc_points(0, 0, r + 1, r + 1, 205, 335, 14), L.BRASS_HI, 1, 0.5),
    ]
    # the glyph: a dark drop shadow, then the brass body
    out += [poly([(x, y + 1.6) for x, y in g], "#000000", 0.6) for g in glyph]
    out += [poly(g, L.BRASS_HI) for g in glyph]
    return out


def _chevron(direction):
    """A bold arrow pointing right (direction 1) or left (-1), centred on (0, 0)."""
    pts = [(-9, -4), (1, -4), (1, -10), (11, 0), (1, 10), (1, 4), (-9, 4)]
    return [[(x * direction, y) for x, y in pts]]


def _curved(direction, sweep=(195, 340), r=9.5, cy=3.5):
    """A curved arrow: a band along an arc ending in a head (direction 1 clockwise)."""
    a0, a1 = sweep
    outer = arc_points(0, cy, r + 2.4, r + 2.4, a0, a1, 14)
    inner = arc_points(0, cy, r - 2.4, r - 2.4, a0, a1, 14)
    t = math.radians(a1)
    ex, ey = r * math.cos(t), cy + r * math.sin(t)
    tx, ty = -math.sin(t), math.cos(t)      # tangent (increasing angle)
    nx, ny = math.cos(t), math.sin(t)       # outward normal
    head = [(ex + nx * 6.5, ey + ny * 6.5), (ex + tx * 8, ey + ty * 8), (ex - nx * 6.5, ey - ny * 6.5)]
    shapes = [outer + inner[::-1], head]
    return [[(x * direction, y) for x, y in g] for g in shapes]


def arrow_glyph(kind):
    """right, left: step aside; turn_left, turn_right: turn on the spot; back: turn round."""
    if kind == "right":
        return _chevron(1)
    if kind == "left":
        return _chevron(-1)
    if kind == "turn_right":
        return _curved(1)
    if kind == "turn_left":
        return _curved(-1)
    # back: a U-turn; the stem rises on the left, bends over and comes down on the right
    r, cy = 7.5, -3
    stem = [(-r - 2.4, cy), (-r + 2.4, cy), (-r + 2.4, cy + 13), (-r - 2.4, cy + 13)]
    return [stem] + _curved(1, sweep=(180, 360), r=r, cy=cy)


# ---------------------------------------------------------------- party busts

# One colour per character 1 to 8 (portrait frames 2 to 9), muted so the
# stamina letter and the headache tint read over them.
BUST_COLORS = ("#6f86ad", "#b0707f", "#7f9c6e", "#b58d62", "#8e72ad", "#5fa39c", "#9a9a9a", "#a99a58")
PORTRAIT = 38  # a portrait's side


def bust(i, s=PORTRAIT):
    """Character i (0..7) as a stylised bust in a square of side s, top left at (0, 0).

    Four hair shapes cycle through the eight, so neighbours differ in
    outline as well as in colour.
    """
    c = BUST_COLORS[i]
    body, lit, dark = mix(c, "#000000", 0.55), mix(c, "#ffffff", 0.15), mix(c, "#000000", 0.78)
    k = s / 38
    out = [rect(0, 0, s, s, mix(c, "#05060a", 0.86))]
    out += [radial(19 * k, 19 * k, 19 * k, 19 * k, c, ia=0.42, hit=True)]  # kept inside the square
    # shoulders and neck
    out += [poly([(3 * k, s), (6 * k, 30 * k), (13 * k, 26.5 * k), (25 * k, 26.5 * k), (32 * k, 30 * k), (35 * k, s)],
                 body),
            rect(16 * k, 21 * k, 6 * k, 7 * k, mix(c, "#000000", 0.66))]
    hair = i % 4
    if hair == 1:  # long hair falling behind the shoulders
        out.append(poly([(9.5 * k, 12 * k), (28.5 * k, 12 * k), (30 * k, 29 * k), (8 * k, 29 * k)], dark))
    out += [ellipse(19 * k, 15 * k, 7.2 * k, 8.6 * k, body),
            ellipse(20.5 * k, 14 * k, 4.5 * k, 6 * k, lit, 0.35)]
    if hair == 0:    # short, parted
        out.append(poly([(11.5 * k, 14 * k), (13 * k, 7.5 * k), (19 * k, 5.6 * k), (25.5 * k, 7.5 * k),
                         (26.8 * k, 13 * k), (22 * k, 9.5 * k), (15 * k, 10.5 * k)], dark))
    elif hair == 1:  # long: a fringe over the brow
        out.append(poly([(11.5 * k, 16 * k), (12.5 * k, 8 * k), (19 * k, 5.4 * k), (25.5 * k, 8 * k),
                         (26.5 * k, 16 * k), (24 * k, 10.5 * k), (14 * k, 10.5 * k)], dark))
    elif hair == 2:  # a bun on top
        out += [ellipse(19 * k, 5.8 * k, 3.6 * k, 3.2 * k, dark),
                poly([(11.6 * k, 13 * k), (13.5 * k, 8 * k), (19 * k, 6.6 * k), (24.5 * k, 8 * k),
                      (26.4 * k, 13 * k), (19 * k, 9.5 * k)], dark)]
    else:            # a cap with a brim
        out += [poly([(11 * k, 11 * k), (13 * k, 6 * k), (19 * k, 4.6 * k), (25 * k, 6 * k), (27 * k, 11 * k)], dark),
                rect(9.5 * k, 10.4 * k, 19 * k, 2 * k, dark)]
    # a collar line and a rim of light on the lit side
    out += [line([(13 * k, 26.8 * k), (19 * k, 31 * k), (25 * k, 26.8 * k)], lit, 1, 0.5),
            line(arc_points(19 * k, 15 * k, 7.2 * k, 8.6 * k, -30, 35, 6), lit, 1, 0.55),
            grad(0, s - 8 * k, s, 8 * k, "#000000", "#000000", 0, 0.45, hit=False)]
    return out


# ---------------------------------------------------------------- button icons

def _no_glow(cmds):
    """A picture without its glows: button clips keep their bounds to the plate."""
    return [c for c in cmds if "radial" not in c]


def album_icon():
    """Two photographs, one over the other, the top one showing a lit window."""
    return [
        poly([(-13, -5), (5, -11), (10, 5), (-8, 11)], L.BRASS_LO),
        rect(-10, -9, 20, 17, L.TEXT),
        rect(-8, -7, 16, 10.5, "#1b2230"),
        poly([(-8, 3.5), (-3, -1), (1, 2), (4, -0.5), (8, 3.5)], "#0c0f15"),
        rect(2.5, -5.5, 3, 3.5, L.LAMP),
        line([(-8, 6), (0, 6)], L.TEXT_DIM, 1, 0.8),
    ]


def guide_icon():
    """An open book with its ribbon."""
    return [
        poly([(-14, -7), (-1, -9), (-1, 10), (-14, 8)], L.BRASS_LO),
        poly([(14, -7), (1, -9), (1, 10), (14, 8)], L.BRASS_LO),
        poly([(-12.5, -6), (-1.5, -7.8), (-1.5, 8.2), (-12.5, 6.6)], L.TEXT),
        poly([(12.5, -6), (1.5, -7.8), (1.5, 8.2), (12.5, 6.6)], mix(L.TEXT, "#000000", 0.15)),
        line([(-10.5, -2.5), (-4, -3.5)], L.BRASS_LO, 1, 0.8), line([(-10.5, 1), (-4, 0)], L.BRASS_LO, 1, 0.8),
        line([(4, -3.5), (10.5, -2.5)], L.BRASS_LO, 1, 0.8), line([(4, 0), (10.5, 1)], L.BRASS_LO, 1, 0.8),
        poly([(6, -7.2), (8.5, -6.8), (8.5, 12), (7.2, 10), (6, 12)], L.EMBER),
    ]


def gear_icon():
    """A brass gear (the options)."""
    teeth, r0, r1 = 8, 8.5, 12
    pts = []
    for i in range(teeth * 2):
        a0 = math.radians(i * 180 / teeth - 90 / teeth * 0.55)
        a1 = math.radians(i * 180 / teeth + 90 / teeth * 0.55)
        r = r1 if i % 2 == 0 else r0
        pts += [(r * math.cos(a0), r * math.sin(a0)), (r * math.cos(a1), r * math.sin(a1))]
    return [poly(pts, L.BRASS), ellipse(0, 0, 7.5, 7.5, L.BRASS_HI, 0.5), ellipse(0, 0, 4, 4, "#15181f"),
            line(arc_points(0, 0, 10, 10, 200, 300, 8), L.BRASS_HI, 1, 0.7)]


def camera_icon(icons):
    return _no_glow(icons.camera())


def clock_icon(r=7):
    """A small clock face: the play clock."""
    return [ellipse(0, 0, r + 1.5, r + 1.5, L.BRASS_LO), ellipse(0, 0, r, r, "#12151c"),
            line([(0, 0), (0, -r + 2)], L.BRASS_HI, 1.4), line([(0, 0), (r - 3, 1.5)], L.BRASS, 1.4),
            ellipse(0, 0, 1.2, 1.2, L.BRASS_HI)]


def compass(cx, cy, r):
    """A faint compass rose for the corner of the small map (no hits)."""
    out = [line(arc_points(cx, cy, r, r, 0, 360, 32)[:-1], L.BRASS_LO, 1, 0.5, closed=True, hit=False)]
    for deg, long_ in ((-90, True), (0, False), (90, False), (180, False)):
        a = math.radians(deg)
        tip = (cx + r * 1.25 * math.cos(a), cy + r * 1.25 * math.sin(a)) if long_ else \
            (cx + r * 0.9 * math.cos(a), cy + r * 0.9 * math.sin(a))
        side = math.radians(deg + 90)
        w = 3
        out.append(poly([tip, (cx + w * math.cos(side), cy + w * math.sin(side)),
                         (cx - w * math.cos(side), cy - w * math.sin(side))],
                        L.BRASS if long_ else L.BRASS_LO, 0.7, hit=False))
    return out
