#!/usr/bin/env python3
"""Measures the desktop build in a window under Xvfb (software OpenGL, no GPU).

Reports, for one fresh data folder:
  first frame    start of the process to the first non-black pixel of the window
  idle start     CPU of the process (all threads) over --idle seconds on the
                 animated start screen, in % of one core
  idle menu      the same on the front menu, reached by clicks
  idle story     the same in a new play, its opening waiting for a click
  idle room      the same in the play's first room (the meeting room), reached
                 by clicking through the opening, after the scene settled
  peak memory    VmHWM on the start screen, the menu, in the opening and in
                 the room, in MB (the room's is the peak of the whole play)
With --long N, also the save screen with 18 full slots after a short play
(--short clicks) and after a long one (N random clicks): recordings made
headless by tools/long_play.py with each build, replayed in the window
(--replay, in real time: 10,000 clicks take about seven minutes), then idle
CPU, VmRSS and VmHWM there.

Several --bin run alternating (this build and the previous one side by
side, in one run on a shared machine: compare within a run).

Usage: tools/measure_window.py [--bin build/quillmere ...] [--idle 10] [--runs 1] [--long 10000]
Needs Xvfb (scripts/setup.sh installs it) and libX11/libXtst, which SDL uses.
"""
import argparse
import ctypes
import os
import shutil
import subprocess
import sys
import tempfile
import time

SCREEN_W, SCREEN_H = 1024, 768
WIN_W, WIN_H = 900, 600
# The window is centred on a screen without a window manager.
WIN_X, WIN_Y = (SCREEN_W - WIN_W) // 2, (SCREEN_H - WIN_H) // 2

# Stage points of the clicks from the start screen to the menu.
LANGUAGE = (450, 406)
START = (450, 300)
NOTICE_OK = (450, 470)
NEW_GAME = (205, 274)
NAME_OK = (385, 396)
# The opening's story line: each click moves it on; this many reach the room.
STORY_LINE = (340, 522)
OPENING_LINES = 59


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


class Display:
    def __init__(self, name):
        self.x = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XGetImage.restype = ctypes.POINTER(XImage)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                     ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XFree.argtypes = [ctypes.c_void_p]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.d = None
        for _ in range(200):
            self.d = self.x.XOpenDisplay(name.encode())
            if self.d:
                break
            time.sleep(0.01)
        if not self.d:
            raise SystemExit("cannot open display " + name)
        self.root = self.x.XDefaultRootWindow(self.d)

    def window_pixels(self):
        """The window area as BGRX bytes, or b"" when it cannot be read."""
        img = self.x.XGetImage(self.d, self.root, WIN_X, WIN_Y, WIN_W, WIN_H, 0xFFFFFFFF, 2)
        if not img:
            return b""
        im = img.contents
        buf = ctypes.string_at(im.data, im.bytes_per_line * im.height)
        self.x.XFree(im.data)
        self.x.XFree(img)
        return buf

    def window_lit(self):
        """True when the window area holds a pixel that is not black."""
        buf = self.window_pixels()
        return len(buf) > 0 and buf.count(0) != len(buf)

    def save_ppm(self, path):
        buf = self.window_pixels()
        rgb = bytearray(WIN_W * WIN_H * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = buf[2::4], buf[1::4], buf[0::4]
        with open(path, "wb") as f:
            f.write(b"P6 %d %d 255\n" % (WIN_W, WIN_H) + bytes(rgb))

    def click(self, stage_point):
        x, y = WIN_X + stage_point[0], WIN_Y + stage_point[1]
        self.xtst.XTestFakeMotionEvent(self.d, -1, x, y, 0)
        self.x.XFlush(self.d)
        time.sleep(0.05)
        self.xtst.XTestFakeButtonEvent(self.d, 1, 1, 0)
        self.x.XFlush(self.d)
        time.sleep(0.05)
        self.xtst.XTestFakeButtonEvent(self.d, 1, 0, 0)
        self.x.XFlush(self.d)


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def status_mb(pid, key):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1]) / 1024
    return float("nan")


