#!/usr/bin/env python3
"""Synthesises the demo game's sound effects, music and ambient loop into data/audio/.

    python3 tools/content/build_sounds.py <repository root>

Every sound is made from sox's tone generators (sine, triangle, plucked string, noise), placed in time and mixed
with sox, and encoded to Ogg Vorbis with oggenc. sox runs in repeatable mode (-R) and oggenc is given a fixed
stream serial number per file, so two runs give identical bytes.

Music tracks and the ambient loop are made to loop without a seam: the part of the sound that rings on after
the loop's length is folded back onto its start.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import zlib

SFX_RATE = 44100
MUSIC_RATE = 22050

# Equal-tempered pitches by name, octave 4 holding A4 = 440 Hz.
NOTE_INDEX = {"C": -9, "C#": -8, "Db": -8, "D": -7, "D#": -6, "Eb": -6, "E": -5, "F": -4, "F#": -3, "Gb": -3,
              "G": -2, "G#": -1, "Ab": -1, "A": 0, "A#": 1, "Bb": 1, "B": 2}


def hz(name):
    """Frequency of a note written like "A4", "F#5" or "Bb3"."""
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2.0 ** ((NOTE_INDEX[pitch] + 12 * (octave - 4)) / 12.0)


class Studio:
    """Renders notes and noises into numbered WAV files in a scratch folder, and mixes them."""

    def __init__(self, folder, rate):
        self.folder = folder
        self.rate = rate
        self.count = 0

    def path(self):
        self.count += 1
        return os.path.join(self.folder, "part%05d.wav" % self.count)

    def sox(self, *args):
        subprocess.run(["sox", "-R", "-V1"] + [str(a) for a in args], check=True)

    def generate(self, seconds, voice, effects=()):
        """A mono WAV made by sox's synth: voice is a list like ["sine", 440] or ["sine", 440, "sine", "mix", 880]."""
        out = self.path()
        self.sox("-n", "-r", self.rate, "-c", 1, "-b", 16, out, "synth", "%.4f" % seconds, *voice, *effects)
        return out

    def mix(self, parts, effects=()):
        """Sums (wav, start seconds, gain dB) parts into one WAV, each delayed to its start."""
        placed = []
        for wav, start, gain in parts:
            if start > 0 or gain != 0:
                moved = self.path()
                self.sox(wav, moved, "gain", "%.2f" % gain, "pad", "%.4f" % start)
                placed.append(moved)
            else:
                placed.append(wav)
        out = self.path()
        if len(placed) == 1:
            self.sox(placed[0], out, *effects)
            return out
        # Mix in batches: sox keeps every input open at once.
        while len(placed) > 24:
            batch, placed = placed[:24], placed[24:]
            merged = self.path()
            self.sox("-m", *sum((["-v", "1"] + [p] for p in batch), []), merged)
            placed.append(merged)
        self.sox("-m", *sum((["-v", "1"] + [p] for p in placed), []), out, *effects)
        return out

    def process(self, wav, *effects):
        out = self.path()
        self.sox(wav, out, *effects)
        return out

    # Instruments -----------------------------------------------------------------------------------------

    def bell(self, freq, seconds=1.2):
        """A soft glass bell: a few harmonics, each dying away faster than the one below it."""
        partials = [(1.0, 0.0, 1.0), (2.0, -9.0, 0.55), (3.0, -16.0, 0.35), (4.16, -22.0, 0.2)]
        parts = []
        for ratio, gain, length in partials:
            if freq * ratio >= self.rate / 2.2:
                continue
            wav = self.generate(seconds * length, ["sine", "%.3f" % (freq * ratio)],
                                ["fade", "l", 0.004, "%.4f" % (seconds * length), "%.4f" % (seconds * length - 0.004)])
            parts.append((wav, 0.0, gain))
        return self.mix(parts)

    def pluck(self, freq, seconds=1.6):
        """A harp-like plucked string, slightly darkened."""
        return self.generate(seconds, ["pluck", "%.3f" % freq],
                             ["lowpass", 3200, "fade", "q", 0.002, "%.4f" % seconds, 0.3])

    def pad(self, freqs, seconds):
        """A soft sustained chord: triangle waves swelling in and out, with a slow tremolo."""
        parts = []
        for freq in freqs:
            wav = self.generate(seconds, ["triangle", "%.3f" % freq, "sine", "mix", "%.3f" % (freq * 1.003)],
                                ["lowpass", 900, "tremolo", 0.35, 12, "fade", "h", "%.4f" % (seconds * 0.35),
                                 "%.4f" % seconds, "%.4f" % (seconds * 0.45)])
            parts.append((wav, 0.0, -6.0))
        return self.mix(parts)

    def bass(self, freq, seconds):
        return self.generate(seconds, ["sine", "%.3f" % freq, "triangle", "mix", "%.3f" % freq],
                             ["lowpass", 400, "fade", "l", 0.02, "%.4f" % seconds, "%.4f" % (seconds * 0.8)])


