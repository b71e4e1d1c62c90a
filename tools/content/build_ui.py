#!/usr/bin/env python3
"""Builds the demo game's GUI art and fonts into data/.

    python3 tools/content/build_ui.py <repository root>

Every picture is composed here from code: procedural wood grain, gradients, rounded frames, a painted dusk
forest for the splash pictures and the main menu, and text set in the game's own fonts. The fonts come from
Debian's font packages and are copied into data/fonts/ under the ".mvec" names that the layouts ask for
(a layout's "fonts/HOGList.ttf" is loaded from fonts/HOGList.mvec), each with its licence beside it.

The output is deterministic: the same packages give the same bytes on every run.
"""

import os
import sys

# Debian's python3-pil and python3-numpy live in the system interpreter; a python3 found earlier on PATH
# (a version manager's shim, say) may not see them.
try:
    import numpy as np
    from PIL import Image, ImageDraw, ImageFilter, ImageFont
except ImportError:
    if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    raise

import gzip
import math
import shutil

# ----------------------------------------------------------------------------------------------------------
# Fonts

COMFORTAA_DIR = "/usr/share/fonts/truetype/comfortaa"
LOBSTER_DIR = "/usr/share/fonts/opentype/lobstertwo"
FONT_BODY = os.path.join(COMFORTAA_DIR, "Comfortaa-Bold.ttf")
FONT_BODY_REGULAR = os.path.join(COMFORTAA_DIR, "Comfortaa-Regular.ttf")
FONT_TITLE = os.path.join(LOBSTER_DIR, "LobsterTwo-Bold.otf")

# data/fonts/<name>.mvec ← source font. The layouts name them as fonts/<name>.ttf.
GAME_FONTS = [
    ("HOGList", FONT_BODY),        # find list, inventory counts, roll-over names
    ("Menu", FONT_BODY),           # button labels and short texts
    ("Text", FONT_BODY_REGULAR),   # longer messages
    ("Title", FONT_TITLE),         # dialog titles
]
FONT_LICENCES = [
    ("Comfortaa-OFL.txt", "/usr/share/doc/fonts-comfortaa/copyright"),
    ("LobsterTwo-OFL.txt", "/usr/share/doc/fonts-lobstertwo/copyright"),
]

# ----------------------------------------------------------------------------------------------------------
# Palette: walnut wood, old gold, moss and cream.

WOOD_DARK = (52, 31, 18)
WOOD_MID = (99, 61, 33)
WOOD_LIGHT = (146, 97, 55)
GOLD_DARK = (140, 98, 38)
GOLD = (214, 170, 86)
GOLD_LIGHT = (252, 228, 160)
MOSS_DARK = (27, 44, 30)
MOSS = (58, 92, 52)
LEAF = (110, 160, 72)
CREAM = (246, 236, 210)
INK = (34, 22, 14)


def rgb(colour):
    return np.array(colour[:3], dtype=np.float64) / 255.0


# ----------------------------------------------------------------------------------------------------------
# Float-image helpers. An image is an (h, w, 4) float array, straight (not premultiplied) alpha, 0..1.


def blank(w, h):
    return np.zeros((h, w, 4), dtype=np.float64)


def solid(w, h, colour, alpha=1.0):
    image = blank(w, h)
    image[..., :3] = rgb(colour)
    image[..., 3] = alpha
    return image


def over(dst, src, x=0, y=0, opacity=1.0):
    """Composites src over dst with src's top-left corner at (x, y), clipping at the edges."""
    h, w = src.shape[:2]
    x0, y0 = max(x, 0), max(y, 0)
    x1, y1 = min(x + w, dst.shape[1]), min(y + h, dst.shape[0])
    if x0 >= x1 or y0 >= y1:
        return dst
    s = src[y0 - y:y1 - y, x0 - x:x1 - x]
    d = dst[y0:y1, x0:x1]
    sa = s[..., 3:4] * opacity
    da = d[..., 3:4]
    out_a = sa + da * (1.0 - sa)
    safe = np.where(out_a > 1e-6, out_a, 1.0)
    d[..., :3] = (s[..., :3] * sa + d[..., :3] * da * (1.0 - sa)) / safe
    d[..., 3:4] = out_a
    return dst


def fill_mask(colour_field, mask):
    """An image with the colours of colour_field ((h, w, 3) or a colour) and the alpha of mask."""
    h, w = mask.shape
    image = blank(w, h)
    image[..., :3] = colour_field if isinstance(colour_field, np.ndarray) else rgb(colour_field)
    image[..., 3] = mask
    return image


def to_pil(image):
    data = np.clip(np.rint(image * 255.0), 0, 255).astype(np.uint8)
    return Image.fromarray(data, "RGBA")


def from_pil(picture):
    return np.asarray(picture.convert("RGBA"), dtype=np.float64) / 255.0


def mask_from_pil(picture):
    return np.asarray(picture, dtype=np.float64) / 255.0


def pil_mask(mask):
    return Image.fromarray(np.clip(np.rint(mask * 255.0), 0, 255).astype(np.uint8), "L")


def blur(mask, radius):
    return mask_from_pil(pil_mask(mask).filter(ImageFilter.GaussianBlur(radius)))


def shift(mask, dx, dy):
    out = np.zeros_like(mask)
    h, w = mask.shape
    xs0, xs1 = max(0, -dx), min(w, w - dx)
    ys0, ys1 = max(0, -dy), min(h, h - dy)
    out[ys0 + dy:ys1 + dy, xs0 + dx:xs1 + dx] = mask[ys0:ys1, xs0:xs1]
    return out


def lerp(a, b, t):
    t = np.asarray(t)[..., None] if np.ndim(t) else t
    return a + (b - a) * t


def vertical_gradient(w, h, stops):
    """Colour field (h, w, 3) through (position 0..1, colour) stops from top to bottom."""
    ys = np.linspace(0.0, 1.0, h)
    positions = [p for p, _ in stops]
    channels = [np.interp(ys, positions, [rgb(c)[i] for _, c in stops]) for i in range(3)]
    column = np.stack(channels, axis=-1)
    return np.repeat(column[:, None, :], w, axis=1)


def radial(w, h, cx, cy, rx, ry):
    """Distance field: 0 at (cx, cy), 1 on the ellipse with radii rx, ry."""
    ys, xs = np.mgrid[0:h, 0:w].astype(np.float64)
    return np.sqrt(((xs - cx) / rx) ** 2 + ((ys - cy) / ry) ** 2)


