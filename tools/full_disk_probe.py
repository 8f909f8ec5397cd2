#!/usr/bin/env python3
"""The game on a disk that is full, played by scripts through the program.

On a small tmpfs of its own, it plays a new game through its opening (the
autosave into slot 1) and saves into slot 5 while there is room; then fills
the disk to the last byte and does it all again: a new game, the opening's
autosave, the save into slot 5. Each of those must tell the player why it
failed (磁盘空间已满), and the slot list must show what the file holds,
during the full run and in a run after room was made again.

Mounting needs root, or a user namespace (unshare) where the machine allows
one; where neither works it says so and exits with 77 (skipped).

Usage: tools/full_disk_probe.py [--bin build/quillmere] [--keep DIR]
"""
import argparse
import errno
import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
DISK = "8m"

TO_MENU = "click-on /mc/t_chinese\nclick-on /mc\nframes 140\nclick-on mc/ok\nwait 20000\n"
NEW_GAME = "click-on t_newGame\nclick-on /mc/ID/ok\nframes 45\n"
SAVE_5 = ("click-on b_option\nframes 2\nclick-on Option/t_save\nframes 2\n"
          "click-on SaveLoad/tips/mc/go\nclick-on SaveLoad/tips/mc/ok\n"
          "click-on SaveLoad/b5\nclick-on SaveLoad/tips/yes\nframes 2\n")


def opening(dumps):
    """Clicks through the opening, a dump after every click (the notices come and go)."""
    return "".join(f"click-on s1\nframes 12\ndump {dumps}/opening-{i:02}.json\n" for i in range(60))


def run(binary, data, script, out):
    path = os.path.join(out, "script.txt")
    with open(path, "w") as f:
        f.write(script)
    p = subprocess.run([binary, "--headless", "--data-dir", data, "--script", path], capture_output=True, text=True,
                       timeout=600)
    if p.returncode != 0:
        raise SystemExit(f"the game stopped with {p.returncode}:\n{p.stderr[-3000:]}")
    return p.stderr


def load(path):
    with open(path) as f:
        return json.load(f)


def dates(dump):
    return {s["slot"]: s["b_d"] for s in dump["slots"] if s["slot"] in (1, 5)}


def fill(folder):
    """Writes a file until the disk takes no more; answers its size."""
    n = 0
    with open(os.path.join(folder, "filler"), "wb", buffering=0) as f:
        for chunk in (1 << 16, 4096, 1):
            try:
                while True:
                    n += f.write(b"\0" * chunk)
            except OSError as e:
                if e.errno != errno.ENOSPC:
                    raise
    return n


def probe(binary, mount, out):
    data = os.path.join(mount, "saves")
    failures = []

    def check(ok, what):
        print(("ok    " if ok else "FAIL  ") + what)
        if not ok:
            failures.append(what)

    # With room: the autosave and slot 5 land.
    os.makedirs(os.path.join(out, "a"))
    run(binary, data, TO_MENU + NEW_GAME + opening(out + "/a") + SAVE_5 + f"dump {out}/a/saved.json\n", out)
    a = load(f"{out}/a/saved.json")
    check(a["saveNotice"]["screen"] == "已保存到档案5。", "with room, slot 5 is saved")
    check(all(a["slots"][i]["saved"] == 1 for i in (0, 4)), "with room, slots 1 and 5 hold a play")
    before = dates(a)

    time.sleep(1.2)  # a save that wrongly seemed to work would show a later second
    filled = fill(mount)
    print(f"the disk is full: {filled} bytes of filler, {shutil.disk_usage(mount).free} bytes free")
    os.makedirs(os.path.join(out, "b"))
    err = run(binary, data, TO_MENU + NEW_GAME + f"dump {out}/b/new.json\n" + opening(out + "/b") + SAVE_5 +
              f"dump {out}/b/saved.json\n", out)
    bands = set()
    for path in sorted(glob.glob(f"{out}/b/*.json")):
        band = load(path)["saveNotice"]["band"]
        if band:
            bands.add(band)
    check(any("新游戏" in b and "磁盘空间已满" in b for b in bands), "the new game says it was not saved, and why")
    check(any(b.startswith("自动存档失败（磁盘空间已满）") for b in bands), "the autosave says it failed, and why")
    b = load(f"{out}/b/saved.json")
    screen = b["saveNotice"]["screen"] or ""
    check(screen.startswith("保存失败（磁盘空间已满）"), f"the save into slot 5 says it failed, and why: {screen}")
    check(dates(b) == before, f"the slot list shows what the file holds: {dates(b)} (before {before})")
    print("bands seen:", *sorted(bands), sep="\n  ")

    # Room again: the file still holds the saves made with room.
    os.remove(os.path.join(mount, "filler"))
    os.makedirs(os.path.join(out, "c"))
    run(binary, data, TO_MENU + f"dump {out}/c/menu.json\n", out)
    check(dates(load(f"{out}/c/menu.json")) == before, "after room was made, the file holds the saves made with room")
    if "Store: commit" not in err:
        print("note: the game said nothing on stderr about the failed commits")
    return failures


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--bin", default="build/quillmere")
    ap.add_argument("--keep", default="", help="keeps the dumps in this folder")
    ap.add_argument("--inside", action="store_true", help=argparse.SUPPRESS)  # in the user namespace
    args = ap.parse_args()
    binary = os.path.abspath(args.bin)
    if not os.access(binary, os.X_OK):
        raise SystemExit(f"no game at {binary}")
    if os.geteuid() != 0 and not args.inside:
        # A user namespace of our own may mount a tmpfs where the machine allows it.
        unshare = shutil.which("unshare")
        ns = [unshare, "--user", "--map-root-user", "--mount"] if unshare else []
        if ns and subprocess.run(ns + ["true"], capture_output=True).returncode == 0:
            p = subprocess.run(ns + [sys.executable, os.path.abspath(__file__), "--bin", binary, "--keep", args.keep,
                                     "--inside"])
            if p.returncode != SKIP:
                return p.returncode
        print("skipped: mounting a small tmpfs needs root or a user namespace, and neither is allowed here")
        return SKIP
    if not shutil.which("mount") or not shutil.which("umount"):
        print("skipped: no mount command here")
        return SKIP
    mount = tempfile.mkdtemp(prefix="qm-full-disk-")
    out = args.keep or tempfile.mkdtemp(prefix="qm-full-disk-dumps-")
    os.makedirs(out, exist_ok=True)
    if subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={DISK}", "tmpfs", mount],
                      capture_output=True).returncode != 0:
        os.rmdir(mount)
        print("skipped: mounting a small tmpfs was refused here")
        return SKIP
    try:
        failures = probe(binary, mount, out)
    finally:
        subprocess.run(["umount", mount])
        os.rmdir(mount)
        if not args.keep:
            shutil.rmtree(out, ignore_errors=True)
    print("full disk:", "all checks passed" if not failures else f"{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
