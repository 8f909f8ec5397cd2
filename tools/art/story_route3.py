"""Route 3's story pictures: the restaurant, the critic, the chemical plant's
rooms, the waste pool and the dream banquet. Each returns shape commands in
stage units for the picture area of the story panel (tools/art/story.py)."""

from art import look as L
from art import play as P
from art.shapes import arc_points, ellipse, glow, grad, line, poly, rect, stops

X, Y, W, H = 22, 62, 856, 376


def _ground(top, bottom):
    return [rect(X, Y, W, H, "#06070a")] + stops(X, Y, W, H, [(0, top, 1), (1, bottom, 1)])


def _vignette():
    return P.soft_edges(W, H, "#000000", 0.85, 110, x=X, y=Y)


def _shoe(cx, cy, s=1.0, col="#b0141c", hi="#e0404a"):
    """A red high-heeled shoe seen from the side, toe to the left."""
    def pt(x, y):
        return (cx + x * s, cy + y * s)
    sole = [pt(-90, 0), pt(-70, -18), pt(-20, -22), pt(30, -40), pt(70, -70), pt(84, -62), pt(80, -40),
            pt(64, -30), pt(60, 40), pt(50, 40), pt(48, -20), pt(20, -4), pt(-60, 8)]
    out = [ellipse(cx, cy + 44 * s, 110 * s, 10 * s, "#000000", 0.5), poly(sole, col)]
    out.append(poly([pt(-88, -2), pt(-70, -16), pt(-22, -20), pt(28, -38), pt(20, -30), pt(-40, -10)], hi, 0.6))
    out.append(line([pt(60, 40), pt(50, 40)], "#2a0406", 3))
    return out


def pic_red_shoe():
    """红鞋: a red shoe alone on the serving counter under one lamp."""
    out = _ground("#1a0f0a", "#070405")
    out += glow(450, 130, 240, 90, L.LAMP, 0.14, rings=6)
    out += [poly([(140, 300), (760, 300), (820, 360), (80, 360)], "#3a2416"), rect(80, 360, 740, 24, "#24160c"),
            line([(140, 300), (760, 300)], L.BRASS_LO, 2, 0.7)]
    for i, x in enumerate((190, 260, 640, 700)):
        out += [ellipse(x, 318, 30, 8, "#d8d0c0", 0.8), ellipse(x, 316, 20, 5, "#3a2a20", 0.8)]
    out += glow(450, 300, 120, 30, "#ff3030", 0.12, rings=4)
    return out + _shoe(450, 270, 1.15) + _vignette()


def pic_critic_table():
    """评审席: a memory: a white-clothed table, a notebook, a pen, red heels under the chair."""
    out = _ground("#e8e2d6", "#b8b0a2")
    out += [ellipse(450, 290, 260, 60, "#f6f2ea"), rect(190, 290, 520, 90, "#efe9de"),
            line([(190, 380), (710, 380)], "#a09888", 2)]
    out += [rect(350, 250, 90, 56, "#3a3430"), rect(356, 254, 78, 48, "#f4f0e6"),
            line([(452, 258), (520, 290)], "#202020", 3)]
    for i in range(4):
        out.append(line([(362, 264 + i * 9), (426, 264 + i * 9)], "#8a847a", 1, 0.7))
    out += [ellipse(300, 272, 40, 12, "#d8d0c0"), ellipse(300, 270, 28, 8, "#a05a30"),
            poly([(580, 270), (620, 200), (640, 200), (600, 274)], "#6a1a20", 0.7)]  # a glass of red
    out += _shoe(560, 410, 0.55)
    return out + P.soft_edges(W, H, "#ffffff", 0.7, 90, x=X, y=Y)


def pic_bad_review():
    """差评: a newspaper column with a big zero circled in red."""
    out = _ground("#dcd6ca", "#a8a092")
    out += [poly([(230, 110), (670, 96), (690, 420), (220, 430)], "#ece6d8")]
    out += [rect(260, 130, 380, 26, "#2a2622", 0.85)]
    for c in range(2):
        for i in range(11):
            y = 178 + i * 20
            out.append(line([(262 + c * 200, y), (436 + c * 200, y - 1)], "#6a645a", 2, 0.55))
    out += [ellipse(560, 330, 70, 56, "#ece6d8"), line(arc_points(560, 330, 62, 48, 0, 350, 32), "#c01820", 5),
            line(arc_points(560, 330, 30, 38, 0, 360, 24), "#201c18", 6, closed=True)]
    return out + P.soft_edges(W, H, "#ffffff", 0.7, 90, x=X, y=Y)


def pic_night_window():
    """夜窗: the banquet room's window open on a fog-bound night street, far below."""
    out = _ground("#0e141e", "#05070b")
    out += [rect(250, 90, 400, 300, "#1a2230"), rect(262, 102, 376, 276, "#0a0e16")]
    out += glow(450, 300, 160, 60, L.FOG, 0.35, rings=6)
    for i in range(5):
        x = 300 + i * 70
        out += glow(x, 340, 14, 8, L.LAMP, 0.25, rings=3)
    out += [rect(446, 102, 8, 276, "#1a2230"), grad(262, 250, 376, 128, L.FOG_HI, L.FOG, 0, 0.45, hit=False)]
    out += [poly([(200, 90), (250, 90), (250, 390), (180, 420)], "#3a1010"),
            poly([(650, 90), (700, 90), (720, 420), (650, 390)], "#3a1010")]
    return out + _vignette()


