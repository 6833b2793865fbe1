#!/usr/bin/env python3
"""Builds the level scenes from the course files under levels/.

    python3 tools/make_levels.py           # write assets/scenes/Level<n>.json for every course
    python3 tools/make_levels.py --check   # only compare and check; exit 1 if anything is wrong

A course file is what a level designer writes: one file per level, one line per thing placed,
by its distance along the road. The tool lays the road under it (leaving the pits open), the
background, the finish and everything a level scene needs around the course, in the level's
road look. Run it again after editing a course file or a part's template; the tests run it
with --check, which also fails when

  - a course names a part that does not exist, or a placed template (or one it places) is
    missing;
  - something overlaps what it must not: a coin inside a hazard's reach, a save point with a
    hazard or a pit just ahead of it (a respawn there would die at once), a hazard standing
    over an open pit, a hazard at the finish line, or the first hazard of a level too close
    to its start (the tutorial needs the room);
  - build.json does not list level n at build index n.

Course file lines (a # starts a comment):

    look grass|desert|iced|asphalt   the road the level wears
    finish DISTANCE                  where the finish line stands
    ui TEMPLATE                      a screen template the scene holds (templates/ui/...json)
    DISTANCE KIND [y=HEIGHT] [width=METRES]

where KIND is one of the parts below; `pit` opens the road over `width` metres (3 by default)
from DISTANCE on. Only the standard library is used."""

import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, ".."))
ASSETS = os.path.join(REPO, "assets")
COURSES = os.path.join(REPO, "levels")
WIDTH = 100  # the line length our scene data is written to

LOOKS = ("grass", "desert", "iced", "asphalt")
WORLD = "templates/world/"

# Every part a course may place: its template (LOOK is the level's road look) and the height
# it stands at when the course gives none. Hazards are deadly to touch; ground hazards stand
# on the road and cannot hang over a pit.
PARTS = {
    "save": ("parts/save_point.json", 1.0),
    "coins": ("parts/coins_row.json", 1.0),
    "coins_high": ("parts/coins_row.json", 2.4),
    "arc": ("parts/coins_arc.json", 1.6),
    "hidden_coins": ("parts/coins_hidden_row.json", 1.1),
    "lantern": ("parts/lantern.json", 3.4),
    "reveal": ("parts/reveal_zone.json", 0.8),
    "spikes": ("LOOK/parts/spikes.json", 0.3),
    "saw": ("parts/saw.json", 0.5),
    "saw_upleft": ("parts/saw_upleft.json", 0.6),
    "saw_upright": ("parts/saw_upright.json", 0.6),
    "saw_downleft": ("parts/saw_downleft.json", 2.4),
    "saw_downright": ("parts/saw_downright.json", 2.2),
    "block": ("parts/block.json", 0.5),
    "block_forward": ("parts/block_forward.json", 0.5),
    "hidden_block": ("parts/block_backward_hidden.json", 0.5),
    "mace_up": ("parts/mace_up.json", 1.75),
    "mace_down": ("parts/mace_down.json", 4.3),
    "trap": ("parts/trap.json", 0.12),
    "ninja": ("parts/ninja.json", 1.4),
    "platform": ("parts/platform_up.json", -0.2),
    "tutorial": ("parts/tutorial_trigger.json", 0.0),
    "advice": ("parts/advice_point.json", 0.0),
}
HAZARDS = {"spikes", "saw", "saw_upleft", "saw_upright", "saw_downleft", "saw_downright", "block",
           "block_forward", "hidden_block", "mace_up", "mace_down", "trap", "ninja"}
GROUND_HAZARDS = {"spikes", "block", "block_forward", "hidden_block", "trap", "ninja"}
COINS = {"coins", "coins_high", "arc", "hidden_coins"}

