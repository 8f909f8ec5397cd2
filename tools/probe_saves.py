#!/usr/bin/env python3
"""Probes of the save file at a start of the real game (headless).

  version    the profile's version field made missing, -1, NaN, a text or
             undecodable bytes in a file of saved slots, then a start to the
             menu: every slot must remain (in the file or in a file moved aside).
  locks      another process holds short exclusive locks (30 or 3 ms, gaps
             of 1.5 ms) beginning at a random moment of each start, before
             or while the file is opened (at about 150-250 ms): no start may
             leave fewer slots or seen-scene marks.
  twocopies  a second copy started while the first runs says so and never
             writes the file.
  jpeg       the load screen over the ordinary file and over one with a
             many-scan progressive thumbnail: its time (each start to the
             menu with and without opening the load screen, medians) and the
             slot shown damaged.
  flipped    3 bits flipped in the header of the key index's root page (the
             file fails SQLite's quick_check, its rows still read): the file
             is moved aside untouched and every row comes into the fresh one.
  rss        peak RSS of a start to the menu with a 60 MB field in the file
             (/usr/bin/time -v); must stay under 200 MB.

  tools/probe_saves.py [--bin build/quillmere] [--saves FILE] [--hostile FILE]
                       [--runs N] [--ci] [PROBE ...]

--saves is a file with saved slots (default: the shared reproduction file
when present), --hostile the same with a hostile thumbnail. A probe whose
file is missing is skipped with a message. --ci runs the quick part (rss and
twocopies, which need no file) and exits 1 on a failure.
"""
import argparse
import fcntl
import json
import os
import random
import re
import shutil
import sqlite3
import statistics
import struct
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
REPRO = "/work/shared/repro"
APP_ID = 0x514D4552
TO_MENU = """click-on /mc/t_chinese
click-on /mc
frames 140
click-on mc/ok
wait 20000
"""

failures = []


def check(ok, what):
    print(("  ok    " if ok else "  FAIL  ") + what)
    if not ok:
        failures.append(what)


def run_game(args, data, script, timed=False):
    path = os.path.join(data, "script.txt")
    with open(path, "w") as f:
        f.write(script)
    cmd = [args.bin, "--headless", "--data-dir", data, "--script", path]
    if timed:
        cmd = ["/usr/bin/time", "-v"] + cmd
    t0 = time.monotonic()
    p = subprocess.run(cmd, cwd=data, capture_output=True, text=True, timeout=120)
    return p, time.monotonic() - t0


def fresh_dir(src=None):
    d = tempfile.mkdtemp(prefix="qm-probe-")
    if src:
        shutil.copyfile(src, os.path.join(d, "quillmere.sqlite3"))
        os.chmod(os.path.join(d, "quillmere.sqlite3"), 0o644)
    return d


def saved_in(path):
    try:
        db = sqlite3.connect("file:%s?mode=ro" % path, uri=True)
        n = db.execute("SELECT count(*) FROM store_fields WHERE field = 'saved' AND store != 'vkt3_0'").fetchone()[0]
        db.close()
        return n
    except sqlite3.Error:
        return 0


def saved_slots(data):
    """Slots holding a play, in the file or in a file moved aside."""
    return max([saved_in(os.path.join(data, n)) for n in os.listdir(data)
                if n.startswith("quillmere.sqlite3") and not n.endswith(("-journal", ".lock"))] + [0])


def marks(data):
    db = sqlite3.connect(os.path.join(data, "quillmere.sqlite3"))
    row = db.execute("SELECT value FROM store_fields WHERE store = 'vkt3_0' AND field = 'plot_done'").fetchone()
    db.close()
    return row[0] if row else None


def probe_version(args):
    print("version: a damaged version field, then a start to the menu")
    if not args.saves:
        print("  skipped: no file of saved slots (--saves)")
        return
    want = saved_in(args.saves)
    damages = {
        "missing": None,
        "-1": b"\x20",
        "NaN": b"\xf9\x7e\x00",
        "a text": b"\x640.14",
        "undecodable": b"\x1f",
    }
    for what, value in damages.items():
        d = fresh_dir(args.saves)
        db = sqlite3.connect(os.path.join(d, "quillmere.sqlite3"))
        if value is None:
            db.execute("DELETE FROM store_fields WHERE store = 'vkt3_0' AND field = 'verson'")
        else:
            db.execute("UPDATE store_fields SET value = ? WHERE store = 'vkt3_0' AND field = 'verson'", (value,))
        db.commit()
        db.close()
        p, _ = run_game(args, d, TO_MENU + "dump menu.json\n")
        n = saved_slots(d)
        check(p.returncode == 0 and n == want, "version %s: %d of %d slots remain" % (what, n, want))
        shutil.rmtree(d)


