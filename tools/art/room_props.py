"""What dresses a view beyond its furniture words: wall decor on the free
stretches of the walls, soft shadows under things, the pools of light
under lamps and the light through doors left ajar, and the small flat
props of each area (puddles and grates in the sewer, drains in the
hospital and the lab, planks on the site).

Nothing here takes part in the plan: decor only goes where the layout left
the wall free, and it is all drawn into the view's background, under every
door, hotspot and puzzle clip. No readable words: signs are pictograms.
"""

from art import furniture as F
from art import look as L
from art import rooms as R
from art.shapes import mix, poly, radial

HALF, CEIL, D = R.HALF, R.CEIL, R.D


# ---------------------------------------------------------------- small drawers (pen on the thing's face)

def pictogram(p, w, h, pal, rng, kind, color=None, ink="#f0f0e8"):
    color = color or pal.accent
    p.rect(0, 0, w, h, mix(color, "#000000", 0.15), radius=3)
    p.rect(2, 2, w - 4, h - 4, color, radius=2)
    cx, cy, s = w / 2, h / 2, min(w, h)
    if kind == "cross":
        p.rect(cx - s * 0.1, cy - s * 0.3, s * 0.2, s * 0.6, ink)
        p.rect(cx - s * 0.3, cy - s * 0.1, s * 0.6, s * 0.2, ink)
    elif kind == "arrow":
        p.poly([(w * 0.15, cy - s * 0.08), (w * 0.6, cy - s * 0.08), (w * 0.6, cy - s * 0.25), (w * 0.85, cy),
                (w * 0.6, cy + s * 0.25), (w * 0.6, cy + s * 0.08), (w * 0.15, cy + s * 0.08)], ink)
    elif kind == "flame":
        p.poly([(cx, cy - s * 0.36), (cx + s * 0.22, cy + s * 0.05), (cx + s * 0.16, cy + s * 0.3),
                (cx - s * 0.16, cy + s * 0.3), (cx - s * 0.22, cy + s * 0.05)], "#1a1a1a")
        p.poly([(cx, cy - s * 0.05), (cx + s * 0.08, cy + s * 0.2), (cx - s * 0.08, cy + s * 0.2)], color)
    elif kind == "exclaim":
        p.poly([(cx, cy - s * 0.38), (cx + s * 0.38, cy + s * 0.32), (cx - s * 0.38, cy + s * 0.32)], "#1a1a1a")
        p.poly([(cx, cy - s * 0.24), (cx + s * 0.26, cy + s * 0.24), (cx - s * 0.26, cy + s * 0.24)], color)
        p.rect(cx - s * 0.035, cy - s * 0.1, s * 0.07, s * 0.2, "#1a1a1a")
        p.rect(cx - s * 0.035, cy + s * 0.14, s * 0.07, s * 0.06, "#1a1a1a")
    elif kind == "hardhat":
        p.ellipse(cx, cy + s * 0.08, s * 0.3, s * 0.24, ink, start=180, end=360)
        p.rect(cx - s * 0.38, cy + s * 0.06, s * 0.76, s * 0.08, ink)
    elif kind == "exit":
        F.sign(p, w, h, 0, pal, rng)
    elif kind == "train":
        p.rect(cx - s * 0.28, cy - s * 0.3, s * 0.56, s * 0.5, ink, radius=s * 0.08)
        p.rect(cx - s * 0.2, cy - s * 0.22, s * 0.4, s * 0.18, color)
        p.ellipse(cx - s * 0.14, cy + s * 0.08, s * 0.05, s * 0.05, color)
        p.ellipse(cx + s * 0.14, cy + s * 0.08, s * 0.05, s * 0.05, color)
        p.line([(cx - s * 0.2, cy + s * 0.38), (cx - s * 0.1, cy + s * 0.2)], ink, 2)
        p.line([(cx + s * 0.2, cy + s * 0.38), (cx + s * 0.1, cy + s * 0.2)], ink, 2)
    elif kind == "drop":
        p.poly([(cx, cy - s * 0.32), (cx + s * 0.2, cy + s * 0.08), (cx, cy + s * 0.3), (cx - s * 0.2, cy + s * 0.08)],
               ink)


