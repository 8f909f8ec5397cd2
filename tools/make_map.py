#!/usr/bin/env python3
"""Writes assets/clips/map.json: the small map and the big map screen.

The floor plans come from tools/art/map_plan.py (rooms on a grid, laid out
from the door graph) and the world itself (tools/make_world.py: floors,
door pairs, the views of each room in assets/world/rooms.json). Both maps
hold a floor clip `mc` with one frame per floor (frame = floor + 4): a room
clip m<room> per room (its shape `r` and view markers c1..c8), a door mark
d<side> (lock-state frames, letter badge `mc`), the base map `map`, the
ground `di` and the objective overlay `_map`. The small map's copy takes
no pointer hits (SmallMap*), so its parts outside the window never count
as clicks on it.

The big map (BigMap, frame 2 open) is a full screen: the window with the
floor clip, the frame around it, the panel `skin` with the preview box
`pic` (a view clip `mc`), the texts, the buttons, the letter legend `note`
and the flag palette `flag`. Flags are clips of Flag, one frame per colour.

Usage: python3 tools/make_map.py [--out FILE] [--check]
Deterministic: nothing random.
"""

import argparse
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from art import icons as I  # noqa: E402
from art import look as L  # noqa: E402
from art import map_marks as K  # noqa: E402
from art import map_plan as PL  # noqa: E402
from art import play as P  # noqa: E402
from art.shapes import Symbol, diamond, grad, line, mix, poly, rect, round_rect_points, stops  # noqa: E402
from art.shapes import glow as G  # noqa: E402
from art.shapes import write_symbols  # noqa: E402
import make_screens as SCREENS  # noqa: E402
import make_world as W  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "clips", "map.json")
WORLD = os.path.join(ROOT, "assets", "world", "rooms.json")

SMALL_MAP = SCREENS.SMALL_MAP[2:]  # the small map's size; the play screen places it
SMALL_WINDOW = (6, 24, 268, 214)
SMALL_SCALE = 0.5               # the small map shows the plans at half size
WINDOW = (24, 76, 612, 444)     # the big map's window, stage units
SKIN = (652, 14, 234, 572)      # the big map's panel
PREVIEW = (664, 70, 210, 140)   # the preview box: a view clip at 0.35
FLOOR_FRAMES = 10               # frame = floor + 4 (-2 .. 6; frame 4, floor 0, stays empty)
MAX_CELL = 92
ROOM_FRAMES = 24                # the room shape's pulse (the current room, the objective)
MAX_MARKERS = 8

AREA = {"meeting": "#8a7246", "apartment": "#7c6a4c", "hotel": "#4e6288", "mall": "#6c6f78",
        "restaurant": "#8c3a32", "office": "#3c64a0", "passage": "#8e2626", "mansion": "#3f7a52",
        "hospital": "#5c8a8a", "lab": "#3c8080", "subway": "#5c5e8c", "chemical": "#8a7a36",
        "site": "#8a5630", "sewer": "#2e6c6c"}

SYMBOLS = {}


def symbol(name, frames=1, labels=None):
    s = Symbol(frames, labels)
    SYMBOLS[name] = s
    return s


def unhit(cmds):
    return [dict(c, hit=False) for c in cmds]


# ---------------------------------------------------------------- the floor plans

