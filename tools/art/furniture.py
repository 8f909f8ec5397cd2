"""Furniture of the room pictures, matched to the plan's words by keywords.

Each drawer gets a pen whose plane is the thing's front face (origin top
left, v running down to the floor, c into the depth) and the thing's width,
height and depth in world units. Boxes come from Pen.box, which shows only
the faces the eye can see, so one drawer works against the back wall, on a
side wall or in the middle of the room.

KINDS says where a thing goes: "stand" against a wall on the floor, "floor"
free in the room, "wall" hung flat on a wall, "ceiling" from the ceiling,
"ground" lying on the floor, "on" small on the nearest table or counter.
"""

import math

from art import look as L
from art.shapes import mix

# ---------------------------------------------------------------- pieces


def books(p, u0, u1, v1, hmax, rng, colors=("#5a2a22", "#2a3a4a", "#3a4a2a", "#5a4a2a", "#3a2a3a", "#6a5a4a")):
    u = u0
    while u < u1 - 6:
        bw = rng.uniform(6, 12)
        bh = hmax * rng.uniform(0.7, 1.0)
        p.rect(u, v1 - bh, min(bw, u1 - u) - 1, bh, rng.choice(colors))
        u += bw
    return p


def knob(p, u, v, r=3, color=L.BRASS):
    p.ellipse(u, v, r, r, color)


def cabinet(p, w, h, d, pal, rng, color=None, doors=2, drawers=0, glass=False, legs=False):
    c = color or pal.wood
    top = 0
    p.box(0, w, top, h - (14 if legs else 0), 0, d, c)
    if legs:
        for u in (6, w - 12):
            p.rect(u, h - 14, 6, 14, mix(c, "#000000", 0.4))
    body_h = h - (14 if legs else 0)
    y = 8
    for i in range(drawers):
        dh = min(40, body_h * 0.18)
        p.rect(6, y, w - 12, dh - 4, mix(c, "#ffffff", 0.05))
        knob(p, w / 2, y + dh / 2 - 2)
        y += dh
    if doors:
        dw = (w - 12) / doors
        for i in range(doors):
            u = 6 + i * dw
            p.rect(u + 1, y, dw - 2, body_h - y - 8, mix(c, "#000000", 0.12) if not glass else "#0c1218")
            if glass:
                p.poly([(u + 4, y + 4), (u + dw * 0.5, y + 4), (u + 4, y + (body_h - y) * 0.4)], "#c8dce6", 0.08)
                for k in range(1, 4):
                    vv = y + (body_h - y - 8) * k / 4
                    p.rect(u + 3, vv - 2, dw - 8, 2, mix(c, "#ffffff", 0.1))
                    books(p, u + 4, u + dw - 4, vv - 2, (body_h - y) / 5, rng)
            knob(p, u + (dw - 8 if i % 2 == 0 else 8), y + (body_h - y) * 0.45)
    p.grad(0, 0, w, h * 0.3, "#ffffff", "#ffffff", 0.05, 0)


def shelves(p, w, h, d, pal, rng, color=None, fill="books"):
    c = color or pal.wood
    p.box(0, w, 0, h, 0, d, mix(c, "#000000", 0.1))
    p.rect(6, 6, w - 12, h - 10, mix(c, "#000000", 0.6))
    n = max(3, int(h / 60))
    for k in range(n):
        v1 = 6 + (h - 10) * (k + 1) / n
        p.rect(6, v1 - 4, w - 12, 4, c)
        top = v1 - 4
        hh = (h - 10) / n - 8
        if fill == "books":
            books(p, 10, w - 10, top, hh, rng)
        elif fill == "jars":
            u = 14
            while u < w - 24:
                jw = rng.uniform(14, 22)
                p.rect(u, top - hh * 0.7, jw, hh * 0.7, rng.choice(("#4a6a5a", "#5a6a3a", "#3a5a6a")), 0.8)
                p.rect(u, top - hh * 0.74, jw, 4, "#8a8a80")
                p.ellipse(u + jw / 2, top - hh * 0.35, jw * 0.25, hh * 0.15, "#c8c0a0", 0.3)
                u += jw + 8
        elif fill == "boxes":
            u = 10
            while u < w - 30:
                bw = rng.uniform(26, 44)
                bh = hh * rng.uniform(0.5, 0.9)
                p.rect(u, top - bh, min(bw, w - 10 - u), bh, rng.choice(("#6a5238", "#5a4630", "#4a3a2a")))
                u += bw + 4
        elif fill == "bottles":
            u = 12
            while u < w - 16:
                p.rect(u, top - hh * 0.6, 8, hh * 0.6, rng.choice(("#7a5a2a", "#4a6a7a", "#8a8a8a", "#6a2a2a")))
                p.rect(u + 2.5, top - hh * 0.75, 3, hh * 0.15, "#2a2a2a")
                u += 13
        elif fill == "tools":
            for i in range(int((w - 20) / 26)):
                u = 16 + i * 26
                p.line([(u, top - hh), (u, top - hh * 0.2)], "#8a8a86", 3)
                p.rect(u - 6, top - hh * 0.3, 12, hh * 0.3, pal.accent, 0.7)


def table(p, w, h, d, pal, rng, color=None, cloth=None, legs=True, thick=10):
    c = color or pal.wood
    if cloth:
        p.box(0, w, 0, h - 10, 0, d, cloth, top=mix(cloth, "#ffffff", 0.12))
        for i in range(int(w / 30)):
            p.rect(8 + i * 30, thick, 2, h - thick - 14, mix(cloth, "#000000", 0.25))
        return
    if legs:
        for u in (8, w - 18):
            for cc in (d - 12, 6):
                p.box(u, u + 10, thick, h, cc, cc + 10, mix(c, "#000000", 0.35))
        if w > 150:
            p.box(18, w - 18, thick, thick + 8, d * 0.5, d * 0.5 + 4, mix(c, "#000000", 0.5))  # the stretcher rail
    p.box(0, w, 0, thick, 0, d, c, top=mix(c, "#ffffff", 0.1))
    p.rect(0, 0, w, 2, mix(c, "#ffffff", 0.25), 0.7)
    if w > 150:
        table_things(p, w, d, pal, rng)


def table_things(p, w, d, pal, rng):
    """What lies on a long table in this area: plates and glasses, papers, a bottle."""
    a = pal.area
    n = int(w / 70)
    for i in range(n):
        u = w * (i + 0.5) / n + rng.uniform(-8, 8)
        c = d * rng.uniform(0.3, 0.6)
        if a in ("restaurant", "hotel", "mansion"):
            p.rect(u - 12, -3, 24, 3, "#d8d4c8", c=c)  # a plate
            if i % 2:
                p.rect(u + 14, -16, 5, 16, "#5a1a14" if a == "restaurant" else "#2a4a2a", c=c)
                p.rect(u + 15.5, -22, 2, 6, "#1a1a1a", c=c)
        elif a in ("meeting", "office", "lab", "hospital"):
            p.rect(u - 14, -2, 28, 2, rng.choice(("#c8c4b8", "#d8d8d0", "#b8bcc4")), c=c)
            if i % 2 == 0:
                p.rect(u + 16, -12, 7, 12, "#3a4048", c=c)


def round_table(p, w, h, d, pal, rng, cloth="#5a1414", susan=False):
    cx = w / 2
    top = p.pt(cx, 0, d / 2)
    # top ellipse: the plane's centre depth, seen from above
    p.box(cx - 10, cx + 10, 20, h, d / 2 - 10, d / 2 + 10, "#1a0c0a")
    p.rect(cx - w / 2, 0, w, 40, cloth)
    p.ellipse(cx, 0, w / 2, 26, mix(cloth, "#ffffff", 0.1))
    p.ellipse(cx, 40, w / 2, 14, mix(cloth, "#000000", 0.2), start=0, end=180)
    for i in range(9):
        u = cx - w / 2 + 6 + i * (w - 12) / 8
        p.line([(u, 6), (u, 48)], mix(cloth, "#000000", 0.3), 1, 0.6)
    if not susan:
        # place settings round the edge: a plate and a cup each
        for k in range(6):
            a = math.pi * (0.1 + 0.8 * k / 5)
            u, v = cx + math.cos(a) * w * 0.36, -math.sin(a) * 14 + 6
            p.ellipse(u, v, 10, 3.5, "#e0dccf")
            p.ellipse(u + 9, v - 3, 3, 2, "#c8c0a8")
    if susan:
        p.ellipse(cx, -2, w * 0.22, 12, "#2a1a12")
        p.ellipse(cx, -4, w * 0.2, 10, "#6a4a2a")
        for k in range(4):
            a = k * math.pi / 2 + 0.4
            p.ellipse(cx + math.cos(a) * w * 0.12, -4 + math.sin(a) * 5, 9, 4, "#e8e0d0")
    return top


def chair(p, w, h, d, pal, rng, color=None):
    c = color or mix(pal.wood, "#000000", 0.1)
    seat = h * 0.5
    p.box(2, w - 2, 0, seat, d - 10, d, c)  # back
    p.rect(2, 0, w - 4, 4, mix(c, "#ffffff", 0.18), c=d - 10)
    p.rect(8, seat * 0.25, w - 16, seat * 0.55, mix(pal.cloth, c, 0.4), c=d - 10)
    p.box(0, w, seat, seat + 8, 0, d, mix(c, "#ffffff", 0.06), top=mix(pal.cloth, "#ffffff", 0.08))
    for u in (2, w - 8):
        p.rect(u, seat + 8, 6, h - seat - 8, mix(c, "#000000", 0.4))


