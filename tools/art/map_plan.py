"""The floor plans of the map screen: where each room sits on its floor.

Each floor is a grid of cells, one token per cell: a room number, or "."
for nothing. A room repeated in neighbouring cells spans them (corridors,
halls); its cells must form a rectangle. The plans follow the door graph:
two rooms joined by a door on the same floor share an edge of the grid,
except the few pairs listed in LONG, whose rooms lie apart; those doors get
a mark at each end instead of one between the rooms.

`check()` (run by make_map.py) refuses a plan that loses a room, splits
one, or puts a door between rooms that neither touch nor are listed.
"""

PLANS = {
    -2: """
        1 2
    """,
    -1: """
        .   131 136 138 151 .   .   .   .   .   146 147 148
        .   132 133 .   152 113 112 114 111 142 143 .   148
        162 135 134 .   153 118 117 116 115 141 143 144 145
        .   .   137 166 154 155 .   121 121 121 121 121 .
        .   .   161 165 .   157 126 123 .   .   122 124 .
        .   164 163 163 .   156 128 125 125 125 125 125 .
        .   .   .   .   .   .   .   127 .   129 .   .   .
    """,
    1: """
        13 12 .  .
        11 14 15 .
        .  16 17 18
    """,
    2: """
        21 23 .  24 22
        25 25 25 25 29
        26 27 .  28 .
    """,
    3: """
        31 32 33
        .  35 .
        34 35 36
        37 .  38
    """,
    4: """
        41 43 44 45
        42 43 .  .
        .  46 47 .
        .  48 48 48
    """,
    5: """
        51 52 52 52
        51 53 56 55
        51 53 57 55
        51 54 54 54
    """,
    6: """
        65 66 61 .  .
        .  .  62 64 63
    """,
}

# Same-floor doors whose rooms lie apart on the plan (odd side of the pair).
LONG = {151, 203, 205}


def grid(floor):
    rows = [r.split() for r in PLANS[floor].strip().splitlines()]
    width = max(len(r) for r in rows)
    return [r + ["."] * (width - len(r)) for r in rows]


def cells(floor):
    """room -> (col0, row0, col1, row1), inclusive cell bounds."""
    out = {}
    for y, row in enumerate(grid(floor)):
        for x, tok in enumerate(row):
            if tok == ".":
                continue
            r = int(tok)
            c0, r0, c1, r1 = out.get(r, (x, y, x, y))
            out[r] = (min(c0, x), min(r0, y), max(c1, x), max(r1, y))
    return out


def size(floor):
    g = grid(floor)
    return len(g[0]), len(g)


def touching(a, b):
    """The shared edge of two cell boxes as ((x0, y0), (x1, y1)) in cell units, or None."""
    ac0, ar0, ac1, ar1 = a
    bc0, br0, bc1, br1 = b
    # side by side
    for left, right in ((a, b), (b, a)):
        if left[2] + 1 == right[0]:
            y0, y1 = max(left[1], right[1]), min(left[3], right[3])
            if y0 <= y1:
                return (right[0], y0), (right[0], y1 + 1)
    for top, bottom in ((a, b), (b, a)):
        if top[3] + 1 == bottom[1]:
            x0, x1 = max(top[0], bottom[0]), min(top[2], bottom[2])
            if x0 <= x1:
                return (x0, bottom[1]), (x1 + 1, bottom[1])
    return None


def check(floors, pairs):
    """Problems of the plans against the world: floors {floor: rooms}, pairs [(a, b, room_a, room_b)]."""
    problems = []
    for f, rooms in floors.items():
        if f not in PLANS:
            problems.append("floor %d has no plan" % f)
            continue
        placed = cells(f)
        for r in rooms:
            if r not in placed:
                problems.append("room %d has no place on floor %d" % (r, f))
        for r in placed:
            if r not in rooms:
                problems.append("room %d is not on floor %d" % (r, f))
        g = grid(f)
        for r, (c0, r0, c1, r1) in placed.items():
            for y in range(r0, r1 + 1):
                for x in range(c0, c1 + 1):
                    if g[y][x] != str(r):
                        problems.append("room %d on floor %d is not a rectangle" % (r, f))
    for a, b, ra, rb in pairs:
        fa = next((f for f, rs in floors.items() if ra in rs), None)
        fb = next((f for f, rs in floors.items() if rb in rs), None)
        if fa != fb or ra == rb or a in LONG:
            continue
        if touching(cells(fa)[ra], cells(fa)[rb]) is None:
            problems.append("door %d/%d: rooms %d and %d do not touch on floor %d" % (a, b, ra, rb, fa))
    return problems
