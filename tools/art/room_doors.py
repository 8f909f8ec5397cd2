"""Doors of the room pictures: one drawer per kind of passage.

A drawer gets a pen on the wall (or floor) plane with its origin at the
door's top left, and the door's width and height in world units. It draws
its whole hit area first (frame or opening), so a click anywhere on the
door, the centre included, finds the door clip. No glows here: a door
clip's bounds are its visible shape.
"""

from art import look as L
from art.shapes import mix

# style: (width, height, elevation above the floor) in world units
SIZES = {
    "wood": (140, 290, 0), "metal": (140, 290, 0), "red": (140, 290, 0), "identity": (140, 290, 0),
    "sluice": (160, 280, 0), "sealed": (140, 290, 0), "glass": (200, 290, 0), "lift": (190, 290, 0),
    "lift_broken": (190, 290, 0), "stairs_up": (210, 320, 0), "stairs_down": (210, 320, 0),
    "hole": (170, 170, 20), "window": (170, 170, 130), "broken_window": (170, 170, 130),
    "vent": (120, 80, 40), "ladder_up": (90, 390, 0), "hatch": (130, 130, 30), "passage": (250, 320, 0),
    "tunnel": (280, 300, 0), "container": (280, 300, 0), "toilet": (120, 280, 0),
}
FLOOR_STYLES = ("ladder_down", "floor_hatch", "sealed_hatch")
FLOOR_SIZES = {"ladder_down": (130, 120), "floor_hatch": (130, 120), "sealed_hatch": (140, 130)}


def style_of(word, side, kinds, area):
    """The look of a door from its passage kind and its furniture word."""
    w = (word or "").lower()
    if side in kinds["sealed"]:
        return "sealed_hatch" if "hatch" in w or side == 201 else "sealed"
    if side in kinds["red"]:
        return "red"
    if side in kinds["lift"]:
        return "lift_broken" if "broken" in w else "lift"
    if side in kinds["stairs"]:
        return "stairs_down" if "down" in w else "stairs_up"
    if "ladder" in w:
        return "ladder_down" if ("down" in w or "sewer" in w or area == "site" and False) else "ladder_up"
    if "hatch" in w:
        return "hatch"
    if side in kinds["hole"]:
        if "broken window" in w:
            return "broken_window"
        if "window" in w:
            return "window"
        if "vent" in w:
            return "vent"
        return "hole"
    if "sluice" in w:
        return "sluice"
    if "identity" in w or "card reader" in w:
        return "identity"
    if "passage" in w or "way to" in w:
        return "passage"
    if "gates" in w:
        return "glass"
    if "tunnel" in w:
        return "tunnel"
    if "container" in w:
        return "container"
    if "toilet" in w or "bathroom" in w:
        return "toilet" if area in ("restaurant", "apartment", "hotel") else "metal"
    if area in ("office", "lab", "hospital", "chemical", "site", "subway", "sewer", "mall"):
        return "metal"
    return "wood"


def frame(p, w, h, color, t=12):
    p.poly([(-t, -t), (w + t, -t), (w + t, h), (-t, h)], color)
    p.rect(-t, -t, w + 2 * t, 3, mix(color, "#ffffff", 0.12))
    p.rect(-t, -t, 3, h + t, mix(color, "#ffffff", 0.06))


def handle(p, u, v, color=L.BRASS, lever=True):
    p.rect(u - 3, v - 14, 7, 30, mix(color, "#000000", 0.4), radius=2)
    if lever:
        p.rect(u - 22, v - 3, 25, 6, color, radius=2)
    else:
        p.ellipse(u, v, 6, 6, color)
    p.ellipse(u, v + 10, 1.6, 2.6, "#050505")


def under_light(p, w, h, pal):
    p.rect(4, h - 4, w - 8, 3, pal.lamp, 0.35)


