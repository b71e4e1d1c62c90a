"""Painted layers: the rooms, skies, furniture and fittings that the clip art does not have.

Every painter takes the layer's options (a dict of text values) and returns an RGBA picture, or a
(picture, foot) pair where foot is the point of the picture that rests on its surface. Randomness
comes only from random.Random seeded by the options, so a painter always paints the same picture.
"""

import math
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from . import art

W, H = 1366, 768
PAINTERS = {}


def painter(fn):
    PAINTERS[fn.__name__] = fn
    return fn


# ---------------------------------------------------------------- helpers

def opt_int(o, key, default):
    return int(o.get(key, default))


def rgb(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(len(a)))


def scale(c, f):
    return tuple(max(0, min(255, int(v * f))) for v in c[:3]) + tuple(c[3:])


def vgrad(w, h, stops):
    """Vertical gradient through (position 0..1, colour) stops."""
    img = Image.new("RGB", (1, h))
    px = img.load()
    for y in range(h):
        t = y / max(1, h - 1)
        for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
            if t0 <= t <= t1:
                px[0, y] = mix(c0, c1, (t - t0) / max(1e-6, t1 - t0))
                break
    return img.resize((w, h))


def noise(w, h, rng, cell=6, amount=18):
    """Smooth value noise around 128 (mode L)."""
    sw, sh = max(2, w // cell + 2), max(2, h // cell + 2)
    small = Image.new("L", (sw, sh))
    small.putdata([128 + rng.randint(-amount, amount) for _ in range(sw * sh)])
    return small.resize((sw * cell, sh * cell), Image.BICUBIC).crop((0, 0, w, h))


def add_noise(img, n):
    """Brightens or darkens img by a noise image centred on 128."""
    base = img.convert("RGB")
    light = Image.merge("RGB", [n.point(lambda v: max(0, v - 128) * 2)] * 3)
    dark = Image.merge("RGB", [n.point(lambda v: max(0, 128 - v) * 2)] * 3)
    out = ImageChops.subtract(ImageChops.add(base, light), dark)
    if img.mode == "RGBA":
        out.putalpha(img.getchannel("A"))
    return out


def wood(w, h, base, rng, vertical=False, streak=0.22):
    """Wood grain: long streaks of lighter and darker tone along the board."""
    lw, lh = (h, w) if vertical else (w, h)
    img = Image.new("RGB", (lw, lh), base)
    d = ImageDraw.Draw(img)
    y = 0.0
    while y < lh:
        tone = scale(base, 1 + rng.uniform(-streak, streak))
        thick = rng.uniform(0.6, 3.0)
        wave_a, wave_f, phase = rng.uniform(0, 2.5), rng.uniform(0.004, 0.02), rng.uniform(0, 6.28)
        pts = [(x, y + wave_a * math.sin(x * wave_f + phase)) for x in range(0, lw + 20, 20)]
        d.line(pts, fill=tone, width=max(1, int(thick)))
        y += rng.uniform(1.5, 5.0)
    img = img.filter(ImageFilter.GaussianBlur(0.7))
    img = add_noise(img, noise(lw, lh, rng, cell=3, amount=6))
    return img.rotate(90, expand=True) if vertical else img


def bevel(d, box, colour, depth=3, light=1.25, dark=0.6):
    x0, y0, x1, y1 = box
    d.rectangle(box, fill=colour)
    for i in range(depth):
        d.line([(x0 + i, y1 - i), (x0 + i, y0 + i), (x1 - i, y0 + i)], fill=scale(colour, light))
        d.line([(x0 + i, y1 - i), (x1 - i, y1 - i), (x1 - i, y0 + i)], fill=scale(colour, dark))


def radial(w, h, cx, cy, r, inner, outer=0):
    """Mode L radial falloff: inner at the centre to outer at radius r and beyond."""
    small = Image.new("L", (w // 4 + 1, h // 4 + 1))
    px = small.load()
    for y in range(small.size[1]):
        for x in range(small.size[0]):
            dist = math.hypot(x * 4 - cx, y * 4 - cy) / r
            t = min(1.0, dist)
            t = t * t * (3 - 2 * t)
            px[x, y] = int(inner + (outer - inner) * t)
    return small.resize((w, h), Image.BICUBIC).crop((0, 0, w, h))


def light_and_vignette(img, lights, vignette=0.45):
    """Warm light pools and darker corners, applied over a whole scene picture."""
    w, h = img.size
    out = img.convert("RGB")
    for (cx, cy, r, strength, colour) in lights:
        mask = radial(w, h, cx, cy, r, int(255 * strength))
        glow = Image.new("RGB", (w, h), colour)
        out = Image.composite(ImageChops.screen(out, glow), out, mask)
    dark = radial(w, h, w / 2, h * 0.45, math.hypot(w, h) * 0.62, 0, int(255 * vignette))
    out = Image.composite(Image.new("RGB", (w, h), (10, 6, 4)), out, dark)
    return out


def paste_rgba(dst, src, xy):
    layer = Image.new("RGBA", dst.size, (0, 0, 0, 0))
    layer.paste(src, xy)
    return Image.alpha_composite(dst, layer)


def soft_shadow(size, box, blur=8, alpha=110, radius=0):
    sh = Image.new("L", size, 0)
    ImageDraw.Draw(sh).rounded_rectangle(box, radius=radius, fill=alpha)
    sh = sh.filter(ImageFilter.GaussianBlur(blur))
    img = Image.new("RGBA", size, (15, 10, 5, 0))
    img.putalpha(sh)
    return img


def clipart(path, height=None, width=None):
    return art.fit(art.render_svg(path), width=width, height=height)


# ---------------------------------------------------------------- books

BOOK_COLOURS = [(122, 30, 34), (40, 52, 96), (38, 84, 52), (98, 62, 34), (150, 110, 50),
                (30, 30, 34), (84, 40, 70), (150, 60, 40), (60, 92, 100), (170, 150, 110)]


def draw_book_spine(img, x, bottom, bw, bh, colour, rng):
    d = ImageDraw.Draw(img)
    top = bottom - bh
    d.rounded_rectangle((x, top, x + bw - 1, bottom), radius=2, fill=colour)
    d.line([(x + 1, top + 2), (x + 1, bottom - 2)], fill=scale(colour, 1.35))
    d.line([(x + bw - 2, top + 2), (x + bw - 2, bottom - 2)], fill=scale(colour, 0.6))
    gold = (196, 160, 80)
    for yy in (top + 6, bottom - 8):
        d.line([(x + 2, yy), (x + bw - 3, yy)], fill=gold)
    if bh > 60 and rng.random() < 0.6:
        ly = top + bh // 3
        d.rectangle((x + 3, ly, x + bw - 4, ly + 10), fill=scale(colour, 0.75))
        d.line([(x + 4, ly + 5), (x + bw - 5, ly + 5)], fill=gold)


def books_row(img, x0, x1, bottom, max_h, rng, lean_end=True):
    """Fills x0..x1 with upright books standing on 'bottom'."""
    x = x0
    while x < x1 - 10:
        bw = rng.randint(13, 28)
        if x + bw > x1:
            bw = x1 - x
            if bw < 10:
                break
        bh = int(max_h * rng.uniform(0.62, 0.96))
        draw_book_spine(img, x, bottom, bw, bh, rng.choice(BOOK_COLOURS), rng)
        x += bw + rng.choice((0, 0, 1))
    return img


def flat_stack(img, cx, bottom, rng, count=3, width=80):
    d = ImageDraw.Draw(img)
    y = bottom
    for i in range(count):
        th = rng.randint(10, 16)
        bw = width + rng.randint(-10, 10)
        x = cx - bw // 2 + rng.randint(-5, 5)
        c = rng.choice(BOOK_COLOURS)
        d.rounded_rectangle((x, y - th, x + bw, y), radius=2, fill=c)
        d.rectangle((x + bw - 6, y - th + 2, x + bw - 2, y - 2), fill=(232, 222, 196))
        d.line([(x + 2, y - th + 1), (x + bw - 8, y - th + 1)], fill=scale(c, 1.3))
        y -= th
    return img


@painter
def bookcase(o):
    """A tall bookcase. Options: w, h, seed, shelves (surface heights from the top, comma list),
    gaps (row:x0-x1 ranges kept free of books, ';' separated), stacks (row:x flat piles)."""
    w, h = opt_int(o, "w", 380), opt_int(o, "h", 560)
    rng = random.Random(opt_int(o, "seed", 1))
    woodc = rgb(o.get("wood", "5a3a22"))
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    side, top_h = 22, 34
    surfaces = [int(v) for v in o.get("shelves", "150,285,420").split(",")]
    base = h - 40
    # Back panel, in shadow.
    back = wood(w - 2 * side, h - top_h, scale(woodc, 0.55), rng, vertical=True)
    img.paste(back, (side, top_h))
    d = ImageDraw.Draw(img)
    gaps = {}
    for part in filter(None, o.get("gaps", "").split(";")):
        row, _, span = part.partition(":")
        a, _, b = span.partition("-")
        gaps.setdefault(int(row), []).append((int(a), int(b)))
    stacks = {}
    for part in filter(None, o.get("stacks", "").split(";")):
        row, _, x = part.partition(":")
        stacks.setdefault(int(row), []).append(int(x))
    rows = [top_h] + [s + 14 for s in surfaces]
    bottoms = surfaces + [base]
    for r, (row_top, row_bottom) in enumerate(zip(rows, bottoms)):
        # Shadow under the shelf above.
        sh = soft_shadow((w, h), (side, row_top - 10, w - side, row_top + 8), blur=6, alpha=150)
        img = Image.alpha_composite(img, sh)
        free = sorted(gaps.get(r, []))
        x = side + 2
        spans = []
        for a, b in free:
            spans.append((x, a))
            x = b
        spans.append((x, w - side - 2))
        for a, b in spans:
            if b - a > 12:
                books_row(img, a, b, row_bottom, row_bottom - row_top - 8, rng)
        for cx in stacks.get(r, []):
            flat_stack(img, cx, row_bottom, rng)
    d = ImageDraw.Draw(img)
    # Shelves, sides, cornice and plinth.
    for s in surfaces:
        board = wood(w - 2 * side, 14, woodc, rng)
        img.paste(board, (side, s))
        d.line([(side, s), (w - side, s)], fill=scale(woodc, 1.4))
        d.line([(side, s + 13), (w - side, s + 13)], fill=scale(woodc, 0.5))
    for x in (0, w - side):
        img.paste(wood(side, h, woodc, rng, vertical=True), (x, 0))
        d.line([(x + 1, 0), (x + 1, h)], fill=scale(woodc, 1.35))
        d.line([(x + side - 1, 0), (x + side - 1, h)], fill=scale(woodc, 0.55))
    img.paste(wood(w, top_h, scale(woodc, 1.05), rng), (0, 0))
    bevel(d, (0, 0, w - 1, 12), scale(woodc, 1.15), depth=2)
    d.line([(0, top_h - 1), (w, top_h - 1)], fill=scale(woodc, 0.5))
    img.paste(wood(w, h - base, woodc, rng), (0, base))
    bevel(d, (0, base, w - 1, h - 1), woodc, depth=2)
    return img


@painter
def leaning_books(o):
    """Three books, the last leaning on the others. Options: seed, h."""
    rng = random.Random(opt_int(o, "seed", 5))
    bh = opt_int(o, "h", 100)
    img = Image.new("RGBA", (150, bh + 10), (0, 0, 0, 0))
    x = 4
    for i in range(2):
        bw = rng.randint(18, 26)
        draw_book_spine(img, x, bh + 8, bw, int(bh * rng.uniform(0.85, 1.0)), rng.choice(BOOK_COLOURS), rng)
        x += bw + 1
    lean = Image.new("RGBA", (40, bh + 10), (0, 0, 0, 0))
    draw_book_spine(lean, 6, bh + 8, 26, bh, rng.choice(BOOK_COLOURS), rng)
    lean = lean.rotate(-24, resample=Image.BICUBIC, expand=True, center=(6, bh + 8))
    layer = Image.new("RGBA", img.size, (0, 0, 0, 0))
    layer.paste(lean, (x - 2, img.size[1] - lean.size[1]), lean)
    img = Image.alpha_composite(img, layer)
    return art.trim(img)


@painter
def tutorial_arrow(o):
    """The tutorial's pointer: a gold arrow with a dark rim and a soft glow, pointing down at its target
    (dir=down, up, left or right). Options: h (length), dir."""
    length = opt_int(o, "h", 70)
    width = int(length * 0.62)
    pad = 14
    w, h = width + 2 * pad, length + 2 * pad
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    shaft = width * 0.34
    head = length * 0.46
    cx = w / 2
    points = [(cx - shaft / 2, pad), (cx + shaft / 2, pad), (cx + shaft / 2, pad + length - head),
              (cx + width / 2, pad + length - head), (cx, pad + length), (cx - width / 2, pad + length - head),
              (cx - shaft / 2, pad + length - head)]
    glow = Image.new("L", (w, h), 0)
    ImageDraw.Draw(glow).polygon(points, fill=200)
    glow = glow.filter(ImageFilter.GaussianBlur(6))
    img.paste(Image.new("RGBA", (w, h), (255, 236, 160, 255)), (0, 0), glow)
    d = ImageDraw.Draw(img)
    d.polygon(points, fill=(222, 170, 70, 255), outline=(92, 58, 20, 255))
    d.line([points[0], points[6]], fill=(255, 226, 140, 255), width=3)
    turn = {"down": 0, "up": 180, "left": 270, "right": 90}[o.get("dir", "down")]
    return img.rotate(turn, resample=Image.BICUBIC, expand=True) if turn else img


@painter
def book_pile(o):
    rng = random.Random(opt_int(o, "seed", 9))
    count = opt_int(o, "count", 4)
    width = opt_int(o, "width", 110)
    img = Image.new("RGBA", (width + 40, count * 18 + 10), (0, 0, 0, 0))
    flat_stack(img, img.size[0] // 2, img.size[1] - 1, rng, count=count, width=width)
    return art.trim(img)


# ---------------------------------------------------------------- study

@painter
def study_room(o):
    rng = random.Random(opt_int(o, "seed", 11))
    img = Image.new("RGBA", (W, H))
    wall_bottom, floor_top = 548, 562
    # Wallpaper: deep green stripes with a small gold figure.
    wall = Image.new("RGB", (W, wall_bottom), (46, 70, 56))
    d = ImageDraw.Draw(wall)
    for x in range(0, W, 56):
        d.rectangle((x, 0, x + 27, wall_bottom), fill=(52, 79, 62))
        d.line([(x + 27, 0), (x + 27, wall_bottom)], fill=(70, 92, 66))
    motif = Image.new("RGBA", (W, wall_bottom), (0, 0, 0, 0))
    md = ImageDraw.Draw(motif)
    for row, y in enumerate(range(20, wall_bottom, 64)):
        for x in range(41 + (28 if row % 2 else 0), W, 56):
            md.polygon([(x, y - 9), (x + 6, y), (x, y + 9), (x - 6, y)], fill=(170, 140, 70, 90))
            for dx, dy in ((-9, 0), (9, 0), (0, -13), (0, 13)):
                md.ellipse((x + dx - 2, y + dy - 2, x + dx + 2, y + dy + 2), fill=(170, 140, 70, 70))
    wall = Image.alpha_composite(wall.convert("RGBA"), motif)
    wall = add_noise(wall, noise(W, wall_bottom, rng, cell=5, amount=7))
    img.paste(wall, (0, 0))
    d = ImageDraw.Draw(img)
    # Wainscot with raised panels, chair rail and skirting.
    panel_top = 418
    wain = wood(W, wall_bottom - panel_top, (92, 56, 32), rng)
    img.paste(wain, (0, panel_top))
    for x in range(14, W, 138):
        bevel(d, (x, panel_top + 22, x + 118, wall_bottom - 14), (100, 62, 36), depth=3)
    img.paste(wood(W, 16, (120, 76, 42), rng), (0, panel_top))
    d.line([(0, panel_top), (W, panel_top)], fill=(160, 110, 70))
    d.line([(0, panel_top + 15), (W, panel_top + 15)], fill=(50, 30, 16))
    img.paste(wood(W, floor_top - wall_bottom, (70, 42, 24), rng), (0, wall_bottom))
    d.line([(0, wall_bottom), (W, wall_bottom)], fill=(130, 90, 56))
    # Floor boards in perspective towards a point above the room's centre.
    vx, vy = W / 2, -420
    floor = Image.new("RGBA", (W, H - floor_top))
    fd = ImageDraw.Draw(floor)
    fh = H - floor_top
    boards = list(range(-1400, W + 1400, 118))
    for i, bx in enumerate(boards):
        def at(x_bottom, y):
            t = (y - vy) / (H - vy)
            return vx + (x_bottom - vx) * t
        c = mix((120, 74, 40), (104, 62, 34), rng.random())
        poly = [(at(bx, floor_top), 0), (at(bx + 118, floor_top), 0), (bx + 118, fh), (bx, fh)]
        fd.polygon(poly, fill=c)
        fd.line([poly[0], poly[3]], fill=(62, 36, 18), width=2)
    grain = wood(W, fh, (110, 68, 36), rng)
    floor = Image.blend(floor.convert("RGB"), grain, 0.35).convert("RGBA")
    floor = Image.composite(Image.new("RGBA", floor.size, (20, 12, 6, 255)), floor,
                            vgrad(W, fh, [(0, (150,) * 3), (1, (0,) * 3)]).convert("L"))
    img.paste(floor, (0, floor_top))
    d = ImageDraw.Draw(img)
    # Window with a dusk sky, sill and curtains.
    wx0, wy0, wx1, wy1 = 968, 62, 1232, 392
    sky = vgrad(wx1 - wx0, wy1 - wy0, [(0, (34, 40, 92)), (0.55, (150, 96, 120)), (0.85, (244, 160, 96)),
                                        (1, (250, 196, 120))])
    sd = ImageDraw.Draw(sky)
    for _ in range(25):
        sx, sy = rng.randint(0, wx1 - wx0), rng.randint(0, 110)
        sd.point((sx, sy), fill=(230, 230, 250))
    sd.ellipse((40, 40, 76, 76), fill=(250, 244, 214))
    sd.ellipse((52, 34, 86, 70), fill=mix((34, 40, 92), (150, 96, 120), 0.12))
    hills = [(0, 300)] + [(x, 262 + 22 * math.sin(x / 37.0) + 12 * math.sin(x / 13.0)) for x in range(0, 270, 10)] + [(264, 330), (0, 330)]
    sd.polygon(hills, fill=(58, 40, 70))
    for tx in (30, 58, 190, 215, 236):
        sd.polygon([(tx, 230 + (tx % 17)), (tx - 11, 285), (tx + 11, 285)], fill=(40, 30, 52))
    img.paste(sky, (wx0, wy0))
    frame = (70, 44, 26)
    for bx0, by0, bx1, by1 in ((wx0 - 16, wy0 - 16, wx1 + 16, wy0), (wx0 - 16, wy1, wx1 + 16, wy1 + 4),
                               (wx0 - 16, wy0, wx0, wy1), (wx1, wy0, wx1 + 16, wy1),
                               ((wx0 + wx1) // 2 - 5, wy0, (wx0 + wx1) // 2 + 5, wy1),
                               (wx0, (wy0 + wy1) // 2 - 5, wx1, (wy0 + wy1) // 2 + 5)):
        bevel(d, (bx0, by0, bx1, by1), frame, depth=2)
    glass = Image.new("RGBA", (wx1 - wx0, wy1 - wy0), (255, 255, 255, 0))
    gd = ImageDraw.Draw(glass)
    gd.polygon([(20, 0), (70, 0), (0, 90), (0, 40)], fill=(255, 255, 255, 28))
    img = paste_rgba(img, glass, (wx0, wy0))
    d = ImageDraw.Draw(img)
    # Sill: the items on it rest at y = 398.
    img.paste(wood(wx1 - wx0 + 64, 14, (130, 86, 50), rng), (wx0 - 32, 398))
    d.line([(wx0 - 32, 398), (wx1 + 32, 398)], fill=(180, 130, 84))
    d.rectangle((wx0 - 32, 412, wx1 + 32, 416), fill=(60, 36, 20))
    # Curtains: heavy red folds, gathered with a tie.
    for cx0, cx1, side in ((wx0 - 70, wx0 + 18, -1), (wx1 - 18, wx1 + 70, 1)):
        cw, ch = cx1 - cx0, 410
        cur = Image.new("RGBA", (cw, ch), (0, 0, 0, 0))
        cd = ImageDraw.Draw(cur)
        for x in range(cw):
            f = 0.72 + 0.28 * math.sin(x / cw * math.pi * 5)
            cd.line([(x, 0), (x, ch)], fill=scale((132, 26, 30), f))
        mask = Image.new("L", (cw, ch), 0)
        md = ImageDraw.Draw(mask)
        waist = 250
        inner = cw - 30 if side < 0 else 30
        pts = []
        for y in range(0, ch + 1, 5):
            if y < waist:
                pull = (y / waist) ** 2
            else:
                pull = max(0.0, 1 - (y - waist) / 160) ** 0.7
            if side < 0:
                pts.append((cw - (cw - inner) * (1 - pull) - 28 * pull, y))
            else:
                pts.append((inner * (1 - pull) + 28 * pull - 30 + 30, y))
        if side < 0:
            md.polygon([(0, 0)] + pts + [(0, ch)], fill=255)
        else:
            md.polygon([(cw, 0)] + pts + [(cw, ch)], fill=255)
        cur.putalpha(mask)
        cd = ImageDraw.Draw(cur)
        tx = cw // 2 - 6
        cd.rounded_rectangle((0, waist - 6, cw, waist + 8), radius=5, fill=(200, 160, 70))
        cur.putalpha(ImageChops.multiply(cur.getchannel("A"), mask))
        img = paste_rgba(img, cur, (cx0, 30))
    d = ImageDraw.Draw(img)
    # Curtain rod.
    d.rectangle((wx0 - 90, 36, wx1 + 90, 44), fill=(170, 130, 60))
    d.line([(wx0 - 90, 37), (wx1 + 90, 37)], fill=(230, 200, 120))
    for ex in (wx0 - 96, wx1 + 96):
        d.ellipse((ex - 9, 31, ex + 9, 49), fill=(190, 150, 70))
    # Framed landscape painting.
    px0, py0, px1, py1 = 580, 96, 800, 262
    img = Image.alpha_composite(img, soft_shadow((W, H), (px0 + 6, py0 + 8, px1 + 10, py1 + 12), blur=8, alpha=140))
    d = ImageDraw.Draw(img)
    pic = vgrad(px1 - px0, py1 - py0, [(0, (150, 180, 200)), (0.6, (230, 220, 190)), (1, (230, 220, 190))])
    pdraw = ImageDraw.Draw(pic)
    pw, ph = pic.size
    pdraw.polygon([(0, 100), (60, 70), (120, 92), (180, 60), (pw, 84), (pw, ph), (0, ph)], fill=(110, 130, 110))
    pdraw.polygon([(0, 120), (90, 104), (pw, 118), (pw, ph), (0, ph)], fill=(90, 120, 70))
    pdraw.rectangle((150, 92, 156, 128), fill=(70, 50, 30))
    pdraw.ellipse((128, 58, 178, 104), fill=(60, 96, 56))
    pdraw.ellipse((40, 30, 64, 54), fill=(250, 236, 190))
    pic = pic.filter(ImageFilter.GaussianBlur(1.1))
    img.paste(pic, (px0, py0))
    d = ImageDraw.Draw(img)
    for i in range(14):
        c = mix((200, 160, 70), (110, 80, 30), abs(i - 6) / 7)
        d.rectangle((px0 - 14 + i, py0 - 14 + i, px1 + 13 - i, py1 + 13 - i), outline=c)
    # Picture cord and nail.
    d.line([((px0 + px1) // 2, 60), (px0 + 30, py0 - 14)], fill=(60, 50, 30))
    d.line([((px0 + px1) // 2, 60), (px1 - 30, py0 - 14)], fill=(60, 50, 30))
    d.ellipse(((px0 + px1) // 2 - 3, 57, (px0 + px1) // 2 + 3, 63), fill=(200, 170, 90))
    out = light_and_vignette(img, [(760, 420, 520, 0.35, (255, 190, 110)),
                                   (1100, 230, 330, 0.2, (255, 170, 120))], vignette=0.55)
    return out.convert("RGBA")


@painter
def desk(o):
    """A writing desk seen from the front and a little above. Its top surface, where things rest,
    is the band from y = 4 to y = 50 of the picture. Options: w, h, seed, wood."""
    w, h = opt_int(o, "w", 620), opt_int(o, "h", 290)
    rng = random.Random(opt_int(o, "seed", 3))
    c = rgb(o.get("wood", "6e4020"))
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    band = 52
    # The top, narrowing a little towards the back.
    top = wood(w, band, scale(c, 1.12), rng)
    mask = Image.new("L", (w, band), 0)
    ImageDraw.Draw(mask).polygon([(14, 0), (w - 14, 0), (w, band), (0, band)], fill=255)
    img.paste(top, (0, 0), mask)
    d.polygon([(54, 6), (w - 54, 6), (w - 40, band - 6), (40, band - 6)], fill=(42, 76, 50))
    d.polygon([(58, 9), (w - 58, 9), (w - 46, band - 9), (46, band - 9)], outline=(150, 120, 60))
    shade = vgrad(w, band, [(0, (60,) * 3), (1, (0,) * 3)]).convert("L")
    dark = Image.new("RGBA", (w, band), (20, 12, 6, 255))
    dark.putalpha(ImageChops.multiply(shade, mask))
    img.alpha_composite(dark, (0, 0))
    d = ImageDraw.Draw(img)
    slab = wood(w, 22, scale(c, 0.95), rng)
    img.paste(slab, (0, band))
    d.line([(0, band), (w, band)], fill=scale(c, 1.5))
    d.line([(0, band + 21), (w, band + 21)], fill=scale(c, 0.45))
    # Two pedestals of drawers and a dark knee hole.
    ped, body = 190, band + 22
    d.rectangle((ped, body, w - ped, h), fill=(24, 14, 8))
    img = Image.alpha_composite(img, soft_shadow((w, h), (ped, body - 6, w - ped, body + 34), blur=10, alpha=160))
    d = ImageDraw.Draw(img)
    for x0 in (10, w - ped):
        img.paste(wood(ped - 10, h - body, c, rng), (x0, body))
        d.rectangle((x0, body, x0 + ped - 11, h - 1), outline=scale(c, 0.5))
        for k in range(3):
            y0 = body + 8 + k * 74
            if y0 + 64 > h:
                break
            bevel(d, (x0 + 10, y0, x0 + ped - 21, y0 + 64), scale(c, 1.05), depth=3)
            hx, hy = x0 + (ped - 11) // 2, y0 + 32
            d.rounded_rectangle((hx - 16, hy - 4, hx + 16, hy + 4), radius=4, fill=(196, 156, 70))
            d.line([(hx - 14, hy - 3), (hx + 14, hy - 3)], fill=(240, 214, 140))
    bevel(d, (ped + 8, body + 2, w - ped - 8, body + 32), scale(c, 1.0), depth=2)
    d.rounded_rectangle((w // 2 - 14, body + 14, w // 2 + 14, body + 20), radius=3, fill=(196, 156, 70))
    return img


@painter
def desk_globe(o):
    """A globe on a brass half-meridian and a turned wooden foot."""
    h = opt_int(o, "h", 120)
    size = 200
    img = Image.new("RGBA", (size, 250), (0, 0, 0, 0))
    sphere = clipart("geography/globe_marcelo_staudt_.svg", height=150).rotate(-20, resample=Image.BICUBIC, expand=True)
    sphere = art.trim(sphere)
    img = paste_rgba(img, sphere, (100 - sphere.size[0] // 2, 100 - sphere.size[1] // 2))
    d = ImageDraw.Draw(img)
    d.arc((14, 14, 186, 186), 100, 280, fill=(176, 132, 52), width=8)
    d.arc((16, 16, 184, 184), 110, 260, fill=(236, 200, 120), width=2)
    d.rectangle((94, 184, 106, 214), fill=(110, 66, 34))
    d.ellipse((60, 206, 140, 232), fill=(92, 54, 28))
    d.ellipse((66, 206, 134, 222), fill=(130, 80, 44))
    img = art.trim(img)
    return art.fit(img, height=h)


@painter
def bankers_lamp(o):
    h = opt_int(o, "h", 150)
    img = Image.new("RGBA", (140, 170), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    brass, brass_l = (176, 132, 52), (236, 200, 120)
    d.ellipse((30, 150, 110, 168), fill=brass)
    d.ellipse((36, 150, 104, 162), fill=brass_l)
    d.rectangle((66, 70, 74, 156), fill=brass)
    d.line([(68, 72), (68, 154)], fill=brass_l, width=2)
    # Green glass shade, light on top, glowing underneath.
    d.chord((4, 28, 136, 120), 180, 360, fill=(22, 92, 48))
    d.chord((12, 34, 128, 100), 200, 340, fill=(40, 140, 76))
    d.line([(4, 74), (136, 74)], fill=(240, 200, 110), width=4)
    d.rectangle((6, 76, 134, 80), fill=(255, 240, 180))
    d.ellipse((60, 18, 80, 36), fill=brass)
    img = img.resize((int(140 * h / 170), h), Image.LANCZOS)
    return img


@painter
def clock_shelf(o):
    """A small wall shelf on brackets; things rest on it at y = 10."""
    w = opt_int(o, "w", 200)
    rng = random.Random(opt_int(o, "seed", 4))
    img = Image.new("RGBA", (w, 60), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    img.paste(wood(w, 14, (110, 68, 38), rng), (0, 0))
    d.line([(0, 0), (w, 0)], fill=(170, 120, 70))
    for bx in (20, w - 36):
        d.polygon([(bx, 14), (bx + 16, 14), (bx + 16, 56)], fill=(80, 48, 26))
    return img


@painter
def potted_fern(o):
    h = opt_int(o, "h", 230)
    fern = clipart("plants/trees/fern_mo_01.svg", height=int(h * 0.62))
    fern2 = fern.transpose(Image.FLIP_LEFT_RIGHT).rotate(28, expand=True, resample=Image.BICUBIC)
    fern3 = fern.rotate(-30, expand=True, resample=Image.BICUBIC)
    pot_h = int(h * 0.34)
    wdt = max(fern2.size[0], fern3.size[0]) * 2
    img = Image.new("RGBA", (wdt, h + 40), (0, 0, 0, 0))
    cx = wdt // 2
    img = paste_rgba(img, fern2, (cx - fern2.size[0] + 10, 40))
    img = paste_rgba(img, fern3, (cx - 10, 40))
    img = paste_rgba(img, fern, (cx - fern.size[0] // 2, 0))
    d = ImageDraw.Draw(img)
    top = h + 40 - pot_h
    pw = int(pot_h * 1.05)
    d.polygon([(cx - pw // 2, top), (cx + pw // 2, top), (cx + pw // 3, h + 39), (cx - pw // 3, h + 39)],
              fill=(170, 80, 50))
    d.rectangle((cx - pw // 2 - 6, top - 4, cx + pw // 2 + 6, top + 12), fill=(190, 96, 60))
    d.line([(cx - pw // 2 - 6, top - 4), (cx + pw // 2 + 6, top - 4)], fill=(220, 140, 100), width=2)
    return art.trim(img)


# ---------------------------------------------------------------- garden

def blob_cluster(d, cx, cy, rx, ry, rng, colours, count=40, rmin=18, rmax=46):
    for _ in range(count):
        a = rng.uniform(0, 2 * math.pi)
        r = rng.uniform(0, 1) ** 0.6
        x, y = cx + math.cos(a) * rx * r, cy + math.sin(a) * ry * r
        s = rng.uniform(rmin, rmax)
        d.ellipse((x - s, y - s * 0.85, x + s, y + s * 0.85), fill=rng.choice(colours))


def foliage(w, h, rng, base=(62, 120, 50), count=90):
    """A leafy mass: dark inner blobs, lighter ones towards the top left."""
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    cx, cy, rx, ry = w / 2, h / 2, w / 2 - 40, h / 2 - 40
    blob_cluster(d, cx, cy, rx, ry, rng, [scale(base, 0.65), scale(base, 0.75)], count=count)
    blob_cluster(d, cx - rx * 0.15, cy - ry * 0.2, rx * 0.8, ry * 0.75, rng,
                 [base, scale(base, 0.9)], count=count * 2 // 3, rmin=14, rmax=36)
    blob_cluster(d, cx - rx * 0.3, cy - ry * 0.4, rx * 0.5, ry * 0.45, rng,
                 [scale(base, 1.25), scale(base, 1.15)], count=count // 3, rmin=10, rmax=26)
    return img.filter(ImageFilter.SMOOTH)


@painter
def garden_yard(o):
    rng = random.Random(opt_int(o, "seed", 21))
    horizon = 330
    img = vgrad(W, H, [(0, (96, 156, 218)), (0.38, (190, 220, 240)), (0.44, (200, 226, 236)),
                       (1, (200, 226, 236))]).convert("RGBA")
    # Clouds.
    clouds = Image.new("RGBA", (W, H), (255, 255, 255, 0))
    cd = ImageDraw.Draw(clouds)
    for cx, cy, s in ((250, 80, 1.0), (640, 50, 0.8), (900, 120, 1.2), (1250, 70, 0.7)):
        for _ in range(9):
            x, y, r = cx + rng.uniform(-90, 90) * s, cy + rng.uniform(-14, 14) * s, rng.uniform(24, 44) * s
            cd.ellipse((x - r * 1.5, y - r, x + r * 1.5, y + r), fill=(255, 255, 255, 200))
    img = Image.alpha_composite(img, clouds.filter(ImageFilter.GaussianBlur(6)))
    d = ImageDraw.Draw(img)
    # Distant hills and a line of trees.
    d.polygon([(0, 250)] + [(x, 232 + 24 * math.sin(x / 210.0) + 10 * math.sin(x / 57.0)) for x in range(0, W + 20, 20)]
              + [(W, horizon), (0, horizon)], fill=(136, 170, 140))
    trees = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    td = ImageDraw.Draw(trees)
    for x in range(-20, W + 40, 34):
        r = rng.uniform(26, 44)
        y = horizon - 18 - rng.uniform(0, 30)
        td.ellipse((x - r, y - r, x + r, y + r), fill=mix((74, 116, 76), (92, 132, 84), rng.random()))
    td.rectangle((0, horizon - 26, W, horizon + 4), fill=(80, 120, 78))
    img = Image.alpha_composite(img, trees.filter(ImageFilter.GaussianBlur(1.2)))
    # Lawn, darker and more textured towards the front.
    lawn = vgrad(W, H - horizon, [(0, (128, 178, 84)), (0.4, (104, 160, 66)), (1, (64, 116, 44))])
    ln = Image.new("L", lawn.size, 128)
    lawn = add_noise(lawn, noise(W, H - horizon, rng, cell=4, amount=14))
    lawn = lawn.convert("RGBA")
    gd = ImageDraw.Draw(lawn)
    for _ in range(2600):
        x = rng.uniform(0, W)
        y = rng.uniform(0, H - horizon) ** 1.0
        ln_ = 3 + y / (H - horizon) * 9
        c = mix((70, 120, 46), (150, 196, 100), rng.random())
        gd.line([(x, y), (x + rng.uniform(-2, 2), y - ln_)], fill=c + (220,), width=1)
    img.paste(lawn, (0, horizon))
    d = ImageDraw.Draw(img)
    # Brick path from the front to the shed door.
    path = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    pd = ImageDraw.Draw(path)
    pts_l, pts_r = [], []
    for i in range(41):
        t = i / 40
        y = 472 + (H - 472) * t
        cx = 242 + 238 * t * t + 40 * math.sin(t * 3.0)
        half = 34 + 120 * t
        pts_l.append((cx - half, y))
        pts_r.append((cx + half, y))
    pd.polygon(pts_l + pts_r[::-1], fill=(178, 120, 90))
    mask = path.getchannel("A")
    bricks = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    bd = ImageDraw.Draw(bricks)
    y = 472
    row = 0
    while y < H:
        bh = 6 + (y - 472) / (H - 472) * 22
        bw = bh * 2.2
        x = -(bw / 2 if row % 2 else 0)
        while x < W:
            c = mix((170, 96, 70), (196, 130, 96), rng.random())
            bd.rectangle((x + 1, y + 1, x + bw - 1, y + bh - 1), fill=c)
            x += bw
        y += bh
        row += 1
    bricks.putalpha(ImageChops.multiply(bricks.getchannel("A"), mask))
    path = Image.alpha_composite(path, bricks)
    img = Image.alpha_composite(img, soft_shadow((W, H), (0, 0, 1, 1), blur=1, alpha=0))
    img = Image.alpha_composite(img, path)
    d = ImageDraw.Draw(img)
    # Picket fence along the back of the lawn.
    fence_y = horizon + 52
    for x in range(420, W, 30):
        d.polygon([(x, fence_y), (x, horizon - 10), (x + 10, horizon - 20), (x + 20, horizon - 10), (x + 20, fence_y)],
                  fill=(236, 232, 220), outline=(170, 164, 150))
    for ry_ in (horizon + 2, horizon + 34):
        d.rectangle((410, ry_, W, ry_ + 8), fill=(214, 208, 196))
    img = Image.alpha_composite(img, soft_shadow((W, H), (410, fence_y - 2, W, fence_y + 8), blur=5, alpha=90))
    d = ImageDraw.Draw(img)
    # The shed: planks, a sloping roof, a small window and a closed door.
    sx0, sx1, sy0, sy1 = 62, 412, 196, 472
    shed = wood(sx1 - sx0, sy1 - sy0, (150, 104, 64), rng, vertical=True)
    img.paste(shed, (sx0, sy0))
    for x in range(sx0, sx1, 26):
        d.line([(x, sy0), (x, sy1)], fill=(96, 62, 36), width=2)
    d.polygon([(sx0 - 26, sy0 + 4), ((sx0 + sx1) // 2, 96), (sx1 + 26, sy0 + 4)], fill=(96, 60, 48))
    for k in range(1, 7):
        t = k / 7
        d.line([(sx0 - 26 + (((sx0 + sx1) // 2) - sx0 + 26) * t, sy0 + 4 - (sy0 + 4 - 96) * t),
                (sx1 + 26 - (sx1 + 26 - (sx0 + sx1) // 2) * t, sy0 + 4 - (sy0 + 4 - 96) * t)], fill=(76, 46, 36), width=2)
    d.line([(sx0 - 26, sy0 + 4), (sx1 + 26, sy0 + 4)], fill=(70, 40, 30), width=5)
    img = Image.alpha_composite(img, soft_shadow((W, H), (sx0, sy0, sx1, sy0 + 30), blur=8, alpha=120))
    d = ImageDraw.Draw(img)
    bevel(d, (312, 250, 382, 320), (200, 196, 180), depth=3)
    d.rectangle((319, 257, 375, 313), fill=(60, 76, 90))
    d.line([(347, 257), (347, 313)], fill=(200, 196, 180), width=3)
    d.line([(319, 285), (375, 285)], fill=(200, 196, 180), width=3)
    door = (172, 290, 272, sy1)
    img.paste(wood(door[2] - door[0], door[3] - door[1], (110, 140, 120), rng, vertical=True), door[:2])
    d.rectangle(door, outline=(60, 80, 70), width=3)
    d.line([(door[0] + 6, door[1] + 20), (door[2] - 6, door[3] - 20)], fill=(80, 104, 90), width=6)
    d.ellipse((252, 376, 262, 386), fill=(60, 60, 60))
    img = Image.alpha_composite(img, soft_shadow((W, H), (sx0 - 10, sy1 - 4, sx1 + 30, sy1 + 10), blur=6, alpha=110))
    out = light_and_vignette(img, [(300, 60, 600, 0.25, (255, 240, 200))], vignette=0.35)
    return out.convert("RGBA")


@painter
def shed_door_open(o):
    """The shed's door standing open, the dark inside showing: covers the closed door."""
    img = Image.new("RGBA", (200, 186), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rectangle((10, 2, 110, 184), fill=(34, 26, 20))
    for y in range(40, 184, 46):
        d.line([(14, y), (106, y)], fill=(54, 40, 30), width=4)
    d.rectangle((10, 2, 110, 184), outline=(60, 44, 30), width=4)
    rng = random.Random(3)
    leaf = wood(64, 190, (110, 140, 120), rng, vertical=True)
    mask = Image.new("L", (64, 190), 0)
    ImageDraw.Draw(mask).polygon([(0, 0), (64, 10), (64, 176), (0, 186)], fill=255)
    img.paste(leaf, (110, -2), mask)
    d.line([(110, 0), (174, 10), (174, 174), (110, 184)], fill=(60, 80, 70), width=3)
    d.ellipse((160, 90, 168, 98), fill=(60, 60, 60))
    glow = soft_shadow(img.size, (16, 8, 104, 178), blur=10, alpha=0)
    return img


@painter
def garden_tree(o):
    rng = random.Random(opt_int(o, "seed", 31))
    w, h = opt_int(o, "w", 480), opt_int(o, "h", 560)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    tx = w // 2 + 30
    trunk = [(tx - 34, h), (tx - 22, h - 160), (tx - 30, h - 300), (tx + 24, h - 300), (tx + 20, h - 160), (tx + 44, h)]
    d.polygon(trunk, fill=(104, 74, 52))
    for k in range(6):
        x = tx - 20 + k * 7
        d.line([(x, h - 290), (x + rng.randint(-4, 4), h - 10)], fill=(84, 58, 40), width=2)
    d.line([(tx - 10, h - 280), (tx - 120, h - 380)], fill=(104, 74, 52), width=18)
    d.line([(tx + 10, h - 290), (tx + 110, h - 400)], fill=(104, 74, 52), width=16)
    crown = foliage(w, int(h * 0.72), rng, base=(70, 128, 52), count=110)
    img = Image.alpha_composite(img, crown.crop((0, 0, w, h)) if crown.size[1] >= h else paste_rgba(Image.new("RGBA", (w, h), (0, 0, 0, 0)), crown, (0, 0)))
    # Roots flare.
    d = ImageDraw.Draw(img)
    d.ellipse((tx - 60, h - 12, tx + 70, h + 8), fill=(84, 58, 40))
    return img


@painter
def bush(o):
    rng = random.Random(opt_int(o, "seed", 41))
    w, h = opt_int(o, "w", 260), opt_int(o, "h", 150)
    img = foliage(w, h * 2, rng, base=rgb(o.get("colour", "4e8c3a")), count=opt_int(o, "count", 60))
    img = img.crop((0, 0, w, h * 2 - 40))
    img = art.trim(img)
    return art.fit(img, width=w)


@painter
def garden_bench(o):
    rng = random.Random(opt_int(o, "seed", 51))
    w = opt_int(o, "w", 240)
    img = Image.new("RGBA", (w, 130), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    iron = (44, 48, 46)
    for x in (18, w - 30):
        d.rectangle((x, 20, x + 10, 128), fill=iron)
        d.arc((x - 20, 44, x + 14, 90), 270, 90, fill=iron, width=5)
    for k in range(3):
        img.paste(wood(w, 11, (158, 104, 60), rng), (0, 6 + k * 15))
    d.rectangle((0, 58, w, 66), fill=(120, 80, 46))
    img.paste(wood(w, 14, (170, 114, 66), rng), (0, 64))
    d.line([(0, 64), (w, 64)], fill=(210, 160, 110))
    d.line([(0, 77), (w, 77)], fill=(90, 56, 30))
    return img, (w // 2, 128)


@painter
def raised_bed(o):
    """A wooden vegetable bed with soil and leafy tops; the rim, where things can rest, is at y = 26."""
    rng = random.Random(opt_int(o, "seed", 61))
    w = opt_int(o, "w", 340)
    img = Image.new("RGBA", (w, 150), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.polygon([(20, 30), (w - 20, 30), (w, 70), (0, 70)], fill=(84, 56, 38))
    soil = noise(w, 40, rng, cell=3, amount=30)
    for i in range(12):
        x = 30 + i * (w - 60) / 11
        for k in range(5):
            a = -1.2 + k * 0.6
            d.line([(x, 56), (x + math.sin(a) * 26, 56 - math.cos(a) * 34)], fill=mix((60, 130, 50), (110, 170, 70), k / 4), width=4)
    img.paste(wood(w, 18, (140, 96, 58), rng), (0, 62))
    img.paste(wood(w, 60, (124, 84, 50), rng), (0, 80))
    d.line([(0, 62), (w, 62)], fill=(196, 150, 100))
    for x in (0, w // 2 - 6, w - 12):
        d.rectangle((x, 62, x + 12, 140), fill=(104, 70, 42))
    return img, (w // 2, 140)


@painter
def shed_closeup(o):
    """The inside of the shed: plank wall, two shelves and a peg rail. Shelves at y = 210 and 400
    of the picture; the picture has a dark frame."""
    rng = random.Random(opt_int(o, "seed", 71))
    w, h = opt_int(o, "w", 860), opt_int(o, "h", 540)
    img = wood(w, h, (120, 84, 52), rng, vertical=True).convert("RGBA")
    d = ImageDraw.Draw(img)
    for x in range(0, w, 54):
        d.line([(x, 0), (x, h)], fill=(70, 46, 28), width=3)
    # Light from the door on the left.
    glow = radial(w, h, 80, 200, 700, 45)
    img = Image.composite(ImageChops.screen(img, Image.new("RGBA", (w, h), (255, 220, 160, 255))), img, glow)
    d = ImageDraw.Draw(img)
    for sy in (210, 400):
        img = Image.alpha_composite(img, soft_shadow((w, h), (30, sy + 10, w - 30, sy + 40), blur=10, alpha=150))
        d = ImageDraw.Draw(img)
        img.paste(wood(w - 60, 18, (160, 112, 66), rng), (30, sy))
        d.line([(30, sy), (w - 30, sy)], fill=(214, 170, 120))
        for bx in (70, w - 90):
            d.polygon([(bx, sy + 18), (bx + 20, sy + 18), (bx + 20, sy + 60)], fill=(90, 60, 36))
    # Peg rail near the top.
    img.paste(wood(w - 120, 14, (150, 100, 60), rng), (60, 50))
    for px in range(110, w - 80, 120):
        d.rounded_rectangle((px, 56, px + 10, 80), radius=4, fill=(120, 80, 46))
    # Clay pots, jars and a watering can shape standing on the shelves.
    def pot(x, base, s):
        d.polygon([(x - 26 * s, base - 50 * s), (x + 26 * s, base - 50 * s), (x + 18 * s, base), (x - 18 * s, base)], fill=(186, 92, 58))
        d.rectangle((x - 30 * s, base - 58 * s, x + 30 * s, base - 46 * s), fill=(200, 106, 70))

    def jar(x, base, c):
        d.rounded_rectangle((x - 22, base - 70, x + 22, base), radius=8, fill=c + (200,))
        d.rectangle((x - 18, base - 80, x + 18, base - 68), fill=(170, 150, 90))
        d.line([(x - 12, base - 60), (x - 12, base - 10)], fill=(255, 255, 255, 120), width=4)
    for x in (150, 200):
        pot(x, 210, 1.0)
    pot(176, 160, 0.9)
    jar(560, 210, (140, 170, 90))
    jar(610, 210, (190, 150, 70))
    pot(760, 400, 1.1)
    jar(120, 400, (120, 150, 170))
    # Frame.
    for i in range(10):
        d.rectangle((i, i, w - 1 - i, h - 1 - i), outline=mix((40, 28, 18), (90, 64, 40), i / 9))
    return img


@painter
def closeup_veil(o):
    """A dark veil over the whole screen with a hole for the close-up (box=x0,y0,x1,y1) and a round
    close button at the hole's top right corner. Clicking the veil leaves the close-up."""
    x0, y0, x1, y1 = (int(v) for v in o.get("box").split(","))
    img = Image.new("RGBA", (W, H), (8, 6, 4, 150))
    d = ImageDraw.Draw(img)
    d.rectangle((x0, y0, x1 - 1, y1 - 1), fill=(0, 0, 0, 0))
    cx, cy, r = x1 - 4, y0 + 4, 22
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=(120, 40, 30, 255), outline=(236, 210, 150, 255), width=3)
    d.line([(cx - 9, cy - 9), (cx + 9, cy + 9)], fill=(250, 240, 220, 255), width=5)
    d.line([(cx - 9, cy + 9), (cx + 9, cy - 9)], fill=(250, 240, 220, 255), width=5)
    return img


# ---------------------------------------------------------------- kitchen

@painter
def kitchen_room(o):
    """Tiled kitchen wall, a window onto a morning garden, a long worktop (things rest on it at
    y = 462), a hob, cupboards below and a chequered floor."""
    rng = random.Random(opt_int(o, "seed", 81))
    img = Image.new("RGBA", (W, H), (236, 230, 214, 255))
    d = ImageDraw.Draw(img)
    # Upper wall in warm yellow, tiles from y = 250 down to the worktop.
    wall = vgrad(W, 250, [(0, (226, 196, 120)), (1, (238, 214, 150))])
    img.paste(add_noise(wall, noise(W, 250, rng, cell=6, amount=6)), (0, 0))
    tile = 46
    for ty in range(250, 440, tile):
        for tx in range(0, W, tile):
            c = mix((236, 238, 232), (222, 228, 230), rng.random())
            if (tx // tile + ty // tile) % 7 == 3:
                c = (120, 160, 190)
            d.rectangle((tx + 1, ty + 1, tx + tile - 2, ty + tile - 2), fill=c)
            d.line([(tx + 3, ty + 3), (tx + tile - 8, ty + 3)], fill=scale(c, 1.06))
    d.rectangle((0, 246, W, 252), fill=(120, 160, 190))
    # Window with a morning garden.
    wx0, wy0, wx1, wy1 = 520, 70, 840, 350
    view = vgrad(wx1 - wx0, wy1 - wy0, [(0, (120, 180, 230)), (0.6, (200, 228, 240)), (0.61, (120, 170, 90)), (1, (90, 140, 70))])
    vd = ImageDraw.Draw(view)
    for k in range(7):
        x, r = rng.randint(0, 320), rng.randint(30, 60)
        vd.ellipse((x - r, 150 - r, x + r, 170 + r // 2), fill=mix((70, 120, 60), (100, 150, 80), rng.random()))
    vd.ellipse((230, 30, 280, 80), fill=(255, 246, 210))
    view = view.filter(ImageFilter.GaussianBlur(1.5))
    img.paste(view, (wx0, wy0))
    for box in ((wx0 - 14, wy0 - 14, wx1 + 14, wy0), (wx0 - 14, wy1, wx1 + 14, wy1 + 6), (wx0 - 14, wy0, wx0, wy1),
                (wx1, wy0, wx1 + 14, wy1), ((wx0 + wx1) // 2 - 6, wy0, (wx0 + wx1) // 2 + 6, wy1)):
        bevel(d, box, (244, 244, 240), depth=2, light=1.02, dark=0.8)
    # Sill: things rest on it at y = 362.
    d.rectangle((wx0 - 30, 356, wx1 + 30, 368), fill=(250, 250, 246))
    d.line([(wx0 - 30, 368), (wx1 + 30, 368)], fill=(170, 170, 164), width=2)
    # Café curtains.
    for cx0 in (wx0 - 20, (wx0 + wx1) // 2 + 20):
        cw = (wx1 - wx0) // 2 - 20 + 20
        cur = Image.new("RGBA", (cw, 110), (0, 0, 0, 0))
        cd = ImageDraw.Draw(cur)
        for x in range(cw):
            f = 0.86 + 0.14 * math.sin(x / 9.0)
            cd.line([(x, 0), (x, 100 + 6 * math.sin(x / 9.0))], fill=scale((214, 70, 60), f) + (255,))
        for x in range(0, cw, 18):
            for y in range(6, 100, 18):
                cd.rectangle((x + 2, y, x + 8, y + 6), fill=(250, 240, 230, 200))
        img = paste_rgba(img, cur, (cx0, wy0 + 10))
    d = ImageDraw.Draw(img)
    d.rectangle((wx0 - 30, wy0 + 6, wx1 + 30, wy0 + 12), fill=(180, 150, 90))
    # Worktop and cupboards.
    top_y = 440
    d.polygon([(0, top_y), (W, top_y), (W, 470), (0, 470)], fill=(150, 150, 146))
    img.paste(add_noise(Image.new("RGB", (W, 30), (160, 158, 150)), noise(W, 30, rng, cell=2, amount=20)), (0, top_y))
    d.rectangle((0, 470, W, 488), fill=(110, 110, 106))
    d.line([(0, 470), (W, 470)], fill=(200, 200, 196), width=2)
    img.paste(wood(W, 700 - 488, (200, 170, 120), rng), (0, 488))
    for x in range(10, W, 170):
        bevel(d, (x, 500, x + 158, 692), (210, 180, 130), depth=3)
        d.rounded_rectangle((x + 70, 520, x + 88, 528), radius=4, fill=(120, 120, 120))
    # Chequered floor.
    for ty in range(700, H, 34):
        for tx in range(-34, W, 34):
            c = (230, 226, 214) if ((tx // 34) + (ty // 34)) % 2 else (70, 80, 90)
            d.rectangle((tx, ty, tx + 33, ty + 33), fill=c)
    # Hob on the worktop with an oven below.
    d.polygon([(150, top_y + 4), (430, top_y + 4), (440, 466), (140, 466)], fill=(30, 30, 34))
    for bx in (210, 360):
        d.ellipse((bx - 42, top_y + 10, bx + 42, top_y + 24), outline=(90, 90, 96), width=3)
    bevel(d, (140, 500, 440, 692), (60, 62, 66), depth=3)
    d.rectangle((170, 560, 410, 670), fill=(26, 28, 32))
    d.rectangle((170, 520, 410, 530), fill=(170, 170, 176))
    out = light_and_vignette(img, [(680, 200, 560, 0.25, (255, 244, 210))], vignette=0.3)
    return out.convert("RGBA")


@painter
def wall_cupboard(o):
    """Upper cupboards; the open shelf under them, where things rest, is at the picture's bottom."""
    rng = random.Random(opt_int(o, "seed", 83))
    w, h = opt_int(o, "w", 400), opt_int(o, "h", 210)
    img = Image.new("RGBA", (w, h + 20), (0, 0, 0, 0))
    img = Image.alpha_composite(img, soft_shadow(img.size, (8, 8, w - 4, h + 8), blur=8, alpha=120))
    img.paste(wood(w, h, (200, 170, 120), rng), (0, 0))
    d = ImageDraw.Draw(img)
    doors = max(1, w // 130)
    dw = (w - 20) // doors
    for k in range(doors):
        x = 10 + k * dw
        bevel(d, (x, 10, x + dw - 8, h - 12), (210, 180, 130), depth=3)
        bevel(d, (x + 16, 26, x + dw - 24, h - 28), (200, 170, 120), depth=2, light=0.8, dark=1.2)
        hx = x + dw - 22 if k % 2 == 0 else x + 10
        d.rounded_rectangle((hx, h // 2 - 14, hx + 6, h // 2 + 14), radius=3, fill=(120, 120, 120))
    return img.crop((0, 0, w, h + 20))


@painter
def open_shelf(o):
    """A wall shelf; things rest on it at y = 6 of the picture."""
    rng = random.Random(opt_int(o, "seed", 85))
    w = opt_int(o, "w", 300)
    img = Image.new("RGBA", (w, 50), (0, 0, 0, 0))
    img = Image.alpha_composite(img, soft_shadow(img.size, (4, 10, w - 4, 22), blur=5, alpha=120))
    img.paste(wood(w, 12, (170, 120, 70), rng), (0, 4))
    d = ImageDraw.Draw(img)
    d.line([(0, 4), (w, 4)], fill=(220, 180, 130))
    for bx in (18, w - 32):
        d.polygon([(bx, 16), (bx + 14, 16), (bx + 14, 46)], fill=(120, 80, 46))
    return img, (w // 2, 6)


@painter
def spice_jars(o):
    rng = random.Random(opt_int(o, "seed", 87))
    n = opt_int(o, "count", 4)
    img = Image.new("RGBA", (n * 40 + 10, 80), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for k in range(n):
        x = 6 + k * 40
        hgt = rng.randint(50, 70)
        fill = rng.choice([(170, 60, 40), (200, 150, 50), (90, 110, 50), (120, 70, 40), (220, 200, 150)])
        d.rounded_rectangle((x, 80 - hgt, x + 32, 79), radius=6, fill=(230, 236, 236, 170))
        d.rounded_rectangle((x + 3, 80 - hgt * 0.7, x + 29, 76), radius=4, fill=fill + (255,))
        d.rectangle((x + 2, 80 - hgt - 8, x + 30, 80 - hgt + 2), fill=(60, 60, 64))
        d.rectangle((x + 6, 80 - hgt * 0.55, x + 26, 80 - hgt * 0.35), fill=(250, 246, 230))
        d.line([(x + 6, 80 - hgt + 6), (x + 6, 72)], fill=(255, 255, 255, 150), width=3)
    return img


@painter
def wall_clock(o):
    """A wooden wall clock: a round face over a glazed case whose pendulum is left out (it swings in the
    animation beside the scene, drawn by pendulum_frames on a picture of the same size)."""
    rng = random.Random(opt_int(o, "seed", 89))
    w, h = opt_int(o, "w", 76), opt_int(o, "h", 130)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    img.paste(wood(w - 8, h - 4, (150, 96, 52), rng, vertical=True), (4, 4))
    d = ImageDraw.Draw(img)
    d.polygon([(0, 10), (w // 2, 0), (w - 1, 10)], fill=(120, 74, 38))
    r = w // 2 - 8
    cx, cy = w // 2, 12 + r
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=(246, 238, 214), outline=(90, 56, 28), width=3)
    for k in range(12):
        a = k * math.pi / 6
        d.line([(cx + math.sin(a) * (r - 6), cy - math.cos(a) * (r - 6)),
                (cx + math.sin(a) * (r - 2), cy - math.cos(a) * (r - 2))], fill=(60, 50, 40), width=2)
    d.line([(cx, cy), (cx + r * 0.45, cy - r * 0.3)], fill=(40, 34, 30), width=3)  # ten past ten
    d.line([(cx, cy), (cx - r * 0.6, cy - r * 0.45)], fill=(40, 34, 30), width=2)
    top = cy + r + 6
    d.rectangle((10, top, w - 11, h - 10), fill=(70, 52, 40), outline=(200, 170, 110), width=2)
    d.line([(16, top + 6), (16, h - 16)], fill=(255, 255, 255, 90), width=2)
    return img


def pendulum_frames(w, h, count):
    """The swinging pendulum of wall_clock (same w and h) as count pictures over one full swing: a brass
    rod hung below the face with its bob, each picture transparent but for the pendulum."""
    r = w // 2 - 8
    pivot = (w // 2, 12 + 2 * r + 4)
    length = h - 22 - pivot[1]
    frames = []
    for k in range(count):
        angle = 0.22 * math.sin(2 * math.pi * k / count)
        end = (pivot[0] + math.sin(angle) * length, pivot[1] + math.cos(angle) * length)
        img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        d = ImageDraw.Draw(img)
        d.line([pivot, end], fill=(196, 160, 70), width=2)
        d.ellipse((end[0] - 8, end[1] - 8, end[0] + 8, end[1] + 8), fill=(214, 176, 72), outline=(140, 104, 40))
        frames.append(img)
    return frames


@painter
def fridge(o):
    """A tall fridge standing on the floor; its top, where things rest, is at y = 8."""
    w, h = opt_int(o, "w", 200), opt_int(o, "h", 640)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    body = vgrad(w, h, [(0, (236, 240, 240)), (1, (200, 206, 208))])
    shade = Image.linear_gradient("L").rotate(90).resize((w, h))
    body = Image.composite(Image.new("RGB", (w, h), (170, 176, 180)), body, shade.point(lambda v: v // 3))
    m = Image.new("L", (w, h), 0)
    ImageDraw.Draw(m).rounded_rectangle((0, 0, w - 1, h - 1), radius=14, fill=255)
    img.paste(body, (0, 0), m)
    d.rounded_rectangle((0, 0, w - 1, h - 1), radius=14, outline=(150, 156, 160), width=2)
    d.line([(4, h * 0.36), (w - 4, h * 0.36)], fill=(150, 156, 160), width=3)
    for y0, y1 in ((40, h * 0.36 - 40), (h * 0.36 + 40, h * 0.36 + 240)):
        d.rounded_rectangle((16, y0, 28, y1), radius=6, fill=(170, 176, 180))
    return img


# ---------------------------------------------------------------- garden puzzles (act 2)

@painter
def garden_gate(o):
    """A small wooden gate set into the picket fence, with an arrow sign: the way round the house."""
    rng = random.Random(opt_int(o, "seed", 91))
    w, h = opt_int(o, "w", 74), opt_int(o, "h", 96)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rectangle((0, 6, 7, h - 1), fill=(120, 90, 60))
    d.rectangle((w - 8, 6, w - 1, h - 1), fill=(120, 90, 60))
    for k, x in enumerate(range(10, w - 10, 11)):
        d.polygon([(x, h - 4), (x, 22), (x + 4, 16), (x + 8, 22), (x + 8, h - 4)], fill=mix((150, 112, 72), (176, 134, 88), rng.random()),
                  outline=(96, 70, 44))
    d.rectangle((8, 34, w - 9, 42), fill=(128, 94, 58))
    d.rectangle((8, h - 28, w - 9, h - 20), fill=(128, 94, 58))
    d.line([(10, h - 22), (w - 10, 40)], fill=(118, 86, 52), width=6)
    d.ellipse((w - 20, h // 2 - 4, w - 12, h // 2 + 4), fill=(50, 50, 50))
    # The sign: a white arrow on a green board.
    d.rounded_rectangle((w // 2 - 20, 0, w // 2 + 20, 16), radius=3, fill=(60, 110, 70), outline=(30, 60, 40))
    d.polygon([(w // 2 - 12, 6), (w // 2 + 6, 6), (w // 2 + 6, 2), (w // 2 + 15, 8), (w // 2 + 6, 14), (w // 2 + 6, 10),
               (w // 2 - 12, 10)], fill=(245, 240, 225))
    return img, (w // 2, h - 1)


@painter
def tool_chest(o):
    """A wooden chest with iron bands. Closed it carries a padlock; open=1 shows the lid raised and the
    dark inside."""
    rng = random.Random(opt_int(o, "seed", 93))
    w, h = opt_int(o, "w", 100), opt_int(o, "h", 64)
    lid = 34 if o.get("open") == "1" else 0
    img = Image.new("RGBA", (w, h + lid), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    top = lid
    if lid:
        # The raised lid, seen from below, and the chest's dark inside.
        d.polygon([(4, top + 4), (w - 4, top + 4), (w - 10, 2), (10, 2)], fill=(112, 74, 42), outline=(70, 46, 26))
        d.line([(w // 2 - 2, top + 4), (w // 2 - 2, 2)], fill=(70, 70, 74), width=4)
        d.rectangle((4, top + 4, w - 5, top + 18), fill=(40, 28, 18))
    body = wood(w, h - 18 - (0 if lid else 0), (150, 100, 58), rng)
    img.paste(body, (0, top + 18))
    if not lid:
        img.paste(wood(w, 22, (162, 110, 64), rng), (0, top))
        d.line([(0, top + 20), (w, top + 20)], fill=(90, 58, 32), width=2)
    for x in (12, w - 18):
        d.rectangle((x, top + (18 if lid else 0), x + 6, top + h - 1), fill=(70, 70, 74))
    d.rectangle((0, top + 18, w - 1, top + h - 1), outline=(80, 52, 30), width=2)
    if not lid:
        # Hasp and padlock.
        cx = w // 2
        d.rectangle((cx - 5, top + 12, cx + 5, top + 30), fill=(90, 90, 96))
        d.arc((cx - 9, top + 20, cx + 9, top + 40), 180, 360, fill=(150, 150, 158), width=4)
        d.rounded_rectangle((cx - 12, top + 30, cx + 12, top + 52), radius=4, fill=(200, 160, 60), outline=(120, 90, 30))
        d.ellipse((cx - 3, top + 36, cx + 3, top + 42), fill=(60, 40, 20))
        d.line([(cx, top + 41), (cx, top + 47)], fill=(60, 40, 20), width=2)
    return img, (w // 2, h + lid - 1)


@painter
def watering_can(o):
    """A galvanised watering can with a long spout and a rose."""
    w = opt_int(o, "w", 90)
    s = w / 90.0
    img = Image.new("RGBA", (90, 64), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    colour = rgb(o.get("colour", "5f8fa8"))
    d.polygon([(44, 40), (80, 10), (84, 14), (52, 46)], fill=scale(colour, 0.85), outline=scale(colour, 0.55))
    d.ellipse((78, 4, 90, 18), fill=scale(colour, 0.7), outline=scale(colour, 0.5))
    d.arc((14, 2, 50, 34), 180, 360, fill=scale(colour, 0.6), width=5)
    d.rounded_rectangle((8, 18, 56, 63), radius=6, fill=colour, outline=scale(colour, 0.55), width=2)
    d.line([(8, 26), (56, 26)], fill=scale(colour, 0.7), width=2)
    d.line([(8, 56), (56, 56)], fill=scale(colour, 0.7), width=2)
    d.line([(16, 30), (16, 52)], fill=scale(colour, 1.35), width=4)
    d.polygon([(8, 30), (0, 26), (0, 40), (8, 46)], fill=scale(colour, 0.75))
    return art.fit(img, width=max(1, round(90 * s)))


@painter
def seed_packet(o):
    """A paper seed packet with a flower on its front; colour= tints the flower."""
    w, h = opt_int(o, "w", 40), opt_int(o, "h", 54)
    colour = rgb(o.get("colour", "e0503c"))
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rectangle((0, 4, w - 1, h - 1), fill=(238, 226, 190), outline=(160, 140, 100))
    for x in range(0, w, 4):
        d.polygon([(x, 4), (x + 2, 0), (x + 4, 4)], fill=(238, 226, 190))
    d.rectangle((3, h - 14, w - 4, h - 5), fill=(70, 120, 60))
    cx, cy = w // 2, h // 2 - 2
    d.line([(cx, cy), (cx, h - 14)], fill=(60, 110, 50), width=2)
    for k in range(6):
        a = k * math.pi / 3
        px, py = cx + math.cos(a) * 7, cy + math.sin(a) * 7
        d.ellipse((px - 5, py - 5, px + 5, py + 5), fill=colour)
    d.ellipse((cx - 4, cy - 4, cx + 4, cy + 4), fill=(240, 200, 60))
    return img


@painter
def leaf_pile(o):
    """A heap of fallen leaves, raked together."""
    rng = random.Random(opt_int(o, "seed", 95))
    w, h = opt_int(o, "w", 150), opt_int(o, "h", 62)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    colours = [(170, 90, 30), (200, 120, 40), (150, 60, 30), (210, 160, 60), (120, 80, 40), (180, 70, 40)]
    for k in range(260):
        t = rng.random()
        x = rng.uniform(0.06, 0.94) * w
        # Higher in the middle: a mound.
        top = h - (h - 6) * math.sin(math.pi * x / w) ** 0.8
        y = rng.uniform(top, h - 4)
        leaf = Image.new("RGBA", (18, 10), (0, 0, 0, 0))
        ld = ImageDraw.Draw(leaf)
        c = rng.choice(colours)
        c = mix(c, (90, 60, 30), t * 0.3)
        ld.ellipse((0, 0, 17, 9), fill=c + (255,), outline=scale(c, 0.7) + (255,))
        ld.line([(1, 5), (16, 5)], fill=scale(c, 0.6) + (255,))
        leaf = leaf.rotate(rng.uniform(0, 180), expand=True, resample=Image.BICUBIC)
        img.alpha_composite(leaf, (int(max(0, min(w - leaf.size[0], x - leaf.size[0] / 2))),
                                   int(max(0, min(h - leaf.size[1], y - leaf.size[1] / 2)))))
    return img


@painter
def soil_patch(o):
    """Freshly dug, bare soil in a vegetable bed."""
    rng = random.Random(opt_int(o, "seed", 97))
    w, h = opt_int(o, "w", 150), opt_int(o, "h", 34)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    m = Image.new("L", (w, h), 0)
    ImageDraw.Draw(m).rounded_rectangle((0, 4, w - 1, h - 1), radius=12, fill=255)
    soil = add_noise(Image.new("RGB", (w, h), (92, 62, 40)), noise(w, h, rng, cell=3, amount=34))
    img.paste(soil, (0, 0), m)
    d = ImageDraw.Draw(img)
    for x in range(10, w - 10, 22):
        d.line([(x, 12), (x + 14, 12)], fill=(70, 46, 30), width=3)
    return img


@painter
def seedlings(o):
    """A row of young seedlings in dark soil."""
    rng = random.Random(opt_int(o, "seed", 99))
    w, h = opt_int(o, "w", 150), opt_int(o, "h", 40)
    img = soil_patch({"w": str(w), "h": "34", "seed": str(opt_int(o, "seed", 99))})
    out = Image.new("RGBA", (w, h + 6), (0, 0, 0, 0))
    out.paste(img, (0, h + 6 - 34))
    d = ImageDraw.Draw(out)
    for x in range(14, w - 8, 20):
        base = h - 6
        d.line([(x, base), (x, base - 16)], fill=(80, 140, 50), width=2)
        for side in (-1, 1):
            d.ellipse((x + (2 if side > 0 else -12), base - 24 + rng.randint(0, 3), x + (12 if side > 0 else -2), base - 16),
                      fill=mix((90, 170, 60), (130, 200, 80), rng.random()))
    return out


# ---------------------------------------------------------------- the map

@painter
def fernwood_map(o):
    """The map of Fernwood on old paper: the house with its study and kitchen, the garden with the
    shed, paths between them, a compass rose and a dark wooden frame."""
    rng = random.Random(opt_int(o, "seed", 101))
    paper = add_noise(vgrad(W, H, [(0, (232, 214, 172)), (1, (214, 190, 142))]),
                      noise(W, H, rng, cell=10, amount=10).filter(ImageFilter.GaussianBlur(4)))
    img = paper.convert("RGBA")
    img = Image.composite(img, Image.new("RGBA", (W, H), (150, 110, 66, 255)), radial(W, H, W // 2, H // 2, 820, 255, 120))
    d = ImageDraw.Draw(img)
    ink = (92, 64, 40)
    # The house (left half) and the garden (right half), drawn as a plan.
    d.rectangle((250, 150, 640, 560), outline=ink, width=5)
    d.line([(250, 355), (640, 355)], fill=ink, width=3)
    d.rectangle((640, 300, 660, 360), fill=(214, 190, 142))
    # Garden: hedges, trees, the shed, beds.
    for cx, cy, r in ((800, 200, 40), (860, 260, 34), (1080, 200, 54), (1120, 300, 38), (900, 480, 30)):
        for k in range(7):
            a = k * 2 * math.pi / 7
            d.ellipse((cx + math.cos(a) * r * 0.5 - r * 0.55, cy + math.sin(a) * r * 0.5 - r * 0.55,
                       cx + math.cos(a) * r * 0.5 + r * 0.55, cy + math.sin(a) * r * 0.5 + r * 0.55),
                      fill=(150, 160, 100), outline=(96, 110, 60))
    d.rectangle((980, 430, 1100, 520), fill=(190, 150, 100), outline=ink, width=3)
    d.line([(980, 430), (1040, 395), (1100, 430)], fill=ink, width=3)
    for y in (560, 590):
        d.line([(760, y), (940, y)], fill=(130, 100, 60), width=3)
    # Dotted paths from the house to the garden.
    pts = [(660, 330), (720, 360), (800, 400), (900, 420), (1000, 470)]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        n = int(math.hypot(x1 - x0, y1 - y0) / 14)
        for k in range(n):
            t = k / max(1, n)
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            d.ellipse((x - 3, y - 3, x + 3, y + 3), fill=ink)
    # Compass rose.
    cx, cy = 1180, 130
    for a, r in ((0, 46), (90, 46), (180, 46), (270, 46), (45, 26), (135, 26), (225, 26), (315, 26)):
        t = math.radians(a)
        d.polygon([(cx + math.cos(t) * r, cy - math.sin(t) * r), (cx + math.cos(t + 1.9) * 9, cy - math.sin(t + 1.9) * 9),
                   (cx, cy), (cx + math.cos(t - 1.9) * 9, cy - math.sin(t - 1.9) * 9)], fill=ink if a % 90 == 0 else (160, 120, 80))
    # Frame.
    frame = wood(W, H, (96, 62, 36), rng)
    m = Image.new("L", (W, H), 255)
    ImageDraw.Draw(m).rectangle((60, 40, W - 61, H - 41), fill=0)
    img.paste(frame, (0, 0), m)
    img = Image.alpha_composite(img, soft_shadow((W, H), (52, 32, W - 52, 52), blur=8, alpha=120))
    return light_and_vignette(img, [(683, 300, 700, 0.12, (255, 240, 200))], vignette=0.3).convert("RGBA")


@painter
def map_place(o):
    """A round medallion on the map with an emoji picture of a place (emoji=hex code point)."""
    size = opt_int(o, "size", 150)
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((2, 2, size - 3, size - 3), fill=(244, 232, 200, 255), outline=(92, 64, 40, 255), width=5)
    d.ellipse((12, 12, size - 13, size - 13), outline=(150, 110, 70, 255), width=2)
    pic = art.fit(art.render_emoji([int(c, 16) for c in o.get("emoji", "1F3E0").split("+")]), height=int(size * 0.56))
    img.alpha_composite(pic, ((size - pic.size[0]) // 2, (size - pic.size[1]) // 2))
    return img


@painter
def map_back(o):
    """A ribbon with an arrow pointing back: leaves the map."""
    w, h = opt_int(o, "w", 150), opt_int(o, "h", 60)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.polygon([(0, h // 2), (h // 2, 0), (w - 1, 0), (w - 14, h // 2), (w - 1, h - 1), (h // 2, h - 1)],
              fill=(150, 46, 36), outline=(90, 24, 18))
    d.polygon([(h // 2 - 6, h // 2), (h // 2 + 16, h // 2 - 16), (h // 2 + 16, h // 2 - 6), (w - 40, h // 2 - 6),
               (w - 40, h // 2 + 6), (h // 2 + 16, h // 2 + 6), (h // 2 + 16, h // 2 + 16)], fill=(246, 232, 200))
    return img


# ---------------------------------------------------------------- kitchen clutter

@painter
def fruit_bowl(o):
    """A wide ceramic bowl seen a little from above. part=back is the inside and far rim (drawn under
    the fruit), part=front the near wall (drawn over the fruit's lower halves)."""
    w, h = opt_int(o, "w", 160), opt_int(o, "h", 64)
    colour = rgb(o.get("colour", "3f6fa8"))
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    rim = h // 3
    if o.get("part", "front") == "back":
        d.ellipse((0, 0, w - 1, 2 * rim), fill=scale(colour, 0.55), outline=(236, 232, 222), width=3)
        return img, (w // 2, h - 1)
    d.chord((0, 0, w - 1, 2 * rim), 0, 180, fill=colour)
    d.polygon([(0, rim), (w - 1, rim), (w * 0.8, h - 8), (w * 0.2, h - 8)], fill=colour)
    d.rectangle((w * 0.3, h - 9, w * 0.7, h - 1), fill=scale(colour, 0.7))
    d.arc((0, 0, w - 1, 2 * rim), 0, 180, fill=(236, 232, 222), width=3)
    for k in range(5):
        x = w * (0.2 + 0.15 * k)
        d.ellipse((x - 5, rim + 12, x + 5, rim + 22), fill=(236, 232, 222))
    d.line([(w * 0.12, rim + 4), (w * 0.25, h - 12)], fill=scale(colour, 1.3), width=4)
    return img, (w // 2, h - 1)


@painter
def cutting_board(o):
    """A wooden chopping board lying on the worktop, with a handle."""
    rng = random.Random(opt_int(o, "seed", 111))
    w, h = opt_int(o, "w", 170), opt_int(o, "h", 22)
    img = Image.new("RGBA", (w + 30, h), (0, 0, 0, 0))
    board = wood(w, h, (196, 150, 96), rng)
    m = Image.new("L", (w, h), 0)
    ImageDraw.Draw(m).rounded_rectangle((0, 0, w - 1, h - 1), radius=8, fill=255)
    img.paste(board, (0, 0), m)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((w - 4, h // 2 - 5, w + 28, h // 2 + 5), radius=5, fill=(184, 138, 86))
    d.ellipse((w + 14, h // 2 - 3, w + 20, h // 2 + 3), fill=(120, 84, 50))
    d.line([(4, h - 5), (w - 4, h - 5)], fill=(150, 108, 64), width=3)
    return img, ((w + 30) // 2, h - 1)
