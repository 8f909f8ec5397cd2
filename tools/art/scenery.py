"""The night exterior of the hall: sky, moon, skylines, the building, fence,
trees, lamps, fog and rain. Used by the title and the front menu.

Depth is carried by value: far shapes are lighter and bluer (lost in fog),
near ones darker, the nearest almost black. Warm light comes only from a
few windows and the lamps. All randomness is seeded, so re-running the
generator writes the same file.
"""

import math
import random

from art.look import EMBER, FOG, FOG_HI, H, INK0, INK1, LAMP, LAMP_CORE, MOON, W
from art.shapes import band, ellipse, glow, grad, line, poly, radial, rect, stops

SKY_TOP = "#03040a"
SKY_MID = "#0b111c"
SKY_LOW = "#1a2434"
HORIZON = "#2a3546"

FAR = "#1c2533"     # distant blocks, half lost in fog
MID = "#111722"     # the street behind the hall
HALL = "#090c12"    # the hall itself
HALL_WING = "#0c1017"
HALL_TRIM = "#151b26"
RIM = "#3a475c"     # moonlight on the edges facing the moon
NEAR = "#030406"    # fence, trees, lamp post


def sky(ground):
    out = stops(0, 0, W, ground, [(0, SKY_TOP, 1), (0.38, SKY_MID, 1), (0.75, SKY_LOW, 1), (1, HORIZON, 1)])
    out.append(rect(0, ground, W, H - ground, INK1))
    return out


def stars(rng, count, bottom):
    out = []
    for _ in range(count):
        x = rng.uniform(0, W)
        y = bottom * (rng.random() ** 1.6)  # thinner towards the horizon haze
        r = rng.choice((0.6, 0.8, 0.8, 1.0, 1.3))
        a = rng.uniform(0.15, 0.6) * (1 - y / bottom * 0.7)
        out.append(ellipse(x, y, r, r, "#c9d2e0", a, hit=False))
    return out


def moon(mx, my, r=24):
    return glow(mx, my, r * 10, r * 8, "#6f829c", 0.16) + glow(mx, my, r * 4.2, r * 4.2, "#9fb2c8", 0.22) + [
        radial(mx, my, r * 1.8, r * 1.8, "#dfe7f0", ia=0.35),
        ellipse(mx, my, r, r, MOON, hit=False),
        # the darker seas, kept inside the disc and off any face-like symmetry
        ellipse(mx - r * 0.28, my - r * 0.3, r * 0.42, r * 0.3, "#bac4d1", 0.45, hit=False),
        ellipse(mx - r * 0.45, my + r * 0.12, r * 0.22, r * 0.3, "#bcc6d2", 0.4, hit=False),
        ellipse(mx + r * 0.3, my + r * 0.05, r * 0.2, r * 0.42, "#bfc8d4", 0.35, hit=False),
        ellipse(mx + r * 0.05, my + r * 0.55, r * 0.3, r * 0.14, "#c2cad6", 0.35, hit=False),
    ]


def cloud_strip(rng, cx, cy, length, thick, color, alpha, lit=None):
    """A long soft streak of cloud made of overlapping radial puffs.

    `lit` adds a moonlit rim along the upper edge.
    """
    out = []
    k = max(5, int(length / 30))
    for i in range(k):
        t = i / (k - 1) - 0.5
        x = cx + t * length + rng.uniform(-8, 8)
        rx = length / k * rng.uniform(1.8, 2.6)
        ry = thick * (1 - abs(t) * 1.2) * rng.uniform(0.8, 1.3) + 3
        if lit:
            out.append(radial(x, cy - ry * 0.45, rx, ry, lit, ia=alpha * 0.45))
        out.append(radial(x, cy, rx, ry * 1.4, color, ia=alpha))
    return out


