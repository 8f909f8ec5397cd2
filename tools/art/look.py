"""The game's shared look: palette, type sizes, panel frame and button plate.

docs/LOOK.md describes the same rules in words; keep the two in step. Every
screen builds its frames and buttons from here, so a change of style is
made once.
"""

from art.shapes import diamond, glow, grad, line, mix, poly, radial, rect, round_rect_points, stops

W, H = 900, 600  # stage units

# ---------------------------------------------------------------- palette

INK0 = "#05060a"   # deepest night, screen edges
INK1 = "#0a0c12"   # nearest silhouettes, window ground
INK2 = "#10131b"   # panel body bottom
INK3 = "#181c26"   # panel body top, plates
INK4 = "#242a36"   # raised surfaces, plate sheen

FOG_DK = "#283242"
FOG = "#4a5668"
FOG_HI = "#8593a6"
MOON = "#d6dde6"

LAMP_CORE = "#fff0c8"
LAMP = "#ffc46a"
EMBER = "#e08a3c"
WARM_DK = "#6a3a1e"

BRASS_HI = "#ecd6a2"
BRASS = "#c09a62"
BRASS_LO = "#7a6040"
BRASS_DK = "#3c3022"

TEXT_HI = "#f3ecdc"   # headings, button labels
TEXT = "#d8d4cc"      # body text in panels
TEXT_DIM = "#9a948a"  # captions, version
MONO = "#e6dccb"      # monologue

# fixed by the game design (read well on every backdrop)
GOT = "#00ff00"
HOVER = "#00ffff"
IDLE = "#999999"
WARN = "#ff8866"

# ---------------------------------------------------------------- type

SMALL, BODY, DIALOGUE, BUTTON, MENU, TITLE, NOTICE_TITLE = 14, 16, 18, 22, 26, 26, 28
LOGO_BIG, LOGO = 56, 46  # the logo is art, the only sizes above 32


def text_top(cy, size):
    """Field y that puts a line of `size` px visually centred on cy.

    A field draws its first line 2 px below its top; the ink of the CJK
    font sits about 0.71 of the size below that top.
    """
    return cy - 0.71 * size


# ---------------------------------------------------------------- pieces

def ornament_rule(cx, y, half, color=BRASS, alpha=0.8, gap=10):
    """A centred rule that fades towards both ends.

    With a small gap a diamond sits in the middle; with a wide gap (text
    between the halves) each half ends in a diamond instead.
    """
    out = [
        grad(cx - half, y - 0.5, half - gap, 1, color, color, 0, alpha, horizontal=True, hit=False),
        grad(cx + gap, y - 0.5, half - gap, 1, color, color, alpha, 0, horizontal=True, hit=False),
    ]
    if gap <= 16:
        out += [diamond(cx, y, 4.5, color, alpha, hit=False), diamond(cx, y, 2, BRASS_HI, alpha, hit=False)]
    else:
        for sx in (-1, 1):
            out += [diamond(cx + sx * (gap - 2), y, 3.5, color, alpha, hit=False),
                    diamond(cx + sx * (gap - 2), y, 1.5, BRASS_HI, alpha, hit=False)]
    return out


def corner(x, y, sx, sy, size=16):
    """One corner ornament: an L bracket, a step and a stud; sx, sy = +1/-1 point inwards."""
    return [
        line([(x, y + sy * size), (x, y), (x + sx * size, y)], BRASS, 2, 0.9),
        line([(x + sx * 4, y + sy * (size - 6)), (x + sx * 4, y + sy * 4), (x + sx * (size - 6), y + sy * 4)],
             BRASS_LO, 1, 0.9),
        diamond(x + sx * 9, y + sy * 9, 2.5, BRASS_HI, 0.85),
    ]


