"""Shared pieces of the sound generators: a small Standard MIDI File writer,
a 16-bit mono WAV writer and the DSP building blocks the effects use.

Pure Python on purpose (no third-party packages). Everything that needs
randomness takes a random.Random seeded by the caller, so re-running the
generators gives byte-identical files.
"""

import math
import os
import struct
import wave

SR = 22050  # sample rate of every WAV we ship
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(ROOT, "assets", "sounds")


def out_path(asset, ext):
    os.makedirs(OUT_DIR, exist_ok=True)
    return os.path.join(OUT_DIR, asset + ext)


# ---------------------------------------------------------------- MIDI file

def _vlq(n):
    """Variable-length quantity used for delta times and meta lengths."""
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


class MidiTrack:
    """Events of one MTrk chunk, in absolute ticks.

    At the same tick, events sort by `order`: note-offs (0) before controller
    and program changes (1) before note-ons (2), so a re-struck note or a
    pedal change never swallows the new note.
    """

    def __init__(self, name=None):
        self.events = []  # (tick, order, seq, bytes)
        self._seq = 0
        if name:
            self.meta(0, 0x03, name.encode("ascii"))

    def _add(self, tick, order, data):
        if tick < 0:
            raise ValueError("negative tick")
        self.events.append((int(tick), order, self._seq, bytes(data)))
        self._seq += 1

    def meta(self, tick, kind, payload):
        self._add(tick, 1, bytes([0xFF, kind]) + _vlq(len(payload)) + payload)

    def tempo(self, tick, bpm):
        us = int(round(60_000_000 / bpm))
        self.meta(tick, 0x51, us.to_bytes(3, "big"))

    def time_signature(self, tick, num, den):
        self.meta(tick, 0x58, bytes([num, int(math.log2(den)), 24, 8]))

    def program(self, tick, ch, prog):
        self._add(tick, 1, [0xC0 | ch, prog & 0x7F])

    def cc(self, tick, ch, ctl, val):
        self._add(tick, 1, [0xB0 | ch, ctl & 0x7F, max(0, min(127, int(val)))])

    def bend(self, tick, ch, value):
        """value in -8192..8191, 0 = centre."""
        v = max(0, min(16383, int(value) + 8192))
        self._add(tick, 1, [0xE0 | ch, v & 0x7F, v >> 7])

    def note(self, tick, dur, ch, key, vel):
        key = int(key)
        if not 0 <= key <= 127:
            raise ValueError("key out of range: %d" % key)
        vel = max(1, min(127, int(round(vel))))
        self._add(tick, 2, [0x90 | ch, key, vel])
        self._add(tick + max(1, int(dur)), 0, [0x80 | ch, key, 0])

    def encode(self, end_tick):
        evs = sorted(self.events)
        if evs and evs[-1][0] > end_tick:
            raise ValueError("event after end of track")
        body = bytearray()
        last = 0
        for tick, _, _, data in evs:
            body += _vlq(tick - last) + data
            last = tick
        body += _vlq(end_tick - last) + b"\xFF\x2F\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def write_midi(path, tracks, ppq, end_tick):
    """Format 1 file; every track ends at end_tick so the loop point is the
    same for all of them."""
    fmt = 1 if len(tracks) > 1 else 0
    data = b"MThd" + struct.pack(">IHHH", 6, fmt, len(tracks), ppq)
    for t in tracks:
        data += t.encode(end_tick)
    with open(path, "wb") as f:
        f.write(data)
    return len(data)


# ---------------------------------------------------------------- WAV file

def db_to_gain(db):
    return 10.0 ** (db / 20.0)


def write_wav(path, x, peak_db=-3.0, fade_in=0.004, fade_out=0.03):
    """Peak-normalise to peak_db, apply short edge fades (0 disables) and
    write 16-bit mono PCM at SR. Returns the length in seconds."""
    x = list(x)
    n = len(x)
    fi = min(n, int(fade_in * SR))
    for i in range(fi):
        x[i] *= i / fi
    fo = min(n, int(fade_out * SR))
    for i in range(fo):
        x[n - 1 - i] *= i / fo
    peak = max((abs(v) for v in x), default=0.0)
    g = db_to_gain(peak_db) / peak if peak > 0 else 0.0
    frames = bytearray()
    pack = struct.Struct("<h").pack
    for v in x:
        s = int(round(v * g * 32767.0))
        frames += pack(max(-32767, min(32767, s)))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(bytes(frames))
    return n / SR


