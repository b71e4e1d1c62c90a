#!/usr/bin/env python3
"""Builds the demo game's story into data/: the characters' portraits, the journal's pictures, the spoken
lines of every conversation and the story's texts in English and French.

    python3 tools/content/build_story.py <repository root>

The story is written once, below: who speaks, what they say in each language, the tutorial's steps and the
journal's pages. From it come
- data/strings/story.txt and data/strings/fr/story.txt: conversation lines ("<conversation>c<character>m<n>"),
  tutorial texts ("tutorial-<target>"), journal pages and the story's button labels;
- data/audio/speech/<key>.ogg (English) and <key>_fr.ogg (French): every line spoken by espeak-ng with the
  character's own voice, made mono at 16 kHz with SoX (repeatable mode) and encoded with oggenc at its lowest
  quality with a fixed stream serial number per file, so two runs give identical bytes;
- data/gui/graphics/characters/character<n>.png: the portraits, drawn here in the interface's palette;
- data/gui/graphics/journal/: the journal's book, its task box and a picture per page (entry<n>.png), each
  a sepia print of the scene's own background (run after build_scenes.py, which draws them);
- data/gui/layouts/journal/entry<n>.txt: each page's layout, with its texts and its task's mark.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import build_ui as ui  # noqa: E402  (re-executes under /usr/bin/python3 when Pillow is elsewhere)
import numpy as np  # noqa: E402
from PIL import Image, ImageDraw, ImageFilter, ImageOps  # noqa: E402

# ----------------------------------------------------------------------------------------------------------
# The story

# Character number -> (name, English voice, French voice). A voice is espeak-ng's voice with a variant,
# then its speed (words per minute) and pitch (0-99).
CHARACTERS = {
    1: ("Aunt Maud", ("en-gb+f4", 150, 38), ("fr-fr+f4", 150, 38)),
    2: ("Pip", ("en-gb+f2", 165, 82), ("fr-fr+f2", 165, 82)),
    3: ("Mr Hobb", ("en-gb-scotland+m3", 145, 28), ("fr-be+m3", 145, 28)),
}

# Text layers whose text is read aloud (the layer's key, without "text-") -> the character who reads it.
TEXT_VOICES = [("recipe", 1)]

# Conversation name -> lines (character, English, French), in the order they are spoken. The message numbers
# are the line numbers; the game finds each line's speaker by its key.
CONVERSATIONS = [
    ("study-pre", [
        (1, "Welcome to Fernwood, dear! My study is in a dreadful muddle.",
            "Bienvenue à Fernwood, ma chère ! Mon bureau est dans un désordre affreux."),
        (2, "Don't worry, Aunt Maud. We'll find everything on your list.",
            "Ne t'inquiète pas, tante Maud. Nous trouverons tout ce qui est sur ta liste."),
    ]),
    ("study-post", [
        (1, "Splendid! And that old iron key opens the tool chest in the garden.",
            "Merveilleux ! Et cette vieille clé de fer ouvre le coffre à outils du jardin."),
        (2, "Let's take it to Mr Hobb!",
            "Apportons-la à monsieur Hobb !"),
    ]),
    ("garden-pre", [
        (3, "Morning! The wind has scattered my things all over the garden.",
            "Bonjour ! Le vent a dispersé mes affaires dans tout le jardin."),
        (2, "We'll gather them up in no time, Mr Hobb.",
            "Nous allons les ramasser en un rien de temps, monsieur Hobb."),
    ]),
    ("garden-post", [
        (3, "Thank you kindly. Now my tools are still locked away.",
            "Merci bien. Mais mes outils sont toujours sous clé."),
        (2, "We have Aunt Maud's key!",
            "Nous avons la clé de tante Maud !"),
    ]),
    ("ACT2-garden-pre", [
        (3, "Open the chest, tidy the shed, and give my poor flowers a drink.",
            "Ouvre le coffre, range l'abri et donne à boire à mes pauvres fleurs."),
        (2, "And sow the seeds in the bare bed!",
            "Et sème les graines dans le carré nu !"),
    ]),
    ("ACT2-garden-post", [
        (3, "The shed has not looked this tidy in years.",
            "L'abri n'a pas été aussi bien rangé depuis des années."),
        (1, "Come in, dears, the kettle is on!",
            "Entrez, mes chéris, la bouilloire chauffe !"),
    ]),
    ("kitchen-pre", [
        (1, "Now, who has hidden my lemons and my good pears?",
            "Voyons, qui a caché mes citrons et mes bonnes poires ?"),
        (2, "I'll look behind the bread!",
            "Je vais regarder derrière le pain !"),
    ]),
    ("kitchen-post", [
        (1, "Fernwood is in order again. Thank you, dear.",
            "Fernwood est de nouveau en ordre. Merci, ma chère."),
        (2, "Can we stay a little longer?",
            "On peut rester encore un peu ?"),
        (1, "Stay for the lantern walk tonight! Grandmother's lantern is up in the attic.",
            "Restez pour la promenade aux lanternes ce soir ! La lanterne de grand-mère est au grenier."),
    ]),
    ("attic-pre", [
        (1, "Mind the dust, dear. Grandmother's lantern is in the old trunk somewhere.",
            "Attention à la poussière, ma chère. La lanterne de grand-mère est dans la vieille malle."),
        (2, "And all your old toys are up here too!",
            "Et tous tes vieux jouets sont ici aussi !"),
    ]),
    ("attic-post", [
        (1, "That's the one. It has lit the orchard every autumn since I was a girl.",
            "C'est bien elle. Elle éclaire le verger chaque automne depuis que je suis petite."),
        (2, "It needs oil, and we need candles for the paper lanterns.",
            "Il lui faut de l'huile, et des bougies pour les lanternes en papier."),
    ]),
    ("lane-pre", [
        (3, "The postman has dropped his letters all down the lane again.",
            "Le facteur a encore semé ses lettres tout le long de la ruelle."),
        (2, "We'll pick them up on our way to the shop.",
            "On les ramassera en allant à l'épicerie."),
    ]),
    ("lane-post", [
        (3, "Well done. Mind you, the shop shuts early on lantern night.",
            "Bravo. Mais l'épicerie ferme tôt, le soir des lanternes."),
    ]),
    ("ACT2-lane-pre", [
        (2, "Closed! The sign says three coins in the box will open the door.",
            "Fermé ! L'écriteau dit que trois pièces dans la boîte ouvrent la porte."),
        (3, "I saw a coin glinting up in the tree, behind that kite.",
            "J'ai vu une pièce briller dans l'arbre, derrière ce cerf-volant."),
    ]),
    ("ACT2-lane-post", [
        (1, "Candles, paper lanterns and honey for the cakes. That's everything.",
            "Des bougies, des lanternes en papier et du miel pour les gâteaux. C'est tout."),
        (2, "Now to the greenhouse before it gets dark!",
            "Maintenant, à la serre avant la nuit !"),
    ]),
    ("greenhouse-pre", [
        (3, "The sun is going down. Help me tidy the greenhouse before the walk.",
            "Le soleil se couche. Aide-moi à ranger la serre avant la promenade."),
        (2, "There's a frog under every bench!",
            "Il y a une grenouille sous chaque table !"),
    ]),
    ("greenhouse-post", [
        (3, "Now, the twine for the lanterns is in my potting shed.",
            "Bon, la ficelle pour les lanternes est dans mon cabanon."),
        (2, "But brambles have grown right over its door!",
            "Mais les ronces ont poussé sur toute la porte !"),
    ]),
    ("ACT2-greenhouse-pre", [
        (3, "My secateurs will cut through them. I left them by the cucumbers.",
            "Mon sécateur en viendra à bout. Je l'ai laissé près des concombres."),
    ]),
    ("ACT2-greenhouse-post", [
        (3, "Twine, labels and a pencil: the lanterns will hang straight.",
            "De la ficelle, des étiquettes et un crayon : les lanternes seront bien droites."),
        (1, "Come down to the cellar, dears. Grandmother's lantern needs oil.",
            "Descendez à la cave, mes chéris. La lanterne de grand-mère a besoin d'huile."),
    ]),
    ("cellar-pre", [
        (1, "The lamp oil is down here, among Grandfather's old things.",
            "L'huile de la lampe est ici, parmi les vieilles affaires de grand-père."),
        (2, "Something squeaked! Are there mice?",
            "Quelque chose a couiné ! Il y a des souris ?"),
        (1, "Three of them, and they take whatever they like.",
            "Trois, et elles emportent tout ce qui leur plaît."),
    ]),
    ("chat-bat", [
        (2, "A bat, fast asleep upside down!",
            "Une chauve-souris qui dort la tête en bas !"),
        (1, "Let it be, dear. It keeps the moths away from my jam.",
            "Laisse-la, ma chère. Elle éloigne les papillons de nuit de ma confiture."),
    ]),
    ("cellar-post", [
        (1, "Grandfather's brass key! I thought it was lost for good.",
            "La clé en laiton de grand-père ! Je la croyais perdue pour toujours."),
        (2, "And the lantern is full of oil. To the orchard!",
            "Et la lanterne est pleine d'huile. Au verger !"),
    ]),
    ("orchard-pre", [
        (1, "Here we are: the old orchard under a full moon.",
            "Nous y voilà : le vieux verger sous la pleine lune."),
        (3, "The foxes have been at the harvest. Let's gather what's left.",
            "Les renards ont fouillé la récolte. Ramassons ce qui reste."),
    ]),
    ("orchard-post", [
        (2, "Everyone is coming through the gate with their lanterns!",
            "Tout le monde arrive par le portail avec sa lanterne !"),
        (1, "Then Grandmother's must hang on its hook, as it always has.",
            "Alors celle de grand-mère doit pendre à son crochet, comme toujours."),
    ]),
    ("ACT2-orchard-pre", [
        (3, "The picnic is locked in the apple store. Its key hangs on the well.",
            "Le pique-nique est enfermé dans la réserve à pommes. La clé pend au puits."),
        (2, "And I have Grandmother's lantern in my bag.",
            "Et j'ai la lanterne de grand-mère dans mon sac."),
    ]),
    ("ACT2-orchard-post", [
        (1, "What a night. Grandmother would have been proud of you both.",
            "Quelle soirée. Grand-mère aurait été fière de vous deux."),
        (3, "Pie and tea for everyone, then.",
            "De la tarte et du thé pour tout le monde, alors."),
        (2, "The best lantern walk ever!",
            "La plus belle promenade aux lanternes !"),
    ]),
]

# The study's tutorial: the text key "tutorial-<target>" of each step (the step layers are in
# tools/content/scenes/study.scene). Texts that speak to the player say "vous" in French, as the interface
# does; only the characters say "tu" to each other.
TUTORIAL = [
    ("tutorial-REQ-hourglass",
     "Items to find are listed on the bar below. Click the hourglass on the top shelf.",
     "Les objets à trouver sont listés en bas. Cliquez sur le sablier de l'étagère du haut."),
    ("tutorial-HDN-key",
     "Stuck? The Hint button shows you where to look. Now find the key behind the books.",
     "Bloqué ? Le bouton Indice vous montre où chercher. Trouvez la clé derrière les livres."),
    ("tutorial-INV-shed_key",
     "Some finds are kept in your inventory on the bar, for later. Pick up the iron key.",
     "Certains objets vont dans votre inventaire, sur la barre. Ramassez la clé de fer."),
]

# Journal pages: entry number -> (picture source, English title and text, French title and text). Entry 0
# is every player's first page; the scenes unlock the others (their parameter "journalEntryUnlock").
JOURNAL = [
    (0, "scenes/map/split/Background.png",
     ("Fernwood", "Aunt Maud has asked us to stay. The old house and its garden are full of lost things."),
     ("Fernwood", "Tante Maud nous a invités. La vieille maison et son jardin sont pleins d'objets perdus.")),
    (1, "scenes/study/split/Background.png",
     ("The study", "Uncle Albert's study, full of curios. Find the compass he used on his travels."),
     ("Le bureau", "Le bureau de l'oncle Albert, plein de curiosités. Retrouvez la boussole de ses voyages.")),
    (2, "scenes/garden/split/Background.png",
     ("The garden", "Mr Hobb's garden and his shed. The tool chest needs Aunt Maud's iron key."),
     ("Le jardin", "Le jardin de monsieur Hobb et son abri. Le coffre à outils demande la clé de tante Maud.")),
    (3, "scenes/kitchen/split/Background.png",
     ("The kitchen", "Tea in Aunt Maud's kitchen, once her lemons and pears are found."),
     ("La cuisine", "Le thé dans la cuisine de tante Maud, une fois ses citrons et ses poires retrouvés.")),
    (4, "scenes/attic/split/Background.png",
     ("The attic", "Grandmother's lantern waits in the old trunk for tonight's lantern walk."),
     ("Le grenier", "La lanterne de grand-mère attend dans la vieille malle la promenade de ce soir.")),
    (5, "scenes/lane/split/Background.png",
     ("The lane", "The village shop sells candles and paper lanterns, if we get there before it shuts."),
     ("La ruelle", "L'épicerie du village vend bougies et lanternes en papier, si on arrive avant la fermeture.")),
    (6, "scenes/greenhouse/split/Background.png",
     ("The greenhouse", "Mr Hobb's glasshouse at dusk. His twine is in the potting shed, behind the brambles."),
     ("La serre", "La serre de monsieur Hobb au crépuscule. Sa ficelle est dans le cabanon, derrière les ronces.")),
    (7, "scenes/cellar/split/Background.png",
     ("The cellar", "Oil for the lantern, and Grandfather's old dresser full of odds and ends."),
     ("La cave", "De l'huile pour la lanterne, et le vieux buffet de grand-père plein de bricoles.")),
    (8, "scenes/orchard/split/Background.png",
     ("The orchard", "The lantern walk ends under the apple trees, with a picnic from the apple store."),
     ("Le verger", "La promenade aux lanternes finit sous les pommiers, avec un pique-nique de la réserve.")),
]

# The journal task of a page, by entry: the panel named like the task shows its mark once it is done.
JOURNAL_TASKS = {
    1: ("REQ-compass", "Find the compass", "Trouver la boussole"),
    7: ("REQ-brass_key", "Find Grandfather's brass key", "Trouver la clé en laiton de grand-père"),
}

# Other texts of the story's screens.
LABELS = [
    ("convnext", "Next", "Suite"),
    ("tutorialquit", "Skip", "Passer"),
    ("journal", "Journal", "Journal"),
    ("journalclose", "Close", "Fermer"),
    ("storytitle", "Fernwood", "Fernwood"),
    ("storyintro", "Aunt Maud's house is full of lost things. Will you help her find them?",
     "La maison de tante Maud est pleine d'objets perdus. L'aiderez-vous à les retrouver ?"),
]

SPEECH_RATE = 16000

# ----------------------------------------------------------------------------------------------------------
# Texts


def line_key(conversation, character, message):
    return f"{conversation}c{character}m{message}"


def story_strings(language):
    """(key, text) pairs of the story in the language (0 English, 1 French)."""
    pairs = []
    for name, lines in CONVERSATIONS:
        for message, line in enumerate(lines, start=1):
            pairs.append((line_key(name, line[0], message), line[1 + language]))
    for key, english, french in TUTORIAL:
        pairs.append((key, (english, french)[language]))
    for entry, _, english, french in JOURNAL:
        title, text = (english, french)[language]
        pairs.append((f"journaltitle{entry}", title))
        pairs.append((f"journaltext{entry}", text))
    for entry, (task, english, french) in sorted(JOURNAL_TASKS.items()):
        pairs.append((f"journaltask-{task}", (english, french)[language]))
    for key, english, french in LABELS:
        pairs.append((key, (english, french)[language]))
    return pairs


def write_strings(root):
    heads = ["# The story's texts (English): conversations, the tutorial, the journal and their buttons.\n",
             "# The story's texts in French; the same keys as strings/story.txt.\n"]
    for language, relative in ((0, "strings/story.txt"), (1, "strings/fr/story.txt")):
        path = os.path.join(root, "data", relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(heads[language])
            f.write("# Written by tools/content/build_story.py: edit the story there.\n\n")
            for key, text in story_strings(language):
                f.write(f"{key} = {text}\n")


# ----------------------------------------------------------------------------------------------------------
# Voices


def serial_for(name):
    """A fixed Ogg stream serial number for each file, taken from its name."""
    return zlib.crc32(name.encode("ascii")) & 0x7FFFFFFF


def speak(scratch, text, voice, target, name):
    variant, speed, pitch = voice
    raw = os.path.join(scratch, "raw.wav")
    wav = os.path.join(scratch, "line.wav")
    subprocess.run(["espeak-ng", "-v", variant, "-s", str(speed), "-p", str(pitch), "-w", raw, text],
                   check=True)
    # Mono, 16 kHz, the silence around the line trimmed, normalised.
    subprocess.run(["sox", "-R", "-V1", raw, "-r", str(SPEECH_RATE), "-c", "1", "-b", "16", wav,
                    "silence", "1", "0.05", "0.5%", "reverse", "silence", "1", "0.05", "0.5%", "reverse",
                    "gain", "-n", "-2"], check=True)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    subprocess.run(["oggenc", "-Q", "--serial", str(serial_for(name)), "-q", "-1", "-o", target, wav],
                   check=True)


def write_voices(root):
    folder = os.path.join(root, "data", "audio", "speech")
    if os.path.isdir(folder):
        shutil.rmtree(folder)
    scratch = tempfile.mkdtemp(prefix="fernwood-speech-")
    try:
        for name, lines in CONVERSATIONS:
            for message, (character, english, french) in enumerate(lines, start=1):
                key = line_key(name, character, message)
                _, english_voice, french_voice = CHARACTERS[character]
                speak(scratch, english, english_voice, os.path.join(folder, key + ".ogg"), key + ".ogg")
                speak(scratch, french, french_voice, os.path.join(folder, key + "_fr.ogg"), key + "_fr.ogg")
        # The scenes' text layers are read aloud too, each by one of the characters, from the string tables.
        for key, character in TEXT_VOICES:
            _, english_voice, french_voice = CHARACTERS[character]
            for language, voice, suffix in (("", english_voice, ""), ("fr", french_voice, "_fr")):
                text = read_string(root, language, "text-" + key)
                speak(scratch, text, voice, os.path.join(folder, key + suffix + ".ogg"), key + suffix + ".ogg")
    finally:
        shutil.rmtree(scratch)


def read_string(root, language, key):
    """One text of the string table items.txt (English, or the language's folder)."""
    path = os.path.join(root, "data", "strings", language, "items.txt")
    with open(path, encoding="utf-8") as table:
        for line in table:
            name, _, value = line.partition("=")
            if name.strip() == key:
                return value.strip()
    sys.exit(f"build_story: {path} has no text {key}")


# ----------------------------------------------------------------------------------------------------------
# Portraits: a head and shoulders in an oval cameo, drawn four times larger and scaled down.

PORTRAIT_W, PORTRAIT_H = 200, 240
S = 4  # supersampling


def cameo(draw_figure, background):
    w, h = PORTRAIT_W * S, PORTRAIT_H * S
    figure = Image.new("RGBA", (w, h), background + (255,))
    d = ImageDraw.Draw(figure)
    # a soft light behind the head
    glow = Image.new("L", (w, h), 0)
    ImageDraw.Draw(glow).ellipse((w * 0.15, h * 0.08, w * 0.85, h * 0.7), fill=90)
    glow = glow.filter(ImageFilter.GaussianBlur(60))
    figure = Image.composite(Image.new("RGBA", (w, h), (250, 230, 180, 255)), figure, glow)
    d = ImageDraw.Draw(figure)
    draw_figure(d, w, h)
    # the oval window and its gold frame
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).ellipse((10 * S, 8 * S, w - 10 * S, h - 8 * S), fill=255)
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    out.paste(figure, (0, 0), mask)
    frame = ImageDraw.Draw(out)
    frame.ellipse((6 * S, 4 * S, w - 6 * S, h - 4 * S), outline=ui.GOLD_DARK, width=9 * S)
    frame.ellipse((8 * S, 6 * S, w - 8 * S, h - 6 * S), outline=ui.GOLD, width=5 * S)
    frame.ellipse((9 * S, 7 * S, w - 9 * S, h - 7 * S), outline=ui.GOLD_LIGHT, width=1 * S)
    return out.resize((PORTRAIT_W, PORTRAIT_H), Image.LANCZOS)


