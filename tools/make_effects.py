#!/usr/bin/env python3
"""Synthesises the game's sound effects and ambience loops as WAV files
(16-bit PCM, 22050 Hz, mono) into assets/sounds/.

Everything is built from noise, filters, envelopes, resonant modes and FM:
struck things are sums of decaying modes, creaks are stick-slip pulse
trains through body resonances, water is many small rising "bubbles".
Each sound has its own fixed seed, so the files are identical run to run.

Usage: python3 tools/make_effects.py [asset ...]   (no names = all)
"""

import math
import os
import random
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sounds_common import (  # noqa: E402
    SR, bandpass, biquad, brown, comb_echo, crossfade_loop, decay_env, env, fm_tone,
    highpass, lowpass, mix_into, modal, mul, normalise, ns, out_path, pink, reverb, scale,
    white, write_wav)


# ---------------------------------------------------------------- building blocks

def buf(sec):
    return [0.0] * ns(sec)


def add(dst, src, t, g=1.0, wrap=False):
    return mix_into(dst, src, ns(t), g, wrap=wrap)


def lay(dst, src, t, level, wrap=False):
    """Mixes src in at a set peak level, whatever its raw amplitude: keeps
    the balance between layers explicit."""
    return add(dst, normalise(src, level), t, 1.0, wrap=wrap)


def fit(x, sec):
    n = ns(sec)
    return (list(x) + [0.0] * n)[:n]


def burst(rng, dur, tau, kind=None, f=None, q=0.7, attack=0.0003):
    """Decaying noise burst, optionally filtered ('lp', 'hp' or 'bp')."""
    n = ns(dur)
    x = mul(white(n, rng), decay_env(n, tau, attack))
    if kind == "lp":
        x = biquad(x, "lp", f, q)
    elif kind == "hp":
        x = biquad(x, "hp", f, q)
    elif kind == "bp":
        x = bandpass(x, f, q)
    return x


def thump(f0, f1, dur, tau, glide=0.04, attack=0.001):
    """Sine whose pitch falls from f0 toward f1: the body of an impact."""
    n = ns(dur)
    out = [0.0] * n
    ph = 0.0
    k = math.exp(-1.0 / (tau * SR))
    g = 1.0
    a = max(1, ns(attack))
    for i in range(n):
        f = f1 + (f0 - f1) * math.exp(-i / (glide * SR))
        ph += 2 * math.pi * f / SR
        out[i] = math.sin(ph) * g * (i / a if i < a else 1.0)
        g *= k
    return out


WOOD = (1.0, 1.58, 2.24, 2.92, 3.6, 5.1)
METAL = (1.0, 2.76, 5.40, 8.93)


def wood(f, tau, rng, bright=1.0, ratios=WOOD):
    """Struck wood: short, inharmonic, higher modes dying first."""
    modes = []
    for i, r in enumerate(ratios):
        modes.append((f * r * (1 + rng.uniform(-0.02, 0.02)), tau / (1 + 0.6 * i),
                      (0.75 ** i) * (bright if i else 1.0)))
    return modal(max(0.05, tau * 6), modes)


def metal(f, tau, rng, ratios=METAL, amps=(1.0, 0.6, 0.35, 0.2)):
    modes = [(f * r * (1 + rng.uniform(-0.01, 0.01)), tau / (1 + 0.5 * i), a)
             for i, (r, a) in enumerate(zip(ratios, amps))]
    return modal(max(0.05, tau * 6), modes)


def click(rng, f, tau=0.002, q=1.5, dur=0.02):
    return burst(rng, dur, tau, "bp", f, q)


def bubble(f0, dur, rise=0.5, tau=None, phase=0.0):
    """A bubble or droplet: a sine gliding upward while it decays."""
    n = ns(dur)
    tau = tau or dur / 4
    out = [0.0] * n
    ph = phase
    k = math.exp(-1.0 / (tau * SR))
    g = 1.0
    att = max(1, ns(0.001))
    for i in range(n):
        f = f0 * (1 + rise * i / n)
        ph += 2 * math.pi * f / SR
        out[i] = math.sin(ph) * g * (i / att if i < att else 1.0)
        g *= k
    return out


def stick_slip(rng, dur, rate, amp, res, jitter=0.3):
    """Creaks and scrapes: a pulse train whose rate follows rate(t), ringing
    a bank of resonances res = [(freq, q, gain)]."""
    n = ns(dur)
    pulses = [0.0] * n
    ph = 0.0
    for i in range(n):
        t = i / SR
        ph += rate(t) / SR * (1 + rng.uniform(-jitter, jitter))
        if ph >= 1.0:
            ph -= 1.0
            pulses[i] = amp(t) * rng.uniform(0.5, 1.0)
    out = [0.0] * n
    for f, q, g in res:
        y = bandpass(pulses, f, q)
        for i in range(n):
            out[i] += y[i] * g
    return out


def rough(rng, n, fc):
    """Slowly wandering 0..1 control signal (low-passed noise)."""
    x = lowpass(lowpass(white(n, rng), fc), fc)
    m = max(1e-9, max(abs(v) for v in x))
    return [0.5 + 0.5 * v / m for v in x]


def swoosh(rng, dur, f0, f1, peak_at=0.5, q=1.2):
    """Air moved by something passing: noise through a moving band."""
    n = ns(dur)
    x = pink(n, rng)
    x = biquad(x, "bp", lambda t: f0 + (f1 - f0) * min(1.0, t / dur), q)
    return mul(x, env(n, [(0, 0), (dur * peak_at, 1), (dur, 0)]))


def room(x, size=0.5, wet=0.25, tail=0.6, damp=4500.0):
    return reverb(x, room=size, wet=wet, tail=tail, damp_hz=damp)


# ---------------------------------------------------------------- interface sounds

def s_on(rng):
    # Confirm chime; the game starts it at 250 ms, so 250 ms of lead-in.
    x = buf(1.05)
    add(x, fm_tone(1318.5, 0.8, 2.0, 1.3, 0.26, index_tau=0.06), 0.25, 0.8)
    add(x, fm_tone(1975.5, 0.75, 2.0, 1.0, 0.30, index_tau=0.05), 0.32, 0.7)
    return room(x, 0.3, 0.18, 0.0)


