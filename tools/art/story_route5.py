"""Route 5's story pictures: the note under the bedroom door, the fogged
window, the music room of a childhood, the reservoir of the sewer and its
water, the girl who was found there, and the dream of the rescue with its
waking. Each returns shape commands in stage units for the picture area of
the story panel (tools/art/story.py)."""

import math

from art import look as L
from art import play as P
from art.shapes import arc_points, ellipse, glow, grad, line, mix, poly, rect, stops

X, Y, W, H = 22, 62, 856, 376
WATER, WATER_HI = "#0c1a22", "#3a5a6a"
DRESS = "#e8e4dc"


def _ground(top, bottom):
    return [rect(X, Y, W, H, "#06070a")] + stops(X, Y, W, H, [(0, top, 1), (1, bottom, 1)])


def _vignette():
    return P.soft_edges(W, H, "#000000", 0.85, 110, x=X, y=Y)


def _ripples(cx, cy, n, rx, ry, col=WATER_HI, alpha=0.35):
    out = []
    for i in range(n):
        t = (i + 1) / n
        out.append(line(arc_points(cx, cy, rx * t, ry * t, 0, 360, 40), col, 1.2, alpha * (1.1 - t), closed=True))
    return out


def _waves(y0, y1, rows, col=WATER_HI, alpha=0.25, seed=3):
    out = []
    for r in range(rows):
        y = y0 + (y1 - y0) * r / max(1, rows - 1)
        span = 30 + 50 * r / max(1, rows - 1)
        for k in range(9):
            x = X + 40 + ((k * 97 + r * 53 + seed * 31) % (W - 120))
            out.append(line([(x, y), (x + span * 0.5, y - 2), (x + span, y)], col, 1, alpha))
    return out


def _girl(cx, cy, s=1.0, dress=DRESS, hair="#15100e", skin="#d8c4ac"):
    """A small girl in a white dress, standing, seen from the front; (cx, cy) her feet."""
    def pt(x, y):
        return (cx + x * s, cy + y * s)
    out = [ellipse(cx, cy, 26 * s, 5 * s, "#000000", 0.4),
           poly([pt(-6, 0), pt(-4, -38), pt(4, -38), pt(6, 0)], skin),
           poly([pt(-30, -30), pt(-14, -100), pt(14, -100), pt(30, -30)], dress),
           poly([pt(-14, -100), pt(-22, -60), pt(-17, -58), pt(-10, -96)], skin),
           poly([pt(14, -100), pt(22, -60), pt(17, -58), pt(10, -96)], skin),
           ellipse(cx, cy - 118 * s, 17 * s, 19 * s, skin),
           ellipse(cx, cy - 126 * s, 19 * s, 15 * s, hair),
           poly([pt(-19, -126), pt(-22, -90), pt(-12, -104)], hair),
           poly([pt(19, -126), pt(22, -90), pt(12, -104)], hair)]
    return out


# ---------------------------------------------------------------- the bedroom and the corridors


def pic_note_under_door():
    """门缝纸条: the foot of the bedroom door, a folded note pushed under it, a line of lamp light."""
    out = _ground("#1c1712", "#080605")
    out += [rect(X, 300, W, 138, "#2a1c12")]
    for i in range(7):
        out.append(line([(X, 312 + i * 18), (X + W, 312 + i * 18)], "#1a100a", 1, 0.7))
    out += [rect(250, 62, 400, 240, "#3a2818"), rect(270, 80, 160, 200, "#2e2014"), rect(470, 80, 160, 200, "#2e2014"),
            rect(250, 296, 400, 6, "#120c08")]
    out += [grad(250, 300, 400, 10, L.LAMP, L.LAMP, 0.55, 0, hit=False)]
    out += glow(450, 304, 200, 10, L.LAMP, 0.18, rings=4)
    out += [poly([(400, 306), (520, 300), (540, 336), (418, 344)], "#e4ddc8"),
            line([(410, 322), (530, 316)], "#b8b098", 1, 0.8)]
    return out + _vignette()


