#!/usr/bin/env python3
"""Derives the desert, iced and asphalt roads from the grass road, each with obstacle sets of
its own.

    python3 tools/make_category_roads.py           # write every derived file
    python3 tools/make_category_roads.py --check   # only compare; exit 1 if anything is stale

Run it again whenever a grass road piece, a hazard part or one of the run templates changes.

For each category it writes:
  assets/templates/world/<category>/**   every file of templates/world/grass/** but its obstacle
                                         sets, wearing the category's tiles, panels and roadside
                                         decoration, its template references pointing into its
                                         own folder, so a road chains only its own pieces
  assets/templates/world/grass/sets/    the grass road's obstacle sets, from roads/grass.road,
                                         lying on the grass road's chain of tiles
  assets/templates/world/<category>/sets/
                                         the road's own obstacle sets, from roads/<category>.road:
                                         each set carries the ground under it, so a set may open
                                         a pit wherever it likes
  assets/templates/world/<category>/parts/
                                         the shared parts that look different on that road (the
                                         spike row becomes a row of cacti, icicles or cones
                                         with the very same collider)
  assets/templates/run/<category>/       the runner keeping that road's best distance, and the
                                         main camera with the road's sky colour and its sun or
                                         moon
  assets/templates/ui/<category>/music.json
                                         the road's own music
  assets/scenes/<Category>Road.json      the grass road's scene with all of the above placed

A road file is written like a level's course file (see tools/make_levels.py), in sets:

    look grass|desert|iced|asphalt
    ground road|sets                 who carries the ground: the road's own chain of tiles (no
                                     pits then), or each set its own (the default)
    set NAME LENGTH                  a set of LENGTH metres; the lines after it place its parts,
    DISTANCE KIND [y=...] [width=..] by the distance from the set's start
    loop NAME                        the set the chain goes on with after the last one

The first set is the road's opening (it is placed in the scene as sets/intro.json, so it must
be called intro); the others follow in the file's order, then the chain loops. The checks of
the level courses hold within each set: placed templates exist, no coin in a hazard's reach, a
save point with room ahead, no hazard over a pit.

Only the standard library is used. Derived files are never edited by hand."""

import json
import os
import re
import sys

import make_levels as levels

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
ROADS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "roads")
GRASS = "grass"


class ContentError(Exception):
    pass


# What makes each road look like itself. "sky" is the camera's clear colour, the top of the
# panel's sky, seen only if the camera ever rises above the panels.
CATEGORIES = {
    # A rock and a fire hydrant standing on the road look like something to jump: they stand
    # in front of the road instead ("deco_front"), on its side below the running lane.
    "desert": dict(road="DesertRoad", title="Desert", hazard="sprites/obstacles/cactus.svg",
                   hazard_name="Cacti", piece="Cactus", sky="#ff9f5a", light=("Sun", "sun.svg", 3.2),
                   deco_front=True),
    "iced": dict(road="IcedRoad", title="Iced", hazard="sprites/obstacles/icicle.svg",
                 hazard_name="Icicles", piece="Icicle",
                 # A deeper blue, so the ice stands out on the snow it grows from.
                 hazard_tint=[0.62, 0.8, 1, 1], sky="#86c5f0", light=("Sun", "sun.svg", 2.6)),
    "asphalt": dict(road="AsphaltRoad", title="Asphalt", hazard="sprites/obstacles/cone.svg",
                    hazard_name="Cones", piece="Cone", sky="#2f2a66", light=("Moon", "moon.svg", 2.2),
                    deco_front=True),
}

GRASS_SCENE = "scenes/GrassRoad.json"
RUNNER = "templates/run/runner.json"
CAMERA = "templates/run/main_camera.json"
MUSIC = "templates/ui/music.json"
SPIKES = "templates/world/parts/spikes.json"
FIRST_RUN_HINT = "templates/run/first_run_hint.json"

# Where the sun or moon hangs, relative to the main camera: high enough to clear every
# panel's hills and clouds, right of the middle so the HUD's counters stay clear of it.
LIGHT_POSITION = [4.2, 3.4, 0]
LIGHT_ORDER = -19  # just in front of the wallpaper panels, behind everything else


# ---------------------------------------------------------------------------------------------
# Reading and writing scene data in the layout the rest of assets/ uses


def read(relative):
    try:
        return levels.read_json(relative)
    except levels.CourseError as e:
        raise ContentError(str(e))


# Scene data is laid out the same way as the levels' scenes.
layout = levels.layout


