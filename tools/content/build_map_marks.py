#!/usr/bin/env python3
"""Draws the marks the map puts on its places (data/gui/graphics/map/): "todo.png", a badge for a place
where something is still to be done; "done.png", a tick for a place with nothing left; "here.png", the ring
around the place the player came from.

Usage: build_map_marks.py <repository root>"""

import os
import sys

from PIL import Image, ImageDraw

SCALE = 4  # drawn large and scaled down, for smooth edges


def badge(size, fill, paint):
    big = Image.new("RGBA", (size * SCALE, size * SCALE), (0, 0, 0, 0))
    draw = ImageDraw.Draw(big)
    s = size * SCALE
    draw.ellipse((SCALE, SCALE, s - SCALE, s - SCALE), fill=(60, 40, 20, 255))
    draw.ellipse((3 * SCALE, 3 * SCALE, s - 3 * SCALE, s - 3 * SCALE), fill=fill)
    paint(draw, s)
    return big.resize((size, size), Image.LANCZOS)


def exclamation(draw, s):
    w = s // 9
    draw.rounded_rectangle((s // 2 - w, s * 5 // 24, s // 2 + w, s * 14 // 24), radius=w, fill=(255, 255, 255, 255))
    draw.ellipse((s // 2 - w, s * 16 // 24, s // 2 + w, s * 16 // 24 + 2 * w), fill=(255, 255, 255, 255))


def tick(draw, s):
    draw.line([(s * 7 // 24, s * 12 // 24), (s * 11 // 24, s * 16 // 24), (s * 17 // 24, s * 8 // 24)],
              fill=(255, 255, 255, 255), width=s // 9, joint="curve")


def ring(size):
    big = Image.new("RGBA", (size * SCALE, size * SCALE), (0, 0, 0, 0))
    draw = ImageDraw.Draw(big)
    s = size * SCALE
    draw.ellipse((2 * SCALE, 2 * SCALE, s - 2 * SCALE, s - 2 * SCALE), outline=(255, 236, 140, 230), width=5 * SCALE)
    draw.ellipse((7 * SCALE, 7 * SCALE, s - 7 * SCALE, s - 7 * SCALE), outline=(120, 80, 20, 160), width=SCALE)
    return big.resize((size, size), Image.LANCZOS)


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    out = os.path.join(argv[1], "data", "gui", "graphics", "map")
    os.makedirs(out, exist_ok=True)
    badge(34, (214, 84, 40, 255), exclamation).save(os.path.join(out, "todo.png"), optimize=True)
    badge(34, (70, 150, 70, 255), tick).save(os.path.join(out, "done.png"), optimize=True)
    ring(150).save(os.path.join(out, "here.png"), optimize=True)


if __name__ == "__main__":
    main(sys.argv)
