#!/usr/bin/env python3
"""Writes assets/clips/rooms.json: the view clip and every room's pictures.

The plan is assets/world/rooms.json (tools/make_world.py): per view what
the camera faces, its door sides, hotspots, item holders, puzzle clips and
furniture words. Each room becomes a symbol Room<n> with one frame per
view; ViewClip holds one frame per room number (1..166) with Room<n> or the
dark RoomNone as its camera layer `r`.

Inside a view, bottom first: the picture (RoomBg_<room>_<view>, one still
clip: the area's shared shell RoomShell_<area>_<k> under the view's own
shapes: decor, lights, shadows and furniture), a clue picture where CLUES
names one, hotspot clips h<n>, puzzle and scene clips, door clips d<side>,
item holders mc<n>, then the hidden close-up panels. Nothing drawn after a
door overlaps it.

Usage: python3 tools/make_rooms.py [--out FILE] [--room N ...]
--room builds only the rooms named (the others plain dark), for quick previews.
Deterministic: every random detail is seeded by room and view.
"""

import argparse
import json
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from art import furniture as F  # noqa: E402
from art import look as L  # noqa: E402
from art import play as P  # noqa: E402
from art import room_doors as DR  # noqa: E402
from art import room_props as RP  # noqa: E402
from art import room_walls as RW  # noqa: E402
from art import rooms as R  # noqa: E402
from art.shapes import Symbol, diamond, grad, line, mix, rect, round_rect_points  # noqa: E402
import make_world as W  # noqa: E402
from make_screens import ARROWS  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "clips", "rooms.json")
PARTS = 8  # files the room symbols are spread over
PLAN = os.path.join(ROOT, "assets", "world", "rooms.json")
FRAMES = 166  # view clip frames: frame number = room number

SYMBOLS = {}
# Clue pictures defined with the items (tools/make_items.py), drawn from the view's (0, 0):
# (room, view) -> symbol. The code box's clue is projected on the meeting room's screen.
CLUES = {(1, 2): "Clue_CodeBox", (135, 1): "Clue_Heel",
         # the dial puzzles' clues (tools/make_dials.py)
         (44, 2): "Clue_Cards", (135, 2): "Clue_Bullets", (37, 2): "Clue_Knocks"}
DOOR_DRAWINGS = {}  # a door's drawing -> its symbol
KINDS = {"red": W.RED_SIDES, "lift": W.LIFT_SIDES, "stairs": W.STAIR_SIDES, "hole": W.HOLE_SIDES,
         "sealed": set(W.SINGLE_SIDES)}


def symbol(name, frames=1):
    s = Symbol(frames)
    SYMBOLS[name] = s
    return s


# ---------------------------------------------------------------- geometry helpers

def cmd_points(c):
    """Corner points of a command's box (for bounds)."""
    if "rect" in c or "grad" in c:
        x, y, w, h = c.get("rect") or c.get("grad")
        return [(x, y), (x + w, y + h)]
    if "ellipse" in c or "radial" in c:
        x, y, rx, ry = c.get("ellipse") or c.get("radial")
        return [(x - rx, y - ry), (x + rx, y + ry)]
    pts = c.get("poly") or c.get("line")
    wd = c.get("width", 1) / 2 if "line" in c else 0
    out = []
    for i in range(0, len(pts), 2):
        out += [(pts[i] - wd, pts[i + 1] - wd), (pts[i] + wd, pts[i + 1] + wd)]
    return out


def bounds(cmds):
    pts = [p for c in cmds for p in cmd_points(c)]
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


def shift(cmds, dx, dy):
    """The commands moved by (dx, dy) (a door's picture into its own top-left origin)."""
    out = []
    for c in cmds:
        c = dict(c)
        for k in ("rect", "grad", "ellipse", "radial"):
            if k in c:
                v = list(c[k])
                v[0], v[1] = R_n(v[0] + dx), R_n(v[1] + dy)
                c[k] = v
        for k in ("poly", "line"):
            if k in c:
                c[k] = [R_n(v + (dx if i % 2 == 0 else dy)) for i, v in enumerate(c[k])]
        out.append(c)
    return out


def R_n(v):
    from art.shapes import n
    return n(v)


def clip_box(cmds, lo=1, hi_x=599, hi_y=399):
    """Keeps a command list inside the view: polygons are clamped point by point."""
    out = []
    for c in cmds:
        c = dict(c)
        for k in ("poly", "line"):
            if k in c:
                c[k] = [R_n(min(hi_x if i % 2 == 0 else hi_y, max(lo, v))) for i, v in enumerate(c[k])]
        for k in ("rect", "grad"):
            if k in c:
                x, y, w, h = c[k]
                x0, y0 = max(lo, x), max(lo, y)
                x1, y1 = min(hi_x, x + w), min(hi_y, y + h)
                if x1 <= x0 or y1 <= y0:
                    c = None
                    break
                c[k] = [R_n(x0), R_n(y0), R_n(x1 - x0), R_n(y1 - y0)]
        if c is None:
            continue
        for k in ("ellipse",):
            if k in c:
                x, y, rx, ry = c[k]
                rx = min(rx, x - lo, hi_x - x)
                ry = min(ry, y - lo, hi_y - y)
                if rx <= 0 or ry <= 0:
                    c = None
                    break
                c[k] = [x, y, R_n(rx), R_n(ry)]
        if c is not None:
            out.append(c)
    return out


def overlap(a, b, pad=0):
    return a[0] < b[2] + pad and b[0] < a[2] + pad and a[1] < b[3] + pad and b[1] < a[3] + pad


def solid(cmds):
    """A picture whose every part counts for clicks (the background, doors)."""
    out = []
    for c in cmds:
        c = dict(c)
        c.pop("hit", None)
        out.append(c)
    return out


# ---------------------------------------------------------------- puzzle clips

# The furniture word each puzzle number stands for in a view, by keyword;
# the first word of the view holding one of them is drawn as the clip.
PUZZLE_WORDS = {
    1: ("star",), 4: ("claw",), 6: (), 7: ("stock machine",), 8: ("electric box",), 9: ("pipe",),
    11: ("talisman",), 12: ("seven-picture",), 13: ("fume hood", "gas vent"), 15: ("television",),
    16: ("coffin",), 17: ("keypad",), 18: ("lever box",), 19: ("five-lever",), 20: ("painting",),
    21: ("nine slots",), 22: ("tiled wall",), 23: ("keypad",), 24: ("chalkboard",), 25: ("cardboard",),
    26: ("blackjack",), 28: ("card reader",), 29: ("trend chart",), 30: ("card-dial",), 31: ("keypad cabinet",),
    32: ("whiteboard",), 33: ("painting",), 34: ("computer screen", "screen saver"),
}
# What a puzzle's object looks like when the view's words do not name it.
PUZZLE_FALLBACK = {
    1: "small star on the wall", 6: "number lock", 11: "talisman", 15: "television", 16: "coffin",
    17: "keypad", 23: "keypad", 33: "painting",
}
# Small clue and effect clips: (kind, size w x h, elevation, what they look like)
SMALL_CLIPS = {
    "t_m23": ("ground", (120, 80), 0, "note"), "t_m18": ("wall", (150, 56), 150, "scrawl"),
    "t_m17": ("wall", (56, 30), 110, "scrawl"), "t_m31": ("wall", (260, 150), 120, "scrawl"),
    "t_m12": ("wall", (176, 45), 170, "note"), "t_m1": ("ground", (120, 30), 0, "scrawl_red"),
    "s_t_m32": ("wall", (30, 26), 210, "note"),
    "p_m8": ("wall", (64, 30), 300, "display"), "g_m8": ("wall", (40, 40), 260, "lamp"),
    "sg_m8": ("wall", (36, 36), 60, "spark"),
    # the stick the story hands over once he looks for a weapon (route 3); item 100 hides it once taken
    "stick": ("ground", (44, 150), 0, "stick"),
}


