#!/usr/bin/env python3
"""Which of the game's texts the English catalogue (assets/i18n/en) covers.

The keys are the Chinese texts: the static text fields of the asset files,
the tables of texts in the code (item names and descriptions, room titles)
and the Chinese string literals of the code, grouped into parts by where
they come from. A literal that is only a piece of a formatted text counts
as covered when a catalogue key holds it (a pattern such as "锁孔{n}号").

  tools/i18n_status.py            counts per part
  tools/i18n_status.py --list     and every key still missing, by part
  tools/i18n_status.py --check    fails when a part declared complete misses
                                  a key (the story still being translated
                                  does not fail)
"""
import glob
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CJK = re.compile(r"[\u2e80-\u9fff\uf900-\ufaff\uff00-\uffef]")
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')

# Parts whose every text has an English entry; the check holds them to it.
COMPLETE = {"ui", "items", "map", "doors", "story-opening"}

# Asset files by part (their static text fields).
ASSET_PARTS = {
    "ui": ["screens", "saves", "endings", "history", "hintbook", "story"],
    "map": ["map"],
    "puzzles": ["puzzles", "dials", "machines"],
}
# Code by part: (files, literals kept out: sound keys, picture keys, field
# names and other words the game never shows).
CODE_PARTS = {
    "credits": (["src/shell/Staff.cpp"], set()),
    "ui": (["src/shell/*.cpp", "src/shell/*.h", "src/sl/*.cpp", "src/camera/*.cpp"],
           {"爬行", "打字声", "一般", "跳过片头", "Quillmere 3 · 雾馆迷踪"}),
    "doors": (["src/world/Door.cpp", "src/world/Move_Ai.cpp"], {"m_诡异", "走楼梯", "转向"}),
    "map": (["src/world/Map.cpp"], set()),
    "puzzles": (["src/miti/*.cpp"], set()),
    "story-opening": (["src/juqing/_0_Begin.cpp"], {"黑屏", "立即显示", "知道名字", "白屏", "白幕", "立即",
                                                     "一般", "惊", "残席", "楼层灯", "雾中洋馆", "敲打", "跳过片头"}),
    "hints": (["src/juqing/HintSteps.cpp"], set()),
    "story": (["src/juqing/*.cpp", "src/juqing/common/*.cpp", "src/juqing/clips/*.cpp"], set()),
}
# Files whose literals are not texts at all (tables of keys and punctuation).
NOT_TEXT_FILES = {"src/shell/ClipScripts.cpp"}


def asset_texts(name):
    out = set()

    def walk(o):
        if isinstance(o, dict):
            t = o.get("text")
            if isinstance(t, str) and CJK.search(t) and not o.get("input"):
                out.add(t)
            for v in o.values():
                walk(v)
        elif isinstance(o, list):
            for v in o:
                walk(v)

    with open(os.path.join(ROOT, "assets", "clips", name + ".json"), encoding="utf-8") as f:
        walk(json.load(f))
    return out


def code_literals(patterns, skip, taken):
    out = set()
    for pat in patterns:
        for path in sorted(glob.glob(os.path.join(ROOT, pat))):
            rel = os.path.relpath(path, ROOT)
            if rel in NOT_TEXT_FILES or rel in taken:
                continue
            taken.add(rel)
            with open(path, encoding="utf-8") as f:
                for line in f:
                    if line.lstrip().startswith("//"):
                        continue
                    for m in LITERAL.finditer(line):
                        s = m.group(1).encode().decode("unicode_escape").encode("latin-1").decode("utf-8")
                        if CJK.search(s) and s not in skip:
                            out.add(s)
    return out


def item_texts():
    src = open(os.path.join(ROOT, "src", "item", "ItemTexts.cpp"), encoding="utf-8").read()
    body = src[src.index("kTexts = {"):]
    return {m.group(1) for m in LITERAL.finditer(body) if CJK.search(m.group(1))}


def room_titles():
    with open(os.path.join(ROOT, "assets", "world", "rooms.json"), encoding="utf-8") as f:
        rooms = json.load(f)["rooms"]
    return {r["title"] for r in rooms.values()}


def catalogue():
    entries = {}
    for path in sorted(glob.glob(os.path.join(ROOT, "assets", "i18n", "en", "*.json"))):
        with open(path, encoding="utf-8") as f:
            for k, v in json.load(f).items():
                if not k.startswith("//"):
                    entries[k] = v
    return entries


class Matcher:
    """The catalogue's lookup, as the game does it (exact, then patterns)."""

    def __init__(self, entries):
        self.exact = {k for k in entries if "{" not in k}
        self.patterns = []
        self.pieces = set()
        for k in entries:
            if "{" not in k:
                continue
            parts = re.split(r"(\{[^}]*\})", k)
            rx = ""
            for p in parts:
                if p.startswith("{") and p.endswith("}"):
                    rx += r"([-+0-9.]+)" if p[1:2] == "n" else "(.+?)"
                else:
                    rx += re.escape(p)
                    if p:
                        self.pieces.add(p)
            self.patterns.append(re.compile("^" + rx + "$", re.S))

    def covers(self, text):
        t = re.sub(r"%[-.0-9]*[df]", "0", text.strip(" "))
        if t in self.exact:
            return True
        if any(p.match(t) for p in self.patterns):
            return True
        # a piece of a formatted text, held by a pattern's key, or a long
        # piece of a text the code joins from several literals
        if any(t in piece for piece in self.pieces):
            return True
        return len(t) >= 4 and any(t in k for k in self.exact)


def main():
    args = sys.argv[1:]
    parts = {}
    for part, names in ASSET_PARTS.items():
        for n in names:
            parts.setdefault(part, set()).update(asset_texts(n))
    parts.setdefault("items", set()).update(item_texts())
    parts.setdefault("map", set()).update(room_titles())
    taken = {"src/item/ItemTexts.cpp"}
    for part, (pats, skip) in CODE_PARTS.items():
        parts.setdefault(part, set()).update(code_literals(pats, skip, taken))
    m = Matcher(catalogue())
    failed = False
    for part in sorted(parts):
        keys = parts[part]
        missing = sorted(k for k in keys if not m.covers(k))
        state = "complete" if part in COMPLETE else "in progress"
        print(f"{part:14} {len(keys) - len(missing):5} of {len(keys):5} translated  ({state})")
        if missing and ("--list" in args or (part in COMPLETE and "--check" in args)):
            for k in missing:
                print("    missing:", k.replace("\n", "\\n"))
        if missing and part in COMPLETE:
            failed = True
    if "--check" in args and failed:
        print("a part declared complete has untranslated texts", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