def panel(x, y, w, h, heading_y=None, heading_half=None, shadow=True):
    """The frame every dialog and screen panel uses.

    Shadow, body with a faint warm top light, outer and inner rule, four
    corner ornaments and, when heading_y is given, the rule under the heading.
    """
    out = []
    if shadow:
        for i, a in ((22, 0.10), (14, 0.16), (7, 0.26)):
            out.append(rect(x - i, y - i + 6, w + 2 * i, h + 2 * i, "#000000", a, radius=i + 4, hit=False))
    # no shape lies under the whole body, so the panel stays dark while it fades
    out.append(rect(x, y, w, h, INK2, 0.97, radius=3))
    out += stops(x + 2, y + 2, w - 4, h - 4, [(0, INK3, 0.95), (0.45, INK2, 0.95), (1, "#0b0d13", 0.97)])
    out.append(grad(x + 2, y + 2, w - 4, min(90, h * 0.3), BRASS, BRASS, 0.07, 0, hit=False))
    out.append(line([(x + 0.5, y + 0.5), (x + w - 0.5, y + 0.5), (x + w - 0.5, y + h - 0.5), (x + 0.5, y + h - 0.5)],
                    BRASS_LO, 1.5, 1, closed=True))
    i = 7
    out.append(line([(x + i, y + i), (x + w - i, y + i), (x + w - i, y + h - i), (x + i, y + h - i)],
                    BRASS, 1, 0.35, closed=True))
    # a highlight along the top edge, as if lit from above
    out.append(grad(x + w * 0.2, y + 1, w * 0.3, 1, BRASS_HI, BRASS_HI, 0, 0.5, horizontal=True, hit=False))
    out.append(grad(x + w * 0.5, y + 1, w * 0.3, 1, BRASS_HI, BRASS_HI, 0.5, 0, horizontal=True, hit=False))
    for cx, cy, sx, sy in ((x + 3, y + 3, 1, 1), (x + w - 3, y + 3, -1, 1),
                           (x + 3, y + h - 3, 1, -1), (x + w - 3, y + h - 3, -1, -1)):
        out += corner(cx, cy, sx, sy)
    # crest on the top edge
    out += [diamond(x + w / 2, y, 7, BRASS_DK, 1), diamond(x + w / 2, y, 5, BRASS, 0.95),
            diamond(x + w / 2, y, 2, BRASS_HI, 1)]
    if heading_y is not None:
        out += ornament_rule(x + w / 2, heading_y, heading_half or min(200, w * 0.35))
    return out


def backdrop(alpha=0.62):
    """The dimming layer behind a dialog: it takes the clicks, the edges darker."""
    return [rect(0, 0, W, H, "#020306", alpha)] + vignette(0.45)


def _fade(a, k=6):
    """Stops for a fall-off from a to 0 along a smooth curve (no visible end line)."""
    return [(i / k, "#000000", a * (1 - i / k) ** 2.2) for i in range(k + 1)]


def vignette(strength=0.6):
    """Darkened edges and corners (no hits)."""
    s = strength

    def flip(pts):
        return [(1 - t, c, a) for t, c, a in reversed(pts)]

    out = stops(0, 0, W, 170, _fade(s), hit=False)
    out += stops(0, H - 190, W, 190, flip(_fade(s * 1.1)), hit=False)
    out += stops(0, 0, 240, H, _fade(s * 0.9), horizontal=True, hit=False)
    out += stops(W - 240, 0, 240, H, flip(_fade(s * 0.9)), horizontal=True, hit=False)
    return out


def plate(cx, cy, w, h, primary=False, quiet=False):
    """A button plate centred on (cx, cy): bevelled, brass-edged, studs at both ends.

    primary: the confirming choice, warmer edge and sheen. quiet: the
    menu's plates over a picture, darker and a little see-through.
    """
    x, y = cx - w / 2, cy - h / 2
    edge = BRASS if primary else BRASS_LO
    body = "#221d19" if primary else "#181c25"
    sheen = "#4a3c2a" if primary else "#323846"
    out = [rect(x - 1, y + 2, w + 2, h + 2, "#000000", 0.45, radius=6, hit=False)]
    if quiet:
        out += [rect(x, y, w, h, "#0b0d12", 0.8, radius=5),
                line(round_rect_points(x + 0.5, y + 0.5, w - 1, h - 1, 5), edge, 1.2, 0.95, closed=True)]
    else:
        out += [rect(x, y, w, h, edge, radius=5), rect(x + 1, y + 1, w - 2, h - 2, body, radius=4)]
    out += [
        grad(x + 3, y + 2, w - 6, h * 0.5, sheen, sheen, 0.5 if quiet else 0.9, 0.1),
        grad(x + 3, y + h * 0.55, w - 6, h * 0.45 - 2, "#000000", "#000000", 0, 0.35),
        line([(x + 8, y + 1.5), (x + w - 8, y + 1.5)], BRASS_HI, 1, 0.35 if primary else 0.22),
        line([(x + 4, y + 4), (x + w - 4, y + 4), (x + w - 4, y + h - 4), (x + 4, y + h - 4)],
             edge, 1, 0.3, closed=True),
    ]
    if w >= 90:
        for sx in (-1, 1):
            out.append(diamond(cx + sx * (w / 2 - 11), cy, 3.5, edge, 0.9))
            out.append(diamond(cx + sx * (w / 2 - 11), cy, 1.5, BRASS_HI, 0.9))
    return out


def button(sym, name, label, cx, cy, w, h, size=BUTTON, primary=False, frames=None, keys=None,
           field_mouse=None):
    """A plate with its named text field on top; the field box is the plate."""
    sym.shapes(plate(cx, cy, w, h, primary), frames=frames, keys=keys)
    sym.text(name, label, cx - w / 2, text_top(cy, size), w, h, size, TEXT_HI, "center", frames=frames,
             keys=keys, mouse=field_mouse)


