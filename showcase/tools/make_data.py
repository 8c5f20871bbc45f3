#!/usr/bin/env python3
"""Draws the Showcase's sample pictures and records its chime: writes showcase/data/."""
import math
import os
import struct
import sys
import zlib

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data")


def png(name, w, h, pixel):
    rows = b"".join(b"\0" + b"".join(struct.pack("4B", *pixel(x, y)) for x in range(w))
                    for y in range(h))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(
            ">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
    open(os.path.join(OUT, name), "wb").write(data)


def bmp(name, w, h, pixel):
    stride = (w * 3 + 3) & ~3
    body = b""
    for y in range(h - 1, -1, -1):
        row = b"".join(struct.pack("3B", *reversed(pixel(x, y)[:3])) for x in range(w))
        body += row + b"\0" * (stride - w * 3)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(body), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    open(os.path.join(OUT, name), "wb").write(header + info + body)


def dial(cy):
    def f(x, y):
        r = math.hypot(x - 75, y - cy)
        if r > 74:
            return (0, 0, 0, 0)
        if r > 68:
            return (40, 40, 60, 255)
        a = math.degrees(math.atan2(y - cy, x - 75)) % 30
        if r > 58 and (a < 2 or a > 28):
            return (20, 20, 20, 255)
        return (250, 245, 225, 255)
    return f


def hand(top, pivot, width, colour):
    def f(x, y):
        # a hand 7 pixels wide from `top` down to its pivot (3, pivot) and a short tail, with a
        # round hub on the pivot
        if abs(x - 3) <= width and top <= y <= pivot + 7:
            return colour + (255,)
        if math.hypot(x - 3, y - pivot) <= 3.2:
            return colour + (255,)
        return (0, 0, 0, 0)
    return f


def battery(full, alpha):
    def f(x, y):
        if 20 <= x < 40 and y < 8:
            return (90, 90, 90, 255)
        if x < 2 or x > 57 or y < 8 or y > 117 or y in (9,) and False:
            return (60, 60, 60, 255)
        return ((40, 200, 60) if full else (235, 235, 235)) + (alpha,)
    return f


def lying(pixel):
    # the standing picture turned a quarter clockwise: its terminal at the right
    return lambda x, y: pixel(y, 119 - x)


def screen(r, g, b):
    def f(x, y):
        k = 0.6 + 0.4 * (1 - y / 120)
        return (int(r * k), int(g * k), int(b * k), 255)
    return f


def knob(shade):
    def f(x, y):
        rr = math.hypot(x - 40, y - 40)
        if rr > 39:
            return (192, 192, 192, 255)
        ring = int(40 + 20 * math.cos(math.atan2(y - 40, x - 40) * 12))
        base = shade if rr < 30 else ring
        return (base, base, min(255, base + 40), 255)
    return f


# The 0 to 200 meter of the fourth Meter demo: its surface (206 x 204 pixels), its dial's centre
# and radius, and its scale (from 135 degrees over 270, ten steps, four minor steps each).
METER3_SIZE, METER3_CENTRE, METER3_RADIUS = (206, 204), (103, 102), 101
SCALE_START, SCALE_SPAN, SCALE_STEPS, SCALE_MINOR = 135, 270, 10, 4
# The picture's own scale: a thin ring just inside the meter's tic marks (which reach from 63 to
# 71 pixels, its numbers standing close outside them), crossed by a mark at every numbered value,
# each continuing the meter's mark inwards, and a short one at every minor step.
RING, MARK, MINOR = (54.5, 56.5), (50, 62.5), (53, 58)


def meter_dial(x, y):
    cx, cy = METER3_CENTRE
    r = math.hypot(x - cx, y - cy)
    if r > METER3_RADIUS:
        return (0, 0, 0, 0)
    if r > METER3_RADIUS - 5:
        return (40, 40, 60, 255)
    a = math.degrees(math.atan2(y - cy, x - cx))
    along = (a - SCALE_START) % 360  # degrees from the scale's start, clockwise
    if along <= SCALE_SPAN + 1:
        step = SCALE_SPAN / SCALE_STEPS
        for marks, (inner, outer), width in ((SCALE_STEPS, MARK, 1.6),
                                             (SCALE_STEPS * SCALE_MINOR, MINOR, 0.7)):
            k = round(along / (SCALE_SPAN / marks))
            if 0 <= k <= marks and inner <= r <= outer:
                off = math.radians(along - k * SCALE_SPAN / marks) * r  # pixels off the mark
                if abs(off) <= width:
                    return (20, 20, 60, 255)
        if RING[0] <= r <= RING[1] and along <= SCALE_SPAN:
            return (20, 20, 60, 255)
    shade = int(235 - 40 * r / METER3_RADIUS)
    return (shade, shade, min(255, shade + 15), 255)


# The needle of that meter: it points up from its pivot (48, 88) as far as the meter's hand
# reaches (0.8 of the dial's radius, 81 pixels), with a short tail and its own hub.
NEEDLE_PIVOT, NEEDLE_LENGTH = (48, 88), 81


def needle(x, y):
    px, py = NEEDLE_PIVOT
    r = math.hypot(x - px, y - py)
    if r <= 7:
        return (60, 60, 60, 255) if r > 2 else (200, 200, 200, 255)
    tip = py - NEEDLE_LENGTH
    if tip <= y <= py + 7:
        half = 1.2 + 1.3 * (y - tip) / (py - tip) if y < py else 2.5
        if abs(x - px) <= half:
            return (220, 30, 30, 255)
    return (0, 0, 0, 0)


def chime(name):
    rate, seconds = 22050, 0.8
    frames = bytearray()
    for i in range(int(rate * seconds)):
        t = i / rate
        v = sum(math.sin(2 * math.pi * f * t) * math.exp(-t * d)
                for f, d in ((880, 3.0), (1320, 4.0), (1760, 6.0))) / 3
        frames += struct.pack("<h", int(v * 20000))
    header = (b"RIFF" + struct.pack("<I", 36 + len(frames)) + b"WAVEfmt " +
              struct.pack("<IHHIIHH", 16, 1, 1, rate, rate * 2, 2, 16) + b"data" +
              struct.pack("<I", len(frames)))
    open(os.path.join(OUT, name), "wb").write(header + bytes(frames))


os.makedirs(OUT, exist_ok=True)
# the picture clock's dial fills the meter (150 x 163) unstretched, its centre on the meter's
png("novelty.png", 150, 163, dial(82))
png("novelty_s.png", 7, 60, hand(0, 52, 1, (200, 0, 0)))
png("novelty_m.png", 7, 64, hand(8, 56, 2, (30, 30, 30)))
png("novelty_h.png", 7, 64, hand(24, 56, 3, (30, 30, 30)))
png("back1.png", *METER3_SIZE, meter_dial)
png("TransNeedle96.png", 96, 96, needle)
bmp("Battery0.bmp", 60, 120, battery(False, 255))
bmp("Battery1.bmp", 60, 120, battery(True, 255))
png("CoolBattery0.png", 120, 60, lying(battery(False, 200)))
png("CoolBattery1.png", 120, 60, lying(battery(True, 230)))
bmp("BlueScreen.bmp", 200, 80, screen(40, 90, 220))
bmp("YellowScreen.bmp", 200, 80, screen(230, 200, 40))
bmp("CoolKnob2.bmp", 80, 80, knob(70))
bmp("CoolKnob3.bmp", 80, 80, knob(120))
bmp("CoolKnob4.bmp", 80, 80, knob(170))
chime("chimes.wav")