def face(d, w, h, skin, cheek, eye=(52, 36, 28)):
    cx, cy = w * 0.5, h * 0.42
    d.rectangle((cx - w * 0.07, cy + h * 0.1, cx + w * 0.07, cy + h * 0.22), fill=skin)  # neck
    d.ellipse((cx - w * 0.2, cy - h * 0.19, cx + w * 0.2, cy + h * 0.17), fill=skin)
    d.ellipse((cx - w * 0.24, cy - h * 0.03, cx - w * 0.17, cy + h * 0.05), fill=skin)  # ears
    d.ellipse((cx + w * 0.17, cy - h * 0.03, cx + w * 0.24, cy + h * 0.05), fill=skin)
    for side in (-1, 1):
        ex = cx + side * w * 0.08
        d.ellipse((ex - w * 0.025, cy - h * 0.035, ex + w * 0.025, cy + h * 0.005), fill=(250, 246, 236))
        d.ellipse((ex - w * 0.014, cy - h * 0.028, ex + w * 0.014, cy - h * 0.002), fill=eye)
        d.ellipse((ex - w * 0.05, cy + h * 0.03, ex + w * 0.0, cy + h * 0.07), fill=cheek)
    d.line((cx, cy - h * 0.01, cx - w * 0.02, cy + h * 0.05, cx + w * 0.01, cy + h * 0.055), fill=(150, 96, 70),
           width=2 * S)
    d.arc((cx - w * 0.07, cy + h * 0.05, cx + w * 0.07, cy + h * 0.11), 20, 160, fill=(140, 60, 50), width=3 * S)
    return cx, cy


