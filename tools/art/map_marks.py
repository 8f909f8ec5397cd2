"""The small pieces the map screen draws on its floor plans and panel.

Door marks (a round badge per lock state), letter badges, view markers,
flags and the flag palette's swatches. Every function returns shape
commands in the clip format (art/shapes.py); `hit` is passed through so
the small map can use the same pieces without taking pointer hits.
"""

import math

from art import look as L
from art.shapes import arc_points, diamond, ellipse, line, poly, rect

DOOR_R = 6.5  # radius of a door mark

# lock-state frames of a door mark: 1 locked, 2 open, 3 out of order or one way,
# 4..9 neutral (states without a frame of their own), 10 + k locked with key item k
LOCKED, OPEN, ODD, NEUTRAL = "#d0505a", "#58c470", "#e0a536", "#8a8f99"
KEY_FRAMES = 109  # keys 0..108: frames 10..118
DOOR_FRAMES = 9 + KEY_FRAMES
CARD_LETTERS = "SAMPLE"  # key cards 11..16

# the letters of the letter table: their clips show frame k + 1 for letter k
LETTERS = "甲乙丙丁戊己庚辛"
LETTER_FRAMES = 1 + len(LETTERS)

# the ten flag colours, by colour frame
FLAGS = ["#e5483f", "#f08a2c", "#f2d04a", "#5ec25a", "#3fc6c9", "#4a7fe8", "#9a62e8", "#ee6fbf", "#f2f0ea",
         "#a8744a"]


def badge(color, hit=True, r=DOOR_R):
    """The round ground of a door mark: dark well, coloured ring."""
    return [ellipse(0, 0.8, r + 1.2, r + 1.2, "#000000", 0.5, hit=False),
            ellipse(0, 0, r, r, color, hit=hit),
            ellipse(0, 0, r - 1.6, r - 1.6, "#0b0e14", hit=hit)]


def padlock(color, hit=True):
    """A small padlock inside the badge."""
    return [line(arc_points(0, -1.2, 2.1, 2.2, 180, 360, 8), color, 1.2, hit=hit),
            rect(-2.9, -1.2, 5.8, 4.2, color, radius=0.8, hit=hit),
            rect(-0.5, 0.2, 1, 1.6, "#0b0e14", hit=hit)]


def open_glyph(color, hit=True):
    """An open door: the frame with its leaf swung out."""
    return [line([(-2.6, 3), (-2.6, -3), (2.6, -3), (2.6, 3)], color, 1.1, hit=hit),
            poly([(-2.6, -3), (0.8, -1.8), (0.8, 3.8), (-2.6, 3)], color, 0.9, hit=hit)]


def odd_glyph(color, hit=True):
    """Out of order, blocked or one way: a bar across the badge."""
    return [poly([(-3.4, 1.2), (-3.4, -1.2), (3.4, -1.2), (3.4, 1.2)], color, hit=hit)]


def key_glyph(color, hit=True):
    """A key, for a lock whose key is an item of its own."""
    return [ellipse(-1.6, 0, 1.8, 1.8, color, hit=hit), ellipse(-1.6, 0, 0.7, 0.7, "#0b0e14", hit=hit),
            rect(0, -0.5, 3.4, 1, color, hit=hit), rect(2.2, 0.4, 0.9, 1.4, color, hit=hit)]


def door_frames(sym, hit=True):
    """Fills a door mark symbol: DOOR_FRAMES frames, the letter badge `mc` on every frame."""
    sym.shapes(badge(LOCKED, hit) + padlock(LOCKED, hit), frames=1)
    sym.shapes(badge(OPEN, hit) + open_glyph(OPEN, hit), frames=2)
    sym.shapes(badge(ODD, hit) + odd_glyph(ODD, hit), frames=3)
    sym.shapes(badge(NEUTRAL, hit) + [ellipse(0, 0, 1.6, 1.6, NEUTRAL, hit=hit)], frames=[4, 9])
    # keyed locks: the keyhole number for keys up to 10, the card letter for 11..16, else a key
    sym.shapes(badge(LOCKED, hit), frames=[10, DOOR_FRAMES])
    for k in range(0, 17):
        label = str(k) if k <= 10 else CARD_LETTERS[k - 11]
        sym.text(None, label, -DOOR_R, -6.2, DOOR_R * 2, 12, 9 if k != 10 else 7.5, "#ffd4d8", "center",
                 frames=10 + k, bold=True, mouse=False)
    sym.shapes(key_glyph("#ffd4d8", hit), frames=[27, DOOR_FRAMES])
    sym.clip("mc", "MapLetter", x=DOOR_R + 1, y=-DOOR_R - 1, mouse=False)