def sconce(p, w, h, d, pal, rng):
    """A wall lamp: brass bracket, a shade, its pool of light on the wall."""
    p.glow(w / 2, h * 0.3, w * 2.6, h * 2.2, pal.lamp, 0.3)
    p.rect(w / 2 - 3, h * 0.45, 6, h * 0.5, L.BRASS_LO)
    p.ellipse(w / 2, h * 0.92, 6, 4, L.BRASS)
    p.poly([(w * 0.15, h * 0.5), (w * 0.85, h * 0.5), (w * 0.68, h * 0.1), (w * 0.32, h * 0.1)],
           mix(pal.lamp, pal.accent, 0.35))
    p.rect(w * 0.2, h * 0.44, w * 0.6, h * 0.06, L.LAMP_CORE, 0.8)


def scroll(p, w, h, d, pal, rng):
    """A hanging scroll: paper, a brush stroke and a red seal (nothing readable)."""
    p.rect(0, 0, w, 6, "#2a1a10")
    p.rect(w * 0.06, 6, w * 0.88, h - 12, "#b8ab88")
    p.rect(w * 0.14, 14, w * 0.72, h - 30, "#cfc2a0")
    for k in range(3):
        u = w * (0.3 + 0.2 * k)
        p.line([(u, 24 + 8 * k), (u + rng.uniform(-4, 4), h * 0.45), (u - 3, h * 0.7 - 10 * k)], "#1a1410", 2.5, 0.8)
    p.rect(w * 0.58, h * 0.76, 8, 8, "#b0242a")
    p.rect(-3, h - 7, w + 6, 7, "#2a1a10")


def lightbox(p, w, h, d, pal, rng):
    """An advert's lit box: a glowing panel with a shape, no words."""
    p.rect(0, 0, w, h, "#0c0e10", radius=2)
    p.rect(4, 4, w - 8, h - 8, mix(pal.accent, "#ffffff", 0.25), 0.55)
    p.grad(4, 4, w - 8, h - 8, "#ffffff", pal.accent, 0.25, 0.05)
    p.ellipse(w * 0.5, h * 0.4, w * 0.22, w * 0.22, mix(pal.accent, "#000000", 0.35), 0.7)
    p.rect(w * 0.2, h * 0.72, w * 0.6, h * 0.06, "#1a1a1a", 0.5)
    p.glow(w / 2, h / 2, w * 0.9, h * 0.7, pal.accent, 0.12)


def route_strip(p, w, h, d, pal, rng):
    """The line's diagram: a coloured bar with stations as dots."""
    p.rect(0, 0, w, h, "#d8dcd4", radius=2)
    p.rect(8, h * 0.42, w - 16, h * 0.16, pal.accent)
    n = 8
    for k in range(n):
        u = 14 + (w - 28) * k / (n - 1)
        p.ellipse(u, h * 0.5, h * 0.16, h * 0.16, "#ffffff")
        p.ellipse(u, h * 0.5, h * 0.09, h * 0.09, "#101010" if k == 4 else pal.accent)
        p.rect(u - 6, h * 0.15, 12, 3, "#5a5e5a", 0.6)


def notices(p, w, h, d, pal, rng):
    """Sheets pinned to the wall, their lines only strokes."""
    for k in range(3):
        u = k * w / 3 + rng.uniform(-3, 3)
        v = rng.uniform(0, h * 0.2)
        sw, sh = w / 3 - 6, h * 0.75
        p.rect(u, v, sw, sh, rng.choice(("#c8c4b4", "#d8d4c0", "#b8bcb4")))
        for i in range(4):
            p.rect(u + 4, v + 8 + i * sh / 5, sw * rng.uniform(0.5, 0.8), 1.6, "#4a4a44", 0.6)
        p.ellipse(u + sw / 2, v + 3, 2, 2, "#b0242a")


