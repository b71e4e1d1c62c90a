"""Reader of scene source files (tools/content/scenes/*.scene); the format is described in
docs/scene-sources.md."""

import shlex

# Things the player finds: list items and candidates, inventory items, reusable and instant tools.
ITEM_PREFIXES = ("REQ-", "HDN-", "PCK-", "INV-", "TLZ-", "INS-")


class SceneError(Exception):
    pass


class Layer:
    def __init__(self, name, source, options, where):
        self.name = name          # layer name as exported, without ".png"
        self.source = source      # "svg:...", "emoji:...", "paint:..."
        self.options = options    # key -> text
        self.where = where        # "file:line" for messages

    def is_item(self):
        return any(p in self.name for p in ITEM_PREFIXES)

    def opt(self, key, default=None):
        return self.options.get(key, default)

    def num(self, key, default=None):
        value = self.options.get(key)
        if value is None:
            return default
        try:
            return float(value) if "." in value else int(value)
        except ValueError:
            raise SceneError(f"{self.where}: {key}={value} is not a number")

    def point(self, key):
        value = self.options.get(key)
        if value is None:
            return None
        try:
            x, y = value.split(",")
            return int(x), int(y)
        except ValueError:
            raise SceneError(f"{self.where}: {key}={value} is not a point x,y")


class Scene:
    def __init__(self, name, path):
        self.name = name
        self.path = path
        self.params = []    # (key, value) in file order
        self.format = "txt" # the parameter file's extension: "txt", or "lua" for a scene script
        self.strings = []   # (key, text)
        self.layers = []
        self.effects = []   # (name, Lua text): particle scripts written beside the parameter file
        self.sheets = []    # Layer-like records: animation sheets painted frame by frame


def entity_name(layer_name):
    """The entity name the game derives from a layer name: instance suffix cut, '&' made '/', and
    the set-up markers ('-', '+', '!', 'CMN-', act marker) removed."""
    name = layer_name
    pos = name.find("-m")
    if pos >= 0 and pos + 2 < len(name) and name[pos + 2].isdigit():
        name = name[:pos]
    name = name.replace("&", "/")
    for mark in ("-", "+", "!"):
        if name.startswith(mark):
            name = name[1:]
    name = name.replace("CMN-", "", 1)
    pos = 0
    while True:
        pos = name.find("ACT", pos)
        if pos < 0:
            break
        end = pos + 3
        if end < len(name) and name[end].isdigit():
            while end < len(name) and name[end].isdigit():
                end += 1
            name = name[:pos] + name[end + 1:]
            break
        pos += 1
    return name


def read_scene(path):
    scene = None
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    for number, raw in enumerate(lines, 1):
        where = f"{path}:{number}"
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        word, _, rest = line.partition(" ")
        rest = rest.strip()
        if word == "scene":
            if scene is not None:
                raise SceneError(f"{where}: a second 'scene' line")
            if not rest.isalpha() or not rest.islower():
                raise SceneError(f"{where}: the scene name must be one lower-case word")
            scene = Scene(rest, path)
            continue
        if scene is None:
            raise SceneError(f"{where}: the file must start with 'scene <name>'")
        if word == "format":
            if rest not in ("txt", "lua"):
                raise SceneError(f"{where}: format must be txt or lua")
            scene.format = rest
            continue
        if word in ("param", "string"):
            key, eq, value = rest.partition("=")
            if not eq or not key.strip():
                raise SceneError(f"{where}: expected '{word} key = value'")
            target = scene.params if word == "param" else scene.strings
            target.append((key.strip(), value.strip()))
        elif word == "effect":
            name, _, lua = rest.partition(" ")
            if not name or not lua.strip() or "/" in name or "." in name:
                raise SceneError(f"{where}: expected 'effect <name> <Lua emitter text>'")
            scene.effects.append((name, lua.strip()))
        elif word in ("layer", "sheet"):
            try:
                tokens = shlex.split(rest)
            except ValueError as e:
                raise SceneError(f"{where}: {e}")
            if len(tokens) < 2:
                raise SceneError(f"{where}: expected '{word} <name> <source> [key=value ...]'")
            options = {}
            for token in tokens[2:]:
                key, eq, value = token.partition("=")
                if not eq:
                    raise SceneError(f"{where}: option '{token}' is not key=value")
                options[key] = value
            target = scene.layers if word == "layer" else scene.sheets
            target.append(Layer(tokens[0], tokens[1], options, where))
        else:
            raise SceneError(f"{where}: unknown line kind '{word}'")
    if scene is None:
        raise SceneError(f"{path}: no 'scene' line")
    return scene
