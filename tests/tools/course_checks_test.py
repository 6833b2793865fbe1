#!/usr/bin/env python3
"""The level builder's checks on courses a designer could get wrong: each faulty course is
refused with a message naming its line or what is missing, and the good one passes. The road
sets go through the same checks (tools/make_category_roads.py)."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import make_levels as levels  # noqa: E402
import make_category_roads as roads  # noqa: E402

GOOD = """look grass
finish 200
3 save
30 arc
32 spikes
60 pit width=4
"""


def course_from(text):
    with tempfile.NamedTemporaryFile("wb", suffix=".course", delete=False) as f:
        f.write(text if isinstance(text, bytes) else text.encode("utf-8"))
    try:
        return levels.parse_course(f.name, 1)
    finally:
        os.unlink(f.name)


def problems_of(text):
    course = course_from(text)
    scene = levels.scene_of(course)
    return (levels.missing_templates(scene, course.file, set()) +
            levels.overlap_problems(course))


class CourseChecks(unittest.TestCase):
    def test_a_good_course_passes(self):
        self.assertEqual(problems_of(GOOD), [])

    def test_what_overlaps_is_refused(self):
        cases = [
            ("40 coins y=0.3\n40.5 spikes\n", "lies in the reach of the spikes"),
            ("100 save\n102 spikes\n", "the save point at 100 has the spikes"),
            ("100 save\n103 pit width=3\n", "the save point at 100 has a pit too close"),
            ("61 spikes\n", "spikes at 61 stands over a pit"),
            ("199 saw\n", "stands at the finish line"),
            ("10 spikes\n", "the first hazard is"),
            ("90 coins y=2\n95 mace_down\n", "lies in the reach of the mace_down"),
            ("ui templates/ui/nope.json\n", "places templates/ui/nope.json, which does not exist"),
        ]
        for extra, message in cases:
            with self.subTest(extra=extra):
                found = problems_of(GOOD + extra)
                self.assertTrue(any(message in p for p in found), found)

    def test_unreadable_lines_name_their_place(self):
        cases = [
            ("12 rocket\n", ":7: no part called 'rocket'"),
            ("12 spikes y=high\n", ":7: cannot read 'y=high'"),
            ("12 pit width=9\n", ":7: a pit is 1 to 6 m wide"),
            ("250 spikes\n", ":7: spikes at 250 lies beyond the finish"),
            ("66 pit width=2\n", "less than 4 m of road between them"),
        ]
        for extra, message in cases:
            with self.subTest(extra=extra):
                with self.assertRaises(levels.CourseError) as caught:
                    problems_of(GOOD + extra)
                self.assertIn(message, str(caught.exception))

    def test_a_course_that_is_not_utf8_or_says_a_thing_twice_is_a_course_error(self):
        cases = [
            (GOOD.encode() + b"70 coins # caf\xe9\n", ":7: not UTF-8 text (byte 0xe9 at column 15)"),
            (b"look grass\n\xff\xfe finish 200\n", ":2: not UTF-8 text (byte 0xff at column 1)"),
            (GOOD + "look desert\n", ":7: a second look line; the first is line 1"),
            (GOOD + "finish 300\n", ":7: a second finish line; the first is line 2"),
            ("# finish 100\n" + GOOD + "  finish  250 # longer\n",
             ":8: a second finish line; the first is line 3"),
        ]
        for text, message in cases:
            with self.subTest(text=text):
                with self.assertRaises(levels.CourseError) as caught:
                    problems_of(text)
                self.assertIn(message, str(caught.exception))
        # Only settings are once-only: parts and ui templates may repeat, and an editor's
        # byte order mark is not a word.
        self.assertEqual(problems_of("\ufeff" + GOOD + "70 coins\n70.5 coins y=1\n"), [])

    def test_the_builder_reports_a_course_error_in_one_line(self):
        err = io.StringIO()
        kept = levels.COURSES
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "level_01.course"), "wb") as f:
                f.write(GOOD.encode() + b"look \xe7im\n")
            levels.COURSES = folder
            try:
                with contextlib.redirect_stderr(err):
                    status = levels.main(["make_levels.py", "--check"])
            finally:
                levels.COURSES = kept
        self.assertEqual(status, 1)
        lines = err.getvalue().splitlines()
        self.assertEqual(len(lines), 1, lines)
        self.assertRegex(lines[0], r"^make_levels: \S*level_01\.course:7: not UTF-8 text")

    def test_a_road_file_is_read_line_by_line_as_a_course_is(self):
        road = b"look grass\nset a 40\n12 spikes\nloop a\n"
        cases = [
            (road.replace(b"12 spikes", b"12 spikes # caf\xe9"), ":3: not UTF-8 text (byte 0xe9"),
            (road.replace(b"12 spikes", b"12 rocket"), ":3: no part called 'rocket'"),
            (road.replace(b"set a 40", b"set a 40 # the first\n\n5 coins  # early"), None),
            (b"\xef\xbb\xbf" + road, None),
        ]
        kept = roads.ROADS
        for text, message in cases:
            with self.subTest(text=text), tempfile.TemporaryDirectory() as folder:
                with open(os.path.join(folder, "grass.road"), "wb") as f:
                    f.write(text)
                roads.ROADS = folder
                kept_first, roads.SET_FIRST = roads.SET_FIRST, "a"
                try:
                    if message is None:
                        sets, loop, _ = roads.parse_road("grass")
                        self.assertEqual([s.name for s in sets], ["a"])
                        self.assertEqual(loop, "a")
                        continue
                    with self.assertRaises(roads.ContentError) as caught:
                        roads.parse_road("grass")
                    self.assertIn(message, str(caught.exception))
                finally:
                    roads.ROADS, roads.SET_FIRST = kept, kept_first


if __name__ == "__main__":
    unittest.main()