PIT = WORLD + "parts/pit.json"
FINISH = WORLD + "finish/finish.json"
TILES = ((20, "level_tile.json"), (8, "level_tile_short.json"), (4, "level_tile_4.json"))
ROAD_BEFORE = -20  # the road starts behind the runner
ROAD_AFTER = 60  # and runs on past the finish, under the party camera
PANELS = 6
PANEL_STEP = 18

SAVE_ROOM_AHEAD = 4.0  # clear road a respawned runner needs in front of a save point
SAVE_ROOM_BEHIND = 1.0
FINISH_ROOM = 3.0
FIRST_HAZARD_ROOM = 20.0  # from the start: the tutorial pop-up and a first look at the road


class CourseError(Exception):
    pass


# ---------------------------------------------------------------------------------------------
# Reading scene data, and the same layout as the rest of assets/


def read_json(relative):
    path = os.path.join(ASSETS, relative)
    try:
        with open(path, "rb") as f:
            return json.loads(f.read().decode("utf-8"))
    except OSError as e:
        raise CourseError(f"{relative}: cannot read it ({e.strerror})")
    except json.JSONDecodeError as e:
        raise CourseError(f"{relative}: line {e.lineno} column {e.colno}: {e.msg}")
    except UnicodeDecodeError as e:
        line, column, byte = not_utf8(e)
        raise CourseError(f"{relative}: line {line} column {column}: not UTF-8 text ({byte})")


def not_utf8(error):
    """Where a file stops being UTF-8 text: its line, column and the byte found there."""
    data = error.object
    line = data.count(b"\n", 0, error.start) + 1
    column = error.start - (data.rfind(b"\n", 0, error.start) + 1) + 1
    return line, column, f"byte 0x{data[error.start]:02x}"


def layout(value, indent=0, lead=0, last=True):
    """One line while it fits in WIDTH, otherwise one member per line (the root always is)."""
    compact = json.dumps(value, ensure_ascii=False)
    if indent > 0 and lead + len(compact) + (0 if last else 1) <= WIDTH:
        return compact
    if not isinstance(value, (dict, list)) or not value:
        return compact
    pad = " " * (indent + 2)
    lines = []
    items = list(value.items()) if isinstance(value, dict) else [(None, v) for v in value]
    for i, (key, item) in enumerate(items):
        prefix = "" if key is None else json.dumps(key, ensure_ascii=False) + ": "
        is_last = i == len(items) - 1
        text = layout(item, indent + 2, len(pad) + len(prefix), is_last)
        lines.append(pad + prefix + text + ("" if is_last else ","))
    opening, closing = ("{", "}") if isinstance(value, dict) else ("[", "]")
    return opening + "\n" + "\n".join(lines) + "\n" + " " * indent + closing


def number(value):
    value = round(value, 3)
    return int(value) if value == int(value) else value


# ---------------------------------------------------------------------------------------------
# Course files


class Course:
    def __init__(self, file, level):
        self.file = file
        self.level = level
        self.look = None
        self.finish = None
        self.ui = []
        self.items = []  # (line, distance, kind, height, width)
        self.first_room = FIRST_HAZARD_ROOM  # open road before the first hazard


def course_lines(path):
    """The placing lines of a course or road file: (line number, "file:line", words) for each
    line with something on it before its # comment. The file must be UTF-8 (an editor's byte
    order mark is not part of the first line's first word); anything else is a CourseError
    naming the file and the line."""
    name = os.path.relpath(path, REPO)
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError as e:
        raise CourseError(f"{name}: cannot read it ({e.strerror})")
    try:
        lines = data.decode("utf-8-sig").splitlines()
    except UnicodeDecodeError as e:
        line, column, byte = not_utf8(e)
        raise CourseError(f"{name}:{line}: not UTF-8 text ({byte} at column {column}); "
                          "save the file as UTF-8")
    for number_, raw in enumerate(lines, 1):
        text = raw.split("#", 1)[0].strip()
        if text:
            yield number_, f"{name}:{number_}", text.split()


