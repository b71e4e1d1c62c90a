#!/usr/bin/env python3
"""Builds the frame animations that lie beside the demo's scenes (a layer "ANM-<name>" in
scenes/<scene>/ is animated from scenes/<scene>/<name>.xml, see docs/animations.md).

    python3 tools/content/build_scene_animations.py <repository root>

Each animation is a sprite sheet of painted frames and its animation file; the output is deterministic.
"""

import os
import sys

try:
    from PIL import Image
except ImportError:
    if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    sys.exit("build_scene_animations: the Python imaging library is missing (tools/setup.sh --content installs it)")

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "scenes"))

from scenelib import paint  # noqa: E402

# (scene, layer name after "ANM-", frames, milliseconds per frame, the frames' pictures, comment)
ANIMATIONS = [
    ("kitchen", "clock", 16, 90, lambda n: paint.pendulum_frames(76, 130, n),
     "The kitchen clock's pendulum swings once to and fro every 1.44 seconds."),
]


def write_animation(root, scene, name, count, ms, frames, comment):
    pictures = frames(count)
    w, h = pictures[0].size
    sheet = Image.new("RGBA", (w * count, h), (0, 0, 0, 0))
    for k, picture in enumerate(pictures):
        sheet.paste(picture, (k * w, 0))
    folder = os.path.join(root, "data", "scenes", scene)
    os.makedirs(folder, exist_ok=True)
    sheet.save(os.path.join(folder, f"{name}.png"), optimize=True)
    with open(os.path.join(folder, f"{name}.xml"), "w", newline="\n") as f:
        f.write(f"<!-- {comment} (written by tools/content/build_scene_animations.py) -->\n")
        f.write(f'<animations image="scenes/{scene}/{name}.png" frameWidth="{w}" frameHeight="{h}" '
                f'frameMs="{ms}">\n')
        f.write('  <animation name="main">\n')
        f.write(f'    <frames from="0" to="{count - 1}"/>\n')
        f.write("  </animation>\n")
        f.write("</animations>\n")


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    root = os.path.abspath(argv[1])
    for scene, name, count, ms, frames, comment in ANIMATIONS:
        print(f"build_scene_animations: {scene}/{name}")
        write_animation(root, scene, name, count, ms, frames, comment)


if __name__ == "__main__":
    main(sys.argv)
