#!/usr/bin/env python3
"""Writes the simple generated sounds under data/audio (WAV, mono, 16-bit, 22050 Hz). Rerun to remake them."""
import argparse
import math
import os
import struct
import wave

DATA = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
RATE = 22050


def write_wav(out, name, seconds, sample):
    frames = int(round(seconds * RATE))
    data = bytearray()
    for i in range(frames):
        v = max(-1.0, min(1.0, sample(i / RATE)))
        data += struct.pack("<h", int(round(v * 32767)))
    with wave.open(os.path.join(out, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(data))
    print(f"{name}: {frames} frames, {frames / RATE:.3f} s")


def click(t):
    # A short tick: a fast-decaying high tone.
    return 0.6 * math.exp(-t * 120) * math.sin(2 * math.pi * 2000 * t)


def chime(t):
    # Two bell-like partials dying away over the length of the clip.
    env = math.exp(-t * 5) * min(1.0, t * 200)
    return 0.5 * env * (math.sin(2 * math.pi * 880 * t) + 0.4 * math.sin(2 * math.pi * 1320 * t))


def bed(freqs, seconds):
    # Whole-hertz tones complete whole cycles in whole seconds, and the swell has the clip's
    # period, so the end joins the start without a click when the bed loops.
    def sample(t):
        swell = 0.75 + 0.25 * math.sin(2 * math.pi * t / seconds)
        return 0.2 * swell * sum(math.sin(2 * math.pi * f * t) for f in freqs) / len(freqs) * 3
    return sample


def main(data=DATA):
    out = os.path.join(data, "audio")
    os.makedirs(out, exist_ok=True)
    write_wav(out, "click.wav", 0.06, click)
    write_wav(out, "chime.wav", 0.8, chime)
    write_wav(out, "music_bed_a.wav", 3.0, bed((220, 277, 330), 3.0))
    write_wav(out, "music_bed_b.wav", 3.0, bed((196, 247, 294), 3.0))


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=DATA, help="the data folder to write into (default: the repository's data/)")
    main(parser.parse_args().data)