class LockHolder(threading.Thread):
    """Exclusive locks of 30 or 3 ms with 1.5 ms gaps, from `delay` on."""

    def __init__(self, path, delay):
        super().__init__(daemon=True)
        self.path, self.delay, self.stop = path, delay, threading.Event()

    def run(self):
        time.sleep(self.delay)
        db = sqlite3.connect(self.path, timeout=1, isolation_level=None)
        k = 0
        while not self.stop.is_set():
            k += 1
            try:
                db.execute("BEGIN EXCLUSIVE")
                time.sleep(0.030 if k % 3 == 0 else 0.003)
                db.execute("COMMIT")
            except sqlite3.Error:
                pass
            time.sleep(0.0015)
        db.close()


def probe_locks(args):
    print("locks: %d starts among another process's short locks" % args.runs)
    if not args.saves:
        print("  skipped: no file of saved slots (--saves)")
        return
    d = fresh_dir(args.saves)
    want, want_marks = saved_slots(d), marks(d)
    rng = random.Random(1)
    lost = 0
    memory = 0
    for i in range(args.runs):
        holder = LockHolder(os.path.join(d, "quillmere.sqlite3"), rng.uniform(0, 0.3))
        holder.start()
        p, _ = run_game(args, d, TO_MENU)
        holder.stop.set()
        holder.join()
        memory += "will not be saved" in p.stderr
        if saved_slots(d) != want or marks(d) != want_marks:
            lost += 1
            print("  start %d lost slots or marks: %s" % (i + 1, p.stderr.strip()[-200:]))
            shutil.copyfile(args.saves, os.path.join(d, "quillmere.sqlite3"))
    check(lost == 0, "locks: %d of %d starts lost slots or marks (%d ran in memory)" % (lost, args.runs, memory))
    shutil.rmtree(d)


def new_store_file(path, rows):
    """A file of our own format, with the given (store, field, CBOR) rows."""
    db = sqlite3.connect(path)
    db.execute("PRAGMA application_id = %d" % APP_ID)
    db.execute("CREATE TABLE store_fields (store TEXT NOT NULL, field TEXT NOT NULL, value BLOB NOT NULL,"
               " PRIMARY KEY (store, field))")
    db.executemany("INSERT INTO store_fields VALUES (?, ?, ?)", rows)
    db.commit()
    db.close()


def cbor_zeros(n):
    return b"\x9a" + struct.pack(">I", n) + bytes(n)