def encode(studio, wav, target, serial, quality, loop_seconds=None, head_effects=(), tail_effects=(), peak_db=None):
    """Encodes wav into target as Ogg Vorbis; with loop_seconds, folds everything after that length back onto
    the start first (the start given head_effects, the folded part tail_effects), so the result loops without
    a seam."""
    if loop_seconds is not None:
        head = studio.process(wav, "trim", 0, "%.4f" % loop_seconds, *head_effects)
        tail = studio.process(wav, "trim", "%.4f" % loop_seconds, *tail_effects)
        wav = studio.mix([(head, 0.0, 0.0), (tail, 0.0, 0.0)], ["trim", 0, "%.4f" % loop_seconds])
    if peak_db is None:
        peak_db = -1.5 if loop_seconds is None else -3.0
    normalised = studio.process(wav, "gain", "-n", peak_db)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    subprocess.run(["oggenc", "-Q", "--serial", str(serial), "-q", str(quality), "-o", target, normalised],
                   check=True)


def serial_for(name):
    """A fixed Ogg stream serial number for each file, taken from its name."""
    return zlib.crc32(name.encode("ascii")) & 0x7FFFFFFF


# ----------------------------------------------------------------------------------------------------------
# Sound effects


def ring_out(reverberance, seconds, fade_out=0.2):
    """Effects that end a sound effect: a little room, rung out and cut to its length with a short fade so it
    never ends in a click."""
    return ["pad", 0, 1, "reverb", reverberance, 50, 60, "trim", 0, seconds, "fade", "q", 0, seconds, fade_out]


def sfx_find(s):
    """An item found: two bright bell notes a fifth apart and a faint sparkle above."""
    return s.mix([(s.bell(hz("E6"), 0.9), 0.0, -2.0), (s.bell(hz("B6"), 1.0), 0.085, 0.0),
                  (s.bell(hz("E7"), 0.6), 0.17, -10.0)], ring_out(30, 1.3, 0.2))


def sfx_fit(s):
    """A button press or a piece dropping into place: a soft wooden tock with a little ring."""
    knock = s.generate(0.09, ["sine", "620-240"], ["fade", "l", 0.001, 0.09, 0.08])
    thump = s.generate(0.03, ["brownnoise"], ["lowpass", 1200, "fade", "l", 0.001, 0.03, 0.028])
    ring = s.bell(hz("A5"), 0.25)
    return s.mix([(knock, 0.0, 0.0), (thump, 0.0, -4.0), (ring, 0.005, -16.0)],
                 ring_out(15, 0.3, 0.1))


def sfx_fail(s):
    """A miss: two gentle falling notes, low and muted, never harsh."""
    first = s.generate(0.2, ["triangle", "%.2f-%.2f" % (hz("G4"), hz("F#4"))],
                       ["lowpass", 1200, "fade", "q", 0.01, 0.2, 0.08])
    second = s.generate(0.34, ["triangle", "%.2f-%.2f" % (hz("E4"), hz("D#4"))],
                        ["lowpass", 1000, "fade", "q", 0.01, 0.34, 0.25])
    return s.mix([(first, 0.0, 0.0), (second, 0.16, 0.0)],
                 ring_out(20, 0.7, 0.2))


