"""The room shells: walls, floor and ceiling with each area's materials.

A shell depends only on the area and the camera, so all rooms of an area
seen from the same distance share one symbol (RoomShell_<area>_<k>): the
materials can be rich without the file growing with the number of rooms.
Everything here is drawn in world units through the camera of rooms.py;
what stands on a particular spot (pictures, windows, signs) belongs to the
view and lives in room_props.py.
"""

import math
import random

from art import look as L
from art import rooms as R
from art.shapes import ellipse, grad, line, mix, poly, radial, rect

HALF, CEIL, D = R.HALF, R.CEIL, R.D
ZN = D * 0.98  # the side walls' near end

# What each area's walls and ceiling are made of.
WALLS = {
    "meeting": "panels", "apartment": "paper", "hotel": "damask", "mall": "slabs", "restaurant": "lacquer",
    "office": "panels", "passage": "plaster", "mansion": "damask", "hospital": "half_tiles", "lab": "tiles",
    "subway": "tiles", "chemical": "blocks", "site": "formwork", "sewer": "brick",
}
CEILINGS = {
    "meeting": "grid", "office": "grid", "hospital": "grid", "lab": "grid", "subway": "tubes", "mall": "strip",
    "mansion": "cornice", "hotel": "cornice", "apartment": "plain", "restaurant": "beams", "passage": "pipes",
    "chemical": "pipes", "site": "pipes", "sewer": "vault",
}


def side_quad(cam, side, y0, y1, z0, z1):
    x = side * HALF
    return [cam.p(x, y1, z0), cam.p(x, y1, z1), cam.p(x, y0, z1), cam.p(x, y0, z0)]


def back_y(cam, Y):
    return cam.p(0, Y, cam.zb)[1]


def back_x(cam, X):
    return cam.p(X, 0, cam.zb)[0]


def side_zs(cam, step):
    """Depths along a side wall from the back towards the viewer, about `step` apart."""
    n = max(2, int((cam.zb - ZN) / step))
    return [cam.zb - (cam.zb - ZN) * i / n for i in range(n + 1)]


def shell(cam, pal, seed):
    """The whole shell; its first command covers the view (a click anywhere counts for it)."""
    if pal.area == "sewer":
        return sewer_shell(cam, pal, random.Random(seed))
    rng = random.Random(seed)
    out = [rect(0, 0, R.VIEW_W, R.VIEW_H, mix(pal.wall, "#000000", 0.5))]
    x0, y0, x1, y1 = cam.back()
    out.append(poly([(0, 0), (R.VIEW_W, 0), (x1, y0), (x0, y0)], pal.ceiling))
    out.append(poly([(0, R.VIEW_H), (x0, y1), (x1, y1), (R.VIEW_W, R.VIEW_H)], pal.floor))
    for side in (-1, 1):
        zs = [ZN + (cam.zb - ZN) * t for t in (0, 0.35, 0.65, 1)]
        for i in range(3):
            c = mix(pal.wall, "#000000", 0.42 - 0.12 * i + (0.06 if side > 0 else 0))
            out.append(poly(side_quad(cam, side, 0, CEIL, zs[i], zs[i + 1]), c))
    out.append(rect(x0, y0, x1 - x0, y1 - y0, pal.wall))
    out += R._wall_light(cam, pal, 0.0)
    out += wall_material(cam, pal, rng)
    out += R._wainscot(cam, pal)
    out += lower_wall(cam, pal, rng)
    out += floor_material(cam, pal, rng)
    out += ceiling_material(cam, pal, rng)
    out += corner_lines(cam, pal)
    out += R.vignette(cam, 0.5)
    return out


def corner_lines(cam, pal):
    x0, y0, x1, y1 = cam.back()
    edge = mix(pal.wall, "#000000", 0.65)
    out = []
    for p, q in (((0, 0), (x0, y0)), ((R.VIEW_W, 0), (x1, y0)), ((0, R.VIEW_H), (x0, y1)),
                 ((R.VIEW_W, R.VIEW_H), (x1, y1))):
        out.append(line([p, q], edge, 1.2, 0.8))
    out.append(line([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], edge, 1, 0.7, closed=True))
    # ambient occlusion: the corners where walls meet hold a little more dark
    out.append(grad(x0, y0, (x1 - x0) * 0.08, y1 - y0, "#000000", "#000000", 0.25, 0, horizontal=True))
    out.append(grad(x1 - (x1 - x0) * 0.08, y0, (x1 - x0) * 0.08, y1 - y0, "#000000", "#000000", 0, 0.25,
                    horizontal=True))
    out.append(grad(x0, y1 - (y1 - y0) * 0.1, x1 - x0, (y1 - y0) * 0.1, "#000000", "#000000", 0, 0.3))
    return out


# ---------------------------------------------------------------- walls