def wood(p, w, h, pal):
    leaf = pal.leaf
    frame(p, w, h, mix(pal.trim, "#000000", 0.25))
    p.rect(0, 0, w, h, mix(leaf, "#000000", 0.5))
    p.rect(3, 3, w - 6, h - 3, leaf)
    p.grad(3, 3, w - 6, h * 0.5, mix(leaf, "#ffffff", 0.08), leaf)
    for cu in (0, 1):
        for cv, hh in ((0, 0.42), (1, 0.44)):
            u = 14 + cu * (w - 28) / 2
            v = 18 + cv * h * 0.47
            pw, ph = (w - 28) / 2 - 8, h * hh - 14
            p.rect(u, v, pw, ph, mix(leaf, "#000000", 0.28))
            p.rect(u + 3, v + 3, pw - 6, ph - 6, mix(leaf, "#ffffff", 0.04))
    handle(p, w - 20, h * 0.52)
    under_light(p, w, h, pal)


def metal(p, w, h, pal, window=True, reader=False):
    leaf = pal.leaf
    frame(p, w, h, mix(pal.metal, "#000000", 0.2), t=9)
    p.rect(0, 0, w, h, mix(leaf, "#000000", 0.45))
    p.rect(2, 2, w - 4, h - 2, leaf)
    p.grad(2, 2, w - 4, h * 0.6, mix(leaf, "#ffffff", 0.1), leaf)
    if window:
        p.rect(w * 0.3, h * 0.12, w * 0.4, h * 0.22, mix(pal.metal, "#000000", 0.5))
        p.rect(w * 0.3 + 3, h * 0.12 + 3, w * 0.4 - 6, h * 0.22 - 6, "#0b1118")
        p.poly([(w * 0.3 + 3, h * 0.12 + 3), (w * 0.5, h * 0.12 + 3), (w * 0.3 + 3, h * 0.26)], "#8fa3b8", 0.12)
        for i in range(1, 4):
            vv = h * 0.12 + h * 0.22 * i / 4
            p.line([(w * 0.3 + 3, vv), (w * 0.7 - 3, vv)], "#3a444e", 0.8, 0.6)
    p.rect(4, h - 40, w - 8, 34, mix(leaf, "#ffffff", 0.06))
    p.rect(8, h * 0.5, w - 16, 8, mix(pal.metal, "#ffffff", 0.15), radius=3) if not reader else None
    handle(p, w - 18, h * 0.5 - 20, mix(pal.metal, "#ffffff", 0.35), lever=True) if not reader else None
    if pal.area in ("chemical", "site"):
        for i in range(6):  # hazard stripes on the kick plate
            u = 6 + i * (w - 12) / 6
            p.poly([(u, h - 6), (u + 10, h - 38), (u + 18, h - 38), (u + 8, h - 6)], pal.accent, 0.55)
    under_light(p, w, h, pal)


def identity(p, w, h, pal):
    metal(p, w, h, pal, window=False, reader=True)
    p.rect(w / 2 - 1, 4, 2, h - 8, "#05070a", 0.9)  # the seam of a sliding leaf pair
    # the card reader beside the leaf, on the frame
    p.rect(w + 14, h * 0.42, 26, 40, "#0d1014", radius=3)
    p.rect(w + 18, h * 0.42 + 6, 18, 10, "#1a2e26")
    p.rect(w + 20, h * 0.42 + 24, 14, 3, "#050505")
    p.ellipse(w + 27, h * 0.42 + 34, 2.4, 2.4, "#ff4a3a")


def red(p, w, h, pal):
    lac, deep = "#a0141a", "#4a0608"
    frame(p, w, h, "#2a0a08")
    p.rect(0, 0, w, h, deep)
    p.rect(3, 3, w - 6, h - 3, lac)
    p.grad(3, 3, w - 6, h, "#c8242a", "#5a080c")
    p.rect(w * 0.18, 3, w * 0.08, h - 6, "#ff8a7a", 0.14)  # the lacquer's gloss
    for r in range(5):
        for c in range(3):
            p.ellipse(22 + c * (w - 44) / 2, 30 + r * (h - 70) / 4, 3.2, 3.2, L.BRASS)
    p.ellipse(w - 22, h * 0.5, 9, 9, L.BRASS_LO)
    p.ellipse(w - 22, h * 0.5, 6, 6, "#1a0606")
    p.ellipse(w - 22, h * 0.5 + 9, 4, 4, L.BRASS)
    under_light(p, w, h, pal)