def sfx_correct(s):
    """A right move: a quick rising major arpeggio of bells."""
    notes = [("C6", 0.0), ("E6", 0.07), ("G6", 0.14), ("C7", 0.21)]
    return s.mix([(s.bell(hz(n), 0.8), t, -3.0 if i < 3 else -7.0) for i, (n, t) in enumerate(notes)],
                 ring_out(30, 1.2, 0.2))


def sfx_click(s):
    """A typed letter: a tiny dry tick."""
    tick = s.generate(0.012, ["whitenoise"], ["highpass", 2500, "fade", "l", 0.0005, 0.012, 0.011])
    tone = s.generate(0.03, ["sine", 1900], ["fade", "l", 0.001, 0.03, 0.028])
    return s.mix([(tick, 0.0, -3.0), (tone, 0.0, -12.0)], ["trim", 0, 0.05])


def sfx_hint(s):
    """A hint shown: a shimmering run up a pentatonic scale."""
    run = ["D6", "E6", "F#6", "A6", "B6", "D7", "E7", "F#7"]
    parts = [(s.bell(hz(n), 0.9), i * 0.045, -4.0 - i * 0.6) for i, n in enumerate(run)]
    return s.mix(parts, ring_out(50, 1.6, 0.2))


def sfx_congratulations1(s):
    """Well done: a harp flourish up the C major chord ending on a bright held chord."""
    parts = []
    for i, n in enumerate(["C5", "E5", "G5", "C6", "E6", "G6"]):
        parts.append((s.pluck(hz(n), 1.8), i * 0.07, -2.0))
    for n in ["C6", "E6", "G6", "C7"]:
        parts.append((s.bell(hz(n), 1.8), 0.45, -7.0))
    parts.append((s.pad([hz("C4"), hz("G4"), hz("E5")], 2.2), 0.4, -2.0))
    return s.mix(parts, ring_out(50, 2.8, 0.2))


def sfx_congratulations2(s):
    """Splendid: a dancing G major figure with a sparkling trill on top."""
    parts = []
    figure = [("G5", 0.0), ("B5", 0.09), ("D6", 0.18), ("B5", 0.27), ("D6", 0.36), ("G6", 0.45)]
    for n, t in figure:
        parts.append((s.pluck(hz(n), 1.5), t, -2.0))
    for i in range(8):
        parts.append((s.bell(hz("B6" if i % 2 == 0 else "D7"), 0.5), 0.5 + i * 0.06, -11.0))
    parts.append((s.bell(hz("G6"), 1.6), 1.0, -5.0))
    parts.append((s.pad([hz("G3"), hz("D4"), hz("B4")], 2.0), 0.45, -3.0))
    return s.mix(parts, ring_out(50, 2.8, 0.2))


def sfx_volume_feedback(s):
    """The options menu's sound-effects slider let go: one clear, round bell note to judge the level by."""
    return s.mix([(s.bell(hz("A5"), 0.7), 0.0, 0.0), (s.bell(hz("E6"), 0.5), 0.0, -12.0)],
                 ring_out(25, 0.8, 0.2))


SOUND_EFFECTS = [
    ("audio/sfx/find.ogg", sfx_find),
    ("audio/sfx/fit.ogg", sfx_fit),
    ("audio/sfx/fail.ogg", sfx_fail),
    ("audio/sfx/correct.ogg", sfx_correct),
    ("audio/sfx/click.ogg", sfx_click),
    ("audio/sfx/hint.ogg", sfx_hint),
    ("audio/sfx/congratulations1.ogg", sfx_congratulations1),
    ("audio/sfx/congratulations2.ogg", sfx_congratulations2),
    ("audio/sfx/volSliderFeedback.ogg", sfx_volume_feedback),
]

# ----------------------------------------------------------------------------------------------------------
# Music

