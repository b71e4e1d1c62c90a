#!/usr/bin/env python3
"""Checks the demo game's hidden-object scenes in a data folder.

Usage: check_scenes.py <data folder>

For every folder under scenes/ it checks that the parameter file reads, that every file it names
exists, that "coords.txt" parses and names existing layer images that lie within the 1366 x 768
screen, that hit masks match their layers, that the texture pages parse and fit their page images,
that the first layer is the Background, and that every item's display name is in the string table.
It also follows the act chain ("ACT<n>NextLev") from the first scene of "appSettings.txt", and checks
that everything a player clicks (items, inventory items, tools, locks, hot spots, navigation and
close-up areas) lies inside the centre 1024 columns that a 4:3 display shows and above the bottom bar.

Standard library only. Prints one line per problem and exits with 1 when there is any.
"""

import os
import struct
import sys
import zlib

SCREEN_W, SCREEN_H = 1366, 768
ITEM_KINDS = ("REQ-", "HDN-", "PCK-")
# Layers a player clicks: items to find, inventory items and tools, locks, hot spots, navigation areas.
# Close-up areas ("SUB<n>", n > 0) are clickable too; "SUB0" (leaving a close-up) may cover the screen.
CLICK_KINDS = ITEM_KINDS + ("INV-", "TLZ-", "INS-", "PRE-", "HOT-", "NAVN-", "NAVNE-", "NAVE-", "NAVSE-",
                            "NAVS-", "NAVSW-", "NAVW-", "NAVNW-", "NAVIN-")
# In 4:3 display mode only the centre 1024 columns are shown; the in-game bar covers the screen from
# y = 618 down (its top edge, "gui/layouts/game/hogGUI.txt": 150 high, centred 309 below the middle).
CENTRE_LEFT, CENTRE_RIGHT = 171, 1194
BAR_TOP = 618
# The map scene is reached from the bar's map button, not through the act chain.
MAP_SCENE = "scenes/map/map.lua"
# Screens the game can be sent to instead of a scene.
SCREENS = {"highScoreScreen"}
# Parameters that name files of the game data.
FILE_PARAMS = ("GUI", "GUI2", "music", "ambient", "congratsLayoutFile", "rewardLayoutFile")

problems = []
notes = []


def problem(where, text):
    problems.append(f"{where}: {text}")


def read_settings(path):
    """The settings text format: entries key = value, (comma-terminated), quoted values may hold
    commas, lines without '=' ignored, keys starting with '--' ignored, first definition kept."""
    with open(path, "rb") as f:
        data = f.read()
    out = {}
    i, n = 0, len(data)
    while i < n:
        key = bytearray()
        while i < n and data[i] not in b"=\n":
            if data[i] not in b" \t":
                key.append(data[i])
            i += 1
        if i >= n or data[i] == ord("\n"):
            i += 1
            continue
        i += 1
        while i < n and data[i] in b" \t\r\n":
            i += 1
        if i < n and data[i] == ord('"'):
            end = data.find(b'"', i + 1)
            if end < 0:
                problem(path, "unterminated quoted value")
                break
            value = data[i + 1:end]
            comma = data.find(b",", end)
            i = (comma if comma >= 0 else n) + 2
        else:
            end = data.find(b",", i)
            if end < 0:
                problem(path, f"entry {key.decode(errors='replace')} does not end with a comma")
                break
            value = data[i:end]
            i = end + 1
        k = key.decode("utf-8", errors="replace")
        if not k.startswith("--") and k not in out:
            out[k] = value.decode("utf-8", errors="replace")
    return out