def _stripes(cam, pal, width, gap, color, a, y0=0, y1=CEIL):
    """Vertical stripes of `width` every `gap` world units on the back and both side walls."""
    out = []
    X = -HALF + gap / 2
    ya, yb = back_y(cam, y1), back_y(cam, y0)
    while X < HALF - width:
        xa, xb = back_x(cam, X), back_x(cam, X + width)
        out.append(rect(xa, ya, xb - xa, yb - ya, color, a))
        X += gap
    for side in (-1, 1):
        z = cam.zb - gap / 2
        while z - width > ZN:
            out.append(poly(side_quad(cam, side, y0, y1, z, z - width), color, a * 0.8))
            z -= gap
    return out


def _courses(cam, pal, height, color, a, y0=0, y1=CEIL, joints=0, rng=None, jcolor=None, stagger=True):
    """Horizontal courses (tiles, blocks, bricks) on the back and side walls; joints: vertical joint spacing.

    Tiles line up (one joint line per column), blocks and bricks are staggered by course."""
    out = []
    Y = y0 + height
    row = 0
    while Y < y1:
        yy = back_y(cam, Y)
        x0, _, x1, _ = cam.back()
        out.append(line([(x0, yy), (x1, yy)], color, 1, a))
        for side in (-1, 1):
            x = side * HALF
            out.append(line([cam.p(x, Y, cam.zb), cam.p(x, Y, ZN)], color, 1, a * 0.85))
        Y += height
        row += 1
    if joints and not stagger:
        X = -HALF + joints
        ya, yb = back_y(cam, y1), back_y(cam, y0)
        while X < HALF - 2:
            xx = back_x(cam, X)
            out.append(line([(xx, ya), (xx, yb)], jcolor or color, 1, a * 0.8))
            X += joints
        for side in (-1, 1):
            x = side * HALF
            for z in side_zs(cam, joints * 2.5)[1:-1]:
                out.append(line([cam.p(x, y1, z), cam.p(x, y0, z)], jcolor or color, 1, a * 0.6))
    elif joints:
        # vertical joints on the back wall, staggered by course
        Y = y0
        row = 0
        jc = jcolor or color
        while Y < y1 - 1:
            Yt = min(y1, Y + height)
            off = (joints / 2) * (row % 2)
            X = -HALF + off + joints
            ya, yb = back_y(cam, Yt), back_y(cam, Y)
            while X < HALF:
                xx = back_x(cam, X)
                out.append(line([(xx, ya), (xx, yb)], jc, 1, a * 0.8))
                X += joints
            Y += height
            row += 1
        for side in (-1, 1):
            x = side * HALF
            for z in side_zs(cam, joints * 1.4)[1:-1]:
                out.append(line([cam.p(x, y1, z), cam.p(x, y0, z)], jc, 1, a * 0.6))
    return out


def _stains(cam, pal, rng, n, color, a, top=True):
    """Damp streaks running down from the ceiling (or up from the floor)."""
    out = []
    x0, y0, x1, y1 = cam.back()
    for _ in range(n):
        X = rng.uniform(-HALF + 30, HALF - 60)
        w = rng.uniform(20, 60)
        h = rng.uniform(60, 180)
        xa, xb = back_x(cam, X), back_x(cam, X + w)
        if top:
            ya, yb = back_y(cam, CEIL), back_y(cam, CEIL - h)
            out.append(grad(xa, ya, xb - xa, yb - ya, color, color, a, 0))
        else:
            ya, yb = back_y(cam, h), back_y(cam, 0)
            out.append(grad(xa, ya, xb - xa, yb - ya, color, color, 0, a))
    for side in (-1, 1):
        z = rng.uniform(ZN + 60, cam.zb - 80)
        h = rng.uniform(80, 200)
        q = side_quad(cam, side, CEIL - h, CEIL, z + 50, z)
        out.append(poly(q, color, a * 0.7))
    return out


def _crack(cam, rng, X, Y, color="#050505", a=0.6, n=6):
    pts = []
    for i in range(n):
        pts.append(cam.p(X, Y, cam.zb))
        X += rng.uniform(-14, 14)
        Y -= rng.uniform(10, 22)
    out = [line(pts, color, 1, a)]
    k = rng.randrange(1, n - 1)
    bx, by = pts[k]
    out.append(line([(bx, by), (bx + rng.uniform(-14, 14), by - rng.uniform(4, 12))], color, 0.8, a * 0.8))
    return out


