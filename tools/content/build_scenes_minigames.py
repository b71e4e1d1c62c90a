#!/usr/bin/env python3
"""Builds the demo game's six mini-game scenes from the pictures of its hidden-object scenes.

Each mini-game scene is written as an export of a layered picture would be, like the hidden-object
scenes of build_scenes.py: data/scenes/<name>/<name>.txt (the parameter file) and data/scenes/<name>/split/
with one PNG per layer and "coords.txt". The source pictures are the hidden-object scenes' main pictures,
composed here from their sources (tools/content/scenes/*.scene) with build_scenes.py's own layer builder,
so this script does not depend on the order in which the builders run. It also writes the still markers of
spot the difference (data/diff/circle.png, data/diff/cross.png) and the mini-games' texts
(data/strings/minigames.txt).

Usage: build_scenes_minigames.py <repository root>

The scenes, in the order the story plays them after the kitchen:
  jig_garden    a jigsaw of the garden: twelve pieces on a pile, dropped into the frame
  diff_study    two pictures of the study with six differences
  flp_kitchen   the kitchen cut into twelve tiles whose places are exchanged
  rot_garden    nine square tiles of the garden, turned by quarter turns
  prs_cards     twelve cards, six pairs of animals
  jtd_lantern   ten dots on a lantern's outline; each joined dot uncovers its line, the last the lantern

Everything lies within the centre 1024 columns, so the 4:3 screen shows all of it.
"""

import os
import sys

try:
    from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont, ImageOps
except ImportError:
    if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    sys.exit("build_scenes_minigames: the Python imaging library is missing (tools/setup.sh --content installs it)")

import copy
import shutil

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "scenes"))

import build_scenes  # noqa: E402
from scenelib import art  # noqa: E402
from scenelib.source import entity_name, read_scene  # noqa: E402

SCREEN_W, SCREEN_H = 1366, 768
FONT = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"
# The mini-game bar covers the screen from here down.
BAR_TOP = 620

# The story's chain: the kitchen's last act leads to the first of these, each to the next.
# The hidden-object scenes in it come from tools/content/scenes/; the mini-games are built here.
CHAIN = ["jig_garden", "attic", "diff_study", "lane", "flp_kitchen", "greenhouse", "rot_garden", "cellar",
         "prs_cards", "orchard", "jtd_lantern"]
# From here on the chapter plays in the evening and at night, to its own music.
NIGHT_FROM = "greenhouse"
AFTER_CHAIN = "scenes/end/end.txt"


# ----------------------------------------------------------------------------------------------------------
# Pictures


_main_layers = {}


def main_layers(name):
    """The built layers of a hidden-object scene's main picture: its first group's layers, act 1, without
    close-up areas or tutorial steps. Built once per scene; callers copy a layer before changing it."""
    if name not in _main_layers:
        scene = read_scene(os.path.join(HERE, "scenes", name + ".scene"))
        backgrounds = 0
        built_layers = []
        for layer in scene.layers:
            if entity_name(layer.name).startswith("Background"):
                backgrounds += 1
                if backgrounds > 1:
                    break
            act = build_scenes.act_of(layer.name)
            # Tutorial steps show only while the player is guided, so they are no part of the picture.
            if (act is not None and act != 1) or "SUB" in layer.name or "TUT" in layer.name:
                continue
            built_layers.append(build_scenes.build_layer(layer))
        _main_layers[name] = built_layers
    return _main_layers[name]


