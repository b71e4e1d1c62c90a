#!/usr/bin/env python3
"""Checks the GUI layouts, the application settings and the string tables of a data folder.

    python3 tools/checks/check_layouts.py <data folder>

Reads every layout under gui/layouts/ with the same tokenising rules as the game (blanks, '#' comments, key and
value entries, include, styleDefine, styleUse) and reports, one line each, naming the file:
- a type word that is no registered menu or element type (often a value written without '=' or quotes),
- unbalanced braces, a styleUse of an undefined style, an include that cannot be read,
- an attribute that the element type does not read,
- a file a layout names (include, images, scripts, fonts as their .mvec file) that does not exist,
- a text key that no string table under strings/ defines,
- a layout the game opens by name that is missing, or lacks a window or element the game looks up by name,
- a key in appSettings.txt that the game does not read, or a sound or picture it names that does not exist.
Exits 1 when anything was reported. Standard library only.
"""

import os
import re
import sys

# ----------------------------------------------------------------------------------------------------------
# What the game knows

MENU_TYPES = {
    "hxCHOGConfirmMenu", "hxCHOGMainMenu", "hxCHOGOptionsMenu", "hxCHOGHighScoresMenu", "hxCHOGChoosePlayerMenu",
    "hxCHOGNewPlayerMenu", "hxCHOGInfoBoxMenu", "hxCHOGCreditsMenu", "hxCHOGConversationPanel", "hxCHOGQuitMenu",
    "hxCHOGStoryPanel", "hxCHOGGUI", "hxCHOGPauseMenu", "hxCHOGMiniGameGUI", "hxCHOGWellDoneScreen",
    "hxCHOGSplashScreens", "hxCHOGScreenFade", "hxCHOGTutorialDialogue", "hxCHOGCollectInventoryScreen",
    "hxCHOGLanguageMenu", "hxCHOGJournal", "hxCHOGScreenCrack", "hxCHOGAdvertMenu", "hxCHOGMoviePanel",
    "CEndScreenGUI", "CSecondaryGUI", "CSkillGameScreen", "CEndOfRoundScoreWindow", "CCongratsScreen",
}
# The title's screens read keys of their own; their attributes are not checked.
MENUS_WITH_OWN_KEYS = {"CEndScreenGUI", "CSecondaryGUI", "CSkillGameScreen", "CEndOfRoundScoreWindow",
                       "CCongratsScreen"}

COMMON_KEYS = {"name", "xPos", "yPos", "width", "height", "fadeAlphaPercentage", "layer"}
TEXT_KEYS = {"text", "font", "lineSize", "textHFormatting"}
STEREO_KEYS = {"topScreen", "stereoDepthPercent"}
BUTTON_KEYS = {"imageUp", "imageOver", "imageDown", "shortcutKey"} | STEREO_KEYS
CHECK_KEYS = TEXT_KEYS | {"textXOff", "textYOff", "textWidth", "textHeight", "imageOff", "imageOffOver", "imageOn",
                          "imageOnOver"}
ELEMENT_KEYS = {
    "Panel": {"image", "hitMap"} | STEREO_KEYS,
    "TextBox": TEXT_KEYS | STEREO_KEYS,
    "Button": BUTTON_KEYS,
    "TextButton": BUTTON_KEYS | TEXT_KEYS | {"textXOff", "textYOff"},
    "DelayedTextButton": BUTTON_KEYS | TEXT_KEYS | {"textXOff", "textYOff", "imageFill", "fillXOff", "fillYOff",
                                                    "fillDelaySecs", "fillEmptyU", "fillEmptyV", "startsFull",
                                                    "invertBar"},
    "CheckBox": CHECK_KEYS,
    "RadioButton": CHECK_KEYS | {"radioGroup", "radioValue"},
    "Slider": TEXT_KEYS | {"textXOff", "textYOff", "imageBarLeft", "imageBarMid", "imageBarRight", "imageKnob",
                           "imageKnobActive"},
    "AnimatedPanel": {"script"},
    "ParticlePanel": {"lua"},
    "MoviePanel": {"movie"},
    "FlashingSkillPanel": {"imageOn", "imageOff", "itemIndex", "scoreValue", "scoreParticle"} | STEREO_KEYS,
}
BUTTON_TYPES = {"Button", "TextButton", "DelayedTextButton"}
TEXT_BUTTON_TYPES = {"TextButton", "DelayedTextButton"}
# Attribute keys whose value is a file in the data folder.
FILE_KEYS = {"image", "imageUp", "imageOver", "imageDown", "imageFill", "imageOff", "imageOffOver", "imageOn",
             "imageOnOver", "imageBarLeft", "imageBarMid", "imageBarRight", "imageKnob", "imageKnobActive", "script",
             "lua", "movie", "scoreParticle"}