def parse_course(path, level):
    name = os.path.relpath(path, REPO)
    course = Course(name, level)
    said = {}  # the line each once-only setting was given on
    for number_, where, words in course_lines(path):
        if words[0] in ("look", "finish"):
            if words[0] in said:
                raise CourseError(f"{where}: a second {words[0]} line; the first is line "
                                  f"{said[words[0]]}")
            said[words[0]] = number_
        if words[0] == "look":
            if len(words) != 2 or words[1] not in LOOKS:
                raise CourseError(f"{where}: look takes one of {', '.join(LOOKS)}")
            course.look = words[1]
            continue
        if words[0] == "finish":
            course.finish = distance_of(words[1:], where)
            continue
        if words[0] == "ui":
            if len(words) != 2 or not re.fullmatch(r"templates/ui/[\w/]+\.json", words[1]):
                raise CourseError(f"{where}: ui takes one template under templates/ui/")
            course.ui.append(words[1])
            continue
        at, kind, height, width = parse_item(words, where)
        course.items.append((number_, at, kind, height, width))
    if course.look is None:
        raise CourseError(f"{name}: no look line")
    if course.finish is None:
        raise CourseError(f"{name}: no finish line")
    for line, at, kind, _, _ in course.items:
        if at >= course.finish:
            raise CourseError(f"{name}:{line}: {kind} at {number(at)} lies beyond the finish")
    return course


def parse_item(words, where):
    """A placing line: DISTANCE KIND [y=HEIGHT] [width=METRES] -> (distance, kind, height, width)."""
    at = distance_of(words[:1], where)
    if len(words) < 2:
        raise CourseError(f"{where}: a distance needs a part after it")
    kind = words[1]
    if kind != "pit" and kind not in PARTS:
        raise CourseError(f"{where}: no part called {kind!r}")
    height, width = None, None
    for extra in words[2:]:
        m = re.fullmatch(r"(y|width)=(-?\d+(?:\.\d+)?)", extra)
        if not m:
            raise CourseError(f"{where}: cannot read {extra!r} (y=HEIGHT or width=METRES)")
        if m.group(1) == "y":
            height = float(m.group(2))
        else:
            width = float(m.group(2))
    if kind == "pit":
        if height is not None:
            raise CourseError(f"{where}: a pit has no height")
        width = 3.0 if width is None else width
        if not 1.0 <= width <= 6.0:
            raise CourseError(f"{where}: a pit is 1 to 6 m wide, not {width}")
    elif width is not None:
        raise CourseError(f"{where}: only a pit has a width")
    return at, kind, height, width


def distance_of(words, where):
    if len(words) != 1 or not re.fullmatch(r"\d+(?:\.\d+)?", words[0]):
        raise CourseError(f"{where}: expected a distance in metres")
    return float(words[0])


def course_files():
    if not os.path.isdir(COURSES):
        raise CourseError("levels: no such folder")
    found = {}
    for name in os.listdir(COURSES):
        m = re.fullmatch(r"level_(\d\d)\.course", name)
        if m:
            found[int(m.group(1))] = os.path.join(COURSES, name)
    if not found:
        raise CourseError("levels: holds no course files")
    missing = [n for n in range(1, max(found) + 1) if n not in found]
    if missing or 0 in found:
        raise CourseError(f"levels: levels are numbered from 1 without gaps; missing {missing}")
    return [found[n] for n in sorted(found)]


# ---------------------------------------------------------------------------------------------
# From a course to its scene


def template_of(kind, look):
    # The grass road's parts are the shared ones; the other roads redraw a few of them.
    return WORLD + PARTS[kind][0].replace("LOOK/", "" if look == "grass" else look + "/")


def look_variant(path, look):
    """The look's own copy of a run or ui template, where the look has one."""
    if look == "grass":
        return path
    head, tail = path.rsplit("/", 1)
    return f"{head}/{look}/{tail}"