def pic_stove_fire():
    """灶火: a wok over a blue-orange flame, the warm kitchen behind."""
    out = _ground("#1c120a", "#080504")
    out += glow(450, 330, 260, 100, L.EMBER, 0.3, rings=7)
    out += [rect(220, 340, 460, 80, "#2a2a2e"), rect(220, 336, 460, 8, "#4a4a50")]
    for i in range(7):
        x = 380 + i * 23
        out.append(poly([(x - 10, 340), (x, 280 - (i % 3) * 18), (x + 10, 340)], "#3a6aff" if i % 2 else L.EMBER, 0.8))
        out.append(poly([(x - 5, 340), (x, 306 - (i % 3) * 10), (x + 5, 340)], L.LAMP_CORE, 0.7))
    out += [ellipse(450, 270, 150, 36, "#141414"), ellipse(450, 262, 138, 26, "#2a2a2a"),
            line([(590, 262), (720, 220)], "#2a1a10", 10)]
    out += glow(450, 200, 80, 40, L.FOG_HI, 0.1, rings=4)
    return out + _vignette()


def pic_bruised_shoulder():
    """淤青的肩: his right shoulder from behind under a lamp, the chef's jacket pulled down, a purple bruise."""
    out = _ground("#16100e", "#060405")
    out += glow(560, 120, 260, 90, L.LAMP, 0.1, rings=5)
    # neck and the slope of the shoulder, rounded
    body = [(330, 438), (330, 250), (336, 150), (350, 96)]
    body += [(410, 96), (416, 160)] + arc_points(560, 300, 190, 130, 250, 360, 16)[1:] + [(760, 438)]
    out += [poly(body, "#b98a68")]
    out += [poly([(332, 252), (336, 150), (350, 96), (372, 96), (364, 170), (352, 438), (330, 438)], "#8a6248", 0.8)]
    out += glow(640, 240, 140, 80, "#e0b08a", 0.25, rings=5)  # the lit top of the shoulder
    out += glow(600, 220, 110, 60, "#4a1a5a", 0.6, rings=7) + glow(610, 214, 56, 30, "#7a1a3a", 0.55, rings=4)
    # the white jacket pulled off the shoulder
    out += [poly([(300, 438), (330, 300), (420, 330), (560, 360), (700, 380), (780, 438)], "#e8e4dc"),
            line([(330, 300), (420, 330), (560, 360), (700, 380)], "#b8b0a4", 3),
            poly([(560, 380), (600, 372), (610, 438), (570, 438)], "#d0cabe")]
    for i in range(3):
        out.append(ellipse(470 + i * 60, 400, 6, 6, "#c8c0b0"))  # the jacket's buttons
    return out + _vignette()


def pic_reagent_room():
    """试剂室: toppled shelves of bottles, broken glass glinting on the floor."""
    out = _ground("#0e1614", "#040706")
    out += glow(450, 120, 200, 60, "#6aff9a", 0.06, rings=5)
    for s in range(3):
        x = 150 + s * 230
        out += [rect(x, 120, 180, 240, "#1a2220"), rect(x + 6, 126, 168, 228, "#0a100e")]
        for r in range(4):
            out.append(rect(x + 6, 176 + r * 56, 168, 4, "#3a4a46"))
            for b in range(5):
                if (s + r + b) % 3:
                    bx = x + 18 + b * 32
                    out += [rect(bx, 150 + r * 56, 14, 26, ["#3a8a6a", "#8a6a2a", "#6a3a7a"][(r + b) % 3], 0.8)]
    out += [poly([(560, 120), (760, 200), (740, 240), (540, 160)], "#1a2220")]
    for i in range(12):
        x = 200 + (i * 53) % 500
        out += [poly([(x, 410), (x + 8, 398), (x + 14, 412)], L.FOG_HI, 0.6)]
    return out + _vignette()


def pic_huddled_figure():
    """角落的人影: someone hugging their knees in the corner, a hotel uniform's collar."""
    out = _ground("#0c1012", "#040506")
    out += [poly([(300, 80), (450, 150), (450, 438), (300, 438)], "#12181c"),
            poly([(450, 150), (640, 80), (640, 438), (450, 438)], "#0e1316")]
    out += glow(450, 330, 120, 80, L.FOG, 0.2, rings=5)
    out += [ellipse(450, 400, 90, 30, "#1c2a3a"), ellipse(450, 340, 70, 70, "#22324a"),
            ellipse(450, 270, 36, 40, "#2a2220"), ellipse(452, 282, 26, 26, "#d8b8a0"),
            poly([(410, 320), (450, 300), (490, 320), (450, 330)], "#f0ece4")]
    return out + _vignette()