def wall_material(cam, pal, rng):
    kind = WALLS[pal.area]
    out = []
    lo = mix(pal.wall, "#000000", 0.25)
    hi = mix(pal.wall, "#ffffff", 0.06)
    if kind == "paper":
        # faded striped wallpaper, a damp patch under the ceiling
        out += _stripes(cam, pal, 14, 46, mix(pal.wall, pal.accent, 0.14), 0.55)
        out += _stripes(cam, pal, 2, 46, mix(pal.wall, "#000000", 0.3), 0.5)
        out += _stains(cam, pal, rng, 2, "#0a0806", 0.35)
        out += _crack(cam, rng, rng.uniform(-200, 200), 330)
    elif kind == "damask":
        base = mix(pal.wall, pal.accent, 0.1)
        out += _stripes(cam, pal, 22, 60, base, 0.6)
        out += _stripes(cam, pal, 1.5, 60, mix(pal.accent, pal.wall, 0.5), 0.35)
        # a small lozenge motif between the stripes on the back wall
        x0, _, x1, _ = cam.back()
        for Y in (330, 260, 190):
            X = -HALF + 60
            while X < HALF - 20:
                x, y = cam.p(X, Y, cam.zb)
                s = cam.scale(cam.zb)
                out.append(poly([(x, y - 7 * s), (x + 4 * s, y), (x, y + 7 * s), (x - 4 * s, y)],
                                mix(pal.accent, pal.wall, 0.55), 0.35))
                X += 60
    elif kind == "panels":
        # painted wall with tall acoustic panels
        X = -HALF + 20
        while X < HALF - 100:
            xa, xb = back_x(cam, X), back_x(cam, X + 96)
            ya, yb = back_y(cam, 330), back_y(cam, 40)
            out.append(rect(xa, ya, xb - xa, yb - ya, hi, 0.45))
            out.append(line([(xa, ya), (xb, ya)], mix(pal.wall, "#ffffff", 0.12), 1, 0.35))
            X += 112
        for side in (-1, 1):
            for z in side_zs(cam, 110)[:-1]:
                out.append(poly(side_quad(cam, side, 40, 330, z - 8, z - 96), hi, 0.3))
        out += _stains(cam, pal, rng, 1, "#000000", 0.18)
    elif kind == "slabs":
        # big stone panels, polished
        out += _courses(cam, pal, 100, mix(pal.wall, "#000000", 0.45), 0.7, joints=150, stagger=False)
        x0, y0, x1, y1 = cam.back()
        out.append(poly([(x0 + (x1 - x0) * 0.15, y0), (x0 + (x1 - x0) * 0.3, y0), (x0 + (x1 - x0) * 0.1, y1),
                         (x0, y1)], "#ffffff", 0.04))
    elif kind == "lacquer":
        # red lacquered panels in gold frames, a lattice frieze under the ceiling
        X = -HALF + 10
        while X < HALF - 60:
            xa, xb = back_x(cam, X), back_x(cam, X + 88)
            ya, yb = back_y(cam, 330), back_y(cam, 140)
            out.append(rect(xa, ya, xb - xa, yb - ya, mix(pal.accent, "#000000", 0.62)))
            out.append(line([(xa, ya), (xb, ya), (xb, yb), (xa, yb)], mix(pal.trim, "#000000", 0.35), 1.2, 0.8,
                            closed=True))
            X += 98
        ya, yb = back_y(cam, CEIL), back_y(cam, 345)
        x0, _, x1, _ = cam.back()
        out.append(rect(x0, ya, x1 - x0, yb - ya, "#1a0606"))
        X = -HALF
        while X < HALF:
            xa, xb = back_x(cam, X), back_x(cam, X + 25)
            out.append(line([(xa, yb), (xb, ya)], mix(pal.trim, "#000000", 0.4), 1.2, 0.7))
            out.append(line([(xa, ya), (xb, yb)], mix(pal.trim, "#000000", 0.4), 1.2, 0.7))
            X += 25
        out.append(line([(x0, yb), (x1, yb)], pal.trim, 2, 0.7))
        for side in (-1, 1):
            out.append(poly(side_quad(cam, side, 345, CEIL, cam.zb, ZN), "#120404"))
            out.append(line([cam.p(side * HALF, 345, cam.zb), cam.p(side * HALF, 345, ZN)], pal.trim, 2, 0.6))
            for z in side_zs(cam, 100)[:-1]:
                out.append(poly(side_quad(cam, side, 140, 330, z - 10, z - 88), mix(pal.accent, "#000000", 0.7)))
    elif kind == "plaster":
        out += _stains(cam, pal, rng, 4, "#000000", 0.35)
        out += _stains(cam, pal, rng, 2, "#000000", 0.3, top=False)
        for _ in range(2):
            out += _crack(cam, rng, rng.uniform(-250, 250), rng.uniform(200, 360))
    elif kind == "half_tiles":
        # tiles to shoulder height, painted above
        tile = mix(pal.wall, "#ffffff", 0.1)
        x0, _, x1, _ = cam.back()
        ya, yb = back_y(cam, 160), back_y(cam, 0)
        out.append(rect(x0, ya, x1 - x0, yb - ya, tile, 0.5))
        for side in (-1, 1):
            out.append(poly(side_quad(cam, side, 0, 160, cam.zb, ZN), tile, 0.35))
        out += _courses(cam, pal, 20, mix(pal.wall, "#000000", 0.3), 0.45, y1=160, joints=20, stagger=False)
        out += _stains(cam, pal, rng, 2, "#0a1210", 0.3)
    elif kind == "tiles":
        tile = mix(pal.wall, "#ffffff", 0.07)
        x0, y0, x1, y1 = cam.back()
        out.append(rect(x0, y0, x1 - x0, y1 - y0, tile, 0.5))
        for side in (-1, 1):
            out.append(poly(side_quad(cam, side, 0, CEIL, cam.zb, ZN), tile, 0.3))
        out += _courses(cam, pal, 24 if pal.area == "lab" else 16, mix(pal.wall, "#000000", 0.35), 0.5,
                        joints=24 if pal.area == "lab" else 32, stagger=False)
        out += _stains(cam, pal, rng, 2, "#0a0c0a", 0.25)
        if pal.area == "lab":
            # a cyan band at eye height
            ya, yb = back_y(cam, 212), back_y(cam, 200)
            out.append(rect(x0, ya, x1 - x0, yb - ya, pal.accent, 0.3))
            for side in (-1, 1):
                out.append(poly(side_quad(cam, side, 200, 212, cam.zb, ZN), pal.accent, 0.22))
    elif kind == "blocks":
        out += _courses(cam, pal, 40, mix(pal.wall, "#000000", 0.45), 0.5, joints=80)
        out += _stains(cam, pal, rng, 3, "#000000", 0.3)
        out += _stains(cam, pal, rng, 2, "#2a2410", 0.25, top=False)
    elif kind == "formwork":
        # raw concrete: board marks and the tie holes of the shuttering
        out += _courses(cam, pal, 60, mix(pal.wall, "#000000", 0.3), 0.3)
        for Y in (60, 180, 300):
            X = -HALF + 50
            while X < HALF:
                x, y = cam.p(X, Y, cam.zb)
                s = cam.scale(cam.zb)
                out.append(ellipse(x, y, 3 * s, 3 * s, "#050505", 0.6))
                X += 100
        out += _stains(cam, pal, rng, 4, "#000000", 0.35)
        for _ in range(2):
            out += _crack(cam, rng, rng.uniform(-250, 250), rng.uniform(150, 330))
    return out