# Chords as (bass note, chord tones from low to high).
CHORDS = {
    "D": ("D3", ["D4", "F#4", "A4", "D5", "F#5"]),
    "Bm": ("B2", ["B3", "D4", "F#4", "B4", "D5"]),
    "G": ("G2", ["G3", "B3", "D4", "G4", "B4"]),
    "A": ("A2", ["A3", "C#4", "E4", "A4", "C#5"]),
    "Em": ("E3", ["E4", "G4", "B4", "E5", "G5"]),
    "F#m": ("F#2", ["F#3", "A3", "C#4", "F#4", "A4"]),
    "Am": ("A2", ["A3", "C4", "E4", "A4", "C5"]),
    "F": ("F2", ["F3", "A3", "C4", "F4", "A4"]),
    "C": ("C3", ["C4", "E4", "G4", "C5", "E5"]),
    "G7": ("G2", ["G3", "B3", "D4", "F4", "G4"]),
    "E": ("E2", ["E3", "G#3", "B3", "E4", "G#4"]),
    "Dm": ("D3", ["D4", "F4", "A4", "D5", "F5"]),
    "Bb": ("Bb2", ["Bb3", "D4", "F4", "Bb4", "D5"]),
    "Gm": ("G2", ["G3", "Bb3", "D4", "G4", "Bb4"]),
    "A7": ("A2", ["A3", "C#4", "E4", "G4", "A4"]),
}


def main_menu_music(s):
    """A gentle harp piece in D major: eighth-note arpeggios over a soft pad, with a bell melody in its
    middle part. 16 bars at 84 beats a minute (45.7 s), looping back to its first bar."""
    beat = 60.0 / 84.0
    bar = 4 * beat
    progression = ["D", "Bm", "G", "A", "D", "Bm", "Em", "A", "G", "A", "F#m", "Bm", "G", "Em", "A", "D"]
    melody = {4: [("A5", 0), ("F#5", 2)], 5: [("D5", 0), ("F#5", 2), ("E5", 3)], 6: [("B5", 0), ("G5", 2)],
              7: [("A5", 0), ("C#6", 2)], 8: [("D6", 0), ("B5", 2)], 9: [("C#6", 0), ("A5", 2)],
              10: [("A5", 0), ("F#5", 2), ("E5", 3)], 11: [("D5", 0), ("F#5", 2)]}
    pattern = [0, 2, 3, 4, 3, 2, 1, 2]   # indexes into the chord tones, one per eighth note
    parts = []
    for index, name in enumerate(progression):
        start = index * bar
        bass_note, tones = CHORDS[name]
        parts.append((s.bass(hz(bass_note), bar * 1.1), start, -3.0))
        parts.append((s.pad([hz(t) for t in tones[:3]], bar * 1.15), start, -8.0))
        for step, tone in enumerate(pattern):
            accent = -4.0 if step in (0, 4) else -7.0
            parts.append((s.pluck(hz(tones[tone]), 1.6), start + step * beat / 2, accent))
        for note, beat_index in melody.get(index, []):
            parts.append((s.bell(hz(note), 1.8), start + beat_index * beat, -9.0))
    return s.mix(parts, ["reverb", 45, 50, 85]), len(progression) * bar


def scene_music(s):
    """A calm music-box waltz in A minor for the scenes: bass on the first beat, chord tones on the second
    and third, a slow bell melody above. 16 bars at 96 beats a minute (30 s), looping."""
    beat = 60.0 / 96.0
    bar = 3 * beat
    progression = ["Am", "F", "C", "G", "Am", "F", "E", "Am", "F", "G", "Em", "Am", "Dm", "G7", "C", "E"]
    melody = ["E5", "A5", "G5", "D5", "C5", "F5", "G#5", "A5", "A5", "B5", "G5", "E5", "F5", "D5", "E5", "B4"]
    parts = []
    for index, name in enumerate(progression):
        start = index * bar
        bass_note, tones = CHORDS[name]
        parts.append((s.bass(hz(bass_note), bar), start, -4.0))
        for step in (1, 2):
            for tone in tones[2:4]:
                parts.append((s.bell(hz(tone) * 2 if hz(tone) < 300 else hz(tone), 0.9), start + step * beat,
                              -14.0))
        parts.append((s.bell(hz(melody[index]), 2.2), start, -6.0))
        if index % 2 == 1:
            parts.append((s.pluck(hz(melody[index]) / 2, 2.0), start + 2 * beat, -9.0))
        parts.append((s.pad([hz(t) for t in tones[:3]], bar * 1.1), start, -12.0))
    return s.mix(parts, ["reverb", 55, 50, 90]), len(progression) * bar


