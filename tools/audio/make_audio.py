#!/usr/bin/env python3
"""Writes the sample game's music and event sounds under data/audio/.

Two themes of two loopable tracks each (audio/music/<theme>_<n>.wav) and the short event
sounds (audio/sfx/*.wav), all 22050 Hz mono 16-bit WAV, synthesised from sine partials with
plain envelopes. The output is the same on every run, so the committed files can be checked:

  tools/audio/make_audio.py [--out DATA_DIR] [--check]

--check writes nothing and fails when a committed file differs from what the tool makes.
"""
import argparse
import io
import math
import os
import struct
import sys
import wave

RATE = 22050
A4 = 440.0
NAMES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def freq(note):
    """'C4', 'F#3', 'Bb4' -> Hz."""
    name, rest = note[0], note[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    semis = NAMES[name] + shift + (int(rest) - 4) * 12
    return A4 * 2 ** (semis / 12)


class Track:
    def __init__(self, seconds):
        self.samples = [0.0] * int(round(seconds * RATE))

    def tone(self, start, length, hz, gain, partials=(1.0, 0.5, 0.25), attack=0.01, release=None, decay=3.0):
        """A note: sine partials, a short attack, an exponential decay and a release that ends
        at the note's end, so no click is left at a loop point."""
        release = release if release is not None else min(0.08, length / 3)
        first = int(start * RATE)
        count = int(length * RATE)
        n = len(self.samples)
        for i in range(count):
            t = i / RATE
            env = min(1.0, t / attack) if attack > 0 else 1.0
            env *= math.exp(-decay * t)
            left = length - t
            if left < release:
                env *= max(0.0, left / release)
            value = 0.0
            for k, amp in enumerate(partials, start=1):
                value += amp * math.sin(2 * math.pi * hz * k * t)
            j = first + i
            if 0 <= j < n:
                self.samples[j] += gain * env * value

    def noise_tick(self, start, length, gain):
        """A short click made of a high partial burst (deterministic, no random noise)."""
        first = int(start * RATE)
        for i in range(int(length * RATE)):
            t = i / RATE
            env = math.exp(-60 * t)
            value = math.sin(2 * math.pi * 2200 * t) * 0.6 + math.sin(2 * math.pi * 3700 * t) * 0.4
            j = first + i
            if 0 <= j < len(self.samples):
                self.samples[j] += gain * env * value

    def hiss(self, start, length, gain, smooth=0.5, decay=4.0, attack=0.01, seed=1, pulse_hz=0.0):
        """Noise from a fixed pseudo-random sequence, softened by a one-pole low-pass (smooth 0
        keeps it bright, near 1 makes it dull); pulse_hz > 0 chops it into crackles."""
        first = int(start * RATE)
        state = seed * 2654435761 % 4294967296 or 1
        low = 0.0
        count = int(length * RATE)
        for i in range(count):
            state = (1103515245 * state + 12345) % 2147483648
            white = state / 1073741824.0 - 1.0
            low = smooth * low + (1 - smooth) * white
            t = i / RATE
            env = min(1.0, t / attack) * math.exp(-decay * t) * min(1.0, (length - t) / 0.02)
            if pulse_hz > 0:
                env *= 0.35 + 0.65 * max(0.0, math.sin(2 * math.pi * pulse_hz * t)) ** 3
            j = first + i
            if 0 <= j < len(self.samples):
                self.samples[j] += gain * env * low

    def glide(self, start, length, hz0, hz1, gain, partials=(1.0, 0.3), decay=4.0):
        """A tone whose pitch slides from hz0 to hz1 over its length (a pop or a swoop)."""
        first = int(start * RATE)
        phase = 0.0
        count = int(length * RATE)
        for i in range(count):
            t = i / RATE
            hz = hz0 * (hz1 / hz0) ** (t / length)
            phase += 2 * math.pi * hz / RATE
            env = min(1.0, t / 0.004) * math.exp(-decay * t) * min(1.0, (length - t) / 0.03)
            value = sum(amp * math.sin(k * phase) for k, amp in enumerate(partials, start=1))
            j = first + i
            if 0 <= j < len(self.samples):
                self.samples[j] += gain * env * value

    def wav_bytes(self):
        peak = max(1e-9, max(abs(s) for s in self.samples))
        scale = 0.85 / peak if peak > 0.85 else 1.0
        frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s * scale)) * 32767)) for s in self.samples)
        out = io.BytesIO()
        with wave.open(out, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(frames)
        return out.getvalue()


def song(bpm, bars, chords, melody, bass_octave=2, chord_octave=3, pluck=False):
    """chords: one chord (list of note names without octave) per bar; melody: (beat, beats,
    note) triples; four beats a bar. Notes that would run past the end are left out, so every
    note has faded before the loop point."""
    beat = 60.0 / bpm
    track = Track(bars * 4 * beat)
    for bar, chord in enumerate(chords):
        t0 = bar * 4 * beat
        root = chord[0]
        # Bass on beats 1 and 3.
        for b in (0, 2):
            track.tone(t0 + b * beat, 2 * beat, freq(f"{root}{bass_octave}"), 0.30, (1.0, 0.3), decay=1.5)
        # Soft chord pad, or plucked off-beats.
        if pluck:
            for b in (0.5, 1.5, 2.5, 3.5):
                for name in chord:
                    track.tone(t0 + b * beat, 0.5 * beat, freq(f"{name}{chord_octave}"), 0.07, (1.0, 0.4, 0.2), decay=6.0)
        else:
            for name in chord:
                track.tone(t0, 4 * beat, freq(f"{name}{chord_octave}"), 0.08, (1.0, 0.2), attack=0.15, release=0.4, decay=0.4)
    for start, beats, note in melody:
        if start + beats > bars * 4:
            continue  # past the loop point
        track.tone(start * beat, beats * beat, freq(note), 0.22, (1.0, 0.35, 0.12), decay=2.2)
    return track


def cafe_morning_1():
    chords = [["C", "E", "G"], ["A", "C", "E"], ["F", "A", "C"], ["G", "B", "D"]]
    m = [(0, 1, "E5"), (1, 1, "G5"), (2, 2, "C5"), (4, 1, "A4"), (5, 1, "C5"), (6, 2, "E5"),
         (8, 1, "F5"), (9, 1, "E5"), (10, 1, "D5"), (11, 1, "C5"), (12, 3, "D5"),
         (16, 1, "E5"), (17, 1, "G5"), (18, 2, "A5"), (20, 1, "G5"), (21, 1, "E5"), (22, 2, "C5"),
         (24, 1, "A4"), (25, 1, "C5"), (26, 2, "F5"), (28, 2, "D5"), (30, 2, "B4")]
    return song(96, 4, chords, m)


def cafe_morning_2():
    chords = [["F", "A", "C"], ["G", "B", "D"], ["E", "G", "B"], ["A", "C", "E"]]
    m = [(0, 2, "A4"), (2, 1, "C5"), (3, 1, "F5"), (4, 2, "D5"), (6, 2, "B4"),
         (8, 1, "G4"), (9, 1, "B4"), (10, 2, "E5"), (12, 2, "C5"), (14, 2, "A4"),
         (16, 1, "C5"), (17, 1, "F5"), (18, 2, "A5"), (20, 2, "G5"), (22, 2, "D5"),
         (24, 1, "E5"), (25, 1, "D5"), (26, 2, "B4"), (28, 3, "C5")]
    return song(96, 4, chords, m)


def workshop_day_1():
    chords = [["G", "B", "D"], ["E", "G", "B"], ["C", "E", "G"], ["D", "F#", "A"]]
    m = [(0, 0.5, "D5"), (0.5, 0.5, "G5"), (1, 1, "B5"), (2, 1, "A5"), (3, 1, "G5"),
         (4, 1, "E5"), (5, 1, "G5"), (6, 2, "B4"),
         (8, 0.5, "C5"), (8.5, 0.5, "E5"), (9, 1, "G5"), (10, 1, "E5"), (11, 1, "C5"),
         (12, 1, "D5"), (13, 1, "F#5"), (14, 2, "A5"),
         (16, 1, "B5"), (17, 1, "A5"), (18, 1, "G5"), (19, 1, "D5"), (20, 2, "E5"), (22, 2, "G5"),
         (24, 1, "C5"), (25, 1, "E5"), (26, 1, "G5"), (27, 1, "E5"), (28, 2, "D5"), (30, 2, "F#5")]
    return song(120, 4, chords, m, pluck=True)


def workshop_day_2():
    chords = [["C", "E", "G"], ["D", "F#", "A"], ["B", "D", "F#"], ["E", "G", "B"]]
    m = [(0, 1, "G5"), (1, 1, "E5"), (2, 1, "C5"), (3, 1, "E5"), (4, 1, "F#5"), (5, 1, "A5"), (6, 2, "D5"),
         (8, 1, "B4"), (9, 1, "D5"), (10, 1, "F#5"), (11, 1, "B5"), (12, 2, "G5"), (14, 2, "E5"),
         (16, 0.5, "E5"), (16.5, 0.5, "G5"), (17, 1, "C6"), (18, 2, "G5"), (20, 1, "A5"), (21, 1, "F#5"), (22, 2, "D5"),
         (24, 1, "D5"), (25, 1, "F#5"), (26, 2, "B5"), (28, 1, "G5"), (29, 1, "F#5"), (30, 2, "E5")]
    return song(120, 4, chords, m, pluck=True)


def notes(seq, gain=0.4, partials=(1.0, 0.4, 0.15), decay=5.0, tail=0.15):
    """A short sound from (start, length, note) triples."""
    end = max(s + l for s, l, _ in seq) + tail
    track = Track(end)
    for start, length, note in seq:
        track.tone(start, length + tail, freq(note), gain, partials, attack=0.004, decay=decay)
    return track


def button_click():
    track = Track(0.06)
    track.noise_tick(0, 0.055, 0.5)
    return track


# --- Time-management event sounds (sfx/tm_*.wav) -------------------------------------------

def bell(seq, gain=0.35):
    """Bright struck tones: strong upper partials dying away fast."""
    return notes(seq, gain=gain, partials=(1.0, 0.6, 0.3, 0.15), decay=6.0, tail=0.25)


def pluck(seq, gain=0.4):
    return notes(seq, gain=gain, partials=(1.0, 0.5, 0.2), decay=14.0, tail=0.08)


def sizzle():
    # Fat in a pan: a dull crackling hiss over a low hum.
    track = Track(0.7)
    track.hiss(0, 0.7, 0.5, smooth=0.35, decay=1.2, attack=0.05, seed=3, pulse_hz=23)
    track.tone(0, 0.7, 110, 0.05, (1.0, 0.5), attack=0.05, decay=1.0)
    return track


def bubbles():
    # A pour and rising bubbles.
    track = Track(0.7)
    track.hiss(0, 0.35, 0.25, smooth=0.8, decay=3.0, seed=5)
    for k, (t0, hz) in enumerate([(0.05, 520), (0.17, 610), (0.27, 700), (0.38, 820), (0.5, 960)]):
        track.glide(t0, 0.09, hz, hz * 1.6, 0.3 - 0.03 * k, (1.0, 0.15), decay=10.0)
    return track


def typing():
    # Quick key strikes with a bell at the end of the line.
    track = Track(0.6)
    for t0 in (0.0, 0.08, 0.15, 0.24, 0.3, 0.39):
        track.noise_tick(t0, 0.04, 0.35)
    track.tone(0.45, 0.15, freq("A6"), 0.12, (1.0, 0.4), decay=12.0)
    return track


def whirr():
    # A machine starting: a low buzz rising a little.
    track = Track(0.6)
    track.glide(0, 0.6, 140, 190, 0.25, (1.0, 0.6, 0.4, 0.2), decay=1.5)
    track.hiss(0, 0.6, 0.08, smooth=0.6, decay=1.5, seed=7)
    return track


def shimmer(base):
    track = Track(0.7)
    for k, note in enumerate(base):
        track.tone(0.06 * k, 0.5, freq(note), 0.18, (1.0, 0.2), attack=0.01, decay=5.0)
    return track


def burned(low):
    # A smoky hiss and a dull falling buzz.
    track = Track(0.75)
    track.hiss(0, 0.7, 0.3, smooth=0.6, decay=2.5, seed=11)
    track.glide(0.05, 0.6, freq(low) * 1.5, freq(low), 0.3, (1.0, 0.7, 0.5, 0.3), decay=2.0)
    return track


def swish():
    # A cloth wiping a table: two soft noise strokes.
    track = Track(0.5)
    track.hiss(0, 0.2, 0.45, smooth=0.55, decay=6.0, attack=0.05, seed=13)
    track.hiss(0.22, 0.25, 0.4, smooth=0.65, decay=6.0, attack=0.05, seed=17)
    return track


def munch():
    # Three soft bites.
    track = Track(0.55)
    for k, t0 in enumerate((0.0, 0.17, 0.34)):
        track.hiss(t0, 0.1, 0.35, smooth=0.85, decay=25.0, seed=19 + k)
        track.tone(t0, 0.08, 180 - 15 * k, 0.2, (1.0, 0.4), decay=30.0)
    return track


def register():
    # The till: a drawer thump, then a bright double bell.
    track = Track(0.7)
    track.hiss(0, 0.06, 0.3, smooth=0.7, decay=40.0, seed=23)
    for t0, note in ((0.05, "E6"), (0.13, "C7")):
        track.tone(t0, 0.5, freq(note), 0.22, (1.0, 0.5, 0.25), attack=0.002, decay=6.0)
    return track


TM_SOUNDS = {
    "sfx/tm_item_pick.wav": lambda: pluck([(0, 0.05, "G5"), (0.05, 0.08, "D6")]),
    "sfx/tm_target_added.wav": lambda: pluck([(0, 0.06, "A5")], gain=0.3),
    "sfx/tm_critter_found.wav": lambda: bell([(0, 0.06, "C6"), (0.06, 0.06, "E6"), (0.12, 0.06, "G6"), (0.18, 0.3, "C7")], 0.25),
    "sfx/tm_star_1.wav": lambda: bell([(0, 0.1, "E5"), (0.1, 0.4, "B5")]),
    "sfx/tm_star_2.wav": lambda: bell([(0, 0.1, "G5"), (0.1, 0.4, "D6")]),
    "sfx/tm_star_3.wav": lambda: bell([(0, 0.1, "C6"), (0.1, 0.1, "E6"), (0.2, 0.5, "G6"), (0.2, 0.5, "C6")]),
    "sfx/tm_order_complete.wav": lambda: bell([(0, 0.09, "C6"), (0.09, 0.3, "G6")]),
    "sfx/tm_order_fail.wav": lambda: notes([(0, 0.15, "Eb4"), (0.17, 0.3, "B3")], partials=(1.0, 0.7, 0.5, 0.3), decay=3.5),
    "sfx/tm_customer_order.wav": lambda: notes([(0, 0.12, "A4"), (0.13, 0.2, "D5")], gain=0.3, partials=(1.0, 0.3), decay=5.0),
    "sfx/tm_customer_checkout.wav": register,
    "sfx/tm_customer_consume.wav": munch,
    "sfx/tm_cooker_cooking_food.wav": sizzle,
    "sfx/tm_cooker_cooking_drink.wav": bubbles,
    "sfx/tm_cooker_cooking_text.wav": typing,
    "sfx/tm_cooker_cooking_other.wav": whirr,
    "sfx/tm_cooker_done_food.wav": lambda: bell([(0, 0.35, "A5"), (0.2, 0.4, "A5")], 0.3),
    "sfx/tm_cooker_done_drink.wav": lambda: bell([(0, 0.1, "E6"), (0.1, 0.35, "B6")], 0.25),
    "sfx/tm_cooker_done_other.wav": lambda: shimmer(["C6", "G6", "E7"]),
    "sfx/tm_cooker_burned_food.wav": lambda: burned("A2"),
    "sfx/tm_cooker_burned_other.wav": lambda: burned("D3"),
    "sfx/tm_compound_start.wav": lambda: pluck([(0, 0.07, "C5"), (0.07, 0.1, "G5")]),
    "sfx/tm_compound_add.wav": lambda: pluck([(0, 0.08, "E5")]),
    "sfx/tm_order_target_spawn.wav": lambda: _glide_sound(0.3, 300, 900),
    "sfx/tm_order_target_despawn.wav": lambda: _glide_sound(0.3, 800, 260),
    "sfx/tm_progress_full.wav": lambda: bell([(0, 0.08, "C5"), (0.08, 0.08, "E5"), (0.16, 0.08, "G5"), (0.24, 0.08, "C6"),
                                              (0.32, 0.5, "E6"), (0.32, 0.5, "G5")], 0.28),
    "sfx/tm_hidden_object_found.wav": lambda: shimmer(["E6", "B6", "G#6", "E7"]),
    "sfx/tm_clean_table.wav": swish,
}


def _glide_sound(length, hz0, hz1):
    track = Track(length + 0.05)
    track.glide(0, length, hz0, hz1, 0.35, (1.0, 0.3, 0.1), decay=3.0)
    return track


SOUNDS = {
    "music/cafe_morning_1.wav": cafe_morning_1,
    "music/cafe_morning_2.wav": cafe_morning_2,
    "music/workshop_day_1.wav": workshop_day_1,
    "music/workshop_day_2.wav": workshop_day_2,
    "sfx/button_click.wav": button_click,
    "sfx/popup_show.wav": lambda: notes([(0, 0.07, "E5"), (0.07, 0.1, "B5")], decay=9.0),
    "sfx/popup_hide.wav": lambda: notes([(0, 0.07, "B5"), (0.07, 0.1, "E5")], decay=9.0),
    "sfx/customer_serve.wav": lambda: notes([(0, 0.08, "E6"), (0.08, 0.25, "A6")], partials=(1.0, 0.2), decay=7.0),
    "sfx/side_objective_success.wav": lambda: notes([(0, 0.1, "C5"), (0.1, 0.1, "E5"), (0.2, 0.1, "G5"), (0.3, 0.35, "C6")]),
    "sfx/side_objective_fail.wav": lambda: notes([(0, 0.18, "E4"), (0.2, 0.35, "C4")], partials=(1.0, 0.6, 0.4, 0.2), decay=3.0),
    "sfx/level_failed.wav": lambda: notes([(0, 0.25, "A4"), (0.25, 0.25, "F4"), (0.5, 0.25, "D4"), (0.75, 0.6, "A3")],
                                          partials=(1.0, 0.5, 0.3), decay=2.0),
    "sfx/game_finished.wav": lambda: notes([(0, 0.12, "G4"), (0.12, 0.12, "C5"), (0.24, 0.12, "E5"), (0.36, 0.3, "G5"),
                                            (0.7, 0.8, "C6"), (0.7, 0.8, "E5"), (0.7, 0.8, "G5")], gain=0.3, decay=2.5),
}
SOUNDS.update(TM_SOUNDS)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "data"), help="data folder")
    parser.add_argument("--check", action="store_true", help="compare with the files on disk, write nothing")
    args = parser.parse_args()
    differing = []
    for rel, make in SOUNDS.items():
        path = os.path.join(args.out, "audio", rel)
        data = make().wav_bytes()
        if args.check:
            try:
                with open(path, "rb") as f:
                    same = f.read() == data
            except OSError:
                same = False
            if not same:
                differing.append(path)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
        print(f"{path}: {len(data)} bytes")
    if differing:
        print("differs from what the tool makes: " + ", ".join(differing), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