def skyline(rng, ground, hmin, hmax, color, win_color, win_alpha, warm_chance, x0=-20, x1=W + 20,
            gap=(0, 10), wmin=38, wmax=90):
    """A row of blocks with sparse windows; returns (solid, lit) command lists."""
    solid, lit = [], []
    x = x0
    while x < x1:
        w = rng.uniform(wmin, wmax)
        h = rng.uniform(hmin, hmax)
        top = ground - h
        solid.append(rect(x, top, w, h + 2, color))
        kind = rng.random()
        if kind < 0.3:  # stepped top
            solid.append(rect(x + w * 0.2, top - h * 0.12, w * 0.6, h * 0.12 + 1, color))
        elif kind < 0.45:  # antenna
            ax = x + w * rng.uniform(0.3, 0.7)
            solid.append(line([(ax, top), (ax, top - rng.uniform(14, 30))], color, 1.5))
        elif kind < 0.55:  # water tank
            solid.append(rect(x + w * 0.55, top - 10, 14, 10, color))
            solid.append(poly([(x + w * 0.55 - 2, top - 10), (x + w * 0.55 + 16, top - 10),
                               (x + w * 0.55 + 7, top - 17)], color))
        # windows in a loose grid, most of them dark
        cols = max(1, int((w - 8) / 11))
        rows = max(1, int((h - 14) / 15))
        for r in range(rows):
            for c in range(cols):
                p = rng.random()
                wx, wy = x + 6 + c * 11, top + 10 + r * 15
                if p < warm_chance:
                    lit.append(rect(wx, wy, 5, 7, "#e7a85a", rng.uniform(0.35, 0.7), hit=False))
                elif p < warm_chance + 0.16:
                    solid.append(rect(wx, wy, 5, 7, win_color, win_alpha * rng.uniform(0.5, 1)))
        x += w + rng.uniform(*gap)
    return solid, lit


def window(x, y, w, h, lit=False, arched=True, curtain=0, figure=False, glass="#0c1018", shine=0.16):
    """A tall window: dark glass with a cold sheen, or warm light with mullions."""
    out = []
    top = y + (w / 2 if arched else 0)
    frame = "#121722"
    out.append(rect(x - 1.5, top - 1, w + 3, h - (top - y) + 3, frame))
    if arched:
        out.append(ellipse(x + w / 2, top, w / 2 + 1.5, w / 2 + 1.5, frame, start=180, end=360))
    if lit:
        out += [rect(x, top, w, h - (top - y), EMBER), grad(x, top, w, (h - (top - y)) * 0.8, LAMP_CORE, LAMP)]
        if arched:
            out.append(ellipse(x + w / 2, top, w / 2, w / 2, LAMP_CORE, start=180, end=360))
        if curtain:
            # a drawn curtain on one side, gathered towards the sill
            cw = w * 0.42
            if curtain < 0:
                pts = [(x, y), (x + cw, y), (x + cw * 0.55, y + h), (x, y + h)]
            else:
                pts = [(x + w - cw, y), (x + w, y), (x + w, y + h), (x + w - cw * 0.55, y + h)]
            out.append(poly(pts, "#4a2414", 0.92))
        if figure:
            fx, fy = x + w * 0.52, y + h * 0.42
            out += [ellipse(fx, fy, w * 0.16, w * 0.2, "#1a0d08"),
                    poly([(fx - w * 0.36, y + h), (fx - w * 0.3, fy + w * 0.38), (fx, fy + w * 0.2),
                          (fx + w * 0.3, fy + w * 0.38), (fx + w * 0.36, y + h)], "#1a0d08")]
        out.append(line([(x + w / 2, y + 1), (x + w / 2, y + h)], "#3a2210", 1.2, 0.8))
        bar = top + (h - (top - y)) * 0.45  # the transom
        out.append(line([(x, bar), (x + w, bar)], "#3a2210", 1.2, 0.8))
    else:
        out.append(rect(x, top, w, h - (top - y), glass))
        if arched:
            out.append(ellipse(x + w / 2, top, w / 2, w / 2, glass, start=180, end=360))
        out.append(grad(x, top, w, (h - (top - y)) * 0.6, "#4c5e78", "#4c5e78", shine, 0))
        out.append(line([(x + w / 2, y + 2), (x + w / 2, y + h)], "#070a0f", 1, 0.9))
    out.append(rect(x - 2.5, y + h + 1, w + 5, 2.5, "#161c28"))  # sill
    return out


