#!/usr/bin/env python3
"""Synthesises the game's sounds into assets/Sounds as 16-bit mono WAV files.

Every sound is made here from sine waves and seeded noise, so the output is the same on every
run. Usage: tools/sounds/make_sounds.py [output folder]
"""

import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 22050


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def envelope(samples, attack=0.005, release=None):
    """Linear attack, then an exponential fall to silence over the rest (or `release` seconds)."""
    n = len(samples)
    a = max(1, int(RATE * attack))
    r = n - a if release is None else max(1, int(RATE * release))
    out = []
    for i, s in enumerate(samples):
        if i < a:
            g = i / a
        else:
            t = (i - a) / max(1, r)
            g = math.exp(-5.0 * t) if t < 1.0 else 0.0
        out.append(s * g)
    return out


def tone(freq, seconds, harmonics=(1.0,), glide=0.0, vibrato=0.0):
    """A tone with the given harmonic weights; `glide` moves the pitch by that ratio over its length."""
    n = int(RATE * seconds)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / n
        f = freq * (1.0 + glide * t) * (1.0 + vibrato * math.sin(2 * math.pi * 6 * i / RATE))
        phase += 2 * math.pi * f / RATE
        out.append(sum(w * math.sin(k * phase) for k, w in enumerate(harmonics, 1)))
    peak = sum(abs(w) for w in harmonics)
    return [s / peak for s in out]


def noise(seconds, seed, smooth=0.0):
    """White noise through a one-pole low-pass; `smooth` near 1 gives a duller sound."""
    rng = random.Random(seed)
    out = []
    last = 0.0
    for _ in range(int(RATE * seconds)):
        last = smooth * last + (1.0 - smooth) * rng.uniform(-1.0, 1.0)
        out.append(last)
    peak = max(1e-9, max(abs(s) for s in out))
    return [s / peak for s in out]


def mix(*parts):
    """Sums (offset seconds, samples, gain) parts into one track."""
    length = max(int(RATE * off) + len(s) for off, s, _ in parts)
    out = [0.0] * length
    for off, s, g in parts:
        start = int(RATE * off)
        for i, v in enumerate(s):
            out[start + i] += v * g
    return out


def note(name):
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]] + (int(name[1:]) - 4) * 12
    return 440.0 * 2 ** (semis / 12)


def chime(freq, seconds, gain=1.0):
    return [s * gain for s in envelope(tone(freq, seconds, (1.0, 0.4, 0.15)), 0.004)]


def card(seed, seconds=0.09, smooth=0.55):
    return envelope(noise(seconds, seed, smooth), 0.002)