def toilet(p, w, h, pal):
    wood(p, w, h, pal)
    # the small sign: a figure pictogram
    p.rect(w / 2 - 13, 24, 26, 26, mix(pal.trim, "#ffffff", 0.15), radius=3)
    p.ellipse(w / 2, 31, 3, 3, "#111111")
    p.poly([(w / 2 - 5, 46), (w / 2, 35), (w / 2 + 5, 46)], "#111111")


def sealed(p, w, h, pal):
    metal(p, w, h, pal, window=False)
    for v0, v1 in ((0.2, 0.32), (0.52, 0.4), (0.7, 0.84)):
        p.poly([(-16, h * v0), (w + 16, h * v1), (w + 16, h * v1 + 18), (-16, h * v0 + 18)], "#4a3624")
        p.line([(-16, h * v0 + 2), (w + 16, h * v1 + 2)], "#6a5038", 1, 0.7)
    p.line([(10, h * 0.45), (w * 0.5, h * 0.6), (w - 10, h * 0.45)], "#6e6a62", 3, 0.9)
    p.rect(w * 0.5 - 9, h * 0.58, 18, 22, "#56524a", radius=3)


def sluice(p, w, h, pal):
    steel = mix(pal.metal, "#2a2018", 0.3)
    p.rect(-14, -14, w + 28, h + 14, mix(steel, "#000000", 0.3), radius=14)
    p.rect(0, 0, w, h, steel, radius=10)
    p.grad(0, 0, w, h * 0.5, mix(steel, "#ffffff", 0.1), steel)
    p.rect(0, h * 0.5, w, h * 0.5, "#7a3a1a", 0.25)  # rust creeping up
    for u in (10, w - 10):
        for i in range(8):
            p.ellipse(u, 14 + i * (h - 28) / 7, 3, 3, mix(steel, "#ffffff", 0.25))
    cx, cy = w / 2, h * 0.45
    p.ellipse(cx, cy, 40, 40, "#1a1612")
    p.ellipse(cx, cy, 34, 34, mix(pal.accent, "#000000", 0.35))
    p.ellipse(cx, cy, 28, 28, "#1a1612")
    for ang in (0, 60, 120):
        import math
        dx, dy = 34 * math.cos(math.radians(ang)), 34 * math.sin(math.radians(ang))
        p.line([(cx - dx, cy - dy), (cx + dx, cy + dy)], mix(pal.accent, "#000000", 0.35), 5)
    p.ellipse(cx, cy, 7, 7, mix(steel, "#ffffff", 0.3))


def glass(p, w, h, pal):
    fr = mix(pal.metal, "#ffffff", 0.1)
    p.rect(-8, -8, w + 16, h + 8, fr)
    p.rect(0, 0, w, h, "#0a1014")
    for u in (0, w / 2):
        p.rect(u + 3, 3, w / 2 - 6, h - 6, "#101a20")
        p.poly([(u + 6, 6), (u + w / 4, 6), (u + 6, h * 0.4)], "#c8dce6", 0.08)
        p.rect(u + w / 4 - 2, h * 0.45, 4, 40, fr)
    p.rect(w / 2 - 2, 0, 4, h, fr)
    p.rect(0, h - 20, w, 20, fr)