def lower_wall(cam, pal, rng):
    """What runs along the foot of the walls: panelling, skirting, trunking, hazard bands, rails."""
    out = []
    a = pal.area
    x0, _, x1, _ = cam.back()
    if a in ("mansion", "hotel", "restaurant"):
        top = {"mansion": 150, "hotel": 130, "restaurant": 120}[a]
        frame = mix(pal.wood, "#000000", 0.35)
        face = mix(pal.wood, "#ffffff", 0.04)
        X = -HALF + 12
        while X < HALF - 70:
            xa, xb = back_x(cam, X), back_x(cam, X + 76)
            ya, yb = back_y(cam, top - 22), back_y(cam, 26)
            out.append(rect(xa, ya, xb - xa, yb - ya, frame, 0.8))
            out.append(rect(xa + 2, ya + 2, xb - xa - 4, yb - ya - 4, face, 0.7))
            out.append(line([(xa + 2, ya + 2), (xb - 2, ya + 2)], mix(face, "#ffffff", 0.15), 1, 0.5))
            X += 88
        for side in (-1, 1):
            for z in side_zs(cam, 90)[:-1]:
                out.append(poly(side_quad(cam, side, 26, top - 22, z - 8, z - 78), frame, 0.7))
    if a in ("office", "meeting"):
        # cable trunking along the skirting
        ya, yb = back_y(cam, 34), back_y(cam, 22)
        out.append(rect(x0, ya, x1 - x0, yb - ya, mix(pal.trim, "#ffffff", 0.1), 0.7))
        for side in (-1, 1):
            out.append(poly(side_quad(cam, side, 22, 34, cam.zb, ZN), mix(pal.trim, "#ffffff", 0.05), 0.6))
    if a == "hospital":
        # the bumper rail in mint
        for Y, h in ((92, 10),):
            ya, yb = back_y(cam, Y + h), back_y(cam, Y)
            out.append(rect(x0, ya, x1 - x0, yb - ya, pal.accent, 0.45))
            for side in (-1, 1):
                out.append(poly(side_quad(cam, side, Y, Y + h, cam.zb, ZN), pal.accent, 0.3))
    if a in ("chemical", "site"):
        # a hazard band along the foot of the walls
        ya, yb = back_y(cam, 30), back_y(cam, 0)
        out.append(rect(x0, ya, x1 - x0, yb - ya, "#0c0c08"))
        X = -HALF
        while X < HALF:
            pa, pb = cam.p(X, 30, cam.zb), cam.p(X + 18, 30, cam.zb)
            qa, qb = cam.p(X + 30, 0, cam.zb), cam.p(X + 12, 0, cam.zb)
            out.append(poly([pa, pb, qa, qb], pal.accent, 0.5))
            X += 40
        for side in (-1, 1):
            out.append(poly(side_quad(cam, side, 0, 30, cam.zb, ZN), pal.accent, 0.22))
    if a == "subway":
        # the line's colour band and a second thin one under it
        ya, yb = back_y(cam, 150), back_y(cam, 146)
        out.append(rect(x0, ya, x1 - x0, yb - ya, pal.accent, 0.4))
        for side in (-1, 1):
            out.append(poly(side_quad(cam, side, 146, 150, cam.zb, ZN), pal.accent, 0.3))
    return out


