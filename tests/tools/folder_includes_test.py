#!/usr/bin/env python3
"""The folder direction check on small trees: a wrong include fails naming its file and line,
and the list of includes still to cut can only shrink."""

import io
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
import folder_includes  # noqa: E402


def tree(files):
    root = Path(tempfile.mkdtemp(prefix="folder_includes_"))
    for path, text in files.items():
        (root / path).parent.mkdir(parents=True, exist_ok=True)
        (root / path).write_text(text, encoding="utf-8")
    return root


def run_check(root, not_yet_cut=frozenset()):
    saved = folder_includes.NOT_YET_CUT
    folder_includes.NOT_YET_CUT = set(not_yet_cut)
    try:
        out = io.StringIO()
        problems = folder_includes.check(folder_includes.read_includes(root), out)
        return problems, out.getvalue()
    finally:
        folder_includes.NOT_YET_CUT = saved


class FolderDirection(unittest.TestCase):
    def test_includes_by_direction(self):
        cases = [
            # (including file, its include line, wrong?)
            ("game/ui/Menu.cpp", '#include "game/core/GameController.h"', False),
            ("game/world/Coin.cpp", '#include "game/run/Player.h"', False),
            ("game/run/Player.cpp", '#include "game/run/RunHud.h"', False),
            ("game/run/Player.cpp", '#include "engine/core/Scene.h"', False),
            ("game/run/Player.cpp", '#include "game/ui/GameOverController.h"', True),
            ("game/core/GameController.h", '  #  include "game/run/Player.h"', True),
            ("game/i18n/LocalizedText.cpp", '#include "game/core/GameController.h"', True),
            ("game/sound/Music.cpp", '#include "game/core/GameController.h"', True),
            ("game/core/Music.cpp", '#include "game/sound/Music.h"', True),
        ]
        for path, line, wrong in cases:
            with self.subTest(path=path, line=line):
                root = tree({path: "#pragma once\n\n" + line + "\n"})
                problems, out = run_check(root)
                self.assertEqual(problems, 1 if wrong else 0, out)
                if wrong:
                    self.assertIn(f"{path}:3: error", out)

    def test_cycle_between_two_folders_is_reported_with_its_lines(self):
        root = tree({
            "game/run/Player.cpp": '#include "game/ui/GameOverController.h"\n',
            "game/ui/GameOverController.cpp": '\n#include "game/run/Player.h"\n',
        })
        out = io.StringIO()
        found = folder_includes.report(folder_includes.read_includes(root), out)
        self.assertEqual(found, [["run", "ui"]])
        self.assertIn("game/run/Player.cpp:1 includes game/ui/GameOverController.h", out.getvalue())
        self.assertIn("game/ui/GameOverController.cpp:2 includes game/run/Player.h", out.getvalue())

    def test_listed_include_passes_and_a_stale_entry_fails(self):
        root = tree({"game/run/Player.cpp": '#include "game/ui/GameOverController.h"\n'})
        listed = {("game/run/Player.cpp", "game/ui/GameOverController.h")}
        self.assertEqual(run_check(root, listed)[0], 0)
        stale = listed | {("game/run/Gone.cpp", "game/ui/PauseMenuBehaviour.h")}
        problems, out = run_check(root, stale)
        self.assertEqual(problems, 1)
        self.assertIn("game/run/Gone.cpp -> game/ui/PauseMenuBehaviour.h", out)


if __name__ == "__main__":
    unittest.main()
