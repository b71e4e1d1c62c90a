#!/usr/bin/env python3
"""Builds the pictures, effects and sounds of Fernwood's own play: the item panel that hangs above every
scene, the skill game's ring of panels, the round's score window and the end of the game.

    python3 tools/content/build_title.py <repository root>

Pictures reuse the walnut-and-gold look of build_ui.py, item icons the emoji art of the scene builder, and
sounds the sox studio of build_sounds.py, so the output is as repeatable as theirs.
"""

import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "scenes"))

import numpy as np  # noqa: E402

import build_sounds as snd  # noqa: E402
import build_ui as ui  # noqa: E402
from scenelib import art  # noqa: E402

# The title's items: (code point, name). Skill items are won in the skill game, bonus items found in scenes.
SKILL_ITEMS = [(0x1F340, "clover"), (0x2B50, "star"), (0x1F48E, "gem")]
BONUS_ITEMS = [(0x1F98B, "butterfly"), (0x1F41D, "bee"), (0x1F41E, "ladybird")]
ICON = 44          # item icons in the item panel
MEDAL = 96         # the skill game's panels


def icon(codepoint, height):
    picture = art.fit(art.render_emoji([codepoint]), height=height)
    return ui.from_pil(picture)


def centred(canvas_w, canvas_h, image):
    out = ui.blank(canvas_w, canvas_h)
    h, w = image.shape[:2]
    ui.over(out, image, (canvas_w - w) // 2, (canvas_h - h) // 2)
    return out


def medal(codepoint, lit, seed):
    """One panel of the skill game's ring: a round walnut medal, dark and dim, or gilded and glowing."""
    size = MEDAL
    image = ui.blank(size, size)
    disc = ui.ellipse_mask(size, size, (6, 6, size - 6, size - 6))
    if lit:
        glow = ui.blur(ui.ellipse_mask(size, size, (0, 0, size, size)), 5.0)
        ui.over(image, ui.fill_mask(ui.GOLD_LIGHT, glow * 0.9))
    ui.over(image, ui.drop_shadow(size, size, disc, dy=3, radius=3))
    face = ui.gold_field(size, size, seed) if lit else ui.wood(size, size, seed, rings=4.0)
    medal_img = ui.fill_mask(face, disc)
    ui.bevel(medal_img, disc, depth=2.5, light=0.3, dark=0.35)
    ui.over(image, medal_img)
    inner = ui.ellipse_mask(size, size, (16, 16, size - 16, size - 16))
    ui.over(image, ui.fill_mask((0.95, 0.86, 0.6) if lit else (0.16, 0.11, 0.07), inner * 0.85))
    symbol = icon(codepoint, 48)
    if not lit:
        symbol = symbol.copy()
        symbol[..., :3] = symbol[..., :3] * 0.45
        symbol[..., 3] = symbol[..., 3] * 0.6
    ui.over(image, centred(size, size, symbol))
    return image


def plus_text(text):
    """The floating score over a found item: gold figures with a dark edge."""
    w, h = 150, 70
    words = ui.text_mask(text, ui.FONT_TITLE, 52, w, h, (w / 2, h / 2))
    image = ui.blank(w, h)
    ui.over(image, ui.fill_mask((0, 0, 0), ui.blur(ui.dilate(words, 2), 1.5) * 0.9))
    ui.over(image, ui.fill_mask(ui.vertical_gradient(w, h, [(0.3, ui.GOLD_LIGHT), (0.8, ui.GOLD)]), words))
    return image


def rule(width):
    """The line under the score lines: a thin gilded rule fading out at both ends."""
    image = ui.blank(width, 8)
    line = np.zeros((8, width))
    xs = np.arange(width)
    line[3:5, :] = np.clip(np.minimum(xs, width - 1 - xs) / 40.0, 0, 1)[None, :]
    ui.over(image, ui.fill_mask(ui.GOLD, line))
    return image


def end_picture():
    """The end of the game: Fernwood's dusk forest under the moon with the words of the end."""
    return ui.dusk_forest(1366, 768, 45, title="Fernwood", moon=True)


def drop_tab():
    """The item panel's handle: a small gilded tab with a downward arrow."""
    pictures = {}
    for state in ("up", "over", "down"):
        image = ui.button_image(70, 30, state, 51, radius=10)
        arrow = ui.polygon_mask(70, 30, [(27, 11), (43, 11), (35, 20)])
        ui.over(image, ui.fill_mask(ui.GOLD_LIGHT, arrow))
        pictures[state] = image
    return pictures


def write(root, relative, text):
    path = os.path.join(root, "data", relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


# Particle effects: the floating scores and the trails into the item panel.
SCORE_EFFECT = """-- {what}: the figures rise from the item and fade.
Emitter{{
    texture = "fx/score/{picture}", burst = 1, direction = 0, spread = 0, speed = 70, drag = 0.8,
    life = 1.4, alpha = {{1, 1, 1, 0}}, scale = {{0.6, 1.0, 1.0, 1.1}},
}}
"""

TRAIL_EFFECT = """-- A trail of {colour_name} sparks from a {what} to its place in the item panel.
Emitter{{
    follow = "dLocus", blend = "add", texture = "particles/star.png",
    rate = 90, duration = 2.0, life = {{0.3, 0.6}}, speed = {{0, 20}}, spin = {{-90, 90}},
    colour = {{"FFFFFFFF", "{colour}"}}, alpha = {{0.9, 0}}, scale = {{0.8, 0.2}},
}}
"""

END_SCENE = """-- end: scene parameters (written by tools/content/build_title.py)
-- The end of the game, after the last mini-game: no item panel (the scene's name holds "end"), and its
-- GUI is the end screen, whose button leads to the high scores.
GUI = gui/layouts/game/endScreen.txt,
music = audio/music/mainmenumusic.ogg,
"""

TRAIL_COLOURS = ["7CE07CFF", "FFD84AFF", "6CC8FFFF"]


def sfx_find_total(s):
    """A find credited to the item panel: a soft coin-like ping under the find sound."""
    return s.mix([(s.bell(snd.hz("A6"), 0.5), 0.0, -4.0), (s.bell(snd.hz("E7"), 0.4), 0.06, -9.0)],
                  snd.ring_out(20, 0.6, 0.15))


def sfx_item(notes):
    def make(s):
        parts = [(s.pluck(snd.hz(n), 0.9), i * 0.08, -2.0) for i, n in enumerate(notes)]
        parts.append((s.bell(snd.hz(notes[-1]), 0.9), len(notes) * 0.08, -8.0))
        return s.mix(parts, snd.ring_out(35, 1.2, 0.2))
    return make


def sfx_congratulations3(s):
    """Wonderful: a rising F major fanfare of plucked strings over a warm chord."""
    parts = [(s.pluck(snd.hz(n), 1.6), i * 0.11, -2.0) for i, n in enumerate(["F5", "A5", "C6", "F6", "A6"])]
    parts.append((s.bell(snd.hz("C7"), 1.4), 0.6, -8.0))
    parts.append((s.pad([snd.hz("F3"), snd.hz("C4"), snd.hz("A4")], 2.2), 0.35, -3.0))
    return s.mix(parts, snd.ring_out(50, 2.8, 0.2))


SOUNDS = [
    ("audio/sfx/find_tot.ogg", sfx_find_total),
    ("audio/sfx/bonusItem1.ogg", sfx_item(["C6", "G6"])),
    ("audio/sfx/bonusItem2.ogg", sfx_item(["D6", "A6"])),
    ("audio/sfx/bonusItem3.ogg", sfx_item(["E6", "B6"])),
    ("audio/sfx/skillItem1.ogg", sfx_item(["G5", "B5", "D6"])),
    ("audio/sfx/skillItem2.ogg", sfx_item(["A5", "C#6", "E6"])),
    ("audio/sfx/skillItem3.ogg", sfx_item(["C6", "E6", "G6", "C7"])),
    ("audio/sfx/congratulations3.ogg", sfx_congratulations3),
]


def main():
    if len(sys.argv) != 2:
        print("usage: build_title.py <repository root>")
        return 2
    root = sys.argv[1]
    g = "gui/graphics/title/"
    # The item panel and its handle
    ui.save(root, g + "itempanel.png", ui.frame_panel(640, 132, 52, radius=18, frame=14, margin=8))
    for state, image in drop_tab().items():
        ui.save(root, g + "drop" + state + ".png", image)
    for number, (codepoint, _) in enumerate(SKILL_ITEMS, 1):
        ui.save(root, g + "skillItem%d.png" % number, icon(codepoint, ICON))
        ui.save(root, g + "skillPanel%don.png" % number, medal(codepoint, True, 60 + number))
        ui.save(root, g + "skillPanel%doff.png" % number, medal(codepoint, False, 60 + number))
    for number, (codepoint, _) in enumerate(BONUS_ITEMS, 1):
        ui.save(root, g + "bonusItem%d.png" % number, icon(codepoint, ICON))
    # The skill game's board and the score window
    ui.save(root, g + "skillgame.png", ui.frame_panel(600, 560, 53))
    ui.save(root, g + "scorewindow.png", ui.frame_panel(600, 520, 54))
    ui.save(root, g + "rule.png", rule(440))
    # The end of the game: a scene of one picture whose in-scene GUI is the end screen
    ui.save_opaque(root, "scenes/end/split/Background.png", end_picture())
    write(root, "scenes/end/split/coords.txt", "Background.png,683,384\n")
    write(root, "scenes/end/end.txt", END_SCENE)
    # Effects
    for points in (25, 100, 200, 300):
        ui.save(root, "fx/score/plus%d.png" % points, plus_text("+%d" % points))
        write(root, "fx/score/plus%d.lua" % points,
              SCORE_EFFECT.format(what="%d points" % points, picture="plus%d.png" % points))
    for kind, items in (("skillItem", SKILL_ITEMS), ("bonusItem", BONUS_ITEMS)):
        for number, (_, name) in enumerate(items, 1):
            write(root, "gui2/%s%d.lua" % (kind, number),
                  TRAIL_EFFECT.format(colour_name=name, what=name if kind == "bonusItem" else "won " + name,
                                      colour=TRAIL_COLOURS[number - 1]))
    # Sounds
    for tool in ("sox", "oggenc"):
        if shutil.which(tool) is None:
            print(f"build_title.py: {tool} is missing; run tools/setup.sh --content")
            return 1
    scratch = tempfile.mkdtemp(prefix="fernwood-title-")
    try:
        studio = snd.Studio(scratch, snd.SFX_RATE)
        for name, make in SOUNDS:
            snd.encode(studio, make(studio), os.path.join(root, "data", name), snd.serial_for(name), 3)
    finally:
        shutil.rmtree(scratch)
    return 0


if __name__ == "__main__":
    np.seterr(all="ignore")
    sys.exit(main())