def garden_ambience(s):
    """A garden at dusk: soft wind in the leaves and a few birds calling now and then. 30 s, looping."""
    length, overlap = 30.0, 3.0
    total = length + overlap
    wind = s.generate(total, ["brownnoise"], ["lowpass", 450, "tremolo", 0.09, 45])
    leaves = s.generate(total, ["pinknoise"], ["highpass", 1800, "lowpass", 5000, "tremolo", 0.23, 70])
    parts = [(wind, 0.0, -2.0), (leaves, 0.0, -20.0)]
    # Bird calls: (start s, base pitch Hz, chirps, chirp gap s). Fixed so the loop sounds the same each build.
    calls = [(1.2, 3200, 3, 0.12), (4.6, 2600, 2, 0.2), (7.9, 3800, 5, 0.08), (11.5, 2900, 3, 0.14),
             (14.2, 3400, 2, 0.11), (17.8, 2500, 4, 0.16), (20.3, 4100, 3, 0.07), (23.9, 3000, 2, 0.18),
             (26.1, 3600, 4, 0.09)]
    for start, pitch, chirps, gap in calls:
        for k in range(chirps):
            rise = pitch * (1.0 + 0.08 * (k % 2))
            chirp = s.generate(0.07, ["sine", "%d-%d" % (rise, rise * 1.35)],
                               ["fade", "h", 0.01, 0.07, 0.04])
            parts.append((chirp, start + k * gap, -14.0 - 2.0 * (k % 2)))
    ambience = s.mix(parts, ["reverb", 60, 50, 100, "trim", 0, "%.4f" % total])
    return ambience, length, overlap


def night_music(s):
    """A slow nocturne in D minor for the chapter's evening and night: harp arpeggios rising and falling
    over a low pad, a sparse bell melody. 12 bars at 66 beats a minute (43.6 s), looping."""
    beat = 60.0 / 66.0
    bar = 4 * beat
    progression = ["Dm", "Bb", "Gm", "A7", "Dm", "F", "Gm", "A", "Bb", "F", "Gm", "A7"]
    melody = {0: [("A5", 0)], 1: [("F5", 0), ("D5", 2)], 2: [("G5", 0)], 3: [("E5", 0), ("C#5", 2)],
              4: [("D5", 0), ("F5", 3)], 5: [("A5", 0)], 6: [("Bb5", 0), ("G5", 2)], 7: [("E5", 0)],
              8: [("D5", 0), ("F5", 2)], 9: [("C5", 0), ("A4", 2)], 10: [("Bb4", 0), ("D5", 2)], 11: [("C#5", 0)]}
    pattern = [0, 1, 2, 3, 4, 3, 2, 1]
    parts = []
    for index, name in enumerate(progression):
        start = index * bar
        bass_note, tones = CHORDS[name]
        parts.append((s.bass(hz(bass_note), bar * 1.05), start, -5.0))
        parts.append((s.pad([hz(t) for t in tones[:3]], bar * 1.2), start, -10.0))
        for step, tone in enumerate(pattern):
            parts.append((s.pluck(hz(tones[tone]), 2.0), start + step * beat / 2, -9.0 if step else -6.0))
        for note, beat_index in melody.get(index, []):
            parts.append((s.bell(hz(note), 2.6), start + beat_index * beat, -8.0))
    return s.mix(parts, ["reverb", 70, 50, 100]), len(progression) * bar


def chirps(s, calls, gain=-14.0, sweep=1.35, length=0.07):
    """Bird calls: (start s, base pitch Hz, chirps, gap s) each."""
    parts = []
    for start, pitch, count, gap in calls:
        for k in range(count):
            rise = pitch * (1.0 + 0.08 * (k % 2))
            chirp = s.generate(length, ["sine", "%d-%d" % (rise, rise * sweep)], ["fade", "h", 0.01, length, length * 0.6])
            parts.append((chirp, start + k * gap, gain - 2.0 * (k % 2)))
    return parts


