#!/usr/bin/env python3
"""Plants includes in a small source tree and sees tools/check-includes.py accept or refuse it."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parent / "check-includes.py"

RULES = """\
# folder            layer   may include
src/platform        engine
src/platform/render render  src/platform
src/framework       game    src/platform
src/missions        game    src/platform src/framework
app                 app
"""

# Every file of the clean tree; a case adds or replaces files.
CLEAN = {
    "src/platform/core/World.h": "#pragma once\n",
    "src/platform/scene/Camera.h": '#include "platform/core/World.h"\n',
    "src/platform/render/Window.h": '#include "platform/scene/Camera.h"\n',
    "src/framework/Registry.h": '#include "platform/core/World.h"\n#include <vector>\n',
    "src/missions/Task.h": '#include "framework/Registry.h"\n',
    "src/missions/Task.cpp": '#include "Task.h"\n#include "missions/Task.h"\n',
    "app/main.cpp": '#include "platform/render/Window.h"\n#include "missions/Task.h"\n',
}


def doc(rules):
    return f"# Architecture\n\nText.\n\n```include-rules\n{rules}```\n\nMore text.\n"


class CheckIncludes(unittest.TestCase):
    def run_check(self, files, rules=RULES):
        with tempfile.TemporaryDirectory() as root:
            tree = dict(CLEAN, **files)
            tree["docs/architecture.md"] = doc(rules) if rules is not None else "# Nothing\n"
            for path, text in tree.items():
                target = pathlib.Path(root, path)
                target.parent.mkdir(parents=True, exist_ok=True)
                target.write_text(text)
            result = subprocess.run([sys.executable, str(SCRIPT), "--root", root],
                                    capture_output=True, text=True)
            return result.returncode, result.stderr

    def test_the_clean_tree_passes(self):
        code, errors = self.run_check({})
        self.assertEqual((code, errors), (0, ""))

    def test_a_planted_include_is_refused(self):
        # what is planted                              | file:line and words the report names
        cases = [
            ("engine -> game", "src/platform/core/Log.h", '#include "framework/Registry.h"\n',
             ["src/platform/core/Log.h:1", "src/platform (engine) may not include src/framework"]),
            ("engine -> render", "src/platform/scene/Mesh.h",
             '\n#include "platform/render/Window.h"\n',
             ["src/platform/scene/Mesh.h:2", "may not include src/platform/render (render)"]),
            ("game -> render", "src/missions/Show.cpp", '#include "platform/render/Window.h"\n',
             ["src/missions/Show.cpp:1", "src/missions (game) may not include src/platform/render"]),
            ("game -> game against the arrows", "src/framework/Next.cpp",
             '#include "missions/Task.h"\n',
             ["src/framework/Next.cpp:1", "src/framework (game) may not include src/missions"]),
            ("game -> app", "src/missions/Args.cpp", '#include "../../app/main.cpp"\n',
             ["src/missions/Args.cpp:1", "may not include app (app)"]),
        ]
        for name, path, text, expected in cases:
            with self.subTest(name):
                code, errors = self.run_check({path: text})
                self.assertEqual(code, 1, errors)
                for words in expected:
                    self.assertIn(words, errors)

    def test_rules_that_break_the_layers_are_refused(self):
        # what the document says                        | words the report names
        cases = [
            ("a cycle between game folders",
             RULES.replace("src/framework       game    src/platform",
                           "src/framework       game    src/platform src/missions"),
             "cycle: src/framework -> src/missions -> src/framework"),
            ("the engine allowed to include game code",
             RULES.replace("src/platform        engine", "src/platform engine src/framework"),
             "src/platform (engine) may never include src/framework (game)"),
            ("game code allowed to include render",
             RULES.replace("src/missions        game    src/platform",
                           "src/missions game src/platform/render src/platform"),
             "src/missions (game) may never include src/platform/render (render)"),
            ("an arrow to an unlisted folder", RULES + "src/tools game src/ground\n",
             "src/tools may include src/ground, which has no line of its own"),
            ("an unknown layer", RULES + "src/tools tool\n", "expected 'folder layer"),
            ("no rules block", None, "no ```include-rules block"),
        ]
        for name, rules, expected in cases:
            with self.subTest(name):
                code, errors = self.run_check({}, rules)
                self.assertEqual(code, 1, errors)
                self.assertIn(expected, errors)

    def test_a_source_folder_without_a_line_is_refused(self):
        code, errors = self.run_check({"src/ground/Soil.h": '#include "platform/core/World.h"\n'})
        self.assertEqual(code, 1)
        self.assertIn("src/ground: a source folder without a line", errors)


if __name__ == "__main__":
    unittest.main()