# ---------------------------------------------------------------- floors

def floor_quad(cam, X0, X1, Z0, Z1):
    return [cam.p(X0, 0, Z0), cam.p(X1, 0, Z0), cam.p(X1, 0, Z1), cam.p(X0, 0, Z1)]


def floor_zs(cam, n):
    """Depths from the back wall to the viewer, denser far away (even steps on the floor)."""
    return [cam.zb - (cam.zb - D) * (i / n) for i in range(n + 1)]


def _reflection(cam, pal, a, width=70):
    """The lamp's light stretched on a glossy floor, below the back wall's middle."""
    x0, y0, x1, y1 = cam.back()
    out = []
    for k, aa in ((1.0, a * 0.5), (0.5, a)):
        w = width * k * cam.scale(cam.zb) * 2
        out.append(grad(300 - w / 2, y1, w, R.VIEW_H - y1, pal.lamp, pal.lamp, aa, 0))
    return out


def floor_material(cam, pal, rng):
    out = []
    x0, y0, x1, y1 = cam.back()
    kind = pal.floor_kind
    dark = mix(pal.floor, "#000000", 0.5)
    lite = mix(pal.floor, "#ffffff", 0.06)
    # light falls on the floor in front of the back wall; the near floor sinks into the dark
    out.append(radial(300, y1 + 30, (x1 - x0) * 0.85, (R.VIEW_H - y1) * 0.75, pal.lamp, ia=0.07, hit=True))
    if kind in ("boards",):
        n = 14
        for i in range(n):
            X = -HALF + 2 * HALF * i / n
            if i % 3 == 1:
                out.append(poly(floor_quad(cam, X, X + 2 * HALF / n, cam.zb, D), lite, 0.6))
            out.append(line([cam.p(X, 0, cam.zb), cam.p(X, 0, D)], dark, 1, 0.6))
            # the boards' end joints, staggered
            z = cam.zb - rng.uniform(20, 140)
            while z > D + 20:
                out.append(line([cam.p(X, 0, z), cam.p(X + 2 * HALF / n, 0, z)], dark, 1, 0.5))
                z -= rng.uniform(180, 320)
        out += _reflection(cam, pal, 0.05)
    elif kind == "parquet":
        zs = floor_zs(cam, 8)
        n = 12
        for j in range(8):
            for i in range(n):
                if (i + j) % 2:
                    continue
                X = -HALF + 2 * HALF * i / n
                out.append(poly(floor_quad(cam, X, X + 2 * HALF / n, zs[j], zs[j + 1]), lite, 0.7))
        for i in range(n + 1):
            X = -HALF + 2 * HALF * i / n
            out.append(line([cam.p(X, 0, cam.zb), cam.p(X, 0, D)], dark, 1, 0.45))
        out += _reflection(cam, pal, 0.06)
    elif kind in ("tiles", "granite", "lino"):
        n = {"tiles": 10, "granite": 6, "lino": 6}[kind]
        zs = floor_zs(cam, n if kind != "tiles" else 8)
        if kind != "lino":
            alt = mix(pal.floor, "#ffffff", 0.09 if kind == "tiles" else 0.05)
            for j in range(len(zs) - 1):
                for i in range(n):
                    if (i + j) % 2 == 0:
                        X = -HALF + 2 * HALF * i / n
                        out.append(poly(floor_quad(cam, X, X + 2 * HALF / n, zs[j], zs[j + 1]), alt, 0.8))
        for i in range(n + 1):
            X = -HALF + 2 * HALF * i / n
            out.append(line([cam.p(X, 0, cam.zb), cam.p(X, 0, D)], dark, 1, 0.5))
        for z in zs[1:-1]:
            out.append(line([cam.p(-HALF, 0, z), cam.p(HALF, 0, z)], dark, 1, 0.5))
        if kind == "lino":
            for _ in range(14):  # scuffs
                X, Z = rng.uniform(-260, 260), rng.uniform(D * 1.05, cam.zb * 0.95)
                x, y = cam.p(X, 0, Z)
                s = cam.scale(Z)
                out.append(ellipse(x, y, rng.uniform(6, 20) * s, rng.uniform(2, 5) * s, dark, 0.4))
        out += _reflection(cam, pal, 0.1 if kind != "lino" else 0.07, 90 if kind == "granite" else 70)
    elif kind == "carpet":
        m = 50
        c1 = mix(pal.floor, pal.accent, 0.12)
        out.append(poly(floor_quad(cam, -HALF + m, HALF - m, cam.zb - 20, D), c1))
        c2 = mix(pal.floor, pal.accent, 0.35)
        out.append(line([cam.p(-HALF + m + 14, 0, D), cam.p(-HALF + m + 14, 0, cam.zb - 34),
                         cam.p(HALF - m - 14, 0, cam.zb - 34), cam.p(HALF - m - 14, 0, D)], c2, 1.5, 0.5))
        # a repeating diamond motif
        zs = floor_zs(cam, 6)
        for j in range(1, 6):
            for i in range(5):
                X = -HALF + m + 40 + i * (2 * HALF - 2 * m - 80) / 4
                Z = zs[j]
                pts = [cam.p(X, 0, Z + 26), cam.p(X + 22, 0, Z), cam.p(X, 0, Z - 26), cam.p(X - 22, 0, Z)]
                out.append(poly(pts, c2, 0.25))
        out.append(radial(300, R.VIEW_H, 320, 120, "#000000", ia=0.3, hit=True))
    elif kind == "concrete":
        zs = floor_zs(cam, 5)
        for z in zs[1:-1]:
            out.append(line([cam.p(-HALF, 0, z), cam.p(HALF, 0, z)], dark, 1, 0.4))
        out.append(line([cam.p(0, 0, cam.zb), cam.p(0, 0, D)], dark, 1, 0.35))
        for _ in range(5):  # oil and water stains
            X, Z = rng.uniform(-240, 240), rng.uniform(D * 1.1, cam.zb * 0.95)
            x, y = cam.p(X, 0, Z)
            s = cam.scale(Z)
            out.append(ellipse(x, y, rng.uniform(40, 90) * s, rng.uniform(8, 18) * s, dark, 0.2))
        # wet patches catch the lamp
        for _ in range(3):
            X, Z = rng.uniform(-200, 200), rng.uniform(D * 1.15, cam.zb * 0.9)
            x, y = cam.p(X, 0, Z)
            s = cam.scale(Z)
            rx, ry = rng.uniform(50, 110) * s, rng.uniform(10, 22) * s
            out.append(ellipse(x, y, rx, ry, "#05070a", 0.25))
            out.append(ellipse(x - rx * 0.2, y - ry * 0.2, rx * 0.5, ry * 0.35, L.FOG_HI, 0.1))
        out += _reflection(cam, pal, 0.06)
    return out