def png_size(path):
    """(width, height) from the PNG header, or None when the file is not a PNG."""
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def png_alpha_box(path):
    """(left, top, right, bottom) of the pixels with alpha above 8, right and bottom inclusive; None when
    the picture has none or is not an 8-bit, non-interlaced PNG (the content pipeline writes only those)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    pos, idat, trns = 8, [], b""
    width = height = colour = 0
    while pos + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or interlace:
                return None
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"tRNS":
            trns = body
        pos += 12 + length
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}.get(colour)
    if channels is None:
        return None
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    prev = bytearray(stride)
    box = None
    for y in range(height):
        start = y * (stride + 1)
        ftype, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b, c = prev[i], prev[i - channels] if i >= channels else 0
            if ftype == 1:
                line[i] = (line[i] + a) & 255
            elif ftype == 2:
                line[i] = (line[i] + b) & 255
            elif ftype == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif ftype == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        prev = line
        if colour in (4, 6):
            alphas = line[channels - 1::channels]
        elif colour == 3 and trns:
            alphas = bytes(trns[v] if v < len(trns) else 255 for v in line)
        else:
            alphas = None  # opaque
        xs = [x for x, v in enumerate(alphas) if v > 8] if alphas is not None else [0, width - 1]
        if xs:
            box = (xs[0], y, xs[-1], y) if box is None else (min(box[0], xs[0]), box[1], max(box[2], xs[-1]), y)
    return box


def is_clickable(entity):
    """Whether the player clicks this entity (the kind test of the entity factory: by containment)."""
    if "TUT" in entity or any(kind in entity for kind in CLICK_KINDS):
        return True
    pos = entity.find("SUB")
    while pos >= 0:
        digits = ""
        end = pos + 3 + (1 if entity.startswith("SUBH", pos) else 0)
        while end < len(entity) and entity[end].isdigit():
            digits += entity[end]
            end += 1
        if digits:
            return int(digits) != 0
        pos = entity.find("SUB", pos + 1)
    return False


def check_reachable(where, name, path, x, y, w, h):
    """A clickable layer's clickable pixels (its hit mask where it has one) lie inside the 4:3 columns
    and above the bar."""
    hit = path[:path.rfind(".")] + "_hit" + path[path.rfind("."):]
    box = png_alpha_box(hit if os.path.isfile(hit) else path)
    if box is None:
        return
    left, top = x - w // 2, y - h // 2
    x0, y0, x1, y1 = left + box[0], top + box[1], left + box[2], top + box[3]
    if x0 < CENTRE_LEFT or x1 > CENTRE_RIGHT:
        problem(where, f"{name} (x {x0} to {x1}) is not inside the columns {CENTRE_LEFT} to {CENTRE_RIGHT} "
                "that a 4:3 display shows")
    if y1 >= BAR_TOP:
        problem(where, f"{name} reaches down to y {y1}, under the bottom bar (from y {BAR_TOP})")


def normalise(file_name):
    """Layer file name to entity name, as the scene loader and the entity set-up do it."""
    name = file_name[:file_name.rfind(".")] if "." in file_name else file_name
    pos = name.find("-m")
    if pos >= 0 and pos + 2 < len(name) and name[pos + 2].isdigit():
        name = name[:pos]
    name = name.replace("&", "/")
    for mark in ("-", "+", "!"):
        if name.startswith(mark):
            name = name[1:]
    name = name.replace("CMN-", "", 1)
    pos = name.find("ACT")
    while pos >= 0:
        end = pos + 3
        if end < len(name) and name[end].isdigit():
            while end < len(name) and name[end].isdigit():
                end += 1
            name = name[:pos] + name[end + 1:]
            break
        pos = name.find("ACT", pos + 1)
    return name


def read_strings(data):
    keys = set()
    folder = os.path.join(data, "strings")
    if not os.path.isdir(folder):
        return keys
    for n in sorted(os.listdir(folder)):
        if not n.endswith(".txt"):
            continue
        with open(os.path.join(folder, n), encoding="utf-8") as f:
            for line in f:
                line = line.strip()
                if not line or line.startswith("#") or "=" not in line:
                    continue
                keys.add(line.split("=", 1)[0].strip())
    return keys


def resolve_scene(data, name):
    """Parameter file of a scene name (a path, or a name looked up in scenes/), or None."""
    if "-ACT" in name:
        name = name[:name.find("-ACT")]
    if os.path.isfile(os.path.join(data, name)):
        return name
    for ext in ("txt", "lua"):
        path = f"scenes/{name}/{name}.{ext}"
        if os.path.isfile(os.path.join(data, path)):
            return path
    return None


def check_foreign(data, where, value):
    """A file outside the scenes: checked when its top folder exists (it comes from another part of
    the content pipeline)."""
    top = value.split("/", 1)[0]
    if os.path.isfile(os.path.join(data, value)):
        return
    if os.path.isdir(os.path.join(data, top)):
        problem(where, f"names {value}, which does not exist")
    else:
        notes.append(f"{where}: {value} not checked ({top}/ is not in this data folder)")


def check_pages(data, split_rel, where):
    n = 0
    while True:
        page = os.path.join(data, f"{split_rel}texturePage{n}.txt")
        if not os.path.isfile(page):
            break
        pw = f"{split_rel}texturePage{n}.txt"
        with open(page, "rb") as f:
            text = f.read().decode("utf-8", errors="replace")
        if not text.endswith("\r\n") or "\n" in text.replace("\r\n", ""):
            problem(pw, "lines must end with CR LF, the last one included")
        lines = text.split("\r\n")[:-1]
        if not lines:
            problem(pw, "empty page file")
            break
        image = lines[0]
        size = png_size(os.path.join(data, image)) if os.path.isfile(os.path.join(data, image)) else None
        if size is None:
            problem(pw, f"page image {image} is missing or not a PNG")
        for k, line in enumerate(lines[1:], 2):
            parts = line.split(",")
            if len(parts) != 5 or not all(p.isdigit() for p in parts[1:]):
                problem(f"{pw}:{k}", f"expected name,x,y,width,height: {line!r}")
                continue
            x, y, w, h = map(int, parts[1:])
            if size and (x + w > size[0] or y + h > size[1]):
                problem(f"{pw}:{k}", f"{parts[0]} lies outside the page image")
            if not parts[0].startswith(split_rel):
                problem(f"{pw}:{k}", f"{parts[0]} is not a picture of this split folder")
        n += 1


def check_scene(data, scene, strings):
    folder_rel = f"scenes/{scene}/"
    param_rel = folder_rel + scene + ".txt"
    if not os.path.isfile(os.path.join(data, param_rel)):
        if not os.path.isfile(os.path.join(data, folder_rel + scene + ".lua")):
            problem(folder_rel, f"no parameter file {param_rel}")
            return {}
        param_rel = folder_rel + scene + ".lua"
    params = read_settings(os.path.join(data, param_rel))
    for key in FILE_PARAMS:
        if params.get(key):
            check_foreign(data, f"{param_rel} ({key})", params[key])
    for key, value in params.items():
        if key.startswith("ACT") and key.endswith("NextLev"):
            if value not in SCREENS and resolve_scene(data, value) is None:
                problem(f"{param_rel} ({key})", f"next level {value} is not a scene")
    split_rel = folder_rel + "split/"
    coords = os.path.join(data, split_rel, "coords.txt")
    if not os.path.isfile(coords):
        problem(split_rel, "no coords.txt")
        return params
    with open(coords, "rb") as f:
        text = f.read().decode("utf-8", errors="replace")
    if text and not text.endswith("\n"):
        problem(split_rel + "coords.txt", "the last line must end with a line feed")
    layers = []
    for k, line in enumerate(text.split("\n")[:-1] if text.endswith("\n") else text.split("\n"), 1):
        where = f"{split_rel}coords.txt:{k}"
        parts = line.rstrip("\r").split(",")
        if len(parts) != 3:
            problem(where, f"expected file,x,y: {line!r}")
            continue
        name, xs, ys = parts
        try:
            x, y = int(xs), int(ys)
        except ValueError:
            problem(where, f"position is not two integers: {line!r}")
            continue
        layers.append(name)
        path = os.path.join(data, split_rel, name)
        if not os.path.isfile(path):
            problem(where, f"layer image {name} does not exist")
            continue
        size = png_size(path)
        if size is None:
            problem(where, f"{name} is not a PNG file")
            continue
        w, h = size
        left, top = x - w // 2, y - h // 2
        if left < 0 or top < 0 or left + w > SCREEN_W or top + h > SCREEN_H:
            problem(where, f"{name} ({w}x{h} centred at {x},{y}) reaches outside the {SCREEN_W}x{SCREEN_H} screen")
        hit = path[:path.rfind(".")] + "_hit" + path[path.rfind("."):]
        if os.path.isfile(hit) and png_size(hit) != size:
            problem(where, f"hit mask of {name} is not the size of the layer")
        stem = name[:name.rfind(".")] if "." in name else name
        first = stem.find("-m")
        if first >= 0 and "-m" in stem[first + 2:]:
            later = stem.find("-m", first + 2)
            if later + 2 < len(stem) and stem[later + 2].isdigit():
                problem(where, f"{name}: the instance suffix is not the first '-m', so it would not be cut")
        entity = normalise(name)
        if is_clickable(entity):
            check_reachable(where, name, path, x, y, w, h)
        if any(kind in entity for kind in ITEM_KINDS) and "TUT" not in entity and entity not in strings:
            problem(where, f"item {entity} has no display name in the string table")
    if not layers:
        problem(split_rel + "coords.txt", "no layers")
    elif normalise(layers[0]) != "Background":
        problem(split_rel + "coords.txt", f"the first layer is {layers[0]}, not the Background")
    if len(layers) != len(set(layers)):
        problem(split_rel + "coords.txt", "a layer file is listed twice")
    check_pages(data, split_rel, split_rel)
    has_list = any(any(kind in normalise(n) for kind in ITEM_KINDS) for n in layers)
    for suffix in ("Single", "Plural") if has_list else ():
        if scene + suffix not in strings:
            problem(param_rel, f"the string table has no {scene}{suffix}")
    return params


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    data = argv[1]
    scenes_dir = os.path.join(data, "scenes")
    if not os.path.isdir(scenes_dir):
        print(f"check_scenes: {scenes_dir} does not exist")
        return 1
    strings = read_strings(data)
    scenes = sorted(n for n in os.listdir(scenes_dir) if os.path.isdir(os.path.join(scenes_dir, n)))
    params = {resolve_scene(data, s) or f"scenes/{s}/{s}.txt": check_scene(data, s, strings) for s in scenes}
    # The act chain from the first scene.
    settings = os.path.join(data, "appSettings.txt")
    if os.path.isfile(settings):
        first = read_settings(settings).get("firstScene", "").replace("\\", "/")
        path = resolve_scene(data, first) if first else None
        if path is None:
            problem("appSettings.txt", f"firstScene {first!r} is not a scene")
        seen = []
        while path and path not in seen:
            seen.append(path)
            table = params.get(path) or {}
            nxt = [table[k] for k in sorted(table) if k.startswith("ACT") and k.endswith("NextLev")]
            path = resolve_scene(data, nxt[-1]) if nxt and nxt[-1] not in SCREENS else None
        for s in params:
            if s not in seen and s != MAP_SCENE:
                problem(s, "is not reached from the first scene through the act chain")
    else:
        notes.append("appSettings.txt is not in this data folder: the first scene and act chain were not checked")
    for line in notes:
        print(f"check_scenes: note: {line}")
    for line in problems:
        print(f"check_scenes: {line}")
    print(f"check_scenes: {len(scenes)} scenes, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