def pits_of(course):
    pits = sorted((at, at + width) for _, at, kind, _, width in course.items if kind == "pit")
    for (a0, a1), (b0, _) in zip(pits, pits[1:]):
        if b0 < a1 + 4:
            raise CourseError(f"{course.file}: the pits at {number(a0)} and {number(b0)} leave "
                              "less than 4 m of road between them")
    return pits


def road_tiles(course, pits):
    """Tiles covering the road from behind the start to past the finish, open over each pit."""
    return ground_tiles(ROAD_BEFORE, course.finish + ROAD_AFTER, pits, course.file)


def ground_tiles(begin, end, pits, where):
    """Tiles covering begin to end, open over each pit.

    Each stretch of road takes the longest tiles that fit; a stretch that no sum of tiles
    fills exactly ends with a tile pulled back over the one before, so the road still ends
    where the pit begins."""
    stretches, start = [], begin
    for a, b in pits:
        stretches.append((start, a))
        start = b
    stretches.append((start, end))
    tiles = []
    for a, b in stretches:
        if b - a < 4:
            raise CourseError(f"{where}: the road between {number(a)} and {number(b)} is "
                              "shorter than the shortest tile (4 m)")
        x = a
        while b - x > 1e-6:
            length, name = next(((n, t) for n, t in TILES if n <= b - x + 1e-6), TILES[-1])
            tiles.append((min(x, b - length), name))
            x += length
    return tiles


def pit_objects(pits):
    """The deadly drop under each pit, a little wider than the gap."""
    return [{"template": PIT, "name": f"Pit{i}", "position": [number((a + b) / 2), -3, 0],
             "overrides": {"BoxCollider2D": {"size": [number(b - a + 4), 1]}}}
            for i, (a, b) in enumerate(pits)]


def placed(kind, at, height, look):
    y = PARTS[kind][1] if height is None else height
    entry = {"template": template_of(kind, look), "position": [number(at), number(y), 0]}
    if kind == "save":
        entry = {"template": entry["template"], "name": f"SavePoint{number(at)}",
                 "position": entry["position"]}
    return entry


def scene_of(course):
    look = course.look
    pits = pits_of(course)
    road = [{"template": f"{WORLD}{look}/{name}", "name": f"Tile{i}", "position": [number(x), 0, 0]}
            for i, (x, name) in enumerate(road_tiles(course, pits))]
    holes = pit_objects(pits)
    parts = [placed(kind, at, height, look)
             for _, at, kind, height, _ in sorted(course.items, key=lambda i: (i[1], i[0]))
             if kind != "pit"]
    panels = [{"template": f"{WORLD}{look}/wallpaper.json", "name": f"Panel{i}",
               "position": [-9 + PANEL_STEP * i, 3, 0]} for i in range(PANELS)]
    objects = [
        {"template": "templates/run/game.json"},
        {"template": look_variant("templates/run/main_camera.json", look)},
        {"template": "templates/run/party_camera.json"},
        {"name": "Road", "children": road},
    ]
    if holes:
        objects.append({"name": "Pits", "children": holes})
    objects += [
        {"name": "Course", "children": parts},
        {"template": FINISH, "name": "Finish", "position": [number(course.finish), 0, 0]},
        {"name": "Wallpaper", "children": panels},
        {"name": "CoinTarget",
         "components": [{"type": "CoinTargetBehaviour", "coinHud": "/HUD/CoinIcon"}]},
        # A level keeps no road's best distance.
        {"template": look_variant("templates/run/runner.json", look),
         "overrides": {"Player": {"currentRoad": "StoneRoad"}}},
        {"template": "templates/run/hud.json"},
        {"template": "templates/ui/gameover.json"},
        {"template": "templates/ui/pause.json"},
        {"template": look_variant("templates/ui/music.json", look)},
    ]
    objects += [{"template": t} for t in course.ui]
    return {"objects": objects}


# ---------------------------------------------------------------------------------------------
# Checks: templates exist, and nothing overlaps what it must not