def window_glow(x, y, w, h, strength=1.0):
    cx, cy = x + w / 2, y + h / 2
    return [radial(cx, cy, w * 3.2, h * 1.7, LAMP, ia=0.2 * strength),
            radial(cx, cy, w * 1.3, h * 0.9, LAMP_CORE, ia=0.22 * strength)]


def hall(cx, base, s, lit_windows, rim_side=1, figure_at=None, door_light=True):
    """The hall: main block with a mansard roof, two wings and a spired tower.

    Returns (solid, glows, lit_points): lit_points are window centres for
    reflections on the wet ground.
    """
    solid, glows, lights = [], [], []

    def P(px, py):
        return (cx + px * s, base + py * s)

    def R(px, py, pw, ph, fill, alpha=1):
        return rect(cx + px * s, base + py * s, pw * s, ph * s, fill, alpha)

    def poly_s(pts, fill, alpha=1):
        return poly([P(a, b) for a, b in pts], fill, alpha)

    # wings, set back a little and a touch lighter
    for side in (-1, 1):
        x0 = -285 if side < 0 else 150
        solid.append(R(x0, -175, 135, 177, HALL_WING))
        solid.append(poly_s([(x0 - 6, -175), (x0 + 141, -175), (x0 + 128, -205), (x0 + 7, -205)], HALL_WING))
        solid.append(R(x0 - 7, -179, 149, 5, HALL_TRIM))
        for chim in (0.25, 0.78):
            solid.append(R(x0 + 135 * chim, -222, 11, 22, HALL_WING))
            solid.append(R(x0 + 135 * chim - 2, -225, 15, 4, HALL_TRIM))
    # main block and mansard
    solid.append(R(-150, -255, 300, 257, HALL))
    solid.append(poly_s([(-160, -255), (160, -255), (140, -296), (-140, -296)], HALL))
    # moonlight catches the upper floors; the lower ones sink into the fog
    solid.append(grad(cx - 150 * s, base - 255 * s, 300 * s, 130 * s, "#1e2738", "#1e2738", 0.45, 0))
    solid.append(R(-162, -260, 324, 6, HALL_TRIM))
    solid.append(R(-142, -299, 284, 4, HALL_TRIM))
    for fy in (-195, -135, -75):
        solid.append(R(-152, fy, 304, 3, HALL_TRIM))
    # pilasters give the facade rhythm
    for px in (-150, -100, -50, 46, 96, 146):
        solid.append(R(px, -255, 4, 255, "#0d1119"))
    # tower and spire
    solid.append(R(-42, -400, 84, 110, HALL))
    solid.append(grad(cx - 42 * s, base - 400 * s, 84 * s, 80 * s, "#1e2738", "#1e2738", 0.4, 0))
    solid.append(R(-48, -404, 96, 6, HALL_TRIM))
    solid.append(poly_s([(-50, -404), (50, -404), (0, -492)], HALL))
    solid.append(line([P(0, -492), P(0, -530)], HALL, 2 * s))
    solid.append(line([P(-7, -515), P(7, -515)], HALL, 1.6 * s))
    for px in (-46, 46):
        solid.append(poly_s([(px - 5, -404), (px + 5, -404), (px, -430)], HALL))
    # clock face: faint, as if lit from inside long ago
    ccx, ccy = P(0, -352)
    glows.append(radial(ccx, ccy, 34 * s, 34 * s, "#d9b274", ia=0.16))
    solid += [ellipse(ccx, ccy, 19 * s, 19 * s, HALL_TRIM), ellipse(ccx, ccy, 16 * s, 16 * s, "#6e5a3c", 0.85),
              ellipse(ccx, ccy, 13 * s, 13 * s, "#a58a5a", 0.6)]
    for k in range(12):
        a = math.radians(k * 30)
        solid.append(line([(ccx + math.cos(a) * 10 * s, ccy + math.sin(a) * 10 * s),
                           (ccx + math.cos(a) * 13 * s, ccy + math.sin(a) * 13 * s)], "#2a2014", 1))
    solid.append(line([(ccx, ccy), (ccx + 7 * s, ccy - 5 * s)], "#22180e", 1.5))
    solid.append(line([(ccx, ccy), (ccx - 2 * s, ccy - 10 * s)], "#22180e", 1.2))
    # chimneys on the main roof
    for px in (-118, 104):
        solid.append(R(px, -322, 14, 28, HALL))
        solid.append(R(px - 2, -325, 18, 4, HALL_TRIM))
    # dormers in the mansard
    for i, px in enumerate((-118, -72, 58, 104)):
        solid.append(poly_s([(px - 3, -280), (px + 17, -280), (px + 7, -292)], HALL_TRIM))
        solid.append(R(px, -280, 14, 22, HALL))
        lit = ("d", i) in lit_windows
        solid += window(*P(px + 3, -277), 8 * s, 15 * s, lit=lit, arched=False, shine=0.1)
        if lit:
            glows += window_glow(*P(px + 3, -277), 8 * s, 15 * s, 0.8)
            lights.append(P(px + 7, -270))
    # facade windows: 4 storeys x 6 bays (the middle bay is the tower / door)
    bays = (-128, -80, -32, 20, 68, 116)
    for row, wy in enumerate((-245, -185, -125)):
        for col, wx in enumerate(bays):
            lit = (row, col) in lit_windows
            fig = figure_at == (row, col)
            x, y, w, h = *P(wx + 2, wy), 13 * s, 36 * s
            solid += window(x, y, w, h, lit=lit, curtain=(-1 if col % 2 else 1) if lit and not fig else 0, figure=fig)
            if lit:
                glows += window_glow(x, y, w, h, 1.1 if fig else 1.0)
                lights.append((x + w / 2, y + h / 2))
    # ground floor: windows either side of the door
    for col, wx in enumerate(bays):
        if col in (2, 3):
            continue
        lit = (3, col) in lit_windows
        x, y, w, h = *P(wx + 2, -62), 13 * s, 40 * s
        solid += window(x, y, w, h, lit=lit, curtain=1 if lit else 0)
        if lit:
            glows += window_glow(x, y, w, h)
            lights.append((x + w / 2, y + h / 2))
    # tower windows
    for i, wx in enumerate((-24, 12)):
        lit = ("t", i) in lit_windows
        x, y, w, h = *P(wx, -330), 11 * s, 30 * s
        solid += window(x, y, w, h, lit=lit, figure=figure_at == ("t", i))
        if lit:
            glows += window_glow(x, y, w, h, 1.2)
            lights.append((x + w / 2, y + h / 2))
    # wing windows
    for side in (-1, 1):
        x0 = -285 if side < 0 else 150
        for row, wy in enumerate((-160, -95)):
            for col in range(3):
                lit = ("w", side, row, col) in lit_windows
                x, y, w, h = *P(x0 + 22 + col * 40, wy), 12 * s, 32 * s
                solid += window(x, y, w, h, lit=lit, curtain=-side if lit else 0, shine=0.12)
                if lit:
                    glows += window_glow(x, y, w, h, 0.9)
                    lights.append((x + w / 2, y + h / 2))
    # entrance: steps, arch, a door left ajar
    for i in range(3):
        solid.append(R(-44 - i * 8, -8 + i * 3, 88 + i * 16, 4, "#1a212c" if i == 0 else "#141a23"))
    solid.append(R(-34, -78, 68, 70, HALL_TRIM))
    solid.append(ellipse(*P(0, -78), 34 * s, 22 * s, HALL_TRIM, start=180, end=360))
    solid.append(R(-24, -72, 48, 64, "#040507"))
    solid.append(ellipse(*P(0, -72), 24 * s, 16 * s, "#040507", start=180, end=360))
    if door_light:
        solid.append(poly_s([(1, -70), (5, -70), (5, -8), (1, -8)], LAMP, 0.85))
        glows.append(radial(*P(3, -40), 22 * s, 40 * s, LAMP, ia=0.16))
        # the sliver of light falls across the steps
        solid.append(poly_s([(1, -8), (5, -8), (30, 2), (6, 2)], LAMP, 0.28))
    # wall lanterns beside the door
    for px in (-46, 46):
        lx, ly = P(px, -66)
        solid += [rect(lx - 3 * s, ly - 4 * s, 6 * s, 9 * s, "#2a2218"),
                  rect(lx - 2 * s, ly - 3 * s, 4 * s, 6 * s, LAMP_CORE, 0.9)]
        glows += [radial(lx, ly, 46 * s, 46 * s, LAMP, ia=0.22), radial(lx, ly, 12 * s, 12 * s, LAMP_CORE, ia=0.5)]
        lights.append((lx, ly))
    # moonlight rims on the edges that face the moon
    ex = 1 if rim_side > 0 else -1
    for (px, py, ph) in ((150 if ex > 0 else -150, -255, 255), (42 if ex > 0 else -42, -400, 110),
                         (285 if ex > 0 else -285, -175, 175)):
        solid.append(R(px - (2 if ex > 0 else 0), py, 2, ph, RIM, 0.55))
    solid.append(line([P(0, -492), P(50 * ex, -404)], RIM, 1.5, 0.5))
    solid.append(line([P(140 * ex, -296), P(160 * ex, -255)], RIM, 1.5, 0.45))
    return solid, glows, lights