class Plan:
    """One floor laid out in the big map's window units."""

    def __init__(self, floor, world):
        self.floor = floor
        self.cells = PL.cells(floor)
        cols, rows = PL.size(floor)
        ww, wh = WINDOW[2], WINDOW[3]
        self.cell = min(MAX_CELL, (ww - 40) / cols, (wh - 40) / rows)
        self.gap = self.cell * 0.28
        self.ox = (ww - cols * self.cell) / 2
        self.oy = (wh - rows * self.cell) / 2
        self.world = world
        self.marks = {}
        self.bridges = {}  # side -> True when the rooms sit side by side (a bridge across a vertical gap)
        self._place_marks()

    def box(self, room):
        """The room's rectangle: its cells less half the gap on every side."""
        c0, r0, c1, r1 = self.cells[room]
        g = self.gap / 2
        return (self.ox + c0 * self.cell + g, self.oy + r0 * self.cell + g,
                (c1 - c0 + 1) * self.cell - 2 * g, (r1 - r0 + 1) * self.cell - 2 * g)

    def centre(self, room):
        x, y, w, h = self.box(room)
        return x + w / 2, y + h / 2

    def _free(self, p, taken):
        return all(math.hypot(p[0] - q[0], p[1] - q[1]) >= K.DOOR_R * 2.2 for q in taken)

    def _stub(self, room, toward=None):
        """A place on the room's edge for a door mark that has no room beside it."""
        x, y, w, h = self.box(room)
        c0, r0, c1, r1 = self.cells[room]
        taken = list(self.marks.values())
        cands = []
        for i in range(c1 - c0 + 1):
            cx = x + (i + 0.5) * (w / (c1 - c0 + 1))
            cands += [((cx, y), (0, -1)), ((cx, y + h), (0, 1))]
        for j in range(r1 - r0 + 1):
            cy = y + (j + 0.5) * (h / (r1 - r0 + 1))
            cands += [((x, cy), (-1, 0)), ((x + w, cy), (1, 0))]
        # the quarters of long edges as a reserve
        for t in (0.25, 0.75):
            cands += [((x + w * t, y), (0, -1)), ((x + w * t, y + h), (0, 1)),
                      ((x, y + h * t), (-1, 0)), ((x + w, y + h * t), (1, 0))]

        # the corners, last
        for px, py in ((x, y), (x + w, y), (x, y + h), (x + w, y + h)):
            cands.append(((px, py), (1 if px > x else -1, 0)))

        def score(c):
            (px, py), (dx, dy) = c
            # an edge with another room right behind it is a poor place for a way out
            nx, ny = px + dx * self.gap, py + dy * self.gap
            blocked = any(bx - 1 <= nx <= bx + bw + 1 and by - 1 <= ny <= by + bh + 1
                          for r, (bx, by, bw, bh) in ((r, self.box(r)) for r in self.cells) if r != room)
            s = 10 if blocked else 0
            if toward is not None:
                tx, ty = toward[0] - px, toward[1] - py
                k = math.hypot(tx, ty) or 1
                s -= 3 * (dx * tx + dy * ty) / k
            else:
                s += {(0, -1): 0, (1, 0): 0.5, (-1, 0): 0.7, (0, 1): 1}[(dx, dy)]
            return s

        for (p, d) in sorted(cands, key=score):
            if self._free(p, taken):
                return p
        return cands[0][0]

    def _place_marks(self):
        f = self.floor
        floor_of = W.floor_of
        between = {}
        for a, b, ra, rb in W.PAIRS:
            if floor_of(ra) == floor_of(rb) == f and ra != rb and a not in PL.LONG:
                between.setdefault(tuple(sorted((ra, rb))), []).append(a)
        for (ra, rb), sides in sorted(between.items()):
            (x0, y0), (x1, y1) = PL.touching(self.cells[ra], self.cells[rb])
            for k, s in enumerate(sorted(sides)):
                t = (k + 1) / (len(sides) + 1)
                self.marks[s] = (self.ox + (x0 + (x1 - x0) * t) * self.cell, self.oy + (y0 + (y1 - y0) * t) * self.cell)
                self.bridges[s] = x0 == x1
        # one mark for a door inside one room; one at each end of a long or cross-floor door
        for a, b, ra, rb in W.PAIRS:
            if ra == rb and floor_of(ra) == f:
                self.marks[a] = self._stub(ra)
                continue
            for side, room, other in ((a, ra, rb), (b, rb, ra)):
                if floor_of(room) != f or side in self.marks:
                    continue
                if floor_of(other) == f and a not in PL.LONG:
                    continue
                toward = self.centre(other) if floor_of(other) == f else None
                self.marks[side] = self._stub(room, toward)
        for side, room in sorted(W.SINGLE_SIDES.items()):
            if floor_of(room) == f:
                self.marks[side] = self._stub(room)


def room_views(world, room):
    return len(world["rooms"][str(room)]["views"])