def puzzle_items(view):
    """The puzzle and scene clips of a view: (clip name, symbol, role, word or None)."""
    names = view["puzzles"]
    words = [w for w in view["furniture"]]
    used = set()
    out = []
    for nm in names:
        if nm in ("pic",) or nm.startswith("p") and nm[1:].isdigit():
            out.append((nm, "Scene_" + nm, "scene", None))
            continue
        if nm == "fog":
            out.append((nm, "Scene_fog", "fog", None))
            continue
        if nm in SMALL_CLIPS:
            word = None
            for w in words:
                if w not in used and (("digits" in w or "numbers" in w) and nm in ("t_m18", "t_m31")
                                      or "inscription" in w and nm == "t_m1"):
                    word = w
            if word:
                used.add(word)
            out.append((nm, ("Scene_" if nm == "stick" else "Miti_") + nm, "small", word))
            continue
        if (nm.startswith("m") or nm.startswith("t_m")) and ("s_" + nm) in names:
            out.append((nm, "Miti_" + nm, "panel", None))  # a close-up, opened from its second copy
            continue
        num = int(nm.lstrip("s_m"))
        word = None
        for w in words:
            if w not in used and any(k in w for k in PUZZLE_WORDS.get(num, ())) and not F.is_door_word(w):
                word = w
                break
        if word:
            used.add(word)
        out.append((nm, "Miti_" + nm, "object", word or PUZZLE_FALLBACK.get(num, "keypad")))
    return out, used


# ---------------------------------------------------------------- layout

class Item:
    """One thing to draw: a door, furniture, a puzzle object or the thing a hotspot looks at."""

    def __init__(self, word, kind, size, elev, fn, role="furniture", clip=None):
        self.word, self.kind, self.elev, self.fn = word, kind, elev, fn
        self.w, self.h, self.d = size
        self.role, self.clip = role, clip
        self.place = None      # ("back", X) / ("left", z_far) / ("right", z_near) / ("floor", X, Z)
        self.box = None        # screen bounds once drawn
        self.front = None      # screen rect of the front face (puzzle clips)
        self.pen = None


def door_item(side, word, area, facing, spare_words):
    style = DR.style_of(word, side, KINDS, area)
    if side in W.HOLE_SIDES and not word:
        if "window" in spare_words:
            style = "window"
        elif "窗" in facing:
            style = "broken_window" if "破" in facing else "window"
    if style in DR.FLOOR_STYLES:
        w, d = DR.FLOOR_SIZES[style]
        it = Item(word, "floordoor", (w, 0, d), 0, None, "door", "d%d" % side)
    else:
        w, h, e = DR.SIZES[style]
        it = Item(word, "door", (w, h, 0), e, None, "door", "d%d" % side)
    it.style, it.side = style, side
    return it


def assign_doors(view, area):
    """Door sides matched to the view's door words: by kind first, then in order."""
    sides = list(view["doors"])
    words = [w for w in view["furniture"] if F.is_door_word(w)]
    spare = [w for w in view["furniture"] if not F.is_door_word(w)]
    chosen = {}

    def take(pred):
        for w in words:
            if pred(w):
                words.remove(w)
                return w
        return None

    for s in sides:
        if s in W.RED_SIDES:
            chosen[s] = take(lambda w: w.startswith("red door"))
        elif s in W.LIFT_SIDES:
            chosen[s] = take(lambda w: "lift" in w)
        elif s in W.STAIR_SIDES:
            chosen[s] = take(lambda w: w.startswith("stairs"))
        elif s in W.HOLE_SIDES:
            # ladders and hatches in these views belong to the ordinary sides
            chosen[s] = take(lambda w: any(k in w for k in ("hole", "window", "vent")))
        elif s in W.SINGLE_SIDES:
            chosen[s] = take(lambda w: w.startswith("sealed"))
    for s in sides:
        if s not in chosen:
            chosen[s] = take(lambda w: not w.startswith(("red door", "sealed", "hole", "vent", "broken window"))) or \
                (words.pop(0) if words else None)
    return [door_item(s, chosen[s], area, view["facing"], spare) for s in sides], words


def close_kind(room, view):
    targets = {t for v in room["views"] for _, t in v["hotspots"]}
    if view["view"] in targets:
        return "close" if not view["doors"] else "near"
    return "room"


CAM_K = {"room": 0.5, "near": 0.6, "close": 0.74}


def build_items(room, view):
    area = room["area"]
    doors, _ = assign_doors(view, area)
    puzzles, used = puzzle_items(view)
    items = []
    for w in view["furniture"]:
        if F.is_door_word(w) or w in used:
            continue
        kind, size, elev, fn = F.lookup(w)
        items.append(Item(w, kind, size, elev, fn))
    # chairs gather round the table of the view; the lazy susan turns on the round table
    tables = [it for it in items if it.kind == "floor" and any(k in it.word for k in ("table", "desk"))
              and "coffee" not in it.word]
    # a dining or meeting table stands among its chairs even where the words name none
    if tables and not any("chair" in it.word or it.word == "stool" for it in items) and \
            any(k in tables[0].word for k in ("dining", "round", "conference")):
        kind, size, elev, fn = F.lookup("chairs")
        items.append(Item("chairs", kind, size, elev, fn))
    for it in list(items):
        if tables and it.kind == "floor" and ("chair" in it.word or it.word == "stool") and "armchair" not in it.word \
                and "wheelchair" not in it.word:
            it.kind, it.host = "chairs", tables[0]
        if "lazy susan" in it.word:
            items.remove(it)
            for t in tables:
                if "round" in t.word:
                    t.fn = F._d(F.round_table, susan=True)
    for name, sym, role, word in puzzles:
        if role in ("object",):
            kind, size, elev, fn = F.lookup(word)
            if kind in ("on", "ground") and role == "object" and size[1] < 40:
                kind = "wall"
            if word == "number lock":
                kind, size, elev, fn = "onclip", (26, 30, 6), 0, F._d(F.panel, kind="dials")
            it = Item(word, kind, size, elev, fn, "puzzle", name)
            it.symbol = sym
            items.append(it)
        elif role == "small":
            kind, (w_, h_), elev, look = SMALL_CLIPS[name]
            # clues lying on the floor stand in the room like any floor thing, facing the viewer
            it = Item(word or look, kind if kind != "ground" else "floor", (w_, h_, 20), elev, None, "puzzle", name)
            it.symbol, it.look = sym, look
            items.append(it)
        elif role == "scene":
            it = Item(name, "scene", (0, 0, 0), 0, None, "scene", name)
            it.symbol = sym
            items.append(it)
        else:  # hidden panels and the fog
            it = Item(name, role, (0, 0, 0), 0, None, role, name)
            it.symbol = sym
            items.append(it)
    # hotspots: the thing the hotspot looks closer at, taken from its target view
    for h, target in view["hotspots"]:
        tv = room["views"][target - 1]
        cands = [w for w in tv["furniture"] if not F.is_door_word(w) and F.lookup(w)[0] not in ("ceiling", "rail")]
        word = cands[0] if cands else (tv["furniture"][0] if tv["furniture"] else "shelves")
        # the mark the target view looks at may already be on this wall as a puzzle clip (the small
        # star): the hotspot is then the plaque under it, so the player sees one mark, not two
        twin = next((it for it in items if it.role == "puzzle" and it.fn is not None and it.fn is F.lookup(word)[3]),
                    None)
        if twin is not None and twin.kind == "wall":
            word = "inscription plaque"
        host = None
        for it in items:
            if it.word == word and it.role in ("furniture", "puzzle") and not getattr(it, "hot", None):
                host = it
                break
        if host is None:
            kind, size, elev, fn = F.lookup(word)
            if kind in ("ceiling", "rail", "on") or fn is None:
                kind, size, elev, fn = F.lookup("shelves")
            if len(view["doors"]) >= 2 and kind in ("stand", "floor"):
                # a crowded wall: the thing only hints at what the closer view shows, at a smaller size
                size = tuple(v * 0.6 for v in size)
            host = Item(word, kind, size, elev, fn, "furniture")
            items.append(host)
        if word == "inscription plaque" and twin is not None:
            host.under, twin.pair = twin, host
        host.hot = h
    return doors, items


