"""The six places the routes start from, as full night pictures (900 x 600).

The same places as the photos on the wall (tools/art/story.py), seen from
the street on the night of the story: an apartment block, a hotel tower, a
restaurant, an office tower, a mansion and a hospital. The credits frame
them, the score screen lays them behind its panel. Built from the night
exterior's helpers (tools/art/scenery.py); every random detail is seeded.
"""

import random

from art import scenery as S
from art.look import FOG, FOG_HI, H, LAMP, W
from art.shapes import band, ellipse, glow, grad, line, poly, rect, stops

GROUND = 470
# per route: sky top and low colour, the accent of its lights
SKIES = {1: ("#04060c", "#1a2436"), 2: ("#07040c", "#241a2a"), 3: ("#070509", "#261614"),
         4: ("#03060e", "#12203a"), 5: ("#040806", "#17221c"), 6: ("#05070c", "#1a2232")}
ACCENT = {1: LAMP, 2: "#ff4a40", 3: "#ff7a40", 4: "#8ac8ff", 5: LAMP, 6: "#d8f0ff"}


def _windows(x0, y0, cols, rows, dx, dy, ww, wh, lit, dark, on, alpha=0.95):
    out, glows = [], []
    for r in range(rows):
        for c in range(cols):
            x, y = x0 + c * dx, y0 + r * dy
            if (r, c) in lit:
                out.append(rect(x, y, ww, wh, on, alpha, hit=False))
                glows += glow(x + ww / 2, y + wh / 2, ww * 1.6, wh * 1.4, on, 0.16, rings=2)
            else:
                out.append(rect(x, y, ww, wh, dark, hit=False))
    return out, glows


def _apartment(rng):
    x, w, top = 290, 320, GROUND - 300
    out = [rect(x, top, w, GROUND - top, "#0b0e15"), rect(x - 8, top - 6, w + 16, 8, "#141924")]
    lit = {(0, 3), (1, 1), (2, 4), (3, 0), (4, 5), (5, 2), (6, 3)}
    win, glows = _windows(x + 18, top + 20, 6, 8, 50, 34, 28, 18, lit, "#151b26", "#ffc878")
    out += win
    for r in range(8):  # balcony rails under every row
        out.append(line([(x + 10, top + 44 + r * 34), (x + w - 10, top + 44 + r * 34)], "#222a38", 1.5, hit=False))
    out.append(rect(x + w / 2 - 24, GROUND - 40, 48, 40, "#ffd890", 0.7, hit=False))
    glows += glow(x + w / 2, GROUND - 20, 60, 30, LAMP, 0.3, rings=3)
    return out, glows, [(x + w / 2, GROUND - 20)]


def _hotel(rng):
    x, w, top = 370, 160, 60
    out = [rect(x, top, w, GROUND - top, "#0d0b13"), rect(x + w, top + 60, 60, GROUND - top - 60, "#0a0910"),
           rect(x - 70, top + 180, 70, GROUND - top - 180, "#0a0910")]
    # the red sign on the roof: a bar of light, no words
    out += glow(x + w / 2, top - 18, 90, 30, "#ff3a3a", 0.3, rings=3)
    out += [rect(x + 20, top - 28, w - 40, 18, "#ff4a40", hit=False), rect(x + 24, top - 24, w - 48, 10, "#ffb0a0",
                                                                        0.6, hit=False)]
    lit = {(1, 2), (3, 0), (4, 3), (6, 1), (8, 2), (9, 0), (11, 3)}
    win, glows = _windows(x + 16, top + 20, 4, 12, 36, 30, 18, 14, lit, "#17141f", "#ffd0a0")
    out += win
    # the canopy and the lit doors
    out += [rect(x - 10, GROUND - 58, w + 20, 8, "#2a1a20"), rect(x + 50, GROUND - 50, 60, 50, "#ffe0a8", 0.85,
                                                                  hit=False)]
    glows += glow(x + 80, GROUND - 26, 110, 40, LAMP, 0.35, rings=3)
    return out, glows, [(x + 80, GROUND - 26), (x + w / 2, top - 18)]


def _restaurant(rng):
    x, w, top = 250, 400, GROUND - 170
    out = [rect(x, top, w, GROUND - top, "#2a0c0a"),
           # the curved eaves over the shopfront
           poly([(x - 40, top + 4), (x + w + 40, top + 4), (x + w + 10, top - 26), (x - 10, top - 26)], "#1a0806"),
           poly([(x - 40, top + 4), (x - 52, top - 8), (x - 10, top - 26)], "#1a0806"),
           poly([(x + w + 40, top + 4), (x + w + 52, top - 8), (x + w + 10, top - 26)], "#1a0806"),
           rect(x - 30, top + 4, w + 60, 10, "#5a1410"),
           # the warm glass and the door
           rect(x + 30, top + 44, w - 60, 90, "#ffb860", 0.85, hit=False),
           rect(x + w / 2 - 26, top + 44, 52, GROUND - top - 44, "#14060a", hit=False)]
    for k in range(1, 6):
        out.append(rect(x + 30 + k * (w - 60) / 6 - 2, top + 44, 4, 90, "#3a1208", hit=False))
    glows = glow(x + w / 2, top + 90, 240, 90, LAMP, 0.25, rings=3)
    for cx in (x + 6, x + w - 6):  # two red lanterns
        out += [line([(cx, top + 14), (cx, top + 30)], "#1a0806", 1.5, hit=False),
                ellipse(cx, top + 44, 14, 17, "#ff4a30", hit=False), rect(cx - 8, top + 26, 16, 4, "#3a1208",
                                                                          hit=False)]
        glows += glow(cx, top + 44, 50, 50, "#ff4a30", 0.3, rings=3)
    return out, glows, [(x + w / 2, top + 90), (x + 6, top + 44), (x + w - 6, top + 44)]