def wet_ground(ground, lights, rng):
    """Rain-dark ground with stretched reflections of the lights (no hits but the ground)."""
    out = stops(0, ground, W, H - ground, [(0, "#10151e", 1), (0.35, "#0a0d13", 1), (1, INK0, 1)])
    for (lx, ly) in lights:
        length = min(H - ground, (ground - ly) * 0.55 + 30)
        out.append(grad(lx - 3, ground + 2, 6, length, LAMP, LAMP, 0.16, 0, hit=False))
        out.append(grad(lx - 9, ground + 2, 18, length * 0.6, EMBER, EMBER, 0.06, 0, hit=False))
    for _ in range(14):
        px, py = rng.uniform(30, W - 30), rng.uniform(ground + 12, H - 10)
        out.append(ellipse(px, py, rng.uniform(20, 60), rng.uniform(1.5, 3), "#5b6a80", rng.uniform(0.06, 0.14),
                           hit=False))
    return out


def fence(ground, y_top, gate_cx=None, gate_w=0, spacing=17, color=NEAR):
    """Wrought-iron railing along the front of the grounds, with stone gate piers."""
    out = []
    rail1, rail2 = y_top + 14, ground - 12
    segs = []
    if gate_cx is None:
        segs.append((-10, W + 10))
    else:
        segs += [(-10, gate_cx - gate_w / 2), (gate_cx + gate_w / 2, W + 10)]
    for a, b in segs:
        out.append(rect(a, rail1, b - a, 3, color))
        out.append(rect(a, rail2, b - a, 3, color))
        x = a + 4
        while x < b - 2:
            out.append(rect(x - 1, y_top + 4, 2.4, ground - y_top - 4, color))
            out.append(poly([(x - 3, y_top + 6), (x + 0.2, y_top - 4), (x + 3.4, y_top + 6)], color))
            out.append(ellipse(x + 0.2, rail1 + 9, 2.6, 3.4, color))
            x += spacing
    if gate_cx is not None:
        for side in (-1, 1):
            px = gate_cx + side * (gate_w / 2 + 9)
            out += [rect(px - 11, y_top - 26, 22, ground - y_top + 26, "#07090d"),
                    rect(px - 14, y_top - 32, 28, 7, "#0c1017"),
                    rect(px - 8, y_top - 40, 16, 8, "#07090d"),
                    ellipse(px, y_top - 44, 8, 8, "#07090d"),
                    rect(px - 11 + (11 if side < 0 else 0), y_top - 26, 11, ground - y_top + 26, "#0b0e14", 0.6)]
    return out


