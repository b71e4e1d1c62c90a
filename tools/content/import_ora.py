#!/usr/bin/env python3
"""Imports a layered picture saved as OpenRaster (.ora: Krita, GIMP, MyPaint) as a hidden-object scene.

Each layer becomes a scene layer under its own name, which follows the scene naming rules of
docs/scene-sources.md (REQ-, INV-, PRE-, NAVN-, SUB<n>-, ...). The tool writes what the scene build writes
(data/scenes/<name>/ with the parameter file and split/ with one PNG per layer, hit masks for items,
coords.txt and texture pages) and the items' display names (data/strings/<name>.txt), then runs the game's
content check on the data folder.

Usage: import_ora.py PICTURE.ora DATA_FOLDER [--fernwood EXE] [--no-check]

Beside PICTURE.ora an optional PICTURE.scene in the scene source format gives the scene's name, its
parameters ("param GUI = gui/layouts/game/hogGUI.txt") and texts ("string REQ-stone = Smooth stone");
without it the scene is named after the file and has no parameters. An item without a text is named after
its layer ("REQ-river_stone" reads "River stone"). A layer named "<name>_hit" is the hand-painted hit mask
of the layer <name>; other items get one from their own shape, without the soft edge or shadow.
Hidden layers are imported too (a layer named with a leading "-" is shown by the game when its item is used).
"""

import os
import sys

try:
    import PIL  # noqa: F401
except ImportError:
    # The content tools use Debian's python3 with python3-pil; another python3 may come first on PATH.
    if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    sys.exit("import_ora: the Python imaging library is missing (tools/setup.sh --content installs it)")

import io
import shutil
import subprocess
import xml.etree.ElementTree as ElementTree
import zipfile

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "scenes"))
sys.path.insert(0, HERE)

import build_scenes  # noqa: E402
from scenelib import art  # noqa: E402
from scenelib.source import Layer, Scene, SceneError, entity_name, read_scene  # noqa: E402

HIT_SUFFIX = "_hit"
# The English words of the find list's single line when the scene's source gives none.
DEFAULT_WORDS = (("Single", "thing"), ("Plural", "things"))


def read_ora(path):
    """The picture's size and its layers, lowest first: (name, RGBA image on the whole canvas, hidden)."""
    try:
        archive = zipfile.ZipFile(path)
    except (OSError, zipfile.BadZipFile) as e:
        raise SceneError(f"{path}: not an OpenRaster file ({e})")
    with archive:
        try:
            root = ElementTree.fromstring(archive.read("stack.xml"))
        except KeyError:
            raise SceneError(f"{path}: no stack.xml inside")
        except ElementTree.ParseError as e:
            raise SceneError(f"{path}: stack.xml: {e}")
        if root.tag != "image":
            raise SceneError(f"{path}: stack.xml does not describe an image")
        try:
            size = int(root.get("w")), int(root.get("h"))
        except (TypeError, ValueError):
            raise SceneError(f"{path}: stack.xml gives no width and height")
        layers = []

        def walk(stack, offset, hidden_above, opacity_above):
            # A stack lists its topmost element first; nested stacks (groups) are flattened in place.
            for element in stack:
                x = offset[0] + int(element.get("x", "0"))
                y = offset[1] + int(element.get("y", "0"))
                hidden = hidden_above or element.get("visibility", "visible") == "hidden"
                opacity = opacity_above * float(element.get("opacity", "1"))
                if element.tag == "stack":
                    walk(element, (x, y), hidden, opacity)
                elif element.tag == "layer":
                    name = element.get("name", "")
                    source = element.get("src", "")
                    try:
                        picture = Image.open(io.BytesIO(archive.read(source))).convert("RGBA")
                    except (KeyError, OSError) as e:
                        raise SceneError(f"{path}: layer {name}: cannot read {source} ({e})")
                    if opacity < 1:
                        alpha = picture.getchannel("A").point(lambda a: int(a * opacity + 0.5))
                        picture.putalpha(alpha)
                    canvas = Image.new("RGBA", size, (0, 0, 0, 0))
                    canvas.paste(picture, (x, y))
                    layers.append((name, canvas, hidden))

        stack = root.find("stack")
        if stack is None:
            raise SceneError(f"{path}: stack.xml has no stack")
        walk(stack, (0, 0), False, 1.0)
    layers.reverse()
    return size, layers


def label_of(name):
    """An item's display name made from its layer: the part after the last '-', words split at '_'."""
    words = entity_name(name).rsplit("-", 1)[-1].replace("_", " ").strip()
    return words[:1].upper() + words[1:]