def build_room(prefix, plan, room, hit):
    """m<room>: the shape `r` (tinted by the map) and the view markers c1..c8, origin at the box's top left."""
    x, y, w, h = plan.box(room)
    shape = symbol("%sRoomShape%d" % (prefix, room), ROOM_FRAMES)
    rr = min(6, plan.cell * 0.1)
    body = [rect(0, 0, w, h, "#ffffff", 0.6, radius=rr, hit=hit)]
    edge = [line(round_rect_points(0.75, 0.75, w - 1.5, h - 1.5, rr), "#ffffff", 1.5, 1, closed=True, hit=False),
            line(round_rect_points(3.5, 3.5, w - 7, h - 7, max(1, rr - 2)), "#ffffff", 1, 0.35, closed=True,
                 hit=False)]
    # frame 1 is the still look; the rest pulse (the current room and the objective play it),
    # never dimmer than the still look, so the current room reads as a lit room at every frame
    half = ROOM_FRAMES // 2 + 1
    shape.shapes(body, keys=[{"f": 1, "alpha": 0.5}, {"f": 2, "alpha": 0.75}, {"f": half, "alpha": 1},
                             {"f": ROOM_FRAMES, "alpha": 0.8}])
    shape.shapes(edge)
    m = symbol("%sRoom%d" % (prefix, room))
    m.clip("r", "%sRoomShape%d" % (prefix, room))
    n = min(MAX_MARKERS, room_views(plan.world, room))
    radius = max(4, min(w, h) * 0.5 - 8)
    mark_scale = round(max(1, min(1.8, plan.cell / 50)), 2)  # bigger rooms, bigger markers
    for i, (px, py) in enumerate(K.ring_points(n, radius) if n > 1 else [(0, 0)], start=1):
        deg = 360 * (i - 1) / n if n > 1 else 0  # the wedge points outwards
        m.layers.append({"symbol": prefix + "ViewMark", "name": "c%d" % i, "x": round(w / 2 + px, 1),
                         "y": round(h / 2 + py, 1), "rotation": round(deg, 1), "scale": mark_scale, "alpha": 0,
                         "mouse": False})
    return m


def floor_ground(plan, area_of):
    """di: the plan's ground, shown once the floor plan is revealed: area washes, the ways between
    rooms, every room."""
    out = []
    for room in sorted(plan.cells):
        x, y, w, h = plan.box(room)
        c = AREA.get(area_of(room), L.FOG)
        pad = plan.gap / 2
        out.append(rect(x - pad, y - pad, w + 2 * pad, h + 2 * pad, c, 0.16, hit=False))
    k = plan.gap + 6
    for side, across in sorted(plan.bridges.items()):
        mx, my = plan.marks[side]
        if across:
            out.append(rect(mx - k / 2, my - 5, k, 10, L.FOG_HI, 0.3, hit=False))
        else:
            out.append(rect(mx - 5, my - k / 2, 10, k, L.FOG_HI, 0.3, hit=False))
    for room in sorted(plan.cells):
        x, y, w, h = plan.box(room)
        out.append(rect(x, y, w, h, "#0c1118", 0.9, radius=3, hit=False))
        out.append(line(round_rect_points(x, y, w, h, 3), L.FOG_HI, 1, 0.45, closed=True, hit=False))
    return out


def floor_base(plan):
    """map: the outline of the floor, drawn white; the map tints it black (hidden) or lightens it.
    It draws no room, so a dark plan gives away nothing of the rooms not yet seen."""
    cols, rows = PL.size(plan.floor)
    x0, y0 = plan.ox - 8, plan.oy - 8
    w, h = cols * plan.cell + 16, rows * plan.cell + 16
    out = [line(round_rect_points(x0, y0, w, h, 6), "#ffffff", 1.5, 0.6, closed=True, hit=False),
           line(round_rect_points(x0 + 4, y0 + 4, w - 8, h - 8, 4), "#ffffff", 1, 0.25, closed=True, hit=False)]
    for cx, cy in ((x0, y0), (x0 + w, y0), (x0, y0 + h), (x0 + w, y0 + h)):
        out.append(diamond(cx, cy, 3, "#ffffff", 0.6, hit=False))
    return out


def objective_overlay(plan):
    """_map: a magenta frame round the whole floor, for an objective somewhere on it."""
    cols, rows = PL.size(plan.floor)
    x0, y0, w, h = plan.ox - 14, plan.oy - 14, cols * plan.cell + 28, rows * plan.cell + 28
    out = [line(round_rect_points(x0, y0, w, h, 8), "#ff00ff", 2, 0.9, closed=True, hit=False),
           line(round_rect_points(x0 - 4, y0 - 4, w + 8, h + 8, 10), "#ff00ff", 1, 0.35, closed=True, hit=False)]
    for cx, cy in ((x0, y0), (x0 + w, y0), (x0, y0 + h), (x0 + w, y0 + h)):
        out.append(diamond(cx, cy, 5, "#ff66ff", 0.9, hit=False))
    return out