def pic_note():
    """便笺: the note unfolded in a hand under the lamp, one line of ink in a slanting hand."""
    out = _ground("#181410", "#070605")
    out += glow(450, 220, 300, 160, L.LAMP, 0.18, rings=6)
    out += [poly([(300, 120), (610, 110), (620, 380), (290, 392)], "#e8e0cc"),
            line([(455, 115), (455, 386)], "#c8c0a8", 1, 0.7),
            poly([(280, 330), (320, 300), (360, 340), (330, 420), (270, 420)], "#d8c0a6")]
    for i, w in enumerate((240, 200, 150)):
        y = 190 + i * 46
        pts = [(330 + k * w / 12, y + math.sin(k * 1.7 + i) * 4) for k in range(13)]
        out.append(line(pts, "#2a2a3a", 2, 0.85))
    out.append(poly([(540, 318), (548, 300), (556, 318), (548, 336)], "#6a1a12", 0.8))  # a small star drawn in the corner
    return out + _vignette()


def pic_fogged_window():
    """雾窗: the tall bedroom window, its panes white with fog; a hand's wipe already clouding over."""
    out = _ground("#161c24", "#07090c")
    out += [rect(300, 80, 300, 340, "#2a2016"), rect(316, 96, 268, 308, "#8d9aab")]
    out += [grad(316, 96, 268, 308, L.FOG_HI, "#c8d0da", 0.9, 0.6, hit=False)]
    out += [ellipse(440, 230, 60, 26, "#3a4654", 0.45), ellipse(440, 230, 40, 16, "#2a3440", 0.35)]
    out += [rect(446, 96, 8, 308, "#2a2016"), rect(316, 236, 268, 8, "#2a2016")]
    for i in range(9):
        x = 330 + i * 29
        out.append(line([(x, 250 + (i % 3) * 20), (x + 1, 300 + (i % 4) * 22)], "#6a7888", 1, 0.5))
    out += [poly([(250, 70), (320, 70), (300, 430), (240, 430)], "#3a1418"), poly([(580, 70), (650, 70), (660, 430), (600, 430)], "#3a1418")]
    return out + _vignette()


def pic_music_room():
    """琴房: a childhood memory in pale light: a piano by a window, two small stools side by side."""
    out = _ground("#d8d2c6", "#a8a092")
    out += [rect(560, 90, 200, 220, "#eef0f0"), rect(656, 90, 8, 220, "#c8c0b0"), rect(560, 196, 200, 8, "#c8c0b0")]
    out += glow(660, 200, 220, 160, "#ffffff", 0.35, rings=5)
    out += [rect(200, 180, 320, 160, "#3a2a22"), rect(200, 170, 320, 14, "#4a362a"),
            rect(214, 250, 292, 26, "#f2eee6"), rect(200, 340, 16, 60, "#2a1e18"), rect(504, 340, 16, 60, "#2a1e18")]
    for i in range(20):
        out.append(rect(218 + i * 14.4, 250, 1.5, 26, "#6a625a", 0.8))
        if i % 7 not in (2, 6):
            out.append(rect(226 + i * 14.4, 250, 7, 15, "#1a1614"))
    out += [rect(260, 350, 70, 16, "#6a4a36"), rect(350, 350, 70, 16, "#6a4a36"),
            rect(268, 366, 6, 40, "#4a3224"), rect(316, 366, 6, 40, "#4a3224"),
            rect(358, 366, 6, 40, "#4a3224"), rect(406, 366, 6, 40, "#4a3224")]
    out += [grad(X, Y, W, H, "#ffffff", "#ffffff", 0.25, 0.05, hit=False)]
    return out + P.soft_edges(W, H, "#ffffff", 0.6, 110, x=X, y=Y)


# ---------------------------------------------------------------- the reservoir


def _vault(out):
    out += [poly([(X, Y), (X + W, Y), (X + W, 170), (450, 112), (X, 170)], "#05070a")]
    for i in range(7):
        x = 70 + i * 130
        out += [rect(x, 120, 22, 170, "#18222a"), rect(x - 4, 116, 30, 8, "#222e36")]
    return out


