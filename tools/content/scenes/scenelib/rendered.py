"""Layers cut from a scene rendered in 3D (tools/content/render/<scene>.py writes the passes into
tools/content/renders/<scene>/):

- full.png        the whole scene;
- background.png  the same view with every item hidden;
- ids.png         each item (and each BLK- scenery piece) in a flat colour of its own, at twice the render's
                  size and without anti-aliasing; ids.json names the colours (8-bit RGB).

A layer's picture is the full render where its own colour is the front-most (so scenery in front of an item
cuts it), with the shadow it casts on what lies around it: the full render again where it is darker than the
background, within SHADOW_REACH pixels of the item. Found, the item leaves the background render behind.
Renders of another size than the screen are scaled to it, so a draft at half size builds too."""

import json
import os

import numpy
from PIL import Image, ImageChops, ImageFilter

SHADOW_REACH = 36     # pixels (at screen size) around an item that its shadow may cover
SHADOW_FLOOR = 0.06   # darkening below this is render noise, not shadow
SHADOW_FULL = 0.2     # darkening from which the layer covers the background entirely
SHADOW_SOFTEN = 1.0   # blur radius (pixels) that smooths the noise out of a shadow
HIT_GROW = 2          # pixels added around an item's clickable shape

_renders = {}


class RenderError(Exception):
    pass


def _load(folder, size):
    key = (folder, size)
    if key in _renders:
        return _renders[key]
    names = ("full.png", "background.png", "ids.png", "ids.json")
    missing = [n for n in names if not os.path.isfile(os.path.join(folder, n))]
    if missing:
        raise RenderError(f"{folder} lacks {', '.join(missing)} (tools/content/render/render_scene.sh renders them)")
    full = Image.open(os.path.join(folder, "full.png")).convert("RGB")
    background = Image.open(os.path.join(folder, "background.png")).convert("RGB")
    ids = Image.open(os.path.join(folder, "ids.png")).convert("RGBA")
    with open(os.path.join(folder, "ids.json")) as f:
        table = json.load(f)
    if full.size != background.size or ids.size != (full.size[0] * 2, full.size[1] * 2):
        raise RenderError(f"{folder}: full.png, background.png and ids.png (twice as large) do not match in size")
    if full.size != size:
        full = full.resize(size, Image.LANCZOS)
        background = background.resize(size, Image.LANCZOS)
    render = {"full": full, "background": background, "ids": ids, "table": table, "size": size}
    # Which pixels of ids.png belong to any named colour: shadows are looked for only outside them.
    render["anything"] = _coverage(render, None)
    _renders[key] = render
    return render


def _id_mask(ids, colour):
    """Pixels of ids.png showing this id colour (8-bit RGB, levels 85 apart), as an L mask."""
    bands = ids.split()
    mask = bands[3].point(lambda a: 255 if a > 127 else 0)
    for band, want in zip(bands[:3], colour):
        mask = ImageChops.multiply(mask, band.point(lambda v, w=want: 255 if abs(v - w) <= 20 else 0))
    return mask


def _coverage(render, name):
    """How much of each screen pixel the named object covers (L, 0..255); every named object for None."""
    ids = render["ids"]
    if name is None:
        mask = ids.getchannel("A").point(lambda a: 255 if a > 127 else 0)
        bands = ids.split()
        any_colour = ImageChops.lighter(ImageChops.lighter(bands[0], bands[1]), bands[2]).point(
            lambda v: 255 if v > 20 else 0)
        mask = ImageChops.multiply(mask, any_colour)
    else:
        mask = _id_mask(ids, render["table"][name])
    # Two by two samples per pixel of the render, then the screen's size.
    return mask.resize(render["size"], Image.BOX)


def names(folder, size):
    return sorted(_load(folder, size)["table"])


def background(folder, size):
    return _load(folder, size)["background"].convert("RGBA")


def cut(folder, size, name, shadow=True):
    """(picture, left-top corner, hit mask or None) of the named object, cropped to what it covers."""
    render = _load(folder, size)
    if name not in render["table"]:
        raise RenderError(f"{folder}: the render has no object named {name}")
    cover = _coverage(render, name)
    box = cover.getbbox()
    if box is None:
        raise RenderError(f"{folder}: {name} is hidden entirely in the render")
    if shadow:
        # Work in the item's box grown by the shadow's reach: filters over the whole screen are slow.
        w, h = size
        area = (max(0, box[0] - SHADOW_REACH), max(0, box[1] - SHADOW_REACH),
                min(w, box[2] + SHADOW_REACH), min(h, box[3] + SHADOW_REACH))
        own = cover.crop(area)
        reach = own.point(lambda a: 255 if a else 0)
        for part in (SHADOW_REACH // 2, SHADOW_REACH - SHADOW_REACH // 2):
            reach = reach.filter(ImageFilter.MaxFilter(2 * part + 1))
        free_mask = ImageChops.multiply(reach, ImageChops.invert(render["anything"].crop(area)))
        free = numpy.asarray(free_mask, dtype=numpy.float32) / 255
        lit = numpy.asarray(render["background"].crop(area).convert("L"), dtype=numpy.float32)
        dark = numpy.asarray(render["full"].crop(area).convert("L"), dtype=numpy.float32)
        # Where the item darkens its surroundings (by 1 - full / background; what differs less is the two
        # renders' noise) the layer shows the full render itself: over the background it gives back the
        # shadow as rendered, in the surface's own colour, and fades out where the two renders agree.
        strength = (lit - dark) / numpy.maximum(lit, 1.0)
        strength[strength < SHADOW_FLOOR] = 0.0
        opacity = numpy.clip(strength / SHADOW_FULL, 0.0, 1.0) * free
        shade = Image.fromarray((opacity * 255 + 0.5).astype(numpy.uint8))
        shade = ImageChops.multiply(shade.filter(ImageFilter.GaussianBlur(SHADOW_SOFTEN)),
                                    free_mask).point(lambda v: v if v > 2 else 0)
        alpha = ImageChops.lighter(own, shade)
        colour = render["full"].crop(area)
    else:
        area = (0, 0) + size
        own = alpha = cover
        colour = render["full"]
    picture = colour.convert("RGBA")
    picture.putalpha(alpha)
    inner = alpha.getbbox()
    picture = picture.crop(inner)
    hit = own.point(lambda a: 255 if a >= 40 else 0).filter(ImageFilter.MaxFilter(2 * HIT_GROW + 1)).crop(inner)
    mask = Image.new("RGBA", picture.size, (255, 255, 255, 0))
    mask.putalpha(hit)
    return picture, (area[0] + inner[0], area[1] + inner[1]), mask