def scene_ambience(s, length, wind_gain, extras):
    """A looping bed of wind plus the given parts; returns (wav, length, overlap) like garden_ambience."""
    overlap = 2.0
    total = length + overlap
    wind = s.generate(total, ["brownnoise"], ["lowpass", 380, "tremolo", 0.07, 50])
    parts = [(wind, 0.0, wind_gain)] + extras
    return s.mix(parts, ["reverb", 50, 50, 90, "trim", 0, "%.4f" % total]), length, overlap


def study_ambience(s):
    """A study at dusk: the wall clock ticking, a log settling in the grate now and then, a faint draught."""
    ticks = []
    for k in range(20):
        pitch = 2100 if k % 2 == 0 else 1800
        tick = s.generate(0.03, ["square", pitch], ["highpass", 900, "fade", "h", 0.002, 0.03, 0.025])
        ticks.append((tick, k * 1.0 + 0.25, -24.0))
    crackles = []
    for start in (3.3, 3.45, 9.1, 9.2, 9.38, 15.7, 15.82):
        crackle = s.generate(0.05, ["whitenoise"], ["bandpass", 2400, "600h", "fade", "h", 0.002, 0.05, 0.04])
        crackles.append((crackle, start, -22.0))
    return scene_ambience(s, 20.0, -16.0, ticks + crackles)


def kitchen_ambience(s):
    """A kitchen in the morning: a pot simmering on the stove, the clock ticking, birds at the open window."""
    simmer = s.generate(22.0, ["pinknoise"], ["bandpass", 600, "400h", "tremolo", 3.3, 60])
    ticks = [(s.generate(0.03, ["square", 1900], ["highpass", 900, "fade", "h", 0.002, 0.03, 0.025]), k + 0.6,
              -27.0) for k in range(20)]
    birds = chirps(s, [(2.5, 3400, 3, 0.1), (8.2, 3900, 2, 0.12), (13.9, 3100, 4, 0.09)], gain=-24.0)
    return scene_ambience(s, 20.0, -18.0, [(simmer, 0.0, -18.0)] + ticks + birds)


def attic_ambience(s):
    """An attic on a windy afternoon: wind under the roof, beams creaking now and then, birds outside."""
    creaks = []
    for start, pitch in ((2.0, 140), (7.5, 110), (12.2, 160), (16.8, 120)):
        creak = s.generate(0.45, ["square", "%d-%d" % (pitch, pitch * 0.8)],
                           ["lowpass", 900, "tremolo", 38, 90, "fade", "h", 0.05, 0.45, 0.2])
        creaks.append((creak, start, -24.0))
    birds = chirps(s, [(4.0, 3000, 2, 0.15), (10.0, 3500, 3, 0.1), (15.5, 2800, 2, 0.2)], gain=-26.0)
    return scene_ambience(s, 20.0, -1.0, creaks + birds)


def lane_ambience(s):
    """A village lane: a light breeze, sparrows chattering and a church bell in the distance."""
    birds = chirps(s, [(0.8, 3600, 4, 0.09), (3.1, 4200, 3, 0.07), (5.9, 3300, 5, 0.08), (9.0, 3900, 3, 0.1),
                       (12.4, 3500, 4, 0.08), (15.2, 4300, 2, 0.12), (17.9, 3700, 4, 0.09)], gain=-16.0)
    bells = [(s.bell(hz("E4"), 3.5), t, -20.0) for t in (6.0, 10.0)]
    return scene_ambience(s, 20.0, -3.0, birds + bells)


def crickets(s, length, pitch, every, gain):
    parts = []
    t = 0.3
    while t < length:
        burst = s.generate(0.28, ["sine", pitch], ["tremolo", 32, 100, "fade", "h", 0.03, 0.28, 0.08])
        parts.append((burst, t, gain))
        t += every
    return parts


def greenhouse_ambience(s):
    """A greenhouse at dusk: still air, a blackbird's last song and the first crickets."""
    song = chirps(s, [(1.0, 1800, 5, 0.16), (6.5, 2100, 4, 0.2), (13.0, 1700, 6, 0.14)], gain=-14.0, sweep=1.15,
                  length=0.12)
    return scene_ambience(s, 20.0, -8.0, song + crickets(s, 20.0, 4300, 1.7, -26.0))


