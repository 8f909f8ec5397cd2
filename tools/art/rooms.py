"""The room pictures' space: the camera, pens that draw on planes of the
room, the area palettes, and the light and trim every shell shares (the
shells themselves are in room_walls.py).

Every view is one-point perspective. World units: the room is 600 wide
(X from -300 to 300), 400 high (Y up from the floor), and the view plane
sits at depth D; a point (X, Y, Z) lands on the 600 x 400 view at
x = 300 + X * D / Z, y = VY + (EYE - Y) * D / Z. The back wall stands at
Z = D / k, so it is the view rectangle shrunk by k round the vanishing
point (300, VY). Drawers work in world units on a plane and never see
screen numbers; docs/LOOK.md ("Rooms") has the rules in words.
"""

import math

from art.shapes import ellipse, grad, line, mix, poly, radial, rect

VIEW_W, VIEW_H = 600, 400
D = 600.0            # depth of the view plane
VY = 175.0           # the vanishing point's height on the view
EYE = VIEW_H - VY    # eye height above the floor (world units)
CEIL = 400.0         # ceiling height
HALF = 300.0         # half the room's width

# ---------------------------------------------------------------- areas

# One accent per area, used for its lights and props; walls and floors stay
# dark so the interface colours read over them.
AREAS = {
    #             wall       wall_lo    floor      ceiling    trim       accent     lamp       leaf       floor kind
    "meeting":   ("#1b1e22", "#15171b", "#16191e", "#0d0f12", "#2c3036", "#8fa3b8", "#ffe2b0", "#3a2d22", "carpet"),
    "apartment": ("#262019", "#1d1813", "#2a1f16", "#100d0b", "#3a2c20", "#d08a48", "#ffc46a", "#4a3322", "boards"),
    "hotel":     ("#221b25", "#1a141c", "#2a1426", "#0f0c11", "#3a2c34", "#c9a86a", "#ffd48a", "#3e2418", "carpet"),
    "mall":      ("#23272c", "#1a1d21", "#17191c", "#121417", "#4a5058", "#b8c6d4", "#eef4ff", "#5c636c", "granite"),
    "restaurant": ("#2a1312", "#3a0f0e", "#1c1210", "#110908", "#d0a040", "#c8242a", "#ffc46a", "#6e1414", "boards"),
    "office":    ("#19202b", "#151b24", "#131a25", "#0e1219", "#2c3646", "#5a8ad0", "#cfe0ff", "#3a4656", "carpet"),
    "passage":   ("#2e0b0b", "#240808", "#1a0707", "#120505", "#4a1412", "#ff3a2a", "#ff6a50", "#8a1010", "concrete"),
    "mansion":   ("#142119", "#22180f", "#24180f", "#0d110d", "#c09a62", "#c09a62", "#ffc46a", "#3c2614", "parquet"),
    "hospital":  ("#1c2624", "#17201e", "#1a2220", "#0f1413", "#2e3a37", "#7fc2ae", "#e6fff4", "#3c4a46", "lino"),
    "lab":       ("#1b2326", "#172024", "#161d20", "#0e1315", "#34454b", "#5ccbe0", "#e8fbff", "#46565c", "tiles"),
    "subway":    ("#1d2220", "#171b19", "#181a19", "#0e100f", "#2f3632", "#46b070", "#f0f6e6", "#3e4642", "tiles"),
    "chemical":  ("#1f1f1b", "#191915", "#191a16", "#0f0f0c", "#34342c", "#d8b23a", "#ffe6a0", "#4a4a40", "concrete"),
    "site":      ("#201d19", "#1a1814", "#1d1a16", "#100e0c", "#3a342c", "#d8702a", "#ffd090", "#4a3e30", "concrete"),
    "sewer":     ("#1e1a17", "#171513", "#121614", "#0d0c0b", "#3a2e24", "#3a9a94", "#c8f0e0", "#4a3426", "water"),
}


class Palette:
    def __init__(self, area):
        (self.wall, self.wall_lo, self.floor, self.ceiling, self.trim, self.accent, self.lamp, self.leaf,
         self.floor_kind) = AREAS[area]
        self.area = area
        self.metal = "#3c434b" if area not in ("sewer", "site") else "#3e3a34"
        self.wood = "#3a2718" if area != "mansion" else "#3c2614"
        self.dark = mix(self.wall, "#000000", 0.55)
        self.cloth = {"restaurant": "#5a1414", "hotel": "#3a1f36", "mansion": "#1f3a28", "office": "#24324a",
                      "hospital": "#4a5c58", "apartment": "#4a3628", "meeting": "#2a3444"}.get(area, "#3a3a36")


# ---------------------------------------------------------------- camera

class Cam:
    """One view's camera: k is the back wall's size relative to the view."""

    def __init__(self, k=0.5):
        self.k = k
        self.zb = D / k

    def p(self, X, Y, Z):
        s = D / Z
        return (300 + X * s, VY + (EYE - Y) * s)

    def scale(self, Z):
        return D / Z

    def back(self):
        """The back wall's rectangle on the view: x0, y0, x1, y1."""
        x0, y0 = self.p(-HALF, CEIL, self.zb)
        x1, y1 = self.p(HALF, 0, self.zb)
        return x0, y0, x1, y1