def s_off(rng):
    # Close: the chime falling, duller. 100 ms lead-in.
    x = buf(0.7)
    add(x, fm_tone(987.8, 0.55, 2.0, 0.8, 0.16, index_tau=0.04), 0.10, 0.8)
    add(x, fm_tone(659.3, 0.5, 2.0, 0.6, 0.18, index_tau=0.04), 0.16, 0.9)
    return room(x, 0.3, 0.15, 0.0)


def s_select(rng):
    # Soft tick after 200 ms of lead-in: a tiny wooden tap.
    x = buf(0.36)
    add(x, modal(0.12, [(2400, 0.012, 1.0), (3900, 0.007, 0.45), (1300, 0.018, 0.5)]), 0.2)
    add(x, click(rng, 3000, 0.0015), 0.2, 0.3)
    return lowpass(x, 6000)


def s_do_to_xi(freq, rng):
    """Piano-like note: stiff-string partials, two slightly detuned strings,
    higher partials fading sooner, a felt hammer thump."""
    dur = 1.1
    n = ns(dur)
    x = [0.0] * n
    B = 0.0004
    for k in range(1, 15):
        fk = k * freq * math.sqrt(1 + B * k * k)
        if fk > SR * 0.45:
            break
        amp = (1.0 / k ** 1.1) * math.exp(-k / 9.0) * (1.0 if k != 7 else 0.3)
        tau = 1.4 / (1 + 0.35 * k)
        for det in (-0.7, 0.7):
            f = fk * 2 ** (det / 1200)
            m = modal(dur, [(f, tau, amp * 0.35), (f, tau * 0.22, amp * 0.65)], attack=0.002)
            for i in range(n):
                x[i] += m[i]
    add(x, burst(rng, 0.03, 0.006, "lp", 900), 0, 0.25)
    return x


# ---------------------------------------------------------------- doors, locks, objects

def s_lock(rng):
    # Someone tries the handle: lever click, latch slams the strike plate,
    # the door rattles in its frame twice, the lever springs back.
    x = buf(0.85)
    add(x, metal(2100, 0.02, rng), 0.0, 0.35)
    for t, g in ((0.05, 1.0), (0.22, 0.7), (0.33, 0.5)):
        add(x, metal(930, 0.03, rng, amps=(1.0, 0.5, 0.3, 0.15)), t, 0.5 * g)
        add(x, wood(115, 0.05, rng, bright=0.6), t, 0.9 * g)
        add(x, burst(rng, 0.04, 0.006, "bp", 1800, 1.0), t, 0.3 * g)
    add(x, metal(1700, 0.025, rng), 0.52, 0.45)
    add(x, wood(160, 0.03, rng), 0.53, 0.3)
    return room(x, 0.45, 0.2, 0.2)


def s_unlock(rng):
    # Key turns (a little scrape), then the bolt's click-clack. 100 ms lead-in.
    x = buf(0.5)
    sc = mul(bandpass(white(ns(0.09), rng), 4200, 2.0), env(ns(0.09), [(0, 0), (0.03, 1), (0.09, 0)]))
    add(x, sc, 0.10, 0.25)
    add(x, metal(1850, 0.012, rng, ratios=(1.0, 1.7, 2.6, 4.1)), 0.19, 0.5)
    add(x, metal(2450, 0.02, rng, ratios=(1.0, 1.6, 2.9, 4.4)), 0.215, 0.9)
    add(x, wood(190, 0.025, rng), 0.215, 0.5)
    return room(x, 0.3, 0.15, 0.1)


def s_beat2(rng):
    # Three knuckle knocks on a wooden door.
    x = buf(0.9)
    for t, g in ((0.0, 1.0), (0.19, 0.85), (0.37, 0.95)):
        f = 118 * (1 + rng.uniform(-0.03, 0.03))
        add(x, wood(f, 0.06, rng, bright=0.8, ratios=(1.0, 1.9, 3.5, 6.2, 9.7, 16.0)), t, g)
        add(x, burst(rng, 0.01, 0.002, "lp", 3000), t, 0.4 * g)
    return room(x, 0.5, 0.22, 0.3)


def s_door1(rng):
    # 2.6 s: latch, hinge creaks open; from 1.2 s it swings past and shuts.
    x = buf(2.6)
    add(x, metal(1500, 0.02, rng), 0.0, 0.35)
    add(x, wood(170, 0.03, rng), 0.01, 0.3)
    cr = stick_slip(rng, 0.95, lambda t: 22 + 45 * math.sin(math.pi * t / 0.95),
                    lambda t: math.sin(math.pi * t / 0.95) ** 0.7,
                    [(640, 14, 1.0), (1350, 16, 0.7), (2700, 18, 0.35)])
    lay(x, cr, 0.08, 0.9)
    lay(x, swoosh(rng, 0.7, 250, 700, 0.6), 1.2, 0.25)
    cr2 = stick_slip(rng, 0.45, lambda t: 50 - 40 * t, lambda t: 0.5 * (1 - t / 0.45),
                     [(560, 12, 1.0), (1200, 14, 0.6)])
    lay(x, cr2, 1.25, 0.5)
    add(x, wood(88, 0.09, rng, bright=0.7), 1.85, 1.0)
    add(x, burst(rng, 0.05, 0.008, "lp", 1500), 1.85, 0.5)
    add(x, metal(1650, 0.03, rng), 1.87, 0.35)
    add(x, wood(210, 0.02, rng), 1.95, 0.15)
    return fit(room(x, 0.55, 0.25, 0.0), 2.6)


def s_door2(rng):
    # 3.2 s, heavy door: bar clunk, slow low groan; closing boom after 2.0 s.
    x = buf(3.2)
    add(x, metal(420, 0.09, rng), 0.0, 0.5)
    add(x, thump(120, 70, 0.3, 0.06), 0.0, 0.5)
    cr = stick_slip(rng, 1.7, lambda t: 9 + 16 * math.sin(math.pi * t / 1.7),
                    lambda t: math.sin(math.pi * t / 1.7) ** 0.5,
                    [(310, 12, 1.0), (690, 12, 0.7), (1480, 14, 0.3)], jitter=0.4)
    lay(x, cr, 0.12, 0.8)
    lay(x, swoosh(rng, 0.5, 150, 420, 0.8), 1.65, 0.25)
    add(x, thump(62, 38, 1.0, 0.22, glide=0.08), 2.12, 1.0)
    add(x, wood(70, 0.14, rng, bright=0.6), 2.12, 0.8)
    add(x, burst(rng, 0.15, 0.03, "lp", 900), 2.12, 0.6)
    add(x, metal(610, 0.16, rng), 2.14, 0.35)
    return fit(room(x, 0.85, 0.32, 0.0, damp=3000), 3.2)