def sofa(p, w, h, d, pal, rng, color=None):
    c = color or pal.cloth
    p.box(0, w, 0, h, d * 0.7, d, mix(c, "#000000", 0.1))  # back
    p.box(0, w, h * 0.45, h - 8, 0, d, c)                     # seat
    p.box(0, 18, h * 0.25, h - 8, 0, d, mix(c, "#000000", 0.15))
    p.box(w - 18, w, h * 0.25, h - 8, 0, d, mix(c, "#000000", 0.15))
    for k in range(1, 3):
        p.rect(18 + (w - 36) * k / 3 - 1, h * 0.45, 2, h * 0.5 - 8, mix(c, "#000000", 0.3))
    for k in range(3):  # back cushions, a lit top edge on each
        u = 20 + (w - 40) * k / 3
        p.rect(u + 2, h * 0.1, (w - 40) / 3 - 4, h * 0.32, mix(c, "#ffffff", 0.07), radius=5, c=d * 0.7)
        p.rect(u + 6, h * 0.1, (w - 40) / 3 - 12, 3, mix(c, "#ffffff", 0.2), 0.7, c=d * 0.7)
    for u in (0, w - 18):
        p.rect(u, h * 0.25, 18, 4, mix(c, "#ffffff", 0.18), 0.8)
    p.rect(w * 0.62, h * 0.3, 26, 20, mix(pal.accent, c, 0.5), radius=4, c=d * 0.5)  # a thrown cushion


def bed(p, w, h, d, pal, rng, color=None, posts=False):
    c = color or pal.wood
    sheet = mix(pal.cloth, "#ffffff", 0.25)
    p.box(0, w, h - 70, h, 0, d, mix(c, "#000000", 0.1))             # frame
    p.box(4, w - 4, h - 90, h - 60, 4, d - 4, sheet, top=mix(sheet, "#ffffff", 0.1))
    p.box(0, w, 0, h, d - 12, d, c)                                   # headboard
    p.box(16, w * 0.45, h - 108, h - 88, d - 60, d - 14, "#d8d4cc")
    p.box(w * 0.55, w - 16, h - 108, h - 88, d - 60, d - 14, "#d8d4cc")
    p.box(4, w - 4, h - 92, h - 62, 4, d * 0.55, mix(pal.cloth, "#000000", 0.1))  # the cover
    if posts:
        for u in (0, w - 10):
            for cc in (0, d - 10):
                p.box(u, u + 10, -120, h, cc, cc + 10, c)
        p.box(0, w, -130, -110, 0, d, mix(pal.cloth, "#000000", 0.3))


def coffin(p, w, h, d, pal, rng):
    wood, dark = "#3a2414", "#1a0e08"
    # lying on the floor: a long box with a six-sided lid and a brass cross
    p.box(0, w, 0, h, 0, d, wood, top=mix(wood, "#ffffff", 0.1))
    p.rect(0, 0, w, 6, "#5a3a22")
    lid(p, w, d)
    p.line([(w * 0.28, 4), (w * 0.28, h - 4)], dark, 2)
    for u in (14, w - 14):
        p.rect(u - 5, h * 0.45, 10, 6, L.BRASS_LO)


def lid(p, w, d):
    """The coffin lid's cross on top (drawn on the top plane, y fixed)."""
    from art.rooms import Plane
    o = p.plane.world(0, 0, 0)
    N = p.plane.N
    U = p.plane.U
    top = Plane(o, U, (-N[0], -N[1], -N[2]), (0, -1, 0))
    t = p.at(top)
    # the plane's v runs from the front edge into the depth: flip to draw from the back
    t.poly([(w * 0.06, -d * 0.5), (w * 0.24, -d * 0.08), (w * 0.96, -d * 0.22), (w * 0.96, -d * 0.78),
            (w * 0.24, -d * 0.92)], "#4a2e1a")
    t.poly([(w * 0.36, -d * 0.46), (w * 0.7, -d * 0.46), (w * 0.7, -d * 0.54), (w * 0.36, -d * 0.54)], L.BRASS_LO)
    t.poly([(w * 0.46, -d * 0.3), (w * 0.5, -d * 0.3), (w * 0.5, -d * 0.7), (w * 0.46, -d * 0.7)], L.BRASS_LO)
    return t


def machine(p, w, h, d, pal, rng, screen="#0a1a2a", glow=None, color=None, kind="arcade"):
    c = color or mix(pal.accent, "#101010", 0.7)
    p.box(0, w, 0, h, 0, d, c)
    p.rect(8, h * 0.12, w - 16, h * 0.3, "#050607")
    p.rect(12, h * 0.12 + 4, w - 24, h * 0.3 - 8, screen)
    p.grad(12, h * 0.12 + 4, w - 24, h * 0.15, glow or pal.accent, glow or pal.accent, 0.35, 0.05)
    p.rect(4, h * 0.46, w - 8, h * 0.1, mix(c, "#ffffff", 0.12))
    if kind == "arcade":
        p.ellipse(w * 0.3, h * 0.5, 5, 5, "#d83a3a")
        p.ellipse(w * 0.55, h * 0.5, 5, 5, "#3ad87a")
        p.ellipse(w * 0.72, h * 0.5, 5, 5, "#d8c83a")
    p.rect(w * 0.35, h * 0.7, w * 0.3, 10, "#050505")


def claw(p, w, h, d, pal, rng):
    c = "#7a2a5a"
    p.box(0, w, h * 0.62, h, 0, d, c)
    p.box(0, w, 0, h * 0.1, 0, d, c)
    p.rect(4, h * 0.1, w - 8, h * 0.52, "#0c1420")
    p.rect(4, h * 0.1, w - 8, h * 0.52, "#9ad0ff", 0.08)
    for i in range(9):
        p.ellipse(14 + (i * 37) % (w - 28), h * 0.55 - (i % 3) * 10, 11, 9,
                  ("#d86a8a", "#6ad8c8", "#d8c86a", "#8a6ad8")[i % 4])
    p.line([(w / 2, h * 0.1), (w / 2, h * 0.3)], "#c8c8c8", 1.5)
    p.line([(w / 2 - 8, h * 0.36), (w / 2, h * 0.3), (w / 2 + 8, h * 0.36)], "#c8c8c8", 2)
    p.ellipse(w * 0.3, h * 0.68, 6, 6, "#d8d83a")


def tank(p, w, h, d, pal, rng, color=None):
    c = color or mix(pal.metal, pal.accent, 0.15)
    p.rect(0, 12, w, h - 12, c)
    p.grad(0, 12, w, h - 12, mix(c, "#ffffff", 0.15), mix(c, "#000000", 0.45), horizontal=True)
    p.ellipse(w / 2, 12, w / 2, 12, mix(c, "#ffffff", 0.2))
    for v in (h * 0.3, h * 0.7):
        p.rect(0, v, w, 5, mix(c, "#000000", 0.3))
    p.rect(w * 0.2, h * 0.45, w * 0.25, 16, pal.accent, 0.6)


def crate(p, w, h, d, pal, rng, color="#5a4228"):
    p.box(0, w, 0, h, 0, d, color)
    for v in (8, h / 2 - 3, h - 14):
        p.rect(4, v, w - 8, 6, mix(color, "#000000", 0.25))
    p.line([(6, 8), (w - 6, h - 8)], mix(color, "#000000", 0.3), 5)


def sack(p, w, h, d, pal, rng, color="#6a6048"):
    for i in range(3):
        u = i * w / 3
        p.ellipse(u + w / 6, h * 0.55, w / 6 + 4, h * 0.45, mix(color, "#000000", 0.1 * i))
    p.ellipse(w / 2, h * 0.2, w / 5, h * 0.3, mix(color, "#ffffff", 0.08))


def bathtub(p, w, h, d, pal, rng):
    p.box(0, w, 0, h, 0, d, "#c8ccd0", top=mix("#c8ccd0", "#ffffff", 0.1))
    p.rect(10, 6, w - 20, 8, "#20282c", 0.7, c=0)
    p.rect(w - 30, -40, 6, 40, "#a0a8b0")


def toilet(p, w, h, d, pal, rng):
    p.box(w * 0.15, w * 0.85, 0, h * 0.45, d - 24, d, "#d0d4d8")
    p.box(w * 0.1, w * 0.9, h * 0.55, h * 0.7, 0, d - 10, "#e0e4e8")
    p.box(w * 0.25, w * 0.75, h * 0.7, h, 8, d - 16, "#b8bcc0")


def basin(p, w, h, d, pal, rng):
    p.box(0, w, 0, 22, 0, d, "#d0d4d8")
    p.ellipse(w / 2, 4, w * 0.32, 6, "#6a7a80")
    p.box(w * 0.35, w * 0.65, 22, h, d * 0.4, d * 0.8, "#b0b4b8")
    p.rect(w / 2 - 3, -16, 6, 18, "#a0a8b0")


def stove(p, w, h, d, pal, rng, woks=False):
    p.box(0, w, 0, h, 0, d, "#3a3e42", top="#2a2e32")
    p.rect(8, 20, w - 16, h - 30, "#24282c")
    for k in range(2):
        cu = w * (0.28 + 0.44 * k)
        if woks:
            p.ellipse(cu, -8, w * 0.18, 14, "#15181a", start=0, end=180)
            p.ellipse(cu, -8, w * 0.18, 5, "#2a2a2a")
        knob(p, cu, 34, 5, "#8a8a8a")
    p.glow(w * 0.28, 0, 30, 8, "#4a8aff", 0.4)


def fridge(p, w, h, d, pal, rng):
    c = "#c8ccd0"
    p.box(0, w, 0, h, 0, d, mix(c, "#000000", 0.35))
    p.rect(4, h * 0.35, w - 8, 3, "#303438")
    p.rect(w - 14, 30, 4, 40, "#8a8e92")
    p.rect(w - 14, h * 0.45, 4, 60, "#8a8e92")


def piano(p, w, h, d, pal, rng):
    c = "#0c0c0e"
    p.box(0, w, 0, h, 0, d, c, top="#1a1a1e")
    p.box(0, w, h * 0.5, h * 0.58, -30, 0, "#141418")
    p.rect(6, h * 0.5, w - 12, 12, "#e8e4d8", c=-30)
    for i in range(int((w - 12) / 9)):
        if i % 7 not in (2, 6):
            p.rect(10 + i * 9, h * 0.5, 5, 7, "#0a0a0a", c=-30)
    p.rect(w * 0.4, h * 0.15, w * 0.2, h * 0.2, L.BRASS_LO, 0.3)