def _mixa(c, dim):
    return mix(c, "#000000", dim) if dim > 0 else c


class Plane:
    """A plane of the room: a point on it in local (u, v) is O + u*U + v*V (v runs down)."""

    def __init__(self, origin, U, V, N):
        self.o, self.U, self.V, self.N = origin, U, V, N

    def world(self, u, v, c=0.0):
        o, U, V, N = self.o, self.U, self.V, self.N
        return (o[0] + u * U[0] + v * V[0] + c * N[0], o[1] + u * U[1] + v * V[1] + c * N[1],
                o[2] + u * U[2] + v * V[2] + c * N[2])

    @property
    def flat(self):
        """A plane facing the viewer: rectangles stay rectangles on it."""
        return self.U[2] == 0 and self.V[2] == 0


def front_plane(x_left, y_top, z):
    return Plane((x_left, y_top, z), (1, 0, 0), (0, -1, 0), (0, 0, 1))


def left_plane(x, y_top, z_far):
    """Facing +X (against the left wall): u runs from the far end towards the viewer."""
    return Plane((x, y_top, z_far), (0, 0, -1), (0, -1, 0), (-1, 0, 0))


def right_plane(x, y_top, z_near):
    """Facing -X (against the right wall): u runs from the near end towards the back."""
    return Plane((x, y_top, z_near), (0, 0, 1), (0, -1, 0), (1, 0, 0))


class Pen:
    """Draws on a plane in world units; collects shape commands in view units.

    dim darkens every colour (things far from the lights); on a plane facing
    the viewer rect, ellipse and grad stay native commands, elsewhere they
    become polygons.
    """

    def __init__(self, cam, plane, dim=0.0, out=None):
        self.cam, self.plane, self.dim = cam, plane, dim
        self.out = [] if out is None else out

    def at(self, plane):
        return Pen(self.cam, plane, self.dim, self.out)

    def pt(self, u, v, c=0.0):
        return self.cam.p(*self.plane.world(u, v, c))

    def s(self):
        return self.cam.scale(self.plane.o[2]) if self.plane.flat else self.cam.scale(
            self.plane.world(0, 0)[2])

    def col(self, c):
        return _mixa(c, self.dim)

    # -- primitives
    def poly(self, pts, fill, a=1, c=0.0):
        self.out.append(poly([self.pt(u, v, c) for u, v in pts], self.col(fill), a))

    def rect(self, u, v, w, h, fill, a=1, radius=0, c=0.0):
        if self.plane.flat and c == 0:
            x, y = self.pt(u, v)
            s = self.s()
            self.out.append(rect(x, y, w * s, h * s, self.col(fill), a, radius=radius * s))
        else:
            self.poly([(u, v), (u + w, v), (u + w, v + h), (u, v + h)], fill, a, c)

    def ellipse(self, cu, cv, ru, rv, fill, a=1, start=None, end=None):
        if self.plane.flat:
            x, y = self.pt(cu, cv)
            s = self.s()
            self.out.append(ellipse(x, y, ru * s, rv * s, self.col(fill), a, start=start, end=end))
        else:
            a0, a1 = (0, 360) if start is None else (start, end)
            pts = [(cu + ru * math.cos(math.radians(a0 + (a1 - a0) * i / 16)),
                    cv + rv * math.sin(math.radians(a0 + (a1 - a0) * i / 16))) for i in range(17)]
            if start is not None:
                pts.append((cu, cv))
            self.poly(pts, fill, a)

    def grad(self, u, v, w, h, c0, c1, a0=1, a1=1, horizontal=False):
        if self.plane.flat:
            x, y = self.pt(u, v)
            s = self.s()
            self.out.append(grad(x, y, w * s, h * s, self.col(c0), self.col(c1), a0, a1, horizontal))
            return
        n = 3
        for i in range(n):
            t = (i + 0.5) / n
            c, a = mix(c0, c1, t), a0 + (a1 - a0) * t
            if horizontal:
                self.rect(u + w * i / n, v, w / n, h, c, a)
            else:
                self.rect(u, v + h * i / n, w, h / n, c, a)

    def line(self, pts, stroke, width=1, a=1, closed=False, c=0.0):
        self.out.append(line([self.pt(u, v, c) for u, v in pts], self.col(stroke), max(0.6, width * self.s()), a,
                             closed=closed))

    def glow(self, cu, cv, ru, rv, color, alpha, rings=3):
        x, y = self.pt(cu, cv)
        s = self.s()
        for k in range(rings, 0, -1):
            self.out.append(radial(x, y, ru * s * k / rings, rv * s * k / rings, color, ia=alpha / rings, hit=True))

    def box(self, u0, u1, v0, v1, c0, c1, front, top=None, side=None, bottom=None):
        """A cuboid on the plane's frame (c into the wall); only the faces the eye sees."""
        top = top or mix(front, "#ffffff", 0.08)
        side = side or mix(front, "#000000", 0.35)
        bottom = bottom or mix(front, "#000000", 0.6)
        W = self.plane.world
        U, V, N = self.plane.U, self.plane.V, self.plane.N
        neg = lambda q: (-q[0], -q[1], -q[2])  # noqa: E731
        faces = [  # (local corners, outward normal, colour)
            ([(u0, v0, c0), (u1, v0, c0), (u1, v1, c0), (u0, v1, c0)], neg(N), front),
            ([(u0, v0, c1), (u1, v0, c1), (u1, v0, c0), (u0, v0, c0)], neg(V), top),
            ([(u0, v1, c0), (u1, v1, c0), (u1, v1, c1), (u0, v1, c1)], V, bottom),
            ([(u0, v0, c1), (u0, v0, c0), (u0, v1, c0), (u0, v1, c1)], neg(U), side),
            ([(u1, v0, c0), (u1, v0, c1), (u1, v1, c1), (u1, v1, c0)], U, side),
        ]
        for corners, n, color in faces:
            pts = [W(*q) for q in corners]
            cx, cy, cz = (sum(p[i] for p in pts) / 4 for i in range(3))
            if n[0] * cx + n[1] * (cy - EYE) + n[2] * cz >= 0 or min(p[2] for p in pts) <= 1:
                continue
            self.out.append(poly([self.cam.p(*p) for p in pts], self.col(color)))