def scene_picture(name, changes=None):
    """The main picture of a hidden-object scene. changes maps a layer's entity name to a function that
    returns the layer's picture and centre changed (or None to leave the layer out)."""
    changes = changes or {}
    canvas = Image.new("RGBA", (SCREEN_W, SCREEN_H), (0, 0, 0, 255))
    built_layers = []
    for built in main_layers(name):
        # A copy: baking into the background and the changes replace its picture.
        built = copy.copy(built)
        change = changes.get(entity_name(built.layer.name))
        if change is not None:
            result = change(built.picture, built.centre)
            if result is None:
                continue
            built.picture, built.centre = result
        built_layers.append(built)
    missing = set(changes) - {entity_name(built.layer.name) for built in main_layers(name)}
    if missing:
        sys.exit(f"build_scenes_minigames: {name} has no layer {', '.join(sorted(missing))} to change")
    for built in build_scenes.bake_into_backgrounds(built_layers):
        w, h = built.picture.size
        canvas.alpha_composite(built.picture, (built.centre[0] - w // 2, built.centre[1] - h // 2))
    return canvas.convert("RGB")


def crop_4_3(picture, width, height):
    """The centre 1024 x 768 of a scene picture, scaled."""
    left = (SCREEN_W - 1024) // 2
    return picture.crop((left, 0, left + 1024, 768)).resize((width, height), Image.LANCZOS)


def felt(seed_colour=(38, 64, 52)):
    """A table of dark felt with a walnut rim, lit from the top."""
    img = Image.new("RGB", (SCREEN_W, SCREEN_H), seed_colour)
    d = ImageDraw.Draw(img)
    for y in range(SCREEN_H):
        t = y / SCREEN_H
        c = tuple(int(v * (1.15 - 0.45 * t)) for v in seed_colour)
        d.line((0, y, SCREEN_W, y), fill=c)
    vignette = Image.new("L", (SCREEN_W, SCREEN_H), 0)
    vd = ImageDraw.Draw(vignette)
    vd.ellipse((-300, -250, SCREEN_W + 300, SCREEN_H + 250), fill=255)
    vignette = vignette.filter(ImageFilter.GaussianBlur(120))
    dark = Image.new("RGB", (SCREEN_W, SCREEN_H), (10, 14, 12))
    return Image.composite(img, dark, vignette).convert("RGBA")


def frame_on(img, box, colour=(214, 170, 86), width=6):
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    for i in range(width):
        shade = tuple(int(c * (0.6 + 0.4 * i / width)) for c in colour)
        d.rectangle((x0 - width + i, y0 - width + i, x1 + width - i - 1, y1 + width - i - 1), outline=shade)


def shadow_under(img, box, blur=10, alpha=140):
    x0, y0, x1, y1 = box
    mask = Image.new("L", img.size, 0)
    ImageDraw.Draw(mask).rectangle((x0 + 6, y0 + 8, x1 + 6, y1 + 8), fill=alpha)
    mask = mask.filter(ImageFilter.GaussianBlur(blur))
    img.paste((0, 0, 0, 255), (0, 0), mask)


def edged(tile, light=(255, 246, 220), dark=(40, 30, 20)):
    """A tile with a thin bevel, so neighbouring pieces read as pieces."""
    tile = tile.convert("RGBA")
    d = ImageDraw.Draw(tile)
    w, h = tile.size
    d.line((0, 0, w - 1, 0), fill=light + (160,))
    d.line((0, 0, 0, h - 1), fill=light + (160,))
    d.line((0, h - 1, w - 1, h - 1), fill=dark + (200,))
    d.line((w - 1, 0, w - 1, h - 1), fill=dark + (200,))
    return tile


def font(size):
    return ImageFont.truetype(FONT, size)


def emoji(code, height):
    return art.fit(art.render_emoji([code]), height=height)


# ----------------------------------------------------------------------------------------------------------
# Writing a scene


class SceneOut:
    def __init__(self, name):
        self.name = name
        self.params = []
        self.layers = []  # (layer name, picture, centre)

    def param(self, key, value):
        self.params.append((key, value))

    def layer(self, name, picture, centre):
        self.layers.append((name, picture, centre))

    def write(self, root):
        folder = os.path.join(root, "data", "scenes", self.name)
        split = os.path.join(folder, "split")
        if os.path.isdir(split):
            shutil.rmtree(split)
        os.makedirs(split)
        coords = []
        for name, picture, centre in self.layers:
            opaque = picture.mode == "RGB" or picture.getchannel("A").getextrema()[0] == 255
            out = picture.convert("RGB") if opaque else picture
            out.save(os.path.join(split, name + ".png"), optimize=True)
            coords.append(f"{name}.png,{centre[0]},{centre[1]}\n")
        with open(os.path.join(split, "coords.txt"), "w", newline="\n") as f:
            f.writelines(coords)
        with open(os.path.join(folder, self.name + ".txt"), "w", newline="\n") as f:
            f.write(f"-- {self.name}: scene parameters (written by tools/content/build_scenes_minigames.py)\n")
            for key, value in self.params:
                if "," in value:
                    value = '"' + value + '"'
                f.write(f"{key} = {value},\n")


def common_params(out, gui="gui/layouts/game/miniGameGUI.txt"):
    out.param("GUI", gui)
    night = CHAIN.index(out.name) > CHAIN.index(NIGHT_FROM)
    out.param("music", "audio/music/nightmusic.ogg" if night else "audio/music/scenemusic.ogg")
    out.param("congratsLayoutFile", "gui/layouts/game/congrats.txt")
    out.param("rewardLayoutFile", "gui/layouts/game/scoreWindow.txt")
    nxt = CHAIN.index(out.name) + 1
    out.param("ACT1NextLev", f"scenes/{CHAIN[nxt]}/{CHAIN[nxt]}.txt" if nxt < len(CHAIN) else AFTER_CHAIN)


# ----------------------------------------------------------------------------------------------------------
# The six scenes

JIG_COLS, JIG_ROWS, JIG_W, JIG_H = 4, 3, 180, 135
JIG_LEFT, JIG_TOP = 460, 90
JIG_PILE = (300, 330)
# A knob's radius; its centre lies three quarters of it beyond the edge, so that a piece reaches this far
# past its rectangle. Every piece's picture has this margin on all four sides, so that its centre is its
# rectangle's centre.
JIG_KNOB = 20
JIG_REACH = JIG_KNOB * 7 // 4 + 2
# Which way each inner edge's knob points: True for right (or down), from the piece on the left (or above).
JIG_KNOBS_RIGHT = [[True, False, True], [False, True, False], [True, True, False]]
JIG_KNOBS_DOWN = [[False, True, True, False], [True, False, False, True]]


def jigsaw_masks():
    """Each piece's shape on the board (one mask of the board's size, padded by the reach, per piece): its
    rectangle with the knobs it gives its neighbours, less the knobs it takes from them."""
    k = 4  # drawn at four times the size for smooth edges
    pad = JIG_REACH
    size = ((JIG_COLS * JIG_W + 2 * pad) * k, (JIG_ROWS * JIG_H + 2 * pad) * k)

    def disk(cx, cy):
        m = Image.new("L", size, 0)
        r = JIG_KNOB * k
        ImageDraw.Draw(m).ellipse(((cx + pad) * k - r, (cy + pad) * k - r, (cx + pad) * k + r, (cy + pad) * k + r),
                                  fill=255)
        return m

    shapes = {}
    for row in range(JIG_ROWS):
        for col in range(JIG_COLS):
            m = Image.new("L", size, 0)
            x0, y0 = col * JIG_W, row * JIG_H
            ImageDraw.Draw(m).rectangle(((x0 + pad) * k, (y0 + pad) * k, (x0 + JIG_W + pad) * k - 1,
                                         (y0 + JIG_H + pad) * k - 1), fill=255)
            shapes[(col, row)] = m
    reach = JIG_KNOB * 3 // 4
    for row in range(JIG_ROWS):
        for col in range(JIG_COLS - 1):
            edge_x, mid_y = (col + 1) * JIG_W, row * JIG_H + JIG_H // 2
            right = JIG_KNOBS_RIGHT[row][col]
            knob = disk(edge_x + (reach if right else -reach), mid_y)
            giver, taker = ((col, row), (col + 1, row)) if right else ((col + 1, row), (col, row))
            shapes[giver] = ImageChops.lighter(shapes[giver], knob)
            shapes[taker] = ImageChops.subtract(shapes[taker], knob)
    for row in range(JIG_ROWS - 1):
        for col in range(JIG_COLS):
            mid_x, edge_y = col * JIG_W + JIG_W // 2, (row + 1) * JIG_H
            down = JIG_KNOBS_DOWN[row][col]
            knob = disk(mid_x, edge_y + (reach if down else -reach))
            giver, taker = ((col, row), (col, row + 1)) if down else ((col, row + 1), (col, row))
            shapes[giver] = ImageChops.lighter(shapes[giver], knob)
            shapes[taker] = ImageChops.subtract(shapes[taker], knob)
    return {place: m.resize((m.size[0] // k, m.size[1] // k), Image.LANCZOS) for place, m in shapes.items()}


def shaped_piece(board, mask, col, row):
    """The piece's picture in its shape, with a thin light edge at its top left and a dark one at its bottom
    right, so that neighbouring pieces read as pieces."""
    pad = JIG_REACH
    box = (col * JIG_W, row * JIG_H, (col + 1) * JIG_W + 2 * pad, (row + 1) * JIG_H + 2 * pad)
    piece = board.crop(box).convert("RGBA")
    alpha = mask.crop(box)
    inner = alpha.filter(ImageFilter.MinFilter(3))
    rim = ImageChops.subtract(alpha, inner)
    light = ImageChops.subtract(rim, ImageChops.offset(inner, -1, -1))
    dark = ImageChops.subtract(rim, light)
    piece.paste((255, 246, 220), (0, 0), light.point(lambda v: v * 150 // 255))
    piece.paste((40, 30, 20), (0, 0), dark.point(lambda v: v * 200 // 255))
    piece.putalpha(alpha)
    return piece


def jigsaw(garden):
    out = SceneOut("jig_garden")
    common_params(out)
    out.param("helpText", "helpJigsaw")
    # A pile: every piece waits at the same place until the player takes the top one.
    out.param("stackOriginX", str(JIG_PILE[0]))
    out.param("stackOriginY", str(JIG_PILE[1]))
    out.param("xRange", "1")
    out.param("yRange", "1")
    board_w, board_h = JIG_COLS * JIG_W, JIG_ROWS * JIG_H
    picture = crop_4_3(garden, board_w, board_h)
    bg = felt()
    box = (JIG_LEFT, JIG_TOP, JIG_LEFT + board_w, JIG_TOP + board_h)
    shadow_under(bg, box)
    ghost = ImageOps.grayscale(picture).convert("RGBA")
    ghost.putalpha(60)
    bg.paste((18, 28, 24, 255), box)
    bg.alpha_composite(ghost, (JIG_LEFT, JIG_TOP))
    frame_on(bg, box)
    # the tray the pile lies on
    tray = (JIG_PILE[0] - 128, JIG_PILE[1] - 115, JIG_PILE[0] + 128, JIG_PILE[1] + 115)  # inside the 4:3 columns
    shadow_under(bg, tray, blur=8, alpha=100)
    ImageDraw.Draw(bg).rounded_rectangle(tray, radius=14, fill=(92, 58, 32, 255), outline=(146, 97, 55, 255), width=4)
    out.layer("Background", bg.convert("RGB"), (SCREEN_W // 2, SCREEN_H // 2))
    # The board padded by the reach: a knob at the board's edge never points out, so the margin stays empty.
    board = Image.new("RGB", (board_w + 2 * JIG_REACH, board_h + 2 * JIG_REACH))
    board.paste(picture, (JIG_REACH, JIG_REACH))
    masks = jigsaw_masks()
    number = 0
    for row in range(JIG_ROWS):
        for col in range(JIG_COLS):
            number += 1
            tile = shaped_piece(board, masks[(col, row)], col, row)
            centre = (JIG_LEFT + col * JIG_W + JIG_W // 2, JIG_TOP + row * JIG_H + JIG_H // 2)
            out.layer(f"JIG-p{number:02d}", tile, centre)
    return out


DIFF_W, DIFF_H = 490, 368
DIFF_LEFT_CENTRE = (430, 300)
DIFF_RIGHT_CENTRE = (936, 300)


def recoloured(turn):
    """Turns the hue of a layer's own pixels by turn (of 256): the object changes colour, nothing around it."""
    def change(picture, centre):
        r, g, b, a = picture.split()
        h, s, v = Image.merge("RGB", (r, g, b)).convert("HSV").split()
        h = h.point(lambda p: (p + turn) % 256)
        r, g, b = Image.merge("HSV", (h, s, v)).convert("RGB").split()
        return Image.merge("RGBA", (r, g, b, a)), centre
    return change


def mirrored(picture, centre):
    """The object turned the other way round, where it stands."""
    return ImageOps.mirror(picture), centre


def removed(picture, centre):
    return None


# The right-hand picture's changes: what a player of the genre looks for, an object gone, turned round or
# in another colour, each in the object's own shape (name of the difference, the layer, the change).
DIFFERENCES = [
    ("clock", "wall_clock", mirrored),
    ("lamp", "lamp", recoloured(150)),
    ("piggy", "PCK-piggy_bank", mirrored),
    ("globe", "PCK-globe", removed),
    ("candle", "PCK-candle", removed),
    ("lantern", "PCK-lantern", recoloured(40)),
]


def changed_area(before, after, margin=4):
    """The box, in the scaled picture, of the pixels that differ between the two, with a margin."""
    box = ImageChops.difference(before, after).convert("L").point(lambda p: 255 if p > 6 else 0).getbbox()
    if box is None:
        sys.exit("build_scenes_minigames: a difference of the study changes nothing that shows")
    left, top = max(0, box[0] - margin), max(0, box[1] - margin)
    right, bottom = min(DIFF_W, box[2] + margin), min(DIFF_H, box[3] + margin)
    # Even sizes, so that a patch's centre is a whole pixel and it lies exactly over the picture.
    right += (right - left) % 2 if right < DIFF_W else 0
    left -= (right - left) % 2
    bottom += (bottom - top) % 2 if bottom < DIFF_H else 0
    top -= (bottom - top) % 2
    return left, top, right, bottom


def spot_the_difference():
    out = SceneOut("diff_study")
    common_params(out, gui="gui/layouts/game/diffGUI.txt")
    out.param("helpText", "helpDifferences")
    picture = crop_4_3(scene_picture("study"), DIFF_W, DIFF_H)
    bg = felt((46, 40, 58))
    for cx, cy in (DIFF_LEFT_CENTRE, DIFF_RIGHT_CENTRE):
        box = (cx - DIFF_W // 2, cy - DIFF_H // 2, cx + DIFF_W // 2, cy + DIFF_H // 2)
        shadow_under(bg, box)
        bg.paste(picture, box[:2])
        frame_on(bg, box)
    out.layer("Background", bg.convert("RGB"), (SCREEN_W // 2, SCREEN_H // 2))
    # Each difference is a patch of the same place on both sides, the box of what its one change alters: the
    # picture as it is on the left, the picture with every change on the right (so that where two patches
    # overlap they show the same pixels). Outside the objects the two patches are the same pixels.
    changed = crop_4_3(scene_picture("study", {layer: change for _, layer, change in DIFFERENCES}), DIFF_W,
                       DIFF_H)
    patches = []
    for name, layer, change in DIFFERENCES:
        area = changed_area(picture, crop_4_3(scene_picture("study", {layer: change}), DIFF_W, DIFF_H))
        patches.append((name, area, picture.crop(area), changed.crop(area)))
    for side, centre in (("a", DIFF_LEFT_CENTRE), ("b", DIFF_RIGHT_CENTRE)):
        for name, area, left, right in patches:
            patch = left if side == "a" else right
            at = (centre[0] - DIFF_W // 2 + (area[0] + area[2]) // 2,
                  centre[1] - DIFF_H // 2 + (area[1] + area[3]) // 2)
            out.layer(f"DIF-{name}{side}", patch.convert("RGB"), at)
    return out


FLP_COLS, FLP_ROWS, FLP_SIZE = 4, 3, 160
FLP_LEFT, FLP_TOP = 683 - FLP_COLS * FLP_SIZE // 2, 60


def flipsaw(kitchen):
    out = SceneOut("flp_kitchen")
    common_params(out)
    out.param("helpText", "helpFlipsaw")
    board_w, board_h = FLP_COLS * FLP_SIZE, FLP_ROWS * FLP_SIZE
    picture = crop_4_3(kitchen, board_w, board_h)
    bg = felt((60, 40, 32))
    box = (FLP_LEFT, FLP_TOP, FLP_LEFT + board_w, FLP_TOP + board_h)
    shadow_under(bg, box)
    frame_on(bg, box)
    out.layer("Background", bg.convert("RGB"), (SCREEN_W // 2, SCREEN_H // 2))
    number = 0
    for row in range(FLP_ROWS):
        for col in range(FLP_COLS):
            number += 1
            x0, y0 = col * FLP_SIZE, row * FLP_SIZE
            tile = edged(picture.crop((x0, y0, x0 + FLP_SIZE, y0 + FLP_SIZE))).convert("RGB")
            out.layer(f"FLP-t{number:02d}", tile, (FLP_LEFT + x0 + FLP_SIZE // 2, FLP_TOP + y0 + FLP_SIZE // 2))
    return out


ROT_SIZE, ROT_GAP = 176, 6
ROT_CENTRE = (683, 305)


def rotate(garden):
    out = SceneOut("rot_garden")
    common_params(out)
    out.param("helpText", "helpRotate")
    out.param("steps", "4")
    side = 3 * ROT_SIZE
    picture = garden.crop((683 - 384, 0, 683 + 384, 768)).resize((side, side), Image.LANCZOS)
    bg = felt((34, 52, 70))
    span = 3 * ROT_SIZE + 2 * ROT_GAP
    left, top = ROT_CENTRE[0] - span // 2, ROT_CENTRE[1] - span // 2
    box = (left, top, left + span, top + span)
    shadow_under(bg, box)
    ImageDraw.Draw(bg).rectangle(box, fill=(20, 30, 40, 255))
    frame_on(bg, box)
    out.layer("Background", bg.convert("RGB"), (SCREEN_W // 2, SCREEN_H // 2))
    number = 0
    for row in range(3):
        for col in range(3):
            number += 1
            tile = edged(picture.crop((col * ROT_SIZE, row * ROT_SIZE, (col + 1) * ROT_SIZE, (row + 1) * ROT_SIZE)))
            centre = (left + col * (ROT_SIZE + ROT_GAP) + ROT_SIZE // 2, top + row * (ROT_SIZE + ROT_GAP) + ROT_SIZE // 2)
            out.layer(f"ROT-r{number}", tile.convert("RGB"), centre)
    return out


PRS_W, PRS_H, PRS_GAP = 130, 166, 22
PRS_ANIMALS = [("owl", 0x1F989), ("fox", 0x1F98A), ("frog", 0x1F438), ("bee", 0x1F41D), ("snail", 0x1F40C),
               ("hedgehog", 0x1F994)]
# Where each card lies: grid places 0..11, row by row; the list gives the card for each place.
PRS_PLACES = ["owl1", "fox1", "frog1", "bee1", "snail1", "owl2", "hedgehog1", "frog2", "bee2", "fox2",
              "hedgehog2", "snail2"]


def pairs_place(index):
    col, row = index % 4, index // 4
    span_w = 4 * PRS_W + 3 * PRS_GAP
    left = 683 - span_w // 2
    return (left + col * (PRS_W + PRS_GAP) + PRS_W // 2, 50 + row * (PRS_H + PRS_GAP) + PRS_H // 2)


def card(face=None):
    """A playing card, drawn at three times its size and reduced for smooth edges: the back a burgundy lattice
    in a gold double border round a fern medallion, the face an animal on cream in a gold frame."""
    k = 3
    w, h = PRS_W * k, PRS_H * k
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    gold, dark_gold = (222, 182, 96), (150, 108, 44)
    if face is None:
        d.rounded_rectangle((0, 0, w - 1, h - 1), radius=12 * k, fill=(104, 30, 40), outline=gold, width=4 * k)
        inset = 12 * k
        panel = Image.new("RGBA", (w - 2 * inset, h - 2 * inset), (120, 36, 46, 255))
        pd = ImageDraw.Draw(panel)
        step = 16 * k
        for i in range(-panel.size[1], panel.size[0] + panel.size[1], step):
            pd.line((i, 0, i + panel.size[1], panel.size[1]), fill=(150, 58, 62), width=2 * k)
            pd.line((i, panel.size[1], i + panel.size[1], 0), fill=(150, 58, 62), width=2 * k)
        img.alpha_composite(panel, (inset, inset))
        d.rounded_rectangle((inset, inset, w - 1 - inset, h - 1 - inset), radius=6 * k, outline=gold, width=2 * k)
        r = 30 * k
        cx, cy = w // 2, h // 2
        d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=(104, 30, 40), outline=gold, width=3 * k)
        d.ellipse((cx - r + 6 * k, cy - r + 6 * k, cx + r - 6 * k, cy + r - 6 * k), outline=dark_gold, width=k)
        leaf = art.fit(art.render_emoji([0x1F33F]), height=34 * k).convert("RGBA")
        # The leaf in gold: its own shape, the border's colour, shaded by its own lightness.
        tone = ImageOps.colorize(leaf.convert("L"), black=dark_gold, white=(255, 226, 150)).convert("RGBA")
        tone.putalpha(leaf.getchannel("A"))
        img.alpha_composite(tone, (cx - tone.size[0] // 2, cy - tone.size[1] // 2))
    else:
        d.rounded_rectangle((0, 0, w - 1, h - 1), radius=12 * k, fill=(248, 240, 222), outline=gold, width=4 * k)
        d.rounded_rectangle((10 * k, 10 * k, w - 1 - 10 * k, h - 1 - 10 * k), radius=6 * k, outline=dark_gold,
                            width=k)
        icon = emoji(face, 96 * k)
        img.alpha_composite(icon, ((w - icon.size[0]) // 2, (h - icon.size[1]) // 2))
    return img.resize((PRS_W, PRS_H), Image.LANCZOS)


def pairs():
    out = SceneOut("prs_cards")
    common_params(out)
    out.param("helpText", "helpPairs")
    bg = felt((40, 70, 46))
    # Each card lies on the cloth with its shadow.
    for index in range(len(PRS_PLACES)):
        x, y = pairs_place(index)
        shadow_under(bg, (x - PRS_W // 2, y - PRS_H // 2, x + PRS_W // 2, y + PRS_H // 2), blur=6, alpha=110)
    out.layer("Background", bg.convert("RGB"), (SCREEN_W // 2, SCREEN_H // 2))
    for index in range(len(PRS_PLACES)):
        out.layer(f"cardback{index + 1:02d}", card(), pairs_place(index))
    faces = dict(PRS_ANIMALS)
    for index, name in enumerate(PRS_PLACES):
        out.layer(f"PRS-{name}", card(faces[name[:-1]]), pairs_place(index))
    return out


JTD_CENTRE = (683, 300)


def jtd_dot(number):
    size = 44
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((2, 2, size - 3, size - 3), fill=(252, 228, 160), outline=(140, 98, 38), width=3)
    text = str(number)
    f = font(18)
    box = d.textbbox((0, 0), text, font=f)
    d.text(((size - (box[2] - box[0])) // 2 - box[0], (size - (box[3] - box[1])) // 2 - box[1]), text,
           fill=(60, 36, 18), font=f)
    return img


# The lantern's outline, dot 1 at the top of its handle and on clockwise: cap, collar, the glass at its
# widest, the base's corners and the middle of its foot.
JTD_POINTS = [(683, 64), (770, 150), (800, 230), (880, 360), (810, 500), (683, 536), (556, 500), (486, 360),
              (566, 230), (596, 150)]
JTD_LINE = 7                 # the outline's width
JTD_LINE_COLOUR = (236, 196, 112)


def supersampled(draw, scale=4):
    """A picture of the screen's size drawn by draw(ImageDraw, scale) at scale times the size, then reduced:
    smooth edges for lines and shapes."""
    big = Image.new("L", (SCREEN_W * scale, SCREEN_H * scale), 0)
    draw(ImageDraw.Draw(big), scale)
    return big.resize((SCREEN_W, SCREEN_H), Image.LANCZOS)


def join_the_dots():
    out = SceneOut("jtd_lantern")
    common_params(out)
    out.param("helpText", "helpJoinTheDots")
    points = JTD_POINTS
    count = len(points)
    bg = felt((26, 30, 58))
    cover = felt((26, 30, 58))

    def polygon(d, k):
        d.polygon([(x * k, y * k) for x, y in points], fill=255)

    def outline(width):
        def draw(d, k):
            for i in range(count):
                (x0, y0), (x1, y1) = points[i], points[(i + 1) % count]
                d.line((x0 * k, y0 * k, x1 * k, y1 * k), fill=255, width=width * k)
            for x, y in points:
                r = width * k // 2
                d.ellipse((x * k - r, y * k - r, x * k + r, y * k + r), fill=255)
        return draw

    # The picture the dots uncover: a lantern glowing in the dark inside the outline.
    inside = supersampled(polygon)
    glow = Image.new("RGB", (SCREEN_W, SCREEN_H), (0, 0, 0))
    gd = ImageDraw.Draw(glow)
    cx, cy = JTD_CENTRE[0], 330
    for i in range(320, 0, -4):
        t = i / 320
        gd.ellipse((cx - i, cy - i, cx + i, cy + i),
                   fill=(int(250 - 150 * t), int(210 - 150 * t), int(120 - 80 * t)))
    bg.paste(glow, (0, 0), inside)
    lantern = emoji(0x1F3EE, 250).convert("RGBA")
    picture = Image.new("RGBA", (SCREEN_W, SCREEN_H), (0, 0, 0, 0))
    picture.alpha_composite(lantern, (cx - lantern.size[0] // 2, cy - lantern.size[1] // 2))
    picture.putalpha(ImageChops.multiply(picture.getchannel("A"), inside))
    bg = bg.convert("RGBA")
    bg.alpha_composite(picture)
    line = Image.new("RGBA", (SCREEN_W, SCREEN_H), JTD_LINE_COLOUR + (255,))
    line.putalpha(supersampled(outline(JTD_LINE)))
    bg.alpha_composite(line)
    out.layer("Background", bg.convert("RGB"), (SCREEN_W // 2, SCREEN_H // 2))

    # The night that covers it, in the felt's own pixels: each dot's mask hides the line that joins the dot
    # before it to that dot; the first dot's mask is a speck under the dot. The line back to dot 1 and the
    # picture inside lie under the mask of an unnumbered dot, the "?" at the centre, which the game joins
    # once every numbered dot is.
    def layer_of(mask):
        bbox = mask.point(lambda v: 255 if v > 0 else 0).getbbox()
        piece = cover.crop(bbox).convert("RGBA")
        piece.putalpha(mask.crop(bbox))
        return piece, ((bbox[0] + bbox[2]) // 2, (bbox[1] + bbox[3]) // 2)

    def strip(p, q, width):
        def draw(d, k):
            d.line((p[0] * k, p[1] * k, q[0] * k, q[1] * k), fill=255, width=width * k)
        return draw

    # A mask leaves out the lines uncovered before it, so that no mask cuts into a line already shown where
    # two lines meet.
    masks = []
    speck = Image.new("L", (SCREEN_W, SCREEN_H), 0)
    ImageDraw.Draw(speck).ellipse((points[0][0] - 4, points[0][1] - 4, points[0][0] + 4, points[0][1] + 4),
                                  fill=255)
    masks.append(("MASK 01", speck))
    shown = Image.new("L", (SCREEN_W, SCREEN_H), 0)
    for k in range(1, count):
        wide = supersampled(strip(points[k - 1], points[k], JTD_LINE + 12))
        masks.append((f"MASK {k + 1:02d}", ImageChops.subtract(wide, shown)))
        shown = ImageChops.lighter(shown, supersampled(strip(points[k - 1], points[k], JTD_LINE + 4)))
    last = ImageChops.lighter(supersampled(strip(points[-1], points[0], JTD_LINE + 12)),
                              ImageChops.subtract(inside, supersampled(outline(JTD_LINE + 4))))
    masks.append(("MASK X1", ImageChops.subtract(last, shown)))
    for name, mask in masks:
        piece, centre = layer_of(mask)
        out.layer(name, piece, centre)
    # The dots: clicked from the last listed to the first, so dot 1 is listed last.
    out.layer("JTD-X1", jtd_dot("?"), (JTD_CENTRE[0], 330))
    for k in reversed(range(count)):
        out.layer(f"JTD-{k + 1:02d}", jtd_dot(k + 1), points[k])
    return out


# ----------------------------------------------------------------------------------------------------------
# Markers and texts


def markers(root):
    folder = os.path.join(root, "data", "diff")
    os.makedirs(folder, exist_ok=True)
    size = 84
    ring = Image.new("RGBA", (size * 4, size * 4), (0, 0, 0, 0))
    ImageDraw.Draw(ring).ellipse((12, 12, size * 4 - 13, size * 4 - 13), outline=(230, 40, 40, 255), width=22)
    ring.resize((size, size), Image.LANCZOS).save(os.path.join(folder, "circle.png"), optimize=True)
    cross = Image.new("RGBA", (size * 2, size * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(cross)
    d.line((30, 30, size * 2 - 30, size * 2 - 30), fill=(40, 40, 40, 230), width=18)
    d.line((size * 2 - 30, 30, 30, size * 2 - 30), fill=(40, 40, 40, 230), width=18)
    cross.resize((size // 2, size // 2), Image.LANCZOS).save(os.path.join(folder, "cross.png"), optimize=True)


TEXTS = [
    ("skip", "Skip"),
    ("differences", "Differences:"),
    ("of", "of"),
    ("helpJigsaw", "Take the top piece of the pile and drop it where it belongs in the frame."),
    ("helpDifferences", "Find the six differences between the two pictures."),
    ("helpFlipsaw", "Click two tiles to swap them until the kitchen is whole again."),
    ("helpRotate", "Click a tile to turn it until every tile stands upright."),
    ("helpPairs", "Turn two cards at a time and find the six pairs of animals."),
    ("helpJoinTheDots", "Join the dots in order, from 1 to 10."),
]


FRENCH_TEXTS = {
    "skip": "Passer",
    "differences": "Différences :",
    "of": "sur",
    "helpJigsaw": "Prenez la pièce du dessus de la pile et posez-la à sa place dans le cadre.",
    "helpDifferences": "Trouvez les six différences entre les deux images.",
    "helpFlipsaw": "Cliquez sur deux carreaux pour les échanger jusqu'à ce que la cuisine soit entière.",
    "helpRotate": "Cliquez sur un carreau pour le tourner jusqu'à ce que tous soient droits.",
    "helpPairs": "Retournez deux cartes à la fois et trouvez les six paires d'animaux.",
    "helpJoinTheDots": "Reliez les points dans l'ordre, de 1 à 10.",
}


def texts(root):
    with open(os.path.join(root, "data", "strings", "minigames.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("# The mini-games' texts (English). Written by tools/content/build_scenes_minigames.py: edit that.\n")
        for key, text in TEXTS:
            f.write(f"{key} = {text}\n")
    with open(os.path.join(root, "data", "strings", "fr", "minigames.txt"), "w", encoding="utf-8",
              newline="\n") as f:
        f.write("# The mini-games' texts (French). Written by tools/content/build_scenes_minigames.py: edit that.\n")
        for key, _ in TEXTS:
            f.write(f"{key} = {FRENCH_TEXTS[key]}\n")


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    root = os.path.abspath(argv[1])
    art.set_cache_dir(os.path.join(root, "build", "content-cache", "svg"))
    garden = scene_picture("garden")
    kitchen = scene_picture("kitchen")
    for out in (jigsaw(garden), spot_the_difference(), flipsaw(kitchen), rotate(garden), pairs(),
                join_the_dots()):
        print(f"build_scenes_minigames: {out.name}")
        out.write(root)
    markers(root)
    texts(root)


if __name__ == "__main__":
    main(sys.argv)