# ---------------------------------------------------------------- ceilings

def ceiling_material(cam, pal, rng):
    kind = CEILINGS[pal.area]
    out = []
    lamp_dim = mix(pal.lamp, pal.ceiling, 0.55)
    if kind == "grid":
        dark = mix(pal.ceiling, "#ffffff", 0.05)
        for i in range(1, 6):
            X = -HALF + 2 * HALF * i / 6
            out.append(line([cam.p(X, CEIL, cam.zb), cam.p(X, CEIL, ZN)], dark, 1, 0.6))
        for z in side_zs(cam, 100)[1:-1]:
            out.append(line([cam.p(-HALF, CEIL, z), cam.p(HALF, CEIL, z)], dark, 1, 0.6))
    if kind == "strip":
        # round downlights in two rows, each with its faint halo on the ceiling
        for X in (-160, 160):
            for Z in (cam.zb * 0.85, cam.zb * 0.62, cam.zb * 0.45):
                if Z < D * 1.05:
                    continue
                x, y = cam.p(X, CEIL, Z)
                s = cam.scale(Z)
                out.append(ellipse(x, y, 30 * s, 7 * s, pal.lamp, 0.12))
                out.append(ellipse(x, y, 12 * s, 3 * s, pal.lamp, 0.8))
    if kind in ("grid", "tubes"):
        xs = {"grid": (-150, 150), "tubes": (-110, 110)}[kind]
        for X in xs:
            for Z in (cam.zb * 0.8, cam.zb * 0.58, cam.zb * 0.42):
                if Z < D * (1.05 if kind == "grid" else 1.35):
                    continue
                w, dz = (50, 34) if kind == "grid" else (12, 70)
                pts = [cam.p(X - w, CEIL, Z + dz), cam.p(X + w, CEIL, Z + dz), cam.p(X + w, CEIL, Z - dz),
                       cam.p(X - w, CEIL, Z - dz)]
                out.append(poly(pts, lamp_dim, 0.7))
                out.append(poly(pts, pal.lamp, 0.22))
    elif kind == "cornice":
        x0, y0, x1, y1 = cam.back()
        for Y, c in ((CEIL - 6, pal.trim), (CEIL - 16, mix(pal.trim, "#000000", 0.4))):
            yy = back_y(cam, Y)
            out.append(line([(x0, yy), (x1, yy)], c, 2, 0.6))
            for side in (-1, 1):
                out.append(line([cam.p(side * HALF, Y, cam.zb), cam.p(side * HALF, Y, ZN)], c, 2.5, 0.5))
        # the plaster rose the chandelier hangs from
        Z = (cam.zb + D) / 2 + 60
        x, y = cam.p(0, CEIL, Z)
        s = cam.scale(Z)
        out.append(ellipse(x, y, 60 * s, 9 * s, mix(pal.ceiling, "#ffffff", 0.08)))
        out.append(ellipse(x, y, 40 * s, 6 * s, mix(pal.ceiling, pal.trim, 0.2)))
    elif kind == "beams":
        for z in side_zs(cam, 140)[1:-1]:
            a, b = cam.p(-HALF, CEIL, z), cam.p(HALF, CEIL, z)
            c, d = cam.p(HALF, CEIL - 18, z - 12), cam.p(-HALF, CEIL - 18, z - 12)
            out.append(poly([a, b, c, d], "#1a0808"))
            out.append(line([d, c], mix(pal.trim, "#000000", 0.5), 1.5, 0.6))
    elif kind == "pipes":
        for X, r, c in ((-230, 7, mix(pal.trim, "#000000", 0.45)), (-205, 4, mix(pal.metal, "#000000", 0.5)),
                        (210, 9, mix(pal.trim, "#000000", 0.35))):
            # drawn as a band narrowing to the back, so the near end does not read as a beam
            r2 = r * 1.2
            out.append(poly([cam.p(X, CEIL - 16 + r2, ZN), cam.p(X, CEIL - 16 + r2, cam.zb), cam.p(X, CEIL - 16 - r2,
                             cam.zb), cam.p(X, CEIL - 16 - r2, ZN)], c, 0.95))
            a2, b2 = cam.p(X, CEIL - 16 + r * 0.5, ZN), cam.p(X, CEIL - 16 + r * 0.5, cam.zb)
            out.append(line([a2, b2], mix(c, "#ffffff", 0.2), 1, 0.4))
            for z in side_zs(cam, 160)[1:-1]:  # hangers
                out.append(line([cam.p(X, CEIL, z), cam.p(X, CEIL - 16 - r, z)], "#0a0a0a", 1.5, 0.8))
        # a cable tray along the other side
        out.append(line([cam.p(80, CEIL - 8, ZN), cam.p(80, CEIL - 8, cam.zb)], "#2a2a28", 5, 0.8))
    return out


