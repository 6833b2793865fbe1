#!/usr/bin/env python3
"""Derives the desert, iced and asphalt roads from the grass road.

    python3 tools/make_category_roads.py           # write every derived file
    python3 tools/make_category_roads.py --check   # only compare; exit 1 if anything is stale

Run it again whenever a grass road piece, a hazard part or one of the run templates changes.

For each category it writes:
  assets/templates/world/<category>/**   every file of templates/world/grass/**, wearing the
                                         category's tiles, panels and roadside decoration, its
                                         template references pointing into its own folder, so a
                                         road chains only its own pieces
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

Only the standard library is used. Derived files are never edited by hand."""

import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
WIDTH = 100  # the line length our scene data is written to
GRASS = "grass"


class ContentError(Exception):
    pass


# What makes each road look like itself. "sky" is the camera's clear colour, the top of the
# panel's sky, seen only if the camera ever rises above the panels.
CATEGORIES = {
    "desert": dict(road="DesertRoad", title="Desert", hazard="sprites/obstacles/cactus.svg",
                   hazard_name="Cacti", piece="Cactus", sky="#ff9f5a", light=("Sun", "sun.svg", 3.2)),
    "iced": dict(road="IcedRoad", title="Iced", hazard="sprites/obstacles/icicle.svg",
                 hazard_name="Icicles", piece="Icicle",
                 # A deeper blue, so the ice stands out on the snow it grows from.
                 hazard_tint=[0.62, 0.8, 1, 1], sky="#86c5f0", light=("Sun", "sun.svg", 2.6)),
    "asphalt": dict(road="AsphaltRoad", title="Asphalt", hazard="sprites/obstacles/cone.svg",
                    hazard_name="Cones", piece="Cone", sky="#2f2a66", light=("Moon", "moon.svg", 2.2)),
}

GRASS_SCENE = "scenes/GrassRoad.json"
RUNNER = "templates/run/runner.json"
CAMERA = "templates/run/main_camera.json"
MUSIC = "templates/ui/music.json"
SPIKES = "templates/world/parts/spikes.json"

# Where the sun or moon hangs, relative to the main camera: high enough to clear every
# panel's hills and clouds, right of the middle so the HUD's counters stay clear of it.
LIGHT_POSITION = [4.2, 3.4, 0]
LIGHT_ORDER = -19  # just in front of the wallpaper panels, behind everything else


# ---------------------------------------------------------------------------------------------
# Reading and writing scene data in the layout the rest of assets/ uses


def read(relative):
    path = os.path.join(ROOT, relative)
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except OSError as e:
        raise ContentError(f"{relative}: cannot read it ({e.strerror})")
    except json.JSONDecodeError as e:
        raise ContentError(f"{relative}: line {e.lineno} column {e.colno}: {e.msg}")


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
    placed = set()
    walk_templates(value, placed.add)
    for needed in variants.values():
        if needed not in placed:
            raise ContentError(f"{GRASS_SCENE}: places no {needed.replace(category + '/', '')}")
    return value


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
    """Every derived file: relative path -> parsed content."""
    out = {}
    spikes = read(SPIKES)
    grass_runner, grass_camera, grass_music = read(RUNNER), read(CAMERA), read(MUSIC)
    grass_scene = read(GRASS_SCENE)
    pieces = {rel: read(f"templates/world/{GRASS}/{rel}") for rel in grass_files()}
    for category, info in CATEGORIES.items():
        for rel, value in pieces.items():
            out[f"templates/world/{category}/{rel}"] = recolour(category, value)
        out[own_parts(category)[SPIKES]] = hazard_row(category, spikes)
        out[f"templates/run/{category}/runner.json"] = runner(category, grass_runner)
        out[f"templates/run/{category}/main_camera.json"] = camera(category, grass_camera)
        out[f"templates/ui/{category}/music.json"] = music(category, grass_music)
        out[f"scenes/{info['road']}.json"] = scene(category, grass_scene)
    return out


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
        for text in strings(value):
            if GRASS in text.lower():
                problems.append(f"{rel}: still names the grass road: {text!r}")
        for ref in refs:
            if ref not in files and not os.path.isfile(os.path.join(ROOT, ref)):
                problems.append(f"{rel}: refers to {ref}, which does not exist")
            other = category_of(ref)
            if other not in (None, category):
                problems.append(f"{rel}: refers to another road's piece {ref}")
            if ref.startswith("templates/world/") and other is None and ref in own_parts(category):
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
        files = derived()
    except ContentError as e:
        print(f"make_category_roads: {e}", file=sys.stderr)
        return 1
    problems = check_references(files)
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
        if not check_only:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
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