def text_of(value):
    return layout(value) + "\n"


# ---------------------------------------------------------------------------------------------
# Turning grass data into a category's


def walk_strings(value, change):
    """A copy of value with every text passed through change(key, text)."""
    if isinstance(value, dict):
        return {k: (change(k, v) if isinstance(v, str) else walk_strings(v, change))
                for k, v in value.items()}
    if isinstance(value, list):
        return [change(None, v) if isinstance(v, str) else walk_strings(v, change) for v in value]
    return value


def own_parts(category):
    """Shared parts that the category redraws, by their shared path."""
    return {SPIKES: f"templates/world/{category}/parts/spikes.json"}


def recolour(category, value):
    info = CATEGORIES[category]
    parts = own_parts(category)

    def change(key, text):
        if text in parts:
            return parts[text]
        text = text.replace(f"templates/world/{GRASS}/", f"templates/world/{category}/")
        text = text.replace(f"sprites/roads/{GRASS}/", f"sprites/roads/{category}/")
        if key == "name" and text.startswith("Grass"):
            text = info["title"] + text[len("Grass"):]
        return text

    return walk_strings(value, change)


# Where decoration in front of the road stands (its base, units below the running surface)
# and how it is drawn: over the road's tiles, a little smaller than on the grass road.
DECO_FRONT_BASE = -0.74
DECO_FRONT_SCALE = 0.62
DECO_FRONT_ORDER = 1


def deco_in_front(category, value):
    """The category's roadside decoration moved off the running lane, onto the road's side."""
    if not CATEGORIES[category].get("deco_front"):
        return value
    deco = f"sprites/roads/{category}/deco.svg"

    def visit(obj):
        for child in obj.get("children", []):
            visit(child)
        art = [c for c in obj.get("components", []) if c.get("type") == "SpriteRenderer"]
        if len(art) != 1 or art[0].get("sprite") != deco:
            return
        scale = [round(v * DECO_FRONT_SCALE, 3) for v in obj.get("scale", [1, 1])]
        height = art[0].get("size", [1, 1])[1] * scale[1]
        x = obj.get("position", [0, 0, 0])[0]
        obj["position"] = [x, round(DECO_FRONT_BASE + height / 2, 3), 0]
        obj["scale"] = scale
        art[0]["sortingOrder"] = DECO_FRONT_ORDER

    visit(value)
    return value


def component(obj, type_name, where):
    found = [c for c in obj.get("components", []) if c.get("type") == type_name]
    if len(found) != 1:
        raise ContentError(f"{where}: expected one {type_name} on {obj.get('name', 'the root')}, "
                           f"found {len(found)}")
    return found[0]


def hazard_row(category, spikes):
    """The spike row redrawn as a row of the category's hazard standing on the same ground.

    The collider and the obstacle's behaviour stay as they are, so the row is exactly as
    deadly as the spikes; only the picture changes: square hazards of the spikes' height, as
    many as fill the spikes' width."""
    info = CATEGORIES[category]
    row = json.loads(json.dumps(spikes))
    art = component(row, "SpriteRenderer", SPIKES)
    width, height = art["size"]
    count = max(1, round(width / height))
    step = (width - height) / (count - 1) if count > 1 else 0
    row["name"] = info["hazard_name"]
    row["components"] = [c for c in row["components"] if c is not art]
    children = []
    look = {"sprite": info["hazard"], "size": [height, height]}
    if "hazard_tint" in info:
        look["color"] = info["hazard_tint"]
    look["sortingOrder"] = art.get("sortingOrder", 0)
    for i in range(count):
        x = round(-step * (count - 1) / 2 + i * step, 4)
        children.append({
            "name": f"{info['piece']}{i}",
            "position": [int(x) if x == int(x) else x, 0, 0],
            "components": [dict({"type": "SpriteRenderer"}, **look)],
        })
    row["children"] = children + row.get("children", [])
    return row


def runner(category, grass_runner):
    value = json.loads(json.dumps(grass_runner))
    component(value, "Player", RUNNER)["currentRoad"] = CATEGORIES[category]["road"]
    return value


def music(category, grass_music):
    value = json.loads(json.dumps(grass_music))
    source = component(value, "SoundSource", MUSIC)
    clip = source.get("clip", "")
    if f"_{GRASS}" not in clip:
        raise ContentError(f"{MUSIC}: the music clip {clip!r} does not name the grass road")
    source["clip"] = clip.replace(f"_{GRASS}", f"_{category}")
    return value