def plan_view(room, view, cam, doors, items, variant):
    """Places doors and things; variant 0..2 moves doors from the back wall to the sides."""
    back = []      # (x0, x1, y0, y1) world rectangles taken on the back wall
    placed_doors = []
    # the corners stay free: things there would hide behind the back wall's edges
    side_cursor = {"left": cam.zb - 110, "right": cam.zb - 110}
    zmin = R.D * 1.12
    door_back = [d for d in doors if d.kind == "door"]
    on_sides = []
    if variant >= 1 and len(door_back) > 1:
        on_sides = door_back[1:]
    if variant >= 2:
        on_sides = door_back[:]
    back_doors = [d for d in door_back if d not in on_sides]
    # big things against the back wall share it with the doors
    stands = [it for it in items if it.kind == "stand" and (it.role != "furniture" or True)]
    floor = [it for it in items if it.kind in ("floor",)]
    walls = [it for it in items if it.kind == "wall"]
    row = back_doors + stands
    zoom = 1.0
    if cam.k >= 0.7 and not back_doors:
        total = sum(i.w for i in row + walls) or 1
        tallest = max([i.h + (i.elev if i.kind == "wall" else 0) for i in row + walls] or [1])
        zoom = max(1.0, min(2.2, 420 / total, 330 / tallest))
        for it in row + walls:
            it.w, it.h, it.d = it.w * zoom, it.h * zoom, it.d * zoom
            if it.kind == "wall":
                it.elev = max(30, min(CEIL_ROOM - it.h - 20, 210 - it.h / 2))
    # keep the row's order as the words list it, doors where their words stood
    total = sum(i.w for i in row)
    while total > 540 and stands:
        it = stands.pop()
        row.remove(it)
        total -= it.w
        it.kind = "stand_side"
    gap = (560 - total) / (len(row) + 1) if row else 0
    x = -280 + gap
    for it in row:
        it.place = ("back", x + it.w / 2)
        h = it.h + it.elev
        back.append((x, x + it.w, it.elev, h))
        x += it.w + gap
    # wall things: a free spot on the back wall, near a door for keypads and panels
    for it in walls:
        spot = None
        near = any(k in it.word for k in ("keypad", "call panel", "card", "lever", "button", "reader"))
        xs = list(range(0, 281, 10))
        cands = [c for x0 in xs for c in ((x0, -x0) if x0 else (0,))]
        if getattr(it, "hot", None) or getattr(it, "pair", None):
            # a hotspot keeps off the view's middle, where a click means "nothing here"
            if it.w > 200:
                it.w, it.h = 200, it.h * 200 / it.w
            ww = max(it.w, it.pair.w) if getattr(it, "pair", None) else it.w
            cands = [c for c in cands if abs(c) >= ww / 2 + 16] + cands
        mark = getattr(it, "under", None)
        if mark is not None and mark.place:
            it.elev = max(20, mark.elev - it.h - 12)
            cands = [mark.place[1]] + cands
        if near and back_doors:
            bx = back_doors[0].place[1] + back_doors[0].w / 2 + 20 + it.w / 2
            cands = [bx + k * 10 for k in range(0, 20)] + [back_doors[0].place[1] - back_doors[0].w / 2 - 20 - it.w / 2
                                                           - k * 10 for k in range(20)] + cands
        pair = getattr(it, "pair", None)
        for X in cands:
            r = (X - it.w / 2, X + it.w / 2, it.elev, it.elev + it.h)
            if pair is not None:
                # the mark keeps room under it for its plaque
                r = (X - max(it.w, pair.w) / 2, X + max(it.w, pair.w) / 2, it.elev - pair.h - 12, it.elev + it.h)
            if r[0] < -290 or r[1] > 290 or r[3] > CEIL_ROOM - 10:
                continue
            if all(not (r[0] < b[1] + 12 and b[0] < r[1] + 12 and r[2] < b[3] + 12 and b[2] < r[3] + 12) for b in back):
                spot = X
                break
        if spot is None and it.role == "puzzle":
            # a puzzle clip must show: over furniture if need be, never over a door
            for X in cands:
                r = (X - it.w / 2, X + it.w / 2)
                if r[0] >= -290 and r[1] <= 290 and all(
                        not (r[0] < d.place[1] + d.w / 2 + 10 and d.place[1] - d.w / 2 - 10 < r[1]) for d in back_doors):
                    spot = X
                    break
            spot = 0 if spot is None else spot
        if spot is None:
            it.kind = "wall_side"
        else:
            it.place = ("back", spot)
            back.append((spot - it.w / 2, spot + it.w / 2, it.elev, it.elev + it.h))
    # side walls: the doors moved off the back, then what did not fit
    side_order = ["left", "right"]
    side_used = {"left": [], "right": []}
    back_door_rects = [screen_rect(cam, [(d.place[1] - d.w / 2 - 14, d.elev + d.h + 40, cam.zb),
                                         (d.place[1] + d.w / 2 + 14, d.elev, cam.zb)]) for d in back_doors]
    for it in on_sides + [i for i in items if i.kind in ("stand_side", "wall_side")]:
        if it.role == "puzzle":
            # puzzle clips stay facing the viewer: put them in front of the back wall instead
            it.kind = "floor" if it.h > 60 else "wall"
            if it.kind == "floor":
                floor.append(it)
            continue
        for s in side_order:
            if it.role == "door":
                # a door on a side wall comes nearer, where it is wide enough to read
                z_far = min(side_cursor[s], R.D * 1.12 + it.w + 40)
            else:
                # other things take the first free stretch from the back, clear of the doors' frames
                z_far = cam.zb - 110

                def clash(zf):
                    if any(zf + 40 > a and zf - it.w - 40 < b for a, b in side_used[s]):
                        return True
                    x = -R.HALF if s == "left" else R.HALF
                    r = screen_rect(cam, [(x, it.elev + it.h + 12, zf), (x, it.elev, zf - it.w)])
                    return any(overlap(r, b, 6) for b in back_door_rects)
                while z_far - it.w > zmin and clash(z_far):
                    z_far -= 10
            z_near = z_far - it.w
            if z_near > zmin and not any(z_far + 40 > a and z_near - 40 < b for a, b in side_used[s]):
                it.place = (s, z_far)
                side_used[s].append((z_near, z_far))
                if it.role == "door":
                    side_cursor[s] = min(side_cursor[s], z_near - 40)
                break
        else:
            it.place = ("left", max(zmin + it.w, side_cursor["left"]))
        side_order.reverse()
    # things free in the room, away from the doors on the view
    door_rects = []
    for d in door_back:
        if d not in on_sides:
            X0, X1 = d.place[1] - d.w / 2 - 14, d.place[1] + d.w / 2 + 14
            door_rects.append(screen_rect(cam, [(X0, d.elev + d.h + 40, cam.zb), (X1, d.elev, cam.zb)]))
    for d in on_sides:
        if d.place:
            door_rects.append(side_rect(cam, d))
    taken = []
    arrows = arrow_rects(view)
    n = len(floor)
    for i, it in enumerate(floor):
        Z = cam.zb - 120 - it.d - (40 if cam.k < 0.55 else 0)
        Z = max(R.D * 1.02, Z)
        X = 0 if n == 1 else -160 + 320 * i / (n - 1)
        if it.role == "puzzle" and "coffin" in it.word:
            # right in front of the door it blocks, low enough to leave the door clear
            X = back_doors[0].place[1] if back_doors else 0
            it.place = ("floor", max(-R.HALF + it.w / 2 + 10, min(R.HALF - it.w / 2 - 10, X)), R.D * 1.0 + 2)
            taken.append(floor_rect(cam, it, it.place[1], it.place[2]))
            continue
        lim = max(0, R.HALF - it.w / 2 - 10)
        best = None
        for dz in (0, -60, -120):
            for dx in [0] + [k * s_ for k in range(20, 400, 20) for s_ in (1, -1)]:
                Xc = max(-lim, min(lim, X + dx))
                Zc = max(R.D * 1.02, Z + dz)
                r = floor_rect(cam, it, Xc, Zc)
                clear = door_rects + taken + (arrows if (it.clip or "").startswith("t_m") else [])
                if all(not overlap(r, b, -4) for b in clear):
                    best = (Xc, Zc, r)
                    break
            if best:
                break
        if best is None:
            best = (X, Z, floor_rect(cam, it, X, Z))
        it.place = ("floor", best[0], best[1])
        taken.append(best[2])
    for it in doors:
        if it.kind == "floordoor":
            it.place = ("floor", 0 if not floor else 180, R.D * 1.35)
            taken.append(floor_rect(cam, it, it.place[1], it.place[2]))
    # what the walls and the floor hold, for the decor that fills the rest
    used = {"left": [], "right": []}
    for it in doors + items:
        if it.place and it.place[0] in used:
            used[it.place[0]].append((it.place[1] - it.w, it.place[1]))
    cam.taken = {"back": back, "sides": used, "floor": taken + door_rects}
    return placed_doors