def city_window(p, w, h, d, pal, rng):
    """A window on the night outside: far towers with a few lit windows, rain on the glass."""
    fr = mix(pal.trim, "#000000", 0.1)
    p.rect(-8, -8, w + 16, h + 16, fr)
    p.grad(0, 0, w, h, "#1a2436", "#0a0e16")
    u = 0
    while u < w - 10:
        bw = rng.uniform(26, 44)
        bh = rng.uniform(h * 0.25, h * 0.75)
        p.rect(u, h - bh, min(bw, w - u), bh, "#0c1119")
        if rng.random() < 0.6:
            p.rect(u + rng.uniform(3, max(4, bw - 8)), h - bh + rng.uniform(6, bh - 10), 3, 4, L.LAMP, 0.7)
        u += bw + 2
    p.ellipse(w * 0.75, h * 0.2, 8, 8, L.MOON, 0.35)
    for _ in range(2):
        u = rng.uniform(4, w - 4)
        p.line([(u, rng.uniform(0, h * 0.5)), (u - 2, rng.uniform(h * 0.5, h))], "#8593a6", 1, 0.25)
    p.rect(w / 2 - 3, 0, 6, h, fr)
    p.rect(-12, h + 6, w + 24, 8, mix(fr, "#ffffff", 0.1))


def lattice_window(p, w, h, d, pal, rng):
    fr = "#2a0c08"
    p.rect(-6, -6, w + 12, h + 12, fr)
    p.grad(0, 0, w, h, "#1a2232", "#0a0c12")
    p.ellipse(w * 0.7, h * 0.3, 7, 7, L.MOON, 0.3)
    for k in range(1, 5):
        p.rect(w * k / 5 - 1.5, 0, 3, h, fr)
        p.rect(0, h * k / 5 - 1.5, w, 3, fr)
    p.rect(w * 0.3, h * 0.3, w * 0.4, h * 0.4, fr, 0.0)
    p.line([(0, 0), (w, h)], fr, 2, 0.6)
    p.line([(w, 0), (0, h)], fr, 2, 0.6)


def vent(p, w, h, d, pal, rng):
    c = mix(pal.metal, "#000000", 0.1)
    p.rect(0, 0, w, h, c, radius=2)
    p.rect(3, 3, w - 6, h - 6, "#060708")
    for k in range(5):
        v = 6 + k * (h - 12) / 4
        p.rect(5, v - 1.5, w - 10, 3, mix(c, "#ffffff", 0.15))
    p.grad(0, h, w, h * 1.6, "#000000", "#000000", 0.25, 0)  # soot under the grille


def pipe_run(p, w, h, d, pal, rng):
    """Pipes down the wall with a valve wheel and a gauge."""
    c = mix(pal.metal, pal.accent, 0.15)
    for k, r in enumerate((7, 5)):
        u = w * (0.3 + 0.4 * k)
        p.rect(u - r, -40, 2 * r, h + 80, c)
        p.rect(u - r, -40, r * 0.6, h + 80, mix(c, "#ffffff", 0.2), 0.6)
        for v in (h * 0.1, h * 0.9):
            p.rect(u - r - 2, v, 2 * r + 4, 6, mix(c, "#000000", 0.3))
    p.ellipse(w * 0.3, h * 0.5, 14, 14, "#7a1a14")
    p.ellipse(w * 0.3, h * 0.5, 10, 10, "#1a1414")
    p.line([(w * 0.3 - 14, h * 0.5), (w * 0.3 + 14, h * 0.5)], "#7a1a14", 2.5)
    p.line([(w * 0.3, h * 0.5 - 14), (w * 0.3, h * 0.5 + 14)], "#7a1a14", 2.5)
    p.ellipse(w * 0.7, h * 0.3, 9, 9, "#d8d4c8")
    p.line([(w * 0.7, h * 0.3), (w * 0.7 + 5, h * 0.3 - 5)], "#b0242a", 1.5)


