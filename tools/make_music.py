#!/usr/bin/env python3
"""Writes the game's music as General MIDI files into assets/sounds/.

Every piece is composed here in code: melodies are written out as note
text, harmony as chord symbols, and small helpers turn the chords into
voiced pads, piano accompaniment, ostinati and drum parts. The files are
meant for a GM soundfont (the game plays them through FluidSynth with
TimGM6mb) and loop: every piece ends where its first bar can follow.

Usage: python3 tools/make_music.py [asset ...]   (no names = all pieces)
Deterministic: the only randomness is a per-piece seeded humaniser.
"""

import itertools
import math
import os
import random
import re
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sounds_common import MidiTrack, out_path, write_midi  # noqa: E402

PPQ = 480
DYN = {"ppp": 22, "pp": 32, "p": 44, "mp": 56, "mf": 68, "f": 82, "ff": 98, "fff": 112}

# General MIDI programs (0-based) used below.
PIANO, CELESTA, MUSICBOX, NYLON = 0, 8, 10, 24
VIOLIN, CELLO, BASSES, TREMOLO, PIZZ, HARP, TIMPANI = 40, 42, 43, 44, 45, 46, 47
STRINGS, STRINGS2, OOHS = 48, 49, 53
TROMBONE, TUBA, HORN, BRASS, SYNBRASS = 57, 58, 60, 61, 62
OBOE, BASSOON, CLARINET, FLUTE = 68, 70, 71, 73
SQUARE, PAD_WARM, PAD_BOWED, PAD_HALO, FX_ATMOS = 80, 89, 92, 94, 99
DRUMS = 9  # channel 10

# GM percussion keys.
KICK_AC, KICK, SNARE, FLOOR_TOM, LOW_TOM, MID_TOM = 35, 36, 38, 41, 45, 47
HAT_CLOSED, CRASH, CHINA, CRASH2 = 42, 49, 52, 57


# ---------------------------------------------------------------- pitches

_STEP = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """'C4' = 60; sharps '#', flats 'b' (several allowed): 'Bb3', 'E#4'."""
    if isinstance(name, int):
        return name
    m = re.fullmatch(r"([A-G])([#b]*)(-?\d)", name)
    if not m:
        raise ValueError("bad pitch %r" % name)
    acc = m.group(2).count("#") - m.group(2).count("b")
    return 12 * (int(m.group(3)) + 1) + _STEP[m.group(1)] + acc


def _pc(name):
    m = re.fullmatch(r"([A-G])([#b]*)", name)
    if not m:
        raise ValueError("bad note name %r" % name)
    return (_STEP[m.group(1)] + m.group(2).count("#") - m.group(2).count("b")) % 12


QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "5": (0, 7), "dim": (0, 3, 6), "aug": (0, 4, 8),
    "sus2": (0, 2, 7), "sus4": (0, 5, 7), "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9),
    "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11), "mM7": (0, 3, 7, 11),
    "dim7": (0, 3, 6, 9), "m7b5": (0, 3, 6, 10), "7sus4": (0, 5, 7, 10), "7b9": (0, 4, 7, 10, 13),
    "9": (0, 4, 7, 10, 14), "m9": (0, 3, 7, 10, 14), "maj9": (0, 4, 7, 11, 14),
    "add9": (0, 4, 7, 14), "madd9": (0, 3, 7, 14), "maj7#11": (0, 4, 7, 11, 18),
    "m11": (0, 3, 7, 10, 17), "7#9": (0, 4, 7, 10, 15), "maj7#5": (0, 4, 8, 11),
    "sus4b9": (0, 5, 7, 13), "wt": (0, 4, 8, 10, 14), "cl": (0, 1, 6, 7),
}


class Chord:
    """A chord symbol such as 'Am7', 'Bb/D', 'C7sus4', 'Ebm/Bb'."""

    def __init__(self, sym):
        m = re.fullmatch(r"([A-G][#b]?)([^/]*)(?:/([A-G][#b]?))?", sym)
        if not m or m.group(2) not in QUALITIES:
            raise ValueError("bad chord %r" % sym)
        self.sym = sym
        self.root = _pc(m.group(1))
        self.intervals = QUALITIES[m.group(2)]
        self.pcs = [(self.root + i) % 12 for i in self.intervals]
        self.bass = _pc(m.group(3)) if m.group(3) else self.root

    def has(self, p):
        return p % 12 in self.pcs or p % 12 == self.bass

    def lowest(self, pc, lo):
        """Lowest pitch >= lo with pitch class pc."""
        return lo + (pc - lo) % 12

    def bass_note(self, lo):
        return self.lowest(self.bass, lo)

    def tones(self, lo, hi):
        return [p for p in range(lo, hi + 1) if p % 12 in self.pcs]

    def spread(self, lo, count=6):
        """Open piano-left-hand spacing from the bass up: bass, then chord
        tones with no cramped intervals down low."""
        b = self.bass_note(lo)
        out = [b]
        p = b + 1
        while len(out) < count and p < b + 30:
            if p % 12 in self.pcs and p - out[-1] >= (5 if p < 55 else 3):
                out.append(p)
            p += 1
        return out


def voice(ch, lo, hi, n, prev=None, top=None):
    """Chooses n chord tones in [lo, hi]: covers the 3rd and 7th first,
    avoids muddy close spacing low down and, given the previous voicing,
    moves each voice as little as possible."""
    cands = ch.tones(lo, hi)
    if top is not None:
        cands = [p for p in cands if p < top]
        n -= 1
    if len(cands) > 16:
        mid = (lo + hi) / 2 if prev is None else sum(prev) / len(prev)
        cands = sorted(sorted(cands, key=lambda p: abs(p - mid))[:16])
    weights = {}
    for i, iv in enumerate(ch.intervals):
        pc = (ch.root + iv) % 12
        weights[pc] = 3 if i == 0 else (10 if iv in (3, 4) else (1 if iv == 7 else 6))
    best, best_score = None, None
    for combo in itertools.combinations(cands, max(1, min(n, len(cands)))):
        pcs = {p % 12 for p in combo}
        score = sum(w for pc, w in weights.items() if pc not in pcs)
        score += 2 * (len(combo) - len(pcs))
        for a, b in zip(combo, combo[1:]):
            if a < 52 and b - a < 3:
                score += 8
            if b - a > 12:
                score += 4
        if prev:
            ps = sorted(prev)
            if len(ps) == len(combo):
                score += sum(abs(a - b) for a, b in zip(ps, combo)) * 0.7
            else:
                score += sum(min(abs(a - b) for b in ps) for a in combo) * 0.7
        else:
            score += abs(sum(combo) / len(combo) - (lo + hi) / 2) * 0.3
        if top is not None:
            score += 3 * ((top - combo[-1]) > 9)
        if best_score is None or score < best_score:
            best, best_score = combo, score
    out = list(best)
    if top is not None:
        out.append(top)
    return out


def prog(text, bar_len):
    """'Am | F C/E | Dm7:1 E7:2 |' -> [(offset, dur, Chord)]; chords in a
    bar share it evenly unless given a ':beats' length."""
    out = []
    t = 0.0
    for bar in [b for b in text.split("|") if b.strip()]:
        toks = bar.split()
        durs = []
        for tok in toks:
            sym, _, d = tok.partition(":")
            durs.append((sym, float(d) if d else None))
        fixed = sum(d for _, d in durs if d)
        free = [d for _, d in durs if d is None]
        each = (bar_len - fixed) / len(free) if free else 0.0
        for sym, d in durs:
            d = d if d else each
            out.append((t, d, Chord(sym)))
            t += d
        if abs(sum(d if d else each for _, d in durs) - bar_len) > 1e-6:
            raise ValueError("bar %r does not fill %g beats" % (bar, bar_len))
    return out


def prog_len(P):
    return P[-1][0] + P[-1][1] if P else 0.0


# ---------------------------------------------------------------- song

class Part:
    """One instrument on one MIDI channel. Times are in beats (quarter
    notes) from bar 0; velocities 1..127."""

    def __init__(self, song, name, program, ch, vol, pan, reverb, chorus, human):
        self.song, self.name, self.program, self.ch = song, name, program, ch
        self.vol, self.pan, self.reverb, self.chorus = vol, pan, reverb, chorus
        self.human = human  # (timing sigma in ticks, velocity sigma)
        self.notes = []  # (beat, dur, key, vel)
        self.ctl = []  # (beat, kind, a, b)

    # -- notes
    def n(self, at, p, dur, vel):
        self.notes.append((at, dur, pitch(p), vel))

    def chord(self, at, ps, dur, vel, roll=0.0):
        for i, p in enumerate(sorted(pitch(q) for q in ps)):
            self.n(at + i * roll, p, dur - i * roll, vel - (0 if i == len(ps) - 1 else 4))

    def line(self, at, text, vel=None, tr=0, gate=0.95, hair=(0, 0), contour=0.4, accent=True,
             octave_double=0):
        """Plays note text from beat `at`; returns the beat after it.

        Tokens: 'C5:1.5' (pitch:beats; beats carry over), 'r:2' rest,
        'C4+E4+G4:1' chord, dynamics 'pp'..'fff', '|' bar line (checked
        against the bar grid). Suffixes: "'" staccato, '_' legato, '>' accent.
        """
        song = self.song
        base = DYN["mf"] if vel is None else vel
        dur = 1.0
        t = at
        events = []
        for tok in text.split():
            if tok == "|":
                if abs((t / song.bar) - round(t / song.bar)) > 1e-6:
                    raise ValueError("%s/%s: bar line at beat %g" % (song.name, self.name, t))
                continue
            if tok in DYN:
                base = DYN[tok]
                continue
            m = re.fullmatch(r"([^:'_>]+)(?::([\d./]+))?(['_>]*)", tok)
            if not m:
                raise ValueError("bad token %r" % tok)
            if m.group(2):
                d = m.group(2)
                if "/" in d:
                    a, b = d.split("/")
                    dur = float(a) / float(b)
                else:
                    dur = float(d)
            art = m.group(3)
            if m.group(1) != "r":
                keys = [pitch(p) + tr for p in m.group(1).split("+")]
                g = 0.5 if "'" in art else (1.05 if "_" in art else gate)
                events.append((t, dur * g, keys, base + (14 if ">" in art else 0)))
            t += dur
        if not events:
            return t
        span = max(1e-6, t - at)
        mean = sum(max(k) for _, _, k, _ in events) / len(events)
        for (s, d, keys, v) in events:
            v = v + hair[0] + (hair[1] - hair[0]) * (s - at) / span
            v += contour * (max(keys) - mean)
            if accent:
                pos = s % song.bar
                v += 6 if pos < 1e-6 else (2 if abs(pos - song.bar / 2) < 1e-6 else 0)
            for k in keys:
                self.n(s, k, d, v)
                if octave_double:
                    self.n(s, k + 12 * octave_double, d, v - 10)
        return t

    # -- controllers
    def cc(self, at, ctl, val):
        self.ctl.append((at, "cc", ctl, int(val)))

    def bend(self, at, val):
        self.ctl.append((at, "bend", int(val), 0))

    def ramp(self, a, b, ctl, v0, v1, res=0.25):
        steps = max(1, int((b - a) / res))
        for i in range(steps + 1):
            self.cc(a + (b - a) * i / steps, ctl, v0 + (v1 - v0) * i / steps)

    def swell(self, at, dur, lo, hi, peak=0.45, ctl=11):
        self.ramp(at, at + dur * peak, ctl, lo, hi)
        self.ramp(at + dur * peak, at + dur, ctl, hi, lo)

    def pedal_by(self, at, P, lift=0.08):
        """Legato pedal: lifted at each chord change and caught just after."""
        for off, dur, _ in P:
            self.cc(at + off, 64, 0)
            self.cc(at + off + lift, 64, 127)
        self.cc(at + prog_len(P) - 0.02, 64, 0)


