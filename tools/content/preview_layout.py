#!/usr/bin/env python3
"""Draws a picture of a layout as the game would first show it, for content authors.

    python3 tools/content/preview_layout.py <data folder> <layout> <out.png> [--wide] [--text NAME=TEXT ...]
           [--hide NAME-PREFIX ...]

The layout is read with the game's tokenising rules (through tools/checks/check_layouts.py). Every element is
drawn at its place on the 1366 x 768 logical screen: panels, buttons in their up state, text boxes and labels
with their localised texts, check boxes off (radio buttons as their radioValue says), sliders with the knob in
the middle, backing pictures at their alpha. Without --wide the columns a 4:3 display does not show are
shaded; with --wide the layout's _ws.txt variant is used where it exists. Animated, particle and movie panels
are drawn as outlines. Texts that the game fills in at run time (a welcome line, the find list) can be tried
out with --text, which shows TEXT in the element named NAME; --hide leaves out the elements whose names
begin with NAME-PREFIX (those the game hides at first). Needs python3-pil.
"""

import os
import sys

try:
    from PIL import Image, ImageDraw, ImageFont
except ImportError:
    if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    raise

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "checks"))
import check_layouts  # noqa: E402  (the game's layout reader, shared with the data check)

SCREEN_W, SCREEN_H = 1366, 768
FOUR_THREE_W = 1024


def integer(attributes, key, default=0):
    import re
    match = re.match(r"^\s*([-+]?\d+)", attributes.get(key, ""))
    return int(match.group(1)) if match else default


