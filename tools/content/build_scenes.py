#!/usr/bin/env python3
"""Builds the demo game's hidden-object scenes from their sources in tools/content/scenes/*.scene.

For each scene it writes what an export from a layered picture would: data/scenes/<name>/<name>.txt
(the parameter file), and data/scenes/<name>/split/ with one PNG per layer, "_hit" masks for items,
"coords.txt" (layer file name and centre position per line, lowest layer first) and texture pages
packing the small layers. It also writes data/strings/items.txt with every item's display name.

Usage: build_scenes.py <repository root> [--preview] [--sources DIR] [scene ...]
  --preview also writes composite pictures of every scene and act to build/content-preview/.
  --sources reads scene sources from DIR in place of those of the same name in tools/content/scenes/
            (to try a scene out into another root without touching data/).
The output depends only on the sources, the clip art and the emoji font: no time stamps, no
unseeded randomness.
"""

import os
import sys

try:
    import PIL  # noqa: F401
except ImportError:
    # The content tools use Debian's python3 with python3-pil; another python3 may come first on PATH.
    if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    sys.exit("build_scenes: the Python imaging library is missing (tools/setup.sh --content installs it)")

import shutil

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "scenes"))

from scenelib import art, clutter_indoor, clutter_outdoor, pack, paint, paint_chapter, rendered  # noqa: E402,F401
from scenelib.source import SceneError, entity_name, read_scene  # noqa: E402

SCREEN_W, SCREEN_H = 1366, 768
PAGE_MAX = 300          # layers no larger than this (both ways) go into texture pages
ITEM_MIN, ITEM_MAX = 36, 150


class BuiltLayer:
    def __init__(self, layer, picture, centre, hit, object_size):
        self.layer = layer
        self.picture = picture
        self.centre = centre
        self.hit = hit
        self.object_size = object_size

    @property
    def file(self):
        return self.layer.name + ".png"


def build_picture(layer):
    kind, _, arg = layer.source.partition(":")
    foot = None
    if kind == "svg":
        obj = art.render_svg(arg)
    elif kind == "emoji":
        try:
            obj = art.render_emoji([int(c, 16) for c in arg.split("+")])
        except ValueError:
            raise SceneError(f"{layer.where}: emoji:{arg} is not a list of hexadecimal code points")
    elif kind == "paint":
        fn = paint.PAINTERS.get(arg)
        if fn is None:
            raise SceneError(f"{layer.where}: no painter named {arg}")
        result = fn(layer.options)
        obj, foot = result if isinstance(result, tuple) else (result, None)
    else:
        raise SceneError(f"{layer.where}: unknown source {layer.source} (svg:, emoji: or paint:)")
    if kind != "paint":
        obj = art.fit(obj, width=layer.num("w"), height=layer.num("h"))
    if layer.opt("flip") == "1":
        obj = obj.transpose(Image.FLIP_LEFT_RIGHT)
        if foot:
            foot = (obj.size[0] - foot[0], foot[1])
    if layer.num("rot"):
        obj = art.rotate(obj, layer.num("rot"))
        foot = None
    if layer.num("shade"):
        obj = art.tint(obj, float(layer.opt("shade")))
    if layer.opt("light"):
        obj = art.light(obj, paint.rgb(layer.opt("light")))
    if layer.opt("wilt") == "1":
        obj = art.wilt(obj)
    return obj, foot


RENDERS = os.path.join(HERE, "renders")