def pic_reservoir_gate():
    """水库闸门: the black water from the near edge, the iron gate far across it, one lamp above the gate."""
    out = _vault(_ground("#0e151b", "#040608"))
    out += [rect(X, 250, W, 188, WATER), grad(X, 250, W, 40, "#2a4454", "#2a4454", 0.5, 0, hit=False)]
    out += [rect(600, 170, 150, 90, "#1e262c"), rect(608, 178, 134, 74, "#2c363c")]
    for i in range(6):
        out.append(rect(614 + i * 22, 178, 4, 74, "#151b20"))
    out += [rect(740, 190, 6, 70, "#5a4a30"), rect(752, 190, 6, 70, "#5a4a30")]
    out += glow(675, 160, 30, 20, L.LAMP, 0.45, rings=4) + [ellipse(675, 160, 8, 5, L.LAMP)]
    out += [poly([(600, 262), (750, 262), (760, 300), (590, 300)], L.LAMP, 0.07)]
    out += _waves(280, 420, 5)
    out += [poly([(X, 400), (260, 380), (300, 438), (X, 438)], "#22282c"), line([(X, 400), (260, 380)], "#3a4448", 2)]
    return out + _vignette()


def pic_floating_doll():
    """水面人偶: a doll in a white dress floating face up on the black water, its hair spread out."""
    out = _ground("#0a131a", "#030507")
    out += [rect(X, Y, W, H, WATER, 0.9)]
    out += _ripples(450, 260, 5, 300, 90)
    for k in range(9):
        a = math.pi * (0.9 + 0.2 * k / 8)
        out.append(line([(390, 250), (390 + math.cos(a) * 90, 250 + math.sin(a) * 50 - 10 + k * 3)], "#0e0a08", 3, 0.9))
    out += [poly([(400, 236), (520, 226), (560, 262), (520, 296), (400, 280)], DRESS, 0.95),
            ellipse(384, 254, 24, 20, "#e2d6c8"), ellipse(378, 250, 3, 2, "#2a3a6a"), ellipse(390, 248, 3, 2, "#2a3a6a"),
            line([(556, 270), (600, 282)], "#e2d6c8", 6), line([(548, 250), (596, 236)], "#e2d6c8", 6)]
    out += glow(460, 256, 160, 60, L.MOON, 0.08, rings=4)
    return out + _vignette()


def pic_garden_pond():
    """后院池塘: the garden pond of the mansion on a summer day, washed pale as a memory; a small shoe on the bank."""
    out = _ground("#c8d2c4", "#8a9a88")
    out += [rect(X, Y, W, 120, "#dfe6dc")]
    for i in range(6):
        out.append(ellipse(80 + i * 150, 180, 90, 50, "#7a9070", 0.7))
    out += [ellipse(450, 320, 330, 96, "#5a6e66"), ellipse(450, 318, 310, 86, "#6e8a86")]
    out += _ripples(470, 320, 4, 200, 50, "#e8f0ee", 0.5)
    out += [ellipse(250, 300, 36, 10, "#e8ecd8", 0.8), ellipse(560, 350, 28, 8, "#e8ecd8", 0.6)]
    out += [poly([(700, 252), (728, 246), (740, 256), (706, 262)], "#c43040")]
    out += [grad(X, Y, W, H, "#ffffff", "#ffffff", 0.35, 0.1, hit=False)]
    return out + P.soft_edges(W, H, "#ffffff", 0.7, 120, x=X, y=Y)


def pic_swimming():
    """游水: seen from behind and above, a girl swimming out into the black water, the gate's lamp far ahead."""
    out = _ground("#0a141a", "#030507")
    out += [rect(X, 150, W, 288, WATER)]
    out += [rect(X, Y, W, 88, "#05080b")] + glow(620, 130, 24, 14, L.LAMP, 0.5, rings=4)
    out += [line([(620, 150), (600, 420)], L.LAMP, 6, 0.05)]
    out += _ripples(440, 330, 5, 160, 44)
    out += [ellipse(440, 326, 26, 20, "#120c0a"), poly([(414, 336), (466, 336), (486, 372), (394, 372)], DRESS, 0.2),
            line([(414, 330), (360, 300)], "#d8c4ac", 5, 0.9), line([(466, 330), (520, 302)], "#d8c4ac", 5, 0.9)]
    out += _waves(180, 420, 6, alpha=0.18)
    return out + _vignette()


