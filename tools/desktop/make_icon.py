#!/usr/bin/env python3
"""Draws Fernwood's desktop icon: a fern frond on a round dark-green badge, 128 x 128 RGBA.

    python3 tools/desktop/make_icon.py tools/desktop/fernwood.png

Standard library only (the PNG is written with zlib).
"""

import math
import struct
import sys
import zlib

SIZE = 128


def frond_alpha(x, y):
    """Coverage of the frond at pixel centre (x, y): a curved stem with leaflets that shrink towards the tip."""
    cx = SIZE / 2 + 10 * math.sin((y - 20) / 90 * math.pi)  # the stem bends a little
    if 18 <= y <= 112 and abs(x - cx) < 2.2:
        return 1.0
    for step in range(11):
        ly = 26 + step * 8
        length = 10 + (10 - abs(step - 7)) * 2.6
        for side in (-1, 1):
            # a leaflet: an ellipse leaning up from the stem
            ax = cx + side * length / 2
            ay = ly - 4
            dx, dy = x - ax, y - ay
            angle = side * 0.45
            u = dx * math.cos(angle) + dy * math.sin(angle)
            v = -dx * math.sin(angle) + dy * math.cos(angle)
            if (u / (length / 2)) ** 2 + (v / 3.4) ** 2 <= 1.0:
                return 1.0
    return 0.0


def pixel(x, y):
    d = math.hypot(x + 0.5 - SIZE / 2, y + 0.5 - SIZE / 2)
    if d > SIZE / 2 - 2:
        return (0, 0, 0, 0)
    edge = min(1.0, SIZE / 2 - 2 - d)
    shade = 1.0 - d / SIZE
    if frond_alpha(x + 0.5, y + 0.5):
        return (int(168 * shade + 60), int(214 * shade + 40), int(120 * shade + 20), int(255 * edge))
    return (int(24 + 30 * shade), int(70 + 50 * shade), int(40 + 20 * shade), int(255 * edge))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "fernwood.png"
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(SIZE)) for y in range(SIZE))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
    with open(out, "wb") as handle:
        handle.write(png)


if __name__ == "__main__":
    main()