def camera(category, grass_camera):
    info = CATEGORIES[category]
    value = json.loads(json.dumps(grass_camera))
    component(value, "Camera", CAMERA)["background"] = info["sky"]
    name, sprite, size = info["light"]
    light = {
        "name": name,
        "position": LIGHT_POSITION,
        "components": [{
            "type": "SpriteRenderer",
            "sprite": f"sprites/roads/{category}/{sprite}",
            "size": [size, size],
            "sortingOrder": LIGHT_ORDER,
        }],
    }
    # The grass camera may carry a sun of its own; the category's takes its place.
    children = [c for c in value.get("children", []) if c.get("name") not in ("Sun", "Moon")]
    value["children"] = children + [light]
    return value


def scene(category, grass_scene):
    variants = {
        RUNNER: f"templates/run/{category}/runner.json",
        CAMERA: f"templates/run/{category}/main_camera.json",
        MUSIC: f"templates/ui/{category}/music.json",
    }
    value = recolour(category, grass_scene)

    def change(key, text):
        return variants.get(text, text) if key == "template" else text

    value = walk_strings(value, change)
    # The first run's hint is set for the grass road's first obstacle, and taught there.
    value["objects"] = [o for o in value["objects"] if o.get("template") != FIRST_RUN_HINT]
    # The road's own sets carry their ground; only the start has tiles of its own.
    objects = [o for o in value["objects"] if o.get("name") not in ("RoadStart", "Road")]
    if len(objects) != len(value["objects"]) - 2:
        raise ContentError(f"{GRASS_SCENE}: expected the objects RoadStart and Road")
    first = next((o for o in objects if o.get("name") == "Obstacles"), None)
    if first is None or first.get("position", [None])[0] != ROAD_START[-1][0] + 4:
        raise ContentError(f"{GRASS_SCENE}: the first obstacle set must start at "
                           f"{ROAD_START[-1][0] + 4}, where the start road ends")
    at = objects.index(first)
    value["objects"] = objects[:at] + [start_road(category)] + objects[at:]
    placed = set()
    walk_templates(value, placed.add)
    for needed in variants.values():
        if needed not in placed:
            raise ContentError(f"{GRASS_SCENE}: places no {needed.replace(category + '/', '')}")
    return value


# ---------------------------------------------------------------------------------------------
# A road's own obstacle sets

SET_FIRST = "intro"
SET_CREATE_AT = 2  # the create trigger, this far into a set
SET_GONE_AFTER = 16  # a set goes when the runner is this far into the next one
ROAD_START = [(-20, "level_tile.json"), (0, "level_tile_short.json"), (8, "level_tile_4.json")]


class RoadSet:
    def __init__(self, name, length, file, where):
        self.name, self.length, self.file, self.where = name, length, file, where
        self.items = []  # (line, distance, kind, height, width)


def parse_road(category):
    """The sets of roads/<category>.road, in chain order, and the set the chain loops to."""
    rel = f"roads/{category}.road"
    path = os.path.join(ROADS, f"{category}.road")
    sets, loop, look, ground = [], None, None, "sets"
    try:
        for number, where, words in levels.course_lines(path):
            if words[0] == "look":
                if words[1:] != [category]:
                    raise ContentError(f"{where}: this file is the {category} road's")
                look = category
            elif words[0] == "ground":
                if len(words) != 2 or words[1] not in ("road", "sets"):
                    raise ContentError(f"{where}: ground takes road or sets")
                ground = words[1]
            elif words[0] == "set":
                if len(words) != 3 or not re.fullmatch(r"[a-z][a-z0-9_]*", words[1]):
                    raise ContentError(f"{where}: set takes a name and a length")
                if any(s.name == words[1] for s in sets):
                    raise ContentError(f"{where}: a second set called {words[1]}")
                length = levels.distance_of(words[2:], where)
                if length < 20:
                    raise ContentError(f"{where}: a set is at least 20 m long")
                sets.append(RoadSet(words[1], length, rel, where))
            elif words[0] == "loop":
                if len(words) != 2:
                    raise ContentError(f"{where}: loop takes the name of a set")
                loop = (words[1], where)
            else:
                if not sets:
                    raise ContentError(f"{where}: a part before the first set")
                at, kind, height, width = levels.parse_item(words, where)
                if at >= sets[-1].length:
                    raise ContentError(f"{where}: {kind} at {at:g} lies beyond the set's "
                                       f"{sets[-1].length:g} m")
                if kind in ("tutorial", "advice"):
                    raise ContentError(f"{where}: a {kind} belongs to a level, not a road")
                if kind == "pit" and ground == "road":
                    raise ContentError(f"{where}: a pit needs a set that carries its ground "
                                       "(ground sets)")
                sets[-1].items.append((number, at, kind, height, width))
    except levels.CourseError as e:
        raise ContentError(str(e))
    if look is None:
        raise ContentError(f"{rel}: no look line")
    if not sets or sets[0].name != SET_FIRST:
        raise ContentError(f"{rel}: the first set must be called {SET_FIRST}")
    if loop is None:
        raise ContentError(f"{rel}: no loop line")
    if loop[0] not in [s.name for s in sets]:
        raise ContentError(f"{loop[1]}: no set called {loop[0]}")
    return sets, loop[0], ground


