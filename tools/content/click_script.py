#!/usr/bin/env python3
"""Writes an input script (docs/input-scripts.md) that clicks every item to find of a built scene.

Usage: click_script.py <data folder> <scene> [--start N] [--every N] [--again N] [--rest N] [--continue N]
                       > script.txt

Items are clicked topmost layer first, each on the pixel of its hit mask (or picture) nearest its
centre that no higher layer covers, so a click never lands on scenery in front of the item (a
blocking layer) or on another item. With --again N the same clicks are repeated from frame N (a
found item fades for a while and catches clicks meanwhile). Only the first act's and the main
picture's items are clicked. With --rest N the clicks pause for N frames after every fifth, so that
the candidates the level did not choose (clicks that miss) never come fast enough to crack the screen.
With --continue N the script presses Continue on the round's score window at frame N (the congratulations
before it close by themselves).
"""

import os
import sys

try:
    from PIL import Image
except ImportError:
    if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    sys.exit("click_script: the Python imaging library is missing (tools/setup.sh --content installs it)")

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "scenes"))
from scenelib.source import entity_name  # noqa: E402

LIST_KINDS = ("REQ-", "HDN-", "PCK-")
# The score window's Continue button (gui/layouts/game/scoreWindow.txt).
CONTINUE = (683, 580)


def main(argv):
    args = [a for a in argv[1:]]
    opts = {"--start": 10, "--every": 5, "--again": 0, "--rest": 0, "--continue": 0}
    pos = []
    while args:
        a = args.pop(0)
        if a in opts:
            opts[a] = int(args.pop(0))
        else:
            pos.append(a)
    if len(pos) != 2:
        sys.exit(__doc__)
    data, scene = pos
    split = os.path.join(data, "scenes", scene, "split")
    layers = []
    with open(os.path.join(split, "coords.txt")) as f:
        for line in f:
            name, x, y = line.strip().split(",")
            layers.append((name, int(x), int(y)))
    # Main picture only: stop at the second Background.
    main_group = []
    for k, (name, x, y) in enumerate(layers):
        if k and entity_name(name[:-4]) == "Background":
            break
        if "TUT" in name:
            continue  # a tutorial step's arrow is hidden unless the player is being guided
        main_group.append((name, x, y))
    pictures = []
    for name, x, y in main_group:
        img = Image.open(os.path.join(split, name)).convert("RGBA")
        pictures.append((name, x - img.size[0] // 2, y - img.size[1] // 2, img))
    clicks = []
    for k in range(len(pictures) - 1, -1, -1):
        name, left, top, img = pictures[k]
        ent = entity_name(name[:-4])
        if not any(kind in ent for kind in LIST_KINDS) or ("ACT" in name and "ACT1-" not in name):
            continue
        hit = os.path.join(split, name[:-4] + "_hit.png")
        mask = Image.open(hit).convert("RGBA") if os.path.exists(hit) else img
        alpha = mask.getchannel("A").load()
        w, h = mask.size
        cx, cy = w // 2, h // 2
        best = None
        for py in range(h):
            for px in range(w):
                if alpha[px, py] < 128:
                    continue
                sx, sy = left + px, top + py
                covered = False
                for _, l2, t2, img2 in pictures[k + 1:]:
                    if l2 <= sx < l2 + img2.size[0] and t2 <= sy < t2 + img2.size[1] and \
                            img2.getpixel((sx - l2, sy - t2))[3] > 8:
                        covered = True
                        break
                if covered:
                    continue
                d = (px - cx) ** 2 + (py - cy) ** 2
                if best is None or d < best[0]:
                    best = (d, sx, sy)
        if best is None:
            sys.exit(f"click_script: {name} is covered everywhere")
        clicks.append((best[1], best[2], name))
    print("# Clicks every item of the " + scene + ", listed or candidate, topmost layer first, each on the pixel of")
    print("# its hit mask nearest its centre that no higher layer covers; one click every "
          f"{opts['--every']} frames" + (f", resting {opts['--rest']} after every fifth." if opts["--rest"] else ".")
          + (" A found" if opts["--again"] else ""))
    if opts["--again"]:
        print("# item fades for 1.8 s and catches clicks meanwhile, so a second round collects what lay under it.")
    print(f"# Written by tools/content/click_script.py {scene}.")
    rounds = [opts["--start"]] + ([opts["--again"]] if opts["--again"] else [])
    for start in rounds:
        frame = start
        for number, (x, y, name) in enumerate(clicks):
            if opts["--rest"] and number and number % 5 == 0:
                frame += opts["--rest"]
            print(f"{frame} leftdown {x} {y}   # {name}")
            print(f"{frame + 1} leftup {x} {y}")
            frame += opts["--every"]
    if opts["--continue"]:
        frame = opts["--continue"]
        print("# The round's end: the congratulations go by themselves; Continue on the score window.")
        print(f"{frame} leftdown {CONTINUE[0]} {CONTINUE[1]}")
        print(f"{frame + 1} leftup {CONTINUE[0]} {CONTINUE[1]}")


if __name__ == "__main__":
    main(sys.argv)
