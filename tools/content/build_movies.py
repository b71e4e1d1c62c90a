#!/usr/bin/env python3
"""Builds the demo game's cut-scene movies and their soundtracks:

  data/movies/studyIntro.ogv    + studyIntroAudio.ogg    the first scene's intro (12 s)
  data/movies/orchardOutro.ogv  + orchardOutroAudio.ogg  the chapter's outro, after the orchard (12 s)

Each movie is the scene's own art (its main picture's layers composed from scenes/<scene>/split/coords.txt,
as the scene shows them at the movie's moment) seen through a slow camera move, with a title set in the
game's title font fading in and out. Frames are the screen's 1366 x 768, so the movie panel shows them pixel for pixel,
15 a second, encoded to Ogg Theora by ffmpeg; the soundtrack is the scene's music cut to the movie's length
with fades, by sox. Both run bit-exact, so a rerun writes the same bytes. Usage: build_movies.py <repository
root>.
"""
import subprocess
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

WIDTH, HEIGHT = 1366, 768
# The titles were laid out on a 682 x 384 frame; their sizes and places scale with the frame.
S = 2
FPS = 15
SECONDS = 12


def compose_scene(split: Path, shown=lambda name: True) -> Image.Image:
    """The main picture's layers that shown accepts, lowest first, each centred on its position in coords.txt;
    tutorial steps left out, and the close-ups (from the second Background on)."""
    canvas = None
    for line in (split / "coords.txt").read_text().splitlines():
        parts = line.strip().split(",")
        if len(parts) != 3:
            continue
        name, x, y = parts[0], int(parts[1]), int(parts[2])
        if name.startswith("Background-"):
            break  # the first close-up's background: the main picture is complete
        if "TUT" in name or not shown(name[:-len(".png")]):
            continue  # a tutorial step's arrow shows only while the player is guided
        layer = Image.open(split / name).convert("RGBA")
        if canvas is None:
            canvas = Image.new("RGBA", (layer.width, layer.height), (0, 0, 0, 255))
        canvas.alpha_composite(layer, (x - layer.width // 2, y - layer.height // 2))
    return canvas.convert("RGB")


def ease(t: float) -> float:
    return t * t * (3 - 2 * t)


def fade(seconds: float, start: float, full: float, end: float, gone: float) -> float:
    """0 before start, rising to 1 at full, 1 until end, falling to 0 at gone."""
    if seconds <= start or seconds >= gone:
        return 0.0
    if seconds < full:
        return (seconds - start) / (full - start)
    if seconds > end:
        return (gone - seconds) / (gone - end)
    return 1.0


def render(scene: Image.Image, zoom_from: float, zoom_to: float, focus, titles, out: Path, root: Path):
    """Pipes the frames to ffmpeg: the view eases from zoom_from to zoom_to around focus (scene pixels)."""
    title_font = ImageFont.truetype(str(root / "data/fonts/Title.mvec"), 64 * S)
    subtitle_font = ImageFont.truetype(str(root / "data/fonts/Menu.mvec"), 26 * S)
    encoder = subprocess.Popen(
        ["ffmpeg", "-loglevel", "error", "-y", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", f"{WIDTH}x{HEIGHT}",
         "-r", str(FPS), "-i", "-", "-pix_fmt", "yuv420p", "-c:v", "libtheora", "-q:v", "3", "-g", "45",
         "-an", "-fflags", "+bitexact", "-flags:v", "+bitexact", str(out)], stdin=subprocess.PIPE)
    frames = FPS * SECONDS
    for frame in range(frames):
        seconds = frame / FPS
        zoom = zoom_from + (zoom_to - zoom_from) * ease(frame / (frames - 1))
        view_w, view_h = scene.width / zoom, scene.height / zoom
        left = min(max(focus[0] - view_w / 2, 0), scene.width - view_w)
        top = min(max(focus[1] - view_h / 2, 0), scene.height - view_h)
        picture = scene.resize((WIDTH, HEIGHT), Image.BICUBIC, box=(left, top, left + view_w, top + view_h))
        # Fade from and to black at the ends.
        light = min(1.0, seconds / 0.8, (SECONDS - seconds) / 0.8)
        if light < 1.0:
            picture = Image.blend(Image.new("RGB", picture.size), picture, max(light, 0.0))
        overlay = Image.new("RGBA", picture.size, (0, 0, 0, 0))
        draw = ImageDraw.Draw(overlay)
        # A dark band behind the titles, as strong as the brightest title on it.
        band = max((fade(seconds, *timing) for _, _, _, timing in titles), default=0.0)
        if band > 0:
            draw.rounded_rectangle((WIDTH // 2 - 230 * S, 105 * S, WIDTH // 2 + 230 * S, 245 * S), radius=24 * S,
                                   fill=(20, 12, 6, int(150 * band)))
        for text, font, y, timing in titles:
            alpha = int(255 * fade(seconds, *timing))
            if alpha <= 0:
                continue
            chosen = title_font if font == "title" else subtitle_font
            draw.text((WIDTH // 2 + 3 * S, y * S + 3 * S), text, font=chosen, anchor="mm", fill=(20, 12, 6, alpha * 2 // 3))
            draw.text((WIDTH // 2, y * S), text, font=chosen, anchor="mm", fill=(246, 236, 210, alpha))
        picture = Image.alpha_composite(picture.convert("RGBA"), overlay).convert("RGB")
        encoder.stdin.write(picture.tobytes())
    encoder.stdin.close()
    if encoder.wait() != 0:
        sys.exit(f"build_movies: ffmpeg failed on {out}")


def soundtrack(music: Path, out: Path, start: float):
    subprocess.run(["sox", "-R", str(music), "-C", "2", str(out), "trim", str(start), str(SECONDS),
                    "fade", "t", "1", str(SECONDS), "2"], check=True)


def orchard_at_the_end(name: str) -> bool:
    """The orchard as the chapter leaves it: act 1's finds gone, the store key taken and its door open, and
    Grandmother's lantern lit on its hook."""
    if name.startswith("ACT1-"):
        return False
    return name not in ("ACT2-INV-hut_key", "ACT2-PRE-hut_key-store_door")


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    movies = root / "data/movies"
    movies.mkdir(parents=True, exist_ok=True)
    music = root / "data/audio/music/scenemusic.ogg"

    study = compose_scene(root / "data/scenes/study/split")
    render(study, 1.6, 1.0, (830, 520), [
        ("Fernwood", "title", 150, (1.0, 2.5, 7.5, 9.0)),
        ("The study, at dusk", "subtitle", 215, (2.5, 3.5, 7.5, 9.0)),
    ], movies / "studyIntro.ogv", root)
    soundtrack(music, movies / "studyIntroAudio.ogg", 0)

    orchard = compose_scene(root / "data/scenes/orchard/split", orchard_at_the_end)
    render(orchard, 1.0, 1.6, (600, 470), [
        ("Well found!", "title", 150, (1.5, 3.0, 8.0, 9.5)),
        ("Thank you for playing Fernwood", "subtitle", 215, (3.0, 4.0, 8.0, 9.5)),
    ], movies / "orchardOutro.ogv", root)
    soundtrack(root / "data/audio/music/nightmusic.ogg", movies / "orchardOutroAudio.ogg", 12)
    print("build_movies: data/movies/ written")


if __name__ == "__main__":
    main()
