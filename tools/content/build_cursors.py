#!/usr/bin/env python3
"""Builds the demo game's pointer pictures and the cracked-glass overlay:

  data/cursor/hardware/<name>.png     one 32 x 32 picture per cursor kind (default, investigate, collect,
                                      info, hold, crazy, skill, the eight arrows north ... northWest, into)
  data/cursor/hardware/regPoints.txt  each picture's hot spot: <name>RegX and <name>RegY, pixels from the
                                      picture's top-left corner
  data/cursor/<name>.xml              the software pointer of each kind: its hardware picture moved so that
                                      the hot spot lies on the pointer position; the penalty pointer spins
                                      through the eight arrows, 64 ms each, as the hardware one does
  data/gui/graphics/misc/screencrack.png   1366 x 768 cracked glass, transparent between the cracks

Drawn with Pillow in the demo's colours (cream on dark brown), deterministically. Usage:
build_cursors.py <repository root>.
"""
import math
import random
import sys
from pathlib import Path

from PIL import Image, ImageDraw

SIZE = 32
SCALE = 4  # drawn four times larger, then reduced, for smooth edges
CREAM = (246, 236, 210, 255)
BROWN = (60, 35, 15, 255)
RED = (200, 50, 40, 255)
GOLD = (235, 190, 70, 255)
ARROWS = ["north", "northEast", "east", "southEast", "south", "southWest", "west", "northWest"]


def canvas():
    image = Image.new("RGBA", (SIZE * SCALE, SIZE * SCALE), (0, 0, 0, 0))
    return image, ImageDraw.Draw(image)


def scaled(points):
    return [(x * SCALE, y * SCALE) for x, y in points]


def finish(image):
    return image.resize((SIZE, SIZE), Image.LANCZOS)


def pointer():
    image, draw = canvas()
    draw.polygon(scaled([(1, 1), (1, 24), (7, 18), (11, 28), (15, 26), (11, 17), (19, 17)]), fill=CREAM,
                 outline=BROWN, width=2 * SCALE)
    return finish(image), (1, 1)


def magnifier():
    image, draw = canvas()
    draw.line(scaled([(18, 18), (29, 29)]), fill=BROWN, width=6 * SCALE)
    draw.ellipse(scaled([(2, 2), (22, 22)]), fill=(200, 225, 235, 200), outline=BROWN, width=3 * SCALE)
    return finish(image), (12, 12)


def hand(closed):
    image, draw = canvas()
    if closed:
        draw.rounded_rectangle(scaled([(6, 10), (26, 28)]), radius=6 * SCALE, fill=CREAM, outline=BROWN,
                               width=2 * SCALE)
        for x in (9, 14, 19):
            draw.line(scaled([(x + 2, 11), (x + 2, 17)]), fill=BROWN, width=SCALE)
        return finish(image), (16, 16)
    for x, top in ((7, 8), (12, 3), (17, 4), (22, 8)):
        draw.rounded_rectangle(scaled([(x, top), (x + 5, 20)]), radius=2 * SCALE, fill=CREAM, outline=BROWN,
                               width=2 * SCALE)
    draw.rounded_rectangle(scaled([(6, 14), (27, 30)]), radius=5 * SCALE, fill=CREAM, outline=BROWN,
                           width=2 * SCALE)
    return finish(image), (14, 4)


def badge(fill, mark):
    image, draw = canvas()
    draw.ellipse(scaled([(3, 3), (29, 29)]), fill=fill, outline=BROWN, width=2 * SCALE)
    mark(draw)
    return finish(image), (16, 16)


def info_mark(draw):
    draw.ellipse(scaled([(14, 7), (18, 11)]), fill=BROWN)
    draw.rounded_rectangle(scaled([(14, 13), (18, 25)]), radius=SCALE, fill=BROWN)


def crazy_mark(draw):
    points = [(16 + math.cos(a / 10) * a / 4.5, 16 + math.sin(a / 10) * a / 4.5) for a in range(0, 55)]
    draw.line(scaled(points), fill=CREAM, width=2 * SCALE)


def star_mark(draw):
    points = []
    for index in range(10):
        radius = 10 if index % 2 == 0 else 4.5
        angle = -math.pi / 2 + index * math.pi / 5
        points.append((16 + radius * math.cos(angle), 16 + radius * math.sin(angle)))
    draw.polygon(scaled(points), fill=CREAM, outline=BROWN)


def arrow(direction):
    image, draw = canvas()
    shape = [(16, 2), (27, 14), (20, 14), (20, 29), (12, 29), (12, 14), (5, 14)]
    angle = direction * math.pi / 4
    rotated = [(16 + (x - 16) * math.cos(angle) - (y - 16) * math.sin(angle),
                16 + (x - 16) * math.sin(angle) + (y - 16) * math.cos(angle)) for x, y in shape]
    draw.polygon(scaled(rotated), fill=CREAM, outline=BROWN, width=2 * SCALE)
    return finish(image), (16, 16)


