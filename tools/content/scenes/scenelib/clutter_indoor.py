"""Clutter for the indoor scenes: shelves, tables and floors filled with the small things a lived-in room
gathers (books, jars, tins, papers, tools, toys ...), drawn as one scenery picture so that the items to
find sit among things of their own size and colour.

A clutter picture is built from a kit, a list of sources (emoji code points, openclipart SVG paths, or
painted "books" and "stack"), scattered by a seeded random generator, so the same options always paint
the same picture. The layer's own light=, shade= and rot= apply to the whole picture afterwards.
"""

import random

from PIL import Image, ImageDraw, ImageFilter

from . import art
from .paint import BOOK_COLOURS, books_row, flat_stack, opt_int, painter, scale

# Things of a kind, chosen so that none of them is an item to find in the scene that uses the kit.
KITS = {
    # A scholar's shelves and desk: books, papers, writing things, small ornaments.
    "study": ["books", "books", "stack", "1F4DC", "1F4D3", "1F4D2", "1F4D5", "1F4D7", "1F3FA", "1F3C6",
              "1F5BC", "1F9EE", "1F4B0", "1F3C5", "1F514", "1F4E6", "1F5C3", "1F4FF", "1F52C", "1F4DA"],
    "desk": ["1F4DC", "1F4D3", "1F4D2", "1F4CE", "1F4CF", "1F4D0", "1F58A", "1F4DD", "1F5D2", "1F4CC",
             "1F36A", "1F4B0", "1F3C5", "1F4DA", "1F58D", "stack"],
    # A kitchen's shelves and worktop: jars, tins, bottles and fruit that are not on the list.
    "pantry": ["1FAD9", "1F9C2", "1F96B", "1F36F", "1F9C3", "1F95B", "1F963", "1F37D", "1F36B", "1F95C",
               "1F9C1", "1F370", "1F347", "1F34E", "1F351", "1F95D", "1F346", "1F33D", "1F35E", "1F966",
               "1F951"],
    "greens": ["1F966", "1F96C", "1F952", "1F33D", "1F346", "1F955", "1F9C5", "1F347", "1F34E", "1F95D",
               "1F351", "1F345"],
    # An attic's shelves and floor: old toys, clothes, music, boxes and bric-a-brac.
    "attic": ["books", "stack", "1F3B7", "1F4DE", "260E", "1F579", "1F452", "1F45C", "1F45E", "1F462",
              "1F9E6", "1F48D", "1F9F0", "1F9FA", "1F392", "26BD", "1F3BE", "1F3B1", "1FA83", "1F9F5",
              "1F5DE", "1FA87", "1F3A9", "1F4E6", "1F3FA", "1F5BC", "1F3C6", "1F4FF", "1F514", "1F45B",
              "1F451", "1F3C0", "1F4DA", "1FA97"],
    # Grandmother's trunk: clothes, letters and keepsakes.
    "keepsakes": ["1F9E6", "1F9E3", "1F9F5", "1F4FF", "1F48D", "1F5BC", "1F4DC", "1F45B", "1F452", "1F9E7",
                  "1F9E4", "1F45A", "1F457", "1F4D5", "1F3B4", "1F9F6", "1F451"],
    # A cellar's shelves and floor: preserves, bottles, roots, tools and things that crawl.
    "cellar": ["1F36F", "1F376", "1F943", "1F37A", "1F9C5", "1F9C4", "1F955", "1F34E", "1F344", "1F95B",
               "1F9F1", "1FAA8", "1F528", "1FA9B", "1FA9A", "1FA9D", "1F577", "1F40C", "1F9FA", "1F4E6",
               "1F95C"],
    "cellar_shelf": ["1F36F", "1F36F", "1F376", "1F943", "1F9C5", "1F9C4", "1F955", "1F34E", "1F95B",
                     "1F9C3", "1F95C", "1F344", "1F577"],
    "cellar_floor": ["1F9FA", "1F4E6", "1F9F1", "1FAA8", "1F9C5", "1F36F", "1F376", "1F37A", "1FAA3", "1F6E2",
                     "1F344", "1F9FA", "1F4E6"],
    # Small things that lie in front of others on a shelf.
    "oddments": ["1F4CE", "1F9F7", "1F9F5", "1F48D", "1F4FF", "1F58D", "1F344", "1F95C", "1FAA8", "1F36C"],
    # The dresser: tools, bottles and oddments, none of them on the list.
    "dresser": ["1F528", "1FA9B", "1FA9A", "1FA9D", "1F9F0", "1F376", "1F943", "1F36F", "1F9C5", "1F56F",
                "1F4E6", "1FAA8", "1F577", "1F9F5"],
}


def _range(o, key, default):
    a, _, b = o.get(key, default).partition("-")
    return int(a), int(b or a)