def outfall(p, w, h, d, pal, rng):
    """A pipe mouth in the sewer wall: rust, a trickle and its stain."""
    p.grad(w * 0.3, h * 0.5, w * 0.4, h * 1.6, "#2a3a30", "#2a3a30", 0.45, 0)
    p.ellipse(w / 2, h / 2, w / 2, h / 2, "#3a2a20")
    p.ellipse(w / 2, h / 2, w * 0.4, h * 0.4, "#050505")
    p.ellipse(w / 2, h * 0.62, w * 0.3, h * 0.12, "#1a2a28", 0.7)
    p.rect(w / 2 - 2, h * 0.75, 4, h * 0.9, "#6aa0a0", 0.35)


def calendar(p, w, h, d, pal, rng):
    p.rect(0, 0, w, h, "#c8c0b0")
    p.rect(0, 0, w, h * 0.25, "#8a2a22")
    for r in range(4):
        for k in range(5):
            p.rect(4 + k * (w - 8) / 5, h * 0.32 + r * h * 0.16, (w - 8) / 5 - 2, h * 0.12, "#9a9284", 0.5)
    p.line([(6, h * 0.5), (w - 6, h * 0.62)], "#b0242a", 1.5, 0.8)  # a day crossed out


def outlets(p, w, h, d, pal, rng):
    """The medical gases by the bed head: a panel with three outlets and a light."""
    p.rect(0, 0, w, h, "#c8d0cc", radius=3)
    for k, c in enumerate(("#3a8a5a", "#2a4a8a", "#d8d8d8")):
        u = w * (0.2 + 0.3 * k)
        p.ellipse(u, h * 0.55, 6, 6, "#5a6460")
        p.ellipse(u, h * 0.55, 3.5, 3.5, c)
    p.rect(w * 0.1, h * 0.12, w * 0.8, h * 0.18, pal.accent, 0.5)


# (drawer, width, height, elevation) by area; the first ones are tried first.
DECOR = {
    "meeting": [(F._d(F.picture, subject="abstract"), 120, 80, 170), (notices, 90, 60, 180), (vent, 60, 30, 320)],
    "apartment": [(F._d(F.picture, subject="landscape"), 90, 70, 180), (calendar, 40, 56, 190),
                  (F._d(F.window_flat, curtains=True), 130, 120, 140)],
    "hotel": [(F._d(F.picture, subject="landscape"), 130, 90, 170), (sconce, 26, 44, 200), (sconce, 26, 44, 200)],
    "mall": [(lightbox, 100, 150, 110)],
    "restaurant": [(scroll, 50, 140, 150), (lattice_window, 100, 100, 160), (scroll, 50, 140, 150)],
    "office": [(city_window, 160, 130, 140), (notices, 90, 60, 180), (vent, 60, 30, 320)],
    "passage": [(vent, 70, 36, 300), (pipe_run, 60, 160, 140)],
    "mansion": [(F._d(F.picture, subject="portrait"), 80, 110, 160), (sconce, 26, 44, 200), (sconce, 26, 44, 200),
                (F._d(F.picture, subject="landscape"), 140, 90, 170)],
    "hospital": [(outlets, 60, 30, 150), (vent, 60, 30, 320), (F._d(F.window_flat, fog=True), 130, 110, 150)],
    "lab": [(vent, 70, 36, 310), (F._d(F.picture, inner="#c8ccc8", frame="#8a8e92"), 80, 60, 180)],
    "subway": [(route_strip, 220, 40, 230), (lightbox, 110, 150, 90)],
    "chemical": [(pipe_run, 70, 180, 120), (vent, 70, 36, 310)],
    "site": [(F._d(F.cables), 160, 80, 260), (F._d(F.panel, kind="box"), 60, 80, 130)],
    "sewer": [(outfall, 50, 50, 120), (outfall, 36, 36, 200), (vent, 70, 40, 60)],
}
# Pictograms high on the wall, one per view where there is room (kind, colour).
SIGNS = {
    "hospital": ("cross", "#2a8a6a"), "lab": ("exclaim", "#d8b23a"), "chemical": ("flame", "#d8b23a"),
    "site": ("hardhat", "#d8702a"), "subway": ("train", "#2a7a4a"), "mall": ("arrow", "#3a4a5a"),
    "office": ("exit", "#1a8a3a"), "meeting": ("exit", "#1a8a3a"), "sewer": ("drop", "#2a6a66"),
}


