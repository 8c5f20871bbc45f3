#!/usr/bin/env python3
"""Writes default.wav, the built-in default sound: a short two-tone chime, 16-bit mono PCM."""
import math
import struct
import sys

RATE = 22050
tones = [(880.0, 0.09), (660.0, 0.12)]
samples = []
for freq, secs in tones:
    n = int(RATE * secs)
    for i in range(n):
        env = min(1.0, i / 200.0) * min(1.0, (n - i) / 400.0)
        samples.append(int(12000 * env * math.sin(2 * math.pi * freq * i / RATE)))
data = b"".join(struct.pack("<h", s) for s in samples)
out = sys.argv[1] if len(sys.argv) > 1 else "default.wav"
with open(out, "wb") as f:
    f.write(b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE")
    f.write(b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE * 2, 2, 16))
    f.write(b"data" + struct.pack("<I", len(data)) + data)