def s_door3(rng):
    # A door slammed: air, a big panel hit, the latch, the frame rattling.
    x = buf(1.2)
    add(x, swoosh(rng, 0.14, 300, 900, 0.9), 0.0, 0.3)
    add(x, wood(78, 0.11, rng, bright=0.8), 0.12, 1.0)
    add(x, thump(95, 55, 0.4, 0.08), 0.12, 0.6)
    add(x, burst(rng, 0.04, 0.006, None), 0.12, 0.35)
    add(x, metal(1400, 0.04, rng), 0.125, 0.3)
    for t in (0.17, 0.205, 0.25, 0.31):
        add(x, wood(240 * rng.uniform(0.9, 1.1), 0.015, rng), t, 0.12)
    return fit(room(x, 0.6, 0.3, 0.0), 1.2)


def s_window(rng):
    # A sash window pushed up: rumbling rollers, friction, a bump at the top.
    dur = 1.0
    n = ns(dur)
    e = env(n, [(0, 0), (0.08, 1), (0.8, 0.8), (0.95, 0)])
    fr = bandpass(pink(n, rng), 1200, 1.4)
    fr = mul(fr, [0.4 + 0.6 * r for r in rough(rng, n, 40)])
    rumble = lowpass(brown(n, rng), 160)
    tr = stick_slip(rng, dur, lambda t: 30 + 10 * t, lambda t: 0.6,
                    [(480, 8, 1.0), (950, 8, 0.5)], jitter=0.5)
    body = [a * 0.6 + b * 4.0 + c * 0.4 for a, b, c in zip(fr, rumble, tr)]
    x = buf(1.35)
    lay(x, mul(body, e), 0.0, 0.5)
    lay(x, wood(140, 0.05, rng), 0.97, 1.0)
    lay(x, metal(1900, 0.02, rng), 0.975, 0.15)
    return room(x, 0.4, 0.15, 0.0)


def s_lift(rng):
    # Lift motor starting: relay click, hum rising to speed, rumble, whine.
    dur = 2.0
    n = ns(dur)
    x = buf(dur)
    add(x, metal(2500, 0.015, rng), 0.0, 0.4)
    add(x, wood(200, 0.02, rng), 0.005, 0.3)

    def speed(t):
        return 1.0 / (1.0 + math.exp(-(t - 0.65) * 6))

    hum = [0.0] * n
    ph = 0.0
    ph2 = 0.0
    for i in range(n):
        t = i / SR
        f = 28 + 72 * speed(t)
        ph += f / SR
        ph2 += 6 * f / SR
        hum[i] = ((2 * (ph % 1.0) - 1) * 0.6 + 0.15 * math.sin(2 * math.pi * ph2))
    hum = biquad(hum, "lp", 700, 0.9)
    rumble = lowpass(brown(n, rng), 220)
    e = env(n, [(0, 0), (0.05, 0.3), (1.0, 1.0), (dur - 0.4, 1.0), (dur, 0.7)])
    for i in range(n):
        x[i] += e[i] * (hum[i] * 0.5 + rumble[i] * 2.5)
    for k in range(10):
        t = rng.uniform(0.4, dur - 0.2)
        add(x, wood(300 * rng.uniform(0.8, 1.3), 0.01, rng), t, 0.05)
    return x


def s_lift_bell(rng):
    # Arrival ding: one bright bell stroke, left to ring.
    x = buf(1.8)
    add(x, modal(1.8, [(880, 0.9, 1.0), (880 * 2.0, 0.45, 0.25), (880 * 2.76, 0.3, 0.35),
                       (880 * 5.40, 0.12, 0.12)], attack=0.001), 0.0)
    return room(x, 0.5, 0.18, 0.0)


# ---------------------------------------------------------------- people

def footstep(rng, hard=True, weight=1.0, hollow=False):
    x = buf(0.35)
    add(x, thump(110 if hollow else 130, 70, 0.2, 0.035 if not hollow else 0.06), 0, 0.8 * weight)
    if hollow:
        add(x, wood(180 * rng.uniform(0.95, 1.05), 0.05, rng, bright=0.5), 0.0, 0.7 * weight)
    if hard:
        add(x, burst(rng, 0.03, 0.004, "bp", 1900, 1.2), 0.0, 0.5 * weight)
        add(x, burst(rng, 0.03, 0.004, "bp", 2400, 1.4), 0.06, 0.25 * weight)
    sc = mul(bandpass(white(ns(0.12), rng), 900, 0.9),
             env(ns(0.12), [(0, 0), (0.02, 1), (0.12, 0)]))
    add(x, sc, 0.03, 0.25 * weight)
    return x


def s_step1(rng):
    # One turn on the spot: a heel set down and a shoe scuff.
    x = buf(0.5)
    add(x, thump(100, 65, 0.2, 0.03), 0.0, 0.6)
    n = ns(0.28)
    sc = mul(bandpass(white(n, rng), 950, 0.8), env(n, [(0, 0), (0.03, 1), (0.2, 0.6), (0.28, 0)]))
    sc = mul(sc, [0.3 + 0.7 * r for r in rough(rng, n, 60)])
    add(x, sc, 0.05, 0.6)
    return room(x, 0.4, 0.15, 0.0)


def s_step3(rng):
    # Walking across a hard floor: four steps, heel then toe.
    x = buf(1.9)
    for k in range(4):
        add(x, footstep(rng, weight=1.0 if k % 2 == 0 else 0.85), 0.02 + 0.46 * k)
    return fit(room(x, 0.6, 0.25, 0.0), 1.9)