def probe_twocopies(args):
    print("twocopies: a second copy while the first runs")
    d = fresh_dir(args.saves)
    if not args.saves:
        new_store_file(os.path.join(d, "quillmere.sqlite3"), [("vkt3_0", "ID", b"\x62ab")])
    script = os.path.join(d, "long.txt")
    with open(script, "w") as f:
        f.write(TO_MENU + "wait 3600000\n" * 1000)  # far longer than the probe; ended by a signal
    first = subprocess.Popen([args.bin, "--headless", "--data-dir", d, "--script", script], cwd=d,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # Until the first copy holds the file's lock.
    lock = os.path.join(d, "quillmere.sqlite3.lock")
    held = False
    deadline = time.monotonic() + 120  # a sanitized build loads its assets slowly
    while not held and time.monotonic() < deadline and first.poll() is None:
        if os.path.exists(lock):
            with open(lock, "a") as f:
                try:
                    fcntl.flock(f, fcntl.LOCK_EX | fcntl.LOCK_NB)
                    fcntl.flock(f, fcntl.LOCK_UN)
                except OSError:
                    held = True
        time.sleep(0.02)
    check(held, "twocopies: the first copy holds the lock")
    p, _ = run_game(args, d, TO_MENU + "dump second.json\n")
    first.terminate()
    first.wait(timeout=60)
    said = "another copy" in p.stderr
    check(p.returncode == 0 and said, "twocopies: the second copy says the file is in use (exit %d%s)"
          % (p.returncode, "" if said else ": " + p.stderr.strip()[-300:]))
    if args.saves:
        check(saved_slots(d) == saved_in(args.saves), "twocopies: every slot remains")
    shutil.rmtree(d)


def probe_jpeg(args):
    print("jpeg: the load screen with a many-scan progressive thumbnail")
    if not args.saves or not args.hostile:
        print("  skipped: needs --saves and --hostile")
        return
    results = {}
    for name, src in (("ordinary", args.saves), ("hostile", args.hostile)):
        d = fresh_dir(src)
        menu, load = [], []
        for _ in range(args.runs):
            _, t = run_game(args, d, TO_MENU)
            menu.append(t)
            p, t = run_game(args, d, TO_MENU + "click-on t_loadGame\nframes 1\ndump load.json\n")
            load.append(t)
        dump = json.load(open(os.path.join(d, "load.json")))
        damaged = [s["slot"] for s in dump["slots"] if isinstance(s.get("damaged"), str)]
        cost = max(0.0, statistics.median(load) - statistics.median(menu))
        results[name] = cost
        print("  %s: start to menu %.3f s, with the load screen %.3f s, the screen %.3f s; damaged slots %s"
              % (name, statistics.median(menu), statistics.median(load), cost, damaged))
        if name == "hostile":
            check(bool(damaged), "jpeg: the hostile thumbnail's slot is shown damaged")
        shutil.rmtree(d)
    # A start's noise is a few tens of milliseconds; allow that much besides the ratio.
    check(results["hostile"] <= 3 * results["ordinary"] + 0.05,
          "jpeg: the load screen takes %.3f s against %.3f s" % (results["hostile"], results["ordinary"]))


def probe_rss(args):
    print("rss: a start to the menu with a 60 MB field in the file")
    d = fresh_dir()
    new_store_file(os.path.join(d, "quillmere.sqlite3"),
                   [("vkt3_0", "verson", b"\xfb" + struct.pack(">d", 0.14)),
                    ("vkt3_5", "p", cbor_zeros(60 << 20)),
                    ("vkt3_6", "saved", b"\x01")])
    p, t = run_game(args, d, TO_MENU + "dump menu.json\n", timed=True)
    m = re.search(r"Maximum resident set size \(kbytes\): (\d+)", p.stderr)
    rss = int(m.group(1)) / 1024 if m else float("inf")
    check(p.returncode == 0 and rss < 200, "rss: peak %.0f MB, %.2f s to the menu" % (rss, t))
    db = sqlite3.connect(os.path.join(d, "quillmere.sqlite3"))
    kept = db.execute("SELECT length(value) FROM store_fields WHERE store = 'vkt3_5' AND field = 'p'").fetchone()
    db.close()
    check(kept and kept[0] == (60 << 20) + 5, "rss: the field is left in the file as it was")
    shutil.rmtree(d)


def probe_flipped(args):
    print("flipped: three bits flipped in the key index's root page")
    if not args.saves:
        print("  skipped: no file of saved slots (--saves)")
        return
    d = fresh_dir(args.saves)
    path = os.path.join(d, "quillmere.sqlite3")
    db = sqlite3.connect(path)
    rows = db.execute("SELECT count(*) FROM store_fields").fetchone()[0]
    root = db.execute("SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_store_fields_1'").fetchone()[0]
    size = db.execute("PRAGMA page_size").fetchone()[0]
    db.close()
    b = bytearray(open(path, "rb").read())
    at = (root - 1) * size + 20
    for k in range(3):
        b[at + 5 * k] ^= 1 << (k + 2)
    open(path, "wb").write(b)
    db = sqlite3.connect(path)
    bad = db.execute("PRAGMA quick_check").fetchone()[0] != "ok"
    db.close()
    p, _ = run_game(args, d, TO_MENU)
    aside = [n for n in os.listdir(d) if ".corrupt-" in n]
    db = sqlite3.connect(path)
    now = db.execute("SELECT count(*) FROM store_fields").fetchone()[0]
    db.close()
    untouched = bool(aside) and open(os.path.join(d, aside[0]), "rb").read() == bytes(b)
    check(bad and untouched and now >= rows,
          "flipped: quick_check failed %s, moved aside untouched %s, %d of %d rows carried" % (bad, untouched, now, rows))
    shutil.rmtree(d)


PROBES = {"version": probe_version, "flipped": probe_flipped, "locks": probe_locks, "twocopies": probe_twocopies, "jpeg": probe_jpeg,
          "rss": probe_rss}


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--bin", default=os.path.join(ROOT, "build", "quillmere"))
    ap.add_argument("--saves", default=None)
    ap.add_argument("--hostile", default=None)
    ap.add_argument("--runs", type=int, default=None)
    ap.add_argument("--ci", action="store_true")
    ap.add_argument("probes", nargs="*")
    args = ap.parse_args()
    if args.saves is None and not args.ci and os.path.exists(os.path.join(REPRO, "full-18-slots.sqlite3")):
        args.saves = os.path.join(REPRO, "full-18-slots.sqlite3")
    if args.hostile is None and not args.ci and os.path.exists(os.path.join(REPRO, "many-scan-thumbnail.sqlite3")):
        args.hostile = os.path.join(REPRO, "many-scan-thumbnail.sqlite3")
    if args.runs is None:
        args.runs = 5 if args.ci else 50
    args.bin = os.path.abspath(args.bin)
    # A sanitized build: its leak report (fontconfig's, at exit) is not what these probe.
    os.environ.setdefault("ASAN_OPTIONS", "detect_leaks=0")
    if not os.access(args.bin, os.X_OK):
        sys.exit("no game at %s (build it first, or give --bin)" % args.bin)
    if not os.access("/usr/bin/time", os.X_OK) and (args.ci or "rss" in args.probes):
        print("rss: skipped, /usr/bin/time is not installed")
        PROBES.pop("rss")
    names = args.probes or (["rss", "twocopies"] if args.ci else list(PROBES))
    for n in names:
        if n in PROBES:
            PROBES[n](args)
        elif n != "rss":
            sys.exit("no probe named %s (%s)" % (n, ", ".join(PROBES)))
    if failures:
        print("%d failed" % len(failures))
        sys.exit(1)


if __name__ == "__main__":
    main()