def music(chords, beat, seed):
    """A loop of arpeggiated chords over a soft bass; ends where it began, so it loops cleanly."""
    rng = random.Random(seed)
    parts = []
    t = 0.0
    for chord in chords:
        root = note(chord[0]) / 2
        parts.append((t, envelope(tone(root, beat * 4, (1.0, 0.3)), 0.02, beat * 4), 0.35))
        for step in range(8):
            pitch = note(chord[rng.choice((0, 1, 2, 1))] if step % 2 else chord[step // 2 % 3])
            parts.append((t + step * beat / 2, chime(pitch, beat * 0.9), 0.22))
        t += beat * 4
    track = mix(*parts)
    track = track[: int(RATE * t)]
    fade = int(RATE * 0.01)
    for i in range(fade):
        track[i] *= i / fade
        track[-1 - i] *= i / fade
    return track


def sweep(low, high, seconds):
    return envelope(tone(low, seconds, (1.0, 0.2), glide=high / low - 1.0), 0.01)


def clicks(times, seed):
    return mix(*[(t, card(seed + i, 0.02, 0.2), 0.8) for i, t in enumerate(times)])


SOUNDS = {
    "menuMusic": lambda: music([("C4", "E4", "G4"), ("A3", "C4", "E4"), ("F3", "A3", "C4"), ("G3", "B3", "D4")], 0.5, 1),
    "levelMusic": lambda: music([("D4", "F4", "A4"), ("B3", "D4", "F4"), ("G3", "B3", "D4"), ("A3", "C4", "E4")], 0.4, 2),
    "boxOpen": lambda: mix((0.0, sweep(300, 900, 0.35), 0.6), (0.25, chime(note("E6"), 0.3), 0.4),
                           (0.32, chime(note("B6"), 0.3), 0.3)),
    "tapBtn": lambda: envelope(tone(1200, 0.05, (1.0, 0.3)), 0.001),
    "windowOpen": lambda: mix((0.0, envelope(noise(0.25, 3, 0.9), 0.08), 0.5), (0.0, sweep(400, 700, 0.2), 0.25)),
    "addCard1": lambda: card(11),
    "addCard2": lambda: card(12, 0.1, 0.65),
    "addCard3": lambda: card(13, 0.08, 0.45),
    "dealDeck": lambda: mix(*[(i * 0.07, card(20 + i), 0.7) for i in range(8)]),
    "dealCard": lambda: card(30, 0.12, 0.6),
    "flipCard1": lambda: mix((0.0, card(41, 0.06, 0.4), 0.7), (0.0, chime(900, 0.06), 0.2)),
    "flipCard2": lambda: mix((0.0, card(42, 0.06, 0.5), 0.7), (0.0, chime(1000, 0.06), 0.2)),
    "flipCard3": lambda: mix((0.0, card(43, 0.07, 0.45), 0.7), (0.0, chime(820, 0.06), 0.2)),
    "correctWord": lambda: mix((0.0, chime(note("C5"), 0.3), 0.6), (0.12, chime(note("G5"), 0.35), 0.6)),
    "rejectWord": lambda: mix((0.0, envelope(tone(330, 0.15, (1.0, 0.5, 0.3)), 0.005), 0.5),
                              (0.12, envelope(tone(247, 0.2, (1.0, 0.5, 0.3)), 0.005), 0.5)),
    "useTip": lambda: mix(*[(i * 0.06, chime(note(n), 0.25), 0.45) for i, n in enumerate(("C6", "E6", "G6", "C7"))]),
    "lockUnlock": lambda: mix((0.0, card(50, 0.03, 0.1), 0.8), (0.06, chime(2200, 0.12), 0.4),
                              (0.08, card(51, 0.03, 0.1), 0.6)),
    "shuffleCard": lambda: mix(*[(i * 0.045, card(60 + i, 0.06, 0.5), 0.5) for i in range(10)]),
    "hummerHit": lambda: mix((0.0, envelope(tone(90, 0.25, (1.0, 0.4), glide=-0.4), 0.002), 0.9),
                             (0.0, card(70, 0.04, 0.3), 0.5)),
    "hummerExplosion": lambda: mix((0.0, envelope(noise(0.7, 71, 0.8), 0.003), 0.9),
                                   (0.0, envelope(tone(60, 0.5, (1.0,), glide=-0.5), 0.003), 0.6)),
    "searchWord": lambda: mix((0.0, sweep(500, 1500, 0.4), 0.5), (0.3, chime(note("A6"), 0.25), 0.35)),
    "reviveElapsed": lambda: clicks([0.0, 0.25, 0.5, 0.75], 80),
    "levelCompleted": lambda: mix(*[(i * 0.15, chime(note(n), 0.6 if i == 3 else 0.3), 0.5)
                                    for i, n in enumerate(("C5", "E5", "G5", "C6"))]),
    "starProgress": lambda: chime(note("E6"), 0.2, 0.8),
    "starGive": lambda: mix((0.0, chime(note("G5"), 0.35), 0.5), (0.05, chime(note("D6"), 0.3), 0.4)),
    "starFly": lambda: mix((0.0, envelope(noise(0.3, 90, 0.7), 0.05), 0.35), (0.0, sweep(1200, 2000, 0.25), 0.25)),
    "wheelSpin": lambda: clicks([0.6 * (1 - (1 - i / 14) ** 1.6) for i in range(15)], 100),
    "wheelPrize": lambda: mix(*[(0.0, chime(note(n), 0.8), 0.35) for n in ("C5", "E5", "G5", "C6")]),
    "wheelLevelup": lambda: mix(*[(i * 0.1, chime(note(n), 0.4), 0.45)
                                  for i, n in enumerate(("G4", "C5", "E5", "G5", "C6"))]),
}


def write(path, samples, level=0.8):
    peak = max(1e-9, max(abs(s) for s in samples))
    frames = b"".join(struct.pack("<h", int(round(s / peak * level * 32767))) for s in samples)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "assets" / "Sounds"
    folder.mkdir(parents=True, exist_ok=True)
    for name, make in SOUNDS.items():
        write(folder / f"{name}.wav", make(), 0.6 if name.endswith("Music") else 0.8)
    print(f"{len(SOUNDS)} sounds written to {folder}")


if __name__ == "__main__":
    main()