def fireplace(p, w, h, d, pal, rng):
    stone = "#4a4038"
    p.box(0, w, 0, h, 0, d, stone)
    p.box(-10, w + 10, 0, 14, -6, d, mix(stone, "#ffffff", 0.1))
    p.rect(w * 0.2, h * 0.35, w * 0.6, h * 0.65, "#0a0605")
    p.ellipse(w / 2, h * 0.35, w * 0.3, h * 0.14, "#0a0605", start=180, end=360)
    p.glow(w / 2, h * 0.88, w * 0.3, h * 0.16, L.EMBER, 0.6)
    for u in (0.38, 0.5, 0.62):
        p.poly([(w * u - 8, h * 0.96), (w * u, h * 0.8), (w * u + 8, h * 0.96)], L.LAMP, 0.6)


def clock_tall(p, w, h, d, pal, rng):
    c = "#3a2414"
    p.box(0, w, 0, h, 0, d, c)
    p.ellipse(w / 2, 40, w * 0.36, w * 0.36, "#d8ccb0")
    p.line([(w / 2, 40), (w / 2, 28)], "#1a1410", 2)
    p.line([(w / 2, 40), (w / 2 + 8, 44)], "#1a1410", 2)
    p.rect(w * 0.25, 90, w * 0.5, h - 120, "#140c08")
    p.line([(w / 2, 90), (w / 2, h - 60)], L.BRASS_LO, 1.5)
    p.ellipse(w / 2, h - 60, 8, 8, L.BRASS)


def dispenser(p, w, h, d, pal, rng):
    p.box(0, w, h * 0.3, h, 0, d, "#b8bcc0")
    p.rect(w * 0.15, 0, w * 0.7, h * 0.3, "#5a8ac8", 0.55)
    p.ellipse(w / 2, 0, w * 0.35, 6, "#6a9ad8", 0.6)
    p.rect(w * 0.3, h * 0.45, w * 0.4, 20, "#2a2e32")
    p.ellipse(w * 0.4, h * 0.4, 3, 3, "#ff4a3a")


def coat_stand(p, w, h, d, pal, rng):
    c = pal.wood
    p.rect(w / 2 - 3, 10, 6, h - 20, c)
    p.ellipse(w / 2, h - 6, w * 0.4, 6, c)
    p.line([(w / 2, 20), (w * 0.1, 40)], c, 4)
    p.line([(w / 2, 20), (w * 0.9, 40)], c, 4)
    p.poly([(w * 0.1, 40), (w * 0.35, 40), (w * 0.4, 190), (w * 0.05, 190)], "#2a2a30")


def plant(p, w, h, d, pal, rng):
    p.box(w * 0.25, w * 0.75, h - 50, h, d * 0.3, d * 0.7, "#4a3a2a")
    for i in range(9):
        a = -math.pi / 2 + (i - 4) * 0.3
        p.ellipse(w / 2 + math.cos(a) * w * 0.35, h - 60 + math.sin(a) * (h - 60) * 0.7, 16, 7, "#1e3a22")


def screen_fold(p, w, h, d, pal, rng, motif=None):
    n = 4
    for i in range(n):
        u = i * w / n
        c = mix(pal.accent, "#000000", 0.55 + 0.1 * (i % 2))
        p.rect(u + 2, 0, w / n - 4, h, "#1a0c08")
        p.rect(u + 6, 8, w / n - 12, h - 24, c)
    if motif:
        p.poly(motif(w, h), L.BRASS, 0.5)


def tiger(w, h):
    return [(w * 0.2, h * 0.6), (w * 0.35, h * 0.4), (w * 0.6, h * 0.38), (w * 0.78, h * 0.5), (w * 0.75, h * 0.6),
            (w * 0.55, h * 0.55), (w * 0.35, h * 0.65)]


def dragon(w, h):
    pts = []
    for i in range(20):
        t = i / 19
        pts.append((w * (0.1 + 0.8 * t), h * (0.45 + 0.12 * math.sin(t * 9))))
    for i in range(19, -1, -1):
        t = i / 19
        pts.append((w * (0.1 + 0.8 * t), h * (0.5 + 0.12 * math.sin(t * 9))))
    return pts


def counter(p, w, h, d, pal, rng, color=None, top=None):
    c = color or mix(pal.accent, pal.wood, 0.6)
    p.box(0, w, 0, h, 0, d, c, top=top or mix(c, "#ffffff", 0.15))
    p.rect(0, 0, w, 8, mix(c, "#ffffff", 0.2))
    for i in range(1, 4):
        p.rect(w * i / 4 - 1, 14, 2, h - 20, mix(c, "#000000", 0.3))


def desk(p, w, h, d, pal, rng, color=None, monitor=False, lamp=False):
    c = color or pal.wood
    p.box(0, w, 0, 10, 0, d, c, top=mix(c, "#ffffff", 0.1))
    p.box(w - w * 0.32, w - 4, 10, h, 4, d - 4, mix(c, "#000000", 0.15))
    for k in range(3):
        p.rect(w - w * 0.32 + 6, 18 + k * (h - 24) / 3, w * 0.32 - 16, (h - 24) / 3 - 6, mix(c, "#000000", 0.05))
        knob(p, w - w * 0.16 - 2, 18 + k * (h - 24) / 3 + (h - 24) / 6 - 3, 2.5)
    p.box(4, 12, 10, h, 4, d - 4, mix(c, "#000000", 0.3))
    p.rect(w * 0.15, -2, w * 0.22, 2, "#c8c4b8", c=d * 0.4)
    p.rect(w * 0.18, -3, w * 0.18, 1.5, "#d8d4c8", c=d * 0.3)
    p.rect(w * 0.62, -14, 8, 14, "#3a4048", c=d * 0.5)
    p.line([(w * 0.62 + 3, -14), (w * 0.62 + 1, -22)], "#8a8a86", 1.2)
    if monitor:
        p.box(w * 0.2, w * 0.55, -70, -12, d * 0.5, d * 0.5 + 6, "#121418")
        p.rect(w * 0.2 + 4, -66, w * 0.35 - 8, 48, "#0a1a2a", c=d * 0.5)
        p.rect(w * 0.2 + 4, -66, w * 0.35 - 8, 20, pal.accent, 0.2, c=d * 0.5)
        p.box(w * 0.35, w * 0.4, -12, 0, d * 0.5, d * 0.5 + 6, "#121418")
    if lamp:
        table_lamp(p, w * 0.12, 0, pal)


def table_lamp(p, u, v, pal, k=1.0):
    p.rect(u - 2 * k, v - 40 * k, 4 * k, 40 * k, L.BRASS_LO)
    p.poly([(u - 16 * k, v - 36 * k), (u + 16 * k, v - 36 * k), (u + 10 * k, v - 60 * k), (u - 10 * k, v - 60 * k)],
           "#d8b878")
    p.glow(u, v - 44 * k, 60 * k, 50 * k, pal.lamp, 0.35)


def locker(p, w, h, d, pal, rng, color=None):
    c = color or mix(pal.metal, pal.accent, 0.12)
    p.box(0, w, 0, h, 0, d, c)
    n = max(2, int(w / 45))
    for i in range(n):
        u = 3 + i * (w - 6) / n
        p.rect(u + 1, 4, (w - 6) / n - 2, h - 8, mix(c, "#ffffff", 0.06))
        for k in range(4):
            p.rect(u + 8, 14 + k * 7, (w - 6) / n - 18, 3, "#0a0c0e")
        p.rect(u + (w - 6) / n - 10, h * 0.45, 4, 18, "#1a1c1e")


def bench(p, w, h, d, pal, rng, color=None):
    c = color or mix(pal.metal, "#000000", 0.1)
    p.box(0, w, h - 50, h - 42, 0, d, c)
    p.box(0, w, 0, h - 50, d - 8, d, c)
    for u in (10, w - 20):
        p.box(u, u + 8, h - 42, h, 4, d - 4, mix(c, "#000000", 0.4))


def slab(p, w, h, d, pal, rng, sheet=True):
    c = "#8a9096"
    p.box(0, w, 0, 12, 0, d, c, top=mix(c, "#ffffff", 0.15))
    p.box(w / 2 - 10, w / 2 + 10, 12, h, d / 2 - 10, d / 2 + 10, mix(c, "#000000", 0.4))
    if sheet:
        p.box(20, w - 20, -22, 0, 8, d - 8, "#c8ccc4", top="#d8dcd4")


def lab_bench(p, w, h, d, pal, rng):
    counter(p, w, h, d, pal, rng, color="#2a3236", top="#1a1e20")
    glass = "#9ad8e0"
    for i in range(4):
        u = 24 + i * (w - 48) / 3
        c = d * 0.4
        if i % 2 == 0:  # a flask: round body, a neck, a little of something in it
            p.ellipse(u, -12, 11, 11, glass, 0.3)
            p.ellipse(u, -8, 9, 6, rng.choice((pal.accent, "#d8b23a", "#c83a5a")), 0.45)
            p.rect(u - 3, -34, 6, 14, glass, 0.35)
        else:  # a beaker and a rack of test tubes
            p.rect(u - 8, -22, 16, 22, glass, 0.3)
            p.rect(u - 8, -9, 16, 9, pal.accent, 0.35)
            p.rect(u + 14, -6, 30, 6, "#3a4448")
            for k in range(4):
                p.rect(u + 16 + k * 7, -24, 4, 20, glass, 0.4)
    p.glow(w * 0.5, -10, w * 0.4, 30, pal.accent, 0.08)


def pumps(p, w, h, d, pal, rng):
    for i in range(2):
        u = i * w / 2
        p.box(u + 6, u + w / 2 - 6, h * 0.3, h, 6, d - 6, mix(pal.metal, pal.accent, 0.25))
        p.ellipse(u + w / 4, h * 0.55, w * 0.13, w * 0.13, mix(pal.metal, "#000000", 0.3))
        p.ellipse(u + w / 4, h * 0.55, w * 0.05, w * 0.05, pal.accent)
        p.rect(u + w / 4 - 6, 0, 12, h * 0.3, mix(pal.metal, "#ffffff", 0.1))