def _office(rng):
    x, w, top = 350, 200, 40
    out = [poly([(x, GROUND), (x + 10, top + 12), (x + w - 10, top), (x + w, GROUND)], "#0b1524")]
    for i in range(26):
        y = top + 24 + i * 16
        out.append(rect(x + 12, y, w - 24, 3, "#1c3250", 0.9, hit=False))
    # one floor still working late
    y = top + 24 + 9 * 16
    out += [rect(x + 12, y - 4, w - 24, 10, "#9ad0ff", 0.9, hit=False)]
    glows = glow(x + w / 2, y, 180, 26, "#6ab8ff", 0.25, rings=3)
    out += [rect(x + w + 20, top + 160, 80, GROUND - top - 160, "#080e18"),
            rect(x - 110, top + 220, 90, GROUND - top - 220, "#09101a")]
    out.append(line([(x + w / 2 + 30, top + 4), (x + w / 2 + 30, top - 40)], "#0b1524", 3))
    out += [ellipse(x + w / 2 + 30, top - 40, 3, 3, "#ff4040", hit=False)]
    glows += glow(x + w / 2 + 30, top - 40, 14, 14, "#ff4040", 0.4, rings=2)
    return out, glows, [(x + w / 2, y)]


def _mansion(rng):
    x, w = 270, 360
    base = GROUND
    out = [poly([(x, base), (x, base - 170), (x + 60, base - 250), (x + 120, base - 170), (x + 150, base - 200),
                 (x + 230, base - 290), (x + 310, base - 200), (x + w, base - 170), (x + w, base)], "#0a100c")]
    lit = {(0, 4)}
    win, glows = _windows(x + 30, base - 150, 6, 2, 54, 60, 24, 34, lit, "#121a16", "#ffc46a")
    out += win
    out += [rect(x + 222, base - 240, 16, 26, "#121a16", hit=False)]
    glows += glow(x + 30 + 4 * 54 + 12, base - 133, 60, 50, LAMP, 0.25, rings=3)
    return out, glows, [(x + 30 + 4 * 54 + 12, base - 133)]


def _hospital(rng):
    x, w, top = 240, 420, GROUND - 230
    out = [rect(x, top, w, GROUND - top, "#1c222c"), rect(x - 6, top - 6, w + 12, 8, "#323a48"),
           rect(x + w / 2 - 70, top - 60, 140, 60, "#1a2028")]
    lit = {(0, 1), (1, 6), (2, 3), (3, 8)}
    win, glows = _windows(x + 20, top + 24, 9, 4, 44, 44, 26, 20, lit, "#10141c", "#d8f0ff")
    out += win
    cx, cy = x + w / 2, top - 30  # the red cross, the brightest thing in the night
    glows += glow(cx, cy, 80, 70, "#ff3030", 0.35, rings=3)
    out += [rect(cx - 20, cy - 7, 40, 14, "#ff4040", hit=False), rect(cx - 7, cy - 20, 14, 40, "#ff4040", hit=False)]
    out += [rect(x + w / 2 - 40, GROUND - 46, 80, 46, "#cfe8ff", 0.6, hit=False)]
    glows += glow(x + w / 2, GROUND - 24, 90, 36, "#cfe8ff", 0.2, rings=3)
    return out, glows, [(cx, cy), (x + w / 2, GROUND - 24)]


def _inside(cmds):
    """The skyline's blocks cut at the picture's edges (the credits frame it exactly)."""
    out = []
    for c in cmds:
        if "rect" in c:
            x, y, w, h = c["rect"]
            x0, x1 = max(0, x), min(W, x + w)
            if x1 <= x0:
                continue
            c = dict(c, rect=[round(x0, 1), y, round(x1 - x0, 1), h])
        elif any(not 0 <= px <= W for px in (c.get("poly") or c.get("line") or [0])[0::2]):
            continue
        out.append(c)
    return out


BUILDINGS = {1: _apartment, 2: _hotel, 3: _restaurant, 4: _office, 5: _mansion, 6: _hospital}


def place(k):
    """Route k's place (1..6) as one ordered command list over the whole stage."""
    rng = random.Random(70 + k)
    top, low = SKIES[k]
    out = stops(0, 0, W, GROUND, [(0, top, 1), (0.6, S.SKY_MID, 1), (1, low, 1)])
    out.append(rect(0, GROUND, W, H - GROUND, "#07090d"))
    out += S.stars(rng, 40, GROUND - 220)
    far, far_lit = S.skyline(rng, GROUND - 30, 60, 170, S.FAR, "#3f4a5c", 0.6, 0.015, gap=(0, 6))
    out += _inside(far + far_lit)
    out += band(GROUND - 200, 210, FOG, 0.3)
    mid, mid_lit = S.skyline(rng, GROUND, 100, 230, S.MID, "#2b3444", 0.7, 0.025, gap=(4, 30), wmin=50, wmax=110)
    out += _inside(mid + mid_lit)
    out += band(GROUND - 140, 170, FOG, 0.22)
    out += glow(450, GROUND - 200, 360, 220, ACCENT[k], 0.06, rings=3)
    solid, glows, lights = BUILDINGS[k](rng)
    out += solid + glows
    out += S.wet_ground(GROUND, lights, rng)
    out += band(GROUND - 50, 100, FOG_HI, 0.16 if k != 5 else 0.3)
    out += S.fog_blobs(rng, GROUND - 40, GROUND + 40, 10, alpha=(0.05, 0.1))
    for lx in (110, 790):
        ls, lg = S.street_lamp(lx, H - 30, 250, 0.9)
        out += ls + lg
    out.append(grad(0, H - 40, W, 40, "#000000", "#000000", 0, 0.6, hit=False))
    return out
