#!/usr/bin/env python3
"""Builds the inventory icons of the demo game: data/inventoryIcons/<key>.png, the picture of an item on
the inventory bar, and <key>C.png, the held icon shown while the item is in the player's hand (the same
object a little larger, tilted as if carried, with a light outline so it stands out over the scene).

The pictures come from the same clip art, emoji and painters as the scene layers, so an item looks the
same in the scene, on the bar and in the hand.

Usage: build_icons.py <repository root>
The output depends only on this file, the clip art, the emoji font and the painters.
"""

import os
import sys

try:
    import PIL  # noqa: F401
except ImportError:
    if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    sys.exit("build_icons: the Python imaging library is missing (tools/setup.sh --content installs it)")

from PIL import Image, ImageFilter

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "scenes"))

from scenelib import art, paint, paint_chapter  # noqa: E402,F401

ICON, HELD = 80, 92


def emoji(code):
    return lambda: art.render_emoji([int(code, 16)])


def painted(name, **options):
    def make():
        result = paint.PAINTERS[name]({k: str(v) for k, v in options.items()})
        return result[0] if isinstance(result, tuple) else result
    return make


def fan(*makers):
    """Several objects overlapping in a fan (a set of pieces)."""
    def make():
        pics = [art.rotate(m(), angle) for m, angle in zip(makers, (25, 0, -25))]
        w = sum(p.size[0] for p in pics) // 2 + max(p.size[0] for p in pics)
        h = max(p.size[1] for p in pics) + 10
        canvas = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        step = (w - pics[-1].size[0]) // max(1, len(pics) - 1)
        for k, p in enumerate(pics):
            canvas.alpha_composite(p, (k * step, (h - p.size[1]) // 2 + (0 if k == 1 else 5)))
        return art.trim(canvas)
    return make


# key -> picture maker. Keys are the items' keys: the name after its kind prefix ("INV-shed_key" ->
# "shed_key"); an item of pieces has one key while pieces are missing ("seeds-3") and one when complete.
ICONS = {
    "shed_key": emoji("1F5DD"),
    "seeds-3": painted("seed_packet", colour="e0503c"),
    "seeds": fan(painted("seed_packet", colour="8050c0"), painted("seed_packet", colour="e0503c"),
                 painted("seed_packet", colour="e0a030")),
    "watering_can": painted("watering_can", w=90),
    "rake": lambda: art.render_svg("tools/leafrake_benji_park_01.svg"),
    "old_lantern": lambda: art.render_svg("tools/hurricane_lamp_ganson.svg"),
    "coins-3": emoji("1FA99"),
    "coins": fan(emoji("1FA99"), emoji("1FA99"), emoji("1FA99")),
    "crook": painted("crook", h=120),
    "secateurs": lambda: art.render_svg("plants/trees/bypasspruner_benji_park_01.svg"),
    "hut_key": emoji("1F5DD"),
}


def fit_into(obj, box):
    w, h = obj.size
    f = min(box / w, box / h)
    return art.fit(obj, width=max(1, round(w * f)), height=max(1, round(h * f)))


def icon(obj):
    obj = fit_into(obj, ICON - 14)
    picture, _, _ = art.with_shadow(obj, "drop", strength=0.35, offset=(3, 3), blur=2)
    canvas = Image.new("RGBA", (ICON, ICON), (0, 0, 0, 0))
    canvas.alpha_composite(picture, ((ICON - picture.size[0]) // 2, (ICON - picture.size[1]) // 2))
    return canvas


def held(obj):
    obj = art.rotate(fit_into(obj, HELD - 22), -15)
    obj = fit_into(obj, HELD - 14)
    w, h = obj.size
    glow = Image.new("L", (HELD, HELD), 0)
    glow.paste(obj.getchannel("A").point(lambda a: 255 if a > 40 else 0), ((HELD - w) // 2, (HELD - h) // 2))
    glow = glow.filter(ImageFilter.MaxFilter(5)).filter(ImageFilter.GaussianBlur(1.5))
    canvas = Image.new("RGBA", (HELD, HELD), (255, 250, 226, 0))
    canvas.putalpha(glow.point(lambda a: a * 200 // 255))
    canvas.alpha_composite(obj, ((HELD - w) // 2, (HELD - h) // 2))
    return canvas


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    root = os.path.abspath(argv[1])
    art.set_cache_dir(os.path.join(root, "build", "content-cache", "svg"))
    out = os.path.join(root, "data", "inventoryIcons")
    os.makedirs(out, exist_ok=True)
    for name in os.listdir(out):
        if name.endswith(".png"):
            os.remove(os.path.join(out, name))
    for key, make in sorted(ICONS.items()):
        obj = art.trim(make())
        icon(obj).save(os.path.join(out, key + ".png"), optimize=True)
        held(obj).save(os.path.join(out, key + "C.png"), optimize=True)
    print(f"build_icons: {len(ICONS)} icons")


if __name__ == "__main__":
    main(sys.argv)