def set_course(category, road_set):
    """A set seen as a little course, for the level builder's checks."""
    course = levels.Course(road_set.file, 0)
    course.look = category
    course.items = road_set.items
    course.first_room = 0  # the set before it leaves the room
    return course


def set_template(category, road_set, next_name, ground):
    course = set_course(category, road_set)
    try:
        pits = levels.pits_of(course)
        tiles = levels.ground_tiles(0, road_set.length, pits, road_set.where)
    except levels.CourseError as e:
        raise ContentError(str(e))
    if ground == "road":
        tiles = []
    ground = [{"template": f"templates/world/{category}/{name}", "name": f"Ground{i}",
               "position": [levels.number(x), 0, 0]} for i, (x, name) in enumerate(tiles)]
    parts = [levels.placed(kind, at, height, category)
             for _, at, kind, height, _ in sorted(road_set.items, key=lambda i: (i[1], i[0]))
             if kind != "pit"]
    length = levels.number(road_set.length)
    return {
        "name": f"Set_{road_set.name}",
        "layer": "Trigger",
        "components": [
            {"type": "ObstacleSetBehaviour", "selfLength": length,
             "nextObstacleSet": f"templates/world/{category}/sets/{next_name}.json",
             "nextSetCreateTrigger": ".", "selfDestructTrigger": "."},
            {"type": "EdgeCollider2D", "isTrigger": True, "pointA": [SET_CREATE_AT, 0.8],
             "pointB": [SET_CREATE_AT, 8]},
            {"type": "BoxCollider2D", "size": [1, 7],
             "offset": [levels.number(road_set.length + SET_GONE_AFTER), 4.3], "isTrigger": True},
        ],
        "children": ground + levels.pit_objects(pits) + parts,
    }


def road_sets(category):
    """Every set template of the road, by path, and the problems its checks found."""
    sets, loop, ground = parse_road(category)
    out, problems = {}, []
    for i, road_set in enumerate(sets):
        following = sets[i + 1].name if i + 1 < len(sets) else loop
        out[f"templates/world/{category}/sets/{road_set.name}.json"] = set_template(
            category, road_set, following, ground)
        try:
            problems += levels.overlap_problems(set_course(category, road_set))
        except levels.CourseError as e:
            problems.append(str(e))
    return out, problems


def start_road(category):
    """The road under the start, up to the first set: plain tiles, ending where the sets' own
    ground takes over."""
    return {"name": "Road", "children": [
        {"template": f"templates/world/{category}/{name}", "name": f"Start{i}",
         "position": [x, 0, 0]} for i, (x, name) in enumerate(ROAD_START)]}


# ---------------------------------------------------------------------------------------------
# The whole set of derived files, and checks that each road keeps to its own pieces


def walk_templates(value, visit):
    """Calls visit with every template reference: placements and successor fields alike."""
    if isinstance(value, dict):
        for k, v in value.items():
            if isinstance(v, str) and v.startswith("templates/") and v.endswith(".json"):
                visit(v)
            else:
                walk_templates(v, visit)
    elif isinstance(value, list):
        for v in value:
            walk_templates(v, visit)


def grass_files():
    base = os.path.join(ROOT, "templates", "world", GRASS)
    if not os.path.isdir(base):
        raise ContentError(f"templates/world/{GRASS}: no such folder")
    found = []
    for folder, _, names in os.walk(base):
        for name in names:
            if name.endswith(".json"):
                rel = os.path.relpath(os.path.join(folder, name), os.path.join(ROOT, "templates",
                                                                               "world", GRASS))
                found.append(rel.replace(os.sep, "/"))
    if not found:
        raise ContentError(f"templates/world/{GRASS}: holds no templates")
    return sorted(found)