def build_floors(prefix, plans, area_of, hit):
    """The floor clip: frame floor + 4 holds that floor's plan."""
    sym = symbol(prefix + "Floors", FLOOR_FRAMES)
    vm = symbol(prefix + "ViewMark")
    vm.shapes(K.view_mark(hit) if hit else unhit(K.view_mark(False)))
    door = symbol(prefix + "Door", K.DOOR_FRAMES)
    if hit:
        K.door_frames(door)
    else:
        K.door_dots(door)
    for floor, plan in sorted(plans.items()):
        fr = floor + 4
        cols, rows = PL.size(floor)
        if hit:
            # an invisible ground over the whole window: a click anywhere on the plan is on the map clip
            sym.shapes([rect(0, 0, WINDOW[2], WINDOW[3], "#000000", 0)], frames=fr)
        g = symbol("%sGround%d" % (prefix, fr))
        g.shapes(floor_ground(plan, area_of))
        sym.clip("di", "%sGround%d" % (prefix, fr), frames=fr, alpha=0, mouse=False)
        b = symbol("%sBase%d" % (prefix, fr))
        b.shapes(floor_base(plan))
        sym.clip("map", "%sBase%d" % (prefix, fr), frames=fr, mouse=False)
        o = symbol("%sAim%d" % (prefix, fr))
        o.shapes(objective_overlay(plan))
        sym.clip("_map", "%sAim%d" % (prefix, fr), frames=fr, alpha=0, mouse=False)
        for room in sorted(plan.cells):
            build_room(prefix, plan, room, hit)
            x, y, w, h = plan.box(room)
            e = {"symbol": "%sRoom%d" % (prefix, room), "name": "m%d" % room, "frames": fr, "x": round(x, 1),
                 "y": round(y, 1), "alpha": 0}
            if not hit:
                e["mouse"] = False
            sym.layers.append(e)
        for side, (mx, my) in sorted(plan.marks.items()):
            e = {"symbol": prefix + "Door", "name": "d%d" % side, "frames": fr, "x": round(mx, 1), "y": round(my, 1),
                 "alpha": 0}
            if not hit:
                e["mouse"] = False
            sym.layers.append(e)
    return sym


def build_letters():
    ink = symbol("MapLetterInk")
    ink.shapes(K.letter_ink())
    K.letter_frames(symbol("MapLetter", K.LETTER_FRAMES), "MapLetterInk")


def build_flags():
    f = symbol("Flag", len(K.FLAGS))
    for i, c in enumerate(K.FLAGS, start=1):
        f.shapes(K.flag(c), frames=i)
    pal = symbol("FlagPalette")
    for i, c in enumerate(K.FLAGS):
        s = symbol("FlagSwatch%d" % i, 2)
        s.shapes(K.swatch(c, False), frames=1)
        s.shapes(K.swatch(c, True), frames=2)
        pal.clip("c%d" % i, "FlagSwatch%d" % i, x=13 + i * 27, y=13)


# ---------------------------------------------------------------- the small map

def build_small_map(plans, area_of):
    w, h = SMALL_MAP
    build_floors("SmallMap", plans, area_of, hit=False)
    m = symbol("SmallMap")
    wx, wy, ww, wh = SMALL_WINDOW
    out = [rect(-3, -3, w + 6, h + 6, "#000000", 0.5, radius=4), rect(-1, -1, w + 2, h + 2, L.BRASS_LO, radius=3),
           rect(0, 0, w, h, "#0a0d13", radius=2)]
    out += G(w / 2, h / 2, w * 0.6, h * 0.6, L.FOG_DK, 0.35)
    for gx in range(20, w, 20):
        out.append(line([(gx, 2), (gx, h - 2)], L.FOG, 1, 0.1 if gx % 100 else 0.2, hit=False))
    for gy in range(20, h, 20):
        out.append(line([(2, gy), (w - 2, gy)], L.FOG, 1, 0.1 if gy % 100 else 0.2, hit=False))
    m.shapes(out)
    # the floor plan, moved by the code so the current room sits in the window's middle
    m.layers.append({"symbol": "SmallMapFloors", "name": "mc", "x": wx, "y": wy, "scale": SMALL_SCALE,
                     "mouse": False})
    deco = [line(round_rect_points(4.5, 4.5, w - 9, h - 9, 2), L.BRASS, 1, 0.3, closed=True, hit=False)]
    deco += L.corner(3, 3, 1, 1, 12) + L.corner(w - 3, h - 3, -1, -1, 12) + L.corner(w - 3, 3, -1, 1, 12) + \
        L.corner(3, h - 3, 1, -1, 12)
    deco += P.compass(w - 28, h - 30, 11)
    deco += [rect(14, -1, 58, 22, "#0a0d13", radius=2), line([(14, 21), (72, 21)], L.BRASS_LO, 1, 0.6, hit=False)]
    m.shapes(unhit(deco))
    m.text(None, "地图", 14, L.text_top(10, L.SMALL), 58, 20, L.SMALL, L.BRASS_HI, "center", mouse=False)
    m.text(None, "双击打开", w - 78, L.text_top(12, L.SMALL) - 1, 66, 18, 12, L.TEXT_DIM, "right", mouse=False)
    # the visible area: the code fits the plan into it, and a press on it drags the plan
    m.clip("window", "SmallMapWindow", x=wx, y=wy)
    symbol("SmallMapWindow").shapes([rect(0, 0, ww, wh, "#000000", 0)])


