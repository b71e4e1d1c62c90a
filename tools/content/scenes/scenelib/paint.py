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
