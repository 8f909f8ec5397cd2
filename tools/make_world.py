#!/usr/bin/env python3
"""Writes assets/world/rooms.json: the building's rooms and camera views.

Each room below is a compact description: its area, a working name for the
artists, and per view what the camera looks at, the arrows and hotspots
that turn it, and what is drawn there (door sides, item holders, puzzle and
scene clips, furniture). The room pictures and the turning tables are later
built from this file; docs/WORLD_LAYOUT.md explains the fields.

Short forms used in the descriptions:
  a="1>2 3>s"   arrows: arrow 1 turns to view 2, arrow 3 to the view held
                in s_cam ("s")
  h="1>3"       hotspots: hotspot 1 turns to view 3
  d=[...]       door sides whose clip "d"+n is drawn in the view
  mc=[...]      item holders "mc"+n
  p=[...]       puzzle / scene clip names ("m22", "s_m6", "pic", ...)

Usage: python3 tools/make_world.py [--out FILE] [--check]
--check only validates and prints the counts. Deterministic output.
"""

import argparse
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "world", "rooms.json")

FLOORS = {
    -2: [1, 2],
    1: list(range(11, 19)),
    2: list(range(21, 30)),
    3: list(range(31, 39)),
    4: list(range(41, 49)),
    5: list(range(51, 58)),
    6: list(range(61, 67)),
    -1: (list(range(111, 119)) + list(range(121, 130)) + list(range(131, 139))
         + list(range(141, 149)) + list(range(151, 158)) + list(range(161, 167))),
}

TITLES = {
    1: "项目部●会议室", 2: "项目部●决策室", 29: "商业中心●南2号电梯",
    34: "中餐馆●白虎厅", 35: "中餐馆●宴会厅走廊", 36: "中餐馆●青龙厅",
    37: "中餐馆●白虎厅卫生间", 38: "中餐馆●青龙厅卫生间",
    41: "商业中心●北1号电梯", 42: "商业中心●北2号电梯",
    43: "写字楼●走廊", 44: "写字楼●会议室", 46: "写字楼●员工办公室",
    47: "写字楼●总裁办公室", 51: "洋馆●北走廊", 52: "洋馆●主人房",
    53: "洋馆●会客厅", 54: "洋馆●南走廊", 55: "洋馆●宴会厅",
    116: "实验区●中廊", 117: "实验区●解剖实验室", 118: "实验区●生化试验室",
    121: "地铁站●西进站厅", 123: "地铁站●西候车厅", 132: "化工厂●后廊",
    133: "化工厂●工具仓", 135: "化工厂●中廊", 136: "化工厂●废液池",
    144: "工地●停尸间", 151: "下水道●北段", 152: "下水道●蓄水池",
    153: "下水道●中段", 154: "下水道●南段", 162: "化工厂●试剂室",
    166: "化工厂●集装箱",
}

# Our titles for the rooms the game's table leaves empty (every room a play
# can reach shows one): the area, then the room, in the table's own form.
OUR_TITLES = {
    11: "公寓●卧室", 12: "公寓●书房", 13: "公寓●储物间", 14: "公寓●客厅",
    15: "公寓●厨房", 16: "公寓●楼梯间", 17: "公寓●走廊", 18: "公寓●卫生间",
    21: "酒店●客房", 22: "酒店●套房", 23: "酒店●西走廊", 24: "酒店●东走廊",
    25: "酒店●大堂", 26: "酒店●游戏室", 27: "酒店●餐厅", 28: "酒店●行李房",
    31: "中餐馆●收银台", 32: "中餐馆●大堂", 33: "中餐馆●后厨",
    45: "写字楼●档案室", 48: "商业中心●红色回廊",
    56: "洋馆●书房", 57: "洋馆●小客厅",
    61: "医院●病房", 62: "医院●病房走廊", 63: "医院●太平间", 64: "医院●诊室",
    65: "医院●药房", 66: "医院●护士站",
    111: "实验区●更衣室", 112: "实验区●消毒间", 113: "实验区●标本室",
    114: "实验区●走廊", 115: "实验区●资料室",
    122: "地铁站●售票厅", 124: "地铁站●东进站厅", 125: "地铁站●换乘厅",
    126: "地铁站●东候车厅", 127: "地铁站●办公室", 128: "地铁站●储物间",
    129: "地铁站●电梯井",
    131: "化工厂●更衣间", 134: "化工厂●控制室", 137: "化工厂●储罐区",
    138: "化工厂●储料间", 161: "化工厂●锅炉房", 163: "化工厂●管廊",
    164: "化工厂●泵站", 165: "化工厂●堆场",
    141: "工地●工棚", 142: "工地●仓库", 143: "工地●场院", 145: "工地●机房",
    146: "工地●办公板房", 147: "工地●更衣板房", 148: "工地●地基坑",
    155: "下水道●泵房", 156: "下水道●尽头", 157: "下水道●交汇处",
}
assert not set(OUR_TITLES) & set(TITLES)