CEIL_ROOM = R.CEIL


# The turning arrows over the view, by clip number: the box of each (its plate
# and glow, as the hotspot outlines draw it). A clue lying under one could be
# neither read nor clicked, so clues on the floor keep out of them.
ARROW_HALF = 53
ARROW_BOXES = {int(name[1:]): (x - ARROW_HALF, y - ARROW_HALF, x + ARROW_HALF, y + ARROW_HALF)
               for name, _, _, x, y in ARROWS}


def arrow_rects(view):
    return [ARROW_BOXES[clip] for clip, _ in view["arrows"] if clip in ARROW_BOXES]


def screen_rect(cam, pts):
    ps = [cam.p(*q) for q in pts]
    return (min(p[0] for p in ps), min(p[1] for p in ps), max(p[0] for p in ps), max(p[1] for p in ps))


def floor_rect(cam, it, X, Z):
    """The screen box of a thing standing free at (X, Z), its top face included."""
    pts = []
    for dx in (-it.w / 2, it.w / 2):
        for y in (0, it.h + it.elev):
            for z in (Z, Z + it.d):
                pts.append((X + dx, y, z))
    return screen_rect(cam, pts)


def side_rect(cam, d):
    s, z = d.place
    x = -R.HALF if s == "left" else R.HALF
    return screen_rect(cam, [(x, d.elev + d.h + 12, z), (x, d.elev, z - d.w)])


def pen_for(cam, it, pal):
    """The pen on the item's front face, and the face's size."""
    p = it.place
    w, h, d = it.w, it.h, it.d
    if it.kind == "floordoor":
        X, _, Z = p[0], None, p[2]
        plane = R.Plane((p[1] - w / 2, 0.5, p[2] + d), (1, 0, 0), (0, 0, -1), (0, -1, 0))
        return R.Pen(cam, plane)
    if p[0] == "back":
        top = it.elev + h
        plane = R.front_plane(p[1] - w / 2, top, cam.zb - max(d, 1))
    elif p[0] == "floor":
        top = h + it.elev
        plane = R.front_plane(p[1] - w / 2, top, p[2])
    elif p[0] == "left":
        plane = R.left_plane(-R.HALF + max(d, 1), it.elev + h, p[1])
    else:
        plane = R.right_plane(R.HALF - max(d, 1), it.elev + h, p[1] - w)
    return R.Pen(cam, plane)


def draw_item(cam, it, pal, rng):
    pen = pen_for(cam, it, pal)
    it.pen = pen
    cx, cy = pen.pt(it.w / 2, it.h / 2)
    pen.dim = R.dim_at(cx, cy)
    if it.fn:
        it.fn(pen, it.w, it.h, it.d, pal, rng)
    x0, y0 = pen.pt(0, 0)
    x1, y1 = pen.pt(it.w, it.h)
    it.front = (min(x0, x1), min(y0, y1), max(x0, x1), max(y0, y1))
    it.box = bounds(pen.out) if pen.out else it.front
    return pen.out


def draw_door(cam, it, pal, rng):
    pen = pen_for(cam, it, pal)
    cx, cy = pen.pt(it.w / 2, it.h / 2 if it.h else it.d / 2)
    # dims in steps, so doors alike in look and place come out alike and share one symbol
    pen.dim = round(R.dim_at(cx, cy) * 0.7 / 0.04) * 0.04
    if it.kind == "floordoor":
        DR.floor_opening(pen, it.w, it.d, pal, it.style)
        cmds = pen.out
        if it.style == "ladder_down":
            cmds += DR.ladder_rails(cam, it.place[1], it.place[2] + it.d * 0.3, pal)
    else:
        DR.DRAWERS[it.style](pen, it.w, it.h, pal)
        cmds = pen.out
    cmds = clip_box(solid(cmds))
    it.box = bounds(cmds)
    return cmds


def ceiling_things(cam, pal, words, rng):
    out = []
    pen = R.Pen(cam, R.front_plane(0, R.CEIL, cam.zb * 0.8))
    for w in words:
        lw = w.lower()
        Z = (cam.zb + R.D) / 2 + 60
        if "chandelier" in lw or "candelabra" in lw:
            p = R.Pen(cam, R.front_plane(0, R.CEIL, Z), out=out)
            p.line([(0, 0), (0, 70)], L.BRASS_LO, 2)
            p.ellipse(0, 90, 70, 16, L.BRASS_LO)
            for k in range(7):
                u = -60 + k * 20
                p.rect(u - 2, 64, 4, 20, "#e8e0c8")
                p.ellipse(u, 60, 3, 5, L.LAMP_CORE)
            p.glow(0, 70, 220, 140, L.LAMP, 0.35)
            out += RP.lamp_pool(cam, pal, 0, Z, 220, 0.16, L.LAMP)
        elif "lantern" in lw:
            for X in (-150, 0, 150):
                p = R.Pen(cam, R.front_plane(X, R.CEIL, Z), out=out)
                p.line([(0, 0), (0, 40)], "#1a0a08", 2)
                p.ellipse(0, 70, 28, 32, "#c81a1a")
                p.rect(-14, 38, 28, 6, L.BRASS)
                p.rect(-14, 96, 28, 6, L.BRASS)
                p.glow(0, 70, 90, 90, "#ff6a4a", 0.3)
                out += RP.lamp_pool(cam, pal, X, Z, 90, 0.12, "#ff4a3a")
        elif "red light" in lw:
            p = R.Pen(cam, R.front_plane(0, R.CEIL, Z), out=out)
            p.ellipse(0, 8, 20, 8, "#ff3a2a")
            p.glow(0, 30, 300, 200, "#ff2a1a", 0.25)
            out += RP.lamp_pool(cam, pal, 0, Z, 240, 0.14, "#ff2a1a")
        elif "ceiling" in lw or "flickering" in lw:
            for X in (-120, 120):
                p = R.Pen(cam, R.front_plane(X, R.CEIL, Z), out=out)
                p.rect(-50, 0, 100, 10, mix(pal.lamp, "#000000", 0.3))
                p.rect(-46, 8, 92, 4, pal.lamp, 0.85 if "flicker" not in lw else 0.4)
                p.glow(0, 20, 200, 120, pal.lamp, 0.18)
                out += RP.lamp_pool(cam, pal, X, Z, 150, 0.1 if "flicker" not in lw else 0.05)
    del pen
    return out