def pic_girl_on_floor():
    """倒地的女孩: by the switch panel of the middle section, a young woman in a company uniform lies on the wet floor."""
    out = _ground("#10151a", "#040506")
    out += [rect(X, 300, W, 138, "#1a2024"), grad(X, 300, W, 20, "#000000", "#000000", 0.5, 0, hit=False)]
    out += [rect(600, 110, 170, 190, "#2a3034"), rect(612, 122, 146, 166, "#1a1e22")]
    for i in range(5):
        out += [rect(626 + i * 27, 160, 10, 70, "#3a4248"), rect(622 + i * 27, 150 + (i % 2) * 50, 18, 14, "#a02a22")]
    out += glow(680, 200, 120, 120, "#d04030", 0.06, rings=4)
    out += [ellipse(380, 372, 220, 20, "#000000", 0.45),
            poly([(240, 360), (420, 344), (520, 352), (540, 372), (420, 380), (250, 382)], "#22364a"),
            poly([(420, 350), (480, 346), (490, 362), (430, 366)], "#2e4a62"),
            ellipse(220, 360, 24, 18, "#d8c4ac"), ellipse(212, 356, 28, 18, "#0c0a0a"),
            poly([(196, 352), (150, 372), (200, 372)], "#0c0a0a"),
            line([(300, 376), (262, 394), (236, 396)], "#d8c4ac", 6), ellipse(520, 374, 16, 6, "#101010")]
    out += [ellipse(560, 380, 30, 8, WATER_HI, 0.25), ellipse(180, 390, 40, 8, WATER_HI, 0.2)]
    out.append(rect(430, 352, 8, 6, "#40d060", 0.9))  # the chip on the uniform's chest
    return out + _vignette()


def pic_loudspeaker():
    """旧喇叭: inside the opened switch box of the sewer, an old horn loudspeaker, its cone torn, wired to the levers."""
    out = _ground("#101418", "#050607")
    out += [rect(250, 80, 400, 340, "#2a3036"), rect(264, 94, 372, 312, "#14181c"),
            grad(264, 94, 372, 60, "#000000", "#000000", 0.6, 0, hit=False)]
    out += [rect(636, 90, 34, 330, "#3a4248"), rect(640, 150, 26, 10, "#22282c"), rect(640, 340, 26, 10, "#22282c")]
    for i in range(5):  # the five levers, set
        out += [rect(290 + i * 30, 300, 8, 90, "#3a4248"), rect(285 + i * 30, 300 + (i * 17) % 60, 18, 12, "#a02a22")]
    # a horn loudspeaker on a bracket, its flared mouth turned towards her
    out += [rect(420, 100, 100, 10, "#4a4036"), rect(464, 108, 12, 34, "#4a4036"),
            poly([(430, 150), (470, 136), (486, 170), (446, 186)], "#3a3026")]  # the driver at its back
    # two wires from its back, behind the mouth down to the lever rail
    out += [line([(440, 180), (400, 230), (330, 280), (300, 300)], "#a02a22", 2),
            line([(452, 184), (430, 250), (420, 290), (410, 300)], "#1a1a1a", 2)]
    out += [ellipse(492, 224, 92, 76, "#6a5436"), ellipse(492, 224, 80, 66, "#4e3e28")]
    for k, (rx, ry, col) in enumerate(((66, 54, "#3e3020"), (50, 41, "#2e2418"), (34, 28, "#1e1810"))):
        out.append(ellipse(492 - 3 * k, 224 - 3 * k, rx, ry, col))
    out += [ellipse(484, 216, 16, 13, "#050403"),  # the throat, its paper cone torn
            line([(476, 210), (468, 204), (480, 206), (472, 198)], "#8a7a60", 1, 0.8),
            line(arc_points(492, 224, 86, 71, 200, 320, 12), "#9a8464", 2, 0.6)]
    for k in range(8):  # rust on the rim
        out.append(ellipse(430 + (k * 41) % 130, 170 + (k * 29) % 110, 5, 3, "#7a3a1a", 0.55))
    out += glow(492, 224, 170, 130, "#c8a060", 0.05, rings=4)
    out += [ellipse(450, 430, 200, 10, WATER_HI, 0.15)]
    return out + _vignette()


# ---------------------------------------------------------------- under the water, the dream and the waking