def derived():
    """Every derived file: relative path -> parsed content; and the road files' problems."""
    spikes = read(SPIKES)
    grass_runner, grass_camera, grass_music = read(RUNNER), read(CAMERA), read(MUSIC)
    grass_scene = read(GRASS_SCENE)
    pieces = {rel: read(f"templates/world/{GRASS}/{rel}") for rel in grass_files()
              if not rel.startswith("sets/")}
    out, problems = road_sets(GRASS)
    for category, info in CATEGORIES.items():
        for rel, value in pieces.items():
            if not rel.startswith("sets/"):
                out[f"templates/world/{category}/{rel}"] = deco_in_front(
                    category, recolour(category, value))
        own, found = road_sets(category)
        out.update(own)
        problems += found
        out[own_parts(category)[SPIKES]] = hazard_row(category, spikes)
        out[f"templates/run/{category}/runner.json"] = runner(category, grass_runner)
        out[f"templates/run/{category}/main_camera.json"] = camera(category, grass_camera)
        out[f"templates/ui/{category}/music.json"] = music(category, grass_music)
        out[f"scenes/{info['road']}.json"] = scene(category, grass_scene)
    return out, problems


def strings(value):
    """Every text in value, keys aside."""
    if isinstance(value, dict):
        for v in value.values():
            yield from strings(v)
    elif isinstance(value, list):
        for v in value:
            yield from strings(v)
    elif isinstance(value, str):
        yield value


def category_of(relative):
    for category in CATEGORIES:
        if f"/{category}/" in relative or relative == f"scenes/{CATEGORIES[category]['road']}.json":
            return category
    return None


def check_references(files):
    """Each road's files reach only their own pieces, shared parts and files that exist."""
    problems = []
    for rel, value in sorted(files.items()):
        category = category_of(rel)
        refs = []
        walk_templates(value, refs.append)
        for text in strings(value) if category else ():
            if GRASS in text.lower():
                problems.append(f"{rel}: still names the grass road: {text!r}")
        for ref in refs:
            if ref not in files and not os.path.isfile(os.path.join(ROOT, ref)):
                problems.append(f"{rel}: refers to {ref}, which does not exist")
            other = category_of(ref)
            if other not in (None, category):
                problems.append(f"{rel}: refers to another road's piece {ref}")
            if (category and ref.startswith("templates/world/") and other is None
                    and ref in own_parts(category)):
                problems.append(f"{rel}: uses the shared {ref} instead of its own")
        for asset in [s for s in strings(value) if s.startswith(("sprites/", "audio/"))]:
            if not os.path.isfile(os.path.join(ROOT, asset)):
                problems.append(f"{rel}: uses {asset}, which does not exist")
    return problems


def check_build_list():
    listed = [s.get("name") for s in read("build.json").get("scenes", [])]
    return [f"build.json: the scene list lacks {info['road']}" for info in CATEGORIES.values()
            if info["road"] not in listed]


def main(argv):
    check_only = "--check" in argv[1:]
    unknown = [a for a in argv[1:] if a != "--check"]
    if unknown:
        print(f"usage: {os.path.basename(argv[0])} [--check]", file=sys.stderr)
        return 2
    try:
        files, problems = derived()
    except ContentError as e:
        print(f"make_category_roads: {e}", file=sys.stderr)
        return 1
    problems += check_references(files)
    # Sets a road file no longer has are taken away with it.
    leftovers = []
    for category in (GRASS, *CATEGORIES):
        folder = os.path.join(ROOT, "templates", "world", category, "sets")
        if os.path.isdir(folder):
            leftovers += [f"templates/world/{category}/sets/{name}" for name in
                          sorted(os.listdir(folder))
                          if f"templates/world/{category}/sets/{name}" not in files]
    stale = []
    for rel, value in sorted(files.items()):
        path = os.path.join(ROOT, rel)
        text = text_of(value)
        try:
            with open(path, encoding="utf-8") as f:
                current = f.read()
        except OSError:
            current = None
        if current == text:
            continue
        stale.append(rel)
        if not check_only and not problems:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    if not check_only and not problems:
        for rel in leftovers:
            os.remove(os.path.join(ROOT, rel))
    stale += leftovers
    if check_only:
        problems += [f"{rel}: out of date; run tools/make_category_roads.py" for rel in stale]
        problems += check_build_list()
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        return 1
    verb = "stale" if check_only else "rewrote"
    print(f"{len(files)} derived files, {len(stale)} {verb}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