def s_step4(rng):
    # 3.4 s climbing wooden stairs. The game starts it at 1.0 s and at
    # 2.2 s, so steps run evenly through the whole file.
    x = buf(3.4)
    t = 0.05
    k = 0
    while t < 3.2:
        add(x, footstep(rng, weight=1.0 if k % 2 == 0 else 0.8, hollow=True), t)
        t += 0.42 * rng.uniform(0.96, 1.04)
        k += 1
    return fit(room(x, 0.7, 0.3, 0.0, damp=3500), 3.4)


def s_step2(rng):
    # A foot coming down in shallow water.
    x = buf(0.9)
    add(x, burst(rng, 0.03, 0.006, "hp", 800), 0.0, 0.5)
    n = ns(0.45)
    sp = mul(bandpass(white(n, rng), 2200, 0.6), env(n, [(0, 0), (0.02, 1), (0.45, 0)]))
    add(x, sp, 0.0, 0.45)
    add(x, mul(lowpass(white(ns(0.3), rng), 300), env(ns(0.3), [(0, 0), (0.05, 1), (0.3, 0)])),
        0.02, 1.2)
    for _ in range(28):
        t = rng.uniform(0.01, 0.5) ** 1.3
        add(x, bubble(rng.uniform(600, 2600), rng.uniform(0.02, 0.06), rng.uniform(0.2, 0.8)),
            t, rng.uniform(0.05, 0.25))
    return room(x, 0.4, 0.15, 0.0)


def s_fall(rng):
    # A body falls: clothes rush, heavy floor impact, an arm, settling.
    x = buf(1.3)
    add(x, swoosh(rng, 0.28, 300, 900, 0.8), 0.0, 0.35)
    add(x, thump(75, 42, 0.6, 0.12, glide=0.05), 0.26, 1.0)
    add(x, burst(rng, 0.2, 0.05, "lp", 450), 0.26, 0.8)
    add(x, wood(120, 0.06, rng, bright=0.4), 0.26, 0.4)
    add(x, thump(105, 70, 0.25, 0.05), 0.38, 0.4)
    add(x, burst(rng, 0.06, 0.012, "lp", 900), 0.38, 0.3)
    add(x, thump(140, 90, 0.2, 0.03), 0.53, 0.25)
    n = ns(0.5)
    rs = mul(bandpass(white(n, rng), 1200, 0.8), env(n, [(0, 0), (0.05, 1), (0.5, 0)]))
    add(x, mul(rs, [0.2 + 0.8 * r for r in rough(rng, n, 30)]), 0.45, 0.12)
    return fit(room(x, 0.5, 0.2, 0.0), 1.3)


def s_beat(rng):
    # A punch landing: a short swish, a dull body hit with a slap on top.
    x = buf(0.55)
    add(x, swoosh(rng, 0.07, 500, 1400, 0.9), 0.0, 0.3)
    add(x, thump(115, 60, 0.3, 0.06), 0.07, 1.0)
    add(x, burst(rng, 0.05, 0.012, "bp", 1500, 0.9), 0.07, 0.7)
    add(x, burst(rng, 0.1, 0.03, "lp", 500), 0.07, 0.5)
    return room(x, 0.35, 0.12, 0.0)


def s_creep(rng):
    # Crawling in a narrow tunnel: cloth, palms and knees, a hollow echo.
    x = buf(1.6)
    for k in range(4):
        t = 0.02 + 0.38 * k + rng.uniform(-0.02, 0.02)
        n = ns(0.18)
        cl = mul(bandpass(white(n, rng), 800, 0.8), env(n, [(0, 0), (0.06, 1), (0.18, 0)]))
        add(x, cl, t, 0.25)
        add(x, thump(160, 110, 0.12, 0.02), t + 0.12, 0.45)
        add(x, burst(rng, 0.03, 0.006, "lp", 1200), t + 0.12, 0.3)
        add(x, thump(120, 80, 0.15, 0.03), t + 0.22, 0.35)
    x = comb_echo(x, 0.043, 0.55, damp_hz=2200, tail=0.2)
    return fit(room(x, 0.3, 0.15, 0.0), 1.8)


# ---------------------------------------------------------------- paper, cards, machines

def s_page(rng):
    # Turning a page: crisp crinkle rising, then the soft flap as it lands.
    dur = 0.45
    n = ns(dur)
    x = buf(0.65)
    cr = bandpass(white(n, rng), 3200, 0.7)
    sparks = [0.0] * n
    for _ in range(60):
        i = int(n * rng.random() ** 0.8)
        sparks[i] = rng.uniform(0.3, 1.0)
    sparks = lowpass(sparks, 900)
    sm = env(n, [(0, 0), (0.3, 1), (dur, 0.2)])
    body = [c * (0.3 * s + 3.0 * p) for c, s, p in zip(cr, sm, sparks)]
    add(x, body, 0.0)
    add(x, burst(rng, 0.06, 0.015, "lp", 1500), 0.42, 0.5)
    return x


def s_poker(rng):
    # Cards riffled, squared with a brrr, then three dealt onto felt.
    x = buf(1.9)
    t = 0.02
    for k in range(44):
        add(x, burst(rng, 0.006, 0.0012, "bp", 3500, 1.5), t, rng.uniform(0.35, 0.8))
        t += 0.022 - 0.008 * math.sin(math.pi * k / 44)
    n = ns(0.18)
    brr = [0.0] * n
    for i in range(0, n, ns(0.0025)):
        brr[i] = rng.uniform(0.5, 1.0)
    brr = bandpass(brr, 2800, 1.0)
    add(x, mul(brr, env(n, [(0, 0), (0.03, 1), (0.18, 0)])), 1.02, 0.9)
    for t0 in (1.3, 1.5, 1.7):
        add(x, swoosh(rng, 0.06, 1500, 3500, 0.8), t0, 0.25)
        add(x, burst(rng, 0.02, 0.004, "lp", 2500), t0 + 0.06, 0.6)
    return fit(room(x, 0.3, 0.1, 0.0), 1.9)


def s_insert(rng):
    # One typewriter key, short and soft: key click then the type bar.
    x = buf(0.12)
    add(x, click(rng, 2200, 0.0015, 2.0), 0.0, 0.5)
    add(x, modal(0.08, [(1150, 0.010, 1.0), (2600, 0.006, 0.5), (450, 0.015, 0.6)]), 0.012, 0.8)
    return lowpass(x, 4500)