INT_KEYS = {"xPos", "yPos", "width", "height", "fadeAlphaPercentage", "layer", "lineSize", "hitMap", "topScreen",
            "stereoDepthPercent", "textXOff", "textYOff", "textWidth", "textHeight", "fillXOff", "fillYOff",
            "fillDelaySecs", "fillEmptyU", "fillEmptyV", "radioGroup"}


def numbered(fmt, first, last, kind):
    return [(fmt % n, kind) for n in range(first, last + 1)]


# Layouts the game opens by name: (path, menu or element type of the window, window name, [(element, kinds)]).
# kinds is a set of acceptable type words. Optional elements are not listed.
BUTTON = BUTTON_TYPES
TEXT_BUTTON = TEXT_BUTTON_TYPES
TEXT_BOX = {"TextBox"}
CONTRACTS = [
    ("gui/layouts/misc/splashSequence.txt", "hxCHOGSplashScreens", "SplashScreensWindow",
     [("SplashScreen1", BUTTON)]),
    ("gui/layouts/misc/screenFade.txt", "hxCHOGScreenFade", "ScreenFadeWindow",
     [("TopScreenFade", TEXT_BOX), ("SavingDataMessage", TEXT_BOX)]),
    ("gui/layouts/menus/mainMenu.txt", "hxCHOGMainMenu", "MainMenuWindow",
     [("MainMenuWelcomeMessage", TEXT_BOX), ("MainMenuNewGameButton", BUTTON), ("MainMenuContinueButton", BUTTON),
      ("MainMenuChoosePlayerButton", BUTTON), ("MainMenuHighScoresButton", BUTTON),
      ("MainMenuOptionsButton", BUTTON)]),
    ("gui/layouts/menus/quitGameMenu.txt", "hxCHOGQuitMenu", "QuitGameMenuWindow",
     [("QuitConfirmYesButton", BUTTON), ("QuitConfirmNoButton", BUTTON)]),
    ("gui/layouts/menus/infoBox.txt", "hxCHOGInfoBoxMenu", "InfoBoxWindow",
     [("InfoBoxButton", BUTTON), ("InfoBoxTitle", TEXT_BOX), ("InfoBoxMessage", TEXT_BOX)]),
    ("gui/layouts/menus/choosePlayerMenu.txt", "hxCHOGChoosePlayerMenu", "ChoosePlayerMenuWindow",
     [("ChoosePlayerProfile0", TEXT_BUTTON), ("ChoosePlayerOKButton", BUTTON), ("ChoosePlayerNewButton", BUTTON),
      ("ChoosePlayerDeleteButton", BUTTON)]),
    ("gui/layouts/menus/newPlayerMenu.txt", "hxCHOGNewPlayerMenu", "NewPlayerMenuWindow",
     [("NewPlayerOkButton", BUTTON), ("NewPlayerCancelButton", BUTTON), ("NewPlayerRadioCasual", {"RadioButton"}),
      ("NewPlayerRadioChallenge", {"RadioButton"}), ("NewPlayerTextField", TEXT_BUTTON)]),
    ("gui/layouts/menus/confirmMenu.txt", "hxCHOGConfirmMenu", "ConfirmMenuWindow",
     [("ConfirmMenuTitle", TEXT_BOX), ("ConfirmMenuMessage", TEXT_BOX), ("ConfirmYesButton", BUTTON),
      ("ConfirmNoButton", BUTTON)]),
    ("gui/layouts/menus/highScores.txt", "hxCHOGHighScoresMenu", "HighScoresWindow",
     [("HighScoresCloseButton", BUTTON)] + numbered("HighScoresName%d", 0, 9, TEXT_BOX)
     + numbered("HighScoresScore%d", 0, 9, TEXT_BOX)),
    ("gui/layouts/menus/optionsMenu.txt", "hxCHOGOptionsMenu", "OptionsMenuWindow",
     [("OptionsSfxVolumeSlider", {"Slider"}), ("OptionsMusicVolumeSlider", {"Slider"}),
      ("OptionsDoneButton", BUTTON), ("OptionsCreditsButton", BUTTON)]),
    ("gui/layouts/menus/creditsScreen.txt", "hxCHOGCreditsMenu", "CreditsScreenWindow",
     [("CreditsScreenDoneButton", BUTTON), ("CreditsText0", TEXT_BOX)]),
    ("gui/layouts/game/pauseMenu.txt", "hxCHOGPauseMenu", "PauseMenuWindow",
     [("PauseContinueButton", BUTTON), ("PauseOptionsButton", BUTTON), ("PauseQuitButton", BUTTON)]),
    ("gui/layouts/game/hintDialogue.txt", None, "hintDialoguePanel", [("hintDialogueText", TEXT_BOX)]),
    ("gui/layouts/game/collectInventory.txt", "hxCHOGCollectInventoryScreen", "CollectInventoryWindow",
     [("CollectInventoryItemGraphic", {"Panel"}), ("CollectInventoryTxt", TEXT_BOX),
      ("CollectInventoryDoneButton", BUTTON)]),
    ("gui/layouts/game/rollOverDialogue.txt", None, None, [("rollOverText", TEXT_BOX)]),
    # The demo scenes' in-game GUI: the find list's twelve slots and its single-item line.
    ("gui/layouts/game/hogGUI.txt", "hxCHOGGUI", "HOGGUI",
     [("GUIHintButton", {"DelayedTextButton"}), ("HOGGUIOptionsButton", BUTTON), ("HOGGUIBackground", {"Panel"}),
      ("HOGGUIListPanel", {"Panel"}), ("HOGGUIInvPanel", {"Panel"}), ("singleItem", TEXT_BOX)]
     + numbered("item%d", 1, 12, TEXT_BOX)),
]
# Layout fragments for include: style definitions shared by several layouts.
SHARED_FOLDER = "gui/layouts/shared/"
# Windows that must have a backing picture ("fadeAlphaPercentage" of 1 or more).
NEEDS_BACKING = {"ScreenFadeWindow", "TopScreenFade", "HOGGUIBackground", "HOGGUIListPanel", "HOGGUIInvPanel"}
# Numbered elements that the game counts from a first number until one is missing: no gaps allowed.
NUMBERED_SERIES = ["SplashScreen%d", "ChoosePlayerProfile%d", "item%d", "inv%d", "invCount%d", "CreditsText%d",
                   "AdvertPlayButton%d"]