def lift(p, w, h, pal, broken=False):
    steel, hi = "#5a626c", "#9aa6b2"
    p.rect(-16, -40, w + 32, h + 40, "#2a2e34")
    p.rect(-10, -34, w + 20, h + 34, "#3c424a")
    # floor indicator over the leaves
    p.rect(w / 2 - 26, -30, 52, 20, "#07090b", radius=3)
    p.rect(w / 2 - 8, -26, 16, 12, "#ff5a3a", 0.75)
    p.poly([(w / 2 + 14, -14), (w / 2 + 20, -24), (w / 2 + 26, -14)], "#ff5a3a", 0.6)
    p.rect(0, 0, w, h, "#101316")
    gap = 26 if broken else 0
    for i, (u0, u1) in enumerate(((0, w / 2 - gap / 2), (w / 2 + gap / 2, w))):
        p.rect(u0, 0, u1 - u0, h, steel)
        p.grad(u0, 0, u1 - u0, h, mix(steel, "#ffffff", 0.12), mix(steel, "#000000", 0.3), horizontal=(i == 0))
        p.line([(u0 + 6, 4), (u0 + 6, h - 4)], hi, 1, 0.3)
    if broken:
        p.rect(w / 2 - gap / 2, 0, gap, h, "#030405")
        p.poly([(w / 2 - gap / 2, h * 0.1), (w / 2 - 4, h * 0.3), (w / 2 - gap / 2, h * 0.5)], "#000000", 0.8)
    else:
        p.rect(w / 2 - 1, 0, 2, h, "#0a0c0e")
    p.rect(-10, h - 6, w + 20, 6, "#7a828c")


def stairs(p, w, h, pal, down=False):
    wall = mix(pal.wall, "#000000", 0.3)
    frame(p, w, h, mix(pal.trim, "#000000", 0.3), t=10)
    p.rect(0, 0, w, h, "#07080a")
    n = 9
    tread = mix(pal.floor, "#ffffff", 0.08)
    if not down:
        # steps climbing away into the dark, lit from the near end
        for i in range(n):
            t = i / n
            v1 = h - t * h * 0.82
            v0 = v1 - h * 0.82 / n
            inset = t * w * 0.2
            p.rect(inset, v0, w - 2 * inset, v1 - v0, mix(tread, "#000000", 0.15 + 0.75 * t))
            p.rect(inset, v0, w - 2 * inset, 2.5, mix(tread, "#ffffff", 0.15), 0.7 * (1 - t))
    else:
        # a landing, then the first steps falling out of sight
        p.rect(0, h * 0.62, w, h * 0.38, mix(tread, "#000000", 0.2))
        for i in range(5):
            v = h * 0.62 + i * h * 0.06
            p.rect(w * 0.1 + i * 6, v, w * 0.8 - i * 12, 4, "#000000", 0.5)
        p.grad(0, 0, w, h * 0.62, "#050607", mix(wall, "#000000", 0.6))
    # a handrail up the inner wall
    p.line([(6, h * 0.55), (w * 0.45, h * 0.12)] if not down else [(6, h * 0.48), (w - 6, h * 0.62)],
           L.BRASS_LO, 4, 0.9)


def hole(p, w, h, pal, rng=None):
    import random
    r = rng or random.Random(w * 7 + h)
    pts = []
    for i in range(14):
        import math
        a = 2 * math.pi * i / 14
        k = r.uniform(0.78, 1.0)
        pts.append((w / 2 + w / 2 * k * math.cos(a), h / 2 + h / 2 * k * math.sin(a)))
    rim = mix(pal.wall, "#000000", 0.35)
    p.poly([(w / 2 + (x - w / 2) * 1.12, h / 2 + (y - h / 2) * 1.1) for x, y in pts], mix(pal.wall, "#ffffff", 0.06))
    p.poly(pts, rim)
    p.poly([(w / 2 + (x - w / 2) * 0.88, h / 2 + (y - h / 2) * 0.86) for x, y in pts], "#040405")
    p.ellipse(w * 0.55, h * 0.55, w * 0.2, h * 0.18, "#1a2030", 0.5)
    for i in range(5):  # loose bricks at the rim
        x, y = pts[r.randrange(len(pts))]
        p.rect(x - 8, y - 4, 16, 8, mix(pal.wall, "#6a4a3a", 0.3))