def generator(p, w, h, d, pal, rng):
    c = mix(pal.accent, "#202020", 0.5)
    p.box(0, w, h * 0.2, h, 0, d, c)
    for i in range(8):
        p.rect(w * 0.1 + i * w * 0.1, h * 0.35, w * 0.05, h * 0.4, mix(c, "#000000", 0.4))
    p.rect(w * 0.7, 0, 18, h * 0.2, "#2a2a2a")
    p.rect(w * 0.1, h * 0.25, 30, 18, "#0a0a0a")
    p.rect(w * 0.1 + 4, h * 0.25 + 4, 10, 10, "#3ad87a", 0.6)


def boiler(p, w, h, d, pal, rng):
    tank(p, w, h, d, pal, rng, color="#4a3a30")
    p.rect(w * 0.35, h * 0.75, w * 0.3, h * 0.15, "#0a0605")
    p.glow(w / 2, h * 0.82, w * 0.2, h * 0.08, L.EMBER, 0.6)
    p.rect(w * 0.45, -40, w * 0.1, 52, "#3a302a")


def hood(p, w, h, d, pal, rng):
    c = "#c0c8cc"
    p.box(0, w, 0, h * 0.25, 0, d, mix(c, "#000000", 0.3))
    p.rect(6, h * 0.25, w - 12, h * 0.35, "#0c1418")
    p.rect(6, h * 0.25, w - 12, h * 0.35, "#9ad0e0", 0.08)
    p.box(0, w, h * 0.6, h, 0, d, mix(c, "#000000", 0.4))
    for u in (w * 0.3, w * 0.6):
        p.rect(u, h * 0.45, 8, 22, "#9ad8a0", 0.4)


def morgue(p, w, h, d, pal, rng):
    c = "#8a9096"
    p.box(0, w, 0, h, 0, d, mix(c, "#000000", 0.35))
    for r in range(3):
        for k in range(3):
            u, v = 6 + k * (w - 12) / 3, 6 + r * (h - 12) / 3
            p.rect(u + 2, v + 2, (w - 12) / 3 - 4, (h - 12) / 3 - 4, c)
            p.rect(u + (w - 12) / 6 - 12, v + (h - 12) / 6 - 3, 24, 6, "#4a4e52")


def stretcher(p, w, h, d, pal, rng, sheet="#b8c0bc", bag=False):
    p.box(0, w, h - 60, h - 50, 0, d, "#8a9096")
    for u in (10, w - 16):
        p.rect(u, h - 50, 6, 40, "#5a6066")
        p.ellipse(u + 3, h - 6, 6, 6, "#202022")
    if bag:
        p.box(10, w - 10, h - 86, h - 60, 8, d - 8, "#101214", top="#1c1e20")
    else:
        p.box(6, w - 6, h - 70, h - 60, 4, d - 4, sheet)


def wheelchair(p, w, h, d, pal, rng):
    m = "#8a9096"
    p.ellipse(w * 0.5, h * 0.65, h * 0.34, h * 0.34, "#1a1c1e")
    p.ellipse(w * 0.5, h * 0.65, h * 0.3, h * 0.3, mix(pal.wall, "#000000", 0.3))
    p.line([(w * 0.2, h * 0.1), (w * 0.25, h * 0.55), (w * 0.85, h * 0.55)], m, 4)
    p.rect(w * 0.25, h * 0.45, w * 0.55, 10, "#2a2e34")
    p.rect(w * 0.22, h * 0.1, 10, h * 0.35, "#2a2e34")
    p.ellipse(w * 0.85, h * 0.92, 7, 7, "#1a1c1e")


def drip(p, w, h, d, pal, rng):
    m = "#9aa0a6"
    p.rect(w / 2 - 2, 10, 4, h - 16, m)
    p.line([(w / 2 - 20, 14), (w / 2 + 20, 14)], m, 3)
    p.rect(w / 2 - 18, 16, 14, 28, "#c8e0e8", 0.5)
    p.line([(w / 2 - 11, 44), (w / 2 - 11, 120)], "#c8e0e8", 1, 0.5)
    p.line([(w / 2 - 20, h - 4), (w / 2 + 20, h - 4)], m, 3)


def trolley(p, w, h, d, pal, rng, cases=False):
    m = "#8a9096" if not cases else L.BRASS_LO
    p.box(0, w, h - 30, h - 22, 0, d, m)
    p.box(0, w, h * 0.4, h * 0.4 + 6, 0, d, m)
    for u in (4, w - 8):
        p.rect(u, 0, 4, h - 14, m)
        p.ellipse(u + 2, h - 6, 6, 6, "#1a1a1a")
    if cases:
        p.box(10, w * 0.5, h * 0.4 - 70, h * 0.4, 6, d - 6, "#3a2a2a")
        p.box(w * 0.5 + 4, w - 10, h * 0.4 - 50, h * 0.4, 6, d - 6, "#2a3a4a")
        p.line([(4, 0), (w / 2, -16), (w - 4, 0)], m, 3)


def extinguisher(p, w, h, d, pal, rng):
    p.rect(w * 0.2, h * 0.2, w * 0.6, h * 0.8, "#b0201a", radius=w * 0.2)
    p.grad(w * 0.2, h * 0.2, w * 0.3, h * 0.8, "#ffffff", "#ffffff", 0.15, 0, horizontal=True)
    p.rect(w * 0.35, h * 0.05, w * 0.3, h * 0.15, "#2a2a2a")
    p.line([(w * 0.6, h * 0.1), (w * 0.95, h * 0.3), (w * 0.9, h * 0.6)], "#1a1a1a", 2)


def mop(p, w, h, d, pal, rng):
    p.box(w * 0.2, w * 0.8, h * 0.7, h, 4, d - 4, "#3a5aa0")
    p.line([(w * 0.5, h * 0.75), (w * 0.7, 0)], "#8a7a5a", 3)
    p.ellipse(w * 0.5, h * 0.76, w * 0.22, 8, "#c8c0a8", 0.8)


def forklift(p, w, h, d, pal, rng):
    c = pal.accent
    p.box(w * 0.3, w, h * 0.35, h - 20, 0, d, mix(c, "#000000", 0.2))
    p.box(w * 0.35, w * 0.9, 0, h * 0.35, 10, d - 10, mix(c, "#000000", 0.5))
    p.rect(w * 0.4, 8, w * 0.4, h * 0.3, "#0a0c10", 0.6)
    p.rect(w * 0.15, 0, 10, h - 10, "#2a2a2a")
    p.rect(0, h - 16, w * 0.35, 8, "#4a4a4a")
    for u in (w * 0.45, w * 0.85):
        p.ellipse(u, h - 14, 16, 16, "#101010")


def containers(p, w, h, d, pal, rng):
    colors = (mix(pal.accent, "#3a2a20", 0.5), "#2a4a5a", "#5a2a22", "#3a4a2a")
    for r in range(2):
        for k in range(2):
            c = colors[(r * 2 + k) % 4]
            u0, v0 = k * w / 2, h - (r + 1) * h / 2
            p.box(u0 + 2, u0 + w / 2 - 2, v0 + 2, v0 + h / 2, 0, d, c)
            for i in range(8):
                p.rect(u0 + 10 + i * (w / 2 - 20) / 8, v0 + 8, 3, h / 2 - 14, mix(c, "#000000", 0.3))


def scaffold(p, w, h, d, pal, rng):
    m = "#7a7a76"
    for u in (0, w / 2, w):
        p.rect(u - 3, 0, 6, h, m)
    for v in (h * 0.05, h * 0.5):
        p.rect(0, v, w, 8, "#6a5238")
        p.line([(0, v + 8), (w / 2, v + h * 0.45)], m, 2)
        p.line([(w / 2, v + 8), (w, v + h * 0.45)], m, 2)


def escalator(p, w, h, d, pal, rng):
    side = "#3a4046"
    p.poly([(0, h), (0, h - 40), (w, 0), (w, 50)], side)
    for i in range(14):
        t = i / 14
        p.rect(w * 0.1 + t * w * 0.8, h - 40 - t * (h - 40) - 4, w * 0.07, 3, "#8a9096", 0.6)
    p.line([(0, h - 60), (w, -20)], "#101214", 6)


def rail_tracks(p, w, h, d, pal, rng):
    """Rails on a floor plane (u across, v towards the viewer)."""
    p.rect(0, 0, w, d, "#0c0d0e")
    for i in range(12):
        v = d * i / 12
        p.rect(w * 0.1, v, w * 0.8, d / 40, "#2a2420")
    for u in (w * 0.3, w * 0.7):
        p.rect(u - 3, 0, 6, d, "#7a7a7e")
    p.rect(w * 0.88, 0, 8, d, "#5a4a3a")


def pool(p, w, h, d, pal, rng, color="#1a2a16"):
    pts = []
    for i in range(14):
        a = 2 * math.pi * i / 14
        k = rng.uniform(0.82, 1.0)
        pts.append((w / 2 + w / 2 * k * math.cos(a), d / 2 + d / 2 * k * math.sin(a)))
    p.poly([(w / 2 + (u - w / 2) * 1.06, d / 2 + (v - d / 2) * 1.1) for u, v in pts], mix(pal.trim, "#000000", 0.5))
    p.poly(pts, mix(color, "#000000", 0.35))
    p.poly([(w / 2 + (u - w / 2) * 0.8, d / 2 + (v - d / 2) * 0.7) for u, v in pts], color)
    p.ellipse(w * 0.5, d * 0.35, w * 0.18, d * 0.08, pal.lamp, 0.06)
    for i in range(6):
        u, v = rng.uniform(0.1, 0.9) * w, rng.uniform(0.1, 0.9) * d
        p.ellipse(u, v, rng.uniform(10, 30), 5, mix(color, "#ffffff", 0.15), 0.5)


def carpet(p, w, h, d, pal, rng):
    c = mix(pal.accent, "#000000", 0.55)
    p.rect(0, 0, w, d, c)
    p.rect(12, 12, w - 24, d - 24, mix(c, "#000000", 0.35))
    p.rect(26, 26, w - 52, d - 52, mix(c, L.BRASS, 0.1), 0.6)


