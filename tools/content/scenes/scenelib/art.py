"""Pictures for scene layers: clip art rendered from SVG, colour emoji, and the finishing steps
(trimming, scaling, rotating, shadows, hit masks) shared by every layer."""

import hashlib
import io
import os
import subprocess

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

CLIPART_ROOT = "/usr/share/openclipart/svg"
EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
EMOJI_SIZE = 109  # the one size the colour emoji font is drawn at

_cache_dir = None


def set_cache_dir(path):
    """Renders of SVG files are kept here between runs (they only depend on the file and the size)."""
    global _cache_dir
    _cache_dir = path
    os.makedirs(path, exist_ok=True)


def trim(img):
    """Cuts away fully transparent borders."""
    box = img.getchannel("A").point(lambda a: 255 if a > 8 else 0).getbbox()
    return img.crop(box) if box else img


def render_svg(relpath, render_height=900):
    """Renders an openclipart SVG (path relative to its folder) to RGBA, trimmed to its visible part."""
    path = os.path.join(CLIPART_ROOT, relpath)
    if not os.path.isfile(path):
        raise SystemExit(f"scene source: clip art {relpath} does not exist under {CLIPART_ROOT}")
    key = hashlib.sha1(f"{relpath}:{render_height}".encode()).hexdigest()
    cached = os.path.join(_cache_dir, key + ".png") if _cache_dir else None
    if cached and os.path.exists(cached):
        return Image.open(cached).convert("RGBA")
    # Render at a fixed large height first: many files carry wide empty margins.
    out = subprocess.run(["rsvg-convert", "-h", str(render_height), path], capture_output=True, check=True)
    img = trim(Image.open(io.BytesIO(out.stdout)).convert("RGBA"))
    if cached:
        img.save(cached)
    return img


def render_emoji(codepoints):
    """Draws one colour emoji (a list of code points) and trims it."""
    font = ImageFont.truetype(EMOJI_FONT, EMOJI_SIZE)
    canvas = Image.new("RGBA", (160, 160), (0, 0, 0, 0))
    ImageDraw.Draw(canvas).text((10, 10), "".join(chr(c) for c in codepoints), font=font,
                                embedded_color=True)
    return trim(canvas)


_pieces = {}


def piece(token):
    """A clip-art piece, rendered once per build: an emoji by code point(s) ("1F33F", "2618+FE0F") or an
    openclipart path (".svg"). Shared by every painter: change a copy, never the piece itself."""
    if token not in _pieces:
        if token.endswith(".svg"):
            _pieces[token] = render_svg(token)
        else:
            _pieces[token] = render_emoji([int(c, 16) for c in token.split("+")])
    return _pieces[token]


def fit(img, width=None, height=None):
    """Scales to the given height or width (or both), keeping the aspect ratio when one is given."""
    w, h = img.size
    if width and height:
        size = (width, height)
    elif height:
        size = (max(1, round(w * height / h)), height)
    elif width:
        size = (width, max(1, round(h * width / w)))
    else:
        return img
    if size == img.size:
        return img
    # Premultiplied scaling avoids dark fringes around anti-aliased edges.
    return img.resize(size, Image.LANCZOS, reducing_gap=3.0)


def rotate(img, degrees):
    if not degrees:
        return img
    return trim(img.rotate(degrees, resample=Image.BICUBIC, expand=True))


def tint(img, factor):
    """Darkens (factor < 1) or brightens (factor > 1) the colour channels, leaving alpha."""
    if factor == 1.0:
        return img
    r, g, b, a = img.split()
    lut = [min(255, int(v * factor)) for v in range(256)]
    return Image.merge("RGBA", (r.point(lut), g.point(lut), b.point(lut), a))


def light(img, colour):
    """Lights a picture like its surroundings: each colour channel multiplied by the light's (moonlight
    blue, lamplight amber), alpha kept."""
    r, g, b, a = img.split()
    lit = [c.point([min(255, v * k // 255) for v in range(256)]) for c, k in zip((r, g, b), colour)]
    return Image.merge("RGBA", lit + [a])


def wilt(img):
    """A dried-up look: colours drained towards a dusty brown, a little darker."""
    r, g, b, a = img.split()
    grey = Image.merge("RGB", (r, g, b)).convert("L")
    brown = Image.merge("RGB", (grey.point(lambda v: int(40 + v * 0.62)), grey.point(lambda v: int(28 + v * 0.46)),
                                grey.point(lambda v: int(14 + v * 0.26))))
    out = Image.blend(Image.merge("RGB", (r, g, b)), brown, 0.8)
    out.putalpha(a)
    return out


def with_shadow(obj, kind="drop", strength=0.45, offset=(5, 4), blur=3):
    """Puts a soft shadow under an object picture.

    Returns (picture, object box inside it, foot point inside it): the foot is the middle of the
    object's lower edge, the point where it rests on its surface.
    """
    w, h = obj.size
    pad = blur * 3 + max(abs(offset[0]), abs(offset[1])) + 2
    extra_bottom = int(w * 0.12) if kind == "contact" else 0
    canvas = Image.new("RGBA", (w + 2 * pad, h + 2 * pad + extra_bottom), (0, 0, 0, 0))
    alpha = obj.getchannel("A")
    shadow = Image.new("L", canvas.size, 0)
    if kind == "drop":
        shadow.paste(alpha.point(lambda a: int(a * strength)), (pad + offset[0], pad + offset[1]))
    elif kind == "contact":
        d = ImageDraw.Draw(shadow)
        cx, base = pad + w / 2, pad + h
        rx, ry = w * 0.46, max(3, w * 0.09)
        d.ellipse((cx - rx, base - ry, cx + rx, base + ry), fill=int(255 * strength))
    if kind != "none":
        shadow = shadow.filter(ImageFilter.GaussianBlur(blur))
        dark = Image.new("RGBA", canvas.size, (25, 18, 10, 0))
        dark.putalpha(shadow)
        canvas = Image.alpha_composite(canvas, dark)
    layer = Image.new("RGBA", canvas.size, (0, 0, 0, 0))
    layer.paste(obj, (pad, pad))
    canvas = Image.alpha_composite(canvas, layer)
    box = (pad, pad, pad + w, pad + h)
    # Crop to what is visible, keeping track of the object's box.
    bbox = canvas.getchannel("A").getbbox()
    canvas = canvas.crop(bbox)
    box = (box[0] - bbox[0], box[1] - bbox[1], box[2] - bbox[0], box[3] - bbox[1])
    foot = ((box[0] + box[2]) // 2, box[3])
    return canvas, box, foot


def hit_mask(obj, size, box, grow=2):
    """The clickable shape of an item: its own silhouette (no shadow), grown by a few pixels so that
    thin objects are not fiddly, on a canvas the size of the layer picture."""
    alpha = obj.getchannel("A").point(lambda a: 255 if a >= 40 else 0)
    mask = Image.new("L", size, 0)
    mask.paste(alpha, box[:2])
    if grow:
        mask = mask.filter(ImageFilter.MaxFilter(2 * grow + 1))
    out = Image.new("RGBA", size, (255, 255, 255, 0))
    out.putalpha(mask)
    return out


def differs(a, b):
    return ImageChops.difference(a, b).getbbox() is not None