def s_photo(rng):
    # Camera: mirror up, shutter curtain, mirror down, film wind whirr.
    x = buf(0.65)
    add(x, metal(2100, 0.01, rng, ratios=(1.0, 2.05, 3.1, 4.3)), 0.0, 0.5)
    add(x, burst(rng, 0.02, 0.003, "bp", 1200, 1.0), 0.045, 0.6)
    add(x, thump(190, 120, 0.05, 0.012), 0.045, 0.4)
    add(x, metal(1800, 0.012, rng, ratios=(1.0, 2.2, 3.3, 4.7)), 0.1, 0.45)
    n = ns(0.32)
    wh = [0.0] * n
    ph = 0.0
    for i in range(n):
        ph += 115 / SR
        wh[i] = (2 * (ph % 1.0) - 1) * (1.0 if (i // ns(0.012)) % 2 else 0.6)
    wh = mul(bandpass(wh, 900, 1.0), env(n, [(0, 0), (0.03, 1), (0.28, 1), (0.32, 0)]))
    add(x, wh, 0.2, 0.2)
    return x


def s_dian(rng):
    # Electric crackle: mains buzz stuttering, sparks, one fat arc.
    dur = 1.3
    n = ns(dur)
    x = buf(dur)
    buzz = [0.0] * n
    for i in range(n):
        t = i / SR
        buzz[i] = math.copysign(1.0, math.sin(2 * math.pi * 100 * t)) * 0.3 + math.sin(2 * math.pi * 50 * t) * 0.3
    gate = [1.0 if r > 0.55 else 0.0 for r in rough(rng, n, 18)]
    gate = lowpass(gate, 300)
    buzz = bandpass(buzz, 400, 0.7)
    add(x, mul(buzz, gate), 0.0, 0.6)
    t = 0.0
    while t < dur - 0.05:
        add(x, burst(rng, 0.01, rng.uniform(0.0005, 0.003), "hp", 2000), t, rng.uniform(0.2, 1.0))
        t += rng.expovariate(40 if 0.25 < t < 0.5 else 14)
    m = ns(0.16)
    arc = mul(highpass(white(m, rng), 600), [0.6 + 0.4 * math.sin(2 * math.pi * 100 * i / SR) for i in range(m)])
    add(x, mul(arc, env(m, [(0, 0), (0.01, 1), (0.16, 0)])), 0.3, 0.7)
    return x


def s_noTV(rng):
    # A dead channel: hiss with the faint 60 Hz roll of the picture.
    dur = 2.0
    n = ns(dur)
    x = biquad(highpass(white(n, rng), 250), "lp", 7000, 0.7)
    for i in range(n):
        t = i / SR
        x[i] *= 0.85 + 0.15 * math.sin(2 * math.pi * 60 * t)
        x[i] += 0.04 * math.sin(2 * math.pi * 60 * t) + 0.02 * math.sin(2 * math.pi * 180 * t)
    return x


def s_phone(rng):
    # An old bell telephone: a hammer trilling between two bells.
    dur = 1.7
    x = buf(dur)
    b1 = modal(0.5, [(1020, 0.35, 1.0), (1020 * 2.76, 0.12, 0.4), (1020 * 5.4, 0.05, 0.15)])
    b2 = modal(0.5, [(1280, 0.35, 1.0), (1280 * 2.76, 0.12, 0.4), (1280 * 5.4, 0.05, 0.15)])
    t = 0.0
    k = 0
    while t < 1.2:
        add(x, b1 if k % 2 == 0 else b2, t, 0.35)
        add(x, burst(rng, 0.004, 0.0008, "hp", 3000), t, 0.05)
        t += 0.025
        k += 1
    return fit(room(x, 0.35, 0.15, 0.0), dur)


# ---------------------------------------------------------------- violence and weather

def gunshot(rng, g=1.0):
    x = buf(0.6)
    add(x, burst(rng, 0.006, 0.0012, "hp", 1500), 0.0, 1.0 * g)
    add(x, burst(rng, 0.15, 0.035, "lp", 3200), 0.0, 0.9 * g)
    add(x, thump(160, 70, 0.2, 0.035, glide=0.01), 0.0, 0.8 * g)
    return x


def s_gun1(rng):
    # One pistol shot in a hard room, with its slap-back and tail.
    x = buf(1.3)
    add(x, gunshot(rng), 0.0)
    x = comb_echo(x, 0.11, 0.28, damp_hz=2500)
    return fit(room(x, 0.7, 0.35, 0.0, damp=3500), 1.3)


def s_gun6(rng):
    # Six pistol shots, emptying a magazine, not quite evenly.
    x = buf(1.95)
    t = 0.0
    for k in range(6):
        add(x, gunshot(rng, rng.uniform(0.85, 1.0)), t)
        t += rng.uniform(0.24, 0.3)
    x = comb_echo(x, 0.11, 0.25, damp_hz=2500)
    return fit(room(x, 0.7, 0.3, 0.0, damp=3500), 1.95)


def s_Boom(rng):
    # Explosion: the crack, a sub-bass boom, the roar, falling debris.
    dur = 2.0
    x = buf(dur)
    add(x, burst(rng, 0.02, 0.004, None), 0.0, 0.8)
    add(x, thump(65, 26, 1.6, 0.45, glide=0.25), 0.0, 1.0)
    n = ns(1.6)
    add(x, mul(lowpass(lowpass(brown(n, rng), 300), 300), decay_env(n, 0.5, 0.01)), 0.0, 12.0)
    add(x, burst(rng, 0.9, 0.22, "lp", 1500), 0.0, 0.5)
    for _ in range(26):
        t = 0.25 + rng.random() ** 1.5 * 1.3
        add(x, wood(rng.uniform(250, 900), 0.02, rng), t, rng.uniform(0.02, 0.08) * (1.6 - t))
    return fit(room(x, 0.8, 0.3, 0.0, damp=2500), dur)


def s_flash(rng):
    # Lightning right overhead: sizzle, the crack, thunder rolling away.
    dur = 2.0
    n = ns(dur)
    x = buf(dur)
    sizzle = buf(dur)
    t = 0.0
    while t < 0.5:
        add(sizzle, burst(rng, 0.008, rng.uniform(0.0004, 0.002), "hp", 1500), t,
            rng.uniform(0.2, 0.8) * (1 - t / 0.5))
        t += rng.expovariate(200 if t < 0.06 else 40)
    lay(x, sizzle, 0.0, 0.5)
    lay(x, burst(rng, 0.12, 0.03, "hp", 300), 0.05, 1.0)
    rumble = lowpass(lowpass(brown(n, rng), 250), 250)
    roll = rough(rng, n, 3)
    e = env(n, [(0, 0), (0.12, 1), (0.6, 0.8), (dur, 0)])
    lay(x, [r * m * q for r, m, q in zip(rumble, roll, e)], 0.0, 0.55)
    return fit(room(x, 0.8, 0.3, 0.0, damp=2500), dur)


def s_pool(rng):
    # Someone plunging into a pool: slap, splash, the gloop, the bubbles.
    dur = 1.6
    x = buf(dur)
    add(x, burst(rng, 0.03, 0.006, "lp", 4000), 0.0, 0.7)
    n = ns(0.6)
    sp = mul(biquad(white(n, rng), "bp", lambda t: 3500 - 3000 * t / 0.6, 0.5),
             env(n, [(0, 0), (0.02, 1), (0.6, 0)]))
    add(x, sp, 0.0, 0.7)
    add(x, thump(140, 60, 0.4, 0.12, glide=0.08), 0.09, 0.7)
    for _ in range(70):
        t = 0.05 + rng.random() ** 1.8 * 1.2
        add(x, bubble(rng.uniform(300, 1500), rng.uniform(0.02, 0.08), rng.uniform(0.3, 1.0)), t,
            rng.uniform(0.05, 0.22) * (1.3 - t))
    for _ in range(14):
        t = rng.uniform(0.45, 1.5)
        add(x, bubble(rng.uniform(1500, 3000), 0.03, 0.6), t, rng.uniform(0.03, 0.1))
    return fit(room(x, 0.5, 0.2, 0.0), dur)


def s_wall(rng):
    # Knocking on a solid wall: dull, dead, no ring.
    x = buf(0.7)
    for t, g in ((0.0, 1.0), (0.2, 0.8), (0.4, 0.9)):
        add(x, thump(160, 120, 0.1, 0.02), t, g)
        add(x, modal(0.08, [(230, 0.012, 0.6), (480, 0.008, 0.3)]), t, g)
        add(x, burst(rng, 0.02, 0.003, "lp", 1500), t, 0.5 * g)
    return room(x, 0.4, 0.15, 0.0)


def s_nuodong(rng):
    # Something heavy dragged across the floor, in jerks, then let go.
    dur = 1.9
    n = ns(dur)
    x = buf(dur)
    e = env(n, [(0, 0), (0.05, 1), (0.5, 0.7), (0.6, 1.0), (1.5, 0.9), (1.62, 0)])
    sl = stick_slip(rng, dur, lambda t: 18 + 12 * math.sin(7 * t), lambda t: 1.0,
                    [(180, 5, 1.0), (430, 6, 0.7), (950, 8, 0.3)], jitter=0.6)
    grind = mul(bandpass(brown(n, rng), 520, 1.0), [0.3 + 0.7 * r for r in rough(rng, n, 8)])
    add(x, [(a * 0.8 + b * 3.0) * c for a, b, c in zip(sl, grind, e)], 0.0)
    add(x, wood(95, 0.08, rng, bright=0.5), 1.62, 0.5)
    return room(x, 0.5, 0.2, 0.0)[:n]


# ---------------------------------------------------------------- ambience

def babble_voice(rng, dur, f0, far):
    """One unintelligible talker: a glottal buzz through moving formants,
    syllables at 4-6 per second, phrases with pauses."""
    n = ns(dur)
    vowels = [(800, 1200), (500, 1900), (320, 2300), (500, 900), (370, 800), (650, 1700)]
    amp = [0.0] * n
    f1 = [0.0] * n
    f2 = [0.0] * n
    pitch_ = [0.0] * n
    t = rng.uniform(0, 0.8)
    while t < dur:
        phrase = rng.uniform(0.8, 2.6)
        end = min(dur, t + phrase)
        base = f0 * rng.uniform(0.9, 1.15)
        while t < end:
            syl = rng.uniform(0.14, 0.24)
            v1, v2 = rng.choice(vowels)
            i0, i1 = ns(t), min(n, ns(t + syl))
            for i in range(i0, i1):
                u = (i - i0) / max(1, i1 - i0)
                amp[i] = math.sin(math.pi * u) ** 0.8
                f1[i], f2[i] = v1, v2
                pitch_[i] = base * (1 + 0.12 * (0.5 - u) * (1 if rng.random() > 0.02 else -1))
            t += syl
            base *= rng.uniform(0.97, 1.02)
        t += rng.uniform(0.3, 1.1)
    f1s, f2s = lowpass(f1, 12), lowpass(f2, 12)
    glot = [0.0] * n
    ph = 0.0
    for i in range(n):
        ph += (pitch_[i] or f0) / SR
        glot[i] = 2 * (ph % 1.0) - 1
    glot = mul(glot, lowpass(amp, 30))
    a = biquad(glot, "bp", lambda tt: f1s[min(n - 1, ns(tt))] or 500, 5)
    b = biquad(glot, "bp", lambda tt: f2s[min(n - 1, ns(tt))] or 1500, 7)
    v = [p + 0.5 * q for p, q in zip(a, b)]
    return lowpass(v, 2500 if far else 4000)


def s_canTing(rng):
    # Restaurant murmur (played once): talkers near and far, cutlery, a cup.
    dur = 8.0
    n = ns(dur)
    x = lowpass(pink(n, rng), 400)
    x = scale(x, 0.3)
    for k in range(7):
        far = k >= 3
        f0 = rng.choice([105, 120, 135, 190, 210, 230])
        v = babble_voice(rng, dur, f0, far)
        add(x, v, 0.0, (0.35 if far else 0.8) * rng.uniform(0.8, 1.1))
    for _ in range(9):
        t = rng.uniform(0.2, dur - 0.4)
        add(x, metal(rng.uniform(2500, 4200), 0.05, rng), t, rng.uniform(0.05, 0.12))
    for t in (2.7, 6.1):
        add(x, modal(0.4, [(2150, 0.12, 1.0), (3400, 0.08, 0.5), (5200, 0.04, 0.3)]), t, 0.18)
    x = room(x, 0.7, 0.35, 0.0)
    return fit(x, dur)


def loop_noise(rng, sec, make):
    """A noise bed of `sec` seconds made seamless by crossfading extra
    material over the start."""
    extra = 0.6
    y = biquad(make(ns(sec + extra)), "hp", 20.0, 0.707)
    return crossfade_loop(y, ns(sec))


def s_outside(rng):
    # Night wind round the building (seamless 8 s loop).
    sec = 8.0

    def make(n):
        gust = rough(rng, n, 0.6)
        low = lowpass(lowpass(brown(n, rng), 260), 260)
        body = biquad(pink(n, rng), "bp", lambda t: 320 + 520 * gust[min(n - 1, ns(t))], 1.6)
        whistle = biquad(white(n, rng), "bp", lambda t: 760 + 380 * gust[min(n - 1, ns(t))], 14)
        leaves = highpass(white(n, rng), 2500)
        return [l * 4.0 * (0.5 + g) + b * (0.3 + g) + w * 0.7 * g * g + lv * 0.05 * g ** 3
                for l, b, w, lv, g in zip(low, body, whistle, leaves, gust)]

    return loop_noise(rng, sec, make)


def drip(rng, f0):
    return bubble(f0, 0.09, rise=rng.uniform(0.4, 0.8), tau=0.025)


def s_under1(rng):
    # Underground: mains hum, air in the pipes, water dripping (8 s loop).
    sec = 8.0
    n = ns(sec)
    x = loop_noise(rng, sec, lambda m: [v * 3.0 for v in lowpass(lowpass(brown(m, rng), 140), 140)])
    for i in range(n):
        t = i / SR
        x[i] += (0.05 * math.sin(2 * math.pi * 50 * t) + 0.03 * math.sin(2 * math.pi * 100 * t)
                 + 0.012 * math.sin(2 * math.pi * 150 * t)) * (1 + 0.2 * math.sin(2 * math.pi * 0.25 * t))
    d = [0.0] * n
    for t in (0.6, 1.9, 3.05, 4.4, 5.0, 6.3, 7.4):
        add(d, drip(rng, rng.uniform(900, 1500)), t, rng.uniform(0.25, 0.45), wrap=True)
    echo = comb_echo(d, 0.19, 0.45, damp_hz=2500, tail=2.0)
    fold = echo[:n]
    for i, v in enumerate(echo[n:]):
        fold[i % n] += v
    return [a + b for a, b in zip(x, fold)]


def s_under2(rng):
    # Deeper down: a cavernous drone, slow air, few big drips (10 s loop).
    sec = 10.0
    n = ns(sec)

    def make(m):
        air = rough(rng, m, 0.4)
        band = bandpass(pink(m, rng), 180, 2.0)
        return [b * (0.6 + 0.8 * a) for b, a in zip(band, air)]

    x = loop_noise(rng, sec, make)
    for i in range(n):
        t = i / SR
        x[i] += 0.06 * math.sin(2 * math.pi * 41.0 * t) + 0.035 * math.sin(2 * math.pi * 61.6 * t) \
            * (1 + 0.3 * math.sin(2 * math.pi * 0.1 * t))
    d = [0.0] * n
    for t in (1.3, 4.7, 7.9):
        add(d, drip(rng, rng.uniform(600, 900)), t, 0.5, wrap=True)
    for _ in range(10):
        add(d, bubble(rng.uniform(1800, 2600), 0.02, 0.5), rng.uniform(0, sec), 0.04, wrap=True)
    echo = comb_echo(d, 0.23, 0.55, damp_hz=2000, tail=3.0)
    fold = echo[:n]
    for i, v in enumerate(echo[n:]):
        fold[i % n] += v
    return [a + b for a, b in zip(x, fold)]


def s_water(rng):
    # Running water: a hiss of flow and a steady crowd of bubbles (6 s loop).
    sec = 6.0
    n = ns(sec)
    x = loop_noise(rng, sec, lambda m: mul(bandpass(pink(m, rng), 1400, 0.5),
                                           [0.7 + 0.3 * r for r in rough(rng, m, 2)]))
    x = scale(x, 0.5)
    for _ in range(int(sec * 110)):
        add(x, bubble(rng.uniform(350, 2200), rng.uniform(0.015, 0.05), rng.uniform(0.2, 1.2)),
            rng.uniform(0, sec), rng.uniform(0.03, 0.12), wrap=True)
    return x


def s_waterRise(rng):
    # Water rising behind a wall: the flow swells, bubbles crowd in, and at
    # the end it bursts through with a rush (9 s, played from a point near the end).
    sec = 9.0
    n = ns(sec)
    flow = bandpass(pink(n, rng), 900, 0.6)
    swell = [0.15 + 0.85 * (i / n) ** 2 for i in range(n)]
    x = scale(mul(flow, swell), 0.45)
    for _ in range(700):
        t = sec * (1 - rng.random() ** 2)  # more bubbles towards the end
        add(x, bubble(rng.uniform(300, 1600), rng.uniform(0.02, 0.06), rng.uniform(0.2, 1.0)),
            min(t, sec - 0.1), rng.uniform(0.03, 0.1))
    rush = mul(lowpass(pink(ns(1.2), rng), 2500), env(ns(1.2), [(0, 0), (0.08, 1), (0.7, 0.8), (1.2, 0.3)]))
    lay(x, rush, sec - 1.2, 0.9)
    return x


def s_Fire(rng):
    # Crackling fire: low roar, flickering hiss, crackles and pops (6 s loop).
    sec = 6.0
    n = ns(sec)

    def make(m):
        roar = lowpass(lowpass(brown(m, rng), 300), 300)
        fl = rough(rng, m, 3)
        hiss = bandpass(white(m, rng), 2500, 0.8)
        return [r * 5.0 * (0.6 + 0.4 * f) + h * 0.05 * f for r, f, h in zip(roar, fl, hiss)]

    x = loop_noise(rng, sec, make)
    t = 0.0
    while t < sec:
        g = math.exp(rng.gauss(-2.2, 0.8))
        add(x, burst(rng, 0.01, rng.uniform(0.0003, 0.0015), "hp", 1800), t, min(1.0, g), wrap=True)
        if rng.random() < 0.08:
            add(x, burst(rng, 0.03, 0.004, "bp", rng.uniform(700, 1500), 2.0), t, 0.6, wrap=True)
        t += rng.expovariate(16)
    return x


def s_musicBox(rng):
    # A music box playing a children's tune once, winding down at the end.
    tune = [("C6", 1), ("A5", 1), ("F5", 1), ("G5", 1), ("A5", 1), ("Bb5", 1), ("A5", 2), ("G5", 1),
            ("F5", 3), ("A5", 1), ("C6", 1), ("F6", 1), ("E6", 1), ("D6", 1), ("C6", 1),
            ("D6", 1), ("Bb5", 1), ("G5", 1), ("F5", 3)]
    bass = {0: "F4", 3: "C4", 6: "F4", 9: "F4", 12: "F4", 15: "C5", 18: "C4", 21: "F4"}
    names = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

    def hz(name):
        pc = names[name[0]] - name.count("b", 1)
        octave = int(name[-1])
        return 440.0 * 2 ** ((12 * (octave + 1) + pc - 69) / 12)

    def tine(f, g):
        d = 1.6
        y = modal(d, [(f, 0.9, 1.0), (f * 6.27, 0.09, 0.25), (f * 17.55, 0.02, 0.06)], attack=0.0006)
        return [v * g for v in y]

    x = buf(10.8)
    beat = 0.40
    t = 0.15
    pos = 0
    for name, beats in tune:
        slow = 1.0 + max(0, pos - 18) * 0.05
        add(x, tine(hz(name) * 2 ** (rng.uniform(-6, 6) / 1200), 0.5), t)
        add(x, burst(rng, 0.004, 0.0008, "hp", 4000), t, 0.04)
        if pos in bass:
            add(x, tine(hz(bass[pos]), 0.3), t)
        t += beats * beat * slow
        pos += beats
    return fit(room(x, 0.4, 0.2, 0.0), 10.8)


# ---------------------------------------------------------------- table

NOTES = [("S_do", 261.63), ("S_re", 293.66), ("S_mi", 329.63), ("S_fa", 349.23),
         ("S_so", 392.00), ("S_la", 440.00), ("S_xi", 493.88)]

# name -> (function, loops seamlessly?, fade-in s, fade-out s). Loops keep
# their edges (a fade would dip at every repeat); sounds that are cut off
# while still going (a motor, a room tail, a note) get a longer fade-out.
EFFECTS = {
    "S_on": (s_on, False, 0.003, 0.03), "S_off": (s_off, False, 0.003, 0.03),
    "S_select": (s_select, False, 0.003, 0.02), "S_lock": (s_lock, False, 0.003, 0.05),
    "S_unlock": (s_unlock, False, 0.003, 0.03), "S_beat2": (s_beat2, False, 0.003, 0.05),
    "S_step1": (s_step1, False, 0.003, 0.03), "S_door1": (s_door1, False, 0.003, 0.25),
    "S_door2": (s_door2, False, 0.003, 0.3), "S_lift": (s_lift, False, 0.003, 0.5),
    "S_lift_bell": (s_lift_bell, False, 0.003, 0.3), "S_window": (s_window, False, 0.003, 0.1),
    "S_step4": (s_step4, False, 0.003, 0.2), "S_step2": (s_step2, False, 0.003, 0.05),
    "S_fall": (s_fall, False, 0.003, 0.1), "S_page": (s_page, False, 0.003, 0.05),
    "S_nuodong": (s_nuodong, False, 0.003, 0.2), "S_poker": (s_poker, False, 0.003, 0.1),
    "S_dian": (s_dian, False, 0.003, 0.15), "S_photo": (s_photo, False, 0.003, 0.05),
    "S_insert": (s_insert, False, 0.002, 0.02), "S_creep": (s_creep, False, 0.003, 0.1),
    "S_Boom": (s_Boom, False, 0.002, 0.4), "S_gun6": (s_gun6, False, 0.002, 0.25),
    "S_door3": (s_door3, False, 0.003, 0.1), "S_step3": (s_step3, False, 0.003, 0.15),
    "S_phone": (s_phone, False, 0.003, 0.2), "S_beat": (s_beat, False, 0.003, 0.05),
    "S_flash": (s_flash, False, 0.002, 0.4), "S_gun1": (s_gun1, False, 0.002, 0.1),
    "S_pool": (s_pool, False, 0.003, 0.1), "S_wall": (s_wall, False, 0.003, 0.05),
    "S_noTV": (s_noTV, False, 0.02, 0.05), "S_canTing": (s_canTing, False, 0.5, 0.8),
    "S_outside": (s_outside, True, 0, 0), "S_under1": (s_under1, True, 0, 0),
    "S_under2": (s_under2, True, 0, 0), "S_water": (s_water, True, 0, 0),
    "S_waterRise": (s_waterRise, False, 0.01, 0.3),
    "S_Fire": (s_Fire, True, 0, 0), "S_musicBox": (s_musicBox, False, 0.003, 0.3),
}
for _name, _f in NOTES:
    EFFECTS[_name] = ((lambda f: lambda rng: s_do_to_xi(f, rng))(_f), False, 0.002, 0.25)


def main(argv):
    names = argv[1:] or list(EFFECTS)
    total = 0
    for name in names:
        fn, loops, fade_in, fade_out = EFFECTS[name]
        rng = random.Random(zlib.crc32(name.encode()))
        x = fn(rng)
        if loops:
            # Removing the mean keeps the seam intact; a filter would not.
            m = sum(x) / len(x)
            x = [v - m for v in x]
        else:
            x = biquad(x, "hp", 20.0, 0.707)  # brown noise and thumps leave DC
        path = out_path(name, ".wav")
        secs = write_wav(path, x, peak_db=-3.0, fade_in=fade_in, fade_out=fade_out)
        size = os.path.getsize(path)
        total += size
        print("%-12s %5.2f s  %7d bytes%s" % (name, secs, size, "  loop" if loops else ""))
    print("effects: %d files, %d bytes" % (len(names), total))


if __name__ == "__main__":
    main(sys.argv)
