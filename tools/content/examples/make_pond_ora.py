#!/usr/bin/env python3
"""Writes pond.ora, the small example of a layered picture that tools/content/import_ora.py turns into a
scene: a pond with three things to find, the second with a hand-painted hit mask, one hidden reed bed in
front of an item. The tests import it; run this again (with Debian's python3-pil) after changing it.

Usage: make_pond_ora.py [OUTPUT.ora]   (default: pond.ora beside this script)"""

import io
import os
import sys
import zipfile

from PIL import Image, ImageDraw

W, H = 1366, 768


def png(image):
    out = io.BytesIO()
    image.save(out, format="PNG", optimize=True)
    return out.getvalue()


def background():
    image = Image.new("RGBA", (W, H), (86, 140, 72, 255))
    draw = ImageDraw.Draw(image)
    draw.rectangle((0, 0, W, 200), fill=(170, 205, 235, 255))
    draw.ellipse((330, 250, 1040, 600), fill=(58, 104, 150, 255))
    # Few colours on flat areas keep the example file small.
    return image.quantize(16).convert("RGBA")


def thing(size, paint):
    """A small picture painted by paint(draw, w, h), on a transparent layer of its own size."""
    image = Image.new("RGBA", size, (0, 0, 0, 0))
    paint(ImageDraw.Draw(image), *size)
    return image


LAYERS = [  # lowest first: name, picture, top-left corner, hidden
    ("Background", background(), (0, 0), False),
    ("REQ-stone", thing((60, 40), lambda d, w, h: d.ellipse((0, 0, w - 1, h - 1), fill=(130, 128, 120, 255))),
     (420, 560), False),
    ("REQ-leaf", thing((70, 40), lambda d, w, h: d.polygon([(0, h // 2), (w // 2, 0), (w - 1, h // 2),
                                                             (w // 2, h - 1)], fill=(200, 150, 40, 255))),
     (700, 380), False),
    ("REQ-leaf_hit", thing((70, 40), lambda d, w, h: d.rectangle((10, 5, w - 11, h - 6),
                                                                  fill=(255, 255, 255, 255))),
     (700, 380), True),
    ("REQ-feather", thing((30, 90), lambda d, w, h: d.ellipse((0, 0, w - 1, h - 1), fill=(240, 240, 235, 255))),
     (900, 300), False),
    ("reeds", thing((120, 110), lambda d, w, h: [d.line((x, h, x + 6, 0), fill=(40, 90, 40, 255), width=4)
                                                for x in range(4, w - 8, 14)]),
     (880, 420), False),
]


def stack_xml():
    lines = [f'<?xml version="1.0" encoding="UTF-8"?>', f'<image version="0.0.3" w="{W}" h="{H}">', "  <stack>"]
    for n, (name, _, (x, y), hidden) in reversed(list(enumerate(LAYERS))):
        visibility = "hidden" if hidden else "visible"
        lines.append(f'    <layer name="{name}" src="data/layer{n}.png" x="{x}" y="{y}" '
                     f'opacity="1.0" visibility="{visibility}"/>')
    lines += ["  </stack>", "</image>", ""]
    return "\n".join(lines)


def main(argv):
    out = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "pond.ora")
    with zipfile.ZipFile(out, "w") as archive:
        # The format asks for the mimetype first and stored uncompressed.
        archive.writestr(zipfile.ZipInfo("mimetype", (1980, 1, 1, 0, 0, 0)), "image/openraster")
        for name, text in (("stack.xml", stack_xml()),):
            archive.writestr(zipfile.ZipInfo(name, (1980, 1, 1, 0, 0, 0)), text, zipfile.ZIP_DEFLATED)
        for n, (_, image, _, _) in enumerate(LAYERS):
            archive.writestr(zipfile.ZipInfo(f"data/layer{n}.png", (1980, 1, 1, 0, 0, 0)), png(image))
    print(f"make_pond_ora: {out}")


if __name__ == "__main__":
    main(sys.argv)
