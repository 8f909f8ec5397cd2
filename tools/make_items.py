#!/usr/bin/env python3
"""Writes assets/clips/items.json: the item pictures and the inventory's small clips.

- ItemPicture (world holders, drag image): frame 1 empty, frame index + 2
  the item, its state clip `mc` (ItemState_<index>) one frame per state.
- ItemPictureLarge: the same at 3x for the item view's well (ItemStateL_*).
- ItemSlot: an item picture for the bar, origin at the cell's top left,
  with the hit cell `gezi` and the count field `t`.
- KeyEmblem(L): the emblem `dw` (EmblemSign) on its colour `color`
  (EmblemColor), 29 frames each: frame k the emblem of item 20 + k (frame 1
  the star of item 20); key handles and combined keys hold one as `mc` in
  their state clip.
- ItemTips (the drag image), ShanGuang (the sparkle), SlotFlash (x0..x9 of
  the bar), Clue_CodeBox (the code box's clue on the meeting room's
  projector screen, in view-clip units).

The pictures themselves are in tools/art/items.py, the emblems in
tools/art/emblems.py.

Usage: python3 tools/make_items.py [--out FILE]
       python3 tools/make_items.py --sample --out DIR/clips/items.json
The second form adds Sample_* sheets (every item, and the large pictures)
for qm_preview; never commit it.
"""

import argparse
import copy
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from art import emblems as E  # noqa: E402
from art import items as IT  # noqa: E402
from art import look as L  # noqa: E402
from art.icons import at  # noqa: E402
from art.shapes import Symbol, diamond, ellipse, glow, grad, line, poly, radial, rect, round_rect_points  # noqa: E402
from art.shapes import write_symbols  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "clips", "items.json")

ITEMS = 109
CELL = 60
BIG = 3          # the item view's picture scale
EMBLEM_FRAMES = 29
SYMBOLS = {}


def symbol(name, frames=1, labels=None):
    s = Symbol(frames, labels)
    SYMBOLS[name] = s
    return s


def scaled(cmds, k):
    return cmds if k == 1 else at(cmds, 0, 0, k)


def suffix(k):
    return "L" if k != 1 else ""


# ---------------------------------------------------------------- emblems

def build_emblems():
    for k, sfx in ((1, ""), (BIG, "L")):
        sign = symbol("EmblemSign" + sfx, EMBLEM_FRAMES)
        color = symbol("EmblemColor" + sfx, EMBLEM_FRAMES)
        for f in range(1, EMBLEM_FRAMES + 1):
            glyph, enamel = E.EMBLEMS[E.emblem_frame(f)]
            color.shapes(scaled([ellipse(0, 0, 8.5, 8.5, enamel),
                                 radial(-2, -3, 7, 6, "#ffffff", ia=0.16, oa=0, hit=False)], k), frames=f)
            sign.shapes(scaled(at(glyph("#000000"), 0.4, 0.6, 0.72), k) + scaled(at(glyph(L.BRASS_HI), 0, 0, 0.72), k),
                        frames=f, mouse=False)
        holder = symbol("KeyEmblem" + sfx)
        holder.clip("color", "EmblemColor" + sfx)
        holder.clip("dw", "EmblemSign" + sfx, mouse=False)


# ---------------------------------------------------------------- pictures

def put_art(sym, art, k, frames=None, dx=0, dy=0):
    """Adds one Art to a symbol at scale k, moved by (dx, dy) (unscaled units)."""
    for kind, data in art.parts:
        if kind == "shapes":
            sym.shapes(at(data, dx, dy, 1) if (dx or dy) else data, frames=frames) if k == 1 else \
                sym.shapes(at(data, dx * k, dy * k, k), frames=frames)
        elif kind == "text":
            d = data
            sym.text(d["name"], d["text"], (d["x"] + dx) * k, (d["y"] + dy) * k, d["w"] * k, d["h"] * k,
                     round(d["size"] * k), d["color"], d["align"], frames=frames, mouse=False,
                     **({"bold": True} if d["bold"] else {}))
        else:
            d = data
            sym.clip(d["name"], d["symbol"] + suffix(k), frames=frames, x=(d["x"] + dx) * k, y=(d["y"] + dy) * k)
            if d.get("scale", 1) != 1:
                sym.layers[-1]["scale"] = d["scale"]


def build_states():
    for k in (1, BIG):
        for i in range(ITEMS):
            frames = IT.PICTURES[i]
            s = symbol("ItemState%s_%d" % (suffix(k), i), len(frames))
            for f, art in enumerate(frames, 1):
                put_art(s, art, k, frames=f if len(frames) > 1 else None)
        for name, art in IT.PARTS.items():
            put_art(symbol(name + suffix(k)), IT.Art(art) if isinstance(art, list) else art, k)