# Door pairs: odd side, even side, room of the odd side, room of the even side.
PAIRS = [
    (1, 2, 31, 32), (3, 4, 33, 32), (5, 6, 35, 32), (7, 8, 34, 35), (9, 10, 37, 34),
    (11, 12, 36, 35), (13, 14, 38, 36), (15, 16, 35, 48), (17, 18, 52, 51),
    (19, 20, 52, 53), (21, 22, 53, 54), (23, 24, 55, 54), (25, 26, 55, 57),
    (27, 28, 56, 57), (29, 30, 54, 51), (31, 32, 51, 48), (33, 34, 52, 55),
    (35, 36, 53, 57), (37, 38, 46, 48), (39, 40, 12, 13), (41, 42, 14, 11),
    (43, 44, 14, 12), (45, 46, 16, 14), (47, 48, 14, 15), (49, 50, 16, 17),
    (51, 52, 17, 18), (53, 54, 16, 16), (55, 56, 23, 21), (57, 58, 25, 23),
    (59, 60, 24, 22), (61, 62, 25, 24), (63, 64, 25, 26), (65, 66, 25, 27),
    (67, 68, 25, 28), (69, 70, 25, 29), (71, 72, 43, 41), (73, 74, 43, 42),
    (75, 76, 43, 44), (77, 78, 44, 45), (79, 80, 46, 47), (81, 82, 47, 48),
    (83, 84, 43, 46), (85, 86, 25, 48), (87, 88, 61, 62), (89, 90, 64, 63),
    (91, 92, 66, 65), (93, 94, 66, 61), (95, 96, 64, 62), (97, 98, 17, 48),
    (99, 100, 62, 48), (101, 102, 131, 132), (103, 104, 133, 132),
    (105, 106, 135, 132), (107, 108, 134, 135), (109, 110, 137, 134),
    (111, 112, 136, 133), (113, 114, 151, 138), (115, 116, 135, 162),
    (117, 118, 152, 151), (119, 120, 152, 153), (121, 122, 153, 154),
    (123, 124, 156, 157), (125, 126, 155, 157), (127, 128, 126, 157),
    (129, 130, 154, 166), (131, 132, 116, 114), (133, 134, 118, 153),
    (135, 136, 118, 117), (137, 138, 118, 155), (139, 140, 121, 144),
    (141, 142, 114, 111), (143, 144, 114, 112), (145, 146, 112, 113),
    (147, 148, 116, 115), (149, 150, 116, 117), (151, 152, 133, 141),
    (153, 154, 121, 116), (155, 156, 123, 121), (157, 158, 165, 163),
    (159, 160, 124, 122), (161, 162, 125, 124), (163, 164, 123, 126),
    (165, 166, 125, 127), (167, 168, 125, 128), (169, 170, 125, 129),
    (171, 172, 143, 141), (173, 174, 143, 142), (175, 176, 143, 144),
    (177, 178, 144, 145), (179, 180, 146, 147), (181, 182, 147, 148),
    (183, 184, 143, 146), (185, 186, 121, 122), (187, 188, 161, 163),
    (189, 190, 111, 142), (191, 192, 166, 165), (193, 194, 137, 161),
    (195, 196, 138, 136), (197, 198, 163, 164), (199, 200, 145, 148),
    (203, 204, 151, 162), (205, 206, 151, 116), (207, 208, 126, 128),
    (211, 212, 1, 2), (213, 214, 29, 42), (251, 252, 17, 117),
    (253, 254, 22, 122), (255, 256, 35, 135), (257, 258, 44, 144),
    (259, 260, 54, 154), (261, 262, 62, 162),
]
# The two sides without a partner row: each is drawn next to the side
# numbered just below it (200 in room 148, 208 in room 128).
SINGLE_SIDES = {201: 148, 209: 128}

STAIR_SIDES = {29, 30, 53, 54}
LIFT_SIDES = {69, 70, 71, 72, 73, 74, 213, 214}
HOLE_SIDES = set(range(251, 263))
RED_SIDES = {15, 16, 31, 32, 37, 38, 85, 86, 97, 98, 99, 100}

ROOMS = {}


def v(facing, a="", h="", d=(), mc=(), p=(), fu=()):
    return {"facing": facing, "a": a, "h": h, "d": list(d), "mc": list(mc),
            "p": list(p), "fu": list(fu)}


def room(num, area, name, *views):
    assert num not in ROOMS, num
    ROOMS[num] = (area, name, list(views))


def pairs(text):
    out = []
    for tok in text.split():
        n, t = tok.split(">")
        out.append([int(n), "s_cam" if t == "s" else int(t)])
    return out


def two(num, area, name, f1, f2, d1=(), d2=(), fu1=(), fu2=(), p1=(), p2=(), mc1=(), mc2=(),
        side=False):
    """The common small room of two views: facing each other (arrow 1 turns
    round), or side by side (side=True: arrow 3 pans to view 2, arrow 4 back)."""
    a1, a2 = ("3>2", "4>1") if side else ("1>2", "1>1")
    room(num, area, name,
         v(f1, a=a1, d=d1, fu=fu1, p=p1, mc=mc1),
         v(f2, a=a2, d=d2, fu=fu2, p=p2, mc=mc2))


def ring(num, area, name, f1, f2, f3, d1=(), d2=(), d3=(), fu1=(), fu2=(), fu3=(),
         p1=(), p2=(), p3=(), mc1=(), mc2=(), mc3=(), h1="", h2="", h3=""):
    """Three side-by-side views: arrow 3 one way round, arrow 4 the other."""
    return [v(f1, a="3>3 4>2", h=h1, d=d1, fu=fu1, p=p1, mc=mc1),
            v(f2, a="3>1 4>3", h=h2, d=d2, fu=fu2, p=p2, mc=mc2),
            v(f3, a="3>2 4>1", h=h3, d=d3, fu=fu3, p=p3, mc=mc3)]


def star_view(what="墙上的六芒星", back=1, extra_p=(), fu=()):
    # Entered by a hotspot or by clicking the small star "s_m1"; the star
    # puzzle turns without setting s_cam, so the way back is a fixed view.
    return v(what, a=f"1>{back}", p=["m1"] + list(extra_p), fu=["hexagram star"] + list(fu))


# ---------------------------------------------------------------- floor -2
room(1, "meeting", "项目部会议室",
     v("会议桌全景，桌上放着密码盒，尽头是通往决策室的门", h="1>2", d=[211], mc=[1],
       fu=["long conference table", "office chairs", "code box on the table", "ceiling lamps"]),
     v("投影幕近景", a="1>1", fu=["projector screen", "projector", "wall clock"]),
     v("进门一侧：通往决策室的门（开场视角）", a="1>1", d=[211],
       fu=["door to the decision room", "coat stand", "water dispenser"]))
room(2, "meeting", "项目部决策室",
     v("进门处：回会议室的门", a="1>2", d=[212], fu=["door to the meeting room", "leather chairs", "desk"]),
     v("照片墙", a="1>1", p=["pic", "p1", "p2", "p3", "p4", "p5", "p6"],
       fu=["photo wall with six photos", "spotlights"]))

# ---------------------------------------------------------------- floor 1: apartment
two(11, "apartment", "公寓卧室", "床与窗", "通往客厅的门", d2=[42],
    fu1=["bed", "window with curtains", "bedside lamp"], fu2=["door to the living room", "wardrobe"])
two(12, "apartment", "公寓书房", "书桌与书架", "两扇门：客厅与储物间", d2=[39, 44],
    fu1=["desk", "bookshelf", "reading lamp"], fu2=["door to the living room", "door to the storeroom"],
    side=True)