class Song:
    def __init__(self, name, bpm, bar=4, sig=(4, 4), lead=0.0, master=1.0):
        self.name, self.bpm, self.bar, self.sig, self.lead = name, bpm, bar, sig, lead
        self.master = master
        self.tempos = [(0.0, bpm)]  # (beat, bpm); the first entry is the loop tempo
        self.parts = []
        self.rng = random.Random(zlib.crc32(name.encode()))

    def part(self, name, program, ch, vol=100, pan=64, reverb=50, chorus=0, human=(8, 4)):
        p = Part(self, name, program, ch, vol, pan, reverb, chorus, human)
        self.parts.append(p)
        return p

    def drums(self, name="drums", vol=100, reverb=40, human=(3, 3)):
        return self.part(name, 0, DRUMS, vol=vol, reverb=reverb, human=human)

    def at(self, bar, beat=0.0):
        return bar * self.bar + beat

    def tempo(self, beat, bpm):
        self.tempos.append((beat, bpm))

    def breathe(self, bars, slow=0.93):
        """Rubato: eases off through the last bar of each listed phrase and
        picks the tempo up again on the next downbeat."""
        for b in bars:
            self.tempo(self.at(b), self.bpm * (1 - (1 - slow) * 0.5))
            self.tempo(self.at(b, self.bar / 2), self.bpm * slow)
            self.tempo(self.at(b + 1), self.bpm)

    def seconds(self, beats):
        t, last_b, last_bpm = 0.0, -self.lead, self.bpm
        for b, bpm in sorted(self.tempos)[1:]:
            if b >= beats:
                break
            t += (b - last_b) * 60.0 / last_bpm
            last_b, last_bpm = b, bpm
        return t + (beats - last_b) * 60.0 / last_bpm

    def write(self, end_beat):
        rng = self.rng
        end_tick = int(round((end_beat + self.lead) * PPQ))

        def tick(b):
            return int(round((b + self.lead) * PPQ))

        cond = MidiTrack(self.name)
        cond.tempo(0, self.bpm)
        for b, bpm in sorted(self.tempos)[1:]:
            if b < end_beat:
                cond.tempo(tick(b), bpm)
        cond.time_signature(0, *self.sig)
        tracks = [cond]
        for p in self.parts:
            t = MidiTrack(p.name)
            t.program(0, p.ch, p.program)
            t.cc(0, p.ch, 121, 0)  # reset controllers, so a loop restarts clean
            # Level: CC7 first; what CC7 cannot give comes from velocity.
            want = p.vol * self.master
            vscale = want / 127.0 if want > 127 else 1.0
            t.cc(0, p.ch, 7, min(127, round(want)))
            t.cc(0, p.ch, 10, p.pan)
            t.cc(0, p.ch, 91, p.reverb)
            t.cc(0, p.ch, 93, p.chorus)
            expr = [c[3] for c in sorted(p.ctl) if c[1] == "cc" and c[2] == 11]
            t.cc(0, p.ch, 11, expr[0] if expr else 127)
            t.cc(0, p.ch, 64, 0)
            for at, kind, a, b in sorted(p.ctl):
                tk = min(end_tick, max(0, tick(at)))
                if kind == "cc":
                    t.cc(tk, p.ch, a, b)
                else:
                    t.bend(tk, p.ch, a)
            # Humanise, then stop re-struck keys from overlapping.
            tsig, vsig = p.human
            placed = []
            for at, dur, key, vel in sorted(p.notes):
                j = max(-2 * tsig, min(2 * tsig, rng.gauss(0, tsig))) if tsig else 0
                s = max(0, tick(at) + int(j)) if at > 0 else tick(at)
                e = min(end_tick, tick(at + dur) + int(j))
                v = vel * vscale + (rng.gauss(0, vsig) if vsig else 0)
                placed.append([s, e, key, max(1, min(127, v))])
            by_key = {}
            for ev in sorted(placed):
                by_key.setdefault(ev[2], []).append(ev)
            for evs in by_key.values():
                for a, b in zip(evs, evs[1:]):
                    if a[1] > b[0]:
                        a[1] = b[0]
            for s, e, key, v in placed:
                if e - s >= 10 and s < end_tick:
                    t.note(s, e - s, p.ch, key, v)
            tracks.append(t)
        size = write_midi(out_path(self.name, ".mid"), tracks, PPQ, end_tick)
        return self.seconds(end_beat), size


# ---------------------------------------------------------------- helpers

def pad(part, at, P, lo, hi, n=4, vel=50, swell=None, tie=True):
    """Sustained voiced chords, one per progression entry, voice-led; a
    tone shared by two chords is held instead of re-struck."""
    prev = None
    held = {}  # key -> beat it started
    for off, dur, ch in P:
        v = voice(ch, lo, hi, n, prev)
        t = at + off
        keep = {k: s for k, s in held.items() if tie and k in v}
        for k, s in held.items():
            if k not in keep:
                part.n(s, k, t - s, vel)
        for k in v:
            keep.setdefault(k, t)
        held = keep
        prev = v
        if swell:
            part.swell(t, dur, swell[0], swell[1])
    end = at + prog_len(P)
    for k, s in held.items():
        part.n(s, k, end - s, vel)


