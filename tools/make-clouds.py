#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Paints the cloud-sky picture that the program's windows show behind their controls.

A blue sky that pales towards the horizon with soft white clouds made of layered value noise,
lit from the upper left. Written as a 24-bit Windows bitmap (BMP) with the standard library
only, so anyone can rebuild the shipped file:

    tools/make-clouds.py data/clouds.bmp
"""

import math
import random
import struct
import sys

WIDTH = 640
HEIGHT = 420
SEED = 1998


class ValueNoise:
    """Smoothly interpolated random values on a square lattice, repeating every `period`."""

    def __init__(self, rng, period):
        self.period = period
        self.values = [rng.random() for _ in range(period * period)]

    def at(self, x, y):
        p = self.period
        x0 = math.floor(x)
        y0 = math.floor(y)
        fx = x - x0
        fy = y - y0
        # Smoothstep weights hide the lattice.
        fx = fx * fx * (3 - 2 * fx)
        fy = fy * fy * (3 - 2 * fy)
        x0 %= p
        y0 %= p
        x1 = (x0 + 1) % p
        y1 = (y0 + 1) % p
        v = self.values
        top = v[y0 * p + x0] + (v[y0 * p + x1] - v[y0 * p + x0]) * fx
        bottom = v[y1 * p + x0] + (v[y1 * p + x1] - v[y1 * p + x0]) * fx
        return top + (bottom - top) * fy


def fractal(octaves, x, y):
    total = 0.0
    amplitude = 0.5
    scale = 1.0
    for noise in octaves:
        total += amplitude * noise.at(x * scale, y * scale)
        amplitude *= 0.5
        scale *= 2.03
    return total


def smoothstep(edge0, edge1, x):
    t = min(1.0, max(0.0, (x - edge0) / (edge1 - edge0)))
    return t * t * (3 - 2 * t)


def mix(a, b, t):
    return a + (b - a) * t


def paint():
    rng = random.Random(SEED)
    octaves = [ValueNoise(rng, 64) for _ in range(6)]
    rows = []
    for y in range(HEIGHT):
        v = y / (HEIGHT - 1)
        # Sky: deep blue above, pale near the horizon.
        sky = (mix(38, 150, v ** 1.4), mix(92, 196, v ** 1.4), mix(186, 240, v ** 1.2))
        row = bytearray()
        for x in range(WIDTH):
            # Clouds are wider than high, as seen from the ground.
            nx = x / 150.0
            ny = y / 85.0
            n = fractal(octaves, nx, ny)
            # More cloud towards the middle of the picture, clear patches above and below.
            bias = 0.06 * math.sin(math.pi * v)
            density = smoothstep(0.44, 0.70, n + bias)
            # Light from the upper left: the cloud is brighter where the noise falls off in
            # that direction, greyer on the far side.
            # Only the broad octaves take part, so the shading stays soft.
            broad = fractal(octaves[:3], nx, ny)
            lit = fractal(octaves[:3], nx - 0.06, ny - 0.09)
            shade = max(0.0, min(1.0, 0.80 + (lit - broad) * 5.0))
            cloud = (mix(168, 255, shade), mix(176, 255, shade), mix(198, 255, shade))
            r = mix(sky[0], cloud[0], density)
            g = mix(sky[1], cloud[1], density)
            b = mix(sky[2], cloud[2], density)
            # A little grain keeps broad gradients from banding.
            grain = rng.uniform(-1.2, 1.2)
            row += bytes(
                (
                    int(max(0, min(255, b + grain))),
                    int(max(0, min(255, g + grain))),
                    int(max(0, min(255, r + grain))),
                )
            )
        rows.append(bytes(row))
    return rows


def write_bmp(path, rows):
    stride = (WIDTH * 3 + 3) & ~3
    padding = b"\0" * (stride - WIDTH * 3)
    image_size = stride * HEIGHT
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + image_size, 0, 0, 14 + 40)
    # 2835 pixels per metre is 72 per inch.
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, image_size, 2835, 2835, 0, 0)
    with open(path, "wb") as out:
        out.write(header)
        out.write(info)
        # Bitmaps are stored bottom row first.
        for row in reversed(rows):
            out.write(row)
            out.write(padding)


def main():
    if len(sys.argv) != 2:
        sys.stderr.write("usage: make-clouds.py OUTPUT.bmp\n")
        return 2
    write_bmp(sys.argv[1], paint())
    return 0


if __name__ == "__main__":
    sys.exit(main())