def tree(rng, x, ground, height, lean, color=NEAR, width=14):
    """A bare tree: a tapered trunk and recursively forking branches."""
    out = []
    top_x = x + lean * height * 0.25
    out.append(poly([(x - width * 0.9, ground), (x - width * 0.45, ground - height * 0.35),
                     (top_x - width * 0.2, ground - height * 0.55), (top_x + width * 0.2, ground - height * 0.55),
                     (x + width * 0.45, ground - height * 0.35), (x + width * 0.9, ground)], color))

    def branch(bx, by, ang, length, w, depth):
        ex, ey = bx + math.cos(ang) * length, by + math.sin(ang) * length
        # bent in the middle so branches do not look ruled
        mx = (bx + ex) / 2 + rng.uniform(-0.12, 0.12) * length
        my = (by + ey) / 2 + rng.uniform(-0.12, 0.12) * length
        out.append(line([(bx, by), (mx, my), (ex, ey)], color, max(0.8, w)))
        if depth == 0:
            return
        kids = 2 if depth > 1 else rng.choice((2, 3))
        for k in range(kids):
            spread = rng.uniform(0.25, 0.6) * (1 if k % 2 else -1) + rng.uniform(-0.15, 0.15)
            branch(ex, ey, ang + spread, length * rng.uniform(0.62, 0.8), w * 0.62, depth - 1)

    tx, ty = top_x, ground - height * 0.55
    up = -math.pi / 2 + lean * 0.3
    branch(tx, ty, up - 0.35, height * 0.24, width * 0.42, 5)
    branch(tx, ty, up + 0.3, height * 0.26, width * 0.45, 5)
    branch(x + lean * height * 0.1, ground - height * 0.35, up - 0.9 * (1 if lean >= 0 else -1) - 0.2,
           height * 0.2, width * 0.3, 4)
    return out