# Keys of appSettings.txt: name → kind ("string", "int", "colour", "sound", "scene").
SETTINGS_KEYS = {
    "firstScene": "scene", "autoTest": "string", "listCol": "colour", "collectedCol": "colour",
    "obscuredCol": "colour", "instInvCol": "colour", "wellDoneImageBase": "string", "wellDoneNumImages": "int",
    "wellDoneSoundBase": "string", "wellDoneNumSounds": "int", "wellDoneTimeoutSecs": "int",
}
for _key in ("sfxCollectHOGList", "sfxSkillGame", "sfxJigsawDropInPlace", "sfxJigsawDropMiss", "sfxFlipsawPlacePiece",
             "sfxRotateTurnPiece", "sfxPairsTurnCard", "sfxPairsMatchCards", "sfxPairsNoMatch", "sfxDiffFindDiff",
             "sfxDiffMissedClick", "sfxJtdFindNextDot"):
    SETTINGS_KEYS[_key] = "sound"
for _n in range(10):
    SETTINGS_KEYS["highName%d" % _n] = "string"
    SETTINGS_KEYS["highScore%d" % _n] = "int"

# ----------------------------------------------------------------------------------------------------------
# Reporting


class Report:
    def __init__(self):
        self.problems = []

    def __call__(self, where, message):
        self.problems.append(f"{where}: {message}")