# ---------------------------------------------------------------- the sewer

SPRING = 240  # where the sewer's vault springs from its walls


def vault_outline(X_half=HALF, spring=SPRING, crown=CEIL, n=12):
    """The tunnel's cross-section from the left foot to the right foot: (X, Y) points."""
    pts = [(-X_half, 0), (-X_half, spring)]
    for i in range(1, n):
        a = math.pi - math.pi * i / n
        pts.append((X_half * math.cos(a), spring + (crown - spring) * math.sin(a)))
    pts += [(X_half, spring), (X_half, 0)]
    return pts


def sewer_shell(cam, pal, rng):
    """An arched brick tunnel: rings of brick running to the back, water down the middle."""
    out = [rect(0, 0, R.VIEW_W, R.VIEW_H, "#050404")]
    outline = vault_outline()
    brick = pal.wall
    # the vault's faces, one strip per outline segment, lit from the lamp above the middle
    for (Xa, Ya), (Xb, Yb) in zip(outline, outline[1:]):
        mid = ((Xa + Xb) / 2, (Ya + Yb) / 2)
        lit = 0.5 - 0.3 * (mid[1] / CEIL) - 0.1 * abs(mid[0]) / HALF
        for z0, z1, k in ((ZN, ZN + (cam.zb - ZN) * 0.45, 0.2), (ZN + (cam.zb - ZN) * 0.45, cam.zb, 0.0)):
            c = mix(brick, "#000000", max(0.05, lit + k))
            out.append(poly([cam.p(Xa, Ya, z0), cam.p(Xb, Yb, z0), cam.p(Xb, Yb, z1), cam.p(Xa, Ya, z1)], c))
    # the floor: walkways either side of the channel
    out.append(poly([cam.p(-HALF, 0, ZN), cam.p(HALF, 0, ZN), cam.p(HALF, 0, cam.zb), cam.p(-HALF, 0, cam.zb)],
                    pal.floor))
    # the far end: a brick wall closing the tunnel
    end = [cam.p(X, Y, cam.zb) for X, Y in outline]
    out.append(poly(end, brick))
    x0, y0, x1, y1 = cam.back()
    out.append(radial(300, y0 + (y1 - y0) * 0.35, (x1 - x0) * 0.5, (y1 - y0) * 0.6, pal.lamp, ia=0.08, hit=True))
    # brick courses on the end wall
    s = cam.scale(cam.zb)
    joint = mix(brick, "#000000", 0.5)
    for r_ in range(1, 20):
        Y = r_ * 20
        if Y > CEIL - 4:
            break
        half = HALF if Y <= SPRING else HALF * math.sqrt(max(0, 1 - ((Y - SPRING) / (CEIL - SPRING)) ** 2))
        out.append(line([cam.p(-half, Y, cam.zb), cam.p(half, Y, cam.zb)], joint, 1, 0.55))
        X = -half + (20 if r_ % 2 else 0)
        ya, yb = cam.p(0, Y, cam.zb)[1], cam.p(0, Y - 20, cam.zb)[1]
        while X < half - 4:
            xx = cam.p(X, 0, cam.zb)[0]
            out.append(line([(xx, ya), (xx, yb)], joint, 1, 0.4))
            X += 40
    # rings of brick along the tunnel and courses running to the back
    ring_c = mix(brick, "#000000", 0.55)
    for z in side_zs(cam, 90)[1:-1]:
        out.append(line([cam.p(X, Y, z) for X, Y in outline], ring_c, max(1, 2.2 * cam.scale(z)), 0.7))
    for X, Y in outline[1:-1]:
        out.append(line([cam.p(X, Y, ZN), cam.p(X, Y, cam.zb)], ring_c, 1, 0.5))
    for Y in (40, 80, 120, 160, 200):
        for side in (-1, 1):
            out.append(line([cam.p(side * HALF, Y, ZN), cam.p(side * HALF, Y, cam.zb)], ring_c, 1, 0.5))
    # slime and damp: a dark tide line on the walls, green streaks from the crown
    for side in (-1, 1):
        out.append(poly([cam.p(side * HALF, 0, ZN), cam.p(side * HALF, 0, cam.zb), cam.p(side * HALF, 50, cam.zb),
                         cam.p(side * HALF, 50, ZN)], "#0e1a14", 0.6))
    for _ in range(8):
        # slime running down from the joints of the vault
        i = rng.randrange(1, len(outline) - 2)
        Xa, Ya = outline[i]
        Xa = max(-HALF, min(HALF, Xa))
        z = rng.uniform(ZN + 40, cam.zb - 60)
        out.append(poly([cam.p(Xa, Ya, z), cam.p(Xa, Ya, z - 12), cam.p(Xa, max(60, Ya - 90), z - 8),
                         cam.p(Xa, max(60, Ya - 90), z - 5)], "#1e3a30", 0.3))
    # the channel, its kerbs, ripples and the lamp's reflection
    w = 150
    out.append(poly([cam.p(-w, 0, cam.zb), cam.p(w, 0, cam.zb), cam.p(w, 0, D), cam.p(-w, 0, D)], "#081414"))
    out.append(poly([cam.p(-w + 20, 0, cam.zb), cam.p(w - 20, 0, cam.zb), cam.p(w * 0.5, 0, D),
                     cam.p(-w * 0.5, 0, D)], pal.accent, 0.08))
    for X in (-w, w):
        out.append(line([cam.p(X, 0, cam.zb), cam.p(X, 0, D)], mix(pal.trim, "#000000", 0.1), 3, 0.9))
        out.append(line([cam.p(X * 1.04, 0, cam.zb), cam.p(X * 1.04, 0, D)], "#000000", 2, 0.5))
    for i in range(10):
        Z = D * 1.05 + (cam.zb - D * 1.05) * rng.random()
        X = rng.uniform(-w * 0.7, w * 0.7)
        x, y = cam.p(X, 0, Z)
        s = cam.scale(Z)
        out.append(line([(x - 30 * s, y), (x + 30 * s, y)], "#8593a6", 1, 0.2))
    out += _reflection(cam, pal, 0.1, 40)
    # walkway slabs
    for side in (-1, 1):
        for z in side_zs(cam, 70)[1:-1]:
            out.append(line([cam.p(side * w, 0, z), cam.p(side * HALF, 0, z)], mix(pal.floor, "#000000", 0.5), 1,
                            0.5))
    out += R.vignette(cam, 0.55)
    return out