def street_lamp(x, ground, height, s=1.0):
    """A cast-iron lamp post; returns (solid, glows)."""
    top = ground - height
    solid = [
        poly([(x - 7 * s, ground), (x - 3 * s, ground - 30 * s), (x - 2 * s, top + 18 * s), (x + 2 * s, top + 18 * s),
              (x + 3 * s, ground - 30 * s), (x + 7 * s, ground)], NEAR),
        rect(x - 9 * s, ground - 8 * s, 18 * s, 8 * s, NEAR),
        rect(x - 5 * s, ground - 44 * s, 10 * s, 4 * s, NEAR),
        # lantern
        poly([(x - 12 * s, top + 4 * s), (x + 12 * s, top + 4 * s), (x + 8 * s, top + 18 * s),
              (x - 8 * s, top + 18 * s)],
             "#15110c"),
        poly([(x - 9 * s, top + 6 * s), (x + 9 * s, top + 6 * s), (x + 6 * s, top + 16 * s), (x - 6 * s, top + 16 * s)],
             LAMP_CORE, 0.95),
        line([(x, top + 6 * s), (x, top + 16 * s)], "#2a1e12", 1.2),
        poly([(x - 14 * s, top + 4 * s), (x + 14 * s, top + 4 * s), (x, top - 8 * s)], NEAR),
        line([(x, top - 8 * s), (x, top - 14 * s)], NEAR, 2),
    ]
    ly = top + 11 * s
    glows = [
        radial(x, ly, 150 * s, 130 * s, LAMP, ia=0.13),
        radial(x, ly, 55 * s, 50 * s, LAMP, ia=0.3),
        radial(x, ly, 18 * s, 16 * s, LAMP_CORE, ia=0.7),
        # the cone of light under the lantern and its pool on the ground
        poly([(x - 8 * s, top + 16 * s), (x + 8 * s, top + 16 * s), (x + 70 * s, ground), (x - 70 * s, ground)],
             LAMP, 0.05, hit=False),
        radial(x, ground - 2, 95 * s, 16 * s, LAMP, ia=0.2),
    ]
    return solid, glows


def fog_blobs(rng, y0, y1, count, x0=0, x1=W, color=FOG_HI, alpha=(0.05, 0.12), rx=(70, 160), ry=(16, 40)):
    out = []
    for _ in range(count):
        out.append(radial(rng.uniform(x0, x1), rng.uniform(y0, y1), rng.uniform(*rx), rng.uniform(*ry), color,
                          ia=rng.uniform(*alpha)))
    return out


