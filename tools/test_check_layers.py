"""The layer checker on small source trees: what it reports and how it exits."""

import contextlib
import io
import os
import tempfile
import unittest

import check_layers


def make_tree(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as out:
            out.write(text)


def run(files):
    with tempfile.TemporaryDirectory() as root:
        source = os.path.join(root, "src")
        os.makedirs(source)
        make_tree(source, files)
        printed = io.StringIO()
        with contextlib.redirect_stdout(printed):
            code = check_layers.check(source)
        return code, printed.getvalue()


class CheckLayersTest(unittest.TestCase):
    def test_includes_down_own_folder_and_unfoldered_pass(self):
        code, printed = run({
            "gui/hxCButton.cpp": '#include "gui/hxCButton.h"\n#include "platform/hxISprite.h"\n'
                                 '#include "hxLocal.h"\n#include <string>\n',
            "engine/TFile.cpp": '#include "engine/TFile.h"\n',
        })
        self.assertEqual((code, printed), (0, ""))

    def test_an_include_up_is_reported_with_its_place_and_layers(self):
        code, printed = run({
            "gui/hxCButton.cpp": "#include <string>\n\n  #  include \"app/hxCGame.h\"\n",
            "app/hxCGame.cpp": '#include "gui/hxCButton.h"\n',
        })
        self.assertEqual(code, 1)
        self.assertIn("src/gui/hxCButton.cpp:3: gui includes app, a layer above it", printed)
        self.assertIn("1 include(s) point up", printed)

    def test_a_folder_without_a_layer_is_refused(self):
        code, printed = run({"extras/hxCThing.cpp": '#include "gui/hxCButton.h"\n'})
        self.assertEqual(code, 2)
        self.assertIn("src/extras", printed)


if __name__ == "__main__":
    unittest.main()