def pic_undertow():
    """水下暗流: under the surface, the light above breaking, bubbles and a dress dragged down by the current."""
    out = _ground("#12303a", "#020608")
    out += glow(450, Y + 10, 380, 60, "#8ab8c8", 0.3, rings=6)
    for k in range(7):
        x0 = 140 + k * 100
        out.append(poly([(x0, Y), (x0 + 36, Y), (x0 - 60, 438), (x0 - 90, 438)], "#6a9aaa", 0.06))
    for k in range(5):
        pts = [(X + 40 + j * 40, 250 + k * 34 + math.sin(j * 0.8 + k) * 14) for j in range(21)]
        out.append(line(pts, "#1e4250", 3, 0.5))
    out += [poly([(420, 210), (480, 200), (520, 300), (460, 340), (400, 320)], DRESS, 0.5),
            ellipse(450, 190, 16, 18, "#c8b8a0", 0.8)]
    for i in range(14):
        out.append(ellipse(430 + (i * 37) % 60, 180 - i * 9, 3 + i % 3, 3 + i % 3, "#cfe6ee", 0.5))
    return out + _vignette()


def pic_hand_in_water():
    """水中的手: a hand reaching up towards a last patch of light on the surface, far above and dimming."""
    out = _ground("#0a1a20", "#010203")
    out += glow(450, 100, 160, 40, "#6a9aaa", 0.22, rings=6)
    out += [poly([(420, 438), (444, 300), (462, 300), (486, 438)], "#b8a894", 0.85),
            ellipse(453, 288, 22, 26, "#c8b8a4", 0.85)]
    for i, (dx, len_) in enumerate(((-18, 36), (-7, 48), (5, 50), (16, 42))):
        out.append(line([(453 + dx, 276), (453 + dx * 1.3, 276 - len_)], "#c8b8a4", 7, 0.85))
    out.append(line([(436, 296), (414, 270)], "#c8b8a4", 7, 0.85))
    for i in range(10):
        out.append(ellipse(470 + (i * 23) % 40, 240 - i * 16, 2 + i % 3, 2 + i % 3, "#cfe6ee", 0.4))
    return out + [grad(X, 300, W, 138, "#000000", "#000000", 0, 0.6, hit=False)] + _vignette()


def pic_reaching_hand():
    """伸来的手: from above the surface, a small pale hand plunging down to grip a wrist."""
    out = _ground("#163440", "#03080a")
    out += glow(450, 90, 360, 50, "#a8d0dc", 0.3, rings=5)
    out += [poly([(470, Y), (492, Y), (486, 250), (462, 250)], "#e8e4e0", 0.85),
            ellipse(474, 262, 18, 22, "#ece8e4", 0.9)]
    for dx in (-12, -4, 4, 12):
        out.append(line([(474 + dx, 272), (474 + dx * 1.2, 300)], "#ece8e4", 5, 0.9))
    out += [poly([(380, 438), (430, 300), (452, 306), (420, 438)], "#c8b8a0", 0.8), ellipse(442, 296, 16, 18, "#c8b8a0", 0.8)]
    out += glow(466, 290, 60, 60, "#ffffff", 0.12, rings=4)
    for i in range(12):
        out.append(ellipse(420 + (i * 31) % 90, 360 - i * 12, 2 + i % 3, 2 + i % 3, "#cfe6ee", 0.45))
    return out + _vignette()


def pic_two_girls():
    """两个女孩: a memory in white: two small girls hand in hand on the pond's bank, one soaked, one in a white dress."""
    out = _ground("#dad8d0", "#b0aca0")
    out += [ellipse(450, 396, 380, 40, "#8a9a88", 0.6), ellipse(450, 414, 300, 22, "#6e8a86", 0.6)]
    out += _girl(390, 380, 1.3, dress="#c8d8e8")
    out += _girl(510, 380, 1.3)
    out += [line([(412, 302), (488, 302)], "#d8c4ac", 5)]
    for i in range(6):
        out.append(line([(380 + i * 4, 290), (378 + i * 4, 330)], "#6a8aa0", 1, 0.4))  # the wet one drips
    out += glow(450, 250, 300, 200, "#ffffff", 0.25, rings=5)
    return out + P.soft_edges(W, H, "#ffffff", 0.75, 130, x=X, y=Y)