def pic_girl_in_red():
    """红裙少女: a girl in a red dress far down the sewer, her back turned."""
    out = _ground("#0a0e10", "#030405")
    out += [poly([(22, 62), (380, 220), (380, 300), (22, 438)], "#10161a"),
            poly([(878, 62), (520, 220), (520, 300), (878, 438)], "#10161a"),
            poly([(380, 300), (520, 300), (878, 438), (22, 438)], "#0c1214")]
    out += glow(450, 260, 70, 50, L.FOG_HI, 0.2, rings=5)
    out += [line([(380, 300), (22, 420)], "#2a3a40", 2, 0.6), line([(520, 300), (878, 420)], "#2a3a40", 2, 0.6)]
    out += [poly([(440, 300), (450, 250), (460, 300)], "#b01420"), ellipse(450, 244, 6, 7, "#1a0a0a"),
            ellipse(450, 306, 26, 4, "#b01420", 0.25)]
    return out + _vignette()


def pic_dream_banquet():
    """梦中宴席: the banquet room in gold light, every dish he ever made, steaming."""
    out = _ground("#3a2410", "#140a04")
    out += glow(450, 110, 320, 90, L.LAMP, 0.3, rings=7)
    out += [ellipse(450, 310, 330, 96, "#5a1a10"), ellipse(450, 300, 320, 88, "#8a2a18"),
            ellipse(450, 300, 130, 38, "#6a1a10")]
    dishes = ((-220, 0), (-140, 48), (0, 64), (140, 48), (220, 0), (-80, -34), (80, -34), (0, 0))
    for dx, dy in dishes:
        out += [ellipse(450 + dx, 300 + dy, 40, 12, "#f4eee0"), ellipse(450 + dx, 298 + dy, 28, 8, L.EMBER),
                poly([(446 + dx, 288 + dy), (452 + dx, 250 + dy), (448 + dx, 222 + dy), (456 + dx, 250 + dy),
                      (454 + dx, 288 + dy)], L.LAMP_CORE, 0.18, hit=False)]
    return out + _vignette()


def pic_empty_plates():
    """满桌空盘: the same table cold and blue, the plates bare, a red shoe on the far chair."""
    out = _ground("#0e1420", "#04060a")
    out += [ellipse(450, 310, 330, 96, "#141a26"), ellipse(450, 300, 320, 88, "#1e2636"),
            ellipse(450, 300, 130, 38, "#141a26")]
    for dx, dy in ((-220, 0), (-140, 48), (0, 64), (140, 48), (220, 0), (-80, -34), (80, -34)):
        out += [ellipse(450 + dx, 300 + dy, 40, 12, "#8a94a6"), ellipse(450 + dx, 298 + dy, 28, 8, "#6a7486")]
    out += [poly([(400, 200), (500, 200), (510, 120), (390, 120)], "#1a1e28")]
    return out + _shoe(450, 196, 0.5) + _vignette()


def pic_waste_pool():
    """废液池: a green-black pool behind a broken railing, fumes curling up."""
    out = _ground("#0c1410", "#030504")
    out += [poly([(22, 300), (878, 300), (878, 438), (22, 438)], "#0a2418"),
            ellipse(450, 360, 380, 60, "#14402a", 0.8), ellipse(450, 360, 200, 26, "#2a6a40", 0.3)]
    for i in range(9):
        x = 80 + i * 95
        if i not in (4, 5):
            out.append(rect(x, 230, 6, 70, "#4a5050"))
    out += [rect(22, 230, 370, 6, "#4a5050"), rect(560, 230, 318, 6, "#4a5050"),
            line([(392, 233), (420, 270)], "#4a5050", 6), line([(560, 233), (540, 280)], "#4a5050", 6)]
    for i in range(5):
        out += glow(200 + i * 130, 280 - (i % 2) * 40, 60, 30, "#6aff9a", 0.07, rings=4)
    return out + _vignette()


def pic_pool_floor():
    """池底: from under the murky water, light far above, bubbles rising."""
    out = _ground("#1a4a30", "#020806")
    out += glow(450, 90, 200, 40, "#9affc0", 0.18, rings=6)
    for i in range(14):
        x = 300 + (i * 71) % 300
        y = 140 + (i * 47) % 260
        out.append(ellipse(x, y, 4 + i % 4, 4 + i % 4, "#b8ffd8", 0.35))
    out += [poly([(380, 438), (420, 360), (430, 300), (440, 360), (470, 438)], "#040a06", 0.8)]
    return out + _vignette()


def pic_clear():
    """透明: no picture at all (used to fade a white flash away)."""
    return []


PICTURES = (("红鞋", pic_red_shoe), ("评审席", pic_critic_table), ("差评", pic_bad_review),
            ("夜窗", pic_night_window), ("灶火", pic_stove_fire), ("淤青的肩", pic_bruised_shoulder),
            ("试剂室", pic_reagent_room), ("角落的人影", pic_huddled_figure), ("红裙少女", pic_girl_in_red),
            ("梦中宴席", pic_dream_banquet), ("满桌空盘", pic_empty_plates), ("废液池", pic_waste_pool),
            ("池底", pic_pool_floor), ("透明", pic_clear))