# ---------------------------------------------------------------- the big map

def vgrad(y0, y1):
    """The screen ground's colour at the height range y0..y1 (one gradient for all the frame's pieces)."""
    def at(y):
        return mix(L.INK3, "#07080c", y / L.H)
    return at(y0), at(y1)


def ground_strip(x, y, w, h):
    c0, c1 = vgrad(y, y + h)
    return [grad(x, y, w, h, c0, c1)]


def button_plate(name, label, w, h, size=L.DIALOGUE, primary=False, glow_child=None):
    b = symbol(name)
    b.shapes(L.plate(0, 0, w, h, primary))
    b.text(None, label, -w / 2, L.text_top(0, size), w, h, size, L.TEXT_HI, "center", mouse=False)
    if glow_child:
        b.clip("mc", glow_child, alpha=0, mouse=False)
    return b


def arrow_button(name, up):
    b = symbol(name)
    b.shapes(L.plate(0, 0, 30, 30))
    s = 1 if up else -1  # the apex at -4 (up the screen) for the button that goes up
    b.shapes([poly([(-6, 3 * s), (0, -4 * s), (6, 3 * s)], L.BRASS_HI)])
    return b


def zoom_button(name, plus):
    b = symbol(name)
    b.shapes(L.plate(0, 0, 30, 30))
    from art.shapes import arc_points
    b.shapes([line(arc_points(-1.5, -1.5, 6, 6, 0, 360, 20)[:-1], L.BRASS_HI, 1.6, closed=True),
              line([(3, 3), (7.5, 7.5)], L.BRASS_HI, 2.4), rect(-5, -2.2, 7, 1.4, L.BRASS_HI)])
    if plus:
        b.shapes([rect(-2.2, -5, 1.4, 7, L.BRASS_HI)])
    return b