def missing_templates(value, where, seen):
    """Every template value reaches (placements and references alike) that does not exist."""
    problems = []

    def walk(node):
        if isinstance(node, dict):
            for v in node.values():
                walk(v)
        elif isinstance(node, list):
            for v in node:
                walk(v)
        elif isinstance(node, str) and node.startswith("templates/") and node.endswith(".json"):
            if node in seen:
                return
            seen.add(node)
            if not os.path.isfile(os.path.join(ASSETS, node)):
                problems.append(f"{where}: places {node}, which does not exist")
                return
            problems.extend(missing_templates(read_json(node), node, seen))

    walk(value)
    return problems


def shapes_of(node, x=0.0, y=0.0, scale=(1.0, 1.0)):
    """World boxes (min x, min y, max x, max y) of the colliders of a template or placement."""
    if "template" in node:
        base = read_json(node["template"])
        return shapes_of(base, x, y, scale)
    sx, sy = scale
    out = []
    for c in node.get("components", []):
        kind = c.get("type")
        ox, oy = (c.get("offset") or [0, 0])[:2]
        cx, cy = x + ox * sx, y + oy * sy
        if kind in ("BoxCollider2D", "CapsuleCollider2D"):
            w, h = c.get("size", [1, 1])
            out.append((cx - w * sx / 2, cy - h * sy / 2, cx + w * sx / 2, cy + h * sy / 2))
        elif kind == "CircleCollider2D":
            r = c.get("radius", 0.5) * max(sx, sy)
            out.append((cx - r, cy - r, cx + r, cy + r))
    for child in node.get("children", []):
        px, py = (child.get("position") or [0, 0])[:2]
        cscale = child.get("scale") or [1, 1]
        out += shapes_of(child, x + px * sx, y + py * sy, (sx * cscale[0], sy * cscale[1]))
    return out


MOVES = {"isUpEnabled": (0, 1), "isDownEnabled": (0, -1), "isForwardEnabled": (1, 0),
         "isBacwardEnabled": (-1, 0), "isUpLeftEnabled": (-1, 1), "isUpRightEnabled": (1, 1),
         "isDownLeftEnabled": (-1, -1), "isDownRightEnabled": (1, -1)}


def reach_of(template, box):
    """The box a part sweeps: a moving obstacle goes out for one interval and comes back."""
    data = read_json(template)
    for c in data.get("components", []):
        if c.get("type") != "MovingObstacle":
            continue
        direction = next((d for flag, d in MOVES.items() if c.get(flag)), (0, 0))
        travel = c.get("moveSpeed", 0) * c.get("repeatTime", 0)
        dx, dy = direction[0] * travel, direction[1] * travel
        return (min(box[0], box[0] + dx), min(box[1], box[1] + dy),
                max(box[2], box[2] + dx), max(box[3], box[3] + dy))
    return box


def deadly_box(kind, template, x, y):
    """Where a hazard can kill: its solid or deadly shapes (a ninja's sight is not deadly)."""
    data = read_json(template)
    shapes = []
    for c in data.get("components", []):
        if kind == "ninja" and c.get("isTrigger"):
            continue
        shapes += shapes_of({"components": [c]}, x, y)
    for child in data.get("children", []):
        px, py = (child.get("position") or [0, 0])[:2]
        shapes += shapes_of(child, x + px, y + py)
    if not shapes:
        return None
    box = (min(s[0] for s in shapes), min(s[1] for s in shapes),
           max(s[2] for s in shapes), max(s[3] for s in shapes))
    return reach_of(template, box)