two(13, "apartment", "公寓储物间", "回书房的门", "杂物架", d1=[40],
    fu1=["door to the study", "mop and bucket"], fu2=["storage shelves", "cardboard boxes"])
room(14, "apartment", "公寓客厅",
     *ring(14, "apartment", "公寓客厅",
           "沙发与电视，通往卧室的门", "通往书房与楼梯间的门", "通往厨房的门",
           d1=[41], d2=[43, 46], d3=[47], h1="1>4",
           fu1=["sofa", "television", "door to the bedroom"],
           fu2=["door to the study", "door to the stairwell", "shoe cabinet"],
           fu3=["door to the kitchen", "dining table"]),
     v("茶几近景", h="2>1", fu=["coffee table", "newspapers", "ashtray"]))
two(15, "apartment", "公寓厨房", "回客厅的门", "灶台与水槽", d1=[48],
    fu1=["door to the living room", "fridge"], fu2=["stove", "sink", "kitchen cupboards"])
room(16, "apartment", "公寓楼梯间",
     v("楼梯下端：回客厅的门与上楼的楼梯", a="1>2", d=[45, 53],
       fu=["door to the living room", "stairs going up", "handrail"]),
     v("楼梯上端：通往走廊的门与下楼的楼梯", a="1>1", d=[49, 54],
       fu=["door to the hallway", "stairs going down", "handrail", "window"]))
room(17, "apartment", "公寓走廊",
     v("走廊一端：两扇门", a="1>2", h="1>3", d=[50, 51], p=["s_m1", "p_m8"],
       fu=["door to the stairwell", "door to the bathroom", "small star on the wall"]),
     v("走廊另一端：红色的门与墙洞", a="1>1", d=[97, 251],
       fu=["red door", "hole in the wall", "flickering lamp"]),
     star_view())
two(18, "apartment", "公寓卫生间", "回走廊的门", "洗手台与抽屉", d1=[52], mc2=[1],
    fu1=["door to the hallway", "bathtub"], fu2=["washbasin", "mirror", "drawer"])

# ---------------------------------------------------------------- floor 2: hotel
two(21, "hotel", "酒店客房A", "床与窗", "回套房的门", d2=[56],
    fu1=["double bed", "window"], fu2=["door to the suite", "luggage rack"])
room(22, "hotel", "酒店套房",
     v("进门处：回走廊的门", a="1>2", h="1>3", d=[60], fu=["door to the corridor", "shoe rack"]),
     v("大床", a="1>1", h="2>4 3>5", fu=["king bed", "bedside tables", "wall painting"]),
     v("写字台", a="1>s", fu=["writing desk", "hotel phone", "lamp"]),
     v("衣柜", a="1>s", fu=["wardrobe", "safe"]),
     v("窗边：通风口", a="1>2", h="4>6", d=[253], p=["s_m1"], fu=["window", "vent opening", "armchair"]),
     star_view("窗边墙上的六芒星", back=5))
room(23, "hotel", "酒店走廊西段",
     *ring(23, "hotel", "酒店走廊西段",
           "客房门", "通往大堂的门", "走廊尽头的窗",
           d1=[55], d2=[58],
           fu1=["room door", "carpet"], fu2=["door to the lobby", "fire extinguisher"],
           fu3=["corridor window", "potted plant"]))
room(24, "hotel", "酒店走廊东段",
     *ring(24, "hotel", "酒店走廊东段",
           "套房门", "通往大堂的门", "走廊尽头的消防栓",
           d1=[59], d2=[62],
           fu1=["suite door", "carpet"], fu2=["door to the lobby", "wall lamp"],
           fu3=["fire hydrant cabinet", "exit sign"]))
room(25, "hotel", "酒店大堂",
     v("北侧：两条走廊的门", a="3>2 1>3", d=[57, 61], fu=["door to the west corridor", "door to the east corridor", "chandelier"]),
     v("东侧：游戏室与餐厅的门", a="4>1", d=[63, 65], fu=["door to the game room", "door to the restaurant", "sofas"]),
     v("南侧：行李房的门与电梯", a="3>4 1>1", h="1>5", d=[67, 69],
       fu=["door to the luggage room", "lift doors", "lift call panel"]),
     v("西侧：红色的门", a="4>3", d=[85], fu=["red door", "reception desk"]),
     v("电梯呼叫面板近景", a="1>s", fu=["lift call panel", "floor indicator"]))
room(26, "hotel", "酒店游戏室",
     v("回大堂的门", a="1>2", d=[64], p=["p_m8"], fu=["door to the lobby", "arcade cabinets"]),
     v("夹娃娃机", a="1>1", h="1>3", fu=["claw machine", "prize shelf"]),
     v("夹娃娃机近景", a="1>s", p=["m4"], fu=["claw machine glass", "buttons"]))
two(27, "hotel", "酒店餐厅", "回大堂的门", "自助餐台", d1=[66],
    fu1=["door to the lobby", "dining tables"], fu2=["buffet counter", "coffee machine"],
    side=True)
two(28, "hotel", "酒店行李房", "回大堂的门", "行李架", d1=[68],
    fu1=["door to the lobby", "luggage trolley"], fu2=["luggage shelves", "suitcases"])
room(29, "mall", "南2号电梯轿厢",
     v("电梯门（通往酒店大堂）", a="1>2", d=[70], fu=["lift doors", "button panel", "floor display"]),
     v("轿厢后门（通往北2号电梯）", a="1>1", d=[213], mc=[1], fu=["rear lift doors", "handrail", "mirror"]))

# ---------------------------------------------------------------- floor 3: restaurant
two(31, "restaurant", "中餐馆收银台", "收银台", "回大堂的门", d2=[1], mc1=[1],
    fu1=["cashier counter", "lucky cat", "menu board"], fu2=["door to the hall"],
    side=True)
room(32, "restaurant", "中餐馆大堂",
     v("收银台与厨房的门", a="1>2", d=[2, 4], p=["p_m8"],
       fu=["door to the cashier", "door to the kitchen", "round tables"]),
     v("通往宴会厅走廊的门", a="1>1", d=[6], fu=["door to the banquet corridor", "red lanterns", "fish tank"]))