def build_big_map(plans, area_of):
    build_floors("Map", plans, area_of, hit=True)
    wx, wy, ww, wh = WINDOW
    m = symbol("BigMap", 2)  # frame 1 closed, frame 2 open
    F = 2
    # the window's ground, under the plan
    under = [rect(wx, wy, ww, wh, "#080b11")]
    under += G(wx + ww / 2, wy + wh / 2, ww * 0.55, wh * 0.6, L.FOG_DK, 0.45)
    for gx in range(0, ww, 24):
        under.append(line([(wx + gx, wy), (wx + gx, wy + wh)], "#6f8fb0", 1, 0.05 if gx % 96 else 0.1, hit=False))
    for gy in range(0, wh, 24):
        under.append(line([(wx, wy + gy), (wx + ww, wy + gy)], "#6f8fb0", 1, 0.05 if gy % 96 else 0.1, hit=False))
    m.shapes(under, frames=F)
    m.layers.append({"symbol": "MapFloors", "name": "mc", "frames": F, "x": wx, "y": wy})
    # the frame round the window covers the plan where it runs past the window (enlarged, dragged)
    cover = ground_strip(0, 0, L.W, wy) + ground_strip(0, wy + wh, L.W, L.H - wy - wh) + \
        ground_strip(0, wy, wx, wh) + ground_strip(wx + ww, wy, L.W - wx - ww, wh)
    cover += [rect(0, 0, L.W, 2, L.BRASS_LO, hit=False), rect(0, L.H - 2, L.W, 2, L.BRASS_LO, hit=False)]
    cover += unhit(G(330, 20, 380, 60, L.BRASS, 0.05))
    cover += [rect(wx - 3, wy - 3, ww + 6, 3, L.BRASS_LO), rect(wx - 3, wy + wh, ww + 6, 3, L.BRASS_LO),
              rect(wx - 3, wy, 3, wh, L.BRASS_LO), rect(wx + ww, wy, 3, wh, L.BRASS_LO)]
    cover += [line([(wx + 0.5, wy + 0.5), (wx + ww - 0.5, wy + 0.5), (wx + ww - 0.5, wy + wh - 0.5),
                    (wx + 0.5, wy + wh - 0.5)], L.BRASS, 1, 0.35, closed=True, hit=False)]
    for cx, cy, sx, sy in ((wx + 5, wy + 5, 1, 1), (wx + ww - 5, wy + 5, -1, 1), (wx + 5, wy + wh - 5, 1, -1),
                           (wx + ww - 5, wy + wh - 5, -1, -1)):
        cover += unhit(L.corner(cx, cy, sx, sy, 14))
    cover += unhit(P.compass(wx + ww - 34, wy + wh - 36, 14))
    # the bar under the window: floors, zoom and flags
    cover += [rect(wx, 532, 210, 44, "#0b0d12", 0.7, radius=5),
              line(round_rect_points(wx + 0.5, 532.5, 209, 43, 5), L.BRASS_LO, 1, 0.6, closed=True, hit=False),
              rect(wx + 222, 532, 390, 44, "#0b0d12", 0.7, radius=5),
              line(round_rect_points(wx + 222.5, 532.5, 389, 43, 5), L.BRASS_LO, 1, 0.6, closed=True, hit=False)]
    m.shapes(cover, frames=F)
    m.text(None, "地图", 34, L.text_top(30, L.TITLE), 80, 36, L.TITLE, L.TEXT_HI, frames=F, mouse=False)
    m.shapes(L.ornament_rule(330, 56, 300, L.BRASS, 0.55), frames=F)
    m.text("t_line", "", 112, L.text_top(31, L.SMALL), 200, 20, L.SMALL, L.TEXT_DIM, frames=F, mouse=False)
    m.text("t_aim", "", 300, L.text_top(31, L.SMALL), 340, 20, L.SMALL, "#ff99ff", "right", frames=F, mouse=False)
    # floors: down, the label, up; then enlarge and shrink
    m.clip("btn2", "MapFloorDown", frames=F, x=wx + 22, y=554)
    m.text("t", "", wx + 40, L.text_top(554, L.BUTTON), 70, 30, L.BUTTON, L.BRASS_HI, "center", frames=F, bold=True,
           mouse=False)
    m.clip("btn1", "MapFloorUp", frames=F, x=wx + 128, y=554)
    m.clip("fd", "MapZoomIn", frames=F, x=wx + 158, y=554)
    m.clip("sx", "MapZoomOut", frames=F, x=wx + 188, y=554)
    m.text(None, "旗帜", wx + 232, L.text_top(554, L.SMALL), 40, 20, L.SMALL, L.TEXT_DIM, frames=F, mouse=False)
    m.clip("flag", "FlagPalette", frames=F, x=wx + 268, y=541)
    arrow_button("MapFloorUp", True)
    arrow_button("MapFloorDown", False)
    zoom_button("MapZoomIn", True)
    zoom_button("MapZoomOut", False)
    # the panel on the right: room, preview, door state, letters, the buttons
    sx, sy, sw, sh = SKIN
    skin = symbol("MapSkin")
    skin.shapes(L.panel(sx, sy, sw, sh, shadow=False))
    px, py, pw, ph = PREVIEW
    skin.shapes([rect(px - 4, py - 4, pw + 8, ph + 8, "#05060a", radius=3),
                 line(round_rect_points(px - 3.5, py - 3.5, pw + 7, ph + 7, 3), L.BRASS_LO, 1, 0.9, closed=True),
                 rect(px, py, pw, ph, "#0a0c12")] + unhit(L.ornament_rule(sx + sw / 2, 56, 90, L.BRASS, 0.5)))
    skin.shapes(unhit(I.at(I.footprints(), px + pw / 2, py + ph / 2, 1.2)), alpha=0.25)
    for y0 in (228, 316, 404):
        skin.shapes([rect(sx + 12, y0, sw - 24, 1, L.BRASS_LO, 0.5, hit=False)])
    m.clip("skin", "MapSkin", frames=F)
    m.text("t_room", "", sx + 12, L.text_top(36, L.DIALOGUE), sw - 24, 26, L.DIALOGUE, L.TEXT_HI, "center", frames=F,
           mouse=False)
    pic = symbol("MapPreview")
    pic.layers.append({"symbol": "ViewClip", "name": "mc", "scale": round(pw / 600, 4), "mouse": False})
    m.clip("pic", "MapPreview", frames=F, x=px, y=py, alpha=0)
    m.text(None, "门", sx + 16, L.text_top(244, L.SMALL), 60, 20, L.SMALL, L.TEXT_DIM, frames=F, mouse=False)
    m.text("t_lock", "", sx + 16, 254, sw - 32, 52, L.SMALL, L.TEXT, frames=F, multiline=True, leading=6,
           mouse=False)
    m.text(None, "符号", sx + 16, L.text_top(332, L.SMALL), 60, 20, L.SMALL, L.TEXT_DIM, frames=F, mouse=False)
    m.text("t_note", "", sx + 16, 342, sw - 32, 52, L.SMALL, L.TEXT, frames=F, multiline=True, leading=6,
           mouse=False)
    legend = symbol("MapLegend")
    for i in range(len(K.LETTERS)):
        legend.layers.append({"symbol": "MapLetter", "name": "l%d" % (i + 1), "x": 12 + i * 26, "y": 10,
                              "scale": 1.4, "mouse": False})
    m.text(None, "符号门图例", sx + 16, L.text_top(420, L.SMALL), 120, 20, L.SMALL, L.TEXT_DIM, frames=F,
           mouse=False)
    m.clip("note", "MapLegend", frames=F, x=sx + 10, y=436)
    glow = symbol("MapGoGlow")
    glow.shapes(unhit(G(0, 0, 100, 34, L.LAMP, 0.9, rings=5)) +
                [line(round_rect_points(-92 / 2 - 3, -19, 98, 38, 7), L.LAMP, 1.5, 0.9, closed=True, hit=False)])
    button_plate("MapGo", "前往", 92, 32, primary=True, glow_child="MapGoGlow")
    button_plate("MapBack", "返回", 92, 32)
    m.clip("go", "MapGo", frames=F, x=sx + sw / 2 - 52, y=526)
    m.clip("back", "MapBack", frames=F, x=sx + sw / 2 + 52, y=526)
    m.text(None, "选择到过的房间，点击“前往”", sx + 10, L.text_top(560, 12), sw - 20, 18, 12, L.TEXT_DIM, "center",
           frames=F, mouse=False)
    m.clip("window", "BigMapWindow", frames=F, x=wx, y=wy, mouse=False)
    symbol("BigMapWindow").shapes([rect(0, 0, ww, wh, "#000000", 0, hit=False)])