# ----------------------------------------------------------------------------------------------------------
# The layout tokeniser

EMPTY_MARK = "\x07"


def is_blank(byte):
    return byte <= 0x20 or byte >= 0x80


class Tokeniser:
    """Reads one layout file (and its includes) into a token list of (key, value or None, file, line)."""

    def __init__(self, data_dir, report, wide_screen):
        self.data_dir = data_dir
        self.report = report
        self.wide_screen = wide_screen
        self.styles = {}
        self.tokens = []
        self.files = []

    def read_file(self, relative, where, line):
        path = os.path.join(self.data_dir, relative)
        if self.wide_screen:
            variant = relative[:relative.rfind(".")] + "_ws.txt" if "." in relative else relative + "_ws.txt"
            if os.path.isfile(os.path.join(self.data_dir, variant)):
                relative, path = variant, os.path.join(self.data_dir, variant)
        if relative in self.files:
            self.report(f"{where}:{line}", f"include of {relative} includes itself")
            return
        try:
            with open(path, "rb") as handle:
                data = handle.read()
        except OSError:
            self.report(f"{where}:{line}" if where else relative, f"cannot read layout file {relative}")
            return
        if data.startswith(b"#"):
            self.report(f"{relative}:1", "a '#' at the very start of a file is not a comment: "
                                         "begin the file with an empty line")
        self.files.append(relative)
        self.tokenise(data, relative)
        self.files.pop()

    def tokenise(self, data, relative):
        entries = list(self.entries(data))
        i = 0
        while i < len(entries):
            key, value, line = entries[i]
            i += 1
            if key == "include" and value is not None:
                self.read_file(value.replace(EMPTY_MARK, ""), relative, line)
            elif key == "styleDefine" and value is not None:
                style = {}
                while i < len(entries) and entries[i][0] != "}":
                    k, v, _ = entries[i]
                    i += 1
                    if k in ("", "{"):
                        continue
                    style[k] = "" if v in (None, EMPTY_MARK) else v
                if i < len(entries):
                    i += 1
                else:
                    self.report(f"{relative}:{line}", f'styleDefine "{value}" has no closing }}')
                if value in self.styles:
                    self.report(f"{relative}:{line}", f'style "{value}" is defined twice; the first one is kept')
                else:
                    self.styles[value] = style
            elif key:
                self.tokens.append((key, value, relative, line))

    @staticmethod
    def entries(data):
        """Yields (key, value or None, line number) for each entry of the file's bytes."""
        n = len(data)
        pos = 0

        def line_of(p):
            return data.count(b"\n", 0, p) + 1

        def skip(p):
            while p < n:
                c = data[p]
                if is_blank(c):
                    p += 1
                elif c == ord("#") and p > 0 and is_blank(data[p - 1]):
                    while p < n and data[p] != ord("\n"):
                        p += 1
                else:
                    break
            return p

        def read_value(p):
            p = skip(p)
            if p < n and data[p] == ord('"'):
                end = data.find(b'"', p + 1)
                if end < 0:
                    end = n
                text = data[p + 1:end]
                p = end + 1
            else:
                start = p
                while p < n and not is_blank(data[p]):
                    p += 1
                text = data[start:p]
                if p < n:
                    p += 1
            value = text.decode("latin-1")
            return (value if value else EMPTY_MARK), p

        while True:
            pos = skip(pos)
            if pos >= n:
                return
            start = pos
            while pos < n and not is_blank(data[pos]) and data[pos] not in (ord("="), ord('"')):
                pos += 1
            key = data[start:pos].decode("latin-1")
            line = line_of(start)
            pos = skip(pos)
            value = None
            if pos < n and data[pos] == ord("="):
                value, pos = read_value(pos + 1)
            elif pos < n and (data[pos] == ord('"') or ord("0") <= data[pos] <= ord("9")):
                value, pos = read_value(pos)
            elif key == "" and pos < n:
                # A lone quote or similar that starts no key: step over it so the reader always advances.
                pos += 1
            yield key, value, line