two(33, "restaurant", "中餐馆厨房", "回大堂的门", "灶台与墙上的算术题", d1=[3], p2=["s_m24", "m24"],
    fu1=["door to the hall", "chopping board"], fu2=["woks on stoves", "chalkboard with sums"],
    side=True)
room(34, "restaurant", "中餐馆白虎厅",
     v("圆桌与转盘", a="1>2", h="1>3", mc=[2, 3],
       fu=["round table", "lazy susan", "chairs", "tiger screen"]),
     v("通往走廊的门、密码器与起雾的窗", a="1>1", d=[7], p=["s_m23", "m23", "fog"],
       fu=["door to the corridor", "keypad beside the door", "fogged window"]),
     v("电视柜与卫生间的门", a="1>1", d=[10], mc=[1], p=["m15", "s_m15", "t_m23"],
       fu=["television on a cabinet", "door to the toilet", "red high-heeled shoe"]))
room(35, "restaurant", "中餐馆宴会厅走廊",
     v("走廊西段：大堂与白虎厅的门，破窗", a="1>2", h="1>3", d=[5, 8, 255], p=["s_m1"],
       fu=["door to the hall", "door to the White Tiger room", "carpet"]),
     v("走廊东段：青龙厅的门与红色的门", a="1>1", d=[12, 15], p=["s_m20", "m20"],
       fu=["door to the Azure Dragon room", "red door", "abstract painting (panel)"]),
     star_view("走廊墙上的六芒星"))
room(36, "restaurant", "中餐馆青龙厅",
     v("圆桌与电视", a="1>2", h="1>3", mc=[1], p=["m15", "s_m15"],
       fu=["round table", "lazy susan", "television", "dragon screen"]),
     v("通往走廊的门与靠在茶柜边的木棍", a="1>1", d=[11], p=["stick"], fu=["door to the corridor", "tea cabinet"]),
     v("堵住卫生间门的棺材", a="1>1", d=[14], p=["m16", "s_m16", "s_m6", "m6"],
       fu=["coffin in front of the toilet door", "toilet door"]))
two(37, "restaurant", "中餐馆白虎厅卫生间", "回白虎厅的门", "洗手台", d1=[9], mc2=[1],
    fu1=["door to the White Tiger room", "toilet"], fu2=["washbasin", "mirror"])
room(38, "restaurant", "中餐馆青龙厅卫生间",
     v("回青龙厅的门", a="1>2", d=[13], fu=["door to the Azure Dragon room", "toilet"]),
     v("洗手台", a="1>1", h="1>3", mc=[1], fu=["washbasin", "mirror", "toy duck"]),
     v("瓷砖墙", a="1>s", p=["m22"], fu=["tiled wall", "cockroach"]))

# ---------------------------------------------------------------- floor 4: office
two(41, "mall", "北1号电梯轿厢", "电梯门（通往写字楼走廊）", "轿厢后壁", d1=[72],
    fu1=["lift doors", "button panel"], fu2=["mirror", "handrail", "advert poster"])
room(42, "mall", "北2号电梯轿厢",
     v("电梯门（通往写字楼走廊）", a="1>2", d=[74], fu=["lift doors", "button panel", "floor display"]),
     v("轿厢后门（通往南2号电梯）", a="1>1", d=[214], fu=["rear lift doors", "handrail"]))
room(43, "office", "写字楼走廊",
     v("会议室与员工办公室的门，白板", a="1>2", h="1>3", d=[75, 83], mc=[1],
       p=["s_m32", "m32", "s_t_m32", "t_m32"],
       fu=["door to the meeting room", "door to the staff office", "whiteboard with keypad"]),
     v("电梯厅：两部电梯与棺材", a="1>1", d=[71, 73], p=["m16", "s_m16", "s_m6", "m6"],
       fu=["lift doors", "lift call panels", "coffin in front of the north 1 lift"]),
     v("角落的纸皮箱", a="1>s", p=["m25", "s_m25"], fu=["sealed cardboard box", "water cooler"]))
room(44, "office", "写字楼会议室",
     v("回走廊的门", a="1>2", h="1>3", d=[76], mc=[1], p=["s_m1"], fu=["door to the corridor", "conference table"]),
     v("档案室的门与窗", a="1>1", d=[77, 257], fu=["door to the archive", "window", "projector"]),
     star_view("门边的六芒星"))
two(45, "office", "写字楼档案室", "回会议室的门", "档案柜", d1=[78],
    fu1=["door to the meeting room", "shredder"], fu2=["filing cabinets", "boxes of files"],
    side=True)
room(46, "office", "写字楼员工办公室",
     v("办公区全景", a="1>2", h="1>3 10>12", fu=["rows of desks", "partitions", "ceiling lights"]),
     v("尽头的墙：三扇门", a="1>1", h="2>4 3>5 4>6", d=[37, 79, 84],
       fu=["door to the corridor", "door to the president's office", "red door"]),
     v("左侧工位", a="1>1", h="5>7", fu=["desks", "computers", "office chairs"]),
     v("通往走廊的门与游戏机角", a="1>2", h="6>8", d=[84],
       fu=["door to the corridor", "gaming machines"]),
     v("总裁办公室的门与卡牌密码器", a="1>2", h="7>9", d=[79], p=["s_m30", "m30"],
       fu=["door to the president's office", "card-dial lock"]),
     v("红色的门", a="1>2", h="8>10 9>11", d=[37], fu=["red door", "notice board"]),
     v("工位电脑屏幕", a="1>3", p=["m34", "s_m34"], fu=["computer screen with a screen saver"]),
     v("二十一点赌桌机", a="1>4", p=["m26"], fu=["blackjack machine", "stool"]),
     v("墙上的走势图", a="1>5", p=["s_m29", "m29"], fu=["trend chart on the wall"]),
     v("股票机", a="1>6", p=["m7"], fu=["stock machine", "price screen"]),
     v("饮水机与储物柜", a="1>6", p=["p_m8"], fu=["water dispenser", "lockers"]),
     v("读卡器", a="1>1", p=["m28", "s_m28"], fu=["card reader", "bank card in the slot"]))
room(47, "office", "写字楼总裁办公室",
     v("回员工办公室的门", a="3>2", d=[80], fu=["door to the staff office", "bookcase"]),
     v("总裁办公桌", a="4>1", h="1>3", p=["m33"], fu=["executive desk", "leather chair", "painting"]),
     v("沙发与红色的门", a="1>2", d=[81], fu=["sofa", "red door", "coffee table"]))