def free_spans(back, lo, hi, pad=24, left=-285, right=285):
    """X intervals of the back wall free between heights lo and hi."""
    taken = sorted((b[0] - pad, b[1] + pad) for b in back if b[2] < hi and b[3] > lo)
    spans, x = [], left
    for a, b in taken:
        if a > x:
            spans.append((x, min(a, right)))
        x = max(x, b)
    if x < right:
        spans.append((x, right))
    return [s for s in spans if s[1] - s[0] > 20]


def _take(spans, w, prefer=0.0):
    """The span position nearest `prefer` where a thing w wide fits; None if none."""
    best = None
    for a, b in spans:
        if b - a < w:
            continue
        X = max(a + w / 2, min(b - w / 2, prefer))
        if best is None or abs(X - prefer) < abs(best - prefer):
            best = X
    return best


def back_decor(cam, pal, rng, back, items_out):
    """Decor on the free stretches of the back wall; returns commands and the rects it took."""
    out = []
    took, took_fns = [], []
    spans = free_spans(back, 100, 330)
    choices = DECOR.get(pal.area, [])
    prefer = [-150, 150, 0, -230, 230]
    for i, (fn, w, h, elev) in enumerate(choices):
        if fn is None:
            continue
        if cam.k >= 0.7:
            w, h = w * 0.8, h * 0.8
        X = _take(spans, w, prefer[i % len(prefer)])
        if fn is sconce:
            # wall lamps flank the picture hung last, one each side
            X = None
            near = free_spans(back + took, 100, 330, pad=4)
            for t in [t for t, f in zip(took, took_fns) if f is not sconce][::-1]:
                for side in (-1, 1):
                    cx = (t[0] + t[1]) / 2 + side * ((t[1] - t[0]) / 2 + 26)
                    at = _take(near, w, cx)
                    if at is not None and abs(at - cx) < 1:
                        X = cx
                        break
                if X is not None:
                    break
        if X is None:
            continue
        pen = R.Pen(cam, R.front_plane(X - w / 2, elev + h, cam.zb - 1))
        cx, cy = pen.pt(w / 2, h / 2)
        pen.dim = R.dim_at(cx, cy) * 0.8
        fn(pen, w, h, 0, pal, rng)
        out += pen.out
        took.append((X - w / 2, X + w / 2, elev, elev + h))
        took_fns.append(fn)
        spans = free_spans(back + took, 100, 330)
    sign = SIGNS.get(pal.area)
    if sign:
        hs = free_spans(back + took, 290, 350, pad=10)
        w, h = (60, 30) if sign[0] in ("exit", "arrow") else (36, 36)
        X = _take(hs, w, 120 if rng.random() < 0.5 else -120)
        if X is not None:
            pen = R.Pen(cam, R.front_plane(X - w / 2, 300 + h, cam.zb - 1))
            pen.dim = R.dim_at(*pen.pt(w / 2, h / 2)) * 0.6
            pictogram(pen, w, h, pal, rng, sign[0], sign[1])
            if sign[0] == "exit":
                pen.glow(w / 2, h / 2, w, h * 1.5, "#3aff7a", 0.12)
            took.append((X - w / 2, X + w / 2, 300, 300 + h))
    return out, took


def side_frame(p, w, h, d, pal, rng):
    """A framed picture seen along a side wall: frame, canvas, a hint of a subject."""
    fr = L.BRASS_LO if pal.area in ("mansion", "hotel", "restaurant") else mix(pal.trim, "#000000", 0.2)
    p.rect(0, 0, w, h, fr)
    p.rect(w * 0.1, h * 0.1, w * 0.8, h * 0.8, mix(pal.wall, "#000000", 0.3))
    p.poly([(w * 0.1, h * 0.7), (w * 0.45, h * 0.4), (w * 0.9, h * 0.6), (w * 0.9, h * 0.9), (w * 0.1, h * 0.9)],
           mix(pal.accent, "#000000", 0.55))