# ----------------------------------------------------------------------------------------------------------
# The window tree


class Window:
    def __init__(self, type_word, where):
        self.type = type_word
        self.where = where
        self.attributes = {}
        self.attribute_where = {}
        self.children = []

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()


def build(tokens, styles, relative, report):
    """Builds the window tree from the token list; returns the top window or None."""
    pos = 0
    top = None
    while pos < len(tokens):
        key, value, where, line = tokens[pos]
        if value is not None:
            report(f"{where}:{line}", f'entry "{key}" before the first type word is ignored')
            pos += 1
            continue
        if key in ("{", "}"):
            report(f"{where}:{line}", f'"{key}" outside any element')
            pos += 1
            continue
        if key not in MENU_TYPES and key not in ELEMENT_KEYS:
            report(f"{where}:{line}", f'unknown type word "{key}" (a value needs "=" or quotes?)')
            pos += 1
            continue
        window, pos = build_window(tokens, pos, styles, report)
        if top is None:
            top = window
        else:
            report(f"{where}:{line}", f'a second top-level window "{key}" is never built')
    return top


def build_window(tokens, pos, styles, report):
    key, _, where, line = tokens[pos]
    window = Window(key, f"{where}:{line}")
    pos += 1
    if pos >= len(tokens) or tokens[pos][0] != "{":
        report(f"{where}:{line}", f'"{key}" must be followed by a block in braces')
        return window, pos
    pos += 1
    while pos < len(tokens):
        k, v, w, l = tokens[pos]
        if k == "{":
            report(f"{w}:{l}", "unexpected {")
            pos += 1
        elif k == "}":
            return window, pos + 1
        elif v is None:
            if k in MENU_TYPES or k in ELEMENT_KEYS:
                child, pos = build_window(tokens, pos, styles, report)
                window.children.append(child)
            else:
                report(f"{w}:{l}", f'unknown type word "{k}" (a value needs "=" or quotes?)')
                pos += 1
        elif k == "styleUse":
            style = styles.get(v)
            if style is None:
                report(f"{w}:{l}", f'style "{v}" is not defined')
            else:
                for sk, sv in style.items():
                    window.attributes[sk] = sv
                    window.attribute_where[sk] = f"{w}:{l}"
            pos += 1
        else:
            window.attributes[k] = "" if v == EMPTY_MARK else v
            window.attribute_where[k] = f"{w}:{l}"
            pos += 1
    report(window.where, f'"{key}" block has no closing }}')
    return window, pos


# ----------------------------------------------------------------------------------------------------------
# Checks


def read_string_keys(data_dir, report):
    keys = set()
    folder = os.path.join(data_dir, "strings")
    if not os.path.isdir(folder):
        report("strings/", "no string tables")
        return keys
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".txt"):
            continue
        with open(os.path.join(folder, name), "rb") as handle:
            for number, raw in enumerate(handle.read().decode("utf-8", "replace").split("\n"), 1):
                line = raw.strip()
                if not line or line.startswith("#"):
                    continue
                if "=" not in line:
                    report(f"strings/{name}:{number}", "line has no '='")
                    continue
                keys.add(line.split("=", 1)[0].strip())
    return keys


def exists(data_dir, relative):
    return os.path.isfile(os.path.join(data_dir, relative))


def font_file(name):
    return (name[:name.rfind(".")] if "." in name else name) + ".mvec"