def floor_spread(p, w, h, d, pal, rng, color, n=9, kind="scatter"):
    for i in range(n):
        u, v = rng.uniform(0.05, 0.95) * w, rng.uniform(0.1, 0.9) * d
        if kind == "rebar":
            p.line([(u - 40, v), (u + 40, v + rng.uniform(-10, 10))], color, 3)
        else:
            p.ellipse(u, v, rng.uniform(8, 24), rng.uniform(4, 10), color, 0.7)


# ---------------------------------------------------------------- flat wall things


def picture(p, w, h, d, pal, rng, inner="#2a2418", frame=L.BRASS_LO, subject=None):
    p.rect(0, 0, w, h, frame)
    p.rect(w * 0.08, h * 0.08, w * 0.84, h * 0.84, inner)
    if subject == "portrait":
        p.ellipse(w / 2, h * 0.4, w * 0.16, h * 0.15, "#6a5040")
        p.poly([(w * 0.22, h * 0.92), (w * 0.3, h * 0.6), (w * 0.7, h * 0.6), (w * 0.78, h * 0.92)], "#1a1410")
    elif subject == "landscape":
        p.poly([(w * 0.08, h * 0.7), (w * 0.4, h * 0.4), (w * 0.6, h * 0.6), (w * 0.92, h * 0.35), (w * 0.92, h * 0.92),
                (w * 0.08, h * 0.92)], mix(inner, "#4a6a4a", 0.5))
    elif subject == "abstract":
        p.ellipse(w * 0.4, h * 0.45, w * 0.2, h * 0.2, pal.accent, 0.7)
        p.poly([(w * 0.5, h * 0.2), (w * 0.85, h * 0.8), (w * 0.3, h * 0.75)], "#3a5a8a", 0.7)
    p.grad(w * 0.08, h * 0.08, w * 0.84, h * 0.3, "#ffffff", "#ffffff", 0.06, 0)


def mirror(p, w, h, d, pal, rng):
    p.rect(0, 0, w, h, mix(pal.trim, "#ffffff", 0.1), radius=6)
    p.rect(4, 4, w - 8, h - 8, "#1a2430")
    p.grad(4, 4, w - 8, h - 8, "#5a6a7a", "#101820", 0.5, 0.9)
    p.poly([(10, 10), (w * 0.45, 10), (10, h * 0.55)], "#d8e4ee", 0.12)


def board(p, w, h, d, pal, rng, color="#c8ccc8", marks="#2a4a8a", frame="#8a8e92"):
    p.rect(0, 0, w, h, frame)
    p.rect(4, 4, w - 8, h - 8, color)
    for i in range(5):
        v = 16 + i * (h - 30) / 5
        u = rng.uniform(10, 30)
        p.line([(u, v), (u + rng.uniform(40, w - 60), v + rng.uniform(-3, 3))], marks, 2, 0.55)
    p.rect(10, h - 4, w - 20, 6, frame)


def chart(p, w, h, d, pal, rng):
    board(p, w, h, d, pal, rng, color="#d8d4c8", marks="#aaaaaa")
    pts = [(12 + i * (w - 24) / 9, h * 0.7 - rng.uniform(0, h * 0.5)) for i in range(10)]
    p.line(pts, "#c83a2a", 2.5)


def grid_chart(p, w, h, d, pal, rng, n=7):
    p.rect(0, 0, w, h, "#c8c4b8")
    for i in range(n):
        u = 6 + i * (w - 12) / n
        p.rect(u + 2, 8, (w - 12) / n - 4, h - 16, rng.choice(("#8a6a5a", "#5a6a8a", "#6a8a5a", "#8a8a5a")), 0.7)


def window_flat(p, w, h, d, pal, rng, curtains=False, fog=False):
    fr = mix(pal.trim, "#000000", 0.1)
    p.rect(-8, -8, w + 16, h + 16, fr)
    p.rect(0, 0, w, h, "#0a1220")
    p.grad(0, 0, w, h, "#1e2c42", "#070b12")
    if fog:
        p.rect(0, 0, w, h, "#8593a6", 0.35)
    p.ellipse(w * 0.72, h * 0.22, 9, 9, L.MOON, 0.45)
    p.rect(w / 2 - 3, 0, 6, h, fr)
    p.rect(0, h * 0.45, w, 6, fr)
    p.rect(-12, h + 6, w + 24, 8, mix(fr, "#ffffff", 0.1))
    if curtains:
        for u0, u1, k in ((-24, w * 0.25, 1), (w * 0.75, w + 24, -1)):
            p.poly([(u0, -14), (u1, -14), (u1 - 10 * k, h + 20), (u0, h + 24)], pal.cloth)
            for i in range(3):
                uu = u0 + (u1 - u0) * (i + 1) / 4
                p.line([(uu, -10), (uu - 4 * k, h + 20)], mix(pal.cloth, "#000000", 0.35), 2)


def wall_clock(p, w, h, d, pal, rng):
    p.ellipse(w / 2, h / 2, w / 2, h / 2, "#2a2a2a")
    p.ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 4, "#d8d4c8")
    for k in range(12):
        a = k * math.pi / 6
        p.line([(w / 2 + math.cos(a) * w * 0.38, h / 2 + math.sin(a) * h * 0.38),
                (w / 2 + math.cos(a) * w * 0.44, h / 2 + math.sin(a) * h * 0.44)], "#1a1a1a", 1.5)
    p.line([(w / 2, h / 2), (w / 2 + w * 0.2, h / 2 - h * 0.2)], "#1a1a1a", 2.5)
    p.line([(w / 2, h / 2), (w / 2 - w * 0.05, h / 2 - h * 0.36)], "#1a1a1a", 1.5)


def panel(p, w, h, d, pal, rng, face="#1a1e22", kind="keypad"):
    p.rect(0, 0, w, h, mix(pal.metal, "#000000", 0.2), radius=3)
    p.rect(3, 3, w - 6, h - 6, face, radius=2)
    if kind == "keypad":
        p.rect(w * 0.15, h * 0.08, w * 0.7, h * 0.16, "#0a2a1a")
        for r in range(4):
            for k in range(3):
                p.rect(w * (0.15 + k * 0.25), h * (0.32 + r * 0.16), w * 0.18, h * 0.11, "#8a9096", radius=1)
    elif kind == "levers":
        n = 5 if w > 70 else 3
        for k in range(n):
            u = w * (0.15 + 0.7 * k / max(1, n - 1))
            p.rect(u - 2, h * 0.2, 4, h * 0.6, "#0a0a0a")
            p.rect(u - 5, h * (0.25 + 0.3 * (k % 2)), 10, 12, "#c83a2a")
    elif kind == "buttons":
        for r in range(5):
            for k in range(2):
                p.ellipse(w * (0.33 + 0.34 * k), h * (0.15 + r * 0.17), w * 0.1, w * 0.1, "#b8c0c8")
                p.ellipse(w * (0.33 + 0.34 * k), h * (0.15 + r * 0.17), w * 0.06, w * 0.06, "#d8a040", 0.6)
    elif kind == "call":
        p.ellipse(w / 2, h * 0.35, w * 0.22, w * 0.22, "#b8c0c8")
        p.poly([(w / 2 - 6, h * 0.38), (w / 2, h * 0.3), (w / 2 + 6, h * 0.38)], "#3a3e42")
        p.ellipse(w / 2, h * 0.68, w * 0.22, w * 0.22, "#b8c0c8")
        p.poly([(w / 2 - 6, h * 0.65), (w / 2, h * 0.73), (w / 2 + 6, h * 0.65)], "#ffb84a")
    elif kind == "reader":
        p.rect(w * 0.2, h * 0.15, w * 0.6, h * 0.25, "#1a3a2a")
        p.rect(w * 0.15, h * 0.55, w * 0.7, 4, "#050505")
        p.ellipse(w / 2, h * 0.8, 3, 3, "#ff4a3a")
    elif kind == "slots":
        for r in range(3):
            for k in range(3):
                p.rect(w * (0.14 + k * 0.26), h * (0.14 + r * 0.26), w * 0.2, h * 0.18, "#050505")
                p.ellipse(w * (0.24 + k * 0.26), h * (0.23 + r * 0.26), 2.5, 2.5, L.BRASS_LO)
    elif kind == "box":
        p.rect(w * 0.1, h * 0.1, w * 0.8, h * 0.8, mix(face, "#ffffff", 0.06))
        p.poly([(w * 0.5, h * 0.22), (w * 0.38, h * 0.5), (w * 0.5, h * 0.5), (w * 0.44, h * 0.75), (w * 0.62, h * 0.42),
                (w * 0.5, h * 0.42)], pal.accent, 0.9)
    elif kind == "gauges":
        for k in range(3):
            cu = w * (0.2 + 0.3 * k)
            p.ellipse(cu, h * 0.45, w * 0.12, w * 0.12, "#d8d4c8")
            p.line([(cu, h * 0.45), (cu + w * 0.06, h * 0.45 - w * 0.07)], "#c83a2a", 1.5)
    elif kind == "dials":
        for k in range(4):
            cu = w * (0.16 + 0.23 * k)
            p.rect(cu - w * 0.09, h * 0.3, w * 0.18, h * 0.4, "#e8e0d0", radius=2)
            p.rect(cu - w * 0.06, h * 0.36, w * 0.12, h * 0.28, "#c83a2a", 0.6)