def side_pipes(p, w, h, d, pal, rng):
    c = mix(pal.metal, pal.accent, 0.15)
    p.rect(0, h * 0.3, w, 12, c)
    p.rect(0, h * 0.3 + 18, w, 7, mix(c, "#000000", 0.25))
    p.rect(0, h * 0.3, w, 3, mix(c, "#ffffff", 0.25), 0.6)


def side_notice(p, w, h, d, pal, rng):
    p.rect(0, 0, w, h, "#b8b4a8")
    p.rect(w * 0.1, h * 0.15, w * 0.8, h * 0.1, "#5a5a54", 0.6)
    p.rect(w * 0.1, h * 0.4, w * 0.6, h * 0.08, "#5a5a54", 0.5)


SIDE = {
    "meeting": (side_frame, 90, 60, 170), "apartment": (side_frame, 80, 60, 180), "hotel": (side_frame, 110, 80, 170),
    "mansion": (side_frame, 110, 90, 165), "restaurant": (side_frame, 60, 120, 150), "office": (side_notice, 50, 60, 170),
    "hospital": (side_notice, 50, 60, 160), "lab": (side_notice, 50, 60, 170), "chemical": (side_pipes, 300, 60, 250),
    "site": (side_pipes, 300, 60, 260), "passage": (side_pipes, 300, 60, 280), "sewer": (side_pipes, 300, 60, 180),
    "subway": (side_notice, 90, 120, 100), "mall": (side_notice, 90, 130, 100),
}


def side_decor(cam, pal, rng, used):
    """One thing on each side wall where no door or furniture stands.

    used: {"left": [(z_near, z_far)], "right": [...]} taken stretches.
    """
    out = []
    if pal.area not in SIDE:
        return out
    choices = [SIDE[pal.area]]
    zmin, zmax = D * 1.25, cam.zb - 40
    for n, side in enumerate(("left", "right")):
        fn, w, h, elev = choices[(n + 1) % len(choices)]
        w = min(w, 150)
        z_far = zmax
        ok = None
        while z_far - w > zmin:
            z_near = z_far - w
            if all(z_far + 20 < a or z_near - 20 > b for a, b in used.get(side, [])):
                ok = z_far
                break
            z_far -= 20
        if ok is None:
            continue
        if side == "left":
            plane = R.left_plane(-HALF + 1, elev + h, ok)
        else:
            plane = R.right_plane(HALF - 1, elev + h, ok - w)
        pen = R.Pen(cam, plane)
        pen.dim = 0.3
        fn(pen, w, h, 0, pal, rng)
        out += [c for c in pen.out if "radial" not in c]  # glows on a slanted wall would look round
    return out


# ---------------------------------------------------------------- light and shadow

def floor_shadow(cam, X0, X1, Z0, Z1, a=0.35):
    """A soft shadow on the floor under a footprint (X0..X1, Z0 near .. Z1 far)."""
    out = []
    for grow, aa in ((22, a * 0.4), (8, a * 0.6)):
        pts = [cam.p(X0 - grow, 0.5, Z1 + grow * 0.6), cam.p(X1 + grow, 0.5, Z1 + grow * 0.6),
               cam.p(X1 + grow, 0.5, max(D * 0.99, Z0 - grow)), cam.p(X0 - grow, 0.5, max(D * 0.99, Z0 - grow))]
        out.append(poly(pts, "#000000", aa))
    return out


def item_shadow(cam, it):
    p = it.place
    if p is None or it.kind not in ("floor", "stand", "stand_side", "chairs") or it.role == "door":
        return []
    w, d = it.w, max(it.d, 20)
    if p[0] == "floor":
        return floor_shadow(cam, p[1] - w / 2, p[1] + w / 2, p[2], p[2] + d)
    if p[0] == "back":
        return floor_shadow(cam, p[1] - w / 2, p[1] + w / 2, cam.zb - d, cam.zb, 0.4)
    if p[0] == "left":
        return floor_shadow(cam, -HALF, -HALF + d, p[1] - w, p[1], 0.4)
    if p[0] == "right":
        return floor_shadow(cam, HALF - d, HALF, p[1] - w, p[1], 0.4)
    return []