# ---------------------------------------------------------------- main

def build(world):
    area = {int(r): v["area"] for r, v in world["rooms"].items()}
    plans = {f: Plan(f, world) for f in sorted(W.FLOORS)}
    build_letters()
    build_flags()
    build_small_map(plans, area.get)
    build_big_map(plans, area.get)
    return plans


def check(plans):
    problems = PL.check(W.FLOORS, W.PAIRS)
    for f, plan in plans.items():
        for side, (x, y) in plan.marks.items():
            for other, (ox, oy) in plan.marks.items():
                if other < side and math.hypot(x - ox, y - oy) < K.DOOR_R * 2:
                    problems.append("floor %d: marks d%d and d%d overlap" % (f, side, other))
    return problems


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=OUT)
    ap.add_argument("--check", action="store_true", help="check the plans only")
    args = ap.parse_args()
    with open(WORLD, encoding="utf-8") as f:
        world = json.load(f)
    plans = build(world)
    problems = check(plans)
    if problems:
        for p in problems:
            print("make_map: " + p, file=sys.stderr)
        sys.exit(1)
    if args.check:
        print("plans ok: %d floors, %d rooms, %d door marks" % (
            len(plans), sum(len(p.cells) for p in plans.values()), sum(len(p.marks) for p in plans.values())))
        return
    write_symbols(args.out, SYMBOLS, ROOT)


if __name__ == "__main__":
    main()