def value_noise(w, h, cell_x, cell_y, seed):
    """Smooth noise in 0..1: random values on a grid of cell_x × cell_y pixels, smoothly interpolated."""
    rng = np.random.default_rng(seed)
    gw, gh = int(math.ceil(w / cell_x)) + 2, int(math.ceil(h / cell_y)) + 2
    grid = rng.random((gh, gw))
    xs = np.arange(w) / cell_x
    ys = np.arange(h) / cell_y
    x0, y0 = np.floor(xs).astype(int), np.floor(ys).astype(int)
    fx, fy = xs - x0, ys - y0
    fx = fx * fx * (3 - 2 * fx)
    fy = fy * fy * (3 - 2 * fy)
    a = grid[np.ix_(y0, x0)]
    b = grid[np.ix_(y0, x0 + 1)]
    c = grid[np.ix_(y0 + 1, x0)]
    d = grid[np.ix_(y0 + 1, x0 + 1)]
    top = a + (b - a) * fx[None, :]
    bottom = c + (d - c) * fx[None, :]
    return top + (bottom - top) * fy[:, None]


def fbm(w, h, cell, seed, octaves=4, stretch=1.0):
    total, amplitude, norm = np.zeros((h, w)), 1.0, 0.0
    for octave in range(octaves):
        size = max(cell / (2 ** octave), 1.0)
        total += amplitude * value_noise(w, h, size * stretch, size, seed + octave * 101)
        norm += amplitude
        amplitude *= 0.5
    return total / norm


def rounded_mask(w, h, radius, inset=0, supersample=4):
    """Anti-aliased rounded rectangle mask of size w × h, inset by `inset` pixels on every side."""
    big = Image.new("L", (w * supersample, h * supersample), 0)
    ImageDraw.Draw(big).rounded_rectangle(
        [inset * supersample, inset * supersample, (w - inset) * supersample - 1, (h - inset) * supersample - 1],
        radius=max(radius - inset, 1) * supersample, fill=255)
    return mask_from_pil(big.resize((w, h), Image.LANCZOS))


def ellipse_mask(w, h, box, supersample=4):
    big = Image.new("L", (w * supersample, h * supersample), 0)
    ImageDraw.Draw(big).ellipse([v * supersample for v in box], fill=255)
    return mask_from_pil(big.resize((w, h), Image.LANCZOS))


def polygon_mask(w, h, points, supersample=4):
    big = Image.new("L", (w * supersample, h * supersample), 0)
    ImageDraw.Draw(big).polygon([(x * supersample, y * supersample) for x, y in points], fill=255)
    return mask_from_pil(big.resize((w, h), Image.LANCZOS))


def text_mask(text, font_path, size, w=None, h=None, centre=None, anchor="mm", spacing=4):
    """Mask of a text; with w, h and centre given, placed on a canvas of that size."""
    font = ImageFont.truetype(font_path, size)
    if w is None:
        left, top, right, bottom = font.getbbox(text)
        pad = size // 3
        w, h = right - left + 2 * pad, bottom - top + 2 * pad
        centre = (w / 2, h / 2)
    canvas = Image.new("L", (w, h), 0)
    ImageDraw.Draw(canvas).multiline_text(centre, text, font=font, fill=255, anchor=anchor, align="center",
                                          spacing=spacing)
    return mask_from_pil(canvas)


def dilate(mask, pixels):
    picture = pil_mask(mask)
    for _ in range(pixels):
        picture = picture.filter(ImageFilter.MaxFilter(3))
    return mask_from_pil(picture)


def bevel(image, mask, depth=3.0, light=0.35, dark=0.35):
    """Lights the upper-left edges of a shape and shades its lower-right edges."""
    soft = blur(mask, depth)
    ridge_light = np.clip(soft - shift(soft, int(depth), int(depth)), 0, 1)
    ridge_dark = np.clip(soft - shift(soft, -int(depth), -int(depth)), 0, 1)
    image[..., :3] = np.clip(image[..., :3] + light * ridge_light[..., None] * 2.0, 0, 1)
    image[..., :3] = np.clip(image[..., :3] * (1.0 - dark * 2.0 * ridge_dark[..., None]), 0, 1)
    return image


def drop_shadow(w, h, mask, dx=0, dy=4, radius=6, strength=0.55):
    shadow = blur(shift(mask, dx, dy), radius) * strength
    return fill_mask((0, 0, 0), shadow)


# ----------------------------------------------------------------------------------------------------------
# Materials


def wood(w, h, seed, dark=WOOD_DARK, mid=WOOD_MID, light=WOOD_LIGHT, rings=7.0, vertical=False):
    """Planed walnut: long grain lines bent by noise, with fine streaks."""
    if vertical:
        return np.transpose(wood(h, w, seed, dark, mid, light, rings), (1, 0, 2))
    bend = fbm(w, h, max(w, h) / 2.5, seed, octaves=3, stretch=3.0)
    t = (np.arange(h)[:, None] / max(h, 1)) * rings + bend * 3.2
    grain = np.abs(np.sin(t * math.pi)) ** 0.6
    streaks = value_noise(w, h, 48.0, 1.6, seed + 7)
    pores = value_noise(w, h, 6.0, 1.0, seed + 13)
    v = np.clip(0.55 * grain + 0.30 * streaks + 0.15 * pores, 0, 1)
    low = lerp(rgb(dark), rgb(mid), np.clip(v * 2.0, 0, 1))
    high = lerp(rgb(mid), rgb(light), np.clip(v * 2.0 - 1.0, 0, 1))
    return np.where((v < 0.5)[..., None], low, high)


def gold_field(w, h, seed=0):
    """Old gold with a bright band near the top, for rims and ornaments."""
    field = vertical_gradient(w, h, [(0.0, GOLD_LIGHT), (0.35, GOLD), (0.7, GOLD_DARK), (1.0, GOLD)])
    sheen = value_noise(w, h, 30.0, 30.0, seed + 3)[..., None]
    return np.clip(field * (0.9 + 0.2 * sheen), 0, 1)


def leaf_polygon(cx, cy, length, width, angle):
    """Points of a pointed leaf with its base at (cx, cy), pointing along angle (radians)."""
    points = []
    steps = 16
    ca, sa = math.cos(angle), math.sin(angle)
    for i in range(steps + 1):
        t = i / steps
        along, across = t * length, math.sin(t * math.pi) * width / 2 * (1.0 - 0.3 * t)
        points.append((cx + along * ca - across * sa, cy + along * sa + across * ca))
    for i in range(steps, -1, -1):
        t = i / steps
        along, across = t * length, -math.sin(t * math.pi) * width / 2 * (1.0 - 0.3 * t)
        points.append((cx + along * ca - across * sa, cy + along * sa + across * ca))
    return points


