"""Shape commands and symbol building for the clip format (docs/ASSETS.md).

Every function here returns plain dicts ready for json.dump. Numbers are
rounded to 0.1 unit so the generated files stay small and stable.

Draw order caveat: the renderer draws an entry's "hit": false triangles
before its hit ones, so Symbol.shapes() splits a command list into
consecutive entries wherever the hit flag changes. Callers can therefore
mix glows and solid shapes freely and still get painter's order.
"""

import json
import math
import os


def n(v):
    """Rounds to 0.1 and drops a useless .0 (keeps the JSON short)."""
    r = round(float(v), 1)
    if r == 0:
        return 0
    return int(r) if r == int(r) else r


def _flat(points):
    out = []
    for p in points:
        out.extend((n(p[0]), n(p[1])))
    return out


def _put(cmd, hit, alpha=None, key="alpha"):
    if alpha is not None and alpha != 1:
        cmd[key] = n3(alpha)
    if not hit:
        cmd["hit"] = False
    return cmd


def n3(v):
    """Alphas keep three decimals: faint fog needs the resolution."""
    r = round(float(v), 3)
    return int(r) if r == int(r) else r


# ---------------------------------------------------------------- commands

def rect(x, y, w, h, fill, alpha=1, radius=0, hit=True):
    c = {"rect": [n(x), n(y), n(w), n(h)], "fill": fill}
    if radius:
        c["radius"] = n(radius)
    return _put(c, hit, alpha)


def ellipse(cx, cy, rx, ry, fill, alpha=1, hit=True, start=None, end=None):
    c = {"ellipse": [n(cx), n(cy), n(rx), n(ry)], "fill": fill}
    if start is not None:
        c["from"], c["to"] = n(start), n(end)
    return _put(c, hit, alpha)


def poly(points, fill, alpha=1, hit=True):
    return _put({"poly": _flat(points), "fill": fill}, hit, alpha)


def line(points, stroke, width=1, alpha=1, closed=False, hit=True):
    c = {"line": _flat(points), "stroke": stroke}
    if width != 1:
        c["width"] = n(width)
    if closed:
        c["closed"] = True
    return _put(c, hit, alpha)


def grad(x, y, w, h, c0, c1, a0=1, a1=1, horizontal=False, hit=True):
    c = {"grad": [n(x), n(y), n(w), n(h)], "from": c0, "to": c1}
    if a0 != 1:
        c["fromAlpha"] = n3(a0)
    if a1 != 1:
        c["toAlpha"] = n3(a1)
    if horizontal:
        c["dir"] = "h"
    if not hit:
        c["hit"] = False
    return c


def radial(cx, cy, rx, ry, inner, outer=None, ia=1, oa=0, hit=False):
    """A soft round light; glows default to "hit": false."""
    c = {"radial": [n(cx), n(cy), n(rx), n(ry)], "inner": inner, "outer": outer or inner}
    if ia != 1:
        c["innerAlpha"] = n3(ia)
    if oa != 1:
        c["outerAlpha"] = n3(oa)
    if not hit:
        c["hit"] = False
    return c


def glow(cx, cy, rx, ry, color, alpha, rings=4, hit=False):
    """A radial light with a soft edge.

    One radial falls off linearly and leaves a visible rim on dark ground;
    nested rings, each a share of the alpha, bend the fall-off into a
    smooth curve.
    """
    return [radial(cx, cy, rx * (k / rings), ry * (k / rings), color, ia=alpha / rings, hit=hit)
            for k in range(rings, 0, -1)]


def stops(x, y, w, h, points, horizontal=False, hit=True):
    """A multi-stop gradient: points are (t, colour, alpha) with t in 0..1."""
    out = []
    span = w if horizontal else h
    for (t0, c0, a0), (t1, c1, a1) in zip(points, points[1:]):
        if t1 <= t0:
            continue
        if horizontal:
            out.append(grad(x + span * t0, y, span * (t1 - t0), h, c0, c1, a0, a1, True, hit))
        else:
            out.append(grad(x, y + span * t0, w, span * (t1 - t0), c0, c1, a0, a1, False, hit))
    return out


def band(y, h, color, alpha, x=0, w=900, hit=False):
    """A horizontal haze band: transparent at both edges, `alpha` in the middle."""
    return [grad(x, y, w, h / 2, color, color, 0, alpha, hit=hit),
            grad(x, y + h / 2, w, h / 2, color, color, alpha, 0, hit=hit)]