def default_light(cam, pal):
    """The room's own lamp when the plan names none: the area's usual light."""
    out = []
    Z = (cam.zb + R.D) / 2 + 80
    p = R.Pen(cam, R.front_plane(0, R.CEIL, Z), out=out)
    a = pal.area
    if cam.k >= 0.7:
        # a close-up: the lamp hangs out of sight, only its light reaches the wall
        p.glow(0, 60, 260, 160, pal.lamp, 0.14)
        return out
    if a in ("mansion", "hotel", "apartment", "meeting", "restaurant"):
        p.line([(0, 0), (0, 40)], "#0a0a0a", 2)
        p.poly([(-30, 60), (30, 60), (18, 40), (-18, 40)], mix(pal.lamp, pal.accent, 0.4), 0.9)
        p.ellipse(0, 62, 10, 5, L.LAMP_CORE)
        p.glow(0, 70, 240, 160, pal.lamp, 0.2)
        out += RP.lamp_pool(cam, pal, 0, Z, 200, 0.14)
    elif a in ("sewer", "site", "chemical", "passage", "subway"):
        # a bare bulb in a wire cage
        p.line([(0, 0), (0, 50)], "#0a0a0a", 1.5)
        p.ellipse(0, 56, 7, 8, pal.lamp)
        p.line([(-9, 48), (-9, 62), (0, 68), (9, 62), (9, 48)], "#1a1a1a", 1.2)
        p.glow(0, 56, 220, 150, pal.lamp if a != "passage" else "#ff3a2a", 0.22)
        out += RP.lamp_pool(cam, pal, 0, Z, 170, 0.13, pal.lamp if a != "passage" else "#ff3a2a")
    else:
        p.glow(0, 10, 260, 140, pal.lamp, 0.12)
        out += RP.lamp_pool(cam, pal, 0, Z, 220, 0.08)
    return out


def rail_things(cam, pal, words):
    out = []
    for w in words:
        x = -R.HALF + 4 if "ledge" not in w else R.HALF - 4
        pts = [cam.p(x, 105, R.D * 1.02), cam.p(x, 105, cam.zb)]
        out.append(line(pts, L.BRASS_LO if pal.area in ("mansion", "mall", "hotel") else "#6a6e72", 5, 0.95))
        for k in range(6):
            z = R.D * 1.02 + (cam.zb - R.D * 1.02) * (k / 5) ** 1.5
            out.append(line([cam.p(x, 105, z), cam.p(x, 0, z)], "#3a3e42", 2, 0.9))
    return out


# Second copies without the rim: the gas cloud, which comes and goes and takes
# no clicks, and the close-ups that never lead anywhere (the two-sided keypad,
# the televisions); a rim there would promise a use.
NO_RIM = {"s_m13", "s_m6", "s_m15"}
# The talismans whose term names no ending only say they mean nothing: no rim
# in their rooms (the game leaves them out of the outlines by the same rule).
NO_RIM_ROOMS = {"s_m11": {115, 116, 143, 144, 161, 163}}


