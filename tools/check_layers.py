#!/usr/bin/env python3
"""Checks that every include under src/ points down the layers.

The layers, from the bottom up, are the folders of src/ in the order below (src/README.md says what each
holds). A file may include headers of its own folder and of any folder below it; an include of a folder
above is reported with its file, line and the two layers. Includes written without a folder (a header
beside the file, or a system header) are not checked. Exits with 1 when any include points up, and with 2
when a folder under src/ is missing from the order (a new folder must be given its place).

    tools/check_layers.py [source folder]   (src/ of this checkout when none is given)
"""

import os
import re
import sys

LAYERS = [
    "engine",     # the engine runtime: window, drawing, sound, movies, Lua, files
    "core",       # the service registry, type hash and attribute set every layer shares
    "platform",   # the hxI... interfaces over the engine and their implementations
    "profile",    # save files, players, settings, high scores
    "gui",        # window manager, windows, layouts, elements, menu framework
    "entity",     # entities, components, the component and entity factories, scene files
    "hog",        # the hidden-object components and panels
    "minigames",  # the mini-game components and the six puzzles
    "play",       # the scene's play: entity manager, game level, collecting, hints, round end
    "frontend",   # the menus around the play
    "app",        # the application object, start-up, the auto-player and developer tools
    "title",      # the demo title's own classes
]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]+"')


def check(source_root):
    rank = {name: index for index, name in enumerate(LAYERS)}
    folders = sorted(entry for entry in os.listdir(source_root)
                     if os.path.isdir(os.path.join(source_root, entry)))
    unplaced = [folder for folder in folders if folder not in rank]
    if unplaced:
        for folder in unplaced:
            print(f"src/{folder}: a folder without a layer; add it to LAYERS in tools/check_layers.py")
        return 2
    upward = 0
    for folder in folders:
        for directory, _, files in os.walk(os.path.join(source_root, folder)):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(directory, name)
                with open(path, encoding="utf-8", errors="replace") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if not match or match.group(1) not in rank:
                            continue
                        target = match.group(1)
                        if rank[target] > rank[folder]:
                            shown = os.path.relpath(path, os.path.dirname(source_root))
                            print(f"{shown}:{number}: {folder} includes {target}, a layer above it")
                            upward += 1
    if upward:
        print(f"{upward} include(s) point up the layers")
        return 1
    return 0


if __name__ == "__main__":
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    sys.exit(check(os.path.normpath(root)))
