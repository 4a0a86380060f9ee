#!/usr/bin/env python3
"""Synthesises the game's sounds into assets/Sounds as 16-bit mono WAV files.

Every sound is made here from sine waves and seeded noise, so the output is the same on every
run. Usage: tools/sounds/make_sounds.py [output folder]
"""

import collections
import functools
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
    """A note name such as "A4", "Bb3" or "F#5" as a frequency."""
    return midi_frequency(midi_note(name))


def midi_note(name):
    letters = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
    accidental = {"#": 1, "b": -1}.get(name[1], 0)
    return letters[name[0]] + accidental + 12 * (int(name[1 + abs(accidental):]) + 1)


def midi_frequency(number):
    return 440.0 * 2 ** ((number - 69) / 12)


def chime(freq, seconds, gain=1.0):
    return [s * gain for s in envelope(tone(freq, seconds, (1.0, 0.4, 0.15)), 0.004)]


def card(seed, seconds=0.09, smooth=0.55):
    return envelope(noise(seconds, seed, smooth), 0.002)


def sweep(low, high, seconds):
    return envelope(tone(low, seconds, (1.0, 0.2), glide=high / low - 1.0), 0.01)


def clicks(times, seed):
    return mix(*[(t, card(seed + i, 0.02, 0.2), 0.8) for i, t in enumerate(times)])


# Music: pieces of eight-bar sections over chord progressions, rendered as one long loop. Each
# section sets its layers (pad, bass figure, arpeggio figure, drums) and its melody, which comes
# from a seeded theme so that a section heard again brings back its tune: `melody` is a (theme,
# variant) pair of seeds, or None for a section without one.

Section = collections.namedtuple("Section", "chords melody arp bass pad drums")

# Arpeggio figures: eight eighth notes, indices into the chord's tones (3 is the root an octave up).
ARPEGGIOS = {"rise": (0, 1, 2, 3, 0, 1, 2, 3), "wave": (0, 1, 2, 3, 2, 1, 2, 1), "broken": (0, 2, 1, 3, 0, 2, 1, 2)}
# Bass figures: (beat, beats, 0 for the root or 1 for the fifth).
BASSES = {
    "whole": ((0, 4, 0),),
    "halves": ((0, 2, 0), (2, 2, 1)),
    "pulse": ((0, 1, 0), (1, 1, 0), (2, 1, 1), (3, 1, 0)),
    "drive": tuple((i / 2, 0.5, 1 if i == 7 else 0) for i in range(8)),
}
# Drum hits: (beat, instrument).
DRUMS = {"hats": tuple((i + 0.5, "hat") for i in range(4)),
         "full": ((0, "kick"), (2, "kick")) + tuple((i + 0.5, "hat") for i in range(4))}
RHYTHMS = ((2, 2), (1, 1, 2), (2, 1, 1), (1, 1, 1, 1), (3, 1), (1.5, 0.5, 2), (1, 0.5, 0.5, 2))
CADENCES = ((4,), (2, 2), (3, 1))
MAJOR, MINOR = (0, 2, 4, 5, 7, 9, 11), (0, 2, 3, 5, 7, 8, 10)


def triad(symbol):
    """The pitch classes of a chord symbol such as "C", "Am" or "Bb": root, third, fifth."""
    minor = symbol.endswith("m")
    root = midi_note(symbol.rstrip("m") + "0") % 12
    return root, (root + (3 if minor else 4)) % 12, (root + 7) % 12


def notes_between(classes, low, high):
    return [n for n in range(low, high + 1) if n % 12 in classes]


def bar_scale(key, scale, chord):
    """The key's scale over a chord, without the notes a semitone from a chord tone: melody notes
    never rub against the harmony (over A in D minor this gives A, C#, E, G)."""
    classes = {(key + step) % 12 for step in scale}
    clashing = {c for c in classes if any((c - t) % 12 in (1, 11) for t in chord)}
    return (classes - clashing) | set(chord)


def nearest(candidates, pitch):
    return min(candidates, key=lambda n: (abs(n - pitch), n))