def dark_band(x, y, w, h, alpha=0.7, soft=18):
    """The dark band text sits on where it crosses a picture; soft at top and bottom."""
    return [grad(x, y - soft, w, soft, "#000000", "#000000", 0, alpha, hit=False),
            rect(x, y, w, h, "#000000", alpha, hit=False),
            grad(x, y + h, w, soft, "#000000", "#000000", alpha, 0, hit=False)]


def soft_band(cx, cy, w, h, alpha=0.7):
    """A dark pad under a caption: soft on every side (glows of black)."""
    return glow(cx, cy, w / 2, h / 2, "#000000", alpha * 1.6, rings=5)


def screen_ground(top=INK3, bottom=INK0):
    """The plain full-screen ground of menus and pages (it takes the clicks)."""
    out = stops(0, 0, W, H, [(0, mix(top, INK0, 0.3), 1), (0.5, top, 1), (1, bottom, 1)])
    out += glow(450, 250, 520, 320, FOG_DK, 0.35)
    return out


def row_plate(x, y, w, h):
    """The quiet band under a list entry that acts (the options' 返回, 保存...).

    Lighter than a button: a see-through body, a stroked edge and a small
    chevron at the right end, all inside the entry's field box.
    """
    out = [rect(x, y, w, h, "#0b0d12", 0.6, radius=4),
           grad(x + 2, y + 2, w - 4, h * 0.5, "#323846", "#323846", 0.38, 0),
           grad(x + 2, y + h * 0.55, w - 4, h * 0.45 - 2, "#000000", "#000000", 0, 0.3),
           line(round_rect_points(x + 0.5, y + 0.5, w - 1, h - 1, 4), BRASS_LO, 1, 0.6, closed=True),
           line([(x + 8, y + 1.5), (x + w - 8, y + 1.5)], BRASS_HI, 1, 0.16)]
    cx, cy = x + w - 14, y + h / 2
    out.append(poly([(cx - 3, cy - 5), (cx - 1, cy - 5), (cx + 3.5, cy), (cx - 1, cy + 5), (cx - 3, cy + 5),
                     (cx + 1.5, cy)], BRASS, 0.75))
    return out


def stroke_points(points, width):
    """A polyline as one filled outline of the given width (mitred joins)."""
    hw = width / 2

    def normal(a, b):
        dx, dy = b[0] - a[0], b[1] - a[1]
        k = (dx * dx + dy * dy) ** 0.5
        return -dy / k, dx / k

    left, right = [], []
    for i, p in enumerate(points):
        ns = []
        if i > 0:
            ns.append(normal(points[i - 1], p))
        if i < len(points) - 1:
            ns.append(normal(p, points[i + 1]))
        nx, ny = sum(q[0] for q in ns), sum(q[1] for q in ns)
        k = (nx * nx + ny * ny) ** 0.5
        nx, ny = nx / k, ny / k
        # stretch the offset at a join so both edges keep their width
        m = hw / max(0.3, nx * ns[0][0] + ny * ns[0][1])
        left.append((p[0] + nx * m, p[1] + ny * m))
        right.append((p[0] - nx * m, p[1] - ny * m))
    return left + right[::-1]


def check_box(s=22, ticked=False):
    """A tick box with its top left at (0, 0), s units square.

    The first shape covers the whole box, so a click anywhere on it counts.
    Unticked: a sunk dark well in a brass edge. Ticked: the well warms and
    a brass tick sits in it.
    """
    out = [rect(0, 0, s, s, BRASS_LO, radius=3),
           rect(1, 1, s - 2, s - 2, "#1a1712" if ticked else "#0a0c11", radius=2.5),
           # sunk: shade under the top edge, a faint light on the bottom one
           grad(1.5, 1.5, s - 3, s * 0.35, "#000000", "#000000", 0.55, 0),
           line([(3, s - 1.5), (s - 3, s - 1.5)], BRASS, 1, 0.3),
           line([(3.5, 3.5), (s - 3.5, 3.5), (s - 3.5, s - 3.5), (3.5, s - 3.5)], BRASS, 1, 0.22, closed=True)]
    if ticked:
        k = s / 22
        pts = [(5.5 * k, 11.5 * k), (9.5 * k, 15.5 * k), (17 * k, 6 * k)]
        out += [radial(s / 2, s / 2 + 1, s * 0.42, s * 0.42, "#4a3a24", ia=0.7, hit=True),
                poly(stroke_points([(x, y + 1) for x, y in pts], 3.4 * k), "#000000", 0.55),
                poly(stroke_points(pts, 3.2 * k), BRASS),
                poly(stroke_points([(x, y - 0.4) for x, y in pts], 1.4 * k), BRASS_HI, 0.95)]
    return out