def fern_mask(w, h, base, length, angle, curl, leaflets=14, thickness=4.0, scale=1.0):
    """A fern frond: a curling stem with paired leaflets that shrink towards the tip."""
    ss = 4
    big = Image.new("L", (w * ss, h * ss), 0)
    draw = ImageDraw.Draw(big)
    x, y = base
    heading = angle
    step = length / 60.0
    stem = [(x, y)]
    headings = [heading]
    for i in range(60):
        heading += curl * (i / 60.0) ** 1.5 / 60.0 * 4.0
        x += math.cos(heading) * step
        y += math.sin(heading) * step
        stem.append((x, y))
        headings.append(heading)
    for i in range(len(stem) - 1):
        t = i / len(stem)
        width = thickness * (1.0 - 0.8 * t) * ss
        draw.line([(stem[i][0] * ss, stem[i][1] * ss), (stem[i + 1][0] * ss, stem[i + 1][1] * ss)],
                  fill=255, width=max(int(width), 1))
    for k in range(leaflets):
        t = 0.12 + 0.85 * k / leaflets
        index = int(t * 60)
        sx, sy = stem[index]
        along = headings[index]
        size = length * 0.22 * (1.0 - t) ** 0.8 * scale
        for side in (-1, 1):
            leaf_angle = along + side * 1.05
            points = leaf_polygon(sx, sy, size, size * 0.42, leaf_angle)
            draw.polygon([(px * ss, py * ss) for px, py in points], fill=255)
    return mask_from_pil(big.resize((w, h), Image.LANCZOS))


# ----------------------------------------------------------------------------------------------------------
# Frames, panels and buttons


def frame_panel(w, h, seed, radius=26, frame=20, margin=14, interior=None):
    """A dialog panel: carved walnut frame with a gold inlay around a dark moss-and-walnut interior.

    The picture is w × h including a soft shadow margin of `margin` pixels on every side."""
    image = blank(w, h)
    iw, ih = w - 2 * margin, h - 2 * margin
    outer = np.zeros((h, w))
    outer[margin:margin + ih, margin:margin + iw] = rounded_mask(iw, ih, radius)
    over(image, drop_shadow(w, h, outer, dy=5, radius=7, strength=0.6))
    # Frame
    # Mitred frame: the grain runs along each side
    ys, xs = np.mgrid[0:h, 0:w]
    side = (np.minimum(xs, w - 1 - xs) < np.minimum(ys, h - 1 - ys))[..., None]
    grain = np.where(side, wood(w, h, seed + 1, rings=5.0, vertical=True), wood(w, h, seed, rings=5.0))
    frame_img = fill_mask(grain, outer)
    bevel(frame_img, outer, depth=3.0, light=0.25, dark=0.35)
    over(image, frame_img)
    # Gold inlay line
    inlay_outer = np.zeros((h, w))
    inlay_inner = np.zeros((h, w))
    inlay_outer[margin:margin + ih, margin:margin + iw] = rounded_mask(iw, ih, radius, inset=frame - 6)
    inlay_inner[margin:margin + ih, margin:margin + iw] = rounded_mask(iw, ih, radius, inset=frame - 3)
    inlay = np.clip(inlay_outer - inlay_inner, 0, 1)
    over(image, fill_mask(gold_field(w, h, seed), inlay))
    # Interior
    inner = np.zeros((h, w))
    inner[margin:margin + ih, margin:margin + iw] = rounded_mask(iw, ih, radius, inset=frame)
    if interior is None:
        field = vertical_gradient(w, h, [(0.0, (46, 58, 38)), (0.5, (36, 44, 30)), (1.0, (40, 30, 22))])
        cloth = fbm(w, h, 90.0, seed + 5, octaves=4)[..., None]
        field = field * (0.82 + 0.3 * cloth)
        vignette = radial(w, h, w / 2, h / 2, w * 0.62, h * 0.62)
        field = field * np.clip(1.12 - 0.35 * vignette ** 2, 0.55, 1.1)[..., None]
    else:
        field = interior
    inner_img = fill_mask(np.clip(field, 0, 1), inner)
    over(image, inner_img)
    # Inner shadow along the top of the interior
    shade = np.clip(inner - shift(blur(inner, 4.0), 0, 4), 0, 1) * 0.6
    over(image, fill_mask((0, 0, 0), shade))
    # Gold leaves in the corners of the frame
    for cx, cy, angle in ((margin + frame * 0.55, margin + frame * 0.55, math.pi / 4),
                          (w - margin - frame * 0.55, margin + frame * 0.55, 3 * math.pi / 4),
                          (margin + frame * 0.55, h - margin - frame * 0.55, -math.pi / 4),
                          (w - margin - frame * 0.55, h - margin - frame * 0.55, -3 * math.pi / 4)):
        leaves = np.zeros((h, w))
        for spread in (-0.55, 0.0, 0.55):
            leaves = np.maximum(leaves, polygon_mask(w, h, leaf_polygon(cx, cy, frame * 1.25, frame * 0.55,
                                                                         angle + spread)))
        leaf_img = fill_mask(gold_field(w, h, seed + 1), leaves)
        bevel(leaf_img, leaves, depth=1.0, light=0.3, dark=0.3)
        over(image, fill_mask((0, 0, 0), blur(shift(leaves, 1, 2), 1.5) * 0.5))
        over(image, leaf_img)
    return image


def button_image(w, h, state, seed, radius=None, base=(128, 74, 36), rim=True, glow_colour=GOLD_LIGHT):
    """A rounded wooden button. state: "up", "over" or "down"."""
    radius = radius if radius is not None else h // 2 - 2
    margin = 4
    image = blank(w, h)
    shape = np.zeros((h, w))
    shape[margin:h - margin, margin:w - margin] = rounded_mask(w - 2 * margin, h - 2 * margin, radius)
    if state != "down":
        over(image, drop_shadow(w, h, shape, dy=2, radius=2.5, strength=0.55))
    brighten = {"up": 1.0, "over": 1.12, "down": 0.82}[state]
    body_base = tuple(min(255, int(c * brighten)) for c in base)
    lighter = tuple(min(255, int(c * 1.35)) for c in body_base)
    darker = tuple(int(c * 0.62) for c in body_base)
    field = vertical_gradient(w, h, [(0.0, lighter), (0.5, body_base), (1.0, darker)])
    grain = wood(w, h, seed, dark=(0, 0, 0), mid=(128, 128, 128), light=(255, 255, 255), rings=3.0)[..., :1]
    field = np.clip(field * (0.88 + 0.22 * grain), 0, 1)
    body_mask = rounded_mask(w - 2 * margin, h - 2 * margin, radius, inset=3 if rim else 0)
    body = np.zeros((h, w))
    body[margin:h - margin, margin:w - margin] = body_mask
    if rim:
        over(image, fill_mask(gold_field(w, h, seed), shape))
    body_img = fill_mask(field, body)
    over(image, body_img)
    if state == "down":
        inner_shadow = np.clip(body - shift(blur(body, 3.0), 0, 3), 0, 1) * 0.8
        over(image, fill_mask((0, 0, 0), inner_shadow))
    else:
        # Glossy highlight on the upper half
        gloss = np.zeros((h, w))
        gh = (h - 2 * margin) // 2
        gloss[margin + 3:margin + 3 + gh, margin + 6:w - margin - 6] = rounded_mask(w - 2 * margin - 12, gh,
                                                                                   max(radius - 4, 2))
        gloss *= vertical_gradient(w, h, [(0.0, (255, 255, 255)), (0.5, (80, 80, 80)),
                                          (1.0, (0, 0, 0))])[..., 0]
        over(image, fill_mask((255, 250, 235), gloss * (0.22 if state == "up" else 0.3)))
    if state == "over":
        # A warm glow just inside the rim
        edge = np.clip(body - np.clip(blur(body, 4.0) * 1.25 - 0.25, 0, 1), 0, 1)
        over(image, fill_mask(glow_colour, edge * 0.8))
    return image