def door_dots(sym):
    """The small map's door marks: a coloured dot per lock state, no glyphs (nothing takes hits)."""
    def dot(color):
        return [ellipse(0, 0.6, DOOR_R, DOOR_R, "#000000", 0.5, hit=False),
                ellipse(0, 0, DOOR_R - 1, DOOR_R - 1, color, hit=False),
                ellipse(0, 0, DOOR_R - 3.4, DOOR_R - 3.4, "#0b0e14", 0.6, hit=False)]
    sym.shapes(dot(LOCKED), frames=1, mouse=False)
    sym.shapes(dot(OPEN), frames=2, mouse=False)
    sym.shapes(dot(ODD), frames=3, mouse=False)
    sym.shapes(dot(NEUTRAL), frames=[4, 9], mouse=False)
    sym.shapes(dot(LOCKED), frames=[10, DOOR_FRAMES], mouse=False)
    sym.clip("mc", "MapLetter", x=DOOR_R + 1, y=-DOOR_R - 1, mouse=False)


def letter_frames(sym, ink_symbol):
    """A letter badge: frame 1 nothing, frame k + 1 letter k on the tinted diamond `mc`."""
    sym.clip("mc", ink_symbol, frames=[2, LETTER_FRAMES], mouse=False)
    for k, ch in enumerate(LETTERS, start=1):
        sym.text(None, ch, -7, -6.3, 14, 12, 9, "#ffffff", "center", frames=k + 1, bold=True, mouse=False)


def letter_ink():
    """The letter's diamond, drawn white: the map tints it red (inactive) or teal (active)."""
    return [diamond(0, 0.6, 6.4, "#000000", 0.45, hit=False), diamond(0, 0, 5.8, "#ffffff", hit=False)]


def view_mark(hit=True):
    """A view marker: a small wedge pointing where the camera looks (up; rotated by placement)."""
    return [poly([(0, -5.2), (3.4, 1.6), (0, 0.4), (-3.4, 1.6)], "#ffffff", hit=hit),
            poly([(0, -5.2), (3.4, 1.6), (0, 0.4)], "#ffe0a0", 0.8, hit=False)]


def flag(color):
    """A planted flag, its pole's foot at (3, 20)."""
    return [ellipse(3, 20, 3.2, 1.3, "#000000", 0.55, hit=False),
            rect(2.2, 1, 1.6, 19.5, "#2a2a2a"), rect(2.6, 1, 0.6, 19, "#cfc8b8", 0.8, hit=False),
            poly([(3.8, 1.5), (16, 5.2), (3.8, 9.5)], color),
            poly([(3.8, 1.5), (16, 5.2), (10, 4.6)], "#ffffff", 0.25, hit=False),
            ellipse(3, 1, 1.5, 1.5, L.BRASS_HI)]


def swatch(color, chosen):
    """A colour of the flag palette: frame 1 normal, frame 2 chosen."""
    out = [rect(-11, -11, 22, 22, "#07090d", radius=4),
           line([(-10.5, -10.5), (10.5, -10.5), (10.5, 10.5), (-10.5, 10.5)], L.BRASS if chosen else L.BRASS_LO,
                1.5 if chosen else 1, 1 if chosen else 0.7, closed=True)]
    out += [poly([(-4, -7), (6, -3.5), (-4, 0)], color), rect(-5.2, -7.5, 1.4, 15, "#cfc8b8", 0.85)]
    if chosen:
        out += [line([(-13.5, -13.5), (13.5, -13.5), (13.5, 13.5), (-13.5, 13.5)], L.BRASS_HI, 1.2, 0.9,
                     closed=True, hit=False)]
    return out


def ring_points(n, radius, start=-90):
    """n points on a circle, clockwise from the top."""
    return [(radius * math.cos(math.radians(start + 360 * i / n)), radius * math.sin(math.radians(start + 360 * i / n)))
            for i in range(n)]