room(48, "passage", "红色回廊",
     v("回廊北段：两扇红门", a="1>3 3>2", d=[16, 32], fu=["red door", "red door", "dim red light"]),
     v("回廊东段", a="4>1", d=[38, 82], fu=["red door", "red door"]),
     v("回廊南段", a="1>1 3>4", d=[86, 98], fu=["red door", "red door"]),
     v("回廊西段", a="4>3", d=[100], fu=["red door", "dead end"]))

# ---------------------------------------------------------------- floor 5: mansion
room(51, "mansion", "洋馆北走廊",
     v("西端：主人房的门", a="3>2 1>3", d=[18], fu=["door to the master room", "portraits"]),
     v("东端：红色的门与下楼的楼梯", a="4>1 1>3", d=[31, 30],
       fu=["red door", "stairs going down", "banister"]),
     v("墙上的肖像画近景", a="1>s", fu=["portrait of the master", "grandfather clock"]))
room(52, "mansion", "洋馆主人房",
     v("雾气蒙蒙的窗与床", a="1>2", h="1>3", mc=[3], p=["fog"],
       fu=["fogged window", "four-poster bed"]),
     v("书桌与通往走廊的门", a="1>1", h="2>4", d=[17], mc=[1, 2],
       fu=["writing desk", "door to the north corridor", "candlestick"]),
     v("堵住会客厅门的棺材", a="1>1", d=[19], p=["m16", "s_m16", "s_m6", "m6"],
       fu=["coffin in front of the parlour door", "parlour door"]),
     v("通往宴会厅的门", a="1>2", d=[33], fu=["door to the banquet hall", "wardrobe"]))
room(53, "mansion", "洋馆会客厅",
     *ring(53, "mansion", "洋馆会客厅",
           "通往主人房的门", "通往南走廊的门与凹槽密码器", "通往小客厅的门与壁炉",
           d1=[20], d2=[21], d3=[35], h3="1>4", p1=["p_m8"], p2=["s_m17", "m17", "t_m17"],
           fu1=["door to the master room", "sofa"],
           fu2=["door to the south corridor", "keypad with a recess for a brick"],
           fu3=["door to the small parlour", "fireplace"]),
     v("壁炉近景", a="1>s", fu=["fireplace", "mantelpiece clock"]))
room(54, "mansion", "洋馆南走廊",
     v("东段：会客厅与宴会厅的门", a="1>2 2>4", d=[22, 24],
       fu=["door to the parlour", "door to the banquet hall", "carpet"]),
     v("西段：窗", a="1>1", h="1>3", d=[259], mc=[1], p=["s_m1"], fu=["tall window", "side table"]),
     star_view("窗边墙上未点亮的六芒星与地上的红字", back=2, extra_p=["t_m1"], fu=["inscription under the star"]),
     v("楼梯口", a="1>1", d=[29], fu=["stairs going up", "banister"]))
room(55, "mansion", "洋馆宴会厅",
     v("宴会厅北侧：南走廊与主人房的门", a="3>2", h="1>3", d=[23, 34],
       fu=["door to the south corridor", "door to the master room", "chandelier"]),
     v("宴会厅南侧：通往配膳室的门", a="4>1", d=[25], fu=["door to the pantry", "piano"]),
     v("长餐桌", a="1>s", fu=["long dining table", "candelabra", "plates"]))
two(56, "mansion", "洋馆书房", "书架", "回小客厅的门", d2=[27],
    fu1=["bookshelves", "globe"], fu2=["door to the small parlour"],
    side=True)
room(57, "mansion", "洋馆小客厅",
     v("配膳室与会客厅的门", a="3>2", d=[26, 36], fu=["door to the pantry", "door to the parlour"]),
     v("书房的门", a="4>1", d=[28], fu=["door to the study", "tea table"]))

# ---------------------------------------------------------------- floor 6: hospital
two(61, "hospital", "医院病房", "病床", "两扇门", d2=[87, 94],
    fu1=["hospital beds", "drip stand"], fu2=["door to the ward corridor", "door to the nurse station"],
    side=True)
room(62, "hospital", "医院病房走廊",
     v("走廊一端", a="1>2", h="1>3", d=[88, 96], p=["s_m1"], fu=["ward door", "door to the clinic", "wheelchair"]),
     v("走廊另一端：红色的门与破窗", a="1>1", d=[99, 261], fu=["red door", "broken window", "stretcher"]),
     star_view("墙上的六芒星"))
two(63, "hospital", "医院太平间", "停尸柜", "回诊室的门", d2=[90],
    fu1=["morgue drawers"], fu2=["door to the clinic", "trolley"])
two(64, "hospital", "医院诊室", "诊疗床", "两扇门", d2=[89, 95],
    fu1=["examination bed", "x-ray viewer"], fu2=["door to the morgue", "door to the ward corridor"],
    side=True)
two(65, "hospital", "医院药房", "药柜", "回护士站的门", d2=[92], p1=["p_m8"],
    fu1=["medicine cabinets"], fu2=["door to the nurse station"])
two(66, "hospital", "医院护士站", "护士台", "两扇门", d2=[91, 93],
    fu1=["nurse counter", "call board"], fu2=["door to the pharmacy", "door to the ward"],
    side=True)

# ---------------------------------------------------------------- floor -1: lab
two(111, "lab", "实验区更衣室", "更衣柜", "两扇门", d2=[142, 189],
    fu1=["lockers", "lab coats"], fu2=["door to the lab corridor", "door to the site"],
    side=True)
room(112, "lab", "实验区消毒间",
     v("消毒喷淋与通往走廊的门", a="3>2", d=[144], fu=["disinfection shower", "door to the lab corridor"]),
     v("通往标本室的门", a="4>1", d=[145], fu=["door to the specimen room", "sink"]))
two(113, "lab", "实验区标本室", "回消毒间的门", "标本架", d1=[146],
    fu1=["door to the disinfection room"], fu2=["specimen jars", "shelves"])
room(114, "lab", "实验区走廊",
     v("更衣室的门", a="1>2", h="1>3 3>4", d=[141], fu=["door to the locker room", "lab bench"]),
     v("消毒间的门", a="1>1", h="2>3", d=[143], fu=["door to the disinfection room", "emergency shower"]),
     v("墙上的平面图", a="1>s", fu=["floor plan on the wall", "fire alarm"]),
     v("通往中廊的门", a="1>1", d=[132], fu=["door to the middle corridor", "warning signs"]))