def badge_image(size, seed):
    image = blank(size, size)
    disc = ellipse_mask(size, size, (1, 1, size - 2, size - 2))
    inner = ellipse_mask(size, size, (4, 4, size - 5, size - 5))
    over(image, fill_mask(gold_field(size, size, seed), disc))
    field = vertical_gradient(size, size, [(0.0, (74, 112, 60)), (1.0, (28, 52, 30))])
    over(image, fill_mask(field, inner))
    return image


def check_box_images(seed):
    """Off, off-over, on, on-over pictures of a 40 × 40 check box: a wooden tile with a cream window."""
    size = 40
    pictures = {}
    for checked in (False, True):
        for hover in (False, True):
            image = blank(size, size)
            tile = rounded_mask(size, size, 8, inset=2)
            over(image, drop_shadow(size, size, tile, dy=2, radius=1.5, strength=0.5))
            tile_img = fill_mask(wood(size, size, seed, rings=2.0) * (1.2 if hover else 1.0), tile)
            bevel(tile_img, tile, depth=1.5, light=0.3, dark=0.3)
            over(image, tile_img)
            window = rounded_mask(size, size, 5, inset=8)
            over(image, fill_mask(vertical_gradient(size, size, [(0, (222, 206, 170)), (1, CREAM)]), window))
            if hover:
                ring = np.clip(rounded_mask(size, size, 8, inset=1) - rounded_mask(size, size, 8, inset=3), 0, 1)
                over(image, fill_mask(GOLD_LIGHT, ring))
            if checked:
                tick = Image.new("L", (size * 4, size * 4), 0)
                ImageDraw.Draw(tick).line([(11 * 4, 21 * 4), (17 * 4, 28 * 4), (30 * 4, 10 * 4)], fill=255,
                                          width=5 * 4, joint="curve")
                tick_mask = mask_from_pil(tick.resize((size, size), Image.LANCZOS))
                over(image, fill_mask((0, 0, 0), blur(shift(tick_mask, 1, 1), 1.0) * 0.5))
                over(image, fill_mask(vertical_gradient(size, size, [(0, (96, 170, 70)), (1, (40, 100, 40))]),
                                      tick_mask))
            pictures[(checked, hover)] = image
    return pictures


def radio_images(seed):
    """Off, off-over, on, on-over pictures of a 40 × 40 radio button: a gold ring with a green gem."""
    size = 40
    pictures = {}
    for chosen in (False, True):
        for hover in (False, True):
            image = blank(size, size)
            disc = ellipse_mask(size, size, (3, 3, 36, 36))
            over(image, drop_shadow(size, size, disc, dy=2, radius=1.5, strength=0.5))
            ring_img = fill_mask(gold_field(size, size, seed) * (1.12 if hover else 1.0), disc)
            bevel(ring_img, disc, depth=1.5, light=0.3, dark=0.35)
            over(image, ring_img)
            well = ellipse_mask(size, size, (8, 8, 31, 31))
            over(image, fill_mask(vertical_gradient(size, size, [(0, (40, 26, 16)), (1, (84, 56, 32))]), well))
            if chosen:
                gem = ellipse_mask(size, size, (12, 12, 27, 27))
                gem_field = vertical_gradient(size, size, [(0, (160, 220, 110)), (0.5, (72, 150, 60)),
                                                           (1, (30, 84, 34))])
                over(image, fill_mask(gem_field, gem))
                spark = ellipse_mask(size, size, (15, 14, 20, 18))
                over(image, fill_mask((255, 255, 240), spark * 0.8))
            if hover:
                halo = np.clip(ellipse_mask(size, size, (1, 1, 38, 38)) - ellipse_mask(size, size, (3, 3, 36, 36)),
                               0, 1)
                over(image, fill_mask(GOLD_LIGHT, halo))
            pictures[(chosen, hover)] = image
    return pictures


def arrow_button(direction, state, seed):
    """Scroll buttons of the inventory bar: a small wooden tab with a gold chevron."""
    w, h = 44, 64
    image = button_image(w, h, state, seed, radius=12)
    chevron = Image.new("L", (w * 4, h * 4), 0)
    points = [(27, 18), (15, 32), (27, 46)]
    ImageDraw.Draw(chevron).line([(x * 4, y * 4) for x, y in points], fill=255, width=6 * 4, joint="curve")
    chevron_mask = mask_from_pil(chevron.resize((w, h), Image.LANCZOS))
    over(image, fill_mask((0, 0, 0), blur(shift(chevron_mask, 1, 2), 1.2) * 0.6))
    over(image, fill_mask(gold_field(w, h, seed) * (1.15 if state == "over" else 1.0), chevron_mask))
    if direction == "right":
        image = image[:, ::-1].copy()
    return image


def hint_button(state, seed):
    """The hint button: a rounded wooden plate with a groove below its label for the refill bar."""
    w, h = 160, 84
    image = button_image(w, h, state, seed, radius=22, base=(70, 98, 56))
    groove = np.zeros((h, w))
    groove[56:70, 23:137] = rounded_mask(114, 14, 7)
    over(image, fill_mask((24, 18, 12), groove * 0.9))
    over(image, fill_mask((0, 0, 0), np.clip(groove - shift(groove, 0, 2), 0, 1) * 0.6))
    return image


def hint_fill():
    """The refill bar inside the hint button's groove: a glowing lantern-gold band."""
    w, h = 110, 10
    bar = rounded_mask(w, h, 5)
    field = vertical_gradient(w, h, [(0, (255, 240, 170)), (0.5, (240, 190, 80)), (1, (190, 120, 40))])
    return fill_mask(field, bar)


def field_button(state, seed):
    """A text field: a dark inset strip with a thin gold border."""
    w, h = 380, 56
    image = blank(w, h)
    border = rounded_mask(w, h, 14, inset=2)
    over(image, fill_mask(gold_field(w, h, seed) * (1.15 if state == "over" else 1.0), border))
    inner = rounded_mask(w, h, 12, inset=5)
    field = vertical_gradient(w, h, [(0, (20, 14, 10)), (1, (52, 36, 24))])
    over(image, fill_mask(field, inner))
    over(image, fill_mask((0, 0, 0), np.clip(inner - shift(blur(inner, 3.0), 0, 3), 0, 1) * 0.7))
    return image


def slot_button(kind, seed):
    """Player slots. "up" is the highlighted (current player) look, "over" the plain look: the slot buttons
    swap their up and over pictures (toggle look), so a plain slot lights up under the pointer."""
    w, h = 360, 54
    if kind == "up":
        return button_image(w, h, "over", seed, radius=16, base=(128, 80, 26))
    if kind == "over":
        return button_image(w, h, "up", seed, radius=16, base=(92, 58, 32))
    return button_image(w, h, "down", seed, radius=16, base=(120, 80, 38))