def phrase_shape(rng):
    """Four bars of (rhythm, scale steps), the last one a cadence."""
    bars = []
    for bar in range(4):
        rhythm = rng.choice(CADENCES if bar == 3 else RHYTHMS)
        bars.append((rhythm, [rng.choice((-3, -2, -1, -1, 0, 1, 1, 2, 3)) for _ in rhythm]))
    return bars


def melody(chords, key, scale, low, high, theme, variant):
    """Two four-bar phrases as (beat, beats, midi note). The second phrase takes the first one's
    shape over its own chords, from its third bar on the variant's shape when that differs."""
    first = phrase_shape(random.Random(theme))
    second = first[:2] + phrase_shape(random.Random(variant))[2:]
    pitch = (low + high) // 2
    notes = []
    for bar, (rhythm, steps) in enumerate(first + second):
        chord = triad(chords[bar])
        scale_notes = notes_between(bar_scale(key, scale, chord), low, high)
        chord_notes = notes_between(chord, low, high)
        beat = 0
        for i, (beats, step) in enumerate(zip(rhythm, steps)):
            index = scale_notes.index(nearest(scale_notes, pitch)) + step
            if not 0 <= index < len(scale_notes):
                index -= 2 * step
            pitch = scale_notes[max(0, min(len(scale_notes) - 1, index))]
            if i == 0 or bar % 4 == 3:
                pitch = nearest(chord_notes, pitch)
            notes.append((bar * 4 + beat, beats, pitch))
            beat += beats
    return notes


@functools.lru_cache(maxsize=None)
def instrument(kind, pitch, seconds):
    """One note of an instrument, cached: the pieces repeat notes a lot."""
    freq = midi_frequency(pitch)
    if kind == "lead":
        samples = envelope(tone(freq, seconds, (1.0, 0.3, 0.1), vibrato=0.004), 0.03)
    elif kind == "pluck":
        samples = chime(freq, seconds)
    elif kind == "bass":
        samples = envelope(tone(freq, seconds, (1.0, 0.45, 0.2)), 0.01)
    elif kind == "pad":
        samples = swell(tone(freq, seconds, (1.0, 0.2)))
    elif kind == "kick":
        samples = envelope(tone(75, 0.2, (1.0,), glide=-0.5), 0.002)
    else:
        samples = card(pitch, 0.04, 0.1)
    return tuple(samples)


