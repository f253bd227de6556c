#!/usr/bin/env python3
"""Writes capture.wav: a short shutter click (two damped noise bursts),
16-bit mono at 44.1 kHz. Run once; the .wav is kept in the repository."""
import math
import random
import struct
import wave

RATE = 44100
random.seed(7)
samples = []
for burst_start, length, level in ((0.0, 0.025, 0.8), (0.06, 0.035, 0.6)):
    start = int(burst_start * RATE)
    while len(samples) < start:
        samples.append(0.0)
    n = int(length * RATE)
    for i in range(n):
        t = i / RATE
        decay = math.exp(-t * 180.0)
        tone = math.sin(2 * math.pi * 1800 * t)
        samples.append(level * decay * (0.6 * random.uniform(-1, 1) + 0.4 * tone))
samples.extend([0.0] * int(0.02 * RATE))

with wave.open("capture.wav", "wb") as out:
    out.setnchannels(1)
    out.setsampwidth(2)
    out.setframerate(RATE)
    out.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32000)) for s in samples))