def aunt_maud(d, w, h):
    # lavender dress with a lace collar and a brooch
    d.ellipse((w * 0.12, h * 0.62, w * 0.88, h * 1.2), fill=(120, 92, 140))
    d.polygon([(w * 0.36, h * 0.62), (w * 0.5, h * 0.72), (w * 0.64, h * 0.62)], fill=(246, 238, 222))
    d.ellipse((w * 0.47, h * 0.7, w * 0.53, h * 0.75), fill=ui.GOLD)
    # grey hair: a bun on top and soft waves
    d.ellipse((w * 0.38, h * 0.1, w * 0.62, h * 0.25), fill=(196, 196, 200))
    d.ellipse((w * 0.27, h * 0.2, w * 0.73, h * 0.42), fill=(206, 206, 210))
    cx, cy = face(d, w, h, (238, 204, 178), (236, 170, 160))
    d.chord((w * 0.29, h * 0.22, w * 0.71, h * 0.4), 180, 360, fill=(214, 214, 218))
    # round spectacles
    for side in (-1, 1):
        ex = cx + side * w * 0.08
        d.ellipse((ex - w * 0.055, cy - h * 0.05, ex + w * 0.055, cy + h * 0.02), outline=ui.GOLD_DARK, width=3 * S)
    d.line((cx - w * 0.025, cy - h * 0.02, cx + w * 0.025, cy - h * 0.02), fill=ui.GOLD_DARK, width=3 * S)


