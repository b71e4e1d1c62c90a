"""Clutter for the outdoor scenes (garden, lane, greenhouse, orchard) and their close-ups: grass tufts,
stones, fallen leaves, flowers and odds and ends strewn over ground, benches and shelves, so that the things
to find lie among things like them instead of alone on a bare surface.

The "_dense" painters paint a scene's own background and strew clutter over it (nothing there is
clickable, so it costs no layer of its own); the clutter is lit like the place (`light` in each table).
`grass_tuft` and `strew` paint scenery layers that stand in front of items and hide a part of them.
Painters follow paint.py's rules: options in, an RGBA picture out, randomness only from random.Random
seeded by the options.
"""

import random

from PIL import Image, ImageDraw

from . import art
from .paint import PAINTERS, opt_int, painter, rgb


def piece(code, h, rot=0.0, flip=False, shade=1.0, light=None):
    img = art.fit(art.piece(code), height=max(4, int(h)))
    if flip:
        img = img.transpose(Image.FLIP_LEFT_RIGHT)
    if rot:
        img = art.rotate(img, rot)
    if shade != 1.0:
        img = art.tint(img, shade)
    if light:
        img = art.light(img, light)
    return img


def put(img, obj, foot, shadow=True):
    """Puts obj with the middle of its lower edge at foot, with a faint contact shadow."""
    w, h = obj.size
    x, y = int(foot[0] - w / 2), int(foot[1] - h)
    if shadow:
        sw = max(6, int(w * 0.8))
        sh = Image.new("RGBA", (sw, 8), (0, 0, 0, 0))
        ImageDraw.Draw(sh).ellipse((0, 0, sw - 1, 7), fill=(20, 16, 8, 40))
        img.alpha_composite(sh, (max(0, min(img.size[0] - sw, int(foot[0] - sw / 2))),
                                 max(0, min(img.size[1] - 8, int(foot[1]) - 5))))
    if x < 0 or y < 0 or x + w > img.size[0] or y + h > img.size[1]:
        cut = obj.crop((max(0, -x), max(0, -y), min(w, img.size[0] - x), min(h, img.size[1] - y)))
        img.alpha_composite(cut, (max(0, x), max(0, y)))
    else:
        img.alpha_composite(obj, (x, y))


def strew_onto(img, rng, box, codes, count, size, light=None, rot=35, shade=(0.75, 1.0), shadow=True):
    """Strews count pieces (codes chosen at random) with their feet inside box, the farther ones
    (higher up) first and a little smaller, so nearer ones overlap them."""
    x0, y0, x1, y1 = box
    spots = []
    for _ in range(count):
        spots.append((rng.uniform(y0, y1), rng.uniform(x0, x1), rng.choice(codes), rng.uniform(*size),
                      rng.uniform(-rot, rot), rng.random() < 0.5, rng.uniform(*shade)))
    spots.sort()
    for y, x, code, h, r, flip, sh in spots:
        depth = 0.8 + 0.2 * ((y - y0) / max(1, y1 - y0))
        put(img, piece(code, h * depth, r, flip, sh, light), (x, y), shadow)
    return img


def place_onto(img, items, light=None, shadow=True):
    """Puts hand-placed pieces: (code, x, y, h[, rot[, flip[, shade]]]) with the foot at x, y."""
    for it in items:
        code, x, y, h = it[:4]
        rot = it[4] if len(it) > 4 else 0
        flip = it[5] if len(it) > 5 else False
        shade = it[6] if len(it) > 6 else 1.0
        put(img, piece(code, h, rot, flip, shade, light), (x, y), shadow)
    return img


def blades(d, rng, x, y, h, colours, count, spread):
    for _ in range(count):
        bx = x + rng.uniform(-spread, spread)
        lean = rng.uniform(-0.5, 0.5)
        bh = h * rng.uniform(0.5, 1.0)
        tip = (bx + lean * bh, y - bh)
        mid = (bx + lean * bh * 0.4 + rng.uniform(-2, 2), y - bh * 0.5)
        w = rng.uniform(1.5, 3.2)
        d.polygon([(bx - w, y), (mid[0] - w * 0.6, mid[1]), tip, (mid[0] + w * 0.6, mid[1]), (bx + w, y)],
                  fill=rng.choice(colours))


