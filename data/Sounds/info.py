#!/usr/bin/env python3
"""Writes info.wav, the program's notification sound: two soft rising tones.

Standard library only; the output is the same on every run. Run from any folder:
    python3 data/Sounds/info.py
"""
import math
import struct
import wave
from pathlib import Path

RATE = 22050
VOLUME = 0.5  # scale of the mix; the peak stays near a third of full scale

# (start in seconds, frequency in Hz, length in seconds): a major third up, the second
# tone starting as the first dies away.
TONES = [(0.00, 880.0, 0.16), (0.12, 1108.73, 0.20)]
LENGTH = 0.34
FADE_IN = 0.008


def tone_sample(t, freq, length):
    """One tone at time t from its start: a sine with a quiet octave, a short fade in
    and an exponential fade out that reaches silence at the end."""
    if t < 0 or t >= length:
        return 0.0
    attack = min(1.0, t / FADE_IN)
    decay = math.exp(-5.0 * t / length) * (1.0 - t / length)
    wave_ = math.sin(2 * math.pi * freq * t) + 0.18 * math.sin(4 * math.pi * freq * t)
    return attack * decay * wave_ / 1.18


def main():
    frames = bytearray()
    for i in range(int(RATE * LENGTH)):
        t = i / RATE
        value = sum(tone_sample(t - start, freq, length) for start, freq, length in TONES)
        sample = max(-32767, min(32767, round(value * VOLUME * 32767)))
        frames += struct.pack("<h", sample)
    target = Path(__file__).resolve().parent / "info.wav"
    with wave.open(str(target), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(bytes(frames))


if __name__ == "__main__":
    main()