def pic_morning_bedroom():
    """晨光中的主人房: the four-poster bed at dawn, the fog gone, sunlight through the window across the quilt."""
    out = _ground("#4a4436", "#1a160e")
    out += [rect(80, 90, 150, 230, "#e8e0c8"), rect(151, 90, 8, 230, "#5a4a30"), rect(80, 200, 150, 8, "#5a4a30")]
    out += [poly([(230, 100), (240, 100), (640, 330), (520, 360)], "#ffe8b0", 0.18)]
    out += glow(155, 205, 160, 160, "#fff2c8", 0.2, rings=5)
    out += [rect(330, 140, 12, 230, "#2a1a10"), rect(720, 140, 12, 230, "#2a1a10"), rect(330, 130, 402, 18, "#3a2416"),
            rect(340, 280, 384, 70, "#e8e2d4"), rect(340, 262, 384, 22, "#f2eee6"),
            poly([(340, 300), (724, 300), (740, 380), (330, 380)], "#3a5a4a"), rect(380, 250, 100, 26, "#ffffff", 0.9)]
    out += [poly([(460, 300), (700, 300), (720, 380), (480, 380)], "#ffe8b0", 0.15)]
    return out + _vignette()


def pic_wet_footprints():
    """湿脚印: small wet footprints on the bedroom carpet, from the bedside to the door."""
    out = _ground("#3a2a20", "#140c08")
    out += [poly([(X, 200), (X + W, 200), (X + W, 438), (X, 438)], "#5a2a24")]
    for i in range(10):
        out.append(line([(X, 210 + i * 24), (X + W, 210 + i * 24)], "#4a2018", 1, 0.5))
    out += [rect(720, 80, 120, 130, "#2a1c12"), rect(732, 92, 96, 118, "#3a2818")]
    for i in range(8):
        t = i / 7
        x = 150 + t * 560 + (14 if i % 2 else -14)
        y = 420 - t * 200
        s = 1 - 0.5 * t
        out += [ellipse(x, y, 11 * s, 20 * s, "#2a0e0c", 0.8), ellipse(x - 3 * s, y - 24 * s, 8 * s, 7 * s, "#2a0e0c", 0.8),
                ellipse(x, y, 9 * s, 16 * s, WATER_HI, 0.18)]
    out += [rect(X, Y, 140, 200, "#2a1a10"), rect(X, 230, 160, 40, "#e8e2d4", 0.8)]
    return out + _vignette()


def pic_girl_in_doorway():
    """门口的白裙: the banquet hall's door open on the dark, a girl in a white dress standing in it, eyes glinting red."""
    out = _ground("#120a0a", "#050303")
    out += [rect(300, 70, 300, 368, "#3a2418"), rect(320, 90, 260, 348, "#020101")]
    out += glow(450, 300, 160, 160, "#5a0a0a", 0.35, rings=6)
    out += _girl(450, 420, 1.9, dress="#dcd6cc")
    out += [ellipse(441, 196, 4, 3, "#ff2020"), ellipse(459, 196, 4, 3, "#ff2020")]
    out += glow(450, 196, 30, 10, "#ff2020", 0.25, rings=3)
    out += [poly([(600, 90), (700, 60), (700, 438), (600, 438)], "#2a1a12")]
    out += [grad(X, 380, W, 58, "#1a0404", "#1a0404", 0, 0.6, hit=False)]
    return out + _vignette()


PICTURES = (("门缝纸条", pic_note_under_door), ("便笺", pic_note), ("雾窗", pic_fogged_window), ("琴房", pic_music_room),
            ("水库闸门", pic_reservoir_gate), ("水面人偶", pic_floating_doll), ("后院池塘", pic_garden_pond),
            ("游水", pic_swimming), ("旧喇叭", pic_loudspeaker), ("倒地的女孩", pic_girl_on_floor), ("水下暗流", pic_undertow),
            ("水中的手", pic_hand_in_water), ("伸来的手", pic_reaching_hand), ("两个女孩", pic_two_girls),
            ("晨光中的主人房", pic_morning_bedroom), ("湿脚印", pic_wet_footprints), ("门口的白裙", pic_girl_in_doorway))