def build_layers(path, scene_layers, masks):
    """The scene build's layers: each picture cut to its visible part and placed by its centre."""
    built = []
    for layer, canvas in scene_layers:
        is_background = entity_name(layer.name).startswith("Background")
        box = (0, 0) + canvas.size if is_background else canvas.getchannel("A").getbbox()
        if box is None:
            raise SceneError(f"{path}: layer {layer.name} is empty")
        picture = canvas.crop(box)
        centre = ((box[0] + box[2]) // 2, (box[1] + box[3]) // 2)
        hit = None
        if layer.name in masks:
            hit = art.hit_mask(masks[layer.name].crop(box), picture.size, (0, 0), grow=0)
        elif layer.is_item():
            hit = art.hit_mask(picture, picture.size, (0, 0))
        built.append(build_scenes.BuiltLayer(layer, picture, centre, hit, picture.size))
    return built


def write_strings(data, scene, scene_layers):
    """data/strings/<scene>.txt, and the same English texts for every language folder until translated."""
    given = dict(scene.strings)
    lines = [f"# {scene.name}: written by tools/content/import_ora.py\n"]
    for word, default in DEFAULT_WORDS:
        key = scene.name + word
        lines.append(f"{key} = {given.pop(key, default)}\n")
    named = set()
    for layer, _ in scene_layers:
        key = entity_name(layer.name)
        if layer.is_item() and key not in named:
            named.add(key)
            lines.append(f"{key} = {given.pop(key, label_of(layer.name))}\n")
    lines += [f"{key} = {text}\n" for key, text in given.items()]
    strings = os.path.join(data, "strings")
    folders = [strings] + [os.path.join(strings, d) for d in sorted(os.listdir(strings))
                           if os.path.isdir(os.path.join(strings, d))] if os.path.isdir(strings) else [strings]
    for folder in folders:
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, scene.name + ".txt"), "w", encoding="utf-8", newline="\n") as f:
            f.writelines(lines)


def find_game(argv):
    if "--fernwood" in argv:
        return argv[argv.index("--fernwood") + 1]
    root = os.path.dirname(os.path.dirname(HERE))
    for candidate in (os.path.join(root, "build", b, "fernwood") for b in ("dev", "release", "sanitize")):
        if os.access(candidate, os.X_OK):
            return candidate
    return shutil.which("fernwood")


def import_ora(path, data):
    """Writes the scene into the data folder; returns the scene."""
    sidecar = os.path.splitext(path)[0] + ".scene"
    if os.path.exists(sidecar):
        scene = read_scene(sidecar)
        if scene.layers:
            raise SceneError(f"{sidecar}: the layers come from the picture; give only param and string lines")
    else:
        name = os.path.splitext(os.path.basename(path))[0]
        if not name.isalpha() or not name.islower():
            raise SceneError(f"{path}: the scene is named after the file: one lower-case word (or give a "
                             f"{os.path.basename(sidecar)} with a 'scene <name>' line)")
        scene = Scene(name, path)
    size, layers = read_ora(path)
    if size != (build_scenes.SCREEN_W, build_scenes.SCREEN_H):
        raise SceneError(f"{path}: the picture is {size[0]}x{size[1]}; a scene is "
                         f"{build_scenes.SCREEN_W}x{build_scenes.SCREEN_H}")
    masks = {name[:-len(HIT_SUFFIX)]: canvas for name, canvas, _ in layers if name.endswith(HIT_SUFFIX)}
    scene_layers = []
    for number, (name, canvas, _) in enumerate(layers, 1):
        if name.endswith(HIT_SUFFIX):
            if name[:-len(HIT_SUFFIX)] not in [n for n, _, _ in layers]:
                raise SceneError(f"{path}: hit mask {name} belongs to no layer")
            continue
        scene_layers.append((Layer(name, "ora", {}, f"{path}: layer {number} from the bottom"), canvas))
    scene.layers = [layer for layer, _ in scene_layers]
    build_scenes.check_names(scene)
    scene.path = path
    built = build_layers(path, scene_layers, masks)
    build_scenes.write_scene(os.path.dirname(os.path.abspath(path)), scene, built, data=data)
    write_strings(data, scene, scene_layers)
    return scene


def main(argv):
    args = [a for i, a in enumerate(argv[1:], 1) if not a.startswith("--") and argv[i - 1] != "--fernwood"]
    if len(args) != 2:
        sys.exit(__doc__)
    path, data = args
    try:
        scene = import_ora(path, data)
    except SceneError as e:
        sys.exit(f"import_ora: {e}")
    print(f"import_ora: {path} -> {os.path.join(data, 'scenes', scene.name)} ({len(scene.layers)} layers)")
    if "--no-check" in argv:
        return 0
    game = find_game(argv)
    if not game:
        sys.exit("import_ora: no fernwood executable to check the scene with (give --fernwood EXE)")
    return subprocess.call([game, "--check", "--data-dir", data])


if __name__ == "__main__":
    sys.exit(main(sys.argv))