def sign(p, w, h, d, pal, rng, color="#1a8a3a", kind="exit"):
    p.rect(0, 0, w, h, color, radius=2)
    if kind == "exit":
        p.ellipse(w * 0.3, h * 0.3, h * 0.1, h * 0.1, "#e8ffe8")
        p.poly([(w * 0.22, h * 0.85), (w * 0.3, h * 0.45), (w * 0.42, h * 0.62), (w * 0.36, h * 0.85)], "#e8ffe8")
        p.poly([(w * 0.55, h * 0.35), (w * 0.8, h * 0.5), (w * 0.55, h * 0.65)], "#e8ffe8")
    elif kind == "hazard":
        p.poly([(w / 2, h * 0.1), (w * 0.92, h * 0.88), (w * 0.08, h * 0.88)], "#1a1a1a")
        p.poly([(w / 2, h * 0.25), (w * 0.8, h * 0.8), (w * 0.2, h * 0.8)], color)
        p.rect(w / 2 - 3, h * 0.4, 6, h * 0.22, "#1a1a1a")
        p.ellipse(w / 2, h * 0.7, 3.5, 3.5, "#1a1a1a")
    elif kind == "bio":
        for k in range(3):
            a = -math.pi / 2 + k * 2 * math.pi / 3
            p.ellipse(w / 2 + math.cos(a) * w * 0.16, h / 2 + math.sin(a) * h * 0.16, w * 0.17, h * 0.17, "#1a1a1a")
        p.ellipse(w / 2, h / 2, w * 0.1, h * 0.1, color)
    elif kind == "mask":
        # the mandatory sign: a blue disc, a white mask with two lenses and its filter
        p.ellipse(w / 2, h / 2, w * 0.45, h * 0.45, "#1f5fae")
        p.ellipse(w / 2, h * 0.47, w * 0.21, h * 0.25, "#f4f4ee")
        for u in (0.41, 0.59):
            p.ellipse(w * u, h * 0.41, w * 0.065, h * 0.065, "#1f5fae")
        p.rect(w * 0.4, h * 0.64, w * 0.2, h * 0.14, "#f4f4ee", radius=2)
        p.rect(w * 0.43, h * 0.68, w * 0.14, h * 0.03, "#1f5fae")
    elif kind == "cross":
        p.rect(w * 0.4, h * 0.15, w * 0.2, h * 0.7, "#e8e8e8")
        p.rect(w * 0.15, h * 0.4, w * 0.7, h * 0.2, "#e8e8e8")


def scrawl(p, w, h, d, pal, rng, color="#c8c0a8"):
    """Marks drawn on the wall by hand: strokes that look like figures, none readable."""
    for k in range(4):
        u = 8 + k * (w - 16) / 4
        pts = [(u + rng.uniform(0, 8), rng.uniform(6, h * 0.3)), (u + rng.uniform(8, 18), rng.uniform(h * 0.3, h * 0.6)),
               (u + rng.uniform(0, 10), rng.uniform(h * 0.6, h - 6))]
        p.line(pts, color, 2.5, 0.75)