def window(p, w, h, pal, broken=False):
    fr = mix(pal.trim, "#000000", 0.2)
    p.rect(-10, -10, w + 20, h + 20, fr)
    p.rect(0, 0, w, h, "#0a1220")
    p.grad(0, 0, w, h, "#1c2a40", "#070b12")
    p.ellipse(w * 0.7, h * 0.25, 10, 10, L.MOON, 0.5)
    if broken:
        for pts in ([(0, 0), (w * 0.4, 0), (w * 0.15, h * 0.35)], [(w, h), (w * 0.55, h), (w * 0.9, h * 0.5)],
                    [(w, 0), (w * 0.75, 0), (w, h * 0.3)]):
            p.poly(pts, "#9ab0c8", 0.25)
    else:
        p.poly([(4, 4), (w * 0.4, 4), (4, h * 0.5)], "#c8dce6", 0.1)
        p.rect(w / 2 - 3, 0, 6, h, fr)
        p.rect(0, h / 2 - 3, w, 6, fr)
    p.rect(-14, h + 6, w + 28, 8, mix(fr, "#ffffff", 0.1))


def vent(p, w, h, pal):
    p.rect(-6, -6, w + 12, h + 12, mix(pal.metal, "#000000", 0.2))
    p.rect(0, 0, w, h, "#050607")
    for i in range(6):
        v = 6 + i * (h - 12) / 5
        if i == 2:
            p.poly([(4, v), (w * 0.6, v - 8), (w * 0.6, v - 4), (4, v + 3)], mix(pal.metal, "#ffffff", 0.2))
            continue
        p.rect(4, v - 2, w - 8, 4, mix(pal.metal, "#ffffff", 0.15))


def ladder_up(p, w, h, pal):
    # the shaft's shadow behind the ladder is its hit area
    p.rect(-8, 0, w + 16, h, "#000000", 0.35)
    p.rect(-14, -4, w + 28, 22, "#050506")
    p.rect(-18, 14, w + 36, 6, mix(pal.metal, "#ffffff", 0.1))
    rail = mix(pal.metal, "#ffffff", 0.25)
    for u in (6, w - 6):
        p.rect(u - 3, 0, 6, h, rail)
    for i in range(12):
        v = 30 + i * (h - 40) / 11
        p.rect(6, v, w - 12, 4, rail)


def hatch(p, w, h, pal):
    steel = mix(pal.metal, "#2a2018", 0.2)
    p.rect(-8, -8, w + 16, h + 16, mix(steel, "#000000", 0.4), radius=6)
    p.rect(0, 0, w, h, steel, radius=4)
    p.grad(0, 0, w, h * 0.5, mix(steel, "#ffffff", 0.12), steel)
    for u, v in ((8, 8), (w - 8, 8), (8, h - 8), (w - 8, h - 8)):
        p.ellipse(u, v, 3, 3, mix(steel, "#ffffff", 0.3))
    p.ellipse(w / 2, h / 2, 24, 24, mix(pal.accent, "#000000", 0.4))
    p.ellipse(w / 2, h / 2, 18, 18, steel)
    p.rect(w / 2 - 24, h / 2 - 2.5, 48, 5, mix(pal.accent, "#000000", 0.4))


def passage(p, w, h, pal):
    frame(p, w, h, mix(pal.trim, "#000000", 0.3), t=10)
    p.rect(0, 0, w, h, "#060708")
    # a corridor running away: its far end faintly lit
    p.rect(w * 0.36, h * 0.3, w * 0.28, h * 0.45, mix(pal.wall, pal.lamp, 0.12))
    p.poly([(0, 0), (w * 0.36, h * 0.3), (w * 0.36, h * 0.75), (0, h)], mix(pal.wall, "#000000", 0.6))
    p.poly([(w, 0), (w * 0.64, h * 0.3), (w * 0.64, h * 0.75), (w, h)], mix(pal.wall, "#000000", 0.5))
    p.poly([(0, h), (w * 0.36, h * 0.75), (w * 0.64, h * 0.75), (w, h)], mix(pal.floor, "#000000", 0.3))
    p.rect(w * 0.45, h * 0.05, w * 0.1, h * 0.05, "#3aff7a", 0.55)  # an exit pictogram's glow
    p.rect(w * 0.46, h * 0.06, w * 0.08, h * 0.03, "#0a3a1a")