def grass_patch(img, rng, box, count, h, colours):
    """Tufts of long grass whose roots lie inside box."""
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    roots = sorted((rng.uniform(y0, y1), rng.uniform(x0, x1)) for _ in range(count))
    for y, x in roots:
        blades(d, rng, x, y, h * rng.uniform(0.6, 1.1), colours, rng.randint(7, 14), h * 0.25)
    return img


GRASS_DAY = [(74, 128, 50), (92, 148, 60), (112, 164, 70), (62, 110, 42), (130, 176, 84)]


@painter
def grass_tuft(o):
    """A tuft of long grass, w x h; its foot is the middle of its lower edge. colour= tints it (a light
    multiplied in, like light=), seed= varies it."""
    rng = random.Random(opt_int(o, "seed", 3))
    w, h = opt_int(o, "w", 80), opt_int(o, "h", 50)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    n = max(6, w // 3)
    for _ in range(n):
        x = rng.uniform(w * 0.12, w * 0.88)
        blades(d, rng, x, h - 1, (h - 2) * rng.uniform(0.55, 1.0) / 1.0, GRASS_DAY, 1, 0)
    if o.get("colour"):
        img = art.light(img, rgb(o["colour"]))
    return art.trim(img)


@painter
def strew(o):
    """A loose heap of small pieces over w x h: codes= pieces joined by "/" (emoji code points or
    clip-art paths), count=, size=lo-hi (heights), seed=."""
    rng = random.Random(opt_int(o, "seed", 5))
    w, h = opt_int(o, "w", 120), opt_int(o, "h", 50)
    codes = o.get("codes", "1F342/1F341").split("/")
    lo, _, hi = o.get("size", "18-30").partition("-")
    big = int(hi or lo)
    img = Image.new("RGBA", (w + big * 2, h + big * 2), (0, 0, 0, 0))
    strew_onto(img, rng, (big, big + big * 0.8, w + big, h + big), codes, opt_int(o, "count", 8),
               (float(lo), float(hi or lo)), rot=70, shadow=False)
    return art.trim(img)


# ---------------------------------------------------------------- the garden by day

LEAVES = ["1F342", "1F341"]
STONES = ["1FAA8"]
FLOWERS_DAY = ["1F33C", "1F338", "1F33B", "1F337", "1F33A"]
WEEDS = ["1F33F", "1F340", "2618", "1F331"]


@painter
def garden_yard_dense(o):
    """The garden's lawn with long grass along the fence and the hedge, daisies, weeds, stones and
    fallen leaves strewn over it, and clutter round the shed and the raised bed."""
    img = PAINTERS["garden_yard"](o)
    rng = random.Random(opt_int(o, "clutter", 61))
    grass_patch(img, rng, (420, 384, 1366, 398), 70, 30, GRASS_DAY)
    grass_patch(img, rng, (60, 468, 410, 474), 24, 26, GRASS_DAY)
    strew_onto(img, rng, (420, 400, 1366, 470), WEEDS + FLOWERS_DAY[:2], 40, (14, 24), shadow=False)
    strew_onto(img, rng, (0, 480, 220, 760), WEEDS + STONES + LEAVES, 26, (18, 30))
    strew_onto(img, rng, (640, 610, 1366, 760), WEEDS + STONES + LEAVES + FLOWERS_DAY[:2], 60, (20, 34))
    strew_onto(img, rng, (420, 470, 1366, 610), LEAVES + STONES + ["1F330"] + WEEDS, 46, (14, 24))
    place_onto(img, [
        # By the shed: a stack of flower pots, a sack, firewood.
        ("1FAB5", 92, 488, 44, 0), ("1FAB5", 128, 492, 40, 8, True),
        ("1FAB4", 40, 500, 70, 0, False, 0.9), ("1F9FA", 150, 500, 38, -6),
        # Along the path.
        ("1FAA8", 420, 560, 26), ("1F33C", 410, 640, 30), ("1FAA8", 360, 700, 32, 20),
        ("1FAB5", 1260, 640, 52, 10), ("1F9FA", 1300, 560, 40, 8),
        ("1F33B", 1330, 420, 70),
    ])
    return img


@painter
def shed_closeup_dense(o):
    """The inside of the shed, its shelves crowded: tins, jars, pots, rags, string, nails."""
    img = PAINTERS["shed_closeup"](o)
    w, h = img.size
    rng = random.Random(opt_int(o, "clutter", 73))
    shelf_top = [210, 400]
    # Coats of clutter on each shelf: far row first, darker, then a nearer one.
    for sy in shelf_top:
        strew_onto(img, rng, (50, sy - 2, w - 50, sy + 2), ["1F96B", "1FAD9", "1F9F4", "1F4E6", "1FAA3", "1F9F0",
                                                          "1F9F6", "1F9F5", "1FAB4", "1F9FD"],
                   20, (34, 56), rot=6, shade=(0.55, 0.75))
        strew_onto(img, rng, (50, sy + 8, w - 50, sy + 12), ["1F529", "2699", "1F4CE", "1F9F7", "1F9F2",
                                                           "1F3F7", "1FAA4", "1F5DD"], 18, (16, 26), rot=50,
                   shade=(0.7, 0.9))
    # Hooks on the peg rail with coils of rope and a ladder against the wall.
    place_onto(img, [("1FA9D", 110 + 120 * i, 80, 30, 0, False, 0.8) for i in range(6)], shadow=False)
    place_onto(img, [("1FA9C", 40, h - 20, 200, 4, False, 0.7), ("1F9F9", w - 40, h - 20, 160, -6, False, 0.75),
                     ("1FAA3", 160, h - 22, 60, 0, False, 0.8), ("1F4E6", 300, h - 22, 66, 0, False, 0.75),
                     ("1FAB5", 470, h - 24, 48, 10, False, 0.8), ("1F9F0", 640, h - 22, 58, 0, False, 0.8),
                     ("1FAB4", 780, h - 22, 70, 0, False, 0.8)])
    return img


# ---------------------------------------------------------------- the lane in the late afternoon

AFTERNOON = (250, 236, 214)


@painter
def lane_street_dense(o):
    """The lane with weeds between the cobbles and at the walls' feet, flower pots by the doors, crates
    and sacks before the shop, leaves blown into the gutter."""
    img = PAINTERS["lane_street"](o)
    rng = random.Random(opt_int(o, "clutter", 81))
    grass_patch(img, rng, (110, 548, 1366, 556), 60, 22, GRASS_DAY)
    strew_onto(img, rng, (0, 556, 1366, 630), LEAVES + STONES + ["1F33F", "2618", "1F4C4"], 56, (18, 32),
               light=AFTERNOON)
    strew_onto(img, rng, (0, 640, 1366, 760), LEAVES + STONES, 16, (20, 30), light=AFTERNOON)
    place_onto(img, [
        ("1FAB5", 120, 556, 40), ("1F4E6", 180, 600, 46, 0, False, 0.85), ("1F4E6", 50, 620, 56, 0, False, 0.8),
        ("1FAA3", 560, 560, 38), ("1F331", 730, 544, 40), ("1F33A", 760, 548, 34),
        ("1FAB5", 930, 560, 40, 6), ("1F344", 960, 556, 26), ("1F4E6", 1270, 640, 60, 4, False, 0.85),
        ("1F33B", 1320, 600, 80, 0, False, 0.9),
    ], light=AFTERNOON)
    return img


@painter
def shop_inside_dense(o):
    """The shop window with its shelves stocked: jars, tins, boxes, bottles, sweets."""
    img = PAINTERS["shop_inside"](o)
    w, h = img.size
    rng = random.Random(opt_int(o, "clutter", 83))
    goods = ["1F96B", "1FAD9", "1F36C", "1F9C3", "1F4E6", "1F9F4", "1F9C2", "1F9C0", "1F36A",
             "1F35E", "1F375", "1F9F8", "1F380"]
    for sy in (180, 360, h - 116):
        strew_onto(img, rng, (40, sy - 2, w - 40, sy + 2), goods, 22, (30, 50), rot=6, shade=(0.6, 0.8))
        strew_onto(img, rng, (40, sy + 4, w - 40, sy + 8), goods + ["1F36E", "1F370", "1F4CF"], 12, (22, 34),
                   rot=20, shade=(0.8, 0.95))
    return img


# ---------------------------------------------------------------- the greenhouse at dusk

DUSK = (224, 200, 216)


@painter
def greenhouse_room_dense(o):
    """The greenhouse with its benches crowded with pots, seedlings and labels, and the floor under them
    strewn with spilt soil, pots, leaves and a sack or two."""
    img = PAINTERS["greenhouse_room"](o)
    rng = random.Random(opt_int(o, "clutter", 91))
    plants = ["1FAB4", "1F33C", "1F337", "1F344", "1F96C", "1F9C4", "1F3F7", "1F33A", "1FAB4"]
    for x0, x1 in ((20, 550), (810, 1346)):
        strew_onto(img, rng, (x0, 436, x1, 439), plants, 30, (34, 62), rot=8, light=DUSK, shade=(0.5, 0.7))
        strew_onto(img, rng, (x0, 440, x1, 442), plants + ["1F96C", "1F9C4"], 18, (22, 34), rot=14, light=DUSK,
                   shade=(0.65, 0.85))
    floor = ["1FAB4", "1F342", "1FAA8", "1F341", "1F3F7", "1FAB5", "1F4E6", "1FAA3"]
    strew_onto(img, rng, (0, 570, 1366, 620), floor, 56, (26, 54), light=DUSK, shade=(0.55, 0.8))
    strew_onto(img, rng, (0, 630, 1366, 760), ["1F342", "1FAA8", "1F341", "1F96C"], 34, (18, 30), light=DUSK,
               shade=(0.6, 0.85))
    return img


@painter
def bench_closeup_dense(o):
    """The potting bench with its shelf and top crowded with pots, packets, string and small tools."""
    img = PAINTERS["bench_closeup"](o)
    w, h = img.size
    rng = random.Random(opt_int(o, "clutter", 93))
    stuff = ["1FAB4", "1F96B", "1FAD9", "1F9F4", "1F4E6", "1F9F5", "1F9C4", "1FAA8", "1F4CE", "1F9F2"]
    for sy in (200, 420):
        strew_onto(img, rng, (40, sy - 2, w - 40, sy + 2), stuff, 20, (26, 46), rot=8, light=DUSK,
                   shade=(0.55, 0.75))
    return img


# ---------------------------------------------------------------- the orchard by night

MOON = (112, 126, 164)


@painter
def orchard_night_dense(o):
    """The orchard with long grass along the fence and round the trees, windfalls, leaves and stones in
    the grass, all under the moon."""
    img = PAINTERS["orchard_night"](o)
    rng = random.Random(opt_int(o, "clutter", 97))
    night_grass = [tuple(int(v * k / 255 * 0.62) for v, k in zip(c, MOON)) for c in GRASS_DAY]
    grass_patch(img, rng, (0, 470, 1366, 500), 120, 30, night_grass)
    strew_onto(img, rng, (0, 500, 1366, 620), ["1F34E", "1F34F", "1F342", "1FAA8", "1F33F", "1F330"], 64,
               (20, 38), light=MOON, shade=(0.6, 0.9))
    strew_onto(img, rng, (0, 620, 1366, 760), ["1F342", "1FAA8", "1F33F", "1F34E", "2618"], 50, (22, 36),
               light=MOON, shade=(0.55, 0.85))
    grass_patch(img, rng, (0, 640, 1366, 760), 80, 44, night_grass)
    return img


@painter
def apple_crates_dense(o):
    """The apple store by lantern light, its crates topped with fruit and its floor with sacks and jars."""
    img = PAINTERS["apple_crates"](o)
    w, h = img.size
    rng = random.Random(opt_int(o, "clutter", 99))
    fruit = ["1F34E", "1F34F", "1F34A", "1F330", "1FAD9", "1F36F", "1F9FA", "1F34B"]
    for cx0, cy0, cw in ((40, 260, 260), (320, 300, 240), (580, 250, 250), (140, 90, 220), (560, 70, 240)):
        strew_onto(img, rng, (cx0 + 16, cy0 + 8, cx0 + cw - 16, cy0 + 12), fruit, 7, (24, 38), rot=20,
                   light=(216, 200, 192),
                   shade=(0.6, 0.8))
    strew_onto(img, rng, (30, h - 60, w - 30, h - 30), fruit + ["1FAB5", "1F4E6"], 18, (26, 44),
               light=(200, 184, 176), shade=(0.55, 0.75))
    return img