def check_window_attributes(window, data_dir, string_keys, report):
    known = set(COMMON_KEYS)
    if window.type in ELEMENT_KEYS:
        known |= ELEMENT_KEYS[window.type]
    for key, value in window.attributes.items():
        where = window.attribute_where[key]
        if window.type not in MENUS_WITH_OWN_KEYS and key not in known:
            report(where, f'"{window.type}" does not read "{key}"')
            continue
        if key in INT_KEYS and not re.match(r"^\s*[-+]?\d", value):
            report(where, f'"{key}" must be a whole number, not "{value}"')
        if key in FILE_KEYS and value and not exists(data_dir, value):
            report(where, f'"{key}" names {value}, which does not exist')
        if key == "font" and value and not exists(data_dir, font_file(value)):
            report(where, f'"font" {value} needs the file {font_file(value)}, which does not exist')
        if key == "text" and value and value not in string_keys:
            report(where, f'text key "{value}" is in no string table')
        if key == "textHFormatting" and value not in ("left", "right", "centre", "center"):
            report(where, f'"textHFormatting" "{value}" centres the text; write left, right or centre')
        if key == "shortcutKey" and len(value) != 1:
            report(where, '"shortcutKey" must be exactly one character')
        if key in ("startsFull", "invertBar", "radioValue") and value not in ("true", "false"):
            report(where, f'"{key}" is "true" or "false"')
    if window.type in BUTTON_TYPES and "imageUp" in window.attributes:
        for state in ("imageOver", "imageDown"):
            if state not in window.attributes:
                report(window.where, f'button "{window.attributes.get("name", "")}" has no {state}: '
                                     "it disappears in that state")
    if window.attributes.get("name") in NEEDS_BACKING:
        try:
            backing = int(re.match(r"^\s*([-+]?\d+)", window.attributes.get("fadeAlphaPercentage", "0")).group(1))
        except (AttributeError, ValueError):
            backing = 0
        if backing < 1:
            report(window.where, f'"{window.attributes["name"]}" needs a backing picture (fadeAlphaPercentage >= 1)')


def check_layout(data_dir, relative, string_keys, report):
    """Checks one layout file as the game would open it; returns the top window or None."""
    tokeniser = Tokeniser(data_dir, report, wide_screen=relative.endswith("_ws.txt"))
    tokeniser.read_file(relative, "", 0)
    if relative.startswith(SHARED_FOLDER):
        # Files that are only included (shared style definitions) are checked where they are included.
        return None
    top = build(tokeniser.tokens, tokeniser.styles, relative, report)
    if top is None:
        report(relative, "holds no window")
        return None
    for window in top.walk():
        check_window_attributes(window, data_dir, string_keys, report)
    names = [w.attributes.get("name") for w in top.walk()]
    for series in NUMBERED_SERIES:
        numbers = sorted(int(m.group(1)) for n in names if n for m in [re.fullmatch(re.escape(series).replace(
            "%d", r"(\d+)"), n)] if m)
        if numbers:
            expected = list(range(numbers[0], numbers[0] + len(numbers)))
            if numbers != expected or numbers[0] not in (0, 1):
                report(relative, f'elements "{series}" are numbered {numbers}: the game stops at the first gap')
    radio_groups = {}
    for window in top.walk():
        if window.type == "RadioButton":
            group = window.attributes.get("radioGroup", "0")
            radio_groups.setdefault(group, []).append(window)
    for group, buttons in radio_groups.items():
        selected = [b for b in buttons if b.attributes.get("radioValue") == "true"]
        if len(selected) > 1:
            report(relative, f"radio group {group} starts with {len(selected)} buttons selected")
    return top


def check_contracts(data_dir, trees, report):
    for relative, window_type, window_name, elements in CONTRACTS:
        variants = [r for r in (relative, relative[:-4] + "_ws.txt", relative[:-4] + "NoAd.txt") if r in trees]
        if relative not in trees:
            report(relative, "is missing: the game opens it by this name")
            continue
        for variant in variants:
            top = trees[variant]
            if top is None:
                continue
            if window_type is not None and top.type != window_type:
                report(variant, f'top window is "{top.type}", the game needs "{window_type}"')
            if window_name is not None and top.attributes.get("name") != window_name:
                report(variant, f'top window must be named "{window_name}"')
            found = {}
            for window in top.walk():
                found.setdefault(window.attributes.get("name"), window)
            for name, kinds in elements:
                window = found.get(name)
                if window is None:
                    report(variant, f'has no element "{name}"')
                elif window.type not in kinds:
                    report(variant, f'"{name}" is a {window.type}, the game needs one of {sorted(kinds)}')