def tunnel(p, w, h, pal):
    p.rect(-12, h * 0.45, w + 24, h * 0.55, mix(pal.wall, "#000000", 0.2))
    p.ellipse(w / 2, h * 0.45, w / 2 + 12, h * 0.45 + 12, mix(pal.wall, "#000000", 0.2), start=180, end=360)
    p.rect(0, h * 0.45, w, h * 0.55, "#030304")
    p.ellipse(w / 2, h * 0.45, w / 2, h * 0.45, "#030304", start=180, end=360)
    p.ellipse(w / 2, h * 0.6, w * 0.06, h * 0.05, pal.lamp, 0.25)
    for u in (w * 0.35, w * 0.65):
        p.poly([(u - 4, h), (u + 4, h), (w / 2 + (u - w / 2) * 0.1 + 1, h * 0.62), (w / 2 + (u - w / 2) * 0.1 - 1,
                                                                                   h * 0.62)], "#6a6a70", 0.6)


def container(p, w, h, pal):
    body = mix(pal.accent, "#3a2a20", 0.55)
    p.rect(-10, -10, w + 20, h + 10, mix(body, "#000000", 0.4))
    for i, u0 in enumerate((0, w / 2)):
        p.rect(u0 + 2, 0, w / 2 - 4, h, body)
        for k in range(7):
            u = u0 + 8 + k * (w / 2 - 16) / 6
            p.rect(u - 2, 4, 4, h - 8, mix(body, "#000000", 0.3))
        for u in (u0 + w * 0.14, u0 + w * 0.34):
            p.rect(u - 3, 0, 6, h, "#8a8a86")
            p.rect(u - 8, h * 0.5, 16, 10, "#5a5a56")
    p.rect(w / 2 - 4, 0, 4, h, "#0a0806")


def floor_opening(p, w, d, pal, style):
    """Drawn on a floor plane: u across, v towards the viewer (0 at the far edge)."""
    if style == "ladder_down":
        p.rect(-10, -10, w + 20, d + 20, mix(pal.metal, "#000000", 0.3))
        p.rect(0, 0, w, d, "#030304")
        p.rect(w * 0.1, 0, w * 0.8, d * 0.25, "#101418")
    elif style == "floor_hatch":
        hatch(p, w, d, pal)
    else:  # sealed: planks across a hatch
        hatch(p, w, d, pal)
        for k in range(3):
            v = d * (0.15 + 0.3 * k)
            p.rect(-12, v, w + 24, d * 0.16, "#4a3624")


def ladder_rails(cam, X, Z, pal):
    """The ladder's top rails rising out of a floor opening (screen commands)."""
    from art.shapes import rect as R
    rail = mix(pal.metal, "#ffffff", 0.3)
    x0, y0 = cam.p(X - 40, 112, Z)
    x1, y1 = cam.p(X + 40, 0, Z)
    out = [R(x0, y0, x1 - x0, y1 - y0, "#000000", 0)]  # the rails' box takes the clicks between them
    for dx in (-35, 35):
        x0, y0 = cam.p(X + dx, 110, Z)
        x1, y1 = cam.p(X + dx, 0, Z)
        s = cam.scale(Z)
        out.append(R(x0 - 3 * s, y0, 6 * s, y1 - y0, rail))
    for Y in (40, 80):
        xa, ya = cam.p(X - 35, Y, Z)
        xb, yb = cam.p(X + 35, Y, Z)
        out.append(R(xa, ya - 2, xb - xa, 4 * cam.scale(Z), rail))
    return out


DRAWERS = {
    "wood": wood, "metal": metal, "red": red, "identity": identity, "sealed": sealed, "sluice": sluice,
    "glass": glass, "lift": lift, "lift_broken": lambda p, w, h, pal: lift(p, w, h, pal, broken=True),
    "stairs_up": stairs, "stairs_down": lambda p, w, h, pal: stairs(p, w, h, pal, down=True), "hole": hole,
    "window": window, "broken_window": lambda p, w, h, pal: window(p, w, h, pal, broken=True), "vent": vent,
    "ladder_up": ladder_up, "hatch": hatch, "passage": passage, "tunnel": tunnel, "container": container,
    "toilet": toilet,
}
