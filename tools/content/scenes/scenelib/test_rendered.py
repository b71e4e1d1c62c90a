"""Tests of cutting layers from a scene's render passes (rendered.py), on small synthetic passes:
python3 -m unittest discover -s tools/content/scenes -p 'test_*.py' (CTest runs it as content.rendered)."""

import json
import os
import tempfile
import unittest

from PIL import Image, ImageDraw

from scenelib import rendered

ITEM = (255, 0, 0)      # id colours as the scene script writes them
OTHER = (0, 170, 0)
BLOCK = (0, 0, 255)


def opaque(colour):
    return tuple(colour) + (255,)


class Passes:
    """A 40 x 20 render: a grey wall; the item a square at x 10..19, y 5..14, its right third behind a block
    (x 17..22) that is scenery with an id of its own; another item at x 30..35; the item's shadow darkens the
    wall below it (y 15..17) and, too far to be its own, x 0..2."""

    def __init__(self, folder, size=(40, 20), scale=1):
        w, h = size
        self.size = size
        full = Image.new("RGB", size, (200, 200, 200))
        background = full.copy()
        ids = Image.new("RGBA", (w * 2, h * 2), (0, 0, 0, 0))
        d, f = ImageDraw.Draw(ids), ImageDraw.Draw(full)

        def rect(x0, y0, x1, y1, colour, rgb):
            k = scale
            f.rectangle((x0 * k, y0 * k, x1 * k - 1, y1 * k - 1), fill=rgb)
            d.rectangle((x0 * 2 * k, y0 * 2 * k, x1 * 2 * k - 1, y1 * 2 * k - 1), fill=opaque(colour))
        rect(10, 5, 20, 15, ITEM, (90, 40, 20))
        rect(17, 3, 23, 16, BLOCK, (60, 60, 60))
        rect(30, 5, 36, 15, OTHER, (20, 90, 20))
        # The shadow: half as bright under the item, faintly (noise) beside it, and at the far edge.
        f.rectangle((10 * scale, 15 * scale, 17 * scale - 1, 18 * scale - 1), fill=(100, 100, 100))
        f.rectangle((0, 0, 2 * scale, 19 * scale), fill=(196, 196, 196))
        full.save(os.path.join(folder, "full.png"))
        background.save(os.path.join(folder, "background.png"))
        ids.save(os.path.join(folder, "ids.png"))
        with open(os.path.join(folder, "ids.json"), "w") as out:
            json.dump({"PCK-thing": ITEM, "PCK-other": OTHER, "BLK-block": BLOCK}, out)


class RenderedTest(unittest.TestCase):
    def setUp(self):
        rendered._renders.clear()
        self.dir = tempfile.TemporaryDirectory()
        self.folder = self.dir.name

    def tearDown(self):
        self.dir.cleanup()

    def test_an_item_is_cut_where_it_shows_in_front_with_its_shadow(self):
        passes = Passes(self.folder)
        picture, (left, top), hit = rendered.cut(self.folder, passes.size, "PCK-thing")
        self.assertEqual(top, 5)
        alpha = picture.getchannel("A")

        def alpha_at(x, y):
            inside = 0 <= x - left < picture.size[0] and 0 <= y - top < picture.size[1]
            return alpha.getpixel((x - left, y - top)) if inside else 0
        cases = [  # screen point, alpha expected (None: a range), what it is
            ((12, 8), 255, "the item's own pixel"),
            ((16, 14), 255, "the item's last column before the block"),
            ((12, 16), None, "its shadow on the wall below, half as bright as the wall: nearly opaque"),
        ]
        for (x, y), want, what in cases:
            got = alpha_at(x, y)
            if want is None:
                self.assertTrue(200 <= got <= 255, f"{what}: alpha {got}")
            else:
                self.assertEqual(got, want, what)
        # Behind the block nothing of the item shows, nor any shadow on the block.
        for x in range(17, 23):
            self.assertEqual(alpha_at(x, 8), 0, f"the block at x {x}")
        self.assertEqual(picture.getpixel((12 - left, 8 - top))[:3], (90, 40, 20))
        self.assertEqual(picture.getpixel((12 - left, 16 - top))[:3], (100, 100, 100), "the shadow as rendered")
        # The hit mask is the item's visible shape grown a little, never its shadow's full depth.
        mask = hit.getchannel("A")
        self.assertEqual(mask.size, picture.size)
        self.assertEqual(mask.getpixel((16 - left, 10 - top)), 255)
        self.assertEqual(mask.getpixel((12 - left, 17 - top)), 0)

    def test_shadow_only_around_the_item_never_on_other_objects_or_for_noise(self):
        passes = Passes(self.folder)
        picture, (left, top), _ = rendered.cut(self.folder, passes.size, "PCK-thing")
        right, bottom = left + picture.size[0], top + picture.size[1]
        self.assertGreaterEqual(left, 3, "faint darkening (render noise) is no shadow")
        self.assertLessEqual(right, 30, "the other item's pixels are no shadow")
        self.assertLessEqual(bottom, 20)
        self.assertGreaterEqual(bottom, 18, "the shadow below the item is kept")

    def test_scenery_and_background(self):
        passes = Passes(self.folder)
        picture, (left, top), _ = rendered.cut(self.folder, passes.size, "BLK-block", shadow=False)
        self.assertEqual((left, top, picture.size[0], picture.size[1]), (17, 3, 6, 13))
        self.assertEqual(rendered.background(self.folder, passes.size).size, passes.size)

    def test_a_draft_at_half_size_builds_at_the_screen_size(self):
        Passes(self.folder, size=(40, 20))
        picture, (left, top), hit = rendered.cut(self.folder, (80, 40), "PCK-other", shadow=False)
        self.assertEqual((left, top), (60, 10))
        self.assertEqual(picture.size, (12, 20))
        self.assertEqual(hit.size, picture.size)

    def test_broken_renders_are_refused_with_a_reason(self):
        passes = Passes(self.folder)
        cases = [
            ("PCK-missing", None, "no object named PCK-missing"),
            ("PCK-thing", "ids.json", "lacks ids.json"),
        ]
        for name, remove, message in cases:
            rendered._renders.clear()
            if remove:
                os.remove(os.path.join(self.folder, remove))
            with self.assertRaises(rendered.RenderError) as caught:
                rendered.cut(self.folder, passes.size, name)
            self.assertIn(message, str(caught.exception))

    def test_an_object_hidden_entirely_is_refused(self):
        passes = Passes(self.folder)
        with open(os.path.join(self.folder, "ids.json"), "w") as out:
            json.dump({"PCK-gone": (170, 170, 170)}, out)
        with self.assertRaises(rendered.RenderError) as caught:
            rendered.cut(self.folder, passes.size, "PCK-gone")
        self.assertIn("hidden entirely", str(caught.exception))


if __name__ == "__main__":
    unittest.main()