def swell(samples):
    """Rises over the first quarter, holds, and fades over the last third: a sustained pad."""
    n = len(samples)
    rise, fall = max(1, n // 4), max(1, n // 3)
    return [s * min(1.0, i / rise, (n - i) / fall) for i, s in enumerate(samples)]


def music(beat, key, scale, melody_range, sections, seed):
    """Renders the sections as one loop: notes that ring past the end sound again at its start, so
    the loop joins without a click."""
    rng = random.Random(seed)
    total_beats = 4 * sum(len(section.chords) for section in sections)
    track = [0.0] * int(round(RATE * beat * total_beats))

    def play(kind, pitch, at_beat, beats, gain):
        start = int(round(RATE * beat * at_beat))
        for i, v in enumerate(instrument(kind, pitch, round(beat * beats, 6))):
            track[(start + i) % len(track)] += v * gain

    first_bar = 0
    for section in sections:
        if section.melody:
            for at, beats, pitch in melody(section.chords, key, scale, *melody_range, *section.melody):
                play("lead", pitch, first_bar * 4 + at, beats * 1.2, 0.30)
        for bar, symbol in enumerate(section.chords):
            at = (first_bar + bar) * 4
            chord = triad(symbol)
            if section.pad:
                for pitch in notes_between(chord, 55, 66):
                    play("pad", pitch, at, 4.4, 0.09)
            root = nearest(notes_between(chord[:1], 36, 47), 40)
            for offset, beats, fifth in BASSES[section.bass]:
                play("bass", root + 7 * fifth, at + offset, beats, 0.32)
            if section.arp:
                tones = notes_between(chord, 64, 75)[:3]
                tones.append(tones[0] + 12)
                for step, index in enumerate(ARPEGGIOS[section.arp]):
                    play("pluck", tones[index], at + step / 2, 0.9, 0.12 + 0.04 * rng.random())
            for offset, kind in DRUMS.get(section.drums, ()):
                play(kind, rng.randrange(1000) if kind == "hat" else 0, at + offset, 0.5, 0.35 if kind == "kick" else 0.05)
        first_bar += len(section.chords)
    return track


MENU_A = ("C", "Am", "F", "G", "C", "Am", "Dm", "G")
MENU_B = ("F", "G", "Em", "Am", "F", "G", "C", "G")
MENU_C = ("Am", "Em", "F", "C", "Dm", "Am", "F", "G")
MENU = [
    Section(MENU_A, None, "rise", "whole", True, None),
    Section(MENU_A, (1, 1), "rise", "whole", True, None),
    Section(MENU_B, (2, 2), "broken", "halves", False, "hats"),
    Section(MENU_A, (1, 3), "wave", "halves", True, "hats"),
    Section(MENU_C, (4, 4), None, "whole", True, None),
    Section(MENU_B, (2, 5), "broken", "pulse", False, "hats"),
]
LEVEL_A = ("Dm", "Bb", "F", "C", "Dm", "Bb", "Gm", "A")
LEVEL_B = ("Gm", "Dm", "Bb", "F", "Gm", "C", "F", "A")
LEVEL_C = ("Bb", "C", "Dm", "Dm", "Bb", "C", "A", "A")
LEVEL = [
    Section(LEVEL_A, None, "rise", "pulse", True, "hats"),
    Section(LEVEL_A, (11, 11), "rise", "drive", False, "full"),
    Section(LEVEL_B, (12, 12), "broken", "drive", False, "full"),
    Section(LEVEL_A, (11, 13), "wave", "pulse", True, "hats"),
    Section(LEVEL_C, (14, 14), None, "whole", True, None),
    Section(LEVEL_C, (14, 15), "broken", "halves", True, "hats"),
    Section(LEVEL_B, (12, 16), "broken", "drive", False, "full"),
    Section(LEVEL_A, (11, 11), "wave", "pulse", False, "full"),
]


SOUNDS = {
    "menuMusic": lambda: music(0.5, 0, MAJOR, (67, 88), MENU, 1),
    "levelMusic": lambda: music(0.4, 2, MINOR, (69, 89), LEVEL, 2),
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


# The music plays for minutes under the effects, so its level is set by loudness (RMS) rather than
# by its peaks, a little below the typical effect (-14 to -20 dBFS); the sound configuration's
# volumes then put it further back.
MUSIC_RMS_DBFS = -18.0
MAX_PEAK = 10 ** (-1.0 / 20)


def music_peak(samples):
    """The peak level that gives the music its RMS, refused when the peaks would reach -1 dBFS."""
    peak = max(abs(s) for s in samples)
    rms = math.sqrt(sum(s * s for s in samples) / len(samples))
    level = 10 ** (MUSIC_RMS_DBFS / 20) * peak / rms
    if level > MAX_PEAK:
        sys.exit(f"make_sounds: the music's peaks are too high for its loudness ({20 * math.log10(level):.1f} dBFS)")
    return level


def write(path, samples, level):
    """Writes the samples scaled to the given peak, and returns the peak and RMS in dBFS."""
    peak = max(1e-9, max(abs(s) for s in samples))
    values = [int(round(s / peak * level * 32767)) for s in samples]
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(struct.pack(f"<{len(values)}h", *values))
    rms = math.sqrt(sum(v * v for v in values) / len(values))
    return 20 * math.log10(max(abs(v) for v in values) / 32768), 20 * math.log10(max(1.0, rms) / 32768)


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "assets" / "Sounds"
    folder.mkdir(parents=True, exist_ok=True)
    print(f"{'sound':16} {'seconds':>8} {'peak dBFS':>10} {'RMS dBFS':>9}")
    for name, make in SOUNDS.items():
        samples = make()
        peak, rms = write(folder / f"{name}.wav", samples, music_peak(samples) if name.endswith("Music") else 0.8)
        print(f"{name:16} {len(samples) / RATE:8.2f} {peak:10.1f} {rms:9.1f}")
    print(f"{len(SOUNDS)} sounds written to {folder}")


if __name__ == "__main__":
    main()