# ---------------------------------------------------------------- signals
# Signals are plain lists of floats at SR. Times are in seconds.

def ns(sec):
    return int(round(sec * SR))




def white(n, rng):
    u = rng.random
    return [2.0 * u() - 1.0 for _ in range(n)]


def pink(n, rng):
    """Paul Kellet's economy pink filter over white noise."""
    b0 = b1 = b2 = 0.0
    out = [0.0] * n
    u = rng.random
    for i in range(n):
        w = 2.0 * u() - 1.0
        b0 = 0.99765 * b0 + w * 0.0990460
        b1 = 0.96300 * b1 + w * 0.2965164
        b2 = 0.57000 * b2 + w * 1.0526913
        out[i] = (b0 + b1 + b2 + w * 0.1848) * 0.2
    return out


def brown(n, rng, leak=0.995):
    out = [0.0] * n
    y = 0.0
    u = rng.random
    for i in range(n):
        y = leak * y + (2.0 * u() - 1.0) * 0.1
        out[i] = y
    return out


def lowpass(x, fc):
    """One-pole low-pass (6 dB/oct)."""
    a = math.exp(-2.0 * math.pi * fc / SR)
    b = 1.0 - a
    y = 0.0
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        y = b * v + a * y
        out[i] = y
    return out


def highpass(x, fc):
    lp = lowpass(x, fc)
    return [a - b for a, b in zip(x, lp)]


def _biquad_coefs(kind, f, q, gain_db=0.0):
    f = max(10.0, min(f, SR * 0.45))
    w = 2.0 * math.pi * f / SR
    cw, sw = math.cos(w), math.sin(w)
    al = sw / (2.0 * q)
    if kind == "lp":
        b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
        a0, a1, a2 = 1 + al, -2 * cw, 1 - al
    elif kind == "hp":
        b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
        a0, a1, a2 = 1 + al, -2 * cw, 1 - al
    elif kind == "bp":  # 0 dB peak gain
        b0, b1, b2 = al, 0.0, -al
        a0, a1, a2 = 1 + al, -2 * cw, 1 - al
    elif kind == "peak":
        A = 10 ** (gain_db / 40)
        b0, b1, b2 = 1 + al * A, -2 * cw, 1 - al * A
        a0, a1, a2 = 1 + al / A, -2 * cw, 1 - al / A
    else:
        raise ValueError(kind)
    return b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0


def biquad(x, kind, f, q=0.707, gain_db=0.0):
    """RBJ biquad. f may be a number or a function of time (seconds); a
    moving filter recomputes its coefficients every 32 samples."""
    n = len(x)
    out = [0.0] * n
    x1 = x2 = y1 = y2 = 0.0
    moving = callable(f)
    if not moving:
        b0, b1, b2, a1, a2 = _biquad_coefs(kind, f, q, gain_db)
    for start in range(0, n, 32):
        if moving:
            b0, b1, b2, a1, a2 = _biquad_coefs(kind, f(start / SR), q, gain_db)
        for i in range(start, min(n, start + 32)):
            v = x[i]
            y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, v, y1, y
            out[i] = y
    return out


def bandpass(x, f, q):
    return biquad(x, "bp", f, q)




def env(n, points):
    """Piecewise-linear envelope over n samples from [(t_sec, level), ...]."""
    out = [0.0] * n
    pts = sorted(points)
    for (t0, v0), (t1, v1) in zip(pts, pts[1:]):
        i0, i1 = ns(t0), min(n, ns(t1))
        span = max(1, i1 - i0)
        for i in range(max(0, i0), i1):
            out[i] = v0 + (v1 - v0) * (i - i0) / span
    tl, vl = pts[-1]
    for i in range(max(0, ns(tl)), n):
        out[i] = vl
    t0, v0 = pts[0]
    for i in range(0, min(n, ns(t0))):
        out[i] = v0
    return out


def decay_env(n, tau, attack=0.0005):
    """Fast linear attack then exponential decay with time constant tau."""
    a = max(1, ns(attack))
    k = math.exp(-1.0 / (tau * SR))
    out = [0.0] * n
    g = 1.0
    for i in range(n):
        if i < a:
            out[i] = i / a
        else:
            out[i] = g
            g *= k
    return out


def mul(a, b):
    return [x * y for x, y in zip(a, b)]


def scale(a, g):
    return [x * g for x in a]