def pip(d, w, h):
    # green jumper with a striped collar
    d.ellipse((w * 0.14, h * 0.63, w * 0.86, h * 1.22), fill=ui.MOSS)
    d.arc((w * 0.36, h * 0.56, w * 0.64, h * 0.72), 20, 160, fill=ui.GOLD, width=5 * S)
    cx, cy = face(d, w, h, (244, 214, 186), (240, 160, 140), eye=(60, 110, 60))
    # freckles
    for fx, fy in ((-0.1, 0.045), (-0.07, 0.055), (0.07, 0.055), (0.1, 0.045), (-0.085, 0.065), (0.085, 0.065)):
        d.ellipse((cx + fx * w - 3 * S, cy + fy * h - 3 * S, cx + fx * w + 3 * S, cy + fy * h + 3 * S),
                  fill=(196, 130, 96))
    # messy brown hair
    hair = (112, 66, 34)
    d.chord((w * 0.28, h * 0.19, w * 0.72, h * 0.42), 180, 360, fill=hair)
    for k in range(7):
        x = w * (0.31 + k * 0.06)
        d.polygon([(x - w * 0.04, h * 0.3), (x + w * 0.02, h * 0.3), (x + w * 0.005, h * 0.355)], fill=hair)


def mr_hobb(d, w, h):
    # brown jacket over a check shirt
    d.ellipse((w * 0.1, h * 0.62, w * 0.9, h * 1.22), fill=(104, 70, 40))
    d.polygon([(w * 0.4, h * 0.63), (w * 0.5, h * 0.8), (w * 0.6, h * 0.63)], fill=(170, 60, 50))
    d.line((w * 0.45, h * 0.66, w * 0.5, h * 0.76, w * 0.55, h * 0.66), fill=(230, 200, 160), width=2 * S)
    cx, cy = face(d, w, h, (222, 176, 140), (214, 130, 110))
    # grey beard and moustache
    d.chord((cx - w * 0.2, cy - h * 0.02, cx + w * 0.2, cy + h * 0.26), 0, 180, fill=(168, 160, 150))
    d.ellipse((cx - w * 0.08, cy + h * 0.035, cx + w * 0.08, cy + h * 0.08), fill=(150, 142, 132))
    # flat cap
    d.chord((w * 0.27, h * 0.12, w * 0.73, h * 0.44), 180, 360, fill=(90, 96, 70))
    d.ellipse((w * 0.22, h * 0.25, w * 0.66, h * 0.32), fill=(78, 84, 60))