def cellar_ambience(s):
    """A cellar at night: a low hum of stillness and water dripping into a puddle."""
    hum = s.generate(22.0, ["brownnoise"], ["lowpass", 120])
    drips = []
    for start, pitch in ((0.9, 1400), (3.7, 1250), (5.2, 1500), (8.8, 1320), (11.1, 1450), (14.6, 1200),
                         (17.3, 1380)):
        drip = s.generate(0.09, ["sine", "%d-%d" % (pitch, pitch * 1.6)], ["fade", "h", 0.002, 0.09, 0.07])
        drips.append((drip, start, -12.0))
    return scene_ambience(s, 20.0, -14.0, [(hum, 0.0, -4.0)] + drips)


def orchard_ambience(s):
    """An orchard by night: crickets all round, a tawny owl calling and a breath of wind."""
    hoots = []
    for start in (3.0, 12.5):
        for k, (length, pitch) in enumerate(((0.35, 410), (0.9, 390))):
            hoot = s.generate(length, ["sine", "%d-%d" % (pitch, pitch * 0.94)],
                              ["tremolo", 7, 30, "fade", "h", 0.05, length, length * 0.5])
            hoots.append((hoot, start + k * 0.6, -12.0))
    bed = crickets(s, 20.0, 4600, 0.9, -20.0) + crickets(s, 20.0, 3900, 1.3, -24.0)
    return scene_ambience(s, 20.0, -10.0, hoots + bed)


AMBIENCES = [("audio/ambient/study.ogg", study_ambience), ("audio/ambient/kitchen.ogg", kitchen_ambience),
             ("audio/ambient/attic.ogg", attic_ambience), ("audio/ambient/lane.ogg", lane_ambience),
             ("audio/ambient/greenhouse.ogg", greenhouse_ambience), ("audio/ambient/cellar.ogg", cellar_ambience),
             ("audio/ambient/orchard.ogg", orchard_ambience)]


def main():
    if len(sys.argv) != 2:
        print("usage: build_sounds.py <repository root>")
        return 2
    root = sys.argv[1]
    for tool in ("sox", "oggenc"):
        if shutil.which(tool) is None:
            print(f"build_sounds.py: {tool} is missing; run tools/setup.sh --content")
            return 1
    scratch = tempfile.mkdtemp(prefix="fernwood-sounds-")
    try:
        sfx = Studio(scratch, SFX_RATE)
        for name, make in SOUND_EFFECTS:
            encode(sfx, make(sfx), os.path.join(root, "data", name), serial_for(name), 3)
        music = Studio(scratch, MUSIC_RATE)
        for name, make in (("audio/music/mainmenumusic.ogg", main_menu_music),
                           ("audio/music/scenemusic.ogg", scene_music),
                           ("audio/music/nightmusic.ogg", night_music)):
            wav, length = make(music)
            encode(music, wav, os.path.join(root, "data", name), serial_for(name), 1, loop_seconds=length)
        wav, length, overlap = garden_ambience(music)
        name = "audio/ambient/garden.ogg"
        # The start fades in while the part after the loop's end fades out over it: a seamless crossfade.
        encode(music, wav, os.path.join(root, "data", name), serial_for(name), 0, loop_seconds=length,
               head_effects=("fade", "h", "%.1f" % overlap),
               tail_effects=("fade", "h", 0, "%.1f" % overlap, "%.1f" % overlap), peak_db=-9.0)
        for name, make in AMBIENCES:
            wav, length, overlap = make(music)
            encode(music, wav, os.path.join(root, "data", name), serial_for(name), 0, loop_seconds=length,
                   head_effects=("fade", "h", "%.1f" % overlap),
                   tail_effects=("fade", "h", 0, "%.1f" % overlap, "%.1f" % overlap), peak_db=-9.0)
    finally:
        shutil.rmtree(scratch)
    return 0


if __name__ == "__main__":
    sys.exit(main())