def build_pictures():
    n = ITEMS + 1
    pic = symbol("ItemPicture", n)
    big = symbol("ItemPictureLarge", n)
    slot = symbol("ItemSlot", n)
    slot.clip("gezi", "ItemSlotArea")
    for i in range(ITEMS):
        pic.clip("mc", "ItemState_%d" % i, frames=i + 2)
        big.clip("mc", "ItemStateL_%d" % i, frames=i + 2)
        slot.clip("mc", "ItemState_%d" % i, frames=i + 2, x=CELL / 2, y=CELL / 2)
    slot.text("t", "", 4, 38, 52, 18, L.SMALL, L.TEXT_HI, "right", mouse=False)
    symbol("ItemSlotArea").shapes([rect(0, 0, CELL, CELL, "#000000", 0)])


# ---------------------------------------------------------------- small clips of the inventory

def build_drag_image():
    t = symbol("ItemTips")
    t.shapes(glow(0, 0, 30, 30, L.LAMP, 0.18, rings=3), mouse=False)
    t.clip("mc", "ItemPicture", mouse=False)
    t.text("t", "", -4, 12, 34, 18, L.SMALL, L.TEXT_HI, "right", mouse=False)


def build_sparkle():
    n = 36
    s = symbol("ShanGuang", n)

    def twinkle(r, color, alpha):
        return [radial(0, 0, r * 0.9, r * 0.9, color, ia=alpha * 0.45, hit=False),
                diamond(0, 0, r * 0.16, "#ffffff", alpha, hit=False, ry=r),
                diamond(0, 0, r, "#ffffff", alpha * 0.9, hit=False, ry=r * 0.16),
                diamond(0, 0, r * 0.12, color, alpha, hit=False, ry=r * 0.55),
                diamond(0, 0, r * 0.55, color, alpha, hit=False, ry=r * 0.12)]

    # a main glint at the item's upper left and a smaller one out of step
    s.shapes(at(twinkle(11, L.LAMP, 0.95), -12, -12), mouse=False,
             keys=[{"f": 1, "alpha": 0}, {"f": 8, "alpha": 1}, {"f": 14, "alpha": 0.15}, {"f": 24, "alpha": 0},
                   {"f": n, "alpha": 0}])
    s.shapes(at(twinkle(7, L.LAMP_CORE, 0.9), 13, -4), mouse=False,
             keys=[{"f": 1, "alpha": 0}, {"f": 14, "alpha": 0}, {"f": 20, "alpha": 1}, {"f": 28, "alpha": 0},
                   {"f": n, "alpha": 0}])


def build_slot_flash():
    n = 16
    s = symbol("SlotFlash", n)  # frame 1 idle; frames 2..n a flash over the cell
    s.shapes(glow(30, 30, 36, 36, L.LAMP, 0.5, rings=4) +
             [line(round_rect_points(2.5, 2.5, 55, 55, 4), L.LAMP_CORE, 2, 0.9, closed=True, hit=False)],
             frames=[2, n], mouse=False,
             keys=[{"f": 2, "alpha": 1}, {"f": 6, "alpha": 0.35}, {"f": 9, "alpha": 0.9}, {"f": n, "alpha": 0}])


# ---------------------------------------------------------------- the code box's clue

# The dice on the projector screen read the box's code (docs/CONTENT.md).
CODE = (3, 5, 1, 6)
PIPS = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
        5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)], 6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}


def build_clue():
    """The slide the projector throws: four dice in a row under a title bar, slightly keystoned."""
    s = symbol("Clue_CodeBox")
    x0, y0, w, h = 192, 116, 216, 136  # inside the screen of the room's picture
    out = [poly([(x0 - 6, y0 - 4), (x0 + w + 6, y0 - 4), (x0 + w, y0 + h), (x0, y0 + h)], "#eef2ff", 0.10, hit=False)]
    out += [radial(x0 + w / 2, y0 + h / 2, w * 0.6, h * 0.6, "#dfe8ff", ia=0.35, oa=0, hit=False),
            rect(x0 + 14, y0 + 12, w - 28, 12, "#3a4a6a", 0.55, hit=False),
            rect(x0 + 18, y0 + 15, 60, 6, "#f4f6ff", 0.7, hit=False)]
    size, gap = 38, 12
    dx = x0 + (w - (4 * size + 3 * gap)) / 2
    dy = y0 + 50
    for i, v in enumerate(CODE):
        x = dx + i * (size + gap)
        out += [rect(x + 2, dy + 3, size, size, "#1a2030", 0.35, radius=6, hit=False),
                rect(x, dy, size, size, "#f8f6f0", 0.92, radius=6, hit=False),
                line(round_rect_points(x + 0.5, dy + 0.5, size - 1, size - 1, 6), "#8a8aa0", 1, 0.6, closed=True,
                     hit=False)]
        for px, py in PIPS[v]:
            out.append(ellipse(x + size / 2 + px * 10.5, dy + size / 2 + py * 10.5, 3.6, 3.6,
                               "#b01a24" if v == 1 else "#1a1c24", 0.95, hit=False))
    # arrows between the dice: read left to right
    for i in range(3):
        x = dx + (i + 1) * (size + gap) - gap / 2
        out.append(poly([(x - 3, dy + size / 2 - 4), (x + 3, dy + size / 2), (x - 3, dy + size / 2 + 4)], "#5a6a8a", 0.8,
                        hit=False))
    out += [line([(x0 + 20, y0 + h - 26), (x0 + w - 20, y0 + h - 26)], "#8a96b0", 1, 0.5, hit=False),
            line([(x0 + 20, y0 + h - 18), (x0 + w - 70, y0 + h - 18)], "#8a96b0", 1, 0.35, hit=False)]
    s.shapes(out, mouse=False)