two(115, "lab", "实验区资料室", "回中廊的门与门上的符", "资料柜与墙上的数字", d1=[148],
    p1=["m11", "s_m11", "p_m8"], p2=["t_m31"],
    fu1=["door to the middle corridor", "talisman on the door"], fu2=["file cabinets", "numbers on the wall"])
room(116, "lab", "实验区中廊",
     v("走廊北段：走廊与资料室的门", a="3>2", d=[131, 147], p=["m11", "s_m11"],
       fu=["door to the lab corridor", "door to the records room", "talisman on a door"]),
     v("走廊中段：解剖室与站厅的门，防毒面具柜", a="4>1 1>3", d=[149, 154], p=["s_m31", "m31"],
       fu=["door to the dissection lab", "door to the subway hall", "keypad cabinet"]),
     v("走廊南段：通往下水道的门", a="1>2", d=[206], fu=["door to the sewer", "pipes"]))
room(117, "lab", "实验区解剖实验室",
     v("解剖台与两扇门", a="1>2", h="1>3", d=[136, 150], p=["s_m1"],
       fu=["dissection table", "door to the biochemical lab", "door to the middle corridor"]),
     v("墙洞与七格图", a="1>1", d=[252], p=["t_m12", "s_m12", "m12"],
       fu=["hole in the wall", "seven-picture chart"]),
     star_view())
room(118, "lab", "实验区生化试验室",
     *ring(118, "lab", "实验区生化试验室",
           "解剖室与配电室的门，手轮", "通往下水道中段的门", "通风柜",
           d1=[135, 137], d2=[133], mc1=[1], p3=["m13", "s_m13"],
           fu1=["door to the dissection lab", "door to the switch room", "hand wheel on a bench"],
           fu2=["door to the sewer", "biohazard sign", "gas mask sign"], fu3=["fume hood", "gas vent"]))

# ---------------------------------------------------------------- floor -1: subway
room(121, "subway", "地铁站西进站厅",
     *ring(121, "subway", "地铁站西进站厅",
           "停尸间与中廊的门", "通往候车厅的闸机", "通往售票厅的通道",
           d1=[139, 153], d2=[156], d3=[185],
           fu1=["door to the morgue", "door to the lab corridor"],
           fu2=["ticket gates", "way to the waiting hall"], fu3=["passage to the ticket hall", "ticket machines"]))
room(122, "subway", "地铁站售票厅",
     v("售票窗口与两扇门", a="1>2", h="1>3", d=[160, 186], p=["s_m1"],
       fu=["ticket windows", "door to the east hall", "passage to the west hall"]),
     v("墙洞", a="1>1", d=[254], fu=["hole in the wall", "route map"]),
     star_view())
room(123, "subway", "地铁站西候车厅",
     v("候车长椅", a="1>2", d=[155], mc=[1], fu=["benches", "gates back to the west hall"]),
     v("站台边缘与铁轨", a="1>1", h="1>3", d=[163], fu=["platform edge", "rails", "tunnel mouth"]),
     v("铁轨近景", a="1>s", fu=["rails", "third rail", "sparks"]))
two(124, "subway", "地铁站东进站厅", "通往售票厅的门", "通往换乘厅的门", d1=[159], d2=[162],
    fu1=["door to the ticket hall", "escalator"], fu2=["door to the interchange hall"],
    side=True)
room(125, "subway", "地铁站换乘厅",
     v("北侧：两扇门", a="1>2", d=[161, 165], p=["p_m8"], fu=["door to the east hall", "door to the office"]),
     v("南侧：两扇门与配电箱", a="1>1", h="1>3", d=[167, 169],
       fu=["door to the storeroom", "door to the lift shaft", "electric box"]),
     v("配电箱近景", a="1>s", p=["s_m8", "m8", "g_m8", "sg_m8"], fu=["electric box", "sparking cables"]))
two(126, "subway", "地铁站东候车厅", "站台与门上的符", "两扇门", d1=[164], d2=[127, 207],
    p1=["m11", "s_m11"], fu1=["platform", "door to the west waiting hall", "talisman"],
    fu2=["door to the sewer south", "door to the storeroom"],
    side=True)
two(127, "subway", "地铁站办公室", "回换乘厅的门", "办公桌", d1=[166],
    fu1=["door to the interchange hall"], fu2=["desk", "CCTV monitors"])
room(128, "subway", "地铁站储物间",
     v("堆满杂物的储物间", d=[168, 208, 209],
       fu=["door to the interchange hall", "door to the east waiting hall", "sealed door", "crates"]))
room(129, "subway", "地铁站电梯井",
     v("电梯井底", d=[170], fu=["broken lift doors", "lift shaft", "cables"]))

# ---------------------------------------------------------------- floor -1: chemical plant
room(131, "chemical", "化工厂更衣间",
     v("更衣间", d=[101], fu=["door to the back corridor", "lockers", "overalls"]))
room(132, "chemical", "化工厂后廊",
     v("后廊：三扇门", d=[102, 104, 106],
       fu=["door to the locker room", "door to the tool store (card reader)", "door to the middle corridor"]))
two(133, "chemical", "化工厂工具仓", "身份门与废液池的门", "工具架与通往工地的门",
    d1=[103, 112], d2=[151], p1=["m11", "s_m11"],
    fu1=["identity door with a card reader", "door to the waste pool", "talisman"],
    fu2=["tool racks", "door to the site"],
    side=True)
room(134, "chemical", "化工厂控制室",
     v("控制台与通往中廊的门", a="1>2", d=[107], p=["p_m8"], fu=["control desk", "door to the middle corridor"]),
     v("通往储罐区的门", a="1>1", d=[110], fu=["door to the tank area", "gauges"]))
room(135, "chemical", "化工厂中廊",
     v("后廊与控制室的门", a="1>2", h="1>3", d=[105, 108], mc=[1], p=["s_m1"],
       fu=["identity door to the back corridor", "door to the control room", "first-aid box"]),
     v("通往试剂室的门、子弹槽与破窗", a="1>1", d=[115, 256], p=["s_m21", "m21"],
       fu=["door to the reagent room", "panel with nine slots"]),
     star_view())