def threads(pid):
    return len(os.listdir(f"/proc/{pid}/task"))


def idle_cpu(pid, seconds):
    c0, t0 = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return 100 * (cpu_seconds(pid) - c0) / (time.monotonic() - t0)


def recording_frames(path):
    with open(path) as f:
        for line in f:
            if line.startswith("end "):
                return int(line.split()[1])
    return 0


def save_screen_after(binary, display_name, idle, env_extra, recording):
    """Idle CPU and memory on the save screen a recording ends on, replayed in the window."""
    data = tempfile.mkdtemp(prefix="qm-window-")
    env = dict(os.environ, DISPLAY=display_name, SDL_AUDIODRIVER="dummy")
    env.update(env_extra)
    try:
        proc = subprocess.Popen([binary, "--data-dir", data, "--replay", recording], env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        dpy = Display(display_name)
        start = time.monotonic()
        time.sleep(recording_frames(recording) / 30)
        # Under load the frames fall behind the clock: wait for a still picture.
        last = None
        while time.monotonic() - start < recording_frames(recording) / 30 * 2 + 30 and proc.poll() is None:
            now = dpy.window_pixels()
            if now == last:
                break
            last = now
            time.sleep(1)
        time.sleep(2)
        r = {"idle": idle_cpu(proc.pid, idle), "rss": status_mb(proc.pid, "VmRSS"),
             "hwm": status_mb(proc.pid, "VmHWM")}
        proc.terminate()
        try:
            proc.wait(5)
        except subprocess.TimeoutExpired:
            proc.kill()
        return r
    finally:
        shutil.rmtree(data, ignore_errors=True)


def one_run(binary, display_name, idle, env_extra, shot, shots):
    data = tempfile.mkdtemp(prefix="qm-window-")
    env = dict(os.environ, DISPLAY=display_name, SDL_AUDIODRIVER="dummy")
    env.update(env_extra)
    try:
        start = time.monotonic()
        proc = subprocess.Popen([binary, "--data-dir", data], env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE)
        dpy = Display(display_name)
        first = None
        while time.monotonic() - start < 20 and proc.poll() is None:
            if dpy.window_lit():
                first = time.monotonic() - start
                break
            time.sleep(0.005)
        if first is None:
            proc.kill()
            raise SystemExit("no frame within 20 s: " + proc.stderr.read().decode(errors="replace")[-2000:])
        time.sleep(1.5)
        r = {"first_frame_ms": first * 1000, "idle_start_pct": idle_cpu(proc.pid, idle),
             "hwm_start_mb": status_mb(proc.pid, "VmHWM"), "threads": threads(proc.pid)}
        dpy.click(LANGUAGE)
        time.sleep(0.5)
        dpy.click(START)
        time.sleep(5.5)  # the first-run notice plays to its "ok"
        dpy.click(NOTICE_OK)
        time.sleep(22)  # the notice closes and the title monologue plays
        r["idle_menu_pct"] = idle_cpu(proc.pid, idle)
        r["hwm_mb"] = status_mb(proc.pid, "VmHWM")
        if shot:
            dpy.save_ppm(shot)
        if shots:
            dpy.save_ppm(os.path.join(shots, "menu.ppm"))
        dpy.click(NEW_GAME)
        time.sleep(0.5)
        dpy.click(NAME_OK)
        time.sleep(8)  # the waiting screen, then the opening's first line
        r["idle_story_pct"] = idle_cpu(proc.pid, idle)
        r["hwm_story_mb"] = status_mb(proc.pid, "VmHWM")
        if shots:
            dpy.save_ppm(os.path.join(shots, "story.ppm"))
        for _ in range(OPENING_LINES):
            dpy.click(STORY_LINE)
            time.sleep(0.4)
        time.sleep(6)  # the room comes in, its tip and the task badge settle
        r["idle_room_pct"] = idle_cpu(proc.pid, idle)
        r["hwm_room_mb"] = status_mb(proc.pid, "VmHWM")
        if shots:
            dpy.save_ppm(os.path.join(shots, "room.ppm"))
        proc.terminate()
        try:
            proc.wait(5)
        except subprocess.TimeoutExpired:
            proc.kill()
        return r
    finally:
        shutil.rmtree(data, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--bin", action="append", help="a build to measure (repeat: the builds alternate)")
    ap.add_argument("--idle", type=float, default=10)
    ap.add_argument("--runs", type=int, default=1)
    ap.add_argument("--display", default=":73")
    ap.add_argument("--renderer", default="", help="sets QM_RENDERER (gpu or software) for the run")
    ap.add_argument("--shot", default="", help="writes the window on the menu to this PPM file")
    ap.add_argument("--shots", default="", help="writes menu.ppm, story.ppm and room.ppm into this folder")
    ap.add_argument("--audio", default="dummy", help="SDL_AUDIODRIVER for the run (\"none\": no sound at all)")
    ap.add_argument("--long", type=int, default=0, help="random clicks of the long play (0: no save screen)")
    ap.add_argument("--short", type=int, default=200, help="random clicks of the short play")
    ap.add_argument("--seed", type=int, default=1, help="the random clicks' seed")
    args = ap.parse_args()
    bins = [os.path.abspath(b) for b in (args.bin or ["build/quillmere"])]
    if not shutil.which("Xvfb"):
        raise SystemExit("Xvfb is missing: run scripts/setup.sh")
    recs = {}
    work = tempfile.mkdtemp(prefix="qm-measure-")
    if args.long:
        sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
        import long_play
        for k, b in enumerate(bins):
            for kind, n in (("short", args.short), ("long", args.long)):
                path = os.path.join(work, f"{k}-{kind}.rec")
                long_play.make(b, n, args.seed, path)
                recs[(b, kind)] = path
    xvfb = subprocess.Popen(["Xvfb", args.display, "-screen", "0", f"{SCREEN_W}x{SCREEN_H}x24", "-br",
                             "-nolisten", "tcp"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    env_extra = {"QM_RENDERER": args.renderer} if args.renderer else {}
    env_extra["SDL_AUDIODRIVER"] = args.audio
    try:
        time.sleep(0.5)
        if args.shots:
            os.makedirs(args.shots, exist_ok=True)
        print("run  build  first-frame  idle-start  idle-menu  idle-story  idle-room  VmHWM@start  @menu  @story"
              "  @room  threads" + ("  | save screen after short play: idle RSS HWM | after long play: idle RSS HWM"
                                     if args.long else ""))
        for i in range(args.runs):
            for k, b in enumerate(bins):
                r = one_run(b, args.display, args.idle, env_extra, args.shot, args.shots)
                line = (f"{i + 1:3}  {k + 1:5}  {r['first_frame_ms']:8.0f} ms  {r['idle_start_pct']:7.1f} %  "
                        f"{r['idle_menu_pct']:7.1f} %  {r['idle_story_pct']:8.1f} %  {r['idle_room_pct']:7.1f} %  "
                        f"{r['hwm_start_mb']:8.0f} MB  {r['hwm_mb']:4.0f} MB  {r['hwm_story_mb']:4.0f} MB  "
                        f"{r['hwm_room_mb']:4.0f} MB  {r['threads']:5}")
                if args.long:
                    for kind in ("short", "long"):
                        s = save_screen_after(b, args.display, args.idle, env_extra, recs[(b, kind)])
                        line += f"  | {s['idle']:5.1f} % {s['rss']:4.0f} MB {s['hwm']:4.0f} MB"
                print(line)
                sys.stdout.flush()
        for k, b in enumerate(bins):
            print(f"build {k + 1}: {b}")
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