def night_scene(seed, ground, hall_cx, hall_s, moon_at, lit_windows, figure_at=None, lamp_x=None, trees=(),
                gate=True, rim_side=1):
    """The whole exterior picture, bottom first, as one ordered command list."""
    rng = random.Random(seed)
    out = sky(ground)
    out += stars(rng, 70, ground - 180)
    out += moon(*moon_at)
    mx, my = moon_at
    # one streak passes over the lower edge of the moon, one above it
    out += cloud_strip(rng, mx - 50, my + 26, 260, 8, "#0c111b", 0.8, lit="#6a7a92")
    out += cloud_strip(rng, mx + 80, my - 46, 170, 6, "#0d121c", 0.6, lit="#4e5c72")
    for _ in range(5):
        out += cloud_strip(rng, rng.uniform(0, W), rng.uniform(40, ground - 260), rng.uniform(180, 360),
                           rng.uniform(6, 14), "#141b27", rng.uniform(0.35, 0.6))
    # far city, then haze, then the street behind the hall, then more haze
    far, far_lit = skyline(rng, ground - 40, 50, 150, FAR, "#3f4a5c", 0.6, 0.012, gap=(0, 6))
    out += far + far_lit
    out += band(ground - 190, 200, FOG, 0.32)
    mid, mid_lit = skyline(rng, ground - 10, 90, 200, MID, "#2b3444", 0.7, 0.02, gap=(4, 30), wmin=50, wmax=110)
    out += mid + mid_lit
    out += band(ground - 130, 160, FOG, 0.26)
    out += fog_blobs(rng, ground - 140, ground - 40, 10, color=FOG, alpha=(0.06, 0.12))
    # fog lit by the moon behind the hall, so its roofline reads as a silhouette
    out += glow(hall_cx, ground - 330 * hall_s, 300 * hall_s, 230 * hall_s, "#3b4a60", 0.55, rings=3)
    out += glow(hall_cx + 20, ground - 250 * hall_s, 420 * hall_s, 200 * hall_s, FOG, 0.24, rings=3)
    solid, glows, lights = hall(hall_cx, ground, hall_s, lit_windows, rim_side, figure_at)
    # a dark lawn between the hall and the fence
    out += solid
    out += glows
    out += wet_ground(ground, lights, rng)
    out += band(ground - 60, 110, FOG_HI, 0.2)
    out += fog_blobs(rng, ground - 30, ground + 30, 12, alpha=(0.05, 0.1))
    if gate:
        out += fence(H - 26, H - 130, hall_cx, 120)
        out.append(grad(0, H - 30, W, 30, INK0, INK0, 0.2, 1))
    for (tx, th, lean) in trees:
        out += tree(rng, tx, H + 4, th, lean)
    if lamp_x is not None:
        ls, lg = street_lamp(lamp_x, H - 20, 270)
        out += ls + lg
    return out


# ---------------------------------------------------------------- loops

def rain_tile(seed, count=110, color="#a9b6c9"):
    """Rain for one screen height, drawn twice so a 600-unit shift loops seamlessly."""
    rng = random.Random(seed)
    drops = []
    for _ in range(count):
        x, y = rng.uniform(-20, W + 40), rng.uniform(0, H)
        ln = rng.uniform(12, 30)
        drops.append((x, y, ln, rng.uniform(0.08, 0.22)))
    out = []
    for copy in (0, H):
        for x, y, ln, a in drops:
            out.append(line([(x, y + copy), (x - ln * 0.18, y + copy + ln)], color, 1, a, hit=False))
    return out


def fog_tile(seed, y0, y1, count, color=FOG_HI, alpha=(0.05, 0.1)):
    """Fog for one screen width, drawn twice so a 900-unit shift loops seamlessly."""
    rng = random.Random(seed)
    blobs = [(rng.uniform(0, W), rng.uniform(y0, y1), rng.uniform(90, 200), rng.uniform(18, 44),
              rng.uniform(*alpha)) for _ in range(count)]
    out = []
    for copy in (0, W):
        for x, y, rx, ry, a in blobs:
            out.append(radial(x + copy, y, rx, ry, color, ia=a))
    return out