PORTRAITS = {1: (aunt_maud, (88, 70, 96)), 2: (pip, (60, 86, 70)), 3: (mr_hobb, (92, 78, 52))}


def write_portraits(root):
    for number, (figure, background) in PORTRAITS.items():
        path = os.path.join(root, "data", "gui", "graphics", "characters", f"character{number}.png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        cameo(figure, background).save(path, "PNG", optimize=True)


# ----------------------------------------------------------------------------------------------------------
# Journal pictures

ENTRY_W, ENTRY_H = 420, 290
TASK_BOX = 34


def sepia_print(source):
    """The scene's picture as an old photograph: sepia, a cream border, slightly tilted tape corners."""
    picture = Image.open(source).convert("RGB")
    picture = ImageOps.fit(picture, (ENTRY_W - 28, ENTRY_H - 28), Image.LANCZOS)
    grey = ImageOps.grayscale(picture)
    toned = ImageOps.colorize(grey, black=(46, 30, 18), white=(250, 232, 196), mid=(164, 124, 84))
    out = Image.new("RGBA", (ENTRY_W, ENTRY_H), ui.CREAM + (255,))
    out.paste(toned, (14, 14))
    d = ImageDraw.Draw(out)
    d.rectangle((0, 0, ENTRY_W - 1, ENTRY_H - 1), outline=(190, 170, 130), width=2)
    for x, y in ((0, 0), (ENTRY_W - 60, 0)):
        d.rectangle((x + 10, y - 2, x + 50, y + 14), fill=(236, 226, 190, 200))
    return out


def write_journal_pictures(root):
    folder = os.path.join(root, "data", "gui", "graphics", "journal")
    os.makedirs(folder, exist_ok=True)
    for entry, source, _, _ in JOURNAL:
        sepia_print(os.path.join(root, "data", source)).save(os.path.join(folder, f"entry{entry}.png"), "PNG",
                                                            optimize=True)
    ui.save(root, "gui/graphics/journal/book.png", ui.frame_panel(1000, 620, 41))
    # A task's box: cream with a gold rim; a done task's mark (a dark square) is drawn over it.
    box = Image.new("RGBA", (TASK_BOX, TASK_BOX), ui.CREAM + (255,))
    d = ImageDraw.Draw(box)
    d.rectangle((0, 0, TASK_BOX - 1, TASK_BOX - 1), outline=ui.GOLD_DARK + (255,), width=3)
    box.save(os.path.join(folder, "taskbox.png"), "PNG", optimize=True)
    ui.save(root, "gui/graphics/panels/conversation.png", ui.frame_panel(900, 300, 43))


# ----------------------------------------------------------------------------------------------------------
# Journal layouts: one per page, gui/layouts/journal/entry<n>.txt, with the page's texts and its task's mark.

JOURNAL_HEAD = """
# Journal page {entry}: {title}.
# The journal's window "JournalWindow": the book "JournalBackground", the page's picture "JournalOverlay"
# (the game loads gui/graphics/journal/entry<n>.png into it), the page's texts and the buttons
# "JournalPrevPageButton", "JournalNextPageButton" and "JournalExitButton". Any other panel directly in the
# window is a journal task's mark, named like the task: its backing shows once the task is done{task_note}.
# Written by tools/content/build_story.py: edit the journal there.

include "gui/layouts/shared/styles.txt"

hxCHOGJournal {{
    name "JournalWindow"
    styleUse "dimScreen"
    xPos 0
    yPos 0

    Panel {{
        name "JournalBackground"
        image=gui/graphics/journal/book.png
        xPos 0
        yPos 0
    }}
    Panel {{
        name "JournalOverlay"
        image=gui/graphics/journal/entry0.png
        xPos=-220
        yPos=-40
    }}
    TextBox {{
        name "JournalPageTitle"
        styleUse "dialogTitle"
        text "journaltitle{entry}"
        xPos 220
        yPos=-150
        width 380
    }}
    TextBox {{
        name "JournalPageText"
        styleUse "dialogText"
        text "journaltext{entry}"
        xPos 220
        yPos=-30
        width 380
        height 170
    }}
"""

JOURNAL_TASK = """    TextBox {{
        name "JournalTaskText"
        styleUse "dialogText"
        text "journaltask-{task}"
        xPos 240
        yPos 130
        width 300
        height 60
    }}
    Panel {{
        name "JournalTaskBox"
        image=gui/graphics/journal/taskbox.png
        xPos 70
        yPos 130
    }}
    Panel {{
        name "{task}"
        fadeAlphaPercentage 100
        width 20
        height 20
        xPos 70
        yPos 130
    }}
"""

JOURNAL_TAIL = """    TextBox {
        name "JournalHeading"
        styleUse "dialogTitle"
        text "journal"
        xPos 0
        yPos=-258
        width 400
    }
    Button {
        name "JournalPrevPageButton"
        imageUp=gui/graphics/buttons/arrows/leftup.png
        imageOver=gui/graphics/buttons/arrows/leftover.png
        imageDown=gui/graphics/buttons/arrows/leftdown.png
        xPos=-440
        yPos 0
    }
    Button {
        name "JournalNextPageButton"
        imageUp=gui/graphics/buttons/arrows/rightup.png
        imageOver=gui/graphics/buttons/arrows/rightover.png
        imageDown=gui/graphics/buttons/arrows/rightdown.png
        xPos 440
        yPos 0
    }
    TextButton {
        name "JournalExitButton"
        shortcutKey=Escape
        styleUse "smallButton"
        text "journalclose"
        xPos 0
        yPos 250
    }
}
"""


def write_journal_layouts(root):
    for entry, _, (title, _), _ in JOURNAL:
        task = JOURNAL_TASKS.get(entry)
        note = (" (here a dark\n# square over the cream box \"JournalTaskBox\", which has no backing and so always shows)"
                if task else "")
        text = JOURNAL_HEAD.format(entry=entry, title=title, task_note=note)
        if task:
            text += JOURNAL_TASK.format(task=task[0])
        text += JOURNAL_TAIL
        path = os.path.join(root, "data", "gui", "layouts", "journal", f"entry{entry}.txt")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)


def main():
    if len(sys.argv) != 2:
        print("usage: build_story.py <repository root>")
        return 2
    root = sys.argv[1]
    for tool in ("espeak-ng", "sox", "oggenc"):
        if shutil.which(tool) is None:
            print(f"build_story.py: {tool} is missing; run tools/setup.sh --content")
            return 1
    write_strings(root)
    write_portraits(root)
    write_journal_pictures(root)
    write_journal_layouts(root)
    write_voices(root)
    return 0


if __name__ == "__main__":
    sys.exit(main())