def into():
    image, draw = canvas()
    draw.rounded_rectangle(scaled([(6, 3), (26, 29)]), radius=3 * SCALE, fill=BROWN)
    draw.rounded_rectangle(scaled([(9, 6), (23, 29)]), radius=2 * SCALE, fill=CREAM)
    draw.polygon(scaled([(16, 26), (11, 18), (14, 18), (14, 10), (18, 10), (18, 18), (21, 18)]), fill=BROWN)
    return finish(image), (16, 16)


def crack(width=1366, height=768):
    """Cracks running out from a point of impact, each splitting now and then, white over a dark edge."""
    rng = random.Random(1366)
    glass = Image.new("RGBA", (width, height), (220, 230, 240, 28))
    draw = ImageDraw.Draw(glass)
    impact = (width * 0.58, height * 0.46)
    lines = []

    def grow(x, y, angle, length, depth):
        while length > 0 and 0 <= x < width and 0 <= y < height:
            step = rng.uniform(18, 46)
            angle += rng.uniform(-0.35, 0.35)
            nx, ny = x + math.cos(angle) * step, y + math.sin(angle) * step
            lines.append(((x, y), (nx, ny), depth))
            if depth < 3 and rng.random() < 0.12:
                grow(nx, ny, angle + rng.choice((-1, 1)) * rng.uniform(0.4, 0.9), length * 0.45, depth + 1)
            x, y, length = nx, ny, length - step

    for index in range(13):
        grow(*impact, index * 2 * math.pi / 13 + rng.uniform(-0.2, 0.2), rng.uniform(500, 1100), 0)
    for ring in (38, 85, 150):
        points = [(impact[0] + math.cos(a / 9) * ring * rng.uniform(0.85, 1.15),
                   impact[1] + math.sin(a / 9) * ring * rng.uniform(0.85, 1.15)) for a in range(0, 58)]
        lines += [(points[i], points[i + 1], 2) for i in range(len(points) - 1) if rng.random() < 0.7]
    for start, end, depth in lines:
        draw.line([start, end], fill=(30, 30, 40, 150), width=max(1, 4 - depth))
    for start, end, depth in lines:
        draw.line([(start[0] - 1, start[1] - 1), (end[0] - 1, end[1] - 1)], fill=(255, 255, 255, 230),
                  width=max(1, 3 - depth))
    draw.ellipse([impact[0] - 14, impact[1] - 14, impact[0] + 14, impact[1] + 14], fill=(255, 255, 255, 120))
    return glass


SPIN_FRAME_MS = 64


def frame(name, hot_spot, ms=None):
    """One frame showing a hardware picture with its hot spot on the sprite's position (its centre)."""
    hot_x, hot_y = hot_spot
    timing = f' ms="{ms}"' if ms is not None else ""
    return (f'    <frame image="cursor/hardware/{name}.png" dx="{SIZE // 2 - hot_x}" dy="{SIZE // 2 - hot_y}"'
            f"{timing}/>")


def software_cursor(name, pictures):
    """The animation file of a software pointer."""
    if name == "crazy":
        frames = [frame(arrow_name, pictures[arrow_name][1], SPIN_FRAME_MS) for arrow_name in ARROWS]
    else:
        frames = [frame(name, pictures[name][1])]
    return "\n".join([f"<!-- cursor/{name}.xml: written by tools/content/build_cursors.py -->",
                      "<animations>", '  <animation name="main">', *frames, "  </animation>",
                      "</animations>", ""])


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    folder = root / "data/cursor/hardware"
    folder.mkdir(parents=True, exist_ok=True)
    pictures = {
        "default": pointer(),
        "investigate": magnifier(),
        "collect": hand(False),
        "info": badge(GOLD, info_mark),
        "hold": hand(True),
        "crazy": badge(RED, crazy_mark),
        "skill": badge(GOLD, star_mark),
        "into": into(),
    }
    for direction, name in enumerate(ARROWS):
        pictures[name] = arrow(direction)
    lines = ["# Hot spots of the hardware cursor pictures, in pixels from each picture's top-left corner.",
             "# Written by tools/content/build_cursors.py."]
    for name, (image, (hot_x, hot_y)) in pictures.items():
        image.save(folder / f"{name}.png")
        lines.append(f"{name}RegX = {hot_x}, {name}RegY = {hot_y},")
    (folder / "regPoints.txt").write_text("\n".join(lines) + "\n")
    for name in pictures:
        (root / "data/cursor" / f"{name}.xml").write_text(software_cursor(name, pictures))
    crack().save(root / "data/gui/graphics/misc/screencrack.png", optimize=True)
    print("build_cursors: data/cursor/ and the screen crack written")


if __name__ == "__main__":
    main()