# ----------------------------------------------------------------------------------------------------------
# Painted scenery for the splash pictures and the main menu


def dusk_forest(w, h, seed, title=None, moon=False):
    """A dusk landscape of layered wooded hills under a warm sky, with fireflies."""
    image = blank(w, h)
    sky = vertical_gradient(w, h, [(0.0, (22, 34, 58)), (0.35, (70, 68, 96)), (0.58, (214, 130, 84)),
                                   (0.72, (246, 196, 120)), (1.0, (246, 196, 120))])
    image[..., :3] = sky
    image[..., 3] = 1.0
    glow = np.clip(1.0 - radial(w, h, w * 0.5, h * 0.66, w * 0.42, h * 0.38), 0, 1) ** 2
    image[..., :3] = np.clip(image[..., :3] + glow[..., None] * rgb((90, 60, 20)), 0, 1)
    if moon:
        disc = ellipse_mask(w, h, (w * 0.74, h * 0.12, w * 0.74 + 70, h * 0.12 + 70))
        halo = blur(disc, 24) * 0.5
        over(image, fill_mask((255, 240, 210), halo))
        over(image, fill_mask((255, 246, 226), disc))
    # Soft clouds
    clouds = np.clip(fbm(w, h, 260.0, seed + 40, octaves=4, stretch=3.5) * 1.6 - 0.85, 0, 1)
    band = np.exp(-((np.arange(h)[:, None] / h - 0.3) / 0.14) ** 2)
    over(image, fill_mask((250, 200, 170), clouds * band * 0.6))
    # Hills, far to near, each a ridge line with trees on it
    rng = np.random.default_rng(seed)
    layers = [(0.55, (112, 96, 120), 30, 0.6), (0.63, (74, 70, 84), 40, 0.8), (0.72, (44, 48, 50), 55, 1.0),
              (0.84, (22, 26, 24), 70, 1.25)]
    for index, (level, colour, amplitude, tree_scale) in enumerate(layers):
        ridge_noise = fbm(w, 1, 300.0, seed + 60 + index, octaves=4)[0]
        ridge = h * level + (ridge_noise - 0.5) * amplitude * 2.2
        ss = 2
        big = Image.new("L", (w * ss, h * ss), 0)
        draw = ImageDraw.Draw(big)
        draw.polygon([(0, h * ss)] + [(x * ss, ridge[x] * ss) for x in range(0, w, 4)] + [(w * ss, ridge[-1] * ss),
                                                                                        (w * ss, h * ss)], fill=255)
        x = rng.uniform(-20, 10)
        while x < w + 20:
            base_y = ridge[int(min(max(x, 0), w - 1))] + 6
            tree_h = rng.uniform(50, 120) * tree_scale
            tree_w = tree_h * rng.uniform(0.32, 0.42)
            tiers = 4
            for tier in range(tiers):
                top = base_y - tree_h * (1.0 - tier / tiers * 0.75) - tree_h * 0.25
                bottom = base_y - tree_h * (tiers - 1 - tier) / tiers * 0.7
                half = tree_w * (0.45 + 0.55 * tier / tiers) / 2
                draw.polygon([(x * ss, top * ss), ((x - half) * ss, bottom * ss), ((x + half) * ss, bottom * ss)],
                             fill=255)
            draw.rectangle([(x - tree_w * 0.05) * ss, (base_y - tree_h * 0.05) * ss, (x + tree_w * 0.05) * ss,
                            (base_y + 4) * ss], fill=255)
            x += rng.uniform(12, 60) * tree_scale * (1.0 if rng.random() < 0.8 else 3.0)
        hill = mask_from_pil(big.resize((w, h), Image.LANCZOS))
        haze = vertical_gradient(w, h, [(0.0, colour), (1.0, tuple(int(c * 0.55) for c in colour))])
        over(image, fill_mask(haze, hill))
    # Ferns in the near corners
    for base, angle, curl, length in (((-10, h + 10), -1.05, 1.6, h * 0.55), ((w * 0.08, h + 20), -1.35, 1.2,
                                                                             h * 0.45),
                                      ((w + 10, h + 10), -2.09, -1.6, h * 0.55), ((w * 0.92, h + 20), -1.8, -1.2,
                                                                                 h * 0.45)):
        frond = fern_mask(w, h, base, length, angle, curl, leaflets=16, thickness=5.0)
        over(image, fill_mask((14, 24, 14), frond))
    # Fireflies
    for _ in range(38):
        fx, fy = rng.uniform(0.05, 0.95) * w, rng.uniform(0.62, 0.95) * h
        size = rng.uniform(2.0, 4.0)
        patch = 24
        px, py = int(fx) - patch, int(fy) - patch
        spot = blank(patch * 2, patch * 2)
        core = radial(patch * 2, patch * 2, patch, patch, size, size)
        spot[..., :3] = rgb((255, 236, 140))
        spot[..., 3] = np.clip(1.0 - core, 0, 1) * 0.95 + np.clip(1.0 - core / 5.0, 0, 1) ** 2 * 0.35
        over(image, spot, px, py)
    # Vignette
    vignette = np.clip(radial(w, h, w / 2, h / 2, w * 0.75, h * 0.85) - 0.55, 0, 1)
    image[..., :3] *= (1.0 - 0.55 * vignette)[..., None]
    if title:
        over(image, title_art(title, 150), (w - title_art_size(title, 150)[0]) // 2, int(h * 0.16))
    return image


_title_cache = {}


def title_art(text, size, subtitle=None):
    """The game's name in Lobster Two: gold letters with a dark outline, a soft glow and a fern flourish."""
    key = (text, size, subtitle)
    if key in _title_cache:
        return _title_cache[key]
    letters = text_mask(text, FONT_TITLE, size)
    lh, lw = letters.shape
    pad = size // 4
    w, h = lw + 2 * pad, lh + 2 * pad + (size // 2 if subtitle else size // 5)
    image = blank(w, h)
    canvas = np.zeros((h, w))
    canvas[pad:pad + lh, pad:pad + lw] = letters
    glow = blur(dilate(canvas, 3), size / 10)
    over(image, fill_mask((255, 214, 130), glow * 0.45))
    outline = dilate(canvas, max(2, size // 30))
    over(image, fill_mask((0, 0, 0), blur(shift(outline, 3, 5), 3.0) * 0.7))
    over(image, fill_mask((44, 26, 12), outline))
    letters_img = fill_mask(vertical_gradient(w, h, [(0.0, GOLD_LIGHT), (0.45, (246, 206, 110)),
                                                     (0.55, GOLD), (0.8, GOLD_DARK), (1.0, GOLD)]), canvas)
    bevel(letters_img, canvas, depth=max(1.5, size / 60), light=0.25, dark=0.25)
    over(image, letters_img)
    # Flourish: two fern fronds meeting under the name
    flourish_y = pad + lh - size // 8
    left = fern_mask(w, h, (w / 2 - 8, flourish_y + size * 0.12), w * 0.32, math.pi + 0.08, -0.5, leaflets=12,
                     thickness=2.5, scale=0.5)
    right = fern_mask(w, h, (w / 2 + 8, flourish_y + size * 0.12), w * 0.32, -0.08, 0.5, leaflets=12,
                      thickness=2.5, scale=0.5)
    fronds = np.maximum(left, right)
    over(image, fill_mask((0, 0, 0), blur(shift(fronds, 2, 3), 2.0) * 0.6))
    over(image, fill_mask(gold_field(w, h, 5), fronds))
    if subtitle:
        sub = text_mask(subtitle, FONT_BODY, size // 5, w, h, (w / 2, h - size * 0.2))
        over(image, fill_mask((0, 0, 0), blur(shift(sub, 2, 2), 2.0) * 0.8))
        over(image, fill_mask(CREAM, sub))
    _title_cache[key] = image
    return image


def title_art_size(text, size, subtitle=None):
    image = title_art(text, size, subtitle)
    return image.shape[1], image.shape[0]


def studio_card(w, h, seed, presents="presents"):
    """First splash picture: the studio's fern emblem on dark walnut."""
    image = blank(w, h)
    image[..., :3] = wood(w, h, seed, dark=(24, 14, 8), mid=(44, 27, 15), light=(64, 40, 22), rings=9.0)
    image[..., 3] = 1.0
    vignette = np.clip(radial(w, h, w / 2, h / 2, w * 0.6, h * 0.7), 0, 1.4)
    image[..., :3] *= (1.0 - 0.5 * np.clip(vignette - 0.3, 0, 1))[..., None]
    light = np.clip(1.0 - radial(w, h, w / 2, h * 0.42, w * 0.3, h * 0.4), 0, 1) ** 2
    image[..., :3] = np.clip(image[..., :3] + light[..., None] * rgb((60, 40, 16)), 0, 1)
    # Emblem: a gold ring with a fern frond
    cx, cy, r = w / 2, h * 0.4, 120
    ring = np.clip(ellipse_mask(w, h, (cx - r, cy - r, cx + r, cy + r)) -
                   ellipse_mask(w, h, (cx - r + 9, cy - r + 9, cx + r - 9, cy + r - 9)), 0, 1)
    frond = fern_mask(w, h, (cx - 30, cy + r * 0.78), r * 1.7, -1.35, 1.5, leaflets=15, thickness=6.0)
    emblem = np.maximum(ring, frond)
    over(image, fill_mask((0, 0, 0), blur(shift(emblem, 4, 6), 5.0) * 0.7))
    emblem_img = fill_mask(gold_field(w, h, seed), emblem)
    bevel(emblem_img, emblem, depth=2.0, light=0.25, dark=0.3)
    over(image, emblem_img)
    name = text_mask("Fernwood Studio", FONT_TITLE, 84, w, h, (w / 2, h * 0.68))
    over(image, fill_mask((0, 0, 0), blur(shift(name, 3, 4), 3.0) * 0.8))
    over(image, fill_mask(vertical_gradient(w, h, [(0.6, GOLD_LIGHT), (0.75, GOLD)]), name))
    presents = text_mask(presents, FONT_BODY, 30, w, h, (w / 2, h * 0.78))
    over(image, fill_mask(CREAM, presents * 0.9))
    return image


def note_card(w, h, seed, heading_text="Look closely...",
              body_text="Every corner of Fernwood\nhides something worth finding."):
    """Third splash picture: a parchment note pinned on walnut, with a magnifying glass."""
    image = blank(w, h)
    image[..., :3] = wood(w, h, seed, rings=10.0) * 0.8
    image[..., 3] = 1.0
    pw, ph = 760, 430
    px, py = (w - pw) // 2, (h - ph) // 2 - 10
    paper = np.zeros((h, w))
    paper[py:py + ph, px:px + pw] = rounded_mask(pw, ph, 10)
    over(image, drop_shadow(w, h, paper, dx=6, dy=10, radius=12, strength=0.7))
    parchment = vertical_gradient(w, h, [(0.0, (242, 226, 188)), (1.0, (226, 202, 154))])
    stains = fbm(w, h, 120.0, seed + 9, octaves=5)[..., None]
    parchment = parchment * (0.86 + 0.22 * stains)
    edge = radial(w, h, w / 2, h / 2 - 10, pw * 0.55, ph * 0.58)
    parchment = parchment * np.clip(1.1 - 0.25 * edge ** 4, 0.6, 1.0)[..., None]
    over(image, fill_mask(np.clip(parchment, 0, 1), paper))
    # Pin
    pin = ellipse_mask(w, h, (w / 2 - 13, py + 12, w / 2 + 13, py + 38))
    over(image, fill_mask((0, 0, 0), blur(shift(pin, 3, 4), 2.0) * 0.6))
    over(image, fill_mask(vertical_gradient(w, h, [(0.0, (220, 90, 70)), (0.1, (140, 40, 30))]), pin))
    heading = text_mask(heading_text, FONT_TITLE, 64, w, h, (w / 2, py + 120))
    over(image, fill_mask((92, 48, 22), heading))
    body = text_mask(body_text, FONT_BODY, 32, w, h,
                     (w / 2, py + 240), spacing=14)
    over(image, fill_mask(INK, body * 0.9))
    # Magnifying glass, lying on the note's corner
    gx, gy, gr = px + pw - 70, py + ph - 60, 70
    handle = Image.new("L", (w * 2, h * 2), 0)
    ImageDraw.Draw(handle).line([((gx + gr * 0.7) * 2, (gy + gr * 0.7) * 2), ((gx + gr * 1.9) * 2,
                                                                             (gy + gr * 1.9) * 2)],
                                fill=255, width=34)
    handle_mask = mask_from_pil(handle.resize((w, h), Image.LANCZOS))
    lens_outer = ellipse_mask(w, h, (gx - gr, gy - gr, gx + gr, gy + gr))
    lens_inner = ellipse_mask(w, h, (gx - gr + 12, gy - gr + 12, gx + gr - 12, gy + gr - 12))
    rim = np.clip(lens_outer - lens_inner, 0, 1)
    solid_parts = np.maximum(rim, handle_mask)
    over(image, fill_mask((0, 0, 0), blur(shift(solid_parts, 8, 12), 8.0) * 0.55))
    over(image, fill_mask(wood(w, h, seed + 3, rings=4.0), handle_mask))
    rim_img = fill_mask(gold_field(w, h, seed), rim)
    bevel(rim_img, rim, depth=2.0, light=0.3, dark=0.3)
    over(image, rim_img)
    over(image, fill_mask((200, 230, 240), lens_inner * 0.22))
    shine = ellipse_mask(w, h, (gx - gr * 0.55, gy - gr * 0.6, gx - gr * 0.05, gy - gr * 0.25))
    over(image, fill_mask((255, 255, 255), shine * 0.45))
    return image


def congrats_banner(text, seed):
    """A well-done picture: a ribbon banner with the word of praise."""
    w, h = 640, 220
    image = blank(w, h)
    ribbon = polygon_mask(w, h, [(20, 70), (90, 60), (90, 170), (20, 160), (48, 115)])
    ribbon = np.maximum(ribbon, polygon_mask(w, h, [(w - 20, 70), (w - 90, 60), (w - 90, 170), (w - 20, 160),
                                                    (w - 48, 115)]))
    over(image, drop_shadow(w, h, ribbon, dy=4, radius=5))
    over(image, fill_mask(vertical_gradient(w, h, [(0, (60, 110, 54)), (1, (26, 60, 30))]), ribbon))
    band = np.zeros((h, w))
    band[30:190, 60:w - 60] = rounded_mask(w - 120, 160, 30)
    over(image, drop_shadow(w, h, band, dy=6, radius=6))
    over(image, fill_mask(gold_field(w, h, seed), band))
    inner = np.zeros((h, w))
    inner[30:190, 60:w - 60] = rounded_mask(w - 120, 160, 30, inset=7)
    over(image, fill_mask(vertical_gradient(w, h, [(0, (120, 60, 30)), (1, (70, 34, 18))]), inner))
    words = text_mask(text, FONT_TITLE, 84, w, h, (w / 2, 108))
    over(image, fill_mask((0, 0, 0), blur(shift(words, 3, 4), 3.0) * 0.8))
    over(image, fill_mask(vertical_gradient(w, h, [(0.25, GOLD_LIGHT), (0.7, GOLD)]), words))
    for sx in (98, w - 98):
        star = star_mask(w, h, sx, 110, 16, 6)
        over(image, fill_mask(GOLD_LIGHT, star))
    return image


def star_mask(w, h, cx, cy, outer, inner):
    points = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        angle = -math.pi / 2 + i * math.pi / 5
        points.append((cx + r * math.cos(angle), cy + r * math.sin(angle)))
    return polygon_mask(w, h, points)


def hog_bar(w, h, recess_w, seed):
    """The in-game bar along the bottom of the screen: a walnut board with a gold edge and a recessed
    centre for the find list or the inventory."""
    image = blank(w, h)
    top = 14
    board = np.zeros((h, w))
    board[top:, :] = rounded_mask(w, h - top + 30, 26)[:h - top, :]
    over(image, fill_mask((0, 0, 0), blur(shift(board, 0, -6), 6.0) * 0.5))
    board_img = fill_mask(wood(w, h, seed, rings=4.0, vertical=False), board)
    over(image, board_img)
    edge = np.clip(board - shift(board, 0, 5), 0, 1)
    over(image, fill_mask(gold_field(w, h, seed), edge))
    # Recess: where the list and the inventory are shown
    recess = np.zeros((h, w))
    rx = (w - recess_w) // 2
    recess[top + 14:h - 8, rx:rx + recess_w] = rounded_mask(recess_w, h - top - 22, 18)
    field = vertical_gradient(w, h, [(0.0, (30, 22, 15)), (1.0, (52, 36, 22))])
    cloth = fbm(w, h, 60.0, seed + 4, octaves=3)[..., None]
    over(image, fill_mask(np.clip(field * (0.9 + 0.2 * cloth), 0, 1), recess))
    over(image, fill_mask((0, 0, 0), np.clip(recess - shift(blur(recess, 4.0), 0, 4), 0, 1) * 0.8))
    rim = np.clip(dilate(recess, 2) - recess, 0, 1)
    over(image, fill_mask(GOLD_DARK, rim * 0.9))
    # Small leaves at the two ends of the gold edge
    for cx, angle in ((40, 0.2), (w - 40, math.pi - 0.2)):
        leaves = np.zeros((h, w))
        for spread in (-0.6, 0.0, 0.6):
            leaves = np.maximum(leaves, polygon_mask(w, h, leaf_polygon(cx, top + 4, 26, 12, angle + spread)))
        over(image, fill_mask(gold_field(w, h, seed + 2), leaves))
    return image


def strikethrough():
    """A brush stroke in warm red; the find list stretches it over a found item's name."""
    w, h = 256, 10
    ss = 4
    big = Image.new("L", (w * ss, h * ss), 0)
    draw = ImageDraw.Draw(big)
    for i in range(w):
        t = i / (w - 1)
        thickness = 3.0 + 2.0 * math.sin(t * math.pi) ** 0.5 + 0.5 * math.sin(t * 37.0)
        centre = h / 2 + 1.2 * math.sin(t * 5.0) - 0.8 * t
        draw.line([(i * ss, (centre - thickness / 2) * ss), (i * ss, (centre + thickness / 2) * ss)], fill=255,
                  width=ss)
    mask = mask_from_pil(big.resize((w, h), Image.LANCZOS))
    taper = np.clip(np.minimum(np.arange(w), w - 1 - np.arange(w)) / 10.0, 0, 1)
    mask = mask * taper[None, :]
    return fill_mask((214, 74, 48), mask)


def fade_picture():
    """The screen fade's cover and the dimming backing of dialogs: warm near-black with a soft vignette."""
    w, h = 683, 384
    image = blank(w, h)
    d = np.clip(radial(w, h, w / 2, h / 2, w * 0.7, h * 0.7), 0, 1.2)
    image[..., :3] = lerp(rgb((40, 27, 18)), rgb((12, 8, 5)), np.clip(d, 0, 1))
    image[..., 3] = 1.0
    return image


def slider_images(seed):
    """The volume slider: a dark groove with gold caps (the middle is stretched to the track's length) and a
    gold knob, brighter while it is dragged."""
    h = 18
    mid_w, cap_w = 64, 12
    track = vertical_gradient(mid_w, h, [(0.0, (14, 10, 6)), (0.5, (40, 28, 18)), (1.0, (70, 50, 30))])
    middle = blank(mid_w, h)
    band = np.zeros((h, mid_w))
    band[4:h - 4, :] = 1.0
    rim = np.zeros((h, mid_w))
    rim[3:h - 3, :] = 1.0
    over(middle, fill_mask(gold_field(mid_w, h, seed), rim))
    over(middle, fill_mask(track, band))
    caps = {}
    for side in ("left", "right"):
        cap = blank(cap_w, h)
        shape = ellipse_mask(cap_w * 2, h, (1, 1, cap_w * 2 - 2, h - 2))
        shape = shape[:, :cap_w] if side == "left" else shape[:, cap_w:]
        over(cap, fill_mask(gold_field(cap_w, h, seed), shape))
        caps[side] = cap
    knobs = {}
    for active in (False, True):
        size = 36
        knob = blank(size, size)
        disc = ellipse_mask(size, size, (3, 3, size - 4, size - 4))
        over(knob, drop_shadow(size, size, disc, dy=2, radius=1.5, strength=0.6))
        knob_img = fill_mask(gold_field(size, size, seed) * (1.15 if active else 1.0), disc)
        bevel(knob_img, disc, depth=2.0, light=0.3, dark=0.35)
        over(knob, knob_img)
        leaf = polygon_mask(size, size, leaf_polygon(11, 25, 17, 9, -math.pi / 4))
        over(knob, fill_mask((110, 70, 20), leaf * 0.8))
        if active:
            halo = np.clip(ellipse_mask(size, size, (0, 0, size - 1, size - 1)) - disc, 0, 1)
            over(knob, fill_mask(GOLD_LIGHT, halo))
        knobs[active] = knob
    return middle, caps["left"], caps["right"], knobs[False], knobs[True]


def rollover_backing():
    """The roll-over name label: a small dark plaque with a gold rim."""
    w, h = 280, 44
    image = blank(w, h)
    shape = rounded_mask(w, h, 14, inset=2)
    over(image, fill_mask(gold_field(w, h, 3), shape))
    over(image, fill_mask(vertical_gradient(w, h, [(0, (60, 40, 24)), (1, (34, 22, 14))]),
                          rounded_mask(w, h, 12, inset=4)))
    return image


# ----------------------------------------------------------------------------------------------------------
# Output


def save(root, relative, image):
    path = os.path.join(root, "data", relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    to_pil(image).save(path, "PNG", optimize=True)


def save_opaque(root, relative, image):
    """Full-screen pictures carry no alpha channel: smaller files, same look."""
    path = os.path.join(root, "data", relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    to_pil(image).convert("RGB").save(path, "PNG", optimize=True)


def copy_fonts(root):
    fonts = os.path.join(root, "data", "fonts")
    os.makedirs(fonts, exist_ok=True)
    for name, source in GAME_FONTS:
        shutil.copyfile(source, os.path.join(fonts, name + ".mvec"))
    for name, source in FONT_LICENCES:
        shutil.copyfile(source, os.path.join(fonts, name))
    with gzip.open("/usr/share/doc/fonts-comfortaa/OFL.txt.gz", "rb") as licence:
        with open(os.path.join(fonts, "Comfortaa-OFL-upstream.txt"), "wb") as out:
            out.write(licence.read())


def main():
    if len(sys.argv) != 2:
        print("usage: build_ui.py <repository root>")
        return 2
    root = sys.argv[1]
    for required in [source for _, source in GAME_FONTS]:
        if not os.path.exists(required):
            print(f"build_ui.py: {required} is missing; run tools/setup.sh --content")
            return 1
    copy_fonts(root)
    g = "gui/graphics/"
    # Generic buttons (preloaded at start-up) and the small variant for tight places
    for state, name in (("up", "buttonup"), ("over", "buttonrollover"), ("down", "buttondown")):
        save(root, g + "buttons/generic/" + name + ".png", button_image(260, 58, state, 11))
        save(root, g + "buttons/small/small" + state + ".png", button_image(150, 50, state, 12))
        save(root, g + "buttons/hint/hint" + state + ".png", hint_button(state, 13))
        save(root, g + "buttons/field/field" + state + ".png", field_button(state, 14))
        save(root, g + "buttons/slot/slot" + state + ".png", slot_button(state, 15))
        for direction in ("left", "right"):
            save(root, g + "buttons/arrows/" + direction + state + ".png", arrow_button(direction, state, 16))
    save(root, g + "buttons/hint/hintfill.png", hint_fill())
    for (checked, hover), image in check_box_images(17).items():
        save(root, g + "buttons/checkbox/check" + ("on" if checked else "off") + ("over" if hover else "") +
             ".png", image)
    for (chosen, hover), image in radio_images(18).items():
        save(root, g + "buttons/radio/radio" + ("on" if chosen else "off") + ("over" if hover else "") + ".png",
             image)
    middle, left, right, knob, knob_active = slider_images(20)
    for name, image in (("barmid", middle), ("barleft", left), ("barright", right), ("knob", knob),
                        ("knobactive", knob_active)):
        save(root, g + "buttons/slider/" + name + ".png", image)
    # Misc
    save(root, g + "misc/fade.png", fade_picture())
    save(root, g + "misc/strikethrough.png", strikethrough())
    save(root, g + "misc/badge.png", badge_image(30, 19))
    save(root, g + "misc/rollover.png", rollover_backing())
    # Panels
    save(root, g + "panels/menupanel.png", frame_panel(420, 480, 21))
    save(root, g + "panels/dialog.png", frame_panel(640, 340, 22))
    save(root, g + "panels/newplayer.png", frame_panel(660, 470, 23))
    save(root, g + "panels/chooseplayer.png", frame_panel(580, 640, 24))
    save(root, g + "panels/highscores.png", frame_panel(600, 680, 25))
    save(root, g + "panels/pause.png", frame_panel(420, 430, 26))
    save(root, g + "panels/options.png", frame_panel(640, 560, 30))
    save(root, g + "panels/options_ws.png", frame_panel(960, 420, 30))
    save(root, g + "panels/credits_ws.png", frame_panel(1140, 540, 25))
    save(root, g + "panels/note.png", frame_panel(560, 170, 27, radius=20, frame=16))
    save(root, g + "panels/gallery.png", frame_panel(1000, 700, 28))
    for number, word in ((1, "Well done!"), (2, "Splendid!"), (3, "Wonderful!")):
        save(root, g + "panels/congrats%d.png" % number, congrats_banner(word, 30 + number))
    # The recess widths match the list and inventory panels of gui/layouts/game/hogGUI.txt and hogGUI_ws.txt.
    save(root, g + "panels/hogbar.png", hog_bar(1024, 150, 690, 29))
    save(root, g + "panels/hogbar_ws.png", hog_bar(1366, 150, 1010, 29))
    # Splash pictures, the main menu's background and the game's name
    save_opaque(root, g + "splash/splash1.png", studio_card(1366, 768, 41))
    save_opaque(root, g + "splash/splash2.png", dusk_forest(1366, 768, 42, title="Fernwood"))
    save_opaque(root, g + "splash/splash3.png", note_card(1366, 768, 43))
    save_opaque(root, g + "menus/mainmenubg.png", dusk_forest(1366, 768, 44, moon=True))
    save(root, g + "menus/title.png", title_art("Fernwood", 140, subtitle="A hidden-object adventure"))
    save(root, g + "menus/titlecompact.png", title_art("Fernwood", 112))
    save_french_pictures(root)
    return 0


def save_french_pictures(root):
    """The pictures with words in them, in French: the game finds them through the language's suffix "_fr"
    (title.png is looked for as title_fr.png first). Pictures without words have no French copy."""
    g = "gui/graphics/"
    save_opaque(root, g + "splash/splash1_fr.png", studio_card(1366, 768, 41, presents="présente"))
    save_opaque(root, g + "splash/splash3_fr.png",
                note_card(1366, 768, 43, heading_text="Regardez bien...",
                          body_text="Chaque recoin de Fernwood\ncache quelque chose à trouver."))
    save(root, g + "menus/title_fr.png", title_art("Fernwood", 140, subtitle="Une aventure d'objets cachés"))


if __name__ == "__main__":
    sys.exit(main())
