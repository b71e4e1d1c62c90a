"""Painted layers of the chapter's later scenes: the attic, the village lane, the greenhouse at dusk, the
cellar by lamplight and the orchard by night, their close-ups, props and animation sheets.

Painters follow paint.py's rules: options in, an RGBA picture (or picture and foot) out, randomness only
from random.Random seeded by the options. Sheet painters return a list of frames of one size.
"""

import math
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from . import art
from .paint import (W, H, add_noise, bevel, foliage, light_and_vignette, mix, noise, opt_int, painter, radial,
                    rgb, scale, soft_shadow, vgrad, wood)


# ---------------------------------------------------------------- helpers

def stones(w, h, rng, base, mortar, row=(34, 52), width=(50, 96), jitter=0.14):
    """A wall of rough stone blocks in courses, with mortar between."""
    img = Image.new("RGB", (w, h), mortar)
    d = ImageDraw.Draw(img)
    y = 0
    while y < h:
        rh = rng.randint(*row)
        x = -rng.randint(0, width[1])
        while x < w:
            bw = rng.randint(*width)
            c = scale(base, 1 + rng.uniform(-jitter, jitter))
            d.rounded_rectangle((x + 2, y + 2, x + bw - 2, y + rh - 2), radius=6, fill=c)
            d.line([(x + 4, y + 3), (x + bw - 6, y + 3)], fill=scale(c, 1.18), width=2)
            d.line([(x + 4, y + rh - 3), (x + bw - 6, y + rh - 3)], fill=scale(c, 0.72), width=2)
            x += bw
        y += rh
    img = img.filter(ImageFilter.GaussianBlur(0.8))
    return add_noise(img, noise(w, h, rng, cell=8, amount=9))


def planks(w, h, rng, base, board=48, vertical=True, gap=(0, 0, 0)):
    img = wood(w, h, base, rng, vertical=vertical).convert("RGB")
    d = ImageDraw.Draw(img)
    for k in range(0, w if vertical else h, board):
        tone = scale(base, 1 + rng.uniform(-0.15, 0.15))
        if vertical:
            d.rectangle((k + 2, 0, k + board - 2, h), outline=None)
            overlay = Image.new("RGB", (board - 3, h), tone)
            img.paste(Image.blend(img.crop((k + 2, 0, k + board - 1, h)), overlay, 0.25), (k + 2, 0))
            d.line([(k, 0), (k, h)], fill=gap, width=2)
        else:
            overlay = Image.new("RGB", (w, board - 3), tone)
            img.paste(Image.blend(img.crop((0, k + 2, w, k + board - 1)), overlay, 0.25), (0, k + 2))
            d.line([(0, k), (w, k)], fill=gap, width=2)
    return img


def sky(stops, rng=None, stars=0, seed=1):
    img = vgrad(W, H, stops).convert("RGBA")
    if stars:
        rng = rng or random.Random(seed)
        d = ImageDraw.Draw(img)
        for _ in range(stars):
            x, y = rng.uniform(0, W), rng.uniform(0, H * 0.5) ** 1.0
            r = rng.choice((0.6, 0.8, 1.0, 1.4))
            a = rng.randint(120, 255)
            d.ellipse((x - r, y - r, x + r, y + r), fill=(255, 250, 220, a))
    return img


def clay_pot(d, x, base, s, colour=(182, 92, 58)):
    d.polygon([(x - 24 * s, base - 44 * s), (x + 24 * s, base - 44 * s), (x + 17 * s, base), (x - 17 * s, base)],
              fill=colour)
    d.rectangle((x - 28 * s, base - 52 * s, x + 28 * s, base - 41 * s), fill=scale(colour, 1.1))
    d.line([(x - 16 * s, base - 38 * s), (x - 12 * s, base - 4 * s)], fill=scale(colour, 1.25), width=max(1, int(3 * s)))


def leafy(img, box, rng, base, count=24):
    """A small leafy plant filling box (x0, y0, x1, y1)."""
    x0, y0, x1, y1 = box
    f = foliage(int(x1 - x0) + 80, int(y1 - y0) + 80, rng, base=base, count=count)
    img.alpha_composite(f, (int(x0) - 40, int(y0) - 40))


def window_frame(d, box, colour, bars=(1, 1), width=6):
    x0, y0, x1, y1 = box
    d.rectangle(box, outline=colour, width=width)
    for k in range(1, bars[0] + 1):
        x = x0 + (x1 - x0) * k / (bars[0] + 1)
        d.line([(x, y0), (x, y1)], fill=colour, width=width - 2)
    for k in range(1, bars[1] + 1):
        y = y0 + (y1 - y0) * k / (bars[1] + 1)
        d.line([(x0, y), (x1, y)], fill=colour, width=width - 2)


def frame_border(img, colour=(40, 28, 18), outer=(90, 64, 40)):
    d = ImageDraw.Draw(img)
    w, h = img.size
    for i in range(10):
        d.rectangle((i, i, w - 1 - i, h - 1 - i), outline=mix(colour, outer, i / 9))
    return img


def darken(img, colour, amount):
    """Multiplies the picture towards a colour (dusk, moonlight, lamplight) by amount 0..1."""
    tint = Image.new("RGB", img.size, colour)
    lit = ImageChops.multiply(img.convert("RGB"), tint)
    out = Image.blend(img.convert("RGB"), lit, amount)
    if img.mode == "RGBA":
        out = out.convert("RGBA")
        out.putalpha(img.getchannel("A"))
    return out


@painter
def blank(o):
    """A transparent picture of w x h: the place of an animation or a particle effect."""
    return Image.new("RGBA", (opt_int(o, "w", 40), opt_int(o, "h", 40)), (0, 0, 0, 0))


# ---------------------------------------------------------------- attic

@painter
def attic_room(o):
    """An attic by day: plank walls under two sloping roof sides with rafters, a small gable window with
    a beam of sunlight falling across the floor boards (the floor starts at y = 540)."""
    rng = random.Random(opt_int(o, "seed", 101))
    img = planks(W, H, rng, (142, 104, 70), board=46).convert("RGBA")
    d = ImageDraw.Draw(img)
    # Roof sides: dark boards sloping from the ridge at the top centre down to the side walls.
    roof = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    boards = planks(W, H, rng, (92, 64, 44), board=30, vertical=False).convert("RGBA")
    mask = Image.new("L", (W, H), 0)
    md = ImageDraw.Draw(mask)
    md.polygon([(0, 0), (560, 0), (0, 430)], fill=255)
    md.polygon([(W, 0), (806, 0), (W, 430)], fill=255)
    roof.paste(boards, (0, 0), mask)
    img = Image.alpha_composite(img, roof)
    d = ImageDraw.Draw(img)
    for (ax, ay, bx, by) in ((560, 0, 0, 430), (806, 0, W, 430)):
        d.line([(ax, ay), (bx, by)], fill=(70, 46, 30), width=30)
        d.line([(ax, ay + 14), (bx, by + 14)], fill=(110, 76, 50), width=4)
    for x in (250, 1116):
        d.rectangle((x - 16, 0, x + 16, 560), fill=(104, 72, 46))
        d.line([(x - 14, 0), (x - 14, 560)], fill=(136, 98, 64), width=3)
    d.rectangle((0, 96, W, 122), fill=(96, 66, 42))
    d.line([(0, 98), (W, 98)], fill=(130, 94, 62), width=3)
    # Gable window in the middle of the back wall.
    wx0, wy0, wx1, wy1 = 613, 150, 753, 290
    d.rectangle((wx0, wy0, wx1, wy1), fill=(214, 232, 246))
    d.rectangle((wx0, wy0 + 90, wx1, wy1), fill=(150, 186, 140))
    d.ellipse((wx0 + 10, wy0 + 70, wx0 + 90, wy0 + 120), fill=(118, 160, 110))
    window_frame(d, (wx0, wy0, wx1, wy1), (228, 222, 206), bars=(1, 1), width=8)
    # Floor boards in perspective.
    fy = 540
    floor = Image.new("RGBA", (W, H - fy), (120, 84, 54, 255))
    fd = ImageDraw.Draw(floor)
    for k in range(-20, 21):
        x_far, x_near = W / 2 + k * 60, W / 2 + k * 130
        fd.line([(x_far, 0), (x_near, H - fy)], fill=(84, 56, 34), width=2)
    for y in (40, 100, 178):
        fd.line([(0, y), (W, y)], fill=(96, 66, 40), width=1)
    floor = add_noise(floor, noise(W, H - fy, rng, cell=8, amount=8))
    img.paste(floor, (0, fy))
    d = ImageDraw.Draw(img)
    d.rectangle((0, fy - 6, W, fy + 2), fill=(80, 54, 34))
    # The beam of sunlight from the window across the room.
    beam = Image.new("L", (W, H), 0)
    ImageDraw.Draw(beam).polygon([(wx0, wy0 + 10), (wx1, wy0), (1060, 700), (700, 740)], fill=70)
    beam = beam.filter(ImageFilter.GaussianBlur(22))
    img = Image.composite(ImageChops.screen(img, Image.new("RGBA", (W, H), (255, 236, 180, 255))), img, beam)
    out = light_and_vignette(img, [(683, 240, 520, 0.28, (255, 230, 170))], vignette=0.5)
    return out.convert("RGBA")