def hotspot_clip(box):
    """A faint brass rim and glint over the thing: clickable, quietly."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    out = [rect(0, 0, w, h, "#000000", 0)]
    out.append(line(round_rect_points(1, 1, w - 2, h - 2, 6), L.BRASS, 1, 0.28, closed=True))
    t = min(14, w / 4, h / 4)
    for cx, cy, sx, sy in ((1, 1, 1, 1), (w - 1, 1, -1, 1), (1, h - 1, 1, -1), (w - 1, h - 1, -1, -1)):
        out.append(line([(cx, cy + sy * t), (cx, cy), (cx + sx * t, cy)], L.BRASS_HI, 1.5, 0.55))
    out.append(diamond(w - 10, 10, 3.5, L.LAMP_CORE, 0.55))
    return out


def holder_spots(items, doors, count, cam):
    """Where items lie: on top of the first table or counter, else on the floor."""
    spots = []
    hosts = [it for it in items if it.kind in ("floor", "stand") and it.pen is not None and it.h <= 130
             and it.role == "furniture" and not any(k in it.word for k in ("bed", "sofa", "chair", "bench"))]
    if hosts:
        it = hosts[0]
        for i in range(count):
            u = it.w * (i + 1) / (count + 1)
            x, y = it.pen.pt(u, 0, it.d * 0.4)
            spots.append((x, y - 16))
    while len(spots) < count:
        i = len(spots)
        x, y = cam.p(-120 + 120 * i, 0, R.D * 1.3)
        spots.append((x, y - 20))
    out = []
    for x, y in spots:
        x, y = max(32, min(568, x)), max(60, min(366, y))
        for _ in range(12):
            if all(not overlap((x - 30, y - 30, x + 30, y + 30), d.box) for d in doors):
                break
            y = min(366, y + 25)
            if y >= 366:
                x = 60 if x > 300 else 540
        out.append((x, y))
    return out


def build_view(room_no, room, view):
    pal = R.Palette(room["area"])
    kind = close_kind(room, view)
    cam = R.Cam(CAM_K[kind])
    best = None
    for variant in range(3):
        rng = random.Random(room_no * 100 + view["view"])
        doors, items = build_items(room, view)
        plan_view(room, view, cam, doors, items, variant)
        result = render_view(cam, pal, rng, room, view, doors, items)
        cost = result[1]
        if best is None or cost < best[1]:
            best = result
        if cost == 0:
            break
    return best[0]


def render_view(cam, pal, rng, room, view, doors, items):
    """The view's background and children; the cost counts things covering a door."""
    shell = shell_symbol(pal, cam)
    bg = []
    words = view["furniture"]
    # the walls' free stretches get the area's decor, the floor its puddles and drains
    decor, _ = RP.back_decor(cam, pal, rng, cam.taken["back"], None)
    bg += decor
    bg += RP.side_decor(cam, pal, rng, cam.taken["sides"])
    bg += RP.floor_props(cam, pal, rng, list(cam.taken["floor"]))
    for d in doors:
        if d.kind == "door" and rng.random() < 0.45:
            bg += RP.door_spill(cam, pal, d, rng)
    ceil_words = [w for w in words if F.lookup(w)[0] == "ceiling" and not F.is_door_word(w)]
    bg += ceiling_things(cam, pal, ceil_words, rng) if ceil_words else default_light(cam, pal)
    bg += rail_things(cam, pal, [w for w in words if F.lookup(w)[0] == "rail" and not F.is_door_word(w)])
    # lying on the floor first, then from the back to the front
    # the sewer's floor is its water channel already
    ground = [it for it in items if it.kind == "ground" and it.role == "furniture"
              and not (pal.floor_kind == "water" and "channel" in it.word)]
    for i, it in enumerate(ground):
        X = 0 if len(ground) == 1 else -150 + 300 * i / (len(ground) - 1)
        w = min(it.w, 560)
        Z = cam.zb - 30 - it.d if it.d > 100 else R.D * 1.15 + 60 * i
        plane = R.Plane((X - w / 2, 0.5, Z + it.d), (1, 0, 0), (0, 0, -1), (0, -1, 0))
        pen = R.Pen(cam, plane)
        if it.fn:
            it.fn(pen, w, 0, it.d, pal, rng)
        bg += pen.out
        it.pen = None
        it.box = bounds(pen.out) if pen.out else None
    children = []
    drawn = [it for it in items if it.place is not None and it.kind not in ("ground",)]

    def depth(it):
        p = it.place
        if p[0] == "back":
            return cam.zb
        if p[0] == "floor":
            return p[2]
        return p[1] - it.w / 2

    chairs_bg = []
    marks = {}
    for it in sorted(drawn, key=depth, reverse=True):
        # a soft shadow on the floor under everything that stands
        if it.role in ("furniture", "puzzle"):
            bg += RP.item_shadow(cam, it)
        marks[id(it)] = len(bg)
        cmds = draw_item(cam, it, pal, rng)
        if it.role == "furniture":
            bg += cmds
    # chairs behind their table, their backs over its top
    for it in items:
        host = getattr(it, "host", None)
        if it.kind != "chairs" or host is None or host.pen is None:
            continue
        n = max(2, int(host.w / 90))
        for i in range(n):
            u = host.w * (i + 0.5) / n - it.w / 2
            X0, _, Z0 = host.pen.plane.world(u, 0, host.d * 0.55)
            pen = R.Pen(cam, R.front_plane(X0, it.h, Z0), dim=0.15)
            it.fn(pen, it.w, it.h, it.d, pal, rng)
            chairs_bg.extend(pen.out)
        at = marks.get(id(host), len(bg))
        bg[at:at] = chairs_bg
        chairs_bg = []
    # small things on tables and counters
    on = [it for it in items if it.kind == "on" and it.fn]
    hosts = [it for it in drawn if it.kind in ("floor", "stand") and it.pen is not None and it.h <= 130
             and not any(k in it.word for k in ("bed", "sofa", "chair", "bench", "coffin", "bag", "stretcher"))]
    for i, it in enumerate(on):
        if hosts:
            host = hosts[i % len(hosts)]
            u = host.w * (0.3 + 0.4 * ((i // len(hosts)) % 2))
            X0, Y0, Z0 = host.pen.plane.world(u - it.w / 2, 0, host.d * 0.35)
            pen = R.Pen(cam, R.front_plane(X0, Y0 + it.h, Z0))
        else:
            pen = R.Pen(cam, R.front_plane(-it.w / 2 + 100 * i, it.h, R.D * 1.25))
        it.fn(pen, it.w, it.h, it.d, pal, rng)
        bg += pen.out
    door_cmds = [(it, draw_door(cam, it, pal, rng)) for it in doors]
    # card readers beside identity doors and call panels beside lifts are part of the wall
    bg = solid(clip_box(bg, lo=-1, hi_x=601, hi_y=401))
    cost = 0
    door_boxes = [it.box for it in doors]
    blockers = [it for it in items if it.box is not None and it.kind in ("floor", "stand", "stand_side") and
                it.role == "furniture"]
    for b in door_boxes:
        for it in blockers:
            if overlap(b, it.box, -6) and depth(it) < cam.zb - 1:
                cost += 1
    for it in items:
        if it.role in ("puzzle", "scene") and it.front is not None and it.kind not in ("onclip",):
            for b in door_boxes:
                if overlap(b, it.front, -2):
                    cost += 2
        if getattr(it, "hot", None) and it.box is not None:
            for b in door_boxes:
                if overlap(b, it.box, -2):
                    cost += 2
    for i, a in enumerate(door_boxes):
        for b in door_boxes[i + 1:]:
            if overlap(a, b, 2):
                cost += 3
    # a plaque belongs right under its mark
    for it in items:
        mark = getattr(it, "under", None)
        if mark is not None and (not it.place or not mark.place or it.place[0] != "back" or
                                 abs(it.place[1] - mark.place[1]) > 1):
            cost += 2
    # hotspots crowding each other read as one thing
    hot_boxes = [it.box for it in items if getattr(it, "hot", None) and it.box is not None]
    for i, a in enumerate(hot_boxes):
        for b in hot_boxes[i + 1:]:
            if overlap(a, b, 4):
                cost += 1
    return (shell, bg, doors, door_cmds, items, cam), cost


# ---------------------------------------------------------------- the symbols

def pic_name(room_no, view_no):
    return "RoomBg_%d_%d" % (room_no, view_no)


def shell_symbol(pal, cam):
    """The name of the shared shell for an area seen from a camera, made on first use."""
    name = "RoomShell_%s_%d" % (pal.area, round(cam.k * 100))
    if name not in SYMBOLS:
        cmds = solid(clip_box(RW.shell(cam, pal, sum(map(ord, pal.area))), lo=-1, hi_x=601, hi_y=401))
        symbol(name).shapes(cmds)
    return name


def room_symbol(room_no, room):
    views = room["views"]
    sym = symbol("Room%d" % room_no, len(views))
    room["_n"] = room_no
    built = [build_view(room_no, room, view) for view in views]
    for view, b in zip(views, built):
        f = view["view"]
        shell, bg, doors, door_cmds, items, cam = b
        # the view's picture is one still clip: the area's shared shell under the view's own shapes,
        # so the renderer keeps it as one raster and a zooming passage blits it once
        pic = symbol(pic_name(room_no, f))
        pic.clip(None, shell)
        if bg:
            pic.shapes(bg)
        sym.clip(None, pic_name(room_no, f), frames=f)
        if (room_no, f) in CLUES:
            # a clue drawn over the view's picture, under every named clip; it takes no clicks
            sym.clip(None, CLUES[room_no, f], frames=f, mouse=False)
        for it in items:
            h = getattr(it, "hot", None)
            if h and it.box:
                x0, y0, x1, y1 = it.box
                box = (max(2, x0 - 6), max(2, y0 - 6), min(598, x1 + 6), min(398, y1 + 6))
                name = "Hot_%d_%d_%d" % (room_no, f, h)
                symbol(name).shapes(hotspot_clip(box))
                sym.clip("h%d" % h, name, frames=f, x=box[0], y=box[1])
        for it in items:
            if it.role in ("puzzle", "scene") and it.kind not in ("panel", "fog"):
                place_puzzle(sym, f, it, cam, items, room_no)
                if (it.clip.startswith("s_") and it.front is not None and it.kind != "onclip"
                        and it.clip not in NO_RIM and room_no not in NO_RIM_ROOMS.get(it.clip, ())):
                    # a second copy opens a close-up: the hotspots' brass rim says so (it takes no clicks)
                    x0, y0, x1, y1 = it.front
                    box = (max(2, x0 - 5), max(2, y0 - 5), min(598, x1 + 5), min(398, y1 + 5))
                    name = "Rim_%d_%d_%s" % (room_no, f, it.clip)
                    symbol(name).shapes(hotspot_clip(box))
                    sym.clip(None, name, frames=f, x=box[0], y=box[1], mouse=False)
        for it, cmds in door_cmds:
            x0, y0, _, _ = it.box
            # one symbol per distinct drawing: doors alike in look and place share it across rooms,
            # a side seen from two views at two sizes gets two
            drawing = shift(cmds, -x0, -y0)
            key = json.dumps(drawing, separators=(",", ":"))
            name = DOOR_DRAWINGS.get(key)
            if name is None:
                name = "Door_%d_%d" % (room_no, it.side)
                if name in SYMBOLS:
                    name += "_%d" % f
                DOOR_DRAWINGS[key] = name
                SYMBOLS[name] = Symbol()
                SYMBOLS[name].layers.append({"shape": drawing})
            sym.clip(it.clip, name, frames=f, x=x0, y=y0)
        spots = holder_spots(items, doors, len(view["holders"]), cam)
        for n_, (x, y) in zip(view["holders"], spots):
            sym.clip("mc%d" % n_, "ItemPicture", frames=f, x=x, y=y)
        for it in items:
            if it.kind == "panel":
                sym.clip(it.clip, it.symbol, frames=f, x=(600 - PANEL_W) / 2, y=(400 - PANEL_H) / 2, visible=False)
            elif it.kind == "fog":
                sym.clip(it.clip, fog_symbol(room_no, f, it.symbol, items), frames=f, mouse=False)
        # every clip the plan names is in the view, and nothing else
        names = {e.get("name") for e in sym.layers if e.get("frames") == f and e.get("name")}
        want = {"d%d" % d for d in view["doors"]} | {"h%d" % h for h, _ in view["hotspots"]} | \
            {"mc%d" % m for m in view["holders"]} | set(view["puzzles"])
        if names != want:
            raise SystemExit("room %d view %d: drawn %s, planned %s" % (room_no, f, sorted(names), sorted(want)))
    return sym


def fog_symbol(room_no, f, shared, items):
    """The mist of a view with a fogged window: the shared one where its patch fits (room 52),
    else the view's own, whose unpainted patch lies over the window as this view draws it."""
    if room_no == 52:
        return shared
    win = next((it for it in items if it.word == "fogged window" and it.box), None)
    if win is None:
        raise SystemExit("room %d view %d: fog without a fogged window" % (room_no, f))
    x0, y0, x1, y1 = win.box
    name = "Scene_fog_%d_%d" % (room_no, f)
    symbol(name).shapes([grad(0, 0, 600, 200, L.FOG, L.FOG, 0.18, 0.05, hit=False),
                         grad(0, 200, 600, 200, L.FOG, L.FOG, 0.05, 0.16, hit=False),
                         rect(x0, y0, x1 - x0, y1 - y0, L.FOG, 0)], mouse=False)
    return name


PANEL_W, PANEL_H = 420, 300
STD = {}  # puzzle symbol -> (local front rect, standard scale)


def place_puzzle(sym, f, it, cam, items, room_no=None):
    """A puzzle or scene clip over its spot; shared symbols are scaled to the view."""
    spot = EXTERNAL_SPOTS.get((room_no, f, it.clip))
    if spot:
        x, y, k = spot
        e = {"name": it.clip, "symbol": it.symbol, "frames": f, "x": x, "y": y}
        if k != 1:
            e["scale"] = k
        sym.layers.append(e)
        return
    if it.kind == "scene":
        x0, y0, x1, y1 = cam.back()
        if it.clip == "pic":
            sym.clip("pic", it.symbol, frames=f, x=x0 + (x1 - x0) * 0.1, y=y0 + (y1 - y0) * 0.12)
        else:
            k = int(it.clip[1:]) - 1
            px = x0 + (x1 - x0) * (0.16 + 0.25 * (k % 3))
            py = y0 + (y1 - y0) * (0.2 + 0.36 * (k // 3))
            sym.clip(it.clip, it.symbol, frames=f, x=px, y=py)
        return
    if it.kind == "onclip":
        host = next((i for i in items if i.clip and i.clip.startswith("s_m16") and i.front), None)
        fx0, fy0, fx1, fy1 = host.front if host else (280, 300, 320, 340)
        sym.clip(it.clip, it.symbol, frames=f, x=fx0 + (fx1 - fx0) * 0.7, y=fy0 + 4)
        return
    if it.front is None:
        return
    lx0, ly0, lw, lh = STD[it.symbol]
    fx0, fy0, fx1, fy1 = it.front
    k = (fx1 - fx0) / lw if lw else 1
    e = {"name": it.clip, "symbol": it.symbol, "frames": f, "x": R_n(fx0 - lx0 * k), "y": R_n(fy0 - ly0 * k)}
    if abs(k - 1) > 0.01:
        e["scale"] = round(k, 3)
    if it.kind == "ground" and it.clip == "m1":
        e["scaleY"] = round(k * 0.4, 3)
    sym.layers.append(e)


# ---------------------------------------------------------------- puzzle art from other generators

def external_symbols():
    """Symbols other asset files define (the puzzle generators), and their fronts.

    Such a symbol is not drawn here; where the file gives a front [w, h], the
    symbol fills (0, 0)-(w, h) and is scaled onto its spot like a placeholder
    ([x, y, w, h]: the front is that part of it, the rest reaches beyond).
    A spot {"room view clip": [x, y, scale]} places that clip there instead.
    """
    names, fronts, spots = set(), {}, {}
    folder = os.path.dirname(OUT)
    for fn in sorted(os.listdir(folder)):
        if fn.startswith("rooms") or not fn.endswith(".json"):
            continue
        with open(os.path.join(folder, fn), encoding="utf-8") as f:
            doc = json.load(f)
        names |= set(doc.get("symbols", {}))
        fronts.update(doc.get("fronts", {}))
        for key, spot in doc.get("spots", {}).items():
            room, view, clip = key.split()
            spots[int(room), int(view), clip] = spot
    return names, fronts, spots


EXTERNAL, EXTERNAL_FRONTS, EXTERNAL_SPOTS = external_symbols()


# ---------------------------------------------------------------- placeholder puzzles

def placeholder_puzzles(plan):
    """PLACEHOLDER art for every puzzle and scene clip the rooms use.

    Later work replaces these symbols one by one (Miti_<clip>, Scene_*):
    close-up panels are dark framed panels showing the object large; small
    objects and clues are plain drawings of what the furniture words name.
    Each symbol draws in its own units from (0, 0); STD records the front
    face's rectangle so a room can scale the clip onto its spot.
    """
    seen = {}
    for rn, room in plan.items():
        for view in room["views"]:
            for name, sym, role, word in puzzle_items(view)[0]:
                seen.setdefault(sym, (name, role, word, room["area"]))
    pal_cache = {}
    for sym, (name, role, word, area) in sorted(seen.items()):
        if role == "scene":
            continue  # the photo wall and its photos are drawn by tools/make_story.py
        if sym in EXTERNAL:
            if sym in EXTERNAL_FRONTS:
                front = EXTERNAL_FRONTS[sym]
                STD[sym] = tuple(front) if len(front) == 4 else (0, 0, *front)
            continue
        pal = pal_cache.setdefault(area, R.Palette("meeting" if area in ("mall",) else area))
        rng = random.Random(sum(map(ord, sym)))
        s = symbol(sym)
        if role == "panel":
            s.shapes(solid(close_panel(name, plan, pal, rng)))
        elif role == "fog":
            # the mist takes no click; only the fogged window on the left wall of room 52 view 1
            # (the one view with fog) answers the story's click, through an unpainted patch over it
            s.shapes([grad(0, 0, 600, 200, L.FOG, L.FOG, 0.18, 0.05, hit=False),
                      grad(0, 200, 600, 200, L.FOG, L.FOG, 0.05, 0.16, hit=False),
                      rect(96, 120, 46, 138, L.FOG, 0)], mouse=False)
        else:
            cmds, front = std_drawing(name, word, pal, rng)
            cmds = finger_plate(cmds, front) if role in ("object", "small") else cmds
            x0, y0, _, _ = bounds(cmds)
            s.shapes(solid(shift(cmds, -x0, -y0)))
            STD[sym] = (front[0] - x0, front[1] - y0, front[2] - front[0], front[3] - front[1])


FINGER = 30  # the side of the smallest target a click should find, in view units of the standard room


def finger_plate(cmds, front):
    """A small thing's drawing with a clear plate round it, FINGER wide at least, that takes the click."""
    x0, y0, x1, y1 = front
    w, h = max(FINGER, x1 - x0), max(FINGER, y1 - y0)
    if (w, h) == (x1 - x0, y1 - y0):
        return cmds
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    return [rect(cx - w / 2, cy - h / 2, w, h, "#000000", 0.01)] + cmds


def std_drawing(name, word, pal, rng):
    """The clip's object drawn on the back wall of a standard room, in view units."""
    cam = R.Cam(0.5)
    if name in SMALL_CLIPS:
        _, (w, h), _, look = SMALL_CLIPS[name]
        pen = R.Pen(cam, R.front_plane(-w / 2, 200 + h, cam.zb - 2))
        small_clue(pen, w, h, look, pal, rng)
    else:
        kind, (w, h, d), elev, fn = F.lookup(word)
        if word == "number lock":
            w, h, d, fn = 26, 30, 6, F._d(F.panel, kind="dials")
        Z = cam.zb - max(d, 2) if kind != "floor" else cam.zb - 120 - d
        pen = R.Pen(cam, R.front_plane(-w / 2, h + (elev if kind == "wall" else 0), Z))
        fn(pen, w, h, d, pal, rng)
    x0, y0 = pen.pt(0, 0)
    x1, y1 = pen.pt(w, h)
    return pen.out, (x0, y0, x1, y1)


def small_clue(p, w, h, look, pal, rng):
    if look == "note":
        p.rect(0, 0, w, h, "#d8d0b0")
        for i in range(3):
            p.line([(w * 0.15, h * (0.3 + 0.2 * i)), (w * 0.85, h * (0.3 + 0.2 * i))], "#5a5040", 1.5, 0.7)
    elif look in ("scrawl", "scrawl_red"):
        p.rect(0, 0, w, h, "#000000", 0.01)
        F.scrawl(p, w, h, 0, pal, rng, color="#c8c0a8" if look == "scrawl" else "#b0242a")
    elif look == "display":
        p.rect(0, 0, w, h, "#0a0c0e", radius=3)
        p.rect(4, 4, w - 8, h - 8, "#1a0a08")
        for k in range(3):
            p.rect(8 + k * (w - 16) / 3, 7, (w - 16) / 3 - 4, h - 14, "#ff5a3a", 0.7)
    elif look == "stick":
        # leaning: the foot on the floor at the left, the top against the cabinet at the right
        foot, top, t = (4, h), (w - 6, 0), 5
        # a clear plate round it takes the click: the pole alone is a few pixels wide
        p.rect(-10, 0, w + 20, h, "#000000", 0.01)
        p.poly([(foot[0] - 2, h), (foot[0] + t * 4, h), (foot[0] + t * 4, h - 3), (foot[0] - 2, h - 2)], "#000000", 0.3)
        p.poly([(foot[0], foot[1]), (foot[0] + t * 1.6, foot[1]), (top[0] + t * 0.6, top[1]),
                (top[0] - t, top[1])], "#6a4a2c")
        p.line([(foot[0] + t * 0.9, foot[1] + 2), (top[0] - t * 0.1, top[1] - 2)], "#9a7044", 1.4, 0.8)
        for k in range(4):
            u = 0.2 + 0.2 * k
            x0, y0 = foot[0] + (top[0] - foot[0]) * u, foot[1] + (top[1] - foot[1]) * u
            p.line([(x0, y0), (x0 + 3, y0 - 6)], "#3e2a18", 1.1, 0.7)
    elif look == "lamp":
        p.ellipse(w / 2, h / 2, w / 2, h / 2, "#2a2a2a")
        p.ellipse(w / 2, h / 2, w / 3, h / 3, "#3ad87a", 0.8)
    elif look == "spark":
        for k in range(6):
            import math
            a = k * math.pi / 3
            p.line([(w / 2, h / 2), (w / 2 + math.cos(a) * w / 2, h / 2 + math.sin(a) * h / 2)], L.LAMP_CORE, 2)
        p.ellipse(w / 2, h / 2, w / 6, h / 6, "#ffffff")


def close_panel(name, plan, pal, rng):
    """A close-up: the frame of the interface and the object large in a dark well."""
    out = L.panel(0, 0, PANEL_W, PANEL_H, shadow=False)
    out.append(rect(20, 20, PANEL_W - 40, PANEL_H - 40, "#07080b"))
    num = int(name.split("m")[-1])
    word = None
    for room in plan.values():
        for view in room["views"]:
            for nm, _, role, w in puzzle_items(view)[0]:
                if nm == "s_" + name and w:
                    word = w
    word = word or PUZZLE_FALLBACK.get(num, "keypad")
    kind, (w, h, d), elev, fn = F.lookup(word)
    if word == "number lock":
        w, h, d, fn = 26, 30, 6, F._d(F.panel, kind="dials")
    cam = R.Cam(0.5)
    k = min((PANEL_W - 80) / w, (PANEL_H - 80) / max(h, 1))
    Z = R.D / k
    pen = R.Pen(cam, R.front_plane(-w / 2, R.EYE + h / 2, Z))
    fn(pen, w, h, d, pal, rng)
    x0, y0, x1, y1 = bounds(pen.out)
    out += shift(pen.out, PANEL_W / 2 - (x0 + x1) / 2, PANEL_H / 2 - (y0 + y1) / 2)
    return clip_box(out, lo=0, hi_x=PANEL_W, hi_y=PANEL_H)


# ---------------------------------------------------------------- the view clip

def build_view_clip(plan):
    """mc: the room view, 600 x 400; frame n is room n (RoomNone where there is no room)."""
    v = symbol("ViewClip", FRAMES)
    for f in range(1, FRAMES + 1):
        v.clip("r", "Room%d" % f if str(f) in plan else "RoomNone", frames=f)
    v.clip("red", "PainOverlay", visible=False, mouse=False)
    v.shapes(P.title_band())
    v.text("t_room", "", 28, L.text_top(17, L.BODY), 300, 24, L.BODY, L.TEXT_HI, mouse=False)
    symbol("RoomNone").shapes([rect(0, 0, R.VIEW_W, R.VIEW_H, L.INK0)])


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=OUT)
    ap.add_argument("--room", type=int, action="append", help="build only these rooms (previews)")
    args = ap.parse_args()
    with open(PLAN, encoding="utf-8") as f:
        plan = json.load(f)["rooms"]
    placeholder_puzzles(plan)
    for rn in sorted(plan, key=int):
        if args.room and int(rn) not in args.room:
            symbol("Room%s" % rn, len(plan[rn]["views"])).shapes([rect(0, 0, 600, 400, L.INK0)])
            continue
        room_symbol(int(rn), plan[rn])
    build_view_clip(plan)
    os.makedirs(os.path.dirname(args.out), exist_ok=True)
    # The symbols go into PARTS files of about equal size (rooms.json, rooms-2.json, ...):
    # the game parses asset files side by side, so smaller files start faster.
    texts = {k: json.dumps(v.json(), ensure_ascii=False, separators=(",", ":")) for k, v in SYMBOLS.items()}
    names = sorted(texts)
    total = sum(len(t) for t in texts.values())
    parts, part, size = [], [], 0
    for k in names:
        part.append(k)
        size += len(texts[k])
        if size >= total / PARTS * (len(parts) + 1) and len(parts) < PARTS - 1:
            parts.append(part)
            part = []
    parts.append(part)
    base, ext = os.path.splitext(args.out)
    out_dir = os.path.dirname(args.out)
    for old in os.listdir(out_dir):  # stale parts of an earlier split
        if old.startswith(os.path.basename(base) + "-") and old.endswith(ext):
            os.remove(os.path.join(out_dir, old))
    written = 0
    for i, names_i in enumerate(parts):
        path = args.out if i == 0 else "%s-%d%s" % (base, i + 1, ext)
        body = ",".join(json.dumps(k, ensure_ascii=False) + ":" + texts[k] for k in names_i)
        with open(path, "w", encoding="utf-8") as f:
            f.write('{"symbols":{' + body + "}}\n")
        written += len(body.encode())
    print("%s (+%d parts): %d symbols, %.0f KB" % (os.path.relpath(args.out, ROOT), len(parts) - 1, len(SYMBOLS),
                                                     written / 1024))


if __name__ == "__main__":
    main()