def _books(rng, height, flat):
    """A small group of painted books: upright spines, or a flat stack."""
    if flat:
        width = int(height * rng.uniform(1.3, 1.9))
        img = Image.new("RGBA", (width + 30, height + 10), (0, 0, 0, 0))
        flat_stack(img, img.size[0] // 2, img.size[1] - 1, rng, count=max(2, height // 14), width=width)
    else:
        width = int(height * rng.uniform(0.6, 1.2))
        img = Image.new("RGBA", (width + 2, height + 2), (0, 0, 0, 0))
        books_row(img, 1, width, height, height, rng)
        if rng.random() < 0.5:
            # The last book leans on the others.
            lean = Image.new("RGBA", (22, height), (0, 0, 0, 0))
            c = rng.choice(BOOK_COLOURS)
            ImageDraw.Draw(lean).rounded_rectangle((0, 0, 21, height - 1), radius=2, fill=c)
            lean = art.rotate(lean, -rng.randint(14, 24))
            wide = Image.new("RGBA", (img.size[0] + lean.size[0], max(img.size[1], lean.size[1])), (0, 0, 0, 0))
            wide.alpha_composite(img, (0, wide.size[1] - img.size[1]))
            wide.alpha_composite(lean, (img.size[0] - 4, wide.size[1] - lean.size[1]))
            img = wide
    return art.trim(img)


def _contact_shadow(canvas, cx, foot, w, strength):
    rx, ry = max(4, w * 0.48), max(2, w * 0.08)
    pad = 8
    sh = Image.new("L", (int(2 * rx) + 2 * pad, int(2 * ry) + 2 * pad), 0)
    ImageDraw.Draw(sh).ellipse((pad, pad, pad + 2 * rx, pad + 2 * ry), fill=strength)
    sh = sh.filter(ImageFilter.GaussianBlur(3))
    dark = Image.new("RGBA", sh.size, (25, 18, 10, 0))
    dark.putalpha(sh)
    canvas.alpha_composite(dark, (max(0, int(cx - rx - pad)), max(0, int(foot - ry - pad))))


@painter
def clutter(o):
    """Things scattered on a shelf, a table or a floor.

    Options: w, h (the picture; objects rest on its lower edge, or anywhere on it for a floor), kit (a
    name of KITS) or kit=<token>;<token>... , seed, count, size (height range, e.g. 30-56), depth (how
    far above the lower edge feet may rest: the back of a shelf or a floor), turn (largest turn in
    degrees), lie (share of objects laid on their side), back (shade of the farthest objects, below 1
    darker), books (share of the shelf given to painted books, 0..1).
    """
    w, h = opt_int(o, "w", 300), opt_int(o, "h", 90)
    rng = random.Random(opt_int(o, "seed", 5))
    kit_name = o.get("kit", "study")
    kit = KITS.get(kit_name) or [t for t in kit_name.split(";") if t]
    count = opt_int(o, "count", max(3, w // 34))
    lo, hi = _range(o, "size", "28-56")
    depth = opt_int(o, "depth", 14)
    turn = opt_int(o, "turn", 14)
    lie = float(o.get("lie", "0.15"))
    back = float(o.get("back", "0.78"))
    canvas = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    placed = []
    for i in range(count):
        token = rng.choice(kit)
        # Spread evenly along the width, a little jittered, so no stretch is left bare.
        x = (i + rng.uniform(0.15, 0.85)) * w / count
        foot = h - 1 - rng.uniform(0, depth)
        placed.append((foot, x, token, rng.random(), rng.random(), rng.uniform(-1, 1), rng.random()))
    placed.sort()
    for foot, x, token, r_size, r_lie, r_turn, r_flip in placed:
        far = (h - 1 - foot) / max(1, depth)           # 0 at the front, 1 at the back
        height = int((lo + (hi - lo) * r_size) * (1 - 0.25 * far))
        if token in ("books", "stack"):
            obj = _books(rng, max(14, height), token == "stack")
        else:
            obj = art.fit(art.piece(token), height=max(8, height))
            if r_flip < 0.4:
                obj = obj.transpose(Image.FLIP_LEFT_RIGHT)
            degrees = rng.choice((90, -90)) if r_lie < lie else r_turn * turn
            obj = art.rotate(obj, degrees)
        obj = art.tint(obj, 1 - (1 - back) * far)
        ow, oh = obj.size
        left = int(min(max(0, x - ow / 2), w - ow))
        top = int(foot - oh)
        if top < 0:
            obj = obj.crop((0, -top, ow, oh))
            top = 0
        _contact_shadow(canvas, left + ow / 2, foot, ow, 90)
        canvas.alpha_composite(obj, (left, top))
    return canvas, (w // 2, h - 1)


@painter
def papers(o):
    """Loose sheets of paper, letters and notes lying on a desk (seen from a little above).
    Options: w, h, seed, count."""
    w, h = opt_int(o, "w", 200), opt_int(o, "h", 40)
    rng = random.Random(opt_int(o, "seed", 3))
    canvas = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    for _ in range(opt_int(o, "count", 5)):
        sw, sh = rng.randint(50, 80), rng.randint(18, 28)
        sheet = Image.new("RGBA", (sw, sh), (0, 0, 0, 0))
        d = ImageDraw.Draw(sheet)
        paper = rng.choice(((236, 228, 204), (226, 214, 184), (244, 238, 222), (214, 200, 170)))
        d.rectangle((0, 0, sw - 1, sh - 1), fill=paper, outline=scale(paper, 0.8))
        for y in range(4, sh - 3, 4):
            d.line([(5, y), (sw - rng.randint(6, 20), y)], fill=scale(paper, 0.62))
        sheet = art.rotate(sheet, rng.uniform(-14, 14))
        x = rng.randint(0, max(0, w - sheet.size[0]))
        y = rng.randint(0, max(0, h - sheet.size[1]))
        canvas.alpha_composite(sheet, (x, y))
    return canvas, (w // 2, h - 1)