@painter
def old_trunk(o):
    """A travelling trunk with its lid thrown open and clothes spilling over its rim."""
    rng = random.Random(opt_int(o, "seed", 111))
    w, h = opt_int(o, "w", 230), opt_int(o, "h", 120)
    lid = int(h * 0.55)
    img = Image.new("RGBA", (w, h + lid), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.polygon([(10, lid + 6), (w - 10, lid + 6), (w - 20, 0), (20, 0)], fill=(96, 56, 40))
    d.polygon([(22, lid), (w - 22, lid), (w - 30, 12), (30, 12)], fill=(150, 48, 52))
    for x in (40, w - 48):
        d.line([(x, lid + 4), (x + (6 if x < w / 2 else -6), 4)], fill=(178, 150, 80), width=6)
    d.rectangle((8, lid + 4, w - 8, lid + 22), fill=(30, 20, 14))
    body = wood(w, h - 10, (128, 78, 48), rng)
    img.paste(body, (0, lid + 14))
    d = ImageDraw.Draw(img)
    for y in (lid + 30, lid + h - 30):
        d.rectangle((0, y, w - 1, y + 8), fill=(170, 140, 76))
    for x in (18, w - 26):
        d.rectangle((x, lid + 14, x + 8, lid + h + 2), fill=(170, 140, 76))
    for c, x0, x1 in (((210, 190, 150), 20, 110), ((120, 150, 170), 90, 170), ((170, 80, 96), 150, 214)):
        d.chord((x0, lid - 4, x1, lid + 34), 180, 360, fill=c)
    d.rectangle((0, lid + 14, w - 1, lid + h + 3), outline=(70, 40, 24), width=3)
    d.rounded_rectangle((w // 2 - 12, lid + 24, w // 2 + 12, lid + 50), radius=4, fill=(200, 170, 90))
    return img, (w // 2, h + lid - 1)


@painter
def trunk_inside(o):
    """The inside of the trunk, seen from above: striped lining, folded clothes, letters and lace."""
    rng = random.Random(opt_int(o, "seed", 112))
    w, h = opt_int(o, "w", 860), opt_int(o, "h", 520)
    img = Image.new("RGBA", (w, h), (140, 70, 64, 255))
    d = ImageDraw.Draw(img)
    for x in range(0, w, 28):
        d.rectangle((x, 0, x + 13, h), fill=(156, 82, 74))
    for _ in range(60):
        x, y = rng.uniform(0, w), rng.uniform(0, h)
        d.ellipse((x - 5, y - 5, x + 5, y + 5), fill=(196, 150, 96))
    img = add_noise(img, noise(w, h, rng, cell=4, amount=10)).convert("RGBA")
    d = ImageDraw.Draw(img)
    cloths = [(236, 228, 206), (120, 146, 176), (170, 80, 96), (94, 120, 84), (214, 196, 150), (90, 70, 110)]
    for k in range(14):
        x, y = rng.uniform(40, w - 220), rng.uniform(40, h - 140)
        cw, ch = rng.uniform(150, 260), rng.uniform(70, 130)
        c = rng.choice(cloths)
        img.alpha_composite(soft_shadow((w, h), (x + 6, y + 8, x + cw + 6, y + ch + 8), blur=8, alpha=90, radius=18))
        d = ImageDraw.Draw(img)
        d.rounded_rectangle((x, y, x + cw, y + ch), radius=18, fill=c)
        for f in range(1, 4):
            d.line([(x + 10, y + ch * f / 4), (x + cw - 10, y + ch * f / 4 + rng.uniform(-6, 6))],
                   fill=scale(c, 0.82), width=2)
        d.line([(x + 8, y + 4), (x + cw - 8, y + 4)], fill=scale(c, 1.12), width=3)
    for k in range(5):
        x, y = rng.uniform(60, w - 160), rng.uniform(60, h - 120)
        env = Image.new("RGBA", (110, 70), (0, 0, 0, 0))
        ed = ImageDraw.Draw(env)
        ed.rectangle((0, 0, 109, 69), fill=(232, 220, 190), outline=(170, 150, 120))
        ed.line([(0, 0), (55, 36), (109, 0)], fill=(170, 150, 120), width=2)
        img.alpha_composite(art.rotate(env, rng.uniform(-30, 30)), (int(x), int(y)))
    d = ImageDraw.Draw(img)
    for i in range(26):
        d.rectangle((i, i, w - 1 - i, h - 1 - i), outline=mix((60, 36, 22), (130, 84, 52), i / 25))
    img = Image.composite(img, Image.new("RGBA", (w, h), (20, 10, 6, 255)), radial(w, h, w / 2, h / 2, w * 0.75, 255, 150))
    return img


@painter
def hat_box(o):
    """A round hat box with a striped paper cover and a cord."""
    w, h = opt_int(o, "w", 110), opt_int(o, "h", 90)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    body = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    bd = ImageDraw.Draw(body)
    bd.rectangle((0, 14, w - 1, h - 14), fill=(226, 196, 196))
    for x in range(0, w, 16):
        bd.rectangle((x, 14, x + 7, h - 14), fill=(196, 120, 134))
    bd.ellipse((0, h - 28, w - 1, h - 1), fill=(196, 120, 134))
    img.alpha_composite(body)
    d.ellipse((0, 0, w - 1, 28), fill=(214, 150, 160), outline=(150, 90, 100), width=2)
    d.rectangle((0, 14, w - 1, 24), fill=(180, 100, 114))
    d.line([(w // 2, 6), (w // 2 - 14, 40)], fill=(90, 60, 40), width=3)
    shade = Image.new("L", (w, h), 0)
    ImageDraw.Draw(shade).rectangle((w * 0.6, 0, w, h), fill=60)
    img = Image.composite(Image.new("RGBA", (w, h), (40, 20, 20, 255)), img, ImageChops.multiply(shade, img.getchannel("A")))
    return img


@painter
def cardboard_box(o):
    """An open cardboard box, flaps up."""
    rng = random.Random(opt_int(o, "seed", 113))
    w, h = opt_int(o, "w", 150), opt_int(o, "h", 100)
    img = Image.new("RGBA", (w + 40, h + 30), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    c = rgb(o.get("colour", "b48a58"))
    d.polygon([(20, 30), (0, 4), (w // 2, 14), (w // 2 + 20, 30)], fill=scale(c, 0.85))
    d.polygon([(w // 2 + 20, 30), (w + 40, 0), (w + 30, 30)], fill=scale(c, 0.95))
    d.rectangle((20, 30, w + 20, h + 29), fill=c)
    d.rectangle((20, 30, w + 20, 40), fill=scale(c, 0.6))
    d.line([(20 + w * 0.5, 40), (20 + w * 0.5, h + 29)], fill=scale(c, 0.8), width=3)
    img = add_noise(img, noise(*img.size, rng, cell=5, amount=8))
    return img, ((w + 40) // 2, h + 29)


@painter
def spider_sheet(o):
    """A spider letting itself down on its thread and climbing back (sheet frames)."""
    fw, fh = 40, 140
    frames = []
    for k in range(8):
        drop = 30 + 70 * math.sin(k / 7 * math.pi)
        f = Image.new("RGBA", (fw, fh), (0, 0, 0, 0))
        d = ImageDraw.Draw(f)
        d.line([(fw // 2, 0), (fw // 2, drop)], fill=(230, 230, 230, 150), width=1)
        cx, cy = fw // 2, drop + 8
        for side in (-1, 1):
            for leg in range(4):
                a = (leg - 1.5) * 0.45 + (0.1 if k % 2 else -0.1)
                d.line([(cx, cy), (cx + side * 12 * math.cos(a), cy + 10 * math.sin(a) - 4),
                        (cx + side * 16 * math.cos(a), cy + 12 * math.sin(a) + 6)], fill=(30, 24, 20, 255), width=2)
        d.ellipse((cx - 6, cy - 6, cx + 6, cy + 8), fill=(36, 28, 22, 255))
        d.ellipse((cx - 4, cy - 12, cx + 4, cy - 4), fill=(46, 36, 28, 255))
        frames.append(f)
    return frames


# ---------------------------------------------------------------- lane

def cottage(img, rng, box, wall, roof, windows, door=None, chimney=None):
    x0, y0, x1, y1 = box
    d = ImageDraw.Draw(img)
    face = add_noise(Image.new("RGB", (x1 - x0, y1 - y0), wall), noise(x1 - x0, y1 - y0, rng, cell=5, amount=12))
    img.paste(face, (x0, y0))
    d = ImageDraw.Draw(img)
    if chimney:
        cx = chimney
        d.rectangle((cx - 18, y0 - 110, cx + 18, y0 - 20), fill=(150, 80, 60))
        d.rectangle((cx - 22, y0 - 116, cx + 22, y0 - 104), fill=(120, 64, 48))
    d.polygon([(x0 - 24, y0 + 6), (x0 + 30, y0 - 90), (x1 - 30, y0 - 90), (x1 + 24, y0 + 6)], fill=roof)
    for k in range(1, 6):
        yy = y0 + 6 - 96 * k / 6
        d.line([(x0 - 24 + 54 * k / 6, yy), (x1 + 24 - 54 * k / 6, yy)], fill=scale(roof, 0.8), width=2)
    img.alpha_composite(soft_shadow(img.size, (x0, y0, x1, y0 + 26), blur=8, alpha=110))
    d = ImageDraw.Draw(img)
    for (wx0, wy0, wx1, wy1) in windows:
        d.rectangle((wx0 - 6, wy0 - 6, wx1 + 6, wy1 + 10), fill=scale(wall, 0.8))
        d.rectangle((wx0, wy0, wx1, wy1), fill=(60, 70, 80))
        d.polygon([(wx0, wy0), (wx0 + (wx1 - wx0) * 0.4, wy0), (wx0, wy0 + (wy1 - wy0) * 0.5)], fill=(110, 124, 136))
        window_frame(d, (wx0, wy0, wx1, wy1), (238, 234, 222), bars=(1, 1), width=6)
    if door:
        dx0, dy0, dx1, dy1 = door
        d.rectangle((dx0 - 6, dy0 - 6, dx1 + 6, dy1), fill=scale(wall, 0.75))
        img.paste(wood(dx1 - dx0, dy1 - dy0, rgb(door_colour(rng)), rng, vertical=True), (dx0, dy0))
        d = ImageDraw.Draw(img)
        d.ellipse((dx1 - 18, (dy0 + dy1) // 2, dx1 - 10, (dy0 + dy1) // 2 + 8), fill=(200, 170, 80))
    return img


def door_colour(rng):
    return rng.choice(("3a6a5a", "6a3a3a", "3a4a6a"))


@painter
def lane_street(o):
    """A village lane late in the afternoon: the shop on the left, two cottages, cobbles in front
    (the kerb, where things stand, at y = 540) and a low stone wall on the right."""
    rng = random.Random(opt_int(o, "seed", 121))
    img = sky([(0, (120, 160, 210)), (0.35, (236, 206, 160)), (0.6, (246, 220, 170)), (1, (246, 220, 170))])
    d = ImageDraw.Draw(img)
    # Far hills and trees in the gap between the houses.
    d.polygon([(0, 300)] + [(x, 280 + 16 * math.sin(x / 160)) for x in range(0, W + 20, 20)] + [(W, 560), (0, 560)],
              fill=(150, 160, 120))
    # Shop on the left, cottages in the middle and on the right.
    cottage(img, rng, (120, 190, 560, 540), (222, 206, 176), (104, 70, 58), [], chimney=460)
    cottage(img, rng, (600, 230, 930, 540), (236, 226, 206), (90, 84, 92), [(640, 290, 730, 380), (800, 290, 890, 380)],
            door=(744, 420, 800, 540), chimney=650)
    cottage(img, rng, (980, 200, 1366, 540), (200, 170, 140), (110, 60, 50), [(1010, 270, 1100, 360), (1180, 270, 1270, 360)],
            chimney=1250)
    d = ImageDraw.Draw(img)
    # The shop front: a fascia board, the display window (x 190..430) and the doorway (x 450..530).
    d.rectangle((150, 250, 540, 290), fill=(40, 70, 60))
    d.rectangle((150, 250, 540, 290), outline=(200, 170, 90), width=3)
    for k, x in enumerate(range(190, 520, 30)):
        d.rectangle((x, 262, x + 14, 278), fill=(200, 170, 90) if k % 2 == 0 else (40, 70, 60))
    d.rectangle((176, 308, 440, 470), fill=(40, 70, 60))
    d.rectangle((190, 320, 426, 460), fill=(70, 80, 86))
    d.polygon([(190, 320), (300, 320), (190, 420)], fill=(120, 132, 140))
    d.rectangle((176, 470, 440, 540), fill=(40, 70, 60))
    d.rectangle((444, 308, 540, 540), fill=(30, 26, 24))
    # A green gate between the cottages, the garden path behind it.
    d.rectangle((930, 380, 980, 540), fill=(120, 140, 96))
    for x in range(934, 980, 10):
        d.rectangle((x, 400, x + 5, 540), fill=(236, 232, 220))
    # Cobbles.
    fy = 540
    cob = Image.new("RGB", (W, H - fy), (120, 110, 100))
    cd = ImageDraw.Draw(cob)
    y, rowi = 0, 0
    while y < H - fy:
        rh = 10 + y * 0.12
        x = -(rowi % 2) * rh
        while x < W:
            cw = rh * rng.uniform(1.2, 1.6)
            c = mix((112, 104, 96), (168, 158, 144), rng.random())
            cd.rounded_rectangle((x + 1, y + 1, x + cw - 1, y + rh - 1), radius=int(rh / 3), fill=c)
            x += cw
        y += rh
        rowi += 1
    img.paste(cob, (0, fy))
    d = ImageDraw.Draw(img)
    d.rectangle((0, fy - 4, W, fy + 8), fill=(150, 146, 140))
    img.alpha_composite(soft_shadow((W, H), (0, fy, W, fy + 20), blur=8, alpha=100))
    out = light_and_vignette(img, [(200, 120, 700, 0.3, (255, 220, 160))], vignette=0.4)
    return out.convert("RGBA")


@painter
def stone_wall(o):
    """A low dry-stone wall with a coping of rounded stones on top (where things rest, y = 12)."""
    rng = random.Random(opt_int(o, "seed", 122))
    w, h = opt_int(o, "w", 400), opt_int(o, "h", 120)
    img = stones(w, h, rng, (150, 140, 124), (96, 90, 80), row=(22, 32), width=(34, 70)).convert("RGBA")
    d = ImageDraw.Draw(img)
    for x in range(0, w, 26):
        d.ellipse((x - 4, 0, x + 30, 20), fill=mix((130, 124, 112), (170, 162, 148), rng.random()))
    return img


@painter
def shop_door(o):
    """The shop's door: shut with a card in its window (open=0), or standing open on the lit shop."""
    rng = random.Random(opt_int(o, "seed", 123))
    w, h = opt_int(o, "w", 96), opt_int(o, "h", 232)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    if o.get("open") == "1":
        d.rectangle((0, 0, w - 1, h - 1), fill=(250, 214, 140))
        for y in (40, 90, 140):
            d.rectangle((6, y, w - 30, y + 8), fill=(150, 104, 60))
            for x in range(10, w - 36, 14):
                d.rectangle((x, y - 22, x + 10, y), fill=rng.choice(((190, 60, 50), (60, 120, 160), (230, 200, 90))))
        leaf = wood(22, h, (40, 90, 76), rng, vertical=True)
        img.paste(leaf, (w - 22, 0))
        return img
    img.paste(wood(w, h, (40, 90, 76), rng, vertical=True), (0, 0))
    d = ImageDraw.Draw(img)
    d.rectangle((12, 16, w - 13, 110), fill=(70, 86, 92), outline=(30, 60, 50), width=4)
    d.rectangle((22, 50, w - 23, 80), fill=(240, 232, 210), outline=(120, 40, 40), width=2)
    for k in range(4):
        d.line([(28 + k * 11, 60), (34 + k * 11, 70)], fill=(120, 40, 40), width=3)
    d.rectangle((12, 130, w - 13, h - 16), outline=(30, 60, 50), width=4)
    d.ellipse((w - 22, 140, w - 12, 150), fill=(200, 170, 80))
    # a coin slot box on the door frame: the shop takes coins for what it sells after hours
    d.rounded_rectangle((w // 2 - 16, 150, w // 2 + 16, 196), radius=5, fill=(150, 120, 50), outline=(90, 70, 30), width=2)
    d.rectangle((w // 2 - 8, 164, w // 2 + 8, 168), fill=(30, 20, 10))
    return img


@painter
def lamp_post(o):
    """A cast-iron street lamp, unlit."""
    h = opt_int(o, "h", 330)
    img = Image.new("RGBA", (70, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rectangle((30, 60, 40, h - 10), fill=(40, 44, 44))
    d.rectangle((22, h - 24, 48, h - 1), fill=(40, 44, 44))
    d.polygon([(14, 20), (56, 20), (46, 60), (24, 60)], fill=(210, 214, 190), outline=(40, 44, 44))
    d.polygon([(10, 20), (35, 0), (60, 20)], fill=(40, 44, 44))
    d.line([(10, 72), (60, 72)], fill=(40, 44, 44), width=4)
    return img, (35, h - 1)


@painter
def crook(o):
    """A shepherd's crook: a long staff with a hooked top."""
    h = opt_int(o, "h", 170)
    img = Image.new("RGBA", (50, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.line([(16, 30), (16, h - 2)], fill=(120, 80, 46), width=6)
    d.arc((14, 2, 46, 40), 180, 20, fill=(120, 80, 46), width=6)
    d.line([(18, 30), (18, h - 2)], fill=(160, 112, 70), width=2)
    return img, (16, h - 1)


@painter
def shop_sign_sheet(o):
    """A shop sign on an iron bracket, swinging in the breeze (sheet frames)."""
    frames = []
    for k, a in enumerate((0, 4, 7, 4, 0, -4, -7, -4)):
        f = Image.new("RGBA", (110, 110), (0, 0, 0, 0))
        board = Image.new("RGBA", (80, 60), (0, 0, 0, 0))
        bd = ImageDraw.Draw(board)
        bd.rounded_rectangle((0, 12, 79, 59), radius=6, fill=(40, 70, 60), outline=(200, 170, 90), width=3)
        bd.line([(20, 12), (20, 0)], fill=(40, 40, 40), width=2)
        bd.line([(60, 12), (60, 0)], fill=(40, 40, 40), width=2)
        bd.rectangle((34, 24, 46, 46), fill=(240, 228, 190))
        bd.ellipse((36, 16, 44, 26), fill=(250, 200, 80))
        turned = board.rotate(a, resample=Image.BICUBIC, center=(40, 0), expand=False)
        f.alpha_composite(turned, (15, 16))
        d = ImageDraw.Draw(f)
        d.line([(0, 14), (100, 14)], fill=(40, 40, 40), width=4)
        frames.append(f)
    return frames


@painter
def shop_inside(o):
    """The shop seen through its window: shelves of tins, jars and candles on a painted wall
    (shelves at y = 180 and 360 of the picture), a counter in front."""
    rng = random.Random(opt_int(o, "seed", 124))
    w, h = opt_int(o, "w", 860), opt_int(o, "h", 520)
    img = add_noise(vgrad(w, h, [(0, (206, 220, 196)), (1, (180, 196, 170))]), noise(w, h, rng, cell=6, amount=6)).convert("RGBA")
    d = ImageDraw.Draw(img)
    for sy in (180, 360):
        img.alpha_composite(soft_shadow((w, h), (30, sy + 10, w - 30, sy + 36), blur=10, alpha=130))
        d = ImageDraw.Draw(img)
        img.paste(wood(w - 60, 16, (150, 104, 60), rng), (30, sy))
        d.line([(30, sy), (w - 30, sy)], fill=(210, 170, 120))
        x = 50
        while x < w - 80:
            kind = rng.random()
            if kind < 0.4:
                c = rng.choice(((190, 60, 50), (60, 110, 150), (220, 180, 70), (90, 130, 80)))
                d.rectangle((x, sy - 46, x + 30, sy), fill=c)
                d.rectangle((x, sy - 34, x + 30, sy - 16), fill=(236, 226, 200))
                x += 36
            elif kind < 0.7:
                c = rng.choice(((220, 120, 60), (150, 40, 60), (240, 210, 120)))
                d.rounded_rectangle((x, sy - 56, x + 34, sy), radius=8, fill=c + (210,))
                d.rectangle((x + 4, sy - 64, x + 30, sy - 54), fill=(170, 150, 90))
                x += 40
            else:
                x += rng.randint(30, 70)
    # The counter.
    img.paste(wood(w, 110, (130, 88, 52), rng), (0, h - 110))
    d = ImageDraw.Draw(img)
    d.rectangle((0, h - 116, w, h - 106), fill=(170, 120, 72))
    # The window's glass: a soft reflection.
    refl = Image.new("L", (w, h), 0)
    ImageDraw.Draw(refl).polygon([(0, 0), (160, 0), (0, 220)], fill=46)
    img = Image.composite(Image.new("RGBA", (w, h), (255, 255, 255, 255)), img, refl.filter(ImageFilter.GaussianBlur(12)))
    return frame_border(img, (30, 60, 50), (60, 100, 86))


# ---------------------------------------------------------------- greenhouse

@painter
def greenhouse_room(o):
    """Inside a glasshouse at dusk: the evening sky through the panes, staging benches along both sides
    (their tops, where pots stand, at y = 440) and a brick path down the middle."""
    rng = random.Random(opt_int(o, "seed", 131))
    img = sky([(0, (44, 52, 96)), (0.32, (120, 84, 130)), (0.5, (230, 130, 90)), (0.58, (246, 170, 100)),
               (1, (246, 170, 100))], stars=40, seed=131)
    d = ImageDraw.Draw(img)
    # Trees and a hedge beyond the glass, dark against the sky.
    trees = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    td = ImageDraw.Draw(trees)
    for x in range(-20, W + 40, 46):
        r = rng.uniform(30, 70)
        y = 400 - rng.uniform(0, 70)
        td.ellipse((x - r, y - r, x + r, y + r), fill=(40, 46, 50))
    td.rectangle((0, 400, W, 560), fill=(40, 46, 50))
    img.alpha_composite(trees.filter(ImageFilter.GaussianBlur(1.5)))
    d = ImageDraw.Draw(img)
    # The glazing: white-painted bars and a ridge.
    bar = (190, 194, 200)
    for x in range(40, W, 110):
        d.line([(x, 60), (x, 560)], fill=bar, width=6)
    for y in (200, 380):
        d.line([(0, y), (W, y)], fill=bar, width=5)
    d.polygon([(0, 0), (W, 0), (W, 60), (0, 60)], fill=(150, 156, 166))
    for x in range(0, W, 110):
        d.line([(x, 0), (x + 40, 60)], fill=bar, width=5)
    glass = Image.new("L", (W, H), 0)
    gd = ImageDraw.Draw(glass)
    for x in range(40, W, 220):
        gd.polygon([(x + 10, 70), (x + 60, 70), (x + 10, 180)], fill=30)
    img = Image.composite(Image.new("RGBA", (W, H), (255, 255, 255, 255)), img, glass)
    d = ImageDraw.Draw(img)
    # Brick floor and a path.
    fy = 560
    floor = Image.new("RGB", (W, H - fy), (120, 70, 56))
    fd = ImageDraw.Draw(floor)
    for y in range(0, H - fy, 16):
        off = 24 if (y // 16) % 2 else 0
        for x in range(-off, W, 48):
            fd.rectangle((x + 1, y + 1, x + 46, y + 14), fill=mix((130, 74, 58), (160, 96, 72), rng.random()))
    img.paste(floor, (0, fy))
    d = ImageDraw.Draw(img)
    # Staging benches: slatted tops on legs, with pots and plants beneath.
    for bx0, bx1 in ((0, 560), (800, W)):
        img.alpha_composite(soft_shadow((W, H), (bx0, 450, bx1, 480), blur=10, alpha=140))
        d = ImageDraw.Draw(img)
        img.paste(wood(bx1 - bx0, 16, (150, 110, 70), rng), (bx0, 440))
        d.line([(bx0, 440), (bx1, 440)], fill=(200, 160, 110))
        for lx in range(bx0 + 20, bx1, 140):
            d.rectangle((lx, 456, lx + 12, 600), fill=(110, 80, 50))
        for px in range(bx0 + 50, bx1 - 30, 90):
            clay_pot(d, px + rng.randint(-10, 10), 600, 0.9 + rng.random() * 0.3, colour=(150, 80, 56))
    out = darken(img, (150, 130, 170), 0.45)
    out = light_and_vignette(out, [(400, 160, 420, 0.3, (255, 200, 130))], vignette=0.55)
    return out.convert("RGBA")


@painter
def pot_row(o):
    """Terracotta pots in a row, each with a leafy plant (count=, w=)."""
    rng = random.Random(opt_int(o, "seed", 132))
    count, w = opt_int(o, "count", 4), opt_int(o, "w", 300)
    h = 150
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    step = w / count
    for k in range(count):
        x = step * (k + 0.5)
        s = rng.uniform(0.8, 1.1)
        base = rng.choice(((62, 120, 50), (80, 130, 60), (50, 100, 60)))
        leafy(img, (x - 40 * s, 30, x + 40 * s, h - 50 * s), rng, base, count=22)
        clay_pot(ImageDraw.Draw(img), x, h - 1, s)
    return img


@painter
def bramble(o):
    """A tangle of thorny bramble stems and leaves (w, h)."""
    rng = random.Random(opt_int(o, "seed", 133))
    w, h = opt_int(o, "w", 200), opt_int(o, "h", 240)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for _ in range(opt_int(o, "stems", 16)):
        x, y = rng.uniform(w * 0.15, w * 0.85), h
        a = rng.uniform(-0.6, 0.6)
        pts = [(x, y)]
        for _ in range(14):
            a += rng.uniform(-0.5, 0.5)
            if not 20 < x + math.sin(a) * 20 < w - 20:
                a = -a
            x += math.sin(a) * 20
            y = max(10, y - math.cos(a) * 18)
            pts.append((x, y))
        d.line(pts, fill=(96, 40, 50), width=4)
        for (px, py) in pts[1::2]:
            d.polygon([(px, py), (px + 6, py - 2), (px + 2, py + 4)], fill=(200, 180, 160))
            if rng.random() < 0.7:
                lx, ly = px + rng.uniform(-14, 14), py + rng.uniform(-14, 14)
                c = rng.choice(((60, 100, 50), (80, 120, 56), (50, 84, 44)))
                d.ellipse((lx - 10, ly - 7, lx + 10, ly + 7), fill=c)
                if rng.random() < 0.2:
                    d.ellipse((lx - 4, ly - 4, lx + 4, ly + 4), fill=(40, 20, 50))
    return img


@painter
def potting_shed_door(o):
    """A small door into the potting shed at the greenhouse's end, ajar (SUB area)."""
    rng = random.Random(opt_int(o, "seed", 134))
    w, h = opt_int(o, "w", 120), opt_int(o, "h", 220)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, w - 1, h - 1), fill=(40, 30, 24))
    d.rectangle((6, 10, w - 40, h - 1), fill=(240, 200, 120))
    img.paste(wood(36, h, (90, 110, 90), rng, vertical=True), (w - 36, 0))
    d.rectangle((0, 0, w - 1, h - 1), outline=(80, 60, 40), width=5)
    return img


@painter
def bench_closeup(o):
    """The potting bench in the shed: a peg board wall, a shelf at y = 200 and the bench top at
    y = 420 of the picture, lit by a lamp."""
    rng = random.Random(opt_int(o, "seed", 135))
    w, h = opt_int(o, "w", 860), opt_int(o, "h", 520)
    img = planks(w, h, rng, (150, 124, 90), board=60).convert("RGBA")
    d = ImageDraw.Draw(img)
    d.rectangle((120, 40, 740, 180), fill=(196, 170, 130))
    for x in range(136, 740, 24):
        for y in range(54, 180, 24):
            d.ellipse((x - 2, y - 2, x + 2, y + 2), fill=(120, 96, 70))
    for sy in (200, 420):
        img.alpha_composite(soft_shadow((w, h), (20, sy + 10, w - 20, sy + 40), blur=10, alpha=140))
        d = ImageDraw.Draw(img)
        img.paste(wood(w - 40, 20 if sy == 200 else 100, (140, 100, 62), rng), (20, sy))
        d.line([(20, sy), (w - 20, sy)], fill=(200, 160, 110))
    for x in (90, 200, 640, 760):
        clay_pot(d, x, 200, 0.9)
    soil = Image.new("RGBA", (300, 40), (0, 0, 0, 0))
    ImageDraw.Draw(soil).ellipse((0, 0, 299, 60), fill=(70, 50, 36))
    img.alpha_composite(soil, (280, 396))
    img = light_and_vignette(img, [(430, 120, 420, 0.3, (255, 210, 150))], vignette=0.45).convert("RGBA")
    return frame_border(img)


@painter
def moth_sheet(o):
    """A moth fluttering round a lamp (sheet frames): it circles and beats its wings."""
    frames = []
    n = 12
    for k in range(n):
        f = Image.new("RGBA", (120, 90), (0, 0, 0, 0))
        d = ImageDraw.Draw(f)
        a = k / n * 2 * math.pi
        cx, cy = 60 + 40 * math.cos(a), 45 + 22 * math.sin(a)
        span = 12 if k % 2 else 5
        c = (214, 200, 170, 255)
        d.polygon([(cx, cy), (cx - span, cy - 8), (cx - span - 2, cy + 4)], fill=c)
        d.polygon([(cx, cy), (cx + span, cy - 8), (cx + span + 2, cy + 4)], fill=c)
        d.ellipse((cx - 2, cy - 4, cx + 2, cy + 5), fill=(120, 100, 80, 255))
        frames.append(f)
    return frames


@painter
def hanging_lamp(o):
    """A lit lantern hanging from a chain, a warm halo round it."""
    img = Image.new("RGBA", (160, 220), (0, 0, 0, 0))
    halo = Image.new("L", (160, 220), 0)
    ImageDraw.Draw(halo).ellipse((36, 84, 124, 180), fill=120)
    halo = halo.filter(ImageFilter.GaussianBlur(18))
    glow = Image.new("RGBA", (160, 220), (255, 210, 120, 0))
    glow.putalpha(halo)
    img.alpha_composite(glow)
    d = ImageDraw.Draw(img)
    d.line([(80, 0), (80, 90)], fill=(50, 50, 50), width=3)
    d.polygon([(60, 96), (100, 96), (94, 150), (66, 150)], fill=(255, 220, 140), outline=(50, 50, 50))
    d.polygon([(56, 96), (80, 82), (104, 96)], fill=(50, 50, 50))
    d.rectangle((62, 150, 98, 158), fill=(50, 50, 50))
    d.ellipse((74, 112, 86, 136), fill=(255, 250, 220))
    return img


# ---------------------------------------------------------------- cellar

@painter
def cellar_room(o):
    """A vaulted stone cellar at night, lit by a lamp on the barrels (the floor's front edge where
    things stand at y = 560): steps up on the left, a brick arch, racks and shelves."""
    rng = random.Random(opt_int(o, "seed", 141))
    img = stones(W, H, rng, (120, 108, 92), (60, 54, 46)).convert("RGBA")
    d = ImageDraw.Draw(img)
    # The vault: a dark arch over the back with brick voussoirs.
    d.pieslice((260, 40, 1106, 700), 180, 360, fill=(40, 34, 30))
    d.rectangle((260, 370, 1106, 560), fill=(40, 34, 30))
    for k in range(30):
        a = math.pi + k / 29 * math.pi
        x0, y0 = 683 + 423 * math.cos(a), 370 + 330 * math.sin(a)
        x1, y1 = 683 + 466 * math.cos(a), 370 + 366 * math.sin(a)
        d.line([(x0, y0), (x1, y1)], fill=mix((130, 70, 50), (160, 90, 64), rng.random()), width=26)
    back = stones(846, 520, rng, (96, 84, 72), (44, 40, 34)).convert("RGBA")
    mask = Image.new("L", (W, H), 0)
    ImageDraw.Draw(mask).pieslice((280, 60, 1086, 680), 180, 360, fill=255)
    ImageDraw.Draw(mask).rectangle((280, 370, 1086, 560), fill=255)
    layer = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    layer.paste(back, (260, 40))
    img = Image.composite(layer, img, mask)
    d = ImageDraw.Draw(img)
    # Steps up on the left.
    for k in range(7):
        y = 560 - k * 48
        x0 = 0
        x1 = 230 - k * 22
        img.paste(stones(x1 - x0, 20, rng, (140, 126, 106), (80, 70, 60), row=(20, 20), width=(60, 100)), (x0, y - 20))
        d = ImageDraw.Draw(img)
        d.rectangle((x0, y, x1, y + 28), fill=(70, 62, 52))
    # Floor of flagstones.
    fy = 560
    img.paste(stones(W, H - fy, rng, (96, 88, 78), (50, 46, 40), row=(30, 60), width=(90, 170)), (0, fy))
    d = ImageDraw.Draw(img)
    img.alpha_composite(soft_shadow((W, H), (0, fy - 6, W, fy + 16), blur=8, alpha=120))
    # Lamplight: a warm pool round the lamp on the barrels, the rest in the dark.
    out = light_and_vignette(img, [(860, 330, 520, 0.45, (255, 190, 110)), (400, 300, 380, 0.2, (255, 180, 100))],
                             vignette=0.75)
    out = darken(out, (150, 120, 96), 0.35)
    return out.convert("RGBA")


@painter
def wine_rack(o):
    """A wooden wine rack of diamond bays with dusty bottles (w, h)."""
    rng = random.Random(opt_int(o, "seed", 142))
    w, h = opt_int(o, "w", 260), opt_int(o, "h", 300)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, w - 1, h - 1), fill=(36, 26, 20))
    for y in range(20, h - 10, 34):
        for x in range(20, w - 10, 34):
            if rng.random() < 0.75:
                c = rng.choice(((40, 70, 40), (60, 30, 30), (30, 40, 30)))
                d.ellipse((x - 12, y - 12, x + 12, y + 12), fill=c)
                d.ellipse((x - 5, y - 5, x + 5, y + 5), fill=(150, 130, 90))
    for k in range(-h, w, 34):
        d.line([(k, 0), (k + h, h)], fill=(110, 80, 52), width=5)
        d.line([(k + h, 0), (k, h)], fill=(110, 80, 52), width=5)
    d.rectangle((0, 0, w - 1, h - 1), outline=(120, 86, 56), width=8)
    return img


@painter
def cellar_shelf(o):
    """Rough shelves of planks on brick piers with jars of preserves (w, shelves at y = 10 and 130)."""
    rng = random.Random(opt_int(o, "seed", 143))
    w = opt_int(o, "w", 300)
    img = Image.new("RGBA", (w, 260), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for x in (0, w - 24):
        d.rectangle((x, 0, x + 24, 259), fill=(130, 70, 50))
        for y in range(0, 260, 14):
            d.line([(x, y), (x + 24, y)], fill=(90, 50, 36))
    for sy in (10, 130, 250):
        img.paste(wood(w, 10, (120, 90, 60), rng), (0, sy))
    d = ImageDraw.Draw(img)
    for sy in (130, 250):
        x = 30
        while x < w - 50:
            c = rng.choice(((180, 60, 50), (220, 150, 40), (110, 60, 110), (120, 150, 60)))
            hh = rng.randint(36, 52)
            d.rounded_rectangle((x, sy - hh, x + 28, sy), radius=6, fill=c + (230,))
            d.rectangle((x + 2, sy - hh - 6, x + 26, sy - hh + 2), fill=(200, 190, 160))
            x += rng.randint(32, 48)
    return img


@painter
def stair_lamp_sheet(o):
    """An oil lamp's flame, flickering (sheet frames)."""
    frames = []
    for k, (fh, lean) in enumerate(((22, 0), (25, 1), (20, -1), (24, 2), (21, 0), (26, -2))):
        f = Image.new("RGBA", (40, 60), (0, 0, 0, 0))
        d = ImageDraw.Draw(f)
        d.ellipse((20 - 7 + lean, 46 - fh, 20 + 7 + lean, 48), fill=(255, 180, 60, 230))
        d.ellipse((20 - 4 + lean, 46 - fh * 0.7, 20 + 4 + lean, 46), fill=(255, 244, 190, 255))
        frames.append(f.filter(ImageFilter.GaussianBlur(0.8)))
    return frames


@painter
def oil_lamp(o):
    """A brass oil lamp with a glass chimney, lit (the flame itself is animated)."""
    img = Image.new("RGBA", (70, 120), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((10, 80, 60, 118), fill=(170, 130, 60))
    d.rectangle((28, 66, 42, 84), fill=(150, 110, 50))
    d.polygon([(22, 66), (48, 66), (52, 30), (42, 6), (28, 6), (18, 30)], fill=(255, 240, 200, 110),
              outline=(240, 230, 200, 200))
    return img, (35, 119)


@painter
def cellar_closeup(o):
    """The old dresser in the cellar's corner: its open drawer and shelves, seen close by lamplight
    (shelves at y = 190 and 380 of the picture)."""
    rng = random.Random(opt_int(o, "seed", 144))
    w, h = opt_int(o, "w", 860), opt_int(o, "h", 520)
    img = planks(w, h, rng, (96, 70, 48), board=70).convert("RGBA")
    d = ImageDraw.Draw(img)
    for sy in (190, 380):
        img.alpha_composite(soft_shadow((w, h), (20, sy + 10, w - 20, sy + 40), blur=10, alpha=160))
        d = ImageDraw.Draw(img)
        img.paste(wood(w - 40, 18, (130, 94, 60), rng), (20, sy))
        d.line([(20, sy), (w - 20, sy)], fill=(190, 150, 100))
    cl = cellar_shelf({"w": "260", "seed": "145"})
    img.alpha_composite(cl.crop((0, 0, 260, 140)), (560, 50))
    img = light_and_vignette(img, [(300, 260, 460, 0.35, (255, 180, 100))], vignette=0.6).convert("RGBA")
    return frame_border(img)


# ---------------------------------------------------------------- orchard

@painter
def orchard_night(o):
    """An orchard by night under a full moon: apple trees on a slope, a fence, a well and a hut; the
    grass in front (where things lie) from y = 500."""
    rng = random.Random(opt_int(o, "seed", 151))
    img = sky([(0, (12, 18, 44)), (0.45, (36, 50, 90)), (0.6, (50, 66, 100)), (1, (50, 66, 100))], stars=260, seed=151)
    d = ImageDraw.Draw(img)
    moon = radial(W, H, 1040, 110, 130, 120)
    img = Image.composite(Image.new("RGBA", (W, H), (200, 210, 240, 255)), img, moon)
    d = ImageDraw.Draw(img)
    d.ellipse((1000, 70, 1080, 150), fill=(246, 244, 222))
    d.ellipse((1030, 90, 1046, 104), fill=(226, 224, 204))
    d.ellipse((1016, 116, 1030, 128), fill=(230, 228, 208))
    # Hills.
    d.polygon([(0, 360)] + [(x, 330 + 30 * math.sin(x / 240) + 12 * math.sin(x / 70)) for x in range(0, W + 20, 20)]
              + [(W, H), (0, H)], fill=(30, 44, 50))
    # Grass, lighter towards the moon.
    grass = vgrad(W, H - 400, [(0, (34, 58, 50)), (1, (22, 40, 34))])
    grass = add_noise(grass, noise(W, H - 400, rng, cell=4, amount=12)).convert("RGBA")
    gd = ImageDraw.Draw(grass)
    for _ in range(2400):
        x, y = rng.uniform(0, W), rng.uniform(0, H - 400)
        c = mix((26, 50, 40), (70, 100, 86), rng.random())
        gd.line([(x, y), (x + rng.uniform(-2, 2), y - 3 - y / 40)], fill=c + (220,), width=1)
    img.alpha_composite(grass, (0, 400))
    d = ImageDraw.Draw(img)
    # Rows of apple trees in the distance.
    for row, (y, s) in enumerate(((380, 0.45), (420, 0.6))):
        for x in range(-40 + row * 60, W + 60, int(220 * s + 60)):
            tw = int(220 * s)
            d.rectangle((x - 6 * s, y - 30 * s, x + 6 * s, y + 20 * s), fill=(30, 26, 24))
            crown = foliage(tw, int(tw * 0.8), rng, base=(36, 66, 56), count=30)
            img.alpha_composite(crown, (int(x - tw / 2), int(y - 30 * s - tw * 0.6)))
            d = ImageDraw.Draw(img)
    # A fence across the middle.
    for x in range(0, W, 60):
        d.rectangle((x, 420, x + 8, 486), fill=(70, 64, 60))
    for y in (432, 458):
        d.rectangle((0, y, W, y + 6), fill=(84, 76, 70))
    out = light_and_vignette(img, [(1040, 110, 700, 0.16, (160, 180, 230))], vignette=0.55)
    return out.convert("RGBA")


@painter
def apple_tree(o):
    """A gnarled apple tree with red apples among its leaves, lit by the moon from the right."""
    rng = random.Random(opt_int(o, "seed", 152))
    w, h = opt_int(o, "w", 420), opt_int(o, "h", 480)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    tx = w // 2
    d.polygon([(tx - 30, h), (tx - 16, h - 160), (tx - 24, h - 260), (tx + 20, h - 260), (tx + 14, h - 160), (tx + 38, h)],
              fill=(70, 56, 48))
    d.line([(tx - 6, h - 240), (tx - 120, h - 330)], fill=(70, 56, 48), width=16)
    d.line([(tx + 6, h - 250), (tx + 120, h - 340)], fill=(70, 56, 48), width=14)
    crown = foliage(w, int(h * 0.72), rng, base=tuple(int(v) for v in rgb(o.get("colour", "3c6a50"))), count=110)
    img.alpha_composite(crown)
    d = ImageDraw.Draw(img)
    for _ in range(opt_int(o, "apples", 26)):
        a, r = rng.uniform(0, 2 * math.pi), rng.uniform(0, 1) ** 0.5
        x = w / 2 + math.cos(a) * r * (w / 2 - 60)
        y = h * 0.36 + math.sin(a) * r * (h * 0.36 - 50)
        c = rng.choice(((150, 40, 40), (170, 56, 44), (130, 36, 36)))
        d.ellipse((x - 9, y - 9, x + 9, y + 9), fill=c)
        d.ellipse((x - 5, y - 6, x, y - 2), fill=scale(c, 1.4))
    return img, (tx + 4, h - 1)


@painter
def stone_well(o):
    """A round stone well with a little roof and a winch."""
    rng = random.Random(opt_int(o, "seed", 153))
    w, h = opt_int(o, "w", 220), opt_int(o, "h", 260)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.polygon([(0, 50), (w // 2, 0), (w, 50)], fill=(70, 46, 40))
    for x in (24, w - 34):
        d.rectangle((x, 44, x + 10, h - 90), fill=(90, 66, 48))
    d.line([(30, 96), (w - 30, 96)], fill=(90, 66, 48), width=8)
    d.line([(w // 2, 96), (w // 2, 150)], fill=(170, 150, 110), width=2)
    wall = stones(w, 100, rng, (120, 120, 126), (70, 70, 76), row=(20, 28), width=(30, 56)).convert("RGBA")
    mask = Image.new("L", (w, 100), 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 10, w - 1, 99), radius=16, fill=255)
    img.paste(wall, (0, h - 100), mask)
    d = ImageDraw.Draw(img)
    d.ellipse((0, h - 110, w - 1, h - 80), fill=(140, 140, 146))
    d.ellipse((12, h - 104, w - 13, h - 86), fill=(14, 16, 20))
    return img, (w // 2, h - 1)


@painter
def well_cover(o):
    """A wooden lid tied down over the well's mouth with a knotted cord."""
    rng = random.Random(opt_int(o, "seed", 154))
    w = opt_int(o, "w", 200)
    img = Image.new("RGBA", (w, 40), (0, 0, 0, 0))
    lid = wood(w, 30, (120, 90, 60), rng)
    mask = Image.new("L", (w, 30), 0)
    ImageDraw.Draw(mask).ellipse((0, 0, w - 1, 29), fill=255)
    img.paste(lid, (0, 4), mask)
    d = ImageDraw.Draw(img)
    d.line([(w * 0.3, 6), (w * 0.3, 34)], fill=(200, 180, 130), width=4)
    d.line([(w * 0.7, 6), (w * 0.7, 34)], fill=(200, 180, 130), width=4)
    d.ellipse((w * 0.3 - 7, 14, w * 0.3 + 7, 26), fill=(220, 200, 150))
    return img


@painter
def beehive(o):
    """A white wooden beehive of stacked boxes on legs, with a sloping roof."""
    w, h = opt_int(o, "w", 110), opt_int(o, "h", 150)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.polygon([(0, 24), (w // 2, 0), (w, 24)], fill=(110, 110, 120))
    for k in range(3):
        y = 24 + k * 30
        d.rectangle((8, y, w - 8, y + 28), fill=(210, 212, 206), outline=(150, 150, 150))
    d.rectangle((w // 2 - 14, 104, w // 2 + 14, 110), fill=(40, 40, 40))
    for x in (14, w - 22):
        d.rectangle((x, 114, x + 8, h - 1), fill=(100, 80, 60))
    return img, (w // 2, h - 1)


@painter
def owl_sheet(o):
    """An owl on a branch that blinks and turns its head now and then (sheet frames)."""
    base = art.fit(art.render_emoji([0x1F989]), height=opt_int(o, "h", 58))
    base = art.tint(base, 0.75)
    w, h = base.size
    frames = []
    for k in range(4):
        f = Image.new("RGBA", (w + 20, h + 10), (0, 0, 0, 0))
        pic = base.transpose(Image.FLIP_LEFT_RIGHT) if k == 3 else base
        f.alpha_composite(pic, (10, 0))
        if k in (1, 2):
            d = ImageDraw.Draw(f)
            # eyelids over both eyes
            for ex in (0.36, 0.64):
                cx, cy = 10 + w * ex, h * 0.36
                d.ellipse((cx - w * 0.13, cy - h * 0.09, cx + w * 0.13, cy + h * 0.09), fill=(96, 70, 50, 255))
        frames.append(f)
    return frames


@painter
def apple_crates(o):
    """The apple store by the hut: crates of apples on a plank floor, a lantern's glow (close-up)."""
    rng = random.Random(opt_int(o, "seed", 155))
    w, h = opt_int(o, "w", 860), opt_int(o, "h", 520)
    img = planks(w, h, rng, (90, 70, 56), board=54).convert("RGBA")
    d = ImageDraw.Draw(img)
    for cx0, cy0, cw, ch in ((40, 260, 260, 150), (320, 300, 240, 140), (580, 250, 250, 160), (140, 90, 220, 120),
                             (560, 70, 240, 120)):
        img.alpha_composite(soft_shadow((w, h), (cx0 + 8, cy0 + 10, cx0 + cw + 8, cy0 + ch + 10), blur=10, alpha=150))
        d = ImageDraw.Draw(img)
        for ax in range(cx0 + 12, cx0 + cw - 12, 22):
            for ay in (cy0 - 8, cy0 + 4):
                c = rng.choice(((160, 40, 40), (180, 60, 44), (150, 150, 60), (120, 30, 30)))
                x = ax + rng.uniform(-4, 4)
                d.ellipse((x - 12, ay - 12, x + 12, ay + 12), fill=c)
                d.ellipse((x - 6, ay - 8, x, ay - 3), fill=scale(c, 1.35))
        img.paste(wood(cw, ch, (150, 110, 70), rng), (cx0, cy0 + 10))
        d = ImageDraw.Draw(img)
        for k in range(1, 4):
            d.line([(cx0, cy0 + 10 + ch * k / 4), (cx0 + cw, cy0 + 10 + ch * k / 4)], fill=(90, 60, 40), width=3)
    img = light_and_vignette(img, [(430, 200, 500, 0.3, (255, 200, 130))], vignette=0.65)
    img = darken(img, (150, 160, 200), 0.3).convert("RGBA")
    return frame_border(img)


@painter
def floor_hatch(o):
    """An open trapdoor in the floor boards with the top of a ladder showing: the way down."""
    rng = random.Random(opt_int(o, "seed", 161))
    w, h = opt_int(o, "w", 170), opt_int(o, "h", 70)
    img = Image.new("RGBA", (w, h + 60), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.polygon([(10, 60), (w - 10, 60), (w, h + 59), (0, h + 59)], fill=(22, 14, 10))
    for x in (w * 0.3, w * 0.7):
        d.line([(x, 60), (x + (x - w / 2) * 0.2, h + 59)], fill=(130, 96, 60), width=7)
    for k in range(3):
        y = 72 + k * 20
        d.line([(w * 0.3, y), (w * 0.7, y)], fill=(120, 86, 54), width=5)
    lid = wood(w - 20, 60, (120, 84, 54), rng)
    mask = Image.new("L", (w - 20, 60), 0)
    ImageDraw.Draw(mask).polygon([(6, 0), (w - 26, 0), (w - 20, 59), (0, 59)], fill=255)
    img.paste(lid, (10, 0), mask)
    d.line([(10, 60), (w - 10, 60)], fill=(70, 46, 28), width=3)
    d.ellipse((w // 2 - 8, 14, w // 2 + 8, 30), outline=(60, 60, 60), width=3)
    return img, (w // 2, h + 59)


@painter
def dresser(o):
    """An old kitchen dresser moved down to the cellar: plate rack above, two drawers (one open) and a
    cupboard below; its top, where things stand, at y = 150."""
    rng = random.Random(opt_int(o, "seed", 171))
    w, h = opt_int(o, "w", 220), opt_int(o, "h", 300)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    img.paste(wood(w - 20, 150, (96, 70, 46), rng, vertical=True), (10, 0))
    d = ImageDraw.Draw(img)
    for y in (50, 100):
        d.rectangle((10, y, w - 10, y + 6), fill=(120, 86, 54))
        for x in range(24, w - 30, 30):
            d.ellipse((x, y - 40, x + 26, y + 2), fill=(214, 214, 200), outline=(90, 110, 150), width=3)
    img.paste(wood(w, h - 150, (120, 84, 52), rng), (0, 150))
    d = ImageDraw.Draw(img)
    d.rectangle((0, 150, w - 1, 158), fill=(150, 110, 70))
    d.rectangle((8, 166, w // 2 - 4, 206), outline=(70, 46, 28), width=3)
    d.rectangle((w // 2 + 4, 176, w - 4, 226), fill=(60, 40, 24), outline=(70, 46, 28), width=3)
    d.rectangle((w // 2 + 10, 180, w - 10, 196), fill=(200, 190, 160))
    d.rectangle((8, 232, w - 9, h - 8), outline=(70, 46, 28), width=3)
    for x in (w // 4, 3 * w // 4):
        d.ellipse((x - 5, 180, x + 5, 190), fill=(190, 160, 80))
    return img


@painter
def apple_store(o):
    """A small plank apple store with a shingle roof; open=1 shows its door open on the lantern-lit
    inside, else the door is shut with a padlocked hasp."""
    rng = random.Random(opt_int(o, "seed", 181))
    w, h = opt_int(o, "w", 200), opt_int(o, "h", 220)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    img.paste(planks(w - 20, h - 50, rng, (100, 84, 70), board=24), (10, 50))
    d = ImageDraw.Draw(img)
    d.polygon([(0, 56), (w // 2, 0), (w, 56)], fill=(60, 50, 56))
    for k in range(1, 4):
        d.line([(w // 2 * k / 4, 56 - 56 * k / 4), (w - w // 2 * k / 4, 56 - 56 * k / 4)], fill=(44, 36, 42), width=2)
    dx0, dy0, dx1 = w // 2 - 40, 90, w // 2 + 40
    if o.get("open") == "1":
        d.rectangle((dx0, dy0, dx1, h - 1), fill=(250, 200, 120))
        for y in (130, 170):
            d.rectangle((dx0 + 4, y, dx1 - 4, y + 6), fill=(120, 80, 50))
            for x in range(dx0 + 8, dx1 - 10, 14):
                d.ellipse((x, y - 12, x + 12, y), fill=(170, 50, 40))
        d.polygon([(dx1, dy0), (dx1 + 26, dy0 - 8), (dx1 + 26, h + 6), (dx1, h - 1)], fill=(80, 66, 56))
    else:
        img.paste(planks(dx1 - dx0, h - dy0, rng, (86, 70, 58), board=20), (dx0, dy0))
        d = ImageDraw.Draw(img)
        d.rectangle((dx0, dy0, dx1, h - 1), outline=(50, 40, 34), width=3)
        d.line([(dx0 + 4, dy0 + 30), (dx1 - 4, h - 30)], fill=(70, 56, 46), width=6)
        cy = (dy0 + h) // 2
        d.rectangle((dx1 - 26, cy - 4, dx1 + 6, cy + 4), fill=(90, 90, 96))
        d.arc((dx1 - 18, cy - 2, dx1 - 2, cy + 16), 180, 360, fill=(150, 150, 158), width=3)
        d.rounded_rectangle((dx1 - 20, cy + 8, dx1, cy + 26), radius=3, fill=(190, 150, 60), outline=(110, 80, 30))
    return img


@painter
def lantern_hook(o):
    """An iron shepherd's hook pushed into the grass, ready for a lantern."""
    h = opt_int(o, "h", 200)
    img = Image.new("RGBA", (70, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.line([(20, 20), (20, h - 1)], fill=(50, 54, 60), width=6)
    d.arc((20, 4, 60, 40), 180, 360, fill=(50, 54, 60), width=5)
    d.line([(58, 22), (58, 36)], fill=(50, 54, 60), width=3)
    return img, (20, h - 1)


@painter
def lit_lantern(o):
    """Grandmother's lantern hanging lit from its hook, a warm light round it."""
    lamp = art.fit(art.render_svg("tools/hurricane_lamp_ganson.svg"), height=opt_int(o, "h", 80))
    w, h = lamp.size
    img = Image.new("RGBA", (w + 120, h + 120), (0, 0, 0, 0))
    halo = Image.new("L", img.size, 0)
    ImageDraw.Draw(halo).ellipse((30, 30, img.size[0] - 30, img.size[1] - 30), fill=130)
    glow = Image.new("RGBA", img.size, (255, 200, 110, 0))
    glow.putalpha(halo.filter(ImageFilter.GaussianBlur(20)))
    img.alpha_composite(glow)
    img.alpha_composite(lamp, (60, 60))
    return img