# ---------------------------------------------------------------- previews

def sample_emblem(f, k=1):
    name = "Sample_KeyEmblem%s_%d" % (suffix(k), f)
    if name in SYMBOLS:
        return name
    s = symbol(name)
    for part in ("EmblemColor", "EmblemSign"):
        s.layers += [dict(e) for e in copy.deepcopy(SYMBOLS[part + suffix(k)].layers) if e.get("frames") == f]
    for e in s.layers:
        e.pop("frames", None)
    return name


def sample_state(i, f, k=1):
    """A copy of item i's frame f with its emblem shown at the frame the game would set."""
    src = SYMBOLS["ItemState%s_%d" % (suffix(k), i)]
    name = "Sample_State%s_%d_%d" % (suffix(k), i, f)
    s = symbol(name)
    s.layers = [dict(e) for e in copy.deepcopy(src.layers) if e.get("frames", f) in (f, [f, f])]
    emblem = i - 20 if 20 < i < 50 else (i if 1 <= i <= 10 else 1)
    for e in s.layers:
        e.pop("frames", None)
        if e.get("symbol", "").startswith("KeyEmblem"):
            e["symbol"] = sample_emblem(max(1, emblem), k)
        if e.get("name", "").startswith("t") and "text" in e and i == 18:
            e["text"]["text"] = str(CODE["t0t1t2t3".index(e["name"]) // 2])
        if e.get("name") == "t" and "text" in e:
            e["text"]["text"] = {79: "7203", 108: "3817 6143\n7183 4619"}.get(i, "")
    return name


def build_samples():
    sheet = symbol("Sample_ItemSheet")
    sheet.shapes([rect(0, 0, 900, 600, "#0e1118")])
    cells = [(i, 1) for i in range(ITEMS)] + [(17, 2), (17, 3), (18, 2), (19, 2), (19, 3), (56, 2), (79, 2), (80, 2)]
    cols = 15
    for n, (i, f) in enumerate(cells):
        x, y = (n % cols) * CELL, (n // cols) * CELL
        sheet.shapes([rect(x + 2, y + 2, CELL - 4, CELL - 4, "#181c26", radius=3)])
        sheet.clip(None, sample_state(i, f), x=x + CELL / 2, y=y + CELL / 2)
        sheet.text(None, "%d" % i + ("" if f == 1 else "/%d" % f), x + 3, y + 1, 30, 12, 9, "#6a7080")
    big = symbol("Sample_ItemSheetLarge")
    big.shapes([rect(0, 0, 900, 600, "#0e1118")])
    for n, (i, f) in enumerate([(18, 1), (5, 1), (22, 1), (19, 1), (17, 1), (108, 1), (57, 1), (0, 1), (79, 2),
                                (101, 1), (59, 1), (14, 1)]):
        x, y = (n % 4) * 225, (n // 4) * 200
        big.shapes([rect(x + 4, y + 4, 217, 192, "#181c26", radius=4)])
        big.clip(None, sample_state(i, f, BIG), x=x + 112, y=y + 100)
    # the clue over the meeting room's projector view (preview with v=1 v/r=2)
    clue = symbol("Sample_ClueInRoom1")
    clue.clip("v", "ViewClip")
    clue.clip(None, "Clue_CodeBox")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=OUT)
    ap.add_argument("--sample", action="store_true", help="add preview sheets (never commit this output)")
    args = ap.parse_args()
    if args.sample and os.path.abspath(args.out) == OUT:
        ap.error("--sample needs --out somewhere outside the repository's assets")
    build_emblems()
    build_states()
    build_pictures()
    build_drag_image()
    build_sparkle()
    build_slot_flash()
    build_clue()
    if args.sample:
        build_samples()
    write_symbols(args.out, SYMBOLS, ROOT)


if __name__ == "__main__":
    main()
