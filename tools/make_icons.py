#!/usr/bin/env python3
"""The application icon: a lamp-lit brass keyhole in a ring on the night
panel of the game, with fog along the bottom (docs/LOOK.md's palette).

Writes dist/icons/net.quillmere.Quillmere.svg and the PNGs at 48, 128 and
256 px (dist/icons/<n>x<n>/net.quillmere.Quillmere.png), the PNGs drawn by
a small supersampling rasteriser of our own from the same shapes, so no
image library is needed.
"""

import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from art import look as L  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "dist", "icons")
APP_ID = "net.quillmere.Quillmere"
SIZES = (48, 128, 256)
N = 256.0  # the drawing's own units

CX, CY = 128, 120          # the ring's centre
RING_OUT, RING_IN = 86, 74
HOLE_R, HOLE_Y = 21, 104   # the keyhole's round top
SLOT = [(117, 114), (139, 114), (150, 168), (106, 168)]


def rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def lerp(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


# --------------------------------------------------------------- the shapes
# Each layer: (inside(x, y) -> coverage test, colour(x, y) -> (r, g, b, a)).

def rounded_square(x, y, inset=0.0):
    r = 44 - inset
    lo, hi = 8 + inset, N - 8 - inset
    if x < lo or x > hi or y < lo or y > hi:
        return False
    dx = max(lo + r - x, 0, x - (hi - r))
    dy = max(lo + r - y, 0, y - (hi - r))
    return dx * dx + dy * dy <= r * r


def in_polygon(x, y, pts):
    inside = False
    for i in range(len(pts)):
        (x0, y0), (x1, y1) = pts[i], pts[i - 1]
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            inside = not inside
    return inside


def keyhole(x, y, grow=0.0):
    d = math.hypot(x - CX, y - HOLE_Y)
    if d <= HOLE_R + grow:
        return True
    if grow:
        # the slot grown by `grow` on every side (its edges lean out)
        pts = [(SLOT[0][0] - grow, SLOT[0][1]), (SLOT[1][0] + grow, SLOT[1][1]),
               (SLOT[2][0] + grow, SLOT[2][1] + grow), (SLOT[3][0] - grow, SLOT[3][1] + grow)]
        return in_polygon(x, y, pts)
    return in_polygon(x, y, SLOT)


INK3, INK0, FOG, BRASS, BRASS_HI, BRASS_LO, LAMP, LAMP_CORE, EMBER = (
    rgb(c) for c in (L.INK3, L.INK0, L.FOG, L.BRASS, L.BRASS_HI, L.BRASS_LO, L.LAMP, L.LAMP_CORE, L.EMBER))

LAYERS = [
    # the night panel, lighter at the top
    (lambda x, y: rounded_square(x, y), lambda x, y: lerp(INK3, INK0, y / N) + (1.0,)),
    # the lamp's glow behind the keyhole
    (lambda x, y: rounded_square(x, y, 1),
     lambda x, y: LAMP + (max(0.0, 1 - math.hypot(x - CX, y - CY) / 96) ** 2 * 0.42,)),
    # fog along the bottom
    (lambda x, y: rounded_square(x, y, 1) and y > 168,
     lambda x, y: FOG + (0.5 * min(1.0, (y - 168) / 60) * (0.6 + 0.4 * math.sin(x / 19.0)),)),
    # the brass ring, its top lit
    (lambda x, y: RING_IN <= math.hypot(x - CX, y - CY) <= RING_OUT,
     lambda x, y: lerp(BRASS_HI, BRASS_LO, (y - (CY - RING_OUT)) / (2 * RING_OUT)) + (1.0,)),
    # a dark seat round the keyhole
    (lambda x, y: keyhole(x, y, 5), lambda x, y: INK0 + (0.85,)),
    # the keyhole, lamp light through it
    (lambda x, y: keyhole(x, y),
     lambda x, y: lerp(LAMP_CORE, EMBER, max(0.0, min(1.0, (y - 84) / 90))) + (1.0,)),
    # the panel's brass edge
    (lambda x, y: rounded_square(x, y) and not rounded_square(x, y, 3), lambda x, y: BRASS_LO + (0.9,)),
]


def render(size, ss=4):
    k = N / size
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]  # premultiplied
            for sy in range(ss):
                for sx in range(ss):
                    x, y = (px + (sx + 0.5) / ss) * k, (py + (sy + 0.5) / ss) * k
                    r = g = b = a = 0.0
                    for inside, colour in LAYERS:
                        if inside(x, y):
                            cr, cg, cb, ca = colour(x, y)
                            r, g, b = cr * ca + r * (1 - ca), cg * ca + g * (1 - ca), cb * ca + b * (1 - ca)
                            a = ca + a * (1 - ca)
                    acc[0] += r
                    acc[1] += g
                    acc[2] += b
                    acc[3] += a
            n = ss * ss
            a = acc[3] / n
            for c in acc[:3]:
                row.append(int(round(255 * (c / n / a if a > 0 else 0))))
            row.append(int(round(255 * a)))
        rows.append(bytes(row))
    return rows