def parse_settings(data):
    """The settings text format: `key = value,` entries; the first definition of a key wins."""
    settings = {}
    n, pos = len(data), 0
    while pos < n:
        key = []
        while pos < n and data[pos] not in "=\n":
            if data[pos] not in " \t":
                key.append(data[pos])
            pos += 1
        if pos >= n or data[pos] == "\n":
            pos += 1
            continue
        pos += 1
        while pos < n and data[pos] in " \t\r\n":
            pos += 1
        if pos < n and data[pos] == '"':
            end = data.find('"', pos + 1)
            end = n if end < 0 else end
            value = data[pos + 1:end]
            comma = data.find(",", end)
            pos = n if comma < 0 else comma + 1
        else:
            comma = data.find(",", pos)
            end = n if comma < 0 else comma
            value = data[pos:end]
            pos = end + 1
        name = "".join(key)
        if not name.startswith("--") and name not in settings:
            settings[name] = value
    return settings


def check_settings(data_dir, report):
    path = os.path.join(data_dir, "appSettings.txt")
    if not os.path.isfile(path):
        report("appSettings.txt", "is missing")
        return
    with open(path, "rb") as handle:
        settings = parse_settings(handle.read().decode("latin-1"))
    for key, value in settings.items():
        kind = SETTINGS_KEYS.get(key)
        where = f"appSettings.txt ({key})"
        if kind is None:
            report(where, "is a key the game does not read")
        elif kind == "sound" and not exists(data_dir, value.strip()):
            report(where, f"names {value.strip()}, which does not exist")
        elif kind == "colour" and not re.fullmatch(r"[0-9a-fA-F]{8}", value.strip()):
            report(where, f'"{value}" is not eight hexadecimal digits RRGGBBAA')
        elif kind == "int" and not re.match(r"^\s*[-+]?\d", value):
            report(where, f'"{value}" is not a whole number')
        elif kind == "scene" and os.path.isdir(os.path.join(data_dir, "scenes")) and \
                not exists(data_dir, value.strip()):
            report(where, f"names {value.strip()}, which does not exist")

    def setting_int(key, default):
        match = re.match(r"^\s*([-+]?\d+)", settings.get(key, ""))
        return int(match.group(1)) if match else default

    image_base = settings.get("wellDoneImageBase", "gui/graphics/panels/congrats")
    for number in range(1, setting_int("wellDoneNumImages", 3) + 1):
        if not exists(data_dir, "%s%d.png" % (image_base, number)):
            report("appSettings.txt (wellDoneImageBase)", "%s%d.png does not exist" % (image_base, number))
    sound_base = settings.get("wellDoneSoundBase", "audio/sfx/congratulations")
    for number in range(1, setting_int("wellDoneNumSounds", 2) + 1):
        if not exists(data_dir, "%s%d.ogg" % (sound_base, number)):
            report("appSettings.txt (wellDoneSoundBase)", "%s%d.ogg does not exist" % (sound_base, number))


def main():
    if len(sys.argv) != 2:
        print("usage: check_layouts.py <data folder>")
        return 2
    data_dir = sys.argv[1]
    report = Report()
    string_keys = read_string_keys(data_dir, report)
    layouts_root = os.path.join(data_dir, "gui", "layouts")
    trees = {}
    for folder, _, files in sorted(os.walk(layouts_root)):
        for name in sorted(files):
            if not name.endswith(".txt") or name == "adverts.txt":
                continue
            relative = os.path.relpath(os.path.join(folder, name), data_dir).replace(os.sep, "/")
            for suffix in ("_ws.txt", "NoAd.txt"):
                if relative.endswith(suffix) and not exists(data_dir, relative[:-len(suffix)] + ".txt"):
                    report(relative, f"is a variant of {relative[:-len(suffix)]}.txt, which does not exist")
            trees[relative] = check_layout(data_dir, relative, string_keys, report)
    check_contracts(data_dir, trees, report)
    check_settings(data_dir, report)
    for problem in report.problems:
        print(problem)
    print(f"check_layouts: {len(trees)} layouts, {len(report.problems)} problems")
    return 1 if report.problems else 0


if __name__ == "__main__":
    sys.exit(main())