def diamond(cx, cy, r, fill, alpha=1, hit=True, ry=None):
    ry = r if ry is None else ry
    return poly([(cx, cy - ry), (cx + r, cy), (cx, cy + ry), (cx - r, cy)], fill, alpha, hit)


# ---------------------------------------------------------------- colours

def hexrgb(c):
    return int(c[1:3], 16), int(c[3:5], 16), int(c[5:7], 16)


def mix(a, b, t):
    """Blends two '#rrggbb' colours; t=0 gives a, t=1 gives b."""
    ra, ga, ba = hexrgb(a)
    rb, gb, bb = hexrgb(b)
    t = max(0.0, min(1.0, t))
    return "#%02x%02x%02x" % (round(ra + (rb - ra) * t), round(ga + (gb - ga) * t), round(ba + (bb - ba) * t))


def arc_points(cx, cy, rx, ry, a0, a1, steps):
    """Points along an ellipse arc, degrees, y down."""
    out = []
    for i in range(steps + 1):
        t = math.radians(a0 + (a1 - a0) * i / steps)
        out.append((cx + rx * math.cos(t), cy + ry * math.sin(t)))
    return out


def round_rect_points(x, y, w, h, r, steps=4):
    """The outline of a rounded rectangle (for stroking it with line)."""
    r = min(r, w / 2, h / 2)
    pts = []
    for cx, cy, a0 in ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180)):
        pts += arc_points(cx, cy, r, r, a0, a0 + 90, steps)
    return pts


# ---------------------------------------------------------------- symbols

class Symbol:
    """One symbol's timeline; entries are added bottom first."""

    def __init__(self, frames=1, labels=None):
        self.frames = frames
        self.labels = labels or {}
        self.layers = []

    def _place(self, e, frames, name, x, y, alpha, visible, keys, mouse):
        if frames is not None:
            e["frames"] = list(frames) if isinstance(frames, (list, tuple)) else frames
        if name:
            e["name"] = name
        if x:
            e["x"] = n(x)
        if y:
            e["y"] = n(y)
        if alpha is not None and alpha != 1:
            e["alpha"] = n3(alpha)
        if visible is False:
            e["visible"] = False
        if keys:
            e["keys"] = keys
        if mouse is False:
            e["mouse"] = False
        return e

    def shapes(self, cmds, frames=None, x=0, y=0, alpha=None, keys=None, mouse=None):
        """Adds the commands in order, one entry per run of equal hit flags."""
        run, runs = [], []
        for c in cmds:
            if run and run[-1].get("hit", True) != c.get("hit", True):
                runs.append(run)
                run = []
            run.append(c)
        if run:
            runs.append(run)
        for r in runs:
            # entries that can never be hit also let clicks through
            m = mouse if mouse is not None else (False if all(c.get("hit", True) is False for c in r) else None)
            self.layers.append(self._place({"shape": r}, frames, None, x, y, alpha, None, keys, m))

    def text(self, name, text, x, y, w, h, size, color, align="left", frames=None, alpha=None,
             keys=None, mouse=None, **extra):
        t = {"text": text, "size": size, "color": color, "w": n(w), "h": n(h)}
        if align != "left":
            t["align"] = align
        t.update(extra)
        self.layers.append(self._place({"text": t}, frames, name, x, y, alpha, None, keys, mouse))

    def clip(self, name, symbol, frames=None, x=0, y=0, alpha=None, visible=None, keys=None, mouse=None):
        self.layers.append(self._place({"symbol": symbol}, frames, name, x, y, alpha, visible, keys, mouse))

    def json(self):
        d = {}
        if self.frames != 1:
            d["frames"] = self.frames
        if self.labels:
            d["labels"] = self.labels
        d["layers"] = self.layers
        return d


def write_symbols(path, symbols, root):
    """Writes {"symbols": ...} as compact JSON to path and says what it wrote (relative to root)."""
    doc = {"symbols": {k: v.json() for k, v in symbols.items()}}
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = json.dumps(doc, ensure_ascii=False, separators=(",", ":"))
    with open(path, "w", encoding="utf-8") as f:
        f.write(text + "\n")
    print("%s: %d symbols, %.0f KB" % (os.path.relpath(path, root), len(symbols), len(text.encode()) / 1024))
