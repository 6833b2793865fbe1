#!/usr/bin/env python3
"""Draws every level's course on one sheet, to judge the twenty-four at a glance.

    python3 tools/level_overview.py overview.svg
    convert overview.svg overview.png        # or any SVG viewer

One row per level, the road drawn to scale by distance (pits as gaps), each placed part as a
mark in its kind's colour above it: hazards on the road, moving hazards and ninjas, coins,
save points and the finish. Reads the course files under levels/ through tools/make_levels.py.
Only the standard library is used."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_levels as levels  # noqa: E402

SCALE = 2.0  # pixels per metre
ROW = 46
LEFT = 150
COLOURS = {"ground": "#8a8a8a", "pit": "#ffffff", "coin": "#e8b400", "save": "#2f6fd6",
           "static": "#c0392b", "moving": "#8e44ad", "ninja": "#111111", "trap": "#16a085",
           "hidden": "#7f5539", "platform": "#27ae60", "finish": "#000000"}
MOVING = {"saw_upleft", "saw_upright", "saw_downleft", "saw_downright", "mace_up", "mace_down",
          "block_forward"}
LOOK_FILL = {"grass": "#e8f6e0", "desert": "#fbe9d2", "iced": "#e4f1fb", "asphalt": "#e4e2f0"}


def colour_of(kind):
    if kind in levels.COINS:
        return COLOURS["coin"]
    if kind == "platform":
        return COLOURS["platform"]
    if kind == "save":
        return COLOURS["save"]
    if kind == "ninja":
        return COLOURS["ninja"]
    if kind == "trap":
        return COLOURS["trap"]
    if kind in ("hidden_block", "reveal", "lantern"):
        return COLOURS["hidden"]
    if kind in MOVING:
        return COLOURS["moving"]
    if kind in levels.HAZARDS:
        return COLOURS["static"]
    return None


def row_of(course, top):
    out = []
    width = (course.finish + 10) * SCALE
    out.append(f'<rect x="{LEFT - 140}" y="{top}" width="{width + 140}" height="{ROW - 6}" '
               f'fill="{LOOK_FILL[course.look]}"/>')
    out.append(f'<text x="{LEFT - 134}" y="{top + 16}" font-size="13" font-family="sans-serif">'
               f'Level {course.level} ({course.look})</text>')
    out.append(f'<text x="{LEFT - 134}" y="{top + 32}" font-size="11" font-family="sans-serif">'
               f'{levels.number(course.finish)} m, {course.finish / 6.5:.0f} s at run speed</text>')
    ground_y = top + ROW - 14
    out.append(f'<rect x="{LEFT}" y="{ground_y}" width="{course.finish * SCALE}" height="4" '
               f'fill="{COLOURS["ground"]}"/>')
    for a, b in levels.pits_of(course):
        out.append(f'<rect x="{LEFT + a * SCALE}" y="{ground_y - 1}" width="{(b - a) * SCALE}" '
                   f'height="6" fill="{COLOURS["pit"]}" stroke="#c0392b" stroke-width="0.6"/>')
    for _, at, kind, height, _ in course.items:
        colour = colour_of(kind)
        if colour is None:
            continue
        x = LEFT + at * SCALE
        if kind in levels.COINS:
            out.append(f'<circle cx="{x + 4 * SCALE / 2}" cy="{ground_y - 20}" r="2.5" '
                       f'fill="{colour}"/>')
        elif kind == "save":
            out.append(f'<rect x="{x}" y="{top + 2}" width="2" height="{ROW - 16}" '
                       f'fill="{colour}"/>')
        else:
            out.append(f'<rect x="{x - 2}" y="{ground_y - 10}" width="5" height="9" '
                       f'fill="{colour}"/>')
    out.append(f'<rect x="{LEFT + course.finish * SCALE}" y="{top + 2}" width="3" '
               f'height="{ROW - 10}" fill="{COLOURS["finish"]}"/>')
    return out


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        courses = [levels.parse_course(path, n)
                   for n, path in enumerate(levels.course_files(), 1)]
    except levels.CourseError as e:
        print(f"level_overview: {e}", file=sys.stderr)
        return 1
    width = LEFT + max(c.finish for c in courses) * SCALE + 40
    height = 40 + ROW * len(courses)
    body = []
    x = 10
    for name in ("static", "moving", "ninja", "trap", "hidden", "platform", "coin", "save"):
        body.append(f'<rect x="{x}" y="10" width="10" height="10" fill="{COLOURS[name]}"/>'
                    f'<text x="{x + 14}" y="19" font-size="12" font-family="sans-serif">{name}'
                    '</text>')
        x += 90
    for i, course in enumerate(courses):
        body += row_of(course, 34 + i * ROW)
    with open(argv[1], "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width:.0f}" '
                f'height="{height}" viewBox="0 0 {width:.0f} {height}">\n'
                f'<rect width="100%" height="100%" fill="white"/>\n' + "\n".join(body) +
                "\n</svg>\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