def png(path, size, rows):
    raw = b"".join(b"\x00" + r for r in rows)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def svg():
    slot = " ".join("%g,%g" % p for p in SLOT)
    seat = " ".join("%g,%g" % p for p in [(SLOT[0][0] - 5, SLOT[0][1]), (SLOT[1][0] + 5, SLOT[1][1]),
                                          (SLOT[2][0] + 5, SLOT[2][1] + 5), (SLOT[3][0] - 5, SLOT[3][1] + 5)])
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <defs>
    <linearGradient id="night" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{L.INK3}"/><stop offset="1" stop-color="{L.INK0}"/>
    </linearGradient>
    <radialGradient id="glow" cx="{CX}" cy="{CY}" r="96" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="{L.LAMP}" stop-opacity="0.42"/>
      <stop offset="1" stop-color="{L.LAMP}" stop-opacity="0"/>
    </radialGradient>
    <linearGradient id="fog" x1="0" y1="168" x2="0" y2="228" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="{L.FOG}" stop-opacity="0"/>
      <stop offset="1" stop-color="{L.FOG}" stop-opacity="0.4"/>
    </linearGradient>
    <linearGradient id="brass" x1="0" y1="{CY - RING_OUT}" x2="0" y2="{CY + RING_OUT}"
                    gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="{L.BRASS_HI}"/><stop offset="1" stop-color="{L.BRASS_LO}"/>
    </linearGradient>
    <linearGradient id="light" x1="0" y1="84" x2="0" y2="174" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="{L.LAMP_CORE}"/><stop offset="1" stop-color="{L.EMBER}"/>
    </linearGradient>
    <clipPath id="panel"><rect x="8" y="8" width="240" height="240" rx="44"/></clipPath>
  </defs>
  <rect x="8" y="8" width="240" height="240" rx="44" fill="url(#night)"/>
  <g clip-path="url(#panel)">
    <circle cx="{CX}" cy="{CY}" r="96" fill="url(#glow)"/>
    <rect x="8" y="168" width="240" height="80" fill="url(#fog)"/>
  </g>
  <circle cx="{CX}" cy="{CY}" r="{(RING_OUT + RING_IN) / 2}" fill="none" stroke="url(#brass)"
          stroke-width="{RING_OUT - RING_IN}"/>
  <g fill="{L.INK0}" fill-opacity="0.85">
    <circle cx="{CX}" cy="{HOLE_Y}" r="{HOLE_R + 5}"/><polygon points="{seat}"/>
  </g>
  <g fill="url(#light)"><circle cx="{CX}" cy="{HOLE_Y}" r="{HOLE_R}"/><polygon points="{slot}"/></g>
  <rect x="9.5" y="9.5" width="237" height="237" rx="42.5" fill="none" stroke="{L.BRASS_LO}"
        stroke-opacity="0.9" stroke-width="3"/>
</svg>
"""


def main():
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, APP_ID + ".svg"), "w") as f:
        f.write(svg())
    for s in SIZES:
        png(os.path.join(OUT, "%dx%d" % (s, s), APP_ID + ".png"), s, render(s))
        print("dist/icons/%dx%d/%s.png" % (s, s, APP_ID))


if __name__ == "__main__":
    main()