def star(p, w, h, d, pal, rng, lit=False):
    """A hexagram drawn on the wall: two triangles, the marks of chalk or paint round it."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    color = "#c8242a" if not lit else L.LAMP
    p.ellipse(cx, cy, r, r, color, 0.12)
    for k in range(2):
        pts = []
        for i in range(3):
            a = math.radians(-90 + 180 * k + i * 120)
            pts.append((cx + math.cos(a) * r * 0.9, cy + math.sin(a) * r * 0.9))
        p.line(pts, color, max(2, r * 0.06), 0.9, closed=True)
    for i in range(24):
        a = math.radians(i * 15)
        p.ellipse(cx + math.cos(a) * r * 0.98, cy + math.sin(a) * r * 0.98, r * 0.02 + 1, r * 0.02 + 1, color, 0.6)


def plaque(p, w, h, d, pal, rng):
    """A small engraved plate under a mark on the wall: brass frame, screws, lines of strokes."""
    p.rect(0, 0, w, h, L.BRASS_LO, radius=2)
    p.rect(3, 3, w - 6, h - 6, "#1a1612", radius=1)
    p.grad(3, 3, w - 6, (h - 6) * 0.5, L.BRASS, L.BRASS, 0.12, 0)
    for k in range(2):
        v = h * (0.36 + 0.3 * k)
        u = w * 0.14
        while u < w * 0.84:
            sw = rng.uniform(5, 10)
            p.line([(u, v + rng.uniform(-2, 2)), (u + sw, v + rng.uniform(-2, 2))], L.BRASS, 1.4, 0.75)
            u += sw + rng.uniform(3, 6)
    for u in (5, w - 5):
        p.ellipse(u, h / 2, 1.8, 1.8, L.BRASS_HI)


def talisman(p, w, h, d, pal, rng):
    p.rect(0, 0, w, h, "#d8b830")
    p.rect(2, 2, w - 4, h - 4, "#e8c848")
    p.line([(w / 2, h * 0.1), (w / 2, h * 0.9)], "#b01818", max(1.5, w * 0.06))
    for k in range(4):
        v = h * (0.2 + k * 0.18)
        p.line([(w * 0.25, v), (w * 0.75, v + h * 0.04)], "#b01818", max(1, w * 0.04))
    p.ellipse(w / 2, h * 0.14, w * 0.14, w * 0.14, "#b01818", 0.8)


def tv(p, w, h, d, pal, rng, stand=True):
    p.rect(0, 0, w, h, "#0c0d10", radius=3)
    p.rect(5, 5, w - 10, h - 10, "#0a121c")
    p.grad(5, 5, w - 10, (h - 10) * 0.5, "#3a5a7a", "#3a5a7a", 0.25, 0)
    if stand:
        p.rect(w / 2 - 8, h, 16, 8, "#0c0d10")


def photo_wall(p, w, h, d, pal, rng):
    p.rect(0, 0, w, h, "#2a2218")
    p.rect(6, 6, w - 12, h - 12, "#3a3024")


def poster(p, w, h, d, pal, rng):
    p.rect(0, 0, w, h, "#d8d0c0")
    p.rect(w * 0.08, h * 0.06, w * 0.84, h * 0.5, pal.accent, 0.8)
    p.ellipse(w * 0.5, h * 0.3, w * 0.2, h * 0.14, "#f0e8d8", 0.7)
    for i in range(3):
        p.rect(w * 0.12, h * (0.64 + i * 0.1), w * (0.7 - i * 0.15), h * 0.04, "#5a5a5a", 0.6)


def route_map(p, w, h, d, pal, rng):
    p.rect(0, 0, w, h, "#d8d8d0")
    for k, c in enumerate(("#c83a2a", "#2a6ac8", pal.accent)):
        pts = [(10 + i * (w - 20) / 6, h * (0.3 + 0.2 * k) + rng.uniform(-10, 10)) for i in range(7)]
        p.line(pts, c, 3)
        for q in pts:
            p.ellipse(q[0], q[1], 3, 3, "#ffffff")


def lamp_wall(p, w, h, d, pal, rng):
    p.rect(w / 2 - 4, h * 0.5, 8, h * 0.5, L.BRASS_LO)
    p.poly([(w * 0.2, h * 0.55), (w * 0.8, h * 0.55), (w * 0.65, 0), (w * 0.35, 0)], mix(pal.lamp, "#ffffff", 0.2),
           0.85)
    p.glow(w / 2, h * 0.3, w * 2.4, h * 2.2, pal.lamp, 0.4)


def pipes_wall(p, w, h, d, pal, rng):
    c = mix(pal.metal, pal.accent, 0.2)
    for k, v in enumerate((h * 0.1, h * 0.3, h * 0.55)):
        p.rect(0, v, w, 14 - 3 * k, c)
        p.rect(0, v, w, 3, mix(c, "#ffffff", 0.25))
        for u in range(30, int(w), 90):
            p.rect(u, v - 3, 8, 20 - 3 * k, mix(c, "#000000", 0.3))
    p.rect(w * 0.7, h * 0.1, 14, h * 0.9, c)
    p.ellipse(w * 0.7 + 7, h * 0.7, 16, 16, "#8a2a1a")


def cables(p, w, h, d, pal, rng):
    for k in range(5):
        pts = [(w * i / 8, h * (0.1 + k * 0.05) + math.sin(i + k) * 12 + i * i * 0.8) for i in range(9)]
        p.line(pts, "#0a0a0a", 3)


def critter(p, w, h, d, pal, rng, n=3):
    for i in range(n):
        u = w * (0.2 + 0.6 * i / max(1, n - 1))
        p.ellipse(u, h * 0.6, w * 0.1, h * 0.22, "#2a221c")
        p.ellipse(u + w * 0.09, h * 0.55, w * 0.04, h * 0.12, "#2a221c")
        p.line([(u - w * 0.1, h * 0.65), (u - w * 0.2, h * 0.8)], "#2a221c", 1.5)


def small(p, w, h, d, pal, rng, color="#8a8a86", kind="box"):
    if kind == "box":
        p.box(0, w, 0, h, 0, d, color)
    elif kind == "cat":
        p.ellipse(w / 2, h * 0.65, w * 0.4, h * 0.35, "#e8d070")
        p.ellipse(w / 2, h * 0.3, w * 0.32, h * 0.28, "#e8d070")
        p.rect(w * 0.75, h * 0.05, w * 0.14, h * 0.3, "#e8d070")
        p.ellipse(w / 2, h * 0.7, w * 0.15, h * 0.1, "#c83a2a")
    elif kind == "duck":
        p.ellipse(w * 0.5, h * 0.65, w * 0.42, h * 0.3, "#e8c830")
        p.ellipse(w * 0.7, h * 0.3, w * 0.2, h * 0.22, "#e8c830")
        p.poly([(w * 0.88, h * 0.3), (w, h * 0.36), (w * 0.86, h * 0.4)], "#e07a2a")
    elif kind == "shoe":
        p.poly([(0, h), (w * 0.1, h * 0.5), (w * 0.45, h * 0.6), (w, h * 0.8), (w, h), (w * 0.9, h)], "#c8141a")
        p.rect(w * 0.08, h * 0.55, w * 0.06, h * 0.45, "#a01014")
    elif kind == "candle":
        p.rect(w * 0.4, h * 0.4, w * 0.2, h * 0.6, L.BRASS_LO)
        p.rect(w * 0.42, h * 0.1, w * 0.16, h * 0.3, "#e8e0c8")
        p.ellipse(w / 2, h * 0.05, w * 0.08, h * 0.06, L.LAMP)
        p.glow(w / 2, h * 0.05, w * 2.5, h * 0.9, L.LAMP, 0.35)
    elif kind == "phone":
        p.box(0, w, h * 0.4, h, 0, d, "#1a1a1c")
        p.rect(w * 0.05, h * 0.1, w * 0.9, h * 0.3, "#2a2a2c", radius=4)
    elif kind == "papers":
        p.box(0, w, h - 4, h, 0, d, "#c8c4b8", top="#d8d4c8")
    elif kind == "brick":
        p.box(0, w, 0, h, 0, d, "#8a4a32")
    elif kind == "globe":
        p.ellipse(w / 2, h * 0.4, w * 0.4, w * 0.4, "#3a5a6a")
        p.ellipse(w * 0.42, h * 0.36, w * 0.14, w * 0.2, "#5a6a3a")
        p.line([(w / 2, h * 0.4), (w / 2, h)], L.BRASS_LO, 3)
        p.rect(w * 0.25, h - 6, w * 0.5, 6, L.BRASS_LO)
    elif kind == "hats":
        for k in range(3):
            p.ellipse(w * (0.18 + 0.32 * k), h * 0.6, w * 0.15, h * 0.4, "#e8b830", start=180, end=360)
            p.rect(w * (0.02 + 0.32 * k), h * 0.58, w * 0.32, 4, "#c89820")
    elif kind == "wheel":
        p.ellipse(w / 2, h / 2, w / 2, h / 2, "#8a2a1a")
        p.ellipse(w / 2, h / 2, w / 2 - 5, h / 2 - 5, "#1a1410")
        p.line([(4, h / 2), (w - 4, h / 2)], "#8a2a1a", 4)
        p.line([(w / 2, 4), (w / 2, h - 4)], "#8a2a1a", 4)
    elif kind == "code":
        p.box(0, w, 0, h, 0, d, "#3a2a1a")
        p.rect(w * 0.3, h * 0.3, w * 0.4, h * 0.4, "#1a1a1a")
        for k in range(3):
            p.rect(w * (0.34 + k * 0.11), h * 0.4, w * 0.08, h * 0.2, L.BRASS)


# ---------------------------------------------------------------- the table of words

# (keywords, kind, (width, height, depth), elevation for wall things, drawer)
# The first entry whose keyword appears in the word wins; order matters.
def _d(fn, **kw):
    return lambda p, w, h, d, pal, rng: fn(p, w, h, d, pal, rng, **kw)


TABLE = [
    # coffins first: their words also name the door they block
    (("coffin",), "floor", (240, 60, 90), 0, coffin),
    # lights and what hangs from the ceiling
    (("chandelier",), "ceiling", (120, 90, 120), 0, None),
    (("red lanterns",), "ceiling", (60, 70, 60), 0, None),
    (("ceiling lamps", "ceiling lights", "flickering lamp", "dim red light"), "ceiling", (80, 20, 80), 0, None),
    (("hexagram",), "wall", (170, 170, 0), 120, star),
    (("star",), "wall", (46, 46, 0), 190, star),
    (("talisman",), "wall", (30, 70, 0), 170, talisman),
    (("inscription plaque",), "wall", (64, 30, 0), 140, plaque),
    (("inscription",), "ground", (120, 0, 40), 0, _d(floor_spread, color="#8a2a2a", n=5)),
    (("photo wall",), "wall", (360, 220, 0), 80, photo_wall),
    (("portrait",), "wall", (110, 140, 0), 130, _d(picture, subject="portrait", inner="#2a2418")),
    (("abstract painting",), "wall", (120, 150, 0), 120, _d(picture, subject="abstract", inner="#201c18")),
    (("painting",), "wall", (150, 100, 0), 160, _d(picture, subject="landscape")),
    (("seven-picture",), "wall", (200, 80, 0), 150, _d(grid_chart, n=7)),
    (("trend chart",), "wall", (160, 110, 0), 140, chart),
    (("floor plan",), "wall", (150, 110, 0), 140, _d(board, color="#c8d0d8", marks="#2a4a6a")),
    (("notice board",), "wall", (150, 100, 0), 140, _d(board, color="#6a4a2a", marks="#d8d0b8", frame="#3a2a1a")),
    (("whiteboard",), "wall", (200, 120, 0), 120, board),
    (("chalkboard",), "wall", (160, 110, 0), 150, _d(board, color="#1a2a22", marks="#d8d8d0", frame="#4a3a2a")),
    (("menu board",), "wall", (120, 80, 0), 180, _d(board, color="#1a1a16", marks="#e8c86a", frame="#5a2a1a")),
    (("blueprint",), "on", (70, 10, 50), 0, _d(small, kind="papers")),
    (("route map",), "wall", (170, 100, 0), 140, route_map),
    (("four-poster",), "stand", (230, 110, 260), 0, _d(bed, posts=True)),
    (("advert poster", "poster"), "wall", (100, 150, 0), 110, poster),
    (("x-ray",), "wall", (120, 90, 0), 160, _d(board, color="#9ab8c8", marks="#e8f0f8", frame="#3a3e42")),
    (("call board",), "wall", (140, 70, 0), 170, _d(panel, kind="buttons")),
    (("drawn digits", "numbers on the wall"), "wall", (110, 60, 0), 150, scrawl),
    (("tiled wall",), "wall", (300, 220, 0), 60, _d(grid_chart, n=10)),
    (("mirror",), "wall", (100, 120, 0), 140, mirror),
    (("window with curtains",), "wall", (170, 150, 0), 130, _d(window_flat, curtains=True)),
    (("fogged window",), "wall", (170, 170, 0), 120, _d(window_flat, fog=True)),
    (("tall window",), "wall", (140, 240, 0), 60, window_flat),
    (("corridor window", "window"), "wall", (150, 140, 0), 130, window_flat),
    (("wall clock",), "wall", (50, 50, 0), 270, wall_clock),
    (("mantelpiece clock",), "on", (40, 40, 20), 0, _d(small, kind="code")),
    (("grandfather clock",), "stand", (70, 290, 40), 0, clock_tall),
    (("exit sign",), "wall", (60, 30, 0), 330, sign),
    (("biohazard",), "wall", (60, 60, 0), 180, _d(sign, color="#d8b23a", kind="bio")),
    (("mask sign",), "wall", (60, 60, 0), 180, _d(sign, color="#f0efe8", kind="mask")),
    (("warning",), "wall", (60, 56, 0), 180, _d(sign, color="#d8b23a", kind="hazard")),
    (("first-aid",), "wall", (56, 48, 0), 170, _d(sign, color="#e8e8e8", kind="cross")),
    (("fire alarm",), "wall", (26, 26, 0), 180, _d(sign, color="#c81a1a", kind="none")),
    (("fire hydrant",), "wall", (100, 150, 0), 60, _d(panel, face="#8a1a14", kind="box")),
    (("fire extinguisher",), "stand", (34, 70, 20), 0, extinguisher),
    (("keypad cabinet",), "wall", (100, 140, 0), 90, _d(panel, kind="keypad")),
    (("keypad",), "wall", (40, 60, 0), 140, _d(panel, kind="keypad")),
    (("card-dial",), "wall", (70, 40, 0), 150, _d(panel, kind="dials")),
    (("card reader",), "wall", (40, 60, 0), 130, _d(panel, kind="reader")),
    (("bank card",), "wall", (30, 20, 0), 140, _d(panel, face="#2a5a9a", kind="none")),
    (("five-lever",), "wall", (120, 90, 0), 130, _d(panel, kind="levers")),
    (("lever box",), "wall", (70, 80, 0), 140, _d(panel, kind="levers")),
    (("nine slots",), "wall", (90, 90, 0), 140, _d(panel, kind="slots")),
    (("electric box",), "wall", (90, 120, 0), 110, _d(panel, kind="box")),
    (("gauges", "water level"), "wall", (110, 60, 0), 170, _d(panel, kind="gauges")),
    (("call panel",), "wall", (30, 60, 0), 130, _d(panel, kind="call")),
    (("button panel",), "wall", (40, 110, 0), 110, _d(panel, kind="buttons")),
    (("buttons",), "wall", (70, 30, 0), 100, _d(panel, kind="buttons")),
    (("floor display", "floor indicator"), "wall", (80, 26, 0), 320, _d(panel, face="#070709", kind="none")),
    (("loudspeaker",), "wall", (40, 40, 0), 300, _d(panel, face="#141414", kind="gauges")),
    (("screen saver", "cctv", "price screen"), "wall", (130, 90, 0), 160, tv),
    (("projector screen",), "wall", (300, 190, 0), 100, _d(board, color="#d8dcdc", marks="#d8dcdc")),
    (("television on a cabinet",), "stand", (150, 70, 50), 0, _d(cabinet, doors=2)),
    (("television",), "wall", (130, 80, 0), 130, tv),
    (("wall lamp",), "wall", (30, 50, 0), 220, lamp_wall),
    (("spotlights",), "wall", (30, 40, 0), 330, lamp_wall),
    (("lab coats", "overalls"), "wall", (110, 140, 0), 120, _d(picture, inner="#c8ccc8", frame="#8a8e92")),
    (("pipe with a hole", "pipes", "pipe gallery"), "wall", (400, 200, 0), 160, pipes_wall),
    (("sparking cables", "cables"), "wall", (220, 120, 0), 240, cables),
    (("rats", "cockroach"), "ground", (60, 30, 0), 0, critter),
    # standing things
    (("claw machine",), "stand", (140, 270, 100), 0, claw),
    (("arcade", "gaming machines"), "stand", (200, 250, 80), 0, _d(machine, kind="arcade")),
    (("blackjack",), "floor", (220, 110, 130), 0, _d(table, cloth="#1a4a2a")),
    (("stock machine",), "stand", (110, 240, 80), 0, _d(machine, kind="stock", glow="#3ad87a")),
    (("ticket machine",), "stand", (180, 220, 70), 0, _d(machine, kind="ticket")),
    (("ticket windows", "cashier", "reception", "nurse counter", "buffet"), "floor", (320, 120, 70), 0, counter),
    (("ticket gates",), "floor", (300, 110, 40), 0, _d(counter, color="#5a626c")),
    (("bookcase", "bookshel", "storage shelves", "shelves"), "stand", (170, 280, 45), 0, shelves),
    (("reagent shelves", "specimen"), "stand", (200, 260, 45), 0, _d(shelves, fill="jars")),
    (("medicine cabinet",), "stand", (200, 250, 45), 0, _d(shelves, fill="bottles", color="#8a9096")),
    (("tool racks",), "stand", (220, 240, 40), 0, _d(shelves, fill="tools", color="#5a5a56")),
    (("luggage shelves", "prize shelf"), "stand", (220, 240, 50), 0, _d(shelves, fill="boxes")),
    (("boxes of files",), "ground", (100, 50, 60), 0, crate),
    (("filing", "file cabinets"), "stand", (160, 200, 60), 0, _d(cabinet, doors=0, drawers=4, color="#5a626c")),
    (("lockers",), "stand", (180, 280, 50), 0, locker),
    (("wardrobe",), "stand", (150, 300, 60), 0, _d(cabinet, doors=2)),
    (("sideboard", "tea cabinet", "shoe cabinet"), "stand", (170, 110, 50), 0, _d(cabinet, doors=2, drawers=1)),
    (("shoe rack",), "stand", (120, 70, 35), 0, _d(shelves, fill="boxes")),
    (("safe",), "stand", (80, 90, 60), 0, _d(cabinet, doors=1, color="#3a3e42")),
    (("drawer",), "stand", (140, 90, 50), 0, _d(cabinet, doors=0, drawers=2)),
    (("fridge",), "stand", (90, 270, 70), 0, fridge),
    (("woks",), "stand", (230, 100, 70), 0, _d(stove, woks=True)),
    (("stove",), "stand", (150, 100, 70), 0, stove),
    (("chopping",), "stand", (200, 100, 70), 0, _d(counter, color="#8a9096")),
    (("sink", "washbasin"), "stand", (110, 100, 50), 0, basin),
    (("toilet",), "stand", (70, 100, 80), 0, toilet),
    (("bathtub",), "stand", (260, 65, 90), 0, bathtub),
    (("emergency shower", "disinfection shower"), "stand", (90, 300, 60), 0, _d(cabinet, doors=1, glass=True,
                                                                             color="#8a9096")),
    (("piano",), "stand", (200, 160, 70), 0, piano),
    (("fireplace",), "stand", (200, 160, 40), 0, fireplace),
    (("water dispenser", "water cooler", "coffee machine"), "stand", (45, 140, 40), 0, dispenser),
    (("coat stand",), "stand", (60, 230, 40), 0, coat_stand),
    (("potted plant",), "stand", (70, 150, 60), 0, plant),
    (("tiger screen",), "stand", (240, 200, 20), 0, _d(screen_fold, motif=tiger)),
    (("dragon screen",), "stand", (240, 200, 20), 0, _d(screen_fold, motif=dragon)),
    (("partitions",), "stand", (300, 130, 10), 0, _d(screen_fold)),
    (("fish tank",), "stand", (160, 140, 50), 0, _d(machine, screen="#0a2a3a", glow="#3a9ad8", kind="tank")),
    (("shredder",), "stand", (50, 80, 40), 0, _d(small, color="#2a2e32")),
    (("fume hood",), "stand", (180, 280, 70), 0, hood),
    (("gas vent",), "wall", (80, 60, 0), 240, _d(panel, face="#0a0a0a", kind="slots")),
    (("storage tanks",), "stand", (200, 320, 120), 0, tank),
    (("boiler",), "stand", (180, 280, 120), 0, boiler),
    (("generator",), "stand", (220, 150, 90), 0, generator),
    (("water pumps", "pump machines"), "stand", (260, 160, 90), 0, pumps),
    (("morgue drawers",), "stand", (260, 270, 60), 0, morgue),
    (("stacked containers",), "stand", (500, 340, 120), 0, containers),
    (("scaffolding",), "stand", (240, 330, 60), 0, scaffold),
    (("crane",), "stand", (60, 380, 40), 0, _d(scaffold)),
    (("escalator",), "stand", (220, 300, 80), 0, escalator),
    (("control desk",), "floor", (300, 100, 90), 0, _d(counter, color="#2a3236", top="#3a4a50")),
    (("hard hats",), "on", (80, 26, 30), 0, _d(small, kind="hats")),
    (("lucky cat",), "on", (30, 34, 20), 0, _d(small, kind="cat")),
    (("toy duck",), "on", (24, 20, 16), 0, _d(small, kind="duck")),
    (("red high-heeled shoe",), "ground", (34, 20, 10), 0, _d(small, kind="shoe")),
    (("candlestick", "candelabra"), "on", (24, 60, 10), 0, _d(small, kind="candle")),
    (("reading lamp", "bedside lamp", "lamp"), "on", (30, 60, 20), 0,
     lambda p, w, h, d, pal, rng: table_lamp(p, w / 2, h, pal, h / 60)),
    (("hotel phone",), "on", (30, 18, 24), 0, _d(small, kind="phone")),
    (("newspapers", "plates"), "on", (60, 6, 40), 0, _d(small, kind="papers")),
    (("ashtray",), "on", (18, 6, 18), 0, _d(small, color="#5a5a5a")),
    (("code box",), "on", (44, 22, 30), 0, _d(small, kind="code")),
    (("hand wheel",), "on", (40, 40, 4), 0, _d(small, kind="wheel")),
    (("computers", "computer screen"), "on", (60, 50, 10), 0, _d(tv, stand=False)),
    (("globe",), "stand", (60, 120, 60), 0, _d(small, kind="globe")),
    (("brick",), "ground", (40, 16, 20), 0, _d(small, kind="brick")),
    (("sealed cardboard box", "crates", "suitcases", "cement bags", "sacks"), "floor", (160, 90, 90), 0, crate),
    (("projector",), "on", (50, 20, 40), 0, _d(small, color="#2a2e32")),
    # free-standing
    (("coffee table", "tea table", "side table", "bedside tables"), "floor", (120, 50, 70), 0, _d(table, thick=8)),
    (("bunk beds",), "stand", (220, 300, 100), 0, _d(shelves, fill="boxes", color="#5a5a56")),
    (("hospital beds", "examination bed"), "floor", (210, 100, 100), 0, _d(stretcher, sheet="#c8d0cc")),
    (("stretcher",), "floor", (200, 100, 80), 0, stretcher),
    (("body bags",), "floor", (200, 100, 80), 0, _d(stretcher, bag=True)),
    (("morgue slabs", "dissection table"), "floor", (220, 95, 100), 0, slab),
    (("bed",), "stand", (220, 110, 240), 0, bed),
    (("sofas", "sofa"), "floor", (240, 100, 90), 0, sofa),
    (("leather chair", "armchair"), "floor", (90, 110, 80), 0, _d(sofa, color="#3a2418")),
    (("benches",), "floor", (260, 100, 50), 0, bench),
    (("stool",), "floor", (40, 70, 40), 0, _d(table, legs=True, thick=8)),
    (("wheelchair",), "floor", (80, 110, 70), 0, wheelchair),
    (("chairs", "chair"), "floor", (60, 110, 55), 0, chair),
    (("drip stand",), "floor", (50, 220, 30), 0, drip),
    (("luggage trolley",), "floor", (110, 170, 60), 0, _d(trolley, cases=True)),
    (("luggage rack",), "floor", (130, 60, 60), 0, _d(table)),
    (("trolley",), "floor", (100, 100, 60), 0, trolley),
    (("mop",), "floor", (50, 120, 40), 0, mop),
    (("forklift",), "floor", (170, 220, 100), 0, forklift),
    (("round table", "round tables"), "floor", (220, 80, 200), 0, round_table),
    (("lazy susan",), "on", (0, 0, 0), 0, None),
    (("long conference", "conference table", "long dining", "dining table", "dining tables"), "floor",
     (360, 80, 160), 0, _d(table, cloth=None)),
    (("executive desk", "writing desk", "site desk", "desk", "rows of desks", "desks"), "floor",
     (200, 80, 90), 0, desk),
    (("lab bench",), "floor", (280, 95, 80), 0, lab_bench),
    (("reservoir", "waste pool", "water channel", "pool edge", "sludge"), "ground", (440, 0, 260), 0, pool),
    (("platform edge", "platform"), "ground", (600, 0, 80), 0, _d(pool, color="#2a2a22")),
    (("rails", "third rail"), "ground", (300, 0, 260), 0, rail_tracks),
    (("carpet",), "ground", (260, 0, 200), 0, carpet),
    (("rebar",), "ground", (300, 0, 200), 0, _d(floor_spread, color="#5a3a2a", kind="rebar")),
    (("floor of the container",), "ground", (400, 0, 260), 0, _d(floor_spread, color="#2a2a24")),
    (("sparks",), "ground", (160, 0, 60), 0, _d(floor_spread, color=L.LAMP, n=6)),
    # whole-view features
    (("lift shaft",), "ground", (0, 0, 0), 0, None),
    (("collapsed tunnel",), "stand", (460, 300, 80), 0, _d(sack, color="#3a3028")),
    (("dead end",), "stand", (0, 0, 0), 0, None),
    (("container yard outside",), "wall", (240, 200, 0), 40, _d(window_flat)),
    (("handrail", "railing", "banister", "ledge"), "rail", (0, 0, 0), 0, None),
    (("mop and bucket",), "floor", (50, 120, 40), 0, mop),
]


def lookup(word):
    w = word.lower()
    for keys, kind, size, elev, fn in TABLE:
        if any(k in w for k in keys):
            return kind, size, elev, fn
    return "stand", (120, 120, 60), 0, _d(crate, color="#4a4440")


def is_door_word(word):
    w = word.lower()
    return (w.startswith(("door ", "identity door", "sluice door", "red door", "room door", "suite door", "ward door",
                          "parlour door", "toilet door", "sealed", "ladder", "hatch", "passage to", "gates back",
                          "way to", "container doors", "door into", "hole in", "vent opening", "broken window",
                          "tunnel mouth", "stairs", "lift doors", "rear lift", "broken lift"))
            or w in ("door",))