def arp(part, at, P, pattern, lo=36, vel=50, count=6, accent=8):
    """Broken chords: pattern = [(offset, index into chord.spread(), beats)],
    restarted at each chord and cut at its end."""
    for off, dur, ch in P:
        sp = ch.spread(lo, count)
        for po, idx, d in pattern:
            if po >= dur - 1e-6:
                continue
            p = sp[idx % len(sp)] + 12 * (idx // len(sp))
            v = vel + (accent if po == 0 else 0)
            part.n(at + off + po, p, min(d, dur - po), v)


def blocks(part, at, P, rhythm, lo, hi, n=4, vel=60, bass_lo=None, roll=0.0):
    """Block chords on a rhythm [(offset, beats, velocity offset)], with an
    optional bass note from bass_lo."""
    prev = None
    for off, dur, ch in P:
        v = voice(ch, lo, hi, n, prev)
        prev = v
        for ro, d, dv in rhythm:
            if ro >= dur - 1e-6:
                continue
            part.chord(at + off + ro, v, min(d, dur - ro), vel + dv, roll=roll)
            if bass_lo is not None and ro == 0:
                part.n(at + off, ch.bass_note(bass_lo), min(d, dur), vel + dv + 4)


def bassline(part, at, P, rhythm, lo, vel=70):
    """rhythm = [(offset, beats, degree)] with degree '1' bass, '5' fifth,
    '8' octave, '3' third, 'b2' a semitone above (menace)."""
    for off, dur, ch in P:
        b = ch.bass_note(lo)
        third = ch.pcs[1] if len(ch.pcs) > 1 else ch.root
        fifth = (ch.root + 7) % 12
        for ro, d, deg in rhythm:
            if ro >= dur - 1e-6:
                continue
            p = {"1": b, "8": b + 12, "5": ch.lowest(fifth, b + 1), "3": ch.lowest(third, b + 1),
                 "b2": b + 1, "-5": ch.lowest(fifth, b - 12)}[deg]
            part.n(at + off + ro, p, min(d, dur - ro), vel + (6 if ro == 0 else 0))


def melody_check(song, part, at, P, label=""):
    """Composer's aid: lists held melody notes (>= 1 beat) that are not
    chord tones or common tensions, so slips in the note text show up."""
    issues = []
    for s, d, k, _ in part.notes:
        if d < 0.95:
            continue
        for off, dur, ch in P:
            if at + off - 1e-6 <= s < at + off + dur - 1e-6:
                iv = (k - ch.root) % 12
                if not ch.has(k) and iv not in (2, 5, 9) :
                    issues.append("%s@%g:%d over %s" % (label or part.name, s, k, ch.sym))
                break
    if issues and os.environ.get("QM_MUSIC_CHECK"):
        print("  check %s: %s" % (song.name, ", ".join(issues)))
    return issues


# ================================================================ pieces
# Each returns (song, end_beat). Bars are counted from 0; s.at(bar) is the
# beat where a bar starts.

ARP8 = [(0, 0, 4), (0.5, 1, 0.5), (1, 2, 0.5), (1.5, 3, 0.5), (2, 4, 0.5), (2.5, 3, 0.5),
        (3, 2, 0.5), (3.5, 1, 0.5)]


def s_menu():
    s = Song("S_menu", 70)
    pno = s.part("piano", PIANO, 0, vol=104, reverb=64, human=(10, 5))
    pad_ = s.part("strings", STRINGS, 1, vol=78, pan=48, reverb=72)
    vln = s.part("violins", STRINGS2, 3, vol=92, pan=40, reverb=70, human=(6, 3))
    vc = s.part("cello", CELLO, 2, vol=84, pan=84, reverb=60)
    intro = prog("Dm | Bbmaj7 | Gm6 | A7sus4 A7", 4)
    A = prog("Dm | Dm/C | Bbmaj7 | A7 | Gm | Dm/F | Em7b5 A7 | Dm", 4)
    Bp = prog("F | C/E | Dm | Am | Bb | F/A | Gm7 | A7sus4 A7", 4)
    mel_a = ("A4:1 D5:1.5 E5:0.5 F5:1 | E5:1 D5:1 A4:2 | Bb4:1 D5:1.5 F5:0.5 A5:1 |"
             " G5:1.5 F5:0.5 E5:2 | D5:1 G5:1.5 A5:0.5 Bb5:1 | A5:1 F5:1 D5:2 |"
             " G5:1 E5:1 C#5:1 E5:1 | D5:3 r:1 |")
    mel_b = ("C5:1 F5:1 A5:1.5 G5:0.5 | G5:2 E5:1 C5:1 | D5:1 F5:1 A5:1 D6:1 |"
             " C6:1.5 B5:0.5 A5:2 | Bb5:1 A5:1 G5:1 F5:1 | F5:1.5 E5:0.5 F5:1 A5:1 |"
             " G5:1 F5:1 E5:1 D5:1 | E5:2 C#5:2 |")
    plan = [(0, intro, "intro"), (4, A, "a1"), (12, A, "a2"), (20, Bp, "b"), (28, A, "a3"),
            (36, intro, "outro")]
    for bar, P, tag in plan:
        at = s.at(bar)
        lh = {"intro": 36, "outro": 34, "a1": 40, "a2": 36, "b": 44, "a3": 50}[tag]
        arp(pno, at, P, ARP8, lo=38, vel=lh)
        pno.pedal_by(at, P)
        pad(pad_, at, P, 50, 69, n=4, vel=58 if tag in ("b", "a3") else 46,
            swell=(64, 100) if tag != "a3" else (80, 118))
        bassline(vc, at, P, [(0, 4, "1")], lo=36, vel=50 if tag != "b" else 58)
    pno.line(s.at(4), mel_a, vel=DYN["mp"], hair=(-4, 4))
    vln.line(s.at(12), mel_a, vel=DYN["mp"], tr=-12, gate=1.0, hair=(-6, 8), contour=0.2)
    pno.line(s.at(12), "r:4 | r:3 A5:1 | D6:4 | r:4 | r:4 | r:2 F5:1 A5:1 | r:4 | r:4 |",
             vel=DYN["p"])
    pno.line(s.at(20), mel_b, vel=DYN["mf"], hair=(-4, 8))
    vc.line(s.at(20), "r:4 | r:4 | F3:2 A3:2 | E3:4 | D3:4 | C3:4 | Bb2:4 | A2:4 |",
            vel=DYN["mp"], gate=1.0, accent=False)
    pno.line(s.at(28), mel_a, vel=DYN["mf"], hair=(6, -12), octave_double=-1)
    vln.line(s.at(28), mel_a, vel=DYN["p"], gate=1.0, hair=(0, -10), contour=0.2)
    pno.line(s.at(36), "A4:1 D5:1.5 E5:0.5 F5:1 | E5:4 | r:4 | r:4 |", vel=DYN["p"], hair=(0, -8))
    melody_check(s, pno, s.at(4), A)
    return s, s.at(40)



def s_bgm():
    # Quiet and uneasy; mostly space, so it can run for a long time.
    s = Song("S_bgm", 56)
    pno = s.part("piano", PIANO, 0, vol=96, reverb=84, human=(12, 5))
    low = s.part("low strings", STRINGS2, 1, vol=86, pan=54, reverb=72)
    cb = s.part("basses", BASSES, 2, vol=72, pan=78, reverb=64)
    vln = s.part("violin", VIOLIN, 3, vol=62, pan=36, reverb=90, human=(4, 2))
    p1 = prog("Em9 | Cmaj7 | Am9 | F#m7b5 | Em9 | Cmaj7 | Am6 | B7sus4:4 B7:4", 8)
    p2 = prog("Em9 | Fmaj7#11 | Dm9 | Cmaj7 | Am9 | Bbmaj7#11 | Am7 | B7sus4:4 B7:4", 8)
    rolled = [(0, 0, 8), (1, 1, 7), (2, 2, 6)]
    for bar, P in ((0, p1), (16, p2)):
        at = s.at(bar)
        pad(low, at, P, 40, 62, n=4, vel=46, swell=(52, 92))
        bassline(cb, at, P, [(0, 8, "1")], lo=28, vel=40)
        arp(pno, at, P, rolled, lo=36, vel=30, accent=0)
        pno.pedal_by(at, P)
    pno.line(s.at(0), "r:2 B4:1 G4:1 | F#4:3 r:1 | r:4 | r:1 E5:1 D5:1 B4:1 | C5:3 r:1 | r:4 |"
             " r:2 A4:1 C5:1 | B4:4 | r:4 | r:1 G5:1 F#5:1 E5:1 | B4:4 | r:4 |"
             " r:2 F#5:1 E5:1 | C5:3 r:1 | r:4 | r:1 D#5:1 E5:1 F#5:1 |", vel=DYN["p"], hair=(-2, 4))
    pno.line(s.at(16), "G5:3 r:1 | r:4 | r:1 A4:1 B4:1 E5:1 | r:4 | r:2 F5:1 E5:1 | A4:4 | r:4 |"
             " r:2 G4:1 B4:1 | C5:1 B4:1 E4:2 | r:4 | r:2 D5:1 E5:1 | F5:4 | r:4 | E5:2 C5:2 |"
             " B4:4 | r:4 |", vel=DYN["p"], hair=(2, -6))
    vln.line(s.at(16), "pp B5:8 | A5:8 | A5:8 | G5:8 | E5:8 | F5:8 | E5:8 | D#5:8 |", gate=0.98,
             accent=False, contour=0)
    for k in range(8):
        vln.swell(s.at(16 + 2 * k), 8, 40, 96)
    melody_check(s, pno, 0, p1 + [(o + 64, d, c) for o, d, c in p2])
    return s, s.at(32)


def s_ghost():
    # Whole-tone music box with a detuned, late twin: nothing resolves.
    s = Song("S_ghost", 60, bar=3, sig=(3, 4))
    cel = s.part("celesta", CELESTA, 0, vol=96, pan=44, reverb=96, human=(6, 4))
    box = s.part("music box", MUSICBOX, 1, vol=84, pan=88, reverb=110, human=(10, 4))
    halo = s.part("halo", PAD_HALO, 2, vol=78, reverb=100)
    oohs = s.part("voices", OOHS, 3, vol=70, pan=70, reverb=110, human=(4, 2))
    cb = s.part("basses", BASSES, 4, vol=70, reverb=70)
    tune = ("C6:1 Bb5:1 G#5:1 | F#5:2 E5:1 | D5:1 E5:1 F#5:1 | G#5:3 | C6:1 D6:1 C6:1 |"
            " Bb5:2 G#5:1 | F#5:1 G#5:0.5 F#5:0.5 E5:1 | D5:3 | E5:1 G#5:1 C6:1 | E6:2 D6:1 |"
            " C6:1 Bb5:1 F#5:1 | G#5:3 | Bb5:1 G#5:1 E5:1 | D5:1 F#5:1 Bb5:1 |"
            " C6:1.5 Bb5:0.5 G#5:1 | E5:3 |")
    P = prog("Caug | Daug | Cwt | Daug | Caug | Daug | Cwt | Daug", 6)
    for bar in (0, 16, 32):
        pad(halo, s.at(bar), P if bar < 32 else P[:6], 52, 76, n=4, vel=52, swell=(50, 100))
    for bar in range(0, 44, 4):
        cb.line(s.at(bar), "C2:6 | F#1:6 |", vel=DYN["pp"], gate=1.0)
    cel.line(s.at(4), tune, vel=DYN["p"], contour=0.3)
    box.line(s.at(20), tune, vel=DYN["mp"], contour=0.3)
    cel.line(s.at(20) + 1, tune.replace("|", ""), vel=DYN["pp"], tr=-12, contour=0.2)
    # The twin drifts between 15 and 35 cents flat.
    for i in range(0, 44 * 3, 1):
        box.bend(i, -600 - 800 * (0.5 + 0.5 * math.sin(i * 0.37)))
    oohs.line(s.at(36), "pp E5:6 | D5:6 | F#5:6 | E5:3 r:3 |", gate=1.0, accent=False)
    cel.line(s.at(36), "r:1 C6:1 r:1 | r:3 | r:2 G#5:1 | E6:3 | r:1 D6:1 Bb5:1 | r:3 | F#5:3 | r:3 |",
             vel=DYN["pp"])
    for k in range(4):
        oohs.swell(s.at(36 + 2 * k), 6, 30, 100)
    return s, s.at(44)


PIZZ8 = [(0, 0.5, "1"), (0.5, 0.5, "5"), (1, 0.5, "8"), (1.5, 0.5, "5"), (2, 0.5, "1"),
         (2.5, 0.5, "5"), (3, 0.5, "8"), (3.5, 0.5, "b2")]


def s_bgm2():
    # Investigating: pizzicato footsteps, a clarinet thinking aloud.
    s = Song("S_bgm2", 84)
    pz = s.part("pizzicato", PIZZ, 0, vol=92, pan=72, reverb=56)
    cl = s.part("clarinet", CLARINET, 1, vol=96, pan=44, reverb=62, human=(6, 3))
    pno = s.part("piano", PIANO, 2, vol=90, pan=58, reverb=70)
    pad_ = s.part("strings", STRINGS2, 3, vol=70, reverb=70)
    A = prog("Cm | Ab/C | Fm/C | G7/B | Cm | Db | G7sus4 | G7", 4)
    B = prog("Abmaj7 | Fm7 | Dm7b5 | G7b9 | Ebmaj7 | Abmaj7 | Dm7b5 | G7", 4)
    edge = prog("Cm | Ab/C | Cm | G7", 4)
    plan = [(0, edge), (4, A), (12, A), (20, B), (28, A), (36, edge)]
    for bar, P in plan:
        at = s.at(bar)
        bassline(pz, at, P, PIZZ8, lo=36, vel=58)
        pad(pad_, at, P, 52, 70, n=3, vel=40, swell=(60, 96))
    mel = ("r:1 G4:1 Ab4:1 G4:1 | Eb4:2 C4:2 | r:1 F4:1 Ab4:1 C5:1 | B4:3 r:1 |"
           " r:1 Eb5:1 D5:1 C5:1 | Db5:2 Ab4:2 | C5:1 F4:1 G4:2 | F4:1 D4:1 B3:2 |")
    cl.line(s.at(4), mel, vel=DYN["mp"], gate=0.97, hair=(-4, 4))
    pno.line(s.at(12), mel, vel=DYN["p"], tr=12, hair=(0, 6))
    pno.pedal_by(s.at(12), A)
    pno.line(s.at(20), "C5:2 Eb5:1 G5:1 | Ab5:3 r:1 | F5:1.5 D5:0.5 Ab4:2 | B4:4 |"
             " G5:2 Bb5:1 G5:1 | Eb5:3 r:1 | D5:1 F5:1 Ab5:1 G5:1 | F5:2 D5:2 |",
             vel=DYN["mp"], hair=(-2, 8))
    pno.pedal_by(s.at(20), B)
    cl.line(s.at(20), "Eb4:4 | C4:4 | D4:4 | D4:4 | Bb3:4 | C4:4 | Ab3:4 | B3:4 |",
            vel=DYN["p"], gate=1.0, accent=False)
    cl.line(s.at(28), mel, vel=DYN["mf"], gate=0.97, hair=(0, -8))
    blocks(pno, s.at(28), A, [(1, 0.5, 0), (3, 0.5, -4)], 55, 72, n=3, vel=40)
    cl.line(s.at(36), "r:1 G4:1 Ab4:1 G4:1 | Eb4:3 r:1 | r:4 | r:4 |", vel=DYN["p"])
    melody_check(s, cl, s.at(4), A)
    return s, s.at(40)


def s_bgm3():
    # Flooded passage: a low Bb that never leaves, water dripping above it.
    s = Song("S_bgm3", 50)
    cb = s.part("basses", BASSES, 0, vol=88, reverb=70)
    vc = s.part("cellos", CELLO, 1, vol=84, pan=52, reverb=76)
    bowed = s.part("bowed pad", PAD_BOWED, 2, vol=80, reverb=90)
    air = s.part("air", FX_ATMOS, 3, vol=54, pan=40, reverb=100)
    pno = s.part("piano", PIANO, 4, vol=92, pan=70, reverb=96)
    drip = s.part("drips", HARP, 5, vol=80, pan=90, reverb=110, human=(20, 6))
    P = prog("Bbm | Cb/Bb | Ebm/Bb | Gbmaj7/Bb | Bbm | Cbmaj7/Bb | Abm/Bb | Fsus4b9/Bb", 8)
    for bar in (0, 16):
        at = s.at(bar)
        pad(bowed, at, P, 49, 68, n=3, vel=44, swell=(46, 96))
        cb.line(at, "Bb1:8 | " * 8, vel=DYN["p"], gate=1.0, accent=False)
        vc.line(at, "F3:8 | Gb3:8 | Gb3:8 | F3:8 | Db3:8 | Eb3:8 | Eb3:4 Cb3:4 | C3:8 |",
                vel=DYN["p"] if bar == 0 else DYN["mp"], gate=1.0, accent=False)
        for k in range(8):
            vc.swell(at + 8 * k, 8, 60, 110)
        pno.pedal_by(at, P, lift=0.2)
    air.line(s.at(8), "pp F5:16 | Eb5:16 | F5:16 | Gb5:16 | F5:16 | Eb5:16 |", gate=1.0,
             accent=False)
    motifs = ["F2:1 Gb2:1 F2:2", "Db2:1 C2:1 Cb2:2", "Bb1:2 Cb2:2", "F2:1 E2:1 Eb2:2"]
    for k, bar in enumerate(range(2, 32, 4)):
        pno.line(s.at(bar), motifs[k % 4], vel=DYN["p"], accent=False)
    rng = random.Random(7)
    t = 3.0
    notes = ["Bb5", "Db6", "F6", "Ab5", "Eb6", "Gb6", "C6"]
    while t < s.at(32) - 4:
        k = pitch(rng.choice(notes))
        v = rng.randint(40, 62)
        for e in range(4):
            drip.n(t + e * 0.75, k, 0.5, v * (0.55 ** e))
        t += rng.choice([3, 4, 5, 6, 7.5])
    return s, s.at(32)


def chorale(voices, at, melody, P, bass_lo=40, bass_hi=55, vel=70, hair=(0, 0), tr=0):
    """Four-part harmony under a written top line: the chord under each
    melody note comes from P, inner voices are voice-led below the melody
    and the bass takes the chord's bass note nearest the previous one.
    voices = (top, upper inner, lower inner, bass) parts; any may be None."""
    scratch = Part(voices[0].song, "scratch", 0, 0, 0, 0, 0, 0, (0, 0))
    end = scratch.line(at, melody, tr=tr)
    total = max(1e-6, end - at)
    prev, prev_bass = None, None
    out = []
    for s_, d, k, _ in sorted(scratch.notes):
        ch = next(c for o, du, c in P if at + o - 1e-6 <= s_ < at + o + du - 1e-6)
        v = voice(ch, k - 15, k, 3, prev, top=k)
        prev = v
        cands = [p for p in range(bass_lo, bass_hi + 1) if p % 12 == ch.bass]
        b = min(cands, key=lambda p: abs(p - (prev_bass or (bass_lo + bass_hi) / 2)))
        prev_bass = b
        out.append((s_, d, [b] + v))
    for s_, d, ks in out:
        vv = vel + hair[0] + (hair[1] - hair[0]) * (s_ - at) / total
        for part, k in zip((voices[3], voices[2], voices[1], voices[0]), ks):
            if part is not None:
                part.n(s_, k, d * 0.98, vv + (4 if part is voices[0] else 0))
    return out


def timp_roll(part, at, dur, key, v0, v1, rate=6):
    steps = int(dur * rate)
    for i in range(steps):
        part.n(at + i / rate, key, 1.0 / rate, v0 + (v1 - v0) * i / max(1, steps - 1))


def s_shengMing():
    # A solemn statement: brass chorale, strings underneath, timpani at the cadences.
    s = Song("S_shengMing", 58)
    hn = s.part("horns", HORN, 0, vol=100, pan=50, reverb=80, human=(6, 3))
    hn2 = s.part("horn 2", HORN, 1, vol=90, pan=58, reverb=80, human=(6, 3))
    tb = s.part("trombones", TROMBONE, 2, vol=84, pan=74, reverb=80, human=(6, 3))
    tu = s.part("tuba", TUBA, 3, vol=80, pan=70, reverb=70)
    st = s.part("strings", STRINGS, 4, vol=88, pan=44, reverb=84)
    tp = s.part("timpani", TIMPANI, 5, vol=96, reverb=70, human=(2, 3))
    melody = ("G4:2 A4:1 Bb4:1 | C5:2 Bb4:2 | A4:1 Bb4:1 C5:1 D5:1 | D5:4 |"
              " D5:2 Eb5:1 D5:1 | C5:2 Bb4:2 | A4:1.5 Bb4:0.5 C5:1 A4:1 | G4:4 |"
              " Bb4:2 C5:1 D5:1 | Eb5:2 D5:1 C5:1 | D5:1 C5:1 Bb4:1 A4:1 | Bb4:2 A4:2 |"
              " G4:2 Bb4:1 C5:1 | D5:2 C5:1 Bb4:1 | A4:2 Bb4:1 C5:1 | D5:4 |")
    harm = ("Gm:2 D/F#:1 Gm:1 | Cm:2 Eb:2 | D/F#:1 Gm:1 Am7b5:1 D:1 | Dsus4:2 D:2 |"
            " Gm:2 Cm/Eb:1 Gm/D:1 | Am7b5:2 Gm/Bb:2 | D:2 Cm:1 D7:1 | Gm:4 |"
            " Eb:2 F:1 Bb:1 | Cm:2 Bb/D:1 Am7b5/C:1 | Bb/D:1 Cm:1 Gm/Bb:1 D/A:1 | Gm:2 D:2 |"
            " Eb:2 Gm:1 Cm:1 | Bb:2 Am7b5:1 Gm:1 | D:2 Gm:1 Cm6:1 | Dsus4:2 D:2 |")
    P = prog(harm, 4)
    chorale((hn, hn2, tb, tu), 0, melody, P, vel=DYN["mf"], hair=(-6, 10))
    chorale((st, st, st, st), 0, melody, P, bass_lo=36, vel=DYN["mp"], hair=(-4, 8))
    for k in range(16):
        st.swell(s.at(k), 4, 90, 118, peak=0.5)
    tp.n(0, "G2", 1, DYN["mf"])
    timp_roll(tp, s.at(3), 3.5, pitch("D2"), 40, 80)
    timp_roll(tp, s.at(7), 3.5, pitch("G2"), 44, 84)
    tp.n(s.at(8), "G2", 1, DYN["f"])
    timp_roll(tp, s.at(15), 3.8, pitch("D2"), 50, 96)
    # Second time: strings alone and quiet, ending on the dominant again.
    quiet = melody.split("|")[:8]
    quiet[7] = " A4:2 F#4:2 "
    qharm = harm.split("|")[:8]
    qharm[7] = " Dsus4:2 D:2 "
    Q = prog("|".join(qharm), 4)
    chorale((st, st, st, st), s.at(16), "|".join(quiet) + "|", Q, bass_lo=36, vel=DYN["mp"],
            hair=(4, -4))
    hn.line(s.at(16), "|".join(quiet) + "|", vel=DYN["p"], gate=0.98, hair=(0, -6))
    for k in range(16, 24):
        st.swell(s.at(k), 4, 80, 104, peak=0.5)
    timp_roll(tp, s.at(23), 3.8, pitch("D2"), 30, 60)
    melody_check(s, hn, 0, P)
    return s, s.at(24)



ARP3 = [(0, 0, 3), (0.5, 1, 0.5), (1, 2, 0.5), (1.5, 3, 0.5), (2, 2, 0.5), (2.5, 1, 0.5)]


def s_sad1():
    # Elegy: solo violin over strings, piano underneath.
    s = Song("S_sad1", 66, bar=3, sig=(3, 4))
    vl = s.part("violin", VIOLIN, 0, vol=100, pan=50, reverb=84, human=(6, 3))
    pad_ = s.part("strings", STRINGS2, 1, vol=80, pan=70, reverb=80)
    vc = s.part("cello", CELLO, 2, vol=86, pan=80, reverb=70)
    pno = s.part("piano", PIANO, 3, vol=92, pan=40, reverb=70, human=(10, 4))
    edge = prog("Am | Am/G | Fmaj7 | E7", 3)
    A = prog("Am | Am/G | Fmaj7 | E7 | Dm | Am/C | Bm7b5:1 E7:2 | Am", 3)
    B = prog("C | G/B | Am | Em/G | F | C/E | Dm6 | E7sus4:1.5 E7:1.5", 3)
    mel_a = ("E5:2 C5:1 | B4:1.5 A4:0.5 B4:1 | C5:2 A4:1 | G#4:3 | F5:2 D5:1 |"
             " E5:1.5 C5:0.5 A4:1 | D5:1 B4:1 G#4:1 | A4:3 |")
    mel_b = ("G5:2 E5:1 | D5:1.5 B4:0.5 D5:1 | C5:1 E5:1 A5:1 | G5:2 B4:1 | A5:2 F5:1 |"
             " E5:1.5 D5:0.5 C5:1 | B4:1 D5:1 F5:1 | A5:1.5 G#5:1.5 |")
    plan = [(0, edge, 50), (4, A, 40), (12, A, 44), (20, B, 46), (28, A, 48), (36, edge, 48)]
    for bar, P, v in plan:
        at = s.at(bar)
        arp(pno, at, P, ARP3, lo=40, vel=v)
        pno.pedal_by(at, P)
        if bar not in (0, 36):
            pad(pad_, at, P, 52, 69, n=3, vel=46, swell=(60, 100))
            bassline(vc, at, P, [(0, 3, "1")], lo=36, vel=46)
    vl.line(s.at(4), mel_a, vel=DYN["mp"], gate=1.0, contour=0.5)
    vl.line(s.at(12), mel_a, vel=DYN["mf"], gate=1.0, tr=12, contour=0.5)
    vl.line(s.at(20), mel_b, vel=DYN["mf"], gate=1.0, contour=0.5)
    for k in range(6):
        vl.swell(s.at(4 + 4 * k), 12, 70, 120, peak=0.6)
    pno.line(s.at(28), mel_a, vel=DYN["mp"], tr=12, hair=(4, -6))
    vl.line(s.at(28), "C5:3 | D5:3 | A4:3 | B4:3 | A4:3 | A4:3 | F4:1 D4:1 E4:1 | E4:3 |",
            vel=DYN["p"], gate=1.0, accent=False, contour=0)
    vl.swell(s.at(28), 24, 60, 100)
    melody_check(s, vl, s.at(4), A)
    melody_check(s, vl, s.at(20), B, "violin B")
    return s, s.at(40)


ROLL8 = [(0, 0, 4), (0.5, 2, 0.5), (1, 3, 0.5), (1.5, 4, 0.5), (2, 5, 0.5), (2.5, 4, 0.5),
         (3, 3, 0.5), (3.5, 2, 0.5)]


def s_sad2():
    # Solo piano; loops as an ambience, so no intro and no big ending.
    s = Song("S_sad2", 60)
    pno = s.part("piano", PIANO, 0, vol=110, reverb=76, human=(12, 5))
    A = prog("Fm | Dbmaj7 | Bbm7 | C7sus4 C7 | Fm | Abmaj7/Eb | Dbmaj7 | C7", 4)
    B = prog("Ab | Eb/G | Fm7 | Dbmaj7 | Bbm7 | Eb7 | Abmaj7 | C7sus4 C7", 4)
    mel_a = ("r:1 C5:1 Ab4:1 F4:1 | C5:3 Db5:1 | Db5:1.5 C5:0.5 Bb4:2 | F4:2 E4:2 |"
             " r:1 F5:1 Eb5:1 C5:1 | C5:2 Eb5:1 G5:1 | F5:2 Eb5:1 C5:1 | Bb4:2 G4:1 E4:1 |")
    mel_b = ("Eb5:2 C5:1 Ab4:1 | Bb4:2 G4:1 Bb4:1 | Ab5:2 G5:1 F5:1 | F5:3 C5:1 |"
             " Db5:1.5 C5:0.5 Bb4:1 Db5:1 | G4:2 Bb4:1 Db5:1 | C5:2 Eb5:1 G5:1 | F5:2 E5:2 |")
    plan = [(0, A, 34, 29), (8, A, 32, 33), (16, B, 38, 31), (24, A, 40, 29)]
    for bar, P, v, lo in plan:
        arp(pno, s.at(bar), P, ROLL8, lo=lo, vel=v)
        pno.pedal_by(s.at(bar), P)
    pno.line(s.at(0), mel_a, vel=DYN["mp"] - 4, hair=(-4, 2))
    pno.line(s.at(8), mel_a, vel=DYN["p"], tr=12, hair=(0, 4), contour=0.3)
    pno.line(s.at(16), mel_b, vel=DYN["mp"], hair=(0, 8))
    pno.line(s.at(24), mel_a, vel=DYN["mp"], hair=(6, -10), octave_double=-1)
    melody_check(s, pno, s.at(16), B)
    return s, s.at(32)


def s_happy1():
    # Relief: oboe and flute, warm strings, nothing hurried.
    s = Song("S_happy1", 80)
    pno = s.part("piano", PIANO, 0, vol=92, pan=56, reverb=64, human=(8, 4))
    pad_ = s.part("strings", STRINGS, 1, vol=76, pan=70, reverb=72)
    ob = s.part("oboe", OBOE, 2, vol=92, pan=44, reverb=66, human=(6, 3))
    fl = s.part("flute", FLUTE, 3, vol=90, pan=36, reverb=70, human=(6, 3))
    vn = s.part("violins", STRINGS2, 4, vol=92, pan=40, reverb=72)
    vc = s.part("cello", CELLO, 5, vol=80, pan=84, reverb=64)
    intro = prog("F | Bbmaj7/F", 4)
    A = prog("F | C/E | Dm7 | Bbmaj7 | F/A | Gm7 | C7sus4:2 C7:2 | F", 4)
    B = prog("Bb | C/Bb | Am7 | Dm7 | Gm7 | C7 | Fmaj7 | C7sus4:2 C:2", 4)
    outro = prog("Gm7 | C7sus4:2 C7:2", 4)
    mel_a = ("A4:1 C5:1 F5:1.5 E5:0.5 | E5:2 D5:1 C5:1 | D5:1 F5:1 A5:1.5 G5:0.5 | F5:3 r:1 |"
             " C5:1 F5:1 A5:1 G5:1 | F5:1.5 D5:0.5 Bb4:2 | C5:1 F5:1 E5:1 G5:1 | F5:4 |")
    mel_b = ("D5:1 F5:1 Bb5:1.5 A5:0.5 | G5:2 E5:1 C5:1 | C6:1.5 A5:0.5 G5:1 E5:1 | F5:3 A4:1 |"
             " Bb4:1 D5:1 F5:1 A5:1 | G5:2 E5:1 C5:1 | E5:1 F5:1 A5:2 | G5:2 E5:2 |")
    plan = [(0, intro), (2, A), (10, A), (18, B), (26, A), (34, outro)]
    for bar, P in plan:
        at = s.at(bar)
        arp(pno, at, P, ARP8, lo=41, vel=38)
        pno.pedal_by(at, P)
        pad(pad_, at, P, 53, 72, n=4, vel=48, swell=(70, 100))
        bassline(vc, at, P, [(0, 2, "1"), (2, 2, "5")], lo=36, vel=46)
    ob.line(s.at(2), mel_a, vel=DYN["mp"], gate=0.98)
    fl.line(s.at(10), mel_a, vel=DYN["mp"], gate=0.98, tr=12)
    ob.line(s.at(10), "F4:4 | G4:4 | F4:4 | D4:4 | F4:4 | Bb4:4 | Bb4:2 Bb4:2 | A4:4 |",
            vel=DYN["p"], gate=1.0, accent=False)
    vn.line(s.at(18), mel_b, vel=DYN["mf"], gate=1.0, hair=(-4, 6))
    for k in range(2):
        vn.swell(s.at(18 + 4 * k), 16, 80, 118, peak=0.6)
    ob.line(s.at(26), mel_a, vel=DYN["mp"], gate=0.98, hair=(4, -6))
    fl.line(s.at(26), mel_a, vel=DYN["p"], gate=0.98, tr=12, hair=(0, -8))
    melody_check(s, ob, s.at(2), A)
    melody_check(s, vn, s.at(18), B)
    return s, s.at(36)


GTR6 = [(0, 0, 1.5), (0.5, 1, 0.5), (1, 2, 0.5), (1.5, 3, 0.5), (2, 2, 0.5), (2.5, 1, 0.5)]


def s_happy2():
    # A lighter, rocking 6/8: guitar, clarinet, cello taking the tune later.
    s = Song("S_happy2", 100, bar=3, sig=(6, 8))
    gt = s.part("guitar", NYLON, 0, vol=100, pan=60, reverb=60, human=(8, 5))
    cl = s.part("clarinet", CLARINET, 1, vol=94, pan=44, reverb=64, human=(6, 3))
    vc = s.part("cello", CELLO, 2, vol=90, pan=78, reverb=64)
    pad_ = s.part("strings", STRINGS, 3, vol=70, reverb=74)
    fl = s.part("flute", FLUTE, 4, vol=84, pan=34, reverb=70)
    intro = prog("G | Cmaj7 | G | Dsus4:1.5 D:1.5", 3)
    A = prog("G | D/F# | Em | Cmaj7 | G/B | Am7 | Cadd9:1.5 D:1.5 | G", 3)
    B = prog("Em | Bm/D | C | G/B | Am7 | D/F# | Cmaj9 | Dsus4:1.5 D:1.5", 3)
    outro = prog("G | Cmaj7 | Am7 | Dsus4:1.5 D:1.5", 3)
    mel_a = ("B4:1 A4:0.5 G4:1 B4:0.5 | A4:1.5 F#4:1.5 | G4:1 B4:0.5 E5:1 D5:0.5 |"
             " E5:1.5 B4:1.5 | D5:1 B4:0.5 G4:1 B4:0.5 | C5:1.5 E5:1.5 | D5:1 C5:0.5 A4:1.5 |"
             " G4:3 |")
    mel_b = ("E5:1 F#5:0.5 G5:1 E5:0.5 | F#5:1.5 D5:1.5 | E5:1 D5:0.5 C5:1 E5:0.5 |"
             " D5:1.5 B4:1.5 | C5:1 B4:0.5 A4:1 C5:0.5 | A4:1.5 F#4:1.5 |"
             " E4:1 G4:0.5 B4:1 D5:0.5 | G4:1.5 F#4:1.5 |")
    plan = [(0, intro), (4, A), (12, B), (20, A), (28, B), (36, A), (44, outro)]
    for bar, P in plan:
        at = s.at(bar)
        arp(gt, at, P, GTR6, lo=40, vel=50)
        if bar not in (0, 44):
            pad(pad_, at, P, 55, 72, n=3, vel=42, swell=(66, 96))
        if bar not in (28,):
            bassline(vc, at, P, [(0, 3, "1")], lo=36, vel=40)
    cl.line(s.at(4), mel_a, vel=DYN["mp"], gate=0.96)
    cl.line(s.at(12), mel_b, vel=DYN["mp"], gate=0.96, hair=(0, 6))
    fl.line(s.at(20), mel_a, vel=DYN["mp"], gate=0.96, tr=12)
    cl.line(s.at(20), mel_a, vel=DYN["p"], gate=0.96)
    vc.line(s.at(28), mel_b, vel=DYN["mf"], gate=1.0, tr=-12)
    cl.line(s.at(36), mel_a, vel=DYN["p"], gate=0.96, hair=(4, -6))
    melody_check(s, cl, s.at(4), A)
    melody_check(s, cl, s.at(12), B, "clarinet B")
    return s, s.at(48)


def s_houRiTan():
    # Epilogue: major key, shadowed by borrowed minor chords.
    s = Song("S_houRiTan", 68)
    pno = s.part("piano", PIANO, 0, vol=100, pan=56, reverb=72, human=(10, 5))
    pad_ = s.part("strings", STRINGS2, 1, vol=80, pan=66, reverb=80)
    ob = s.part("oboe", OBOE, 2, vol=94, pan=42, reverb=72, human=(6, 3))
    vn = s.part("violins", STRINGS, 3, vol=92, pan=38, reverb=78)
    vc = s.part("cello", CELLO, 4, vol=84, pan=84, reverb=70)
    edge = prog("Eb | Abmaj7 | Cm7 | Bb7sus4:2 Bb7:2", 4)
    A = prog("Eb | Bb/D | Cm7 | Abmaj7 | Eb/G | Abm6 | Eb/Bb:2 Bb7:2 | Eb", 4)
    B = prog("Cm | Bb | Abmaj7 | Eb/G | Fm7 | Cb | Abm/Cb | Bb7sus4:2 Bb7:2", 4)
    mel_a = ("G4:1 Bb4:1 Eb5:1.5 D5:0.5 | F5:2 D5:1 Bb4:1 | C5:1 Eb5:1 G5:1.5 F5:0.5 |"
             " Eb5:3 r:1 | Bb4:1 Eb5:1 G5:1 F5:1 | Eb5:1.5 Cb5:0.5 Ab4:2 |"
             " G4:1 Bb4:1 D5:1 F5:1 | Eb5:4 |")
    mel_b = ("G5:1.5 F5:0.5 Eb5:1 G5:1 | F5:2 D5:1 Bb4:1 | C5:1 Eb5:1 G5:1 Ab5:1 |"
             " G5:3 Bb4:1 | Ab4:1 C5:1 Eb5:1 F5:1 | Gb5:2 Eb5:1 Cb5:1 | Eb5:1 Cb5:1 Ab4:2 |"
             " Eb5:2 D5:2 |")
    plan = [(0, edge, 52), (4, A, 42), (12, A, 44), (20, B, 46), (28, A, 46), (36, edge, 48)]
    for bar, P, v in plan:
        at = s.at(bar)
        arp(pno, at, P, ARP8, lo=39, vel=v)
        pno.pedal_by(at, P)
        if bar not in (0, 36):
            pad(pad_, at, P, 51, 70, n=4, vel=44 if bar != 28 else 36, swell=(60, 100))
            bassline(vc, at, P, [(0, 4, "1")], lo=36, vel=44)
    ob.line(s.at(4), mel_a, vel=DYN["mp"], gate=0.98)
    vn.line(s.at(12), mel_a, vel=DYN["mp"], gate=1.0, hair=(-4, 6))
    ob.line(s.at(12), "r:4 | r:4 | r:2 Eb5:2 | C5:3 r:1 | r:4 | r:2 Cb5:2 | Bb4:4 | G4:4 |",
            vel=DYN["p"], gate=1.0)
    ob.line(s.at(20), mel_b, vel=DYN["mf"], gate=0.98, hair=(-2, 6))
    vn.line(s.at(20), "Eb5:4 | D5:4 | C5:4 | Bb4:4 | C5:4 | Eb5:4 | Cb5:4 | Bb4:2 Ab4:2 |",
            vel=DYN["p"], gate=1.0, accent=False)
    for k in range(4):
        vn.swell(s.at(12 + 4 * k), 16, 70, 114, peak=0.55)
    pno.line(s.at(28), mel_a, vel=DYN["mp"], tr=12, hair=(2, -8))
    pno.line(s.at(36), "G5:1 Bb5:1 Eb6:2 | r:4 | r:4 | r:4 |", vel=DYN["mp"])
    melody_check(s, ob, s.at(4), A)
    melody_check(s, ob, s.at(20), B, "oboe B")
    return s, s.at(40)



def ostinato(part, at, bar_text, shifts, vel, gate=0.6, accent=True, tr=0):
    """Repeats one bar of note text, transposed by shifts[i] semitones in
    bar i; vel is a number or a list (one per bar)."""
    for i, sh in enumerate(shifts):
        v = vel[i] if isinstance(vel, (list, tuple)) else vel
        part.line(at + i * part.song.bar, bar_text, vel=v, tr=sh + tr, gate=gate, contour=0,
                  accent=accent)


def crescendo(v0, v1, n):
    return [round(v0 + (v1 - v0) * i / max(1, n - 1)) for i in range(n)]


def s_weiXian1():
    # Danger 1: a low cello ostinato that will not stop, timpani, bowed clusters.
    s = Song("S_weiXian1", 96)
    vc = s.part("cellos", CELLO, 0, vol=100, pan=56, reverb=56, human=(5, 4))
    cb = s.part("basses", BASSES, 1, vol=90, pan=70, reverb=60)
    tp = s.part("timpani", TIMPANI, 2, vol=100, reverb=64, human=(3, 4))
    bowed = s.part("bowed pad", PAD_BOWED, 3, vol=84, reverb=84)
    hn = s.part("horns", HORN, 4, vol=92, pan=44, reverb=76, human=(5, 3))
    tr = s.part("violins trem", TREMOLO, 5, vol=80, pan=36, reverb=80)
    ost = "D3:0.5 D3 D3 Eb3 D3 D3 C3 D3 |"
    shifts = [0] * 12 + [0, 0, 0, 0, 1, 1, 0, -1] + [0, 0, 3, 3, 1, 1, -1, -1] + [0, 1, 3, 1, 0, 1, 0, -1] + [0] * 4
    vels = crescendo(50, 58, 12) + [62] * 8 + crescendo(64, 72, 8) + crescendo(74, 86, 8) + crescendo(62, 48, 4)
    ostinato(vc, 0, ost, shifts, vels, gate=0.62)
    for i, sh in enumerate(shifts):
        b = s.at(i)
        cb.n(b, pitch("D2") + sh, 4, 44 if i < 28 or i >= 36 else 60)
        if 4 <= i < 36:
            tp.n(b, pitch("D2") + (sh if sh in (0, -1, 1) else 0), 1, 70 + (10 if i >= 28 else 0))
            if i % 2 == 1:
                tp.n(b + 2, "A1", 1, 56)
        if 28 <= i < 36:
            cb.n(b + 2, pitch("D2") + sh, 2, 64)
    for k, (notes, lo, hi) in enumerate([(("D3", "A3", "Eb4"), 48, 96), (("D3", "Bb3", "Eb4"), 52, 104),
                                         (("C#3", "G3", "D4"), 56, 110), (("D3", "A3", "Eb4"), 60, 118),
                                         (("D3", "Ab3", "Eb4"), 64, 122), (("D3", "A3", "Eb4"), 60, 118),
                                         (("C#3", "G3", "D4"), 56, 110), (("D3", "A3", "Eb4"), 44, 80)]):
        at = s.at(4 + 4 * k)
        bowed.chord(at, notes, 16, 52)
        bowed.swell(at, 16, lo, hi, peak=0.6)
    hn.line(s.at(12), "D4:4 | Eb4:4 | D4:2 C4:2 | A3:4 | D4:4 | F4:4 | Eb4:2 D4:2 | C#4:4 |",
            vel=DYN["mp"], gate=1.0, hair=(-4, 10))
    hn.line(s.at(28), "D4+Eb4:4 | D4+F4:4 | Eb4+A4:4 | D4+Ab4:4 | D4+Eb4:2 D4+Eb4:2 |"
            " D4+F4:4 | Eb4+A4:2 D4+Ab4:2 | C#4+D4:4 |", vel=DYN["mf"], gate=1.0, hair=(0, 10))
    tr.line(s.at(20), "pp A5+Bb5:16 | Bb5+C6:16 | mp A5+Bb5:16 | Ab5+A5:8 |", gate=1.0, accent=False)
    tr.swell(s.at(20), 16, 50, 100)
    tr.swell(s.at(24), 16, 60, 110)
    tr.swell(s.at(28), 16, 70, 120)
    tr.ramp(s.at(32), s.at(34), 11, 110, 40)
    timp_roll(tp, s.at(35), 4, pitch("D2"), 50, 100)
    return s, s.at(40)


def s_weiXian2():
    # Danger 2: faster, Phrygian, 3+3+2 accents and brass stabs.
    s = Song("S_weiXian2", 112)
    st = s.part("strings", STRINGS, 0, vol=100, pan=52, reverb=56, human=(4, 4))
    cb = s.part("basses", BASSES, 1, vol=94, pan=72, reverb=60, human=(4, 4))
    tp = s.part("timpani", TIMPANI, 2, vol=104, reverb=64, human=(3, 4))
    br = s.part("brass", BRASS, 3, vol=88, pan=60, reverb=70, human=(4, 3))
    hn = s.part("horns", HORN, 4, vol=96, pan=40, reverb=76, human=(5, 3))
    tr = s.part("violins trem", TREMOLO, 5, vol=82, pan=32, reverb=80)
    dr = s.drums(vol=96)
    ost = "E3:0.25 E3 F3 E3 G3 E3 F3 E3 E3 E3 F3 E3 Bb3 G3 F3 E3 |"
    shifts = [0] * 20 + [1, 1, 1, 1, 3, 3, 3, 3] + [0, 0, 1, 1, 3, 3, 6, 5] + [0] * 8
    vels = (crescendo(60, 62, 4) + [62] * 16 + crescendo(62, 70, 8) + crescendo(72, 84, 8)
            + [56] * 4 + crescendo(56, 72, 4))
    ostinato(st, 0, ost, shifts, vels, gate=0.5)
    for i, sh in enumerate(shifts):
        b = s.at(i)
        root = pitch("E2") + sh
        if i >= 4:
            for o in range(8):
                accent = o * 0.5 in (0, 1.5, 3)
                cb.n(b + o * 0.5, root, 0.4, (70 if o == 0 else 62) if accent else 46)
            tp.n(b, root if sh in (0, 1) else pitch("E2"), 0.5, 80)
            tp.n(b + 1.5, "B1", 0.5, 60)
            tp.n(b + 3, root if sh in (0, 1) else pitch("E2"), 0.5, 66)
        if 20 <= i < 36 and i % 2 == 0:
            stab = [pitch(p) + sh for p in ("E3", "Bb3", "F4")]
            br.chord(b + 1.5, stab, 0.4, 86)
            br.chord(b + 3.5, stab, 1.4, 92)
        if 20 <= i < 36:
            dr.n(b, FLOOR_TOM, 0.25, 90)
            dr.n(b + 1.5, LOW_TOM, 0.25, 70)
            dr.n(b + 3, FLOOR_TOM, 0.25, 80)
            if i % 4 == 3:
                for k in range(4):
                    dr.n(b + 3 + k * 0.25, MID_TOM if k < 2 else LOW_TOM, 0.25, 70 + 6 * k)
        if i in (20, 28, 36):
            dr.n(b, CRASH, 2, 96)
    hn.line(s.at(12), "E4:4 | F4:4 | G4:4 | F4:2 E4:2 | Bb4:4 | A4:4 | G4:4 | F4:4 |",
            vel=DYN["mf"], gate=1.0, hair=(-6, 8))
    hn.line(s.at(28), "E5:2 F5:2 | G5:4 | F5:2 Gb5:2 | Ab5:4 | G5:2 Ab5:2 | Bb5:4 | Bb5:2 A5:2 |"
            " A5:4 |", vel=DYN["f"], gate=1.0)
    tr.line(s.at(28), "E6+F6:8 | F6+Gb6:8 | G6+Ab6:8 | Bb6+B6:8 |", vel=DYN["mp"], gate=1.0,
            accent=False)
    tr.swell(s.at(28), 32, 70, 120, peak=0.9)
    timp_roll(tp, s.at(42), 8, pitch("E2"), 40, 104, rate=8)
    return s, s.at(44)


def s_weiXian3():
    # Danger 3, the most urgent: sixteenth drive, drums, cluster brass.
    s = Song("S_weiXian3", 138)
    vc = s.part("low strings", STRINGS, 0, vol=104, pan=58, reverb=52, human=(3, 4))
    cb = s.part("basses", BASSES, 1, vol=96, pan=70, reverb=56, human=(3, 4))
    tp = s.part("timpani", TIMPANI, 2, vol=106, reverb=60, human=(2, 4))
    br = s.part("brass", BRASS, 3, vol=94, pan=56, reverb=66, human=(3, 3))
    tb = s.part("trombones", TROMBONE, 4, vol=92, pan=72, reverb=66, human=(3, 3))
    hn = s.part("horns", HORN, 5, vol=100, pan=40, reverb=72, human=(4, 3))
    tr = s.part("violins trem", TREMOLO, 6, vol=86, pan=30, reverb=76)
    dr = s.drums(vol=104)
    ost = "C3:0.25 C3 Db3 C3 C3 C3 Gb3 C3 C3 C3 Db3 C3 Eb3 Db3 C3 B2 |"
    shifts = [0] * 20 + [3] * 8 + [6] * 4 + [5] * 4 + [0] * 8 + [0, 0, 0, 0]
    vels = ([64] * 4 + [70] * 16 + [76] * 8 + crescendo(78, 90, 8) + [84] * 8 + [60, 60, 66, 76])
    ostinato(vc, 0, ost, shifts, vels, gate=0.5)
    ostinato(cb, 0, ost, shifts, [v - 10 for v in vels], gate=0.5, tr=-12)
    for i, sh in enumerate(shifts):
        b = s.at(i)
        root = pitch("C2") + sh
        tkey = pitch("C2") + (sh if sh <= 6 else 0)
        if i < 44:
            for o in range(8):
                tp.n(b + o * 0.5, tkey, 0.4, 84 if o in (0, 3, 6) else 58)
        if 4 <= i < 44:
            dr.n(b, KICK, 0.25, 100)
            dr.n(b + 1.5, KICK, 0.25, 86)
            dr.n(b + 3, KICK, 0.25, 92)
            dr.n(b + 1, SNARE, 0.25, 84)
            dr.n(b + 3, SNARE, 0.25, 92)
            for o in range(8):
                dr.n(b + o * 0.5, HAT_CLOSED, 0.25, 60 if o % 2 else 72)
            stab = [pitch(p) + sh for p in ("C3", "Gb3", "Db4", "G4")]
            br.chord(b, stab, 0.5, 94)
            br.chord(b + 0.75, stab, 0.4, 80)
            br.chord(b + 2.5, stab, 1.2, 96)
            tb.chord(b + 1.5, [root + 12, root + 18], 1.0, 84)
        if i in (4, 12, 20, 28, 36):
            dr.n(b, CRASH, 2, 110)
            dr.n(b, CHINA, 2, 80)
        if i in (11, 19, 27, 35, 43, 47):
            for k in range(8):
                dr.n(b + 2 + k * 0.25, SNARE, 0.25, 60 + 6 * k)
    dr.n(s.at(44), CRASH, 4, 90)
    timp_roll(tp, s.at(44), 16, pitch("C2"), 44, 110, rate=8)
    hn.line(s.at(12), "C5:2 Db5:2 | Eb5:3 E5:1 | F#5:4 | G5:2 F#5:2 |"
            " A5:2 Bb5:2 | C6:3 Db6:1 | C6:2 Bb5:2 | G5:4 |", vel=DYN["f"], gate=1.0)
    hn.line(s.at(28), "F#5:2 G5:2 | A5:4 | F5:2 Gb5:2 | Ab5:4 |", vel=DYN["ff"], gate=1.0,
            octave_double=-1)
    hn.line(s.at(36), "C5:2 Db5:2 | Eb5:3 E5:1 | F#5:4 | G5:2 F#5:2 | Bb5:2 A5:2 | Gb5:2 F5:2 |"
            " Eb5:2 Db5:2 | C5:4 |", vel=DYN["ff"], gate=1.0, octave_double=-1)
    tr.line(s.at(4), "C6+Db6:16 | Eb6+E6:16 | F#6+G6:16 | A6+Bb6:16 | C7+Db7:16 |",
            vel=DYN["mf"], gate=1.0, accent=False)
    for k in range(5):
        tr.ramp(s.at(4 + 4 * k), s.at(8 + 4 * k), 11, 70, 124)
    tr.ramp(s.at(24), s.at(44), 11, 110, 124)
    return s, s.at(48)


def s_worry():
    # Confused: 5/4, chords that do not belong together, two reeds
    # talking past each other.
    s = Song("S_worry", 76, bar=5, sig=(5, 4))
    pz = s.part("pizzicato", PIZZ, 0, vol=92, pan=70, reverb=60)
    bn = s.part("bassoon", BASSOON, 1, vol=100, pan=58, reverb=66, human=(6, 3))
    cl = s.part("clarinet", CLARINET, 2, vol=94, pan=40, reverb=66, human=(6, 3))
    pno = s.part("piano", PIANO, 3, vol=90, pan=50, reverb=80)
    pad_ = s.part("strings", STRINGS2, 4, vol=72, reverb=76)
    P = prog("Cm | Ebm/Bb | Am7b5 | Abmaj7#11 | Fm/C | Bm/D | Ebmaj7#5 | G7b9", 5)
    pizz5 = [(0, 1, "1"), (1, 0.5, "5"), (1.5, 0.5, "1"), (2, 1, "3"), (3, 1, "1"),
             (4, 0.5, "5"), (4.5, 0.5, "b2")]
    bsn = ("C3:1 D3:0.5 Eb3:0.5 G3:1.5 F#3:1 r:0.5 | Gb3:1 F3:0.5 Eb3:0.5 Bb2:2 r:1 |"
           " r:1 C3:1 Eb3:1 G3:1.5 F3:0.5 | Eb3:2 D3:1 C3:2 | r:2 Ab3:1 G3:0.5 F3:0.5 C3:1 |"
           " D3:1.5 F#3:0.5 B3:1 A#3:1 r:1 | B2:1 D3:1 G3:2 F#3:1 | F3:1 Ab3:1 B2:2 r:1 |")
    clar = ("r:3 G4:0.5 Ab4:0.5 B4:1 | Bb4:2 Gb4:1 r:2 | r:2 Eb5:1 C5:1 A4:1 | G4:3 r:2 |"
            " r:1 Ab4:1 C5:1 F5:1 Eb5:1 | D5:2 B4:1 r:2 | r:2 B4:1 D5:1 Eb5:1 | D5:1 Ab4:1 F4:1 r:2 |")
    for sec in range(4):
        at = s.at(8 * sec)
        bassline(pz, at, P, pizz5, lo=36, vel=54 if sec != 3 else 48)
        if sec in (0, 2):
            pad(pad_, at, P, 55, 72, n=3, vel=40, swell=(56, 96))
        if sec in (1, 3):
            blocks(pno, at, P, [(2.5, 1.5, 0)], 62, 78, n=3, vel=40)
            pno.pedal_by(at, P, lift=0.1)
    bn.line(s.at(0), bsn, vel=DYN["mp"], gate=0.95)
    cl.line(s.at(8), clar, vel=DYN["mp"], gate=0.95)
    bn.line(s.at(16), bsn, vel=DYN["mp"], gate=0.95, hair=(0, 6))
    cl.line(s.at(16), clar, vel=DYN["p"], gate=0.95)
    bn.line(s.at(24), bsn, vel=DYN["p"], gate=0.95, hair=(0, -8))
    melody_check(s, bn, 0, P)
    return s, s.at(32)


def s_jingBao():
    # Alarm: a hi-lo klaxon over pulsing strings and a driving kit.
    s = Song("S_jingBao", 144)
    kl = s.part("klaxon", SQUARE, 0, vol=62, pan=64, reverb=50, human=(0, 0))
    st = s.part("strings", STRINGS, 1, vol=96, pan=48, reverb=50, human=(3, 3))
    br = s.part("synth brass", SYNBRASS, 2, vol=86, pan=70, reverb=60, human=(3, 3))
    cb = s.part("basses", BASSES, 3, vol=96, pan=72, reverb=50, human=(3, 3))
    tp = s.part("timpani", TIMPANI, 4, vol=100, reverb=56, human=(2, 3))
    hn = s.part("horns", HORN, 5, vol=94, pan=40, reverb=70)
    dr = s.drums(vol=100)
    shifts = [0] * 16 + [1] * 8 + [0] * 8 + [3, 3, 3, 3, 1, 1, 0, 0]
    for i, sh in enumerate(shifts):
        b = s.at(i)
        kl.line(b, "C6:1 F#5:1 C6:1 F#5:1 |", vel=80, tr=sh, gate=0.9, contour=0, accent=False)
        cl_ = [pitch(p) + sh for p in ("C4", "Db4", "G4")]
        for o in range(8):
            st.chord(b + o * 0.5, cl_, 0.3, 80 if o % 2 == 0 else 62)
            cb.n(b + o * 0.5, pitch("C2") + sh, 0.35, 74 if o % 2 == 0 else 56)
        tp.n(b, pitch("C2") + sh, 0.5, 90)
        tp.n(b + 2, pitch("G1") + sh, 0.5, 76)
        for o in range(4):
            dr.n(b + o, KICK, 0.25, 100)
        dr.n(b + 1, SNARE, 0.25, 90)
        dr.n(b + 3, SNARE, 0.25, 96)
        for o in range(8):
            dr.n(b + o * 0.5, HAT_CLOSED, 0.25, 70 if o % 2 == 0 else 54)
        if i % 8 == 0:
            dr.n(b, CRASH, 2, 100)
        if i >= 8:
            br.chord(b, [pitch(p) + sh for p in ("C4", "Gb4", "Db5")], 0.5, 90)
            br.chord(b + 1.5, [pitch(p) + sh for p in ("C4", "Gb4", "Db5")], 0.5, 80)
        if i % 8 == 7:
            for k in range(8):
                dr.n(b + 2 + k * 0.25, SNARE, 0.25, 62 + 5 * k)
    hn.line(s.at(8), "C5:4 | Db5:4 | D5:4 | Eb5:4 | F#5:4 | G5:4 | Ab5:2 G5:2 | Gb5:4 |",
            vel=DYN["f"], gate=1.0)
    hn.line(s.at(24), "C5:4 | Db5:4 | Eb5:4 | E5:4 | F#5:4 | G5:4 | F#5:2 F5:2 | Db5:4 |",
            vel=DYN["f"], gate=1.0, octave_double=-1)
    return s, s.at(40)


def s_thunder():
    # Storm: rolling timpani, tremolo strings, surging basses, cymbal thunder.
    s = Song("S_thunder", 72)
    tp = s.part("timpani", TIMPANI, 0, vol=110, reverb=80, human=(3, 5))
    tr = s.part("tremolo", TREMOLO, 1, vol=96, pan=44, reverb=84)
    vc = s.part("cellos", CELLO, 2, vol=100, pan=60, reverb=70, human=(4, 4))
    cb = s.part("basses", BASSES, 3, vol=94, pan=72, reverb=72)
    hn = s.part("horns", HORN, 4, vol=90, pan=50, reverb=84)
    air = s.part("storm air", FX_ATMOS, 5, vol=70, reverb=100)
    dr = s.drums(vol=104, reverb=100)
    P = prog("C#m | A | F#m6 | G#7 | C#m | D | F#m/A | G#7", 8)
    for sec in range(2):
        at = s.at(16 * sec)
        pad(tr, at, P, 56, 76, n=4, vel=60 if sec == 0 else 70, swell=(60, 118))
        bassline(cb, at, P, [(0, 8, "1")], lo=25, vel=60)
        air.line(at, "C#5:16 | D5:16 | C#5:16 | D#5:16 |", vel=DYN["mp"], gate=1.0,
                 accent=False)
        for k, (off, dur, ch) in enumerate(P):
            b = at + off
            rootp = ch.bass_note(48)
            run = [rootp + d for d in (0, 2, 3, 5, 7, 8, 10, 12)]
            if ch.sym in ("G#7",):
                run = [rootp + d for d in (0, 1, 4, 5, 7, 8, 10, 12)]
            for j, p in enumerate(run):
                vc.n(b + 4 + j * 0.25, p, 0.25 if j < 7 else 2, 58 + j * 5)
            vc.n(b, rootp, 3.5, 62)
    rolls = [(0, 8, "C#2", 30, 96), (8, 6, "G#1", 40, 90), (16, 8, "C#2", 36, 104),
             (26, 6, "G#1", 40, 96), (34, 8, "C#2", 34, 100), (44, 4, "A1", 50, 80),
             (50, 10, "C#2", 30, 108), (64, 8, "C#2", 36, 100), (74, 6, "G#1", 44, 96),
             (82, 8, "C#2", 40, 110), (92, 4, "D2", 50, 90), (98, 10, "G#1", 36, 104),
             (114, 8, "C#2", 40, 104), (124, 4, "G#1", 60, 30)]
    for at, dur, key, v0, v1 in rolls:
        half = dur * 0.7
        timp_roll(tp, at, half, pitch(key), v0, v1, rate=8)
        timp_roll(tp, at + half, dur - half, pitch(key), v1, v0 + 10, rate=8)
    rng = random.Random(11)
    for at in (7.5, 22, 39, 57, 71, 88, 103, 119):
        cym = rng.choice([CRASH, CHINA, CRASH2])
        dr.n(at, cym, 4, rng.randint(90, 118))
        dr.n(at, KICK_AC, 1, 110)
        tp.n(at, "C#2", 1, 112)
    hn.line(s.at(16), "C#3+G#3:8 | C#3+A3:8 | C#3+A3:8 | B#2+G#3:8 | C#3+G#3:8 | D3+A3:8 |"
            " C#3+A3:8 | B#2+G#3:8 |", vel=DYN["mf"], gate=1.0, accent=False)
    for k in range(8):
        hn.swell(s.at(16 + 2 * k), 8, 50, 118, peak=0.6)
    return s, s.at(32)


def s_heart():
    # Heartbeat at 70: a lub-dub on two bass drums, a low drone under it.
    s = Song("S_heart", 70)
    dr = s.drums(vol=110, reverb=30, human=(2, 3))
    tp = s.part("timpani", TIMPANI, 1, vol=84, reverb=40, human=(2, 2))
    cb = s.part("basses", BASSES, 2, vol=90, reverb=70)
    warm = s.part("low pad", PAD_WARM, 3, vol=84, reverb=80)
    bowed = s.part("bowed pad", PAD_BOWED, 4, vol=72, reverb=90)
    for beat in range(32 * 4):
        v = 104 if beat % 2 == 0 else 98
        dr.n(beat, KICK, 0.25, v)
        dr.n(beat + 0.3, KICK_AC, 0.25, v - 24)
        tp.n(beat, "D2", 0.5, 34)
    cb.line(0, "D2:32 | D2:32 | D2:32 | D2:32 |", vel=DYN["p"], gate=1.0, accent=False)
    cb.ramp(0, s.at(4), 11, 30, 110)
    cb.ramp(s.at(28), s.at(32), 11, 110, 30)
    warm.line(s.at(8), "D3+A3:32 | D3+A3:32 | D3+A3:32 |", vel=DYN["p"], gate=1.0, accent=False)
    warm.ramp(s.at(8), s.at(12), 11, 20, 100)
    warm.ramp(s.at(28), s.at(32), 11, 100, 10)
    bowed.line(s.at(16), "Eb4+Bb4:16 | D4+Ab4:16 |", vel=DYN["p"], gate=1.0, accent=False)
    bowed.swell(s.at(16), 16, 10, 110, peak=0.6)
    bowed.swell(s.at(20), 16, 10, 96, peak=0.5)
    return s, s.at(32)



# ---------------------------------------------------------------- piano pieces
# Eight ending songs, one per route; each has its own key, metre and
# left-hand texture so they do not blur into one another.

def waltz(part, at, P, bass_lo, lo, hi, vel):
    prev = None
    for off, dur, ch in P:
        v = voice(ch, lo, hi, 3, prev)
        prev = v
        part.n(at + off, ch.bass_note(bass_lo), 1.0, vel + 8)
        for beat in (1, 2):
            if beat < dur:
                part.chord(at + off + beat, v, 0.7, vel - 6)


def figure(part, at, P, lo, hi, pat, step, vel, n=3):
    """Running figure over each chord: pat indexes the voiced chord."""
    prev = None
    for off, dur, ch in P:
        v = voice(ch, lo, hi, n, prev)
        prev = v
        steps = int(round(dur / step))
        for i in range(steps):
            part.n(at + off + i * step, v[pat[i % len(pat)]], step * 1.1,
                   vel + (6 if i % len(pat) == 0 else 0))


def rolled(part, at, P, lo, vel, every=2.0, count=5, roll=0.09):
    for off, dur, ch in P:
        sp = ch.spread(lo, count)
        t = 0.0
        while t < dur - 1e-6:
            part.chord(at + off + t, sp, min(every, dur - t), vel, roll=roll)
            t += every


def s_01_piano():
    # A minor waltz.
    s = Song("S_01_piano", 108, bar=3, sig=(3, 4))
    pno = s.part("piano", PIANO, 0, vol=110, reverb=70, human=(12, 5))
    A = prog("Am | Am | Dm | Dm | G7 | G7 | C | E7 | Am | Am | Dm | Dm | Bm7b5 | E7 | Am | E7", 3)
    B = prog("C | C/E | F | F | Dm | E7 | Am | Am/G | F | F | C/G | Am | Dm | E7 | Am | E7", 3)
    mel_a = ("E5:2 A4:1 | C5:1 B4:1 A4:1 | F5:2 D5:1 | A5:3 | G5:1 F5:1 D5:1 | B4:2 D5:1 |"
             " E5:1 D5:1 C5:1 | B4:3 | E5:2 A4:1 | C5:1 B4:1 A4:1 | A5:2 F5:1 | D6:3 |"
             " D6:1 C6:1 A5:1 | G#5:2 B5:1 | A5:3 | r:3 |")
    mel_b = ("G5:2 E5:1 | C5:1 E5:1 G5:1 | A5:2 F5:1 | C6:3 | F5:1 E5:1 D5:1 | G#5:2 E5:1 |"
             " A5:1 C6:1 E6:1 | E6:1 D6:1 C6:1 | A5:2 F5:1 | C5:3 | E5:2 G5:1 | A5:2 C6:1 |"
             " F5:1 A5:1 D6:1 | B5:2 G#5:1 | A5:3 | r:3 |")
    for bar, P, v in ((0, A, 42), (16, B, 46), (32, A, 50), (48, B, 46)):
        waltz(pno, s.at(bar), P, 33, 52, 66, v)
        pno.pedal_by(s.at(bar), P, lift=0.12)
    pno.line(s.at(0), mel_a, vel=DYN["mp"], hair=(-6, 4))
    pno.line(s.at(16), mel_b, vel=DYN["mp"], hair=(0, 8))
    pno.line(s.at(32), mel_a, vel=DYN["mf"], hair=(0, 4), octave_double=-1)
    pno.line(s.at(48), mel_b, vel=DYN["mf"], tr=12, hair=(0, -14), contour=0.3)
    s.breathe([7, 15, 23, 31, 39, 47, 55, 63])
    melody_check(s, pno, 0, A)
    return s, s.at(64)


TRIP12 = [(i / 3, idx, 1 / 3 if i else 4) for i, idx in
          enumerate([0, 1, 2, 3, 4, 3, 2, 3, 4, 5, 4, 2])]


def s_03_piano():
    # D-flat nocturne: triplet left hand, a singing line.
    s = Song("S_03_piano", 63)
    pno = s.part("piano", PIANO, 0, vol=110, reverb=76, human=(12, 5))
    A = prog("Db | Bbm7 | Gbmaj7 | Ab7sus4:2 Ab7:2 | Db/F | Gbmaj7 | Ebm7:2 Ab7:2 | Db", 4)
    B = prog("Bbm | Fm/Ab | Gbmaj7 | Db/F | Ebm7 | Ab7 | Fm7:2 Bbm7:2 | Ebm7:2 Ab7:2", 4)
    mel_a = ("Ab4:1 Db5:1 F5:1.5 Eb5:0.5 | Db5:2 Bb4:1 Ab4:1 | Bb4:1.5 Db5:0.5 F5:2 |"
             " Eb5:2 C5:2 | Ab5:1 F5:1 Db5:1 Ab4:1 | Bb4:1 Db5:1 Gb5:1 F5:1 |"
             " Gb5:1 Eb5:1 C5:1 Eb5:1 | Db5:4 |")
    mel_a2 = ("Ab5:1 Db6:1 F6:1 Eb6:0.5 Db6:0.5 | Db6:2 Bb5:0.5 C6:0.5 Bb5:0.5 Ab5:0.5 |"
              " Bb5:1.5 Db6:0.5 F6:2 | Eb6:1 F6:0.5 Eb6:0.5 C6:2 | Ab5:1 F5:1 Db5:1 Ab4:1 |"
              " Bb4:0.5 C5:0.5 Db5:1 Gb5:1 F5:1 | Gb5:1 Eb5:0.5 F5:0.5 C5:1 Eb5:1 | Db5:4 |")
    mel_b = ("F5:2 Db5:1 F5:1 | Ab5:1.5 Gb5:0.5 F5:1 C5:1 | Db5:1 F5:1 Bb5:2 | Ab5:3 F5:1 |"
             " Gb5:1 F5:1 Eb5:1 Db5:1 | C5:3 Eb5:1 | Ab5:2 F5:2 | Eb5:2 C5:2 |")
    for bar, P, v in ((0, A, 36), (8, A, 38), (16, B, 42), (24, A, 40)):
        arp(pno, s.at(bar), P, TRIP12, lo=37, vel=v, accent=6)
        pno.pedal_by(s.at(bar), P)
    pno.line(s.at(0), mel_a, vel=DYN["mp"], hair=(-4, 4))
    pno.line(s.at(8), mel_a2, vel=DYN["mp"], hair=(0, 6), contour=0.3)
    pno.line(s.at(16), mel_b, vel=DYN["mf"], hair=(-4, 10))
    pno.line(s.at(24), mel_a, vel=DYN["mf"], hair=(2, -14), octave_double=-1)
    s.breathe([7, 15, 23, 31], slow=0.9)
    melody_check(s, pno, 0, A)
    melody_check(s, pno, s.at(16), B, "B")
    return s, s.at(32)


def s_04_piano():
    # C minor, slow and processional: full chords under a dotted line.
    s = Song("S_04_piano", 54)
    pno = s.part("piano", PIANO, 0, vol=108, reverb=82, human=(10, 4))
    A = prog("Cm:2 G/B:2 | Ab | Fm | G | Cm/Eb | Fm6 | Dm7b5:2 G7:2 | Cm", 4)
    B = prog("Eb | Bb/D | Cm | G/B | Ab | Fm/Ab | Dm7b5:2 G7:2 | G7", 4)
    mel_a = ("Eb5:2 D5:1.5 C5:0.5 | C5:2 Eb5:2 | Ab5:1.5 G5:0.5 F5:2 | D5:2 B4:2 |"
             " G5:1.5 F5:0.5 Eb5:2 | D5:1.5 C5:0.5 Ab4:2 | F5:2 D5:1 B4:1 | C5:4 |")
    mel_b = ("Bb5:2 G5:1.5 Eb5:0.5 | F5:2 D5:2 | Eb5:1.5 D5:0.5 C5:2 | D5:2 B4:2 |"
             " C5:1.5 Eb5:0.5 Ab5:2 | F5:2 C5:2 | Ab5:2 G5:1 F5:1 | D5:2 B4:2 |")
    v4 = (pno, pno, pno, pno)
    plan = [(0, A, mel_a, 0, DYN["p"] + 6, (0, 6)), (8, B, mel_b, 0, DYN["mp"], (0, 8)),
            (16, A, mel_a, 12, DYN["mf"], (0, 6)), (24, B, mel_b, 12, DYN["mf"], (4, -16))]
    for bar, P, mel, tr, v, hair in plan:
        out = chorale(v4, s.at(bar), mel, P, bass_lo=40, bass_hi=52, vel=v, hair=hair, tr=tr)
        for st, d, ks in out:
            if d >= 1.5:
                pno.n(st, ks[0] - 12, d, v - 2)
        pno.pedal_by(s.at(bar), P, lift=0.1)
    s.breathe([7, 15, 23, 31], slow=0.88)
    return s, s.at(32)


ROCK6 = [(0, 0, 1.5), (0.5, 2, 0.5), (1, 3, 0.5), (1.5, 1, 1.5), (2, 2, 0.5), (2.5, 3, 0.5)]


def s_05_piano():
    # G major lullaby in a rocking 6/8.
    s = Song("S_05_piano", 84, bar=3, sig=(6, 8))
    pno = s.part("piano", PIANO, 0, vol=110, reverb=74, human=(10, 4))
    intro = prog("G | C/G | G | D7/F#", 3)
    A = prog("G | Em | C | D | G/B | C | Am7:1.5 D7:1.5 | G", 3)
    B = prog("C | G/B | Am | Em | C | G/D | Am7 | D7sus4:1.5 D7:1.5", 3)
    outro = prog("G | C/G | Am7 | D7sus4:1.5 D7:1.5", 3)
    mel_a = ("D5:1 B4:0.5 G4:1 B4:0.5 | E5:1.5 B4:1.5 | C5:1 E5:0.5 G5:1 E5:0.5 |"
             " F#5:1.5 D5:1.5 | G5:1 D5:0.5 B4:1 D5:0.5 | E5:1.5 C5:1.5 |"
             " A4:1 B4:0.5 C5:1 A4:0.5 | G4:3 |")
    mel_b = ("E5:1 G5:0.5 E5:1 C5:0.5 | D5:1.5 B4:1.5 | C5:1 E5:0.5 A5:1 G5:0.5 |"
             " G5:1 F#5:0.5 E5:1.5 | E5:1 D5:0.5 C5:1 E5:0.5 | D5:1.5 G4:1.5 |"
             " C5:1 B4:0.5 A4:1 C5:0.5 | G4:1.5 F#4:1.5 |")
    plan = [(0, intro, 40), (4, A, 38), (12, B, 40), (20, A, 42), (28, B, 40), (36, A, 36),
            (44, outro, 38)]
    for bar, P, v in plan:
        arp(pno, s.at(bar), P, ROCK6, lo=38, vel=v, accent=6)
        pno.pedal_by(s.at(bar), P)
    pno.line(s.at(0), "r:3 | r:3 | B4:1.5 D5:1.5 | C5:1.5 A4:1.5 |", vel=DYN["p"])
    pno.line(s.at(4), mel_a, vel=DYN["mp"], hair=(-4, 2))
    pno.line(s.at(12), mel_b, vel=DYN["mp"], hair=(0, 6))
    pno.line(s.at(20), mel_a, vel=DYN["mp"], tr=12, hair=(0, 4), contour=0.3)
    pno.line(s.at(28), mel_b, vel=DYN["mf"], hair=(0, -4), octave_double=-1)
    pno.line(s.at(36), mel_a, vel=DYN["p"] + 4, hair=(0, -6))
    pno.line(s.at(44), "B4:3 | C5:3 | C5:1.5 E5:1.5 | D5:1.5 C5:1.5 |", vel=DYN["p"])
    s.breathe([11, 19, 27, 35, 43, 47], slow=0.9)
    melody_check(s, pno, s.at(4), A)
    melody_check(s, pno, s.at(12), B, "B")
    return s, s.at(48)


def s_06_piano():
    # F-sharp minor prelude: restless sixteenths, a long line on top.
    s = Song("S_06_piano", 84)
    pno = s.part("piano", PIANO, 0, vol=110, reverb=66, human=(8, 4))
    A = prog("F#m | Dmaj7 | Bm7 | C#7 | F#m | F#m/E | D | C#7sus4:2 C#7:2", 4)
    B = prog("Bm | E7 | Amaj7 | Dmaj7 | G#m7b5 | C#7 | F#m | C#7", 4)
    C = prog("Bm | C#7 | D | E | F#m | Bm/D | G#m7b5:2 C#7:2 | C#7", 4)
    mel_a = ("C#6:2 A5:2 | F#6:3 E6:1 | D6:2 B5:2 | E#5:4 | C#6:2 F#6:2 | E6:2 C#6:2 |"
             " F#6:1.5 E6:0.5 D6:2 | F#5:2 E#5:2 |")
    mel_b = ("D6:2 F#6:2 | G#6:2 D6:2 | C#6:3 E6:1 | F#6:2 A6:2 | F#6:2 D6:2 | E#6:2 C#6:2 |"
             " C#6:2 A5:2 | G#5:4 |")
    mel_c = ("D6:2 F#6:2 | G#6:2 E#6:2 | A6:2 F#6:2 | B6:2 G#6:2 | A6:3 F#6:1 | F#6:2 D6:2 |"
             " D6:2 C#6:2 | C#6:4 |")
    plan = [(0, A, mel_a, 40, DYN["mp"], (-6, 6)), (8, B, mel_b, 44, DYN["mf"], (0, 4)),
            (16, A, mel_a, 46, DYN["mf"], (0, 8)), (24, C, mel_c, 52, DYN["f"], (0, 6)),
            (32, A, mel_a, 38, DYN["mp"], (0, -12))]
    for bar, P, mel, v, mv, hair in plan:
        at = s.at(bar)
        figure(pno, at, P, 54, 69, [0, 1, 2, 1, 0, 2, 1, 2], 0.25, v)
        for off, dur, ch in P:
            b = ch.bass_note(30)
            t = 0.0
            while t < dur - 1e-6:
                pno.chord(at + off + t, [b, b + 12], min(2, dur - t), v + 10)
                t += 2
        pno.pedal_by(at, [(o + h, min(2, d - h), c) for o, d, c in P for h in (0, 2) if h < d])
        pno.line(at, mel, vel=mv, hair=hair, contour=0.3)
    s.breathe([31, 39], slow=0.9)
    return s, s.at(40)


BALLAD = [(0, 0, 4), (1, 1, 1), (1.5, 2, 0.5), (2, 3, 2), (3, 2, 1)]


def s_07_piano():
    # B minor ballad. The game starts it 500 ms in, so nothing sounds
    # before 0.66 s: one beat of lead with a sixteenth-note pickup at its end.
    s = Song("S_07_piano", 68, lead=1.0)
    pno = s.part("piano", PIANO, 0, vol=110, reverb=74, human=(10, 5))
    A = prog("Bm | Gmaj7 | D/F# | Em7:2 A7:2 | Bm | Gmaj7 | Em7 | F#7sus4:2 F#7:2", 4)
    B = prog("G | A | F#m7 | Bm | Em7 | A7 | Dmaj7 | F#7", 4)
    mel_a = ("B4:1.5 C#5:0.5 D5:1 F#5:1 | F#5:2 E5:1 D5:1 | A4:2 D5:1 F#5:1 |"
             " G5:1.5 F#5:0.5 E5:1 C#5:1 | D5:1.5 C#5:0.5 B4:1 D5:1 | B5:2 A5:1 G5:1 |"
             " G5:1 E5:1 D5:1 B4:1 | B4:2 A#4:1 F#4:1 |")
    mel_b = ("B4:1 D5:1 G5:1.5 F#5:0.5 | E5:2 C#5:1 A4:1 | A4:1 C#5:1 E5:1 F#5:1 |"
             " D5:3 F#4:1 | G4:1 B4:1 E5:1.5 D5:0.5 | C#5:2 G5:1 E5:1 |"
             " F#5:1.5 E5:0.5 D5:1 C#5:1 | A#4:2 C#5:2 |")
    plan = [(0, A, mel_a, 0, DYN["mp"], (-4, 4), 0), (8, B, mel_b, 0, DYN["mp"], (0, 8), 0),
            (16, A, mel_a, 12, DYN["mf"], (0, 4), 0), (24, B, mel_b, 0, DYN["mf"], (4, -14), -1)]
    pno.n(-0.25, "F#4", 0.25, DYN["mp"] - 4)
    for bar, P, mel, tr, v, hair, dbl in plan:
        at = s.at(bar)
        arp(pno, at, P, BALLAD, lo=35, vel=40 if bar < 16 else 46, accent=6)
        pno.pedal_by(at, P)
        pno.line(at, mel, vel=v, tr=tr, hair=hair, octave_double=dbl)
    s.breathe([7, 15, 23, 31], slow=0.9)
    melody_check(s, pno, 0, A)
    melody_check(s, pno, s.at(8), B, "B")
    return s, s.at(32)


ALBERTI = [(k * 0.5, [0, 3, 2, 3][k % 4], 0.5 if k else 2) for k in range(8)]


def s_09_piano():
    # E major, hopeful: an Alberti bass and a song-like tune.
    s = Song("S_09_piano", 76)
    pno = s.part("piano", PIANO, 0, vol=110, reverb=66, human=(8, 4))
    A = prog("E | B/D# | C#m | A | E/G# | F#m7 | A/B:2 B7:2 | E", 4)
    B = prog("A | B | G#m | C#m | F#m7 | B7 | Amaj7 | B7sus4:2 B7:2", 4)
    coda = prog("E | A/E | E | B7sus4:2 B7:2", 4)
    mel_a = ("G#4:1 B4:1 E5:1.5 D#5:0.5 | D#5:2 F#5:1 B4:1 | E5:1 C#5:1 G#5:1.5 F#5:0.5 |"
             " E5:2 C#5:2 | B4:1 E5:1 G#5:1 F#5:1 | E5:1.5 C#5:0.5 A4:2 |"
             " C#5:1 B4:1 A4:1 D#5:1 | E5:4 |")
    mel_b = ("C#5:1 E5:1 A5:1.5 G#5:0.5 | F#5:2 D#5:1 B4:1 | D#5:1 G#5:1 B5:1.5 A5:0.5 |"
             " G#5:2 E5:2 | A5:1 G#5:1 F#5:1 E5:1 | D#5:2 F#5:1 A5:1 | G#5:2 E5:1 C#5:1 |"
             " E5:2 D#5:2 |")
    plan = [(0, A, mel_a, 0, DYN["mp"], 0, 38), (8, A, mel_a, 12, DYN["mp"], 0, 40),
            (16, B, mel_b, 0, DYN["mf"], 0, 44), (24, A, mel_a, 0, DYN["mf"], -1, 42),
            (32, coda, "B5:4 | C#6:2 A5:2 | G#5:4 | r:4 |", 0, DYN["p"], 0, 36)]
    for bar, P, mel, tr, v, dbl, lv in plan:
        at = s.at(bar)
        arp(pno, at, P, ALBERTI, lo=40, vel=lv, accent=4)
        pno.pedal_by(at, P)
        pno.line(at, mel, vel=v, tr=tr, octave_double=dbl, hair=(-2, 6) if bar < 24 else (4, -8))
    s.breathe([7, 15, 23, 31, 35])
    melody_check(s, pno, 0, A)
    melody_check(s, pno, s.at(16), B, "B")
    return s, s.at(36)


def s_10_piano():
    # The last ending: a D minor song that comes back in D major.
    s = Song("S_10_piano", 60)
    pno = s.part("piano", PIANO, 0, vol=110, reverb=80, human=(10, 4))
    intro = prog("Dm | Gm/D | Dm | A7/C#", 4)
    A = prog("Dm | Am/C | Bb | F/A | Gm | Dm/F | Em7b5 | A7", 4)
    B = prog("D | A/C# | Bm | F#m/A | G | D/F# | Em7:2 A7:2 | D", 4)
    coda = prog("D | G/D | Gm/D | A7sus4:2 A7:2", 4)
    mel_a = ("F5:2 E5:1 D5:1 | E5:2 C5:2 | D5:1.5 C5:0.5 Bb4:2 | A4:2 C5:1 F5:1 |"
             " G5:2 F5:1 D5:1 | A5:2 F5:1 D5:1 | G5:1 E5:1 Bb4:1 D5:1 | C#5:3 r:1 |")
    mel_b = ("F#5:2 E5:1 D5:1 | E5:2 C#5:2 | D5:1.5 C#5:0.5 B4:2 | A4:2 C#5:1 F#5:1 |"
             " G5:2 F#5:1 D5:1 | A5:2 F#5:1 D5:1 | G5:1 E5:1 C#5:1 E5:1 | D5:4 |")
    v4 = (pno, pno, pno, pno)
    rolled(pno, 0, intro, 38, 48)
    pno.pedal_by(0, intro)
    pno.line(0, "r:4 | r:2 A4:2 | D5:4 | C#5:2 E5:2 |", vel=DYN["mp"])
    rolled(pno, s.at(4), A, 38, 40)
    pno.pedal_by(s.at(4), A)
    pno.line(s.at(4), mel_a, vel=DYN["mp"], hair=(-4, 4))
    chorale(v4, s.at(12), mel_a, A, bass_lo=38, bass_hi=50, vel=DYN["mp"], hair=(0, 6), tr=12)
    pno.pedal_by(s.at(12), A)
    chorale(v4, s.at(20), mel_b, B, bass_lo=38, bass_hi=50, vel=DYN["mf"], hair=(0, 8))
    pno.pedal_by(s.at(20), B)
    out = chorale(v4, s.at(28), mel_b, B, bass_lo=38, bass_hi=50, vel=DYN["f"], hair=(0, -16), tr=12)
    for st, d, ks in out:
        if d >= 2:
            pno.n(st, ks[0] - 12, d, DYN["mf"])
    pno.pedal_by(s.at(28), B)
    rolled(pno, s.at(36), coda, 38, 38, every=4)
    pno.pedal_by(s.at(36), coda)
    pno.line(s.at(36), "F#5:4 | G5:2 B5:2 | Bb5:4 | G5:2 E5:2 |", vel=DYN["p"], hair=(0, -6))
    s.breathe([11, 19, 27, 35], slow=0.9)
    melody_check(s, pno, s.at(4), A)
    return s, s.at(40)


PIECES = {
    "S_menu": s_menu,
    "S_bgm": s_bgm,
    "S_ghost": s_ghost,
    "S_bgm2": s_bgm2,
    "S_bgm3": s_bgm3,
    "S_shengMing": s_shengMing,
    "S_sad1": s_sad1,
    "S_sad2": s_sad2,
    "S_happy1": s_happy1,
    "S_happy2": s_happy2,
    "S_houRiTan": s_houRiTan,
    "S_weiXian1": s_weiXian1,
    "S_weiXian2": s_weiXian2,
    "S_weiXian3": s_weiXian3,
    "S_worry": s_worry,
    "S_jingBao": s_jingBao,
    "S_thunder": s_thunder,
    "S_heart": s_heart,
    "S_01_piano": s_01_piano,
    "S_03_piano": s_03_piano,
    "S_04_piano": s_04_piano,
    "S_05_piano": s_05_piano,
    "S_06_piano": s_06_piano,
    "S_07_piano": s_07_piano,
    "S_09_piano": s_09_piano,
    "S_10_piano": s_10_piano,
}

# Per-piece level trim (a factor on every channel volume), set by rendering
# each piece with TimGM6mb and matching loudness: calm pieces sit together,
# danger and alarm pieces a few dB above them.
LEVELS = {
    "S_menu": 0.766,
    "S_bgm": 1.473,
    "S_ghost": 1.547,
    "S_bgm2": 1.027,
    "S_bgm3": 1.231,
    "S_shengMing": 0.598,
    "S_sad1": 1.024,
    "S_sad2": 1.573,
    "S_happy1": 0.84,
    "S_happy2": 0.858,
    "S_houRiTan": 0.91,
    "S_weiXian1": 0.97,
    "S_weiXian2": 0.801,
    "S_weiXian3": 0.675,
    "S_worry": 1.13,
    "S_jingBao": 0.626,
    "S_thunder": 0.792,
    "S_heart": 0.982,
    "S_01_piano": 1.277,
    "S_03_piano": 1.407,
    "S_04_piano": 1.248,
    "S_05_piano": 1.38,
    "S_06_piano": 1.199,
    "S_07_piano": 1.415,
    "S_09_piano": 1.385,
    "S_10_piano": 1.181,
}


def main(argv):
    names = argv[1:] or list(PIECES)
    total = 0
    for name in names:
        song, end = PIECES[name]()
        song.master = LEVELS.get(name, 1.0)
        secs, size = song.write(end)
        total += size
        print("%-12s %6.1f s  %6d bytes" % (name, secs, size))
    print("music: %d files, %d bytes" % (len(names), total))


if __name__ == "__main__":
    main(sys.argv)
