#!/usr/bin/env python3
"""Makes a recording of a long play, headless, that ends on the save screen.

The play: a new game through the opening (as tests/walkthrough/route3_pool.txt
starts), every slot from 2 to 18 saved by clicks (slot 1 is the automatic
save), then CLICKS random clicks over the stage (seeded: the same seed gives
the same clicks), then the clicks that open the save screen from wherever
the play stands (the options' save row in a play, 读取进度 on the menu).
A play the random clicks ended (the exit question answered yes) is made
again with the next seed.

Usage: tools/long_play.py [--bin build/quillmere] [--clicks 10000] [--seed 1] OUT.rec
The window measure (tools/measure_window.py --long) replays it with --replay.
"""
import argparse
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
WALK = os.path.join(HERE, "..", "tests", "walkthrough", "route3_pool.txt")
W, H = 900, 600


def opening():
    """The walkthrough's lines up to the first room: language, menu, new game, the opening."""
    out = []
    with open(WALK) as f:
        for line in f:
            if line.startswith("# step"):
                break
            if line.strip() and not line.startswith("#"):
                out.append(line.strip())
    return out


def save_all_slots():
    out = ["click-on b_option", "frames 3", "click-on Option/t_save", "frames 3",
           "click-on SaveLoad/tips/mc/go", "frames 2", "click-on SaveLoad/tips/mc/ok", "frames 2"]
    for i in range(2, 19):
        out += [f"click-on SaveLoad/b{i}", "frames 2", "click-on SaveLoad/tips/yes", "frames 3"]
    out += ["click-on SaveLoad/back_btn", "frames 3", "click-on Option/t_back", "frames 5"]
    return out


def random_clicks(n, rng):
    out = []
    for _ in range(n):
        out += [f"click {rng.randrange(W)} {rng.randrange(H)}", "frames 1"]
    return out


# Ways to the save screen, tried in turn from where the random clicks left the
# play: first out of the big map or a story line (where random clicks mostly
# leave it), then the options' save row in a play or 读取进度 on the menu.
OUT_OF = [[], ["click-on map/back", "frames 15"], ["click-on s1", "frames 12"],
          ["click-on s1", "frames 12"] * 4, ["click-on s1", "frames 12"] * 15]
TO_SAVES = [["click-on b_option", "frames 3", "click-on Option/t_save", "frames 5"],
            ["click-on Option/t_save", "frames 5"],
            ["click-on t_loadGame", "frames 5"]]
ENDINGS = [a + b for a in OUT_OF for b in TO_SAVES]


def run(binary, lines, data, record=None):
    script = os.path.join(data, "script.txt")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    d = os.path.join(data, "d")
    shutil.rmtree(d, ignore_errors=True)
    cmd = [binary, "--headless", "--data-dir", d, "--script", script]
    if record:
        cmd += ["--record", record]
    p = subprocess.run(cmd, capture_output=True, text=True)
    return p.returncode, p.stderr


def save_screen_open(binary, lines, data):
    tree = os.path.join(data, "tree.json")
    if os.path.exists(tree):
        os.remove(tree)
    rc, err = run(binary, lines + [f"tree {tree}"], data)
    if rc != 0 or not os.path.exists(tree):
        return False
    with open(tree) as f:
        text = f.read()
    return '"SaveLoad"' in text


def make(binary, clicks, seed, out, log=sys.stderr):
    data = tempfile.mkdtemp(prefix="qm-long-")
    try:
        head = opening() + save_all_slots()
        for attempt in range(20):
            rng = random.Random(seed + attempt)
            body = head + random_clicks(clicks, rng)
            for extra in range(6):
                for end in ENDINGS:
                    if save_screen_open(binary, body + end, data):
                        rc, err = run(binary, body + end + ["frames 30"], data, record=out)
                        if rc != 0:
                            raise SystemExit("recording failed: " + err[-1000:])
                        print(f"long play: seed {seed + attempt}, {clicks} random clicks, "
                              f"{extra * 3} more, then {' / '.join(l for l in end if not l.startswith('frames'))}",
                              file=log)
                        return
                body += random_clicks(3, rng)  # somewhere the ways do not reach: a few clicks more
        raise SystemExit("no way to the save screen found")
    finally:
        shutil.rmtree(data, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--bin", default="build/quillmere")
    ap.add_argument("--clicks", type=int, default=10000)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("out")
    a = ap.parse_args()
    make(os.path.abspath(a.bin), a.clicks, a.seed, os.path.abspath(a.out))


if __name__ == "__main__":
    main()