# ---------------------------------------------------------------- light and trim of the shells

def _wall_light(cam, pal, lamp_x):
    x0, y0, x1, y1 = cam.back()
    lx, _ = cam.p(lamp_x, CEIL, cam.zb)
    w, h = x1 - x0, y1 - y0
    out = [grad(x0, y0, w, h * 0.5, mix(pal.wall, pal.lamp, 0.05), pal.wall),
           grad(x0, y0 + h * 0.6, w, h * 0.4, pal.wall, mix(pal.wall, "#000000", 0.3))]
    # a pool of lamplight on the back wall under the lamp, cut to the wall
    for k, a in ((1.0, 0.05), (0.7, 0.05), (0.42, 0.06)):
        rx, ry = w * 0.5 * k, h * 0.8 * k
        out.append(radial(max(x0 + rx * 0.3, min(x1 - rx * 0.3, lx)), y0, rx, ry, pal.lamp, ia=a, hit=True))
    return out


def _wainscot(cam, pal):
    """A dado or a skirting round the walls, in the area's trim."""
    out = []
    rails = {"mansion": (150, 8), "restaurant": (120, 5), "hotel": (130, 4), "apartment": (14, 5),
             "meeting": (14, 5), "office": (12, 4), "hospital": (160, 4), "lab": (190, 3),
             "subway": (170, 12), "chemical": (120, 10), "passage": (120, 4), "mall": (100, 3)}
    if pal.area not in rails:
        return out
    yr, hr = rails[pal.area]
    lo = pal.wall_lo
    x0, y0, x1, y1 = cam.back()
    zn = D * 0.98
    if yr > 40:
        # lower wall in its own tone
        for side in (-1, 1):
            x = side * HALF
            out.append(poly([cam.p(x, yr, zn), cam.p(x, yr, cam.zb), cam.p(x, 0, cam.zb), cam.p(x, 0, zn)],
                            mix(lo, "#000000", 0.3 if side < 0 else 0.38)))
        _, yy = cam.p(0, yr, cam.zb)
        out.append(rect(x0, yy, x1 - x0, y1 - yy, lo))
    color = pal.accent if pal.area in ("subway", "chemical") else pal.trim
    a = 0.55 if pal.area in ("subway", "chemical") else 0.85
    for side in (-1, 1):
        x = side * HALF
        out.append(poly([cam.p(x, yr + hr, zn), cam.p(x, yr + hr, cam.zb), cam.p(x, yr, cam.zb), cam.p(x, yr, zn)],
                        mix(color, "#000000", 0.45), a))
    _, ya = cam.p(0, yr + hr, cam.zb)
    _, yb = cam.p(0, yr, cam.zb)
    out.append(rect(x0, ya, x1 - x0, yb - ya, mix(color, "#000000", 0.2), a))
    return out


def vignette(cam, strength=0.55):
    """Edges of the view fall into darkness (in the background, below every child).

    Two bands per edge keep the fall-off soft with few commands: the rooms
    are many, and every command costs loading time.
    """
    out = []
    for depth, a in ((130, strength * 0.45), (55, strength * 0.55)):
        out += [grad(0, 0, VIEW_W, depth, "#000000", "#000000", a, 0),
                grad(0, VIEW_H - depth, VIEW_W, depth, "#000000", "#000000", 0, a),
                grad(0, 0, depth, VIEW_H, "#000000", "#000000", a, 0, horizontal=True),
                grad(VIEW_W - depth, 0, depth, VIEW_H, "#000000", "#000000", 0, a, horizontal=True)]
    return out


def dim_at(x, y):
    """How much a thing at view point (x, y) sinks into the dark towards the edges."""
    dx = abs(x - 300) / 300
    dy = abs(y - VY) / 225
    return min(0.6, 0.45 * max(0, math.hypot(dx, dy * 0.7) - 0.35))