def lamp_pool(cam, pal, X, Z, r=150, a=0.12, color=None):
    """The pool of light a ceiling lamp throws on the floor under it."""
    x, y = cam.p(X, 0, Z)
    s = cam.scale(Z)
    out = []
    for k in (1.0, 0.66, 0.36):
        out.append(radial(x, y, r * s * k * 1.4, r * s * k * 0.45, color or pal.lamp, ia=a / 3, hit=True))
    return out


def door_spill(cam, pal, door, rng):
    """Light through a door left ajar: a fan on the floor in front of it."""
    p = door.place
    if not p or p[0] != "back" or door.style in ("lift", "lift_broken", "sealed", "window", "broken_window", "vent",
                                                "hole", "hatch", "ladder_up"):
        return []
    X0, X1 = p[1] - door.w / 2 + 8, p[1] + door.w / 2 - 8
    Z = cam.zb
    col = "#ff5a3a" if door.style == "red" else pal.lamp
    pts = [cam.p(X0, 0.5, Z), cam.p(X1, 0.5, Z), cam.p(X1 + 70, 0.5, Z - 240), cam.p(X0 - 30, 0.5, Z - 240)]
    return [poly(pts, col, 0.05), poly(pts[:2] + [cam.p(X1 + 25, 0.5, Z - 110), cam.p(X0 - 10, 0.5, Z - 110)], col,
                                        0.06)]


# ---------------------------------------------------------------- flat props on the floor

def floor_props(cam, pal, rng, taken):
    """Puddles, grates and drains in the free floor of the view (taken: screen rects to keep off)."""
    out = []
    a = pal.area
    want = {"sewer": ("grate", "puddle", "puddle"), "site": ("puddle", "planks"), "chemical": ("drain", "puddle"),
            "hospital": ("drain",), "passage": ("puddle",), "lab": ("drain",),
            "apartment": ("rug",), "mansion": (), "hotel": ()}.get(a, ())
    for kind in want:
        for _ in range(8):
            X = rng.uniform(-230, 230)
            Z = rng.uniform(D * 1.15, cam.zb - 160)
            if a == "sewer" and kind == "grate":
                X = rng.choice((-225, 225))
            x, y = cam.p(X, 0, Z)
            s = cam.scale(Z)
            box = (x - 70 * s, y - 20 * s, x + 70 * s, y + 20 * s)
            if any(box[0] < t[2] and t[0] < box[2] and box[1] < t[3] and t[1] < box[3] for t in taken):
                continue
            taken.append(box)
            plane = R.Plane((X - 50, 0.5, Z + 30), (1, 0, 0), (0, 0, -1), (0, -1, 0))
            pen = R.Pen(cam, plane)
            if kind == "grate":
                pen.rect(0, 0, 100, 60, "#1a1612")
                pen.rect(4, 4, 92, 52, "#050505")
                for k in range(5):
                    pen.rect(10 + k * 18, 4, 5, 52, mix(pal.trim, "#000000", 0.2))
            elif kind == "puddle":
                pen.ellipse(50, 30, rng.uniform(40, 70), rng.uniform(14, 24), "#06090c", 0.55)
                pen.ellipse(44, 26, 26, 7, pal.lamp, 0.07)
                pen.ellipse(56, 33, 18, 4, L.FOG_HI, 0.1)
            elif kind == "drain":
                pen.ellipse(50, 30, 16, 16, "#101214")
                for k in range(4):
                    pen.rect(38, 22 + k * 5, 24, 2, mix(pal.metal, "#ffffff", 0.2))
            elif kind == "planks":
                for k in range(3):
                    pen.rect(k * 8, 10 + k * 14, 110, 10, mix("#6a5238", "#000000", 0.1 * k))
            elif kind == "line":
                pen.rect(-200, 0, 500, 8, "#d8b23a", 0.45)
            elif kind == "rug":
                pen.rect(0, 0, 110, 60, mix(pal.accent, "#000000", 0.6))
                pen.rect(6, 6, 98, 48, mix(pal.accent, "#000000", 0.45))
            out += pen.out
            break
    return out