def overlaps(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def overlap_problems(course):
    problems = []
    pits = pits_of(course)
    hazards, coins, saves = [], [], []
    for line, at, kind, height, _ in course.items:
        if kind == "pit":
            continue
        where = f"{course.file}:{line}"
        template = template_of(kind, course.look)
        if not os.path.isfile(os.path.join(ASSETS, template)):
            continue  # reported as a missing template
        y = PARTS[kind][1] if height is None else height
        if kind in HAZARDS:
            box = deadly_box(kind, template, at, y)
            if box:
                hazards.append((where, kind, at, box))
                if kind in GROUND_HAZARDS and any(a < box[2] and box[0] < b for a, b in pits):
                    problems.append(f"{where}: {kind} at {number(at)} stands over a pit")
        elif kind in COINS:
            for box in shapes_of({"template": template}, at, y):
                coins.append((where, kind, at, box))
        elif kind == "save":
            saves.append((where, at))
    told = set()
    for where, kind, at, box in coins:
        for _, hkind, hat, hbox in hazards:
            if overlaps(box, hbox) and (where, hat) not in told:
                told.add((where, hat))
                problems.append(f"{where}: a coin of the {kind} at {number(at)} lies in the reach"
                                f" of the {hkind} at {number(hat)}")
    for where, at in saves:
        room = (at - SAVE_ROOM_BEHIND, -1.0, at + SAVE_ROOM_AHEAD, 2.0)
        for _, hkind, hat, hbox in hazards:
            if overlaps(room, hbox):
                problems.append(f"{where}: the save point at {number(at)} has the {hkind} at "
                                f"{number(hat)} too close")
        for a, b in pits:
            if a < room[2] and room[0] < b:
                problems.append(f"{where}: the save point at {number(at)} has a pit too close")
    for where, kind, at, box in hazards:
        if course.finish is None:
            break
        if box[0] < course.finish + FINISH_ROOM and course.finish - FINISH_ROOM < box[2]:
            problems.append(f"{where}: the {kind} at {number(at)} stands at the finish line")
    first = min([box[0] for _, _, _, box in hazards] + [a for a, _ in pits], default=None)
    if first is not None and first < course.first_room:
        problems.append(f"{course.file}: the first hazard is {number(first)} m in; leave "
                        f"{number(course.first_room)} m of open road at the start")
    tutorial = [at for _, at, kind, _, _ in course.items if kind == "tutorial"]
    if tutorial and first is not None and tutorial[0] > first:
        problems.append(f"{course.file}: the tutorial trigger comes after the first hazard")
    return problems


def build_list_problems(count):
    listed = [s.get("name") for s in read_json("build.json").get("scenes", [])]
    problems = []
    for n in range(1, count + 1):
        if n >= len(listed) or listed[n] != f"Level{n}":
            problems.append(f"build.json: build index {n} must be Level{n}")
    return problems


# ---------------------------------------------------------------------------------------------


def main(argv):
    check_only = "--check" in argv[1:]
    if [a for a in argv[1:] if a != "--check"]:
        print(f"usage: {os.path.basename(argv[0])} [--check]", file=sys.stderr)
        return 2
    problems, stale, written = [], [], 0
    try:
        files = course_files()
        for level, path in enumerate(files, 1):
            course = parse_course(path, level)
            scene = scene_of(course)
            found = missing_templates(scene, course.file, set()) + overlap_problems(course)
            problems += found
            rel = f"scenes/Level{level}.json"
            text = layout(scene) + "\n"
            target = os.path.join(ASSETS, rel)
            try:
                with open(target, encoding="utf-8") as f:
                    current = f.read()
            except OSError:
                current = None
            if current == text:
                continue
            stale.append(rel)
            if not check_only and not found:  # a faulty course keeps its last good scene
                with open(target, "w", encoding="utf-8") as f:
                    f.write(text)
                written += 1
        problems += build_list_problems(len(files))
    except CourseError as e:
        problems.append(str(e))
    if check_only:
        problems += [f"{rel}: out of date; run tools/make_levels.py" for rel in stale]
    for p in problems:
        print(f"make_levels: {p}", file=sys.stderr)
    if problems:
        return 1
    print(f"{len(files)} levels, {len(stale)} {'stale' if check_only else 'rewritten'}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