room(136, "chemical", "化工厂废液池",
     v("废液池边与通往工具仓的门", a="1>2", d=[111], p=["m11", "s_m11"],
       fu=["door to the tool store", "waste pool", "talisman"]),
     v("池边栏杆与通往储料间的门", a="1>1", h="1>3", d=[196], fu=["railing", "door to the raw material room"]),
     v("池边掉落的钥匙柄", a="1>s", mc=[1], fu=["pool edge", "sludge"]))
two(137, "chemical", "化工厂储罐区", "储罐与控制室的门", "通往集装箱场的门", d1=[109], d2=[193],
    fu1=["storage tanks", "door to the control room"], fu2=["door to the container yard"],
    side=True)
two(138, "chemical", "化工厂储料间", "通往废液池的门与符", "通往下水道的门", d1=[195], d2=[114],
    p1=["m11", "s_m11"], fu1=["door to the waste pool", "talisman", "sacks"], fu2=["door to the sewer"])

# ---------------------------------------------------------------- floor -1: building site
room(141, "site", "工地工棚",
     v("工棚", d=[152, 172], fu=["door to the tool store", "door to the site yard", "bunk beds"]))
room(142, "site", "工地仓库",
     v("仓库", d=[174, 190], fu=["door to the site yard", "door to the lab locker room", "cement bags"]))
room(143, "site", "工地场院",
     v("场院北侧：工棚与仓库", a="3>2", d=[171, 173], p=["m11", "s_m11"],
       fu=["door to the shed", "door to the store", "talisman", "scaffolding"]),
     v("场院南侧：停尸间与办公板房", a="4>1", d=[175, 183],
       fu=["identity door to the morgue", "door to the site office", "crane"]))
room(144, "site", "工地停尸间",
     v("停尸台与两扇门", a="1>2", h="1>3", d=[140, 176], p=["m11", "s_m11", "s_m1"],
       fu=["morgue slabs", "door to the subway", "door to the yard", "talisman"]),
     v("通往机房的门与破窗", a="1>1", d=[177, 258], fu=["door to the machine room", "broken window", "body bags"]),
     star_view())
two(145, "site", "工地机房", "机器与回停尸间的门", "通往地基坑的门", d1=[178], d2=[199], p1=["p_m8"],
    fu1=["generator", "door to the morgue"], fu2=["door to the foundation pit"])
two(146, "site", "工地办公板房", "办公桌", "两扇门", d2=[179, 184],
    fu1=["site desk", "blueprints"], fu2=["door to the changing room", "door to the yard"])
two(147, "site", "工地更衣板房", "回办公板房的门", "通往地基坑的门", d1=[180], d2=[181],
    fu1=["door to the site office", "hard hats"], fu2=["door to the foundation pit"])
room(148, "site", "工地地基坑",
     v("地基坑底", d=[182, 200, 201],
       fu=["ladder to the changing room", "door to the machine room", "sealed hatch", "rebar"]))

# ---------------------------------------------------------------- floor -1: sewer
room(151, "sewer", "下水道北段",
     v("北段：蓄水池与储料间的门", a="3>2", d=[113, 118], p=["m11", "s_m11"],
       fu=["hatch to the raw material room", "door to the reservoir", "talisman", "water channel"]),
     v("北段另一头：试剂室与中廊的门", a="4>1", d=[203, 205],
       fu=["ladder to the reagent room", "door to the lab corridor", "pipes"]))
room(152, "sewer", "下水道蓄水池",
     v("蓄水池边：回北段的门", h="1>2 2>3", d=[117], p=["m11", "s_m11"],
       fu=["reservoir", "door to the north section", "talisman"]),
     v("通往中段的闸门", h="3>1", d=[119], fu=["sluice door to the middle section", "water level gauge"]),
     v("池壁上的水管", h="4>1", mc=[2], p=["m9", "s_m9"], fu=["pipe with a hole", "ledge"]))
room(153, "sewer", "下水道中段",
     v("中段：蓄水池与南段的门", a="1>2", d=[120, 121], p=["m11", "s_m11", "p_m8"],
       fu=["sluice door to the reservoir", "door to the south section", "talisman"]),
     v("通往实验区的门与电闸", a="1>1", h="1>3", d=[134], fu=["door to the biochemical lab", "lever box"]),
     v("五杆电闸近景", a="1>s", p=["s_m19", "m19"], fu=["five-lever switch box", "loudspeaker"]))
room(154, "sewer", "下水道南段",
     v("南段：中段与集装箱场的门", a="1>2", h="1>3", d=[122, 129], p=["s_m1"],
       fu=["door to the middle section", "ladder to the container yard"]),
     v("墙洞", a="1>1", d=[260], fu=["hole in the wall", "rats"]),
     star_view())
two(155, "sewer", "下水道泵房", "水泵", "两扇门", d2=[125, 138],
    fu1=["water pumps"], fu2=["door to the junction", "door to the biochemical lab"])
room(156, "sewer", "下水道尽头",
     v("死路", d=[123], fu=["door to the junction", "collapsed tunnel"]))
two(157, "sewer", "下水道交汇处", "两扇门与符", "通往地铁的门", d1=[124, 126], d2=[128],
    p1=["m11", "s_m11"], fu1=["door to the dead end", "door to the pump room", "talisman"],
    fu2=["door to the subway"])

# ---------------------------------------------------------------- floor -1: chemical plant, inner yards
two(161, "chemical", "化工厂锅炉房", "锅炉与符", "两扇门", d1=[194], d2=[187],
    p1=["m11", "s_m11", "p_m8"], fu1=["boiler", "door to the tank area", "talisman"],
    fu2=["door to the pipe gallery"],
    side=True)
room(162, "chemical", "化工厂试剂室",
     v("试剂架与通往中廊的门", a="1>2", h="1>3", d=[116], p=["s_m1"],
       fu=["reagent shelves", "door to the middle corridor"]),
     v("通往下水道的梯子与墙洞", a="1>1", d=[204, 262], fu=["ladder to the sewer", "hole in the wall"]),
     star_view())
two(163, "chemical", "化工厂管廊", "管道与符", "三扇门", d1=[188], d2=[158, 197],
    p1=["m11", "s_m11"], fu1=["pipe gallery", "door to the boiler room", "talisman"],
    fu2=["door to the container yard", "door to the pump station"],
    side=True)