def build_rendered_layer(layer, arg):
    """A layer cut from a scene rendered in 3D (tools/content/renders/<arg>/): the background render, or the
    object named like the layer, where it shows in front, with its shadow."""
    folder = os.path.join(RENDERS, arg)
    size = (SCREEN_W, SCREEN_H)
    try:
        if entity_name(layer.name).startswith("Background"):
            picture = rendered.background(folder, size)
            return BuiltLayer(layer, picture, (SCREEN_W // 2, SCREEN_H // 2), None, picture.size)
        picture, (left, top), hit = rendered.cut(folder, size, layer.name, shadow=layer.is_item())
    except rendered.RenderError as e:
        raise SceneError(f"{layer.where}: {e}")
    w, h = picture.size
    if not layer.is_item() or layer.opt("hit") == "none":
        hit = None
    box = hit.getbbox() if hit else None
    size = (box[2] - box[0], box[3] - box[1]) if box else picture.size
    return BuiltLayer(layer, picture, (left + w // 2, top + h // 2), hit, size)


def build_layer(layer):
    kind, _, arg = layer.source.partition(":")
    if kind == "render":
        return build_rendered_layer(layer, arg)
    obj, foot = build_picture(layer)
    shadow = layer.opt("shadow", "drop" if layer.is_item() else "none")
    if shadow not in ("drop", "contact", "none"):
        raise SceneError(f"{layer.where}: shadow={shadow} (drop, contact or none)")
    if shadow == "none":
        picture, box = obj, (0, 0) + obj.size
    else:
        picture, box, _ = art.with_shadow(obj, shadow)
    if foot is None:
        foot = (obj.size[0] // 2, obj.size[1])
    foot = (box[0] + foot[0], box[1] + foot[1])
    w, h = picture.size
    at, centre = layer.point("at"), layer.point("centre")
    if at:
        left, top = at[0] - foot[0], at[1] - foot[1]
    elif centre:
        left, top = centre[0] - w // 2, centre[1] - h // 2
    else:
        left, top = SCREEN_W // 2 - w // 2, SCREEN_H // 2 - h // 2
    if left < 0 or top < 0 or left + w > SCREEN_W or top + h > SCREEN_H:
        raise SceneError(f"{layer.where}: {layer.name} ({w}x{h} at {left},{top}) reaches outside the "
                         f"{SCREEN_W}x{SCREEN_H} screen")
    hit = None
    if layer.is_item() and layer.opt("hit", "auto") != "none" and (shadow != "none" or layer.opt("hit") == "grow"):
        hit = art.hit_mask(obj, picture.size, box)
    if layer.is_item():
        biggest = max(obj.size)
        if not ITEM_MIN <= biggest <= ITEM_MAX:
            print(f"build_scenes: note: {layer.where}: {layer.name} is {obj.size[0]}x{obj.size[1]} pixels")
    return BuiltLayer(layer, picture, (left + w // 2, top + h // 2), hit, obj.size)


def bake_into_backgrounds(built):
    """Scenery marked bake=1 is painted onto its group's background picture instead of being a layer of its
    own (it then lies behind every other layer): clutter nobody clicks costs no file of its own."""
    kept = []
    background = None
    for b in built:
        if entity_name(b.layer.name).startswith("Background"):
            background = b
        if b.layer.opt("bake") != "1":
            kept.append(b)
            continue
        if b.layer.is_item() or "-" in b.layer.name or background is None:
            raise SceneError(f"{b.layer.where}: only plain scenery can be baked into the background")
        bw, bh = background.picture.size
        w, h = b.picture.size
        left = b.centre[0] - w // 2 - (background.centre[0] - bw // 2)
        top = b.centre[1] - h // 2 - (background.centre[1] - bh // 2)
        background.picture = background.picture.copy()
        background.picture.alpha_composite(b.picture, (left, top))
    return kept


def check_names(scene):
    seen = {}
    for layer in scene.layers:
        name = layer.name
        if "." in name or "," in name or "/" in name:
            raise SceneError(f"{layer.where}: layer name {name} may not hold '.', ',' or '/'")
        pos = name.find("-m")
        if "-m" in name[pos + 2:] if pos >= 0 else False:
            raise SceneError(f"{layer.where}: only the instance suffix may contain '-m' ({name})")
        if name in seen:
            raise SceneError(f"{layer.where}: layer {name} given twice")
        seen[name] = layer
    first = scene.layers[0] if scene.layers else None
    if first is None or entity_name(first.name) != "Background":
        raise SceneError(f"{scene.path}: the first layer must be the Background")
    # Saved entities are matched to layers by name or by the part after the last '-': keep that
    # part unique among the scene's entities.
    tails = {}
    for layer in scene.layers:
        ent = entity_name(layer.name)
        if "-" not in ent:
            continue
        tail = ent[ent.rfind("-"):]
        if "TUT" in ent:
            # A tutorial step ends like its target; a restore tells them apart by their order.
            target = ent[ent.find("-") + 1:]
            if tails.get(tail) != target:
                raise SceneError(f"{layer.where}: tutorial step {ent} must come after its target {target}")
            continue
        other = tails.setdefault(tail, ent)
        if other != ent:
            raise SceneError(f"{layer.where}: {ent} and {other} end alike ('{tail}'); saved games "
                             "could not tell them apart")


def item_labels(scene):
    labels = []
    known = {}
    for layer in scene.layers:
        if not layer.is_item():
            continue
        key = entity_name(layer.name)
        label = layer.opt("label")
        if label:
            if key in known and known[key] != label:
                raise SceneError(f"{layer.where}: {key} has two labels")
            if key not in known:
                known[key] = label
                labels.append((key, label))
    for layer in scene.layers:
        if layer.is_item() and entity_name(layer.name) not in known:
            raise SceneError(f"{layer.where}: item {layer.name} has no label=")
    return labels


def save_png(img, path, opaque=False):
    if opaque:
        img = img.convert("RGB")
    img.save(path, optimize=True)


def write_scene(root, scene, built, data=None):
    """Writes the scene's folder under data (default: the repository's data/): layer pictures, hit masks,
    coords.txt, texture pages and the parameter file."""
    folder = os.path.join(data or os.path.join(root, "data"), "scenes", scene.name)
    split = os.path.join(folder, "split")
    if os.path.isdir(split):
        shutil.rmtree(split)
    os.makedirs(split)
    rel_split = f"scenes/{scene.name}/split/"
    coords = []
    small = []
    for b in built:
        opaque = b.picture.getchannel("A").getextrema()[0] == 255
        save_png(b.picture, os.path.join(split, b.file), opaque=opaque)
        if b.hit is not None:
            save_png(b.hit, os.path.join(split, b.layer.name + "_hit.png"))
        coords.append(f"{b.file},{b.centre[0]},{b.centre[1]}\n")
        w, h = b.picture.size
        if w <= PAGE_MAX and h <= PAGE_MAX and entity_name(b.layer.name) != "Background":
            small.append((rel_split + b.file, b.picture))
    with open(os.path.join(split, "coords.txt"), "w", newline="\n") as f:
        f.writelines(coords)
    for n, items in enumerate(pack.pack(small)):
        image_name = f"texturePage{n}.png"
        save_png(pack.page_image(items), os.path.join(split, image_name))
        with open(os.path.join(split, f"texturePage{n}.txt"), "w", newline="") as f:
            f.write(pack.page_text(rel_split + image_name, items))
    source = os.path.relpath(scene.path, root)
    for ext in ("txt", "lua"):
        stale = os.path.join(folder, f"{scene.name}.{ext}")
        if ext != scene.format and os.path.exists(stale):
            os.remove(stale)
    with open(os.path.join(folder, f"{scene.name}.{scene.format}"), "w", newline="\n") as f:
        f.write(f"-- {scene.name}: scene parameters (written by tools/content/build_scenes.py from {source})\n")
        if scene.format == "lua":
            # A scene script: the game reads its entries as settings; the braces are ignored lines.
            f.write("{\n")
        for key, value in scene.params:
            if "," in value or "\n" in value:
                value = '"' + value + '"'
            f.write(f"{key} = {value},\n")
        if scene.format == "lua":
            f.write("}\n")


def write_effects(root, scene):
    """The scene's particle scripts and animation sheets, written beside its parameter file: a layer finds
    the script or animation named after it (without its kind)."""
    folder = os.path.join(root, "data", "scenes", scene.name)
    source = os.path.relpath(scene.path, root)
    for name, lua in scene.effects:
        with open(os.path.join(folder, name + ".lua"), "w", newline="\n") as f:
            f.write(f"-- {name}: written by tools/content/build_scenes.py from {source}\n")
            f.write(lua + "\n")
    for sheet in scene.sheets:
        kind, _, arg = sheet.source.partition(":")
        fn = paint.PAINTERS.get(arg) if kind == "paint" else None
        if fn is None:
            raise SceneError(f"{sheet.where}: a sheet is painted: paint:<painter>")
        frames = fn(sheet.options)
        fw, fh = frames[0].size
        strip = Image.new("RGBA", (fw * len(frames), fh), (0, 0, 0, 0))
        for n, frame in enumerate(frames):
            strip.alpha_composite(frame, (n * fw, 0))
        save_png(strip, os.path.join(folder, sheet.name + ".png"))
        order = [int(c) for c in sheet.opt("order", "").split(",") if c.strip()] or list(range(len(frames)))
        image = f"scenes/{scene.name}/{sheet.name}.png"
        lines = [f"<!-- {sheet.name}: written by tools/content/build_scenes.py from {source} -->",
                 f'<animations image="{image}" frameWidth="{fw}" frameHeight="{fh}" '
                 f'frameMs="{sheet.num("ms", 120)}">', '  <animation name="main">']
        lines += [f'    <frame cell="{c}"/>' for c in order]
        lines += ["  </animation>", "</animations>", ""]
        with open(os.path.join(folder, sheet.name + ".xml"), "w", newline="\n") as f:
            f.write("\n".join(lines))


def act_of(name):
    """The act number a layer name's act marker gives, or None."""
    pos = name.find("ACT")
    while pos >= 0:
        end = pos + 3
        digits = ""
        while end < len(name) and name[end].isdigit():
            digits += name[end]
            end += 1
        if digits:
            return int(digits)
        pos = name.find("ACT", pos + 1)
    return None


def write_previews(root, scene, built):
    out = os.path.join(root, "build", "content-preview")
    os.makedirs(out, exist_ok=True)
    acts = sorted({a for a in (act_of(b.layer.name) for b in built) if a is not None}) or [1]
    groups = []
    for b in built:
        if entity_name(b.layer.name) == "Background":
            groups.append([])
        groups[-1].append(b)
    for act in acts:
        for g, members in enumerate(groups):
            canvas = Image.new("RGBA", (SCREEN_W, SCREEN_H), (0, 0, 0, 255))
            layers = (groups[0] if g else []) + members
            for b in layers:
                a = act_of(b.layer.name)
                if (a is not None and a != act) or b.layer.name.startswith("-"):
                    continue  # another act's, or hidden until an item reveals it
                w, h = b.picture.size
                canvas.alpha_composite(b.picture, (b.centre[0] - w // 2, b.centre[1] - h // 2))
            canvas.convert("RGB").save(os.path.join(out, f"{scene.name}-act{act}-group{g}.png"))
            marked = canvas.copy()
            d = ImageDraw.Draw(marked)
            for b in members:
                a = act_of(b.layer.name)
                if not b.layer.is_item() or (a is not None and a != act):
                    continue
                w, h = b.picture.size
                x0, y0 = b.centre[0] - w // 2, b.centre[1] - h // 2
                d.rectangle((x0, y0, x0 + w, y0 + h), outline=(255, 0, 0))
                d.text((x0, y0 - 10), entity_name(b.layer.name), fill=(255, 255, 0))
            marked.convert("RGB").save(os.path.join(out, f"{scene.name}-act{act}-group{g}-marked.png"))


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    root = os.path.abspath(argv[1])
    preview = "--preview" in argv[2:]
    art.set_cache_dir(os.path.join(root, "build", "content-cache", "svg"))
    source_dir = os.path.join(HERE, "scenes")
    sources = {n: os.path.join(source_dir, n) for n in os.listdir(source_dir) if n.endswith(".scene")}
    rest = argv[2:]
    if "--sources" in rest:
        # Scenes found there replace those of the same name; the others still give their strings.
        at = rest.index("--sources")
        if at + 1 >= len(rest):
            sys.exit("build_scenes: --sources needs a folder")
        other = os.path.abspath(rest[at + 1])
        sources.update({n: os.path.join(other, n) for n in os.listdir(other) if n.endswith(".scene")})
        del rest[at:at + 2]
    strings = []
    only = [a for a in rest if not a.startswith("--")]
    try:
        for n in sorted(sources):
            scene = read_scene(sources[n])
            check_names(scene)
            labels = item_labels(scene)
            strings.append((scene, labels))
            if only and scene.name not in only:
                continue
            print(f"build_scenes: {scene.name}")
            built = bake_into_backgrounds([build_layer(layer) for layer in scene.layers])
            write_scene(root, scene, built)
            write_effects(root, scene)
            if preview:
                write_previews(root, scene, built)
    except SceneError as e:
        sys.exit(f"build_scenes: {e}")
    os.makedirs(os.path.join(root, "data", "strings"), exist_ok=True)
    with open(os.path.join(root, "data", "strings", "items.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("# Display names of the hidden-object scenes' items, and the find list's words for each scene.\n")
        f.write("# Written by tools/content/build_scenes.py from tools/content/scenes/*.scene: edit those.\n")
        for scene, labels in strings:
            f.write(f"\n# {scene.name}\n")
            for key, text in scene.strings:
                f.write(f"{key} = {text}\n")
            for key, text in labels:
                f.write(f"{key} = {text}\n")


if __name__ == "__main__":
    main(sys.argv)