class Painter:
    def __init__(self, data_dir, raw_texts, hidden):
        self.data_dir = data_dir
        self.raw_texts = raw_texts
        self.hidden = hidden
        self.canvas = Image.new("RGBA", (SCREEN_W, SCREEN_H), (0, 0, 0, 255))
        self.strings = self.read_strings()
        self.images = {}

    def read_strings(self):
        table = {}
        folder = os.path.join(self.data_dir, "strings")
        for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
            if name.endswith(".txt"):
                with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as handle:
                    for line in handle:
                        line = line.strip()
                        if line and not line.startswith("#") and "=" in line:
                            key, text = line.split("=", 1)
                            table.setdefault(key.strip(), text.strip().replace("\\n", "\n"))
        return table

    def image(self, relative):
        if relative not in self.images:
            path = os.path.join(self.data_dir, relative)
            self.images[relative] = Image.open(path).convert("RGBA") if os.path.isfile(path) else None
        return self.images[relative]

    def picture(self, relative, cx, cy, size=None, alpha=1.0):
        picture = self.image(relative)
        if picture is None:
            return
        if size is not None and size[0] > 0 and size[1] > 0:
            picture = picture.resize(size, Image.BILINEAR)
        if alpha < 1.0:
            picture = picture.copy()
            picture.putalpha(picture.getchannel("A").point(lambda a: int(a * alpha)))
        self.canvas.alpha_composite(picture, (int(cx - picture.width / 2), int(cy - picture.height / 2)))

    def text(self, attributes, key_name, cx, cy, box_w, box_h):
        key = attributes.get(key_name, "")
        text = self.strings.get(key, "#####") if key else ""
        text = self.raw_texts.get(attributes.get("name", ""), text)
        if text.startswith("&"):
            text = text[1:]
        text = text.replace("<u>", "").replace("</u>", "")
        if not text:
            return
        font_name = attributes.get("font", "")
        path = os.path.join(self.data_dir, check_layouts.font_file(font_name)) if font_name else ""
        size = integer(attributes, "lineSize", 20) or 20
        font = ImageFont.truetype(path, size) if os.path.isfile(path) else ImageFont.load_default()
        formatting = attributes.get("textHFormatting", "")
        draw = ImageDraw.Draw(self.canvas)
        if formatting == "left":
            draw.multiline_text((cx - box_w / 2, cy), text, font=font, fill="white", anchor="lm", align="left")
        elif formatting == "right":
            draw.multiline_text((cx + box_w / 2, cy), text, font=font, fill="white", anchor="rm", align="right")
        else:
            draw.multiline_text((cx, cy), text, font=font, fill="white", anchor="mm", align="center")

    def window(self, window, px, py):
        a = window.attributes
        if any(a.get("name", "").startswith(prefix) for prefix in self.hidden):
            return
        x, y = px + integer(a, "xPos"), py + integer(a, "yPos")
        kind = window.type
        width, height = integer(a, "width"), integer(a, "height")
        own_picture = None
        if kind == "Panel":
            own_picture = a.get("image")
        elif kind in check_layouts.BUTTON_TYPES:
            own_picture = a.get("imageUp")
        elif kind in ("CheckBox", "RadioButton"):
            own_picture = a.get("imageOn" if a.get("radioValue") == "true" else "imageOff")
        if own_picture and self.image(own_picture) is not None and kind not in ("TextBox",):
            width, height = self.image(own_picture).size
        # Panels draw their picture before their backing and children; the other elements after.
        if kind == "Panel" and own_picture:
            self.picture(own_picture, x, y)
        if integer(a, "fadeAlphaPercentage") >= 1:
            self.picture("gui/graphics/misc/fade.png", x, y, (width, height),
                         min(integer(a, "fadeAlphaPercentage"), 100) / 100.0)
        for child in window.children:
            self.window(child, x, y)
        if kind in check_layouts.BUTTON_TYPES and own_picture:
            self.picture(own_picture, x, y)
            if kind == "DelayedTextButton" and a.get("imageFill") and a.get("startsFull") == "true":
                self.picture(a["imageFill"], x + integer(a, "fillXOff"), y + integer(a, "fillYOff"))
        if kind in check_layouts.TEXT_BUTTON_TYPES:
            self.text(a, "text", x + integer(a, "textXOff"), y + integer(a, "textYOff"), width, height)
        elif kind in ("CheckBox", "RadioButton"):
            if own_picture:
                self.picture(own_picture, x, y)
            self.text(a, "text", x + integer(a, "textXOff"), y + integer(a, "textYOff"),
                      integer(a, "textWidth", 100), integer(a, "textHeight", 40))
        elif kind == "TextBox":
            self.text(a, "text", x, y, width, height)
        elif kind == "Slider":
            middle = self.image(a.get("imageBarMid", ""))
            bar_w = width or (middle.width if middle else 0)
            if middle is not None:
                self.picture(a["imageBarMid"], x, y, (bar_w, middle.height))
                for side, sign in (("imageBarLeft", -1), ("imageBarRight", 1)):
                    end = self.image(a.get(side, ""))
                    if end is not None:
                        self.picture(a[side], x + sign * (bar_w / 2 + end.width / 2), y)
            if a.get("imageKnob"):
                self.picture(a["imageKnob"], x, y)
            self.text(a, "text", x + integer(a, "textXOff"), y + integer(a, "textYOff"), 240, 40)
        elif kind in ("AnimatedPanel", "ParticlePanel", "MoviePanel"):
            ImageDraw.Draw(self.canvas).rectangle([x - 20, y - 20, x + 20, y + 20], outline=(255, 200, 0))


def main():
    args, raw_texts, hidden, wide = [], {}, [], False
    arguments = iter(sys.argv[1:])
    for argument in arguments:
        if argument == "--wide":
            wide = True
        elif argument == "--hide":
            hidden.append(next(arguments, ""))
        elif argument == "--text":
            name, _, text = next(arguments, "").partition("=")
            raw_texts[name] = text
        else:
            args.append(argument)
    if len(args) != 3:
        print("usage: preview_layout.py <data folder> <layout> <out.png> [--wide] [--text NAME=TEXT ...]")
        return 2
    data_dir, layout, out = args
    report = check_layouts.Report()
    relative = layout
    if wide:
        variant = layout[:layout.rfind(".")] + "_ws.txt"
        if os.path.isfile(os.path.join(data_dir, variant)):
            relative = variant
    top = check_layouts.check_layout(data_dir, relative, check_layouts.read_string_keys(data_dir, report), report)
    for problem in report.problems:
        print(problem)
    if top is None:
        return 1
    painter = Painter(data_dir, raw_texts, hidden)
    painter.window(top, SCREEN_W // 2, SCREEN_H // 2)
    if not wide:
        shade = Image.new("RGBA", ((SCREEN_W - FOUR_THREE_W) // 2, SCREEN_H), (0, 0, 0, 170))
        painter.canvas.alpha_composite(shade, (0, 0))
        painter.canvas.alpha_composite(shade, (SCREEN_W - shade.width, 0))
    painter.canvas.convert("RGB").save(out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