two(164, "chemical", "化工厂泵站", "泵机与墙上的四杆电闸箱", "回管廊的门", d2=[198], p1=["s_m18", "m18"],
    fu1=["pump machines", "lever box on the wall"], fu2=["door to the pipe gallery"])
two(165, "chemical", "化工厂集装箱场", "集装箱堆", "两扇门", d2=[157, 192],
    fu1=["stacked containers", "forklift"], fu2=["door to the pipe gallery", "door into a container"])
room(166, "chemical", "化工厂集装箱",
     v("集装箱门口", a="1>2", d=[191], fu=["container doors", "container yard outside"]),
     v("集装箱深处：壁上的粉笔记号", a="1>1", h="1>3", d=[130], p=["t_m18"],
       fu=["ladder down to the sewer", "crates", "drawn digits on the wall"]),
     v("地上的砖头", a="1>s", mc=[1], fu=["floor of the container", "brick"]))


# ---------------------------------------------------------------- build and check

def floor_of(num):
    for f, nums in FLOORS.items():
        if num in nums:
            return f
    raise KeyError(num)


def side_rooms():
    out = {}
    for a, b, x, y in PAIRS:
        out[a] = x
        out[b] = y
    out.update(SINGLE_SIDES)
    return out


def furniture(view):
    fu = list(view["fu"])
    sides = set(view["d"])
    if sides & STAIR_SIDES and not any("stairs" in f for f in fu):
        fu.append("stairs")
    if sides & LIFT_SIDES and not any("lift" in f for f in fu):
        fu.append("lift doors")
    return fu


def build():
    rooms = {}
    for num in sorted(ROOMS):
        area, name, views = ROOMS[num]
        out_views = []
        arrive = {}
        for i, vw in enumerate(views, start=1):
            for s in vw["d"]:
                arrive.setdefault(str(s), i)
            out_views.append({
                "view": i,
                "facing": vw["facing"],
                "arrows": pairs(vw["a"]),
                "hotspots": pairs(vw["h"]),
                "doors": vw["d"],
                "holders": vw["mc"],
                "puzzles": vw["p"],
                "furniture": furniture(vw),
            })
        rooms[str(num)] = {
            "floor": floor_of(num),
            "title": TITLES.get(num) or OUR_TITLES[num],
            "name": name,
            "area": area,
            "arrive": arrive,
            "views": out_views,
        }
    return {"rooms": rooms}


def targets(vw):
    return [t for _, t in vw["arrows"] + vw["hotspots"]]


def start_states(views, cam):
    """The (view, s_cam) pairs in which the player can stand in view cam.

    Entered by a turn from p: s_cam is p. Entered through a door (the view
    holds door sides) or never turned to: s_cam holds a view of another
    room, which is no use here (None)."""
    states = {(cam, p) for p, vw in enumerate(views, start=1) if cam in targets(vw)}
    if views[cam - 1]["doors"] or not states:
        states.add((cam, None))
    return states


def reach(views, state):
    states = {state}
    todo = [state]
    while todo:
        cam, back = todo.pop()
        vw = views[cam - 1]
        nexts = []
        for _, t in vw["arrows"]:
            if t == "s_cam":
                if back is not None:
                    nexts.append((back, back))  # s_cam keeps its value
            else:
                nexts.append((t, cam))
        nexts += [(t, cam) for _, t in vw["hotspots"]]
        for n in nexts:
            if n not in states:
                states.add(n)
                todo.append(n)
    return {c for c, _ in states}


# Room 1: the opening view 3 is left by arrow 1 and entered again only
# through the door from the decision room.
ENTERED_BY_DOOR_ONLY = {(1, 3)}


def check(world):
    problems = []
    rooms = world["rooms"]
    wanted = sorted(n for ns in FLOORS.values() for n in ns)
    if sorted(int(k) for k in rooms) != wanted:
        problems.append("room set differs")
    where = side_rooms()
    seen_side = {}
    for key, r in rooms.items():
        num = int(key)
        views = r["views"]
        nv = len(views)
        for vw in views:
            for _, t in vw["arrows"] + vw["hotspots"]:
                if t != "s_cam" and not 1 <= t <= nv:
                    problems.append(f"room {num} view {vw['view']}: target {t} out of range")
            for s in vw["doors"]:
                seen_side.setdefault(s, set()).add(num)
        if problems:
            continue
        for start in range(1, nv + 1):
            for state in start_states(views, start):
                got = reach(views, state)
                for t in range(1, nv + 1):
                    if t not in got and (num, t) not in ENTERED_BY_DOOR_ONLY:
                        problems.append(f"room {num}: view {t} not reachable from {state}")
        for vw in views:
            if vw["doors"] and any(t == "s_cam" for _, t in vw["arrows"]):
                problems.append(f"room {num} view {vw['view']}: s_cam arrow in a view with doors")
    for s, rnum in where.items():
        if rnum not in seen_side.get(s, set()):
            problems.append(f"side {s} not drawn in room {rnum}")
    for s, rs in seen_side.items():
        if s not in where or rs != {where[s]}:
            problems.append(f"side {s} drawn in rooms {sorted(rs)}")
    return problems


def counts(world):
    c = {"views": 0, "arrow1": 0, "arrow2": 0, "no_hotspots": 0, "no_arrows": 0}
    for r in world["rooms"].values():
        c["views"] += len(r["views"])
        arrows = [a for vw in r["views"] for a in vw["arrows"]]
        c["arrow1"] += sum(1 for a in arrows if a[0] == 1)
        c["arrow2"] += sum(1 for a in arrows if a[0] == 2)
        if not arrows:
            c["no_arrows"] += 1
        if not any(vw["hotspots"] for vw in r["views"]):
            c["no_hotspots"] += 1
    return c


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=OUT)
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args()
    world = build()
    problems = check(world)
    for p in problems:
        print("problem:", p, file=sys.stderr)
    print(counts(world))
    if problems:
        return 1
    if not args.check:
        os.makedirs(os.path.dirname(args.out), exist_ok=True)
        with open(args.out, "w", encoding="utf-8") as fh:
            json.dump(world, fh, ensure_ascii=False, indent=1)
            fh.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