def mix_into(dst, src, at, gain=1.0, wrap=False):
    """Adds src into dst starting at sample `at`. With wrap, whatever runs
    past the end continues at the start (for seamless loops)."""
    n = len(dst)
    for i, v in enumerate(src):
        j = at + i
        if wrap:
            dst[j % n] += v * gain
        elif 0 <= j < n:
            dst[j] += v * gain
    return dst


def modal(dur, modes, attack=0.0008):
    """Sum of exponentially decaying sines: modes = [(freq, tau, amp), ...].
    The usual model for struck wood, metal and glass."""
    n = ns(dur)
    out = [0.0] * n
    a = max(1, ns(attack))
    for f, tau, amp in modes:
        if f >= SR * 0.48:
            continue
        w = 2.0 * math.pi * f / SR
        k = math.exp(-1.0 / (tau * SR))
        # Rotating phasor instead of sin() per sample.
        c, s = math.cos(w), math.sin(w)
        re, im = 1.0, 0.0
        g = amp
        for i in range(n):
            out[i] += g * im * (i / a if i < a else 1.0)
            re, im = re * c - im * s, re * s + im * c
            g *= k
            if g < 1e-5 * amp:
                break
    return out




def fm_tone(freq, dur, ratio, index, tau, index_tau=None, attack=0.001):
    """Two-operator FM with decaying amplitude and modulation index: bells,
    chimes and electric tines."""
    n = ns(dur)
    out = [0.0] * n
    ka = math.exp(-1.0 / (tau * SR))
    ki = math.exp(-1.0 / ((index_tau or tau) * SR))
    a = max(1, ns(attack))
    g, ix = 1.0, index
    wc = 2.0 * math.pi * freq / SR
    wm = wc * ratio
    for i in range(n):
        out[i] = g * math.sin(wc * i + ix * math.sin(wm * i)) * (i / a if i < a else 1.0)
        g *= ka
        ix *= ki
    return out


def comb_echo(x, delay, feedback, damp_hz=4000.0, tail=0.0):
    """Feedback delay with a low-passed loop: corridor/tunnel echoes."""
    d = max(1, ns(delay))
    out = list(x) + [0.0] * ns(tail)
    a = math.exp(-2.0 * math.pi * damp_hz / SR)
    buf = [0.0] * d
    lp = 0.0
    for i in range(len(out)):
        j = i % d
        delayed = buf[j]
        lp = (1 - a) * delayed + a * lp
        out[i] += lp
        buf[j] = out[i] * feedback
    return out


def reverb(x, room=0.5, wet=0.3, tail=0.8, damp_hz=5000.0):
    """Small Schroeder reverb (four combs, two all-passes)."""
    n = len(x) + ns(tail)
    src = list(x) + [0.0] * (n - len(x))
    wet_sig = [0.0] * n
    a = math.exp(-2.0 * math.pi * damp_hz / SR)
    for dl in (0.0297, 0.0371, 0.0411, 0.0437):
        d = ns(dl * (0.6 + room))
        fb = 0.70 + 0.25 * room
        buf = [0.0] * d
        lp = 0.0
        for i in range(n):
            j = i % d
            y = buf[j]
            lp = (1 - a) * y + a * lp
            buf[j] = src[i] + lp * fb
            wet_sig[i] += y * 0.25
    for dl, g in ((0.005, 0.7), (0.0017, 0.7)):
        d = ns(dl)
        buf = [0.0] * d
        for i in range(n):
            j = i % d
            bv = buf[j]
            v = wet_sig[i]
            y = -g * v + bv
            buf[j] = v + g * y
            wet_sig[i] = y
    return [s * (1 - wet) + w * wet for s, w in zip(src, wet_sig)]


def crossfade_loop(y, loop_len):
    """Turns y (longer than loop_len) into a seamless loop of loop_len
    samples: the extra tail is faded over the head with equal power, so
    the last sample flows into the first."""
    c = len(y) - loop_len
    if c <= 0:
        raise ValueError("need extra material for the crossfade")
    out = list(y[:loop_len])
    for i in range(c):
        t = i / c
        out[i] = y[i] * math.sin(0.5 * math.pi * t) + y[loop_len + i] * math.cos(0.5 * math.pi * t)
    return out




def peak(x):
    return max((abs(v) for v in x), default=0.0)


def normalise(x, level=1.0):
    p = peak(x)
    return [v * level / p for v in x] if p > 0 else list(x)
