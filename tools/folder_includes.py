#!/usr/bin/env python3
"""Which folder of game/ includes which, and whether that keeps to the written direction.

Reads the quoted #include lines of every header and source under game/ and prints:
  - the folder graph: each folder, the folders it includes and through how many lines;
  - every cycle between folders, with the include lines that make each of its edges;
  - with --check, every include that goes against the direction below, as FILE:LINE, and
    exits 1 if there is one.

The direction: a folder may include its own files, those of the folders it is allowed
below, and engine/. Only the rows here decide it; docs/ARCHITECTURE.md shows the same
picture for people.

    python3 tools/folder_includes.py            # graph and cycles
    python3 tools/folder_includes.py --check    # also fail on a wrong include
    python3 tools/folder_includes.py --root DIR # another tree (the tests use one)
"""

import argparse
import re
import sys
from pathlib import Path

# Lowest first. Each folder may reach the folders listed for it, and only those. The runner
# sits below the world because the road's pieces act on it (obstacles and ninjas kill it, the
# finish stops it), while the runner knows nothing of what it meets.
ALLOWED = {
    "i18n": set(),
    "core": {"i18n"},
    "economy": {"core", "i18n"},
    "run": {"core", "i18n"},
    "world": {"run", "core", "i18n"},
    "ads": {"economy", "core", "i18n"},
    "ui": {"world", "run", "ads", "economy", "core", "i18n"},
}

# Includes against the direction that are still to be cut, as (file, included header). The
# check fails on any other wrong include, and on an entry here that is no longer in the code,
# so this list can only shrink.
NOT_YET_CUT: set[tuple[str, str]] = set()

INCLUDE = re.compile(r'^\s*#\s*include\s+"game/([^/"]+)/([^"]+)"')


class Include:
    def __init__(self, path, line, source, target, text):
        self.path = path  # relative to the root, with forward slashes
        self.line = line
        self.source = source  # folder that includes
        self.target = target  # folder included
        self.text = text  # the included path

    def where(self):
        return f"{self.path}:{self.line}"


def read_includes(root):
    """Every include from one game folder into another, in a stable order."""
    game = root / "game"
    found = []
    for path in sorted(game.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        parts = path.relative_to(game).parts
        if len(parts) < 2:
            continue
        source = parts[0]
        text = path.read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), start=1):
            match = INCLUDE.match(line)
            if match and match.group(1) != source:
                found.append(
                    Include(
                        path.relative_to(root).as_posix(),
                        number,
                        source,
                        match.group(1),
                        f"game/{match.group(1)}/{match.group(2)}",
                    )
                )
    return found


def folder_graph(includes):
    graph = {}
    for inc in includes:
        graph.setdefault(inc.source, {}).setdefault(inc.target, []).append(inc)
    return graph


def cycles(graph):
    """Every simple cycle between folders, each once, starting at its smallest name."""
    found = []

    def walk(start, node, path):
        for nxt in sorted(graph.get(node, {})):
            if nxt == start:
                found.append(path[:])
            elif nxt > start and nxt not in path:
                path.append(nxt)
                walk(start, nxt, path)
                path.pop()

    for start in sorted(graph):
        walk(start, start, [start])
    return found


def wrong_includes(includes):
    """Includes against the direction: into a folder not allowed below, or from or into an
    unknown folder (a new folder needs its place in ALLOWED first)."""
    wrong = []
    for inc in includes:
        if inc.source not in ALLOWED:
            wrong.append((inc, f"folder game/{inc.source}/ has no place in the direction"))
        elif inc.target not in ALLOWED:
            wrong.append((inc, f"folder game/{inc.target}/ has no place in the direction"))
        elif inc.target not in ALLOWED[inc.source]:
            wrong.append((inc, f"game/{inc.source}/ may not include game/{inc.target}/"))
    return wrong


def check(includes, out):
    """Prints each include against the direction and each stale NOT_YET_CUT entry; returns
    how many there were."""
    problems = 0
    seen = set()
    for inc, why in wrong_includes(includes):
        seen.add((inc.path, inc.text))
        if (inc.path, inc.text) in NOT_YET_CUT:
            continue
        print(f"{inc.where()}: error: includes {inc.text}: {why}", file=out)
        problems += 1
    for path, text in sorted(NOT_YET_CUT - seen):
        print(f"tools/folder_includes.py: error: NOT_YET_CUT lists {path} -> {text}, "
              "which is no longer a wrong include: take it off the list", file=out)
        problems += 1
    return problems


def report(includes, out):
    graph = folder_graph(includes)
    print("Folder graph (folder -> folder: include lines):", file=out)
    for source in sorted(graph):
        targets = ", ".join(f"{t} ({len(graph[source][t])})" for t in sorted(graph[source]))
        print(f"  {source} -> {targets}", file=out)
    found = cycles(graph)
    pairs = [c for c in found if len(c) == 2]
    longer = [c for c in found if len(c) > 2]
    # A pair of folders that include each other is where a cycle is cut; the longer cycles
    # go away with the pairs or with an edge the direction forbids, so they get one line.
    print(f"Folders that include each other: {len(pairs)}", file=out)
    for a, b in pairs:
        print(f"  {a} <-> {b}", file=out)
        for inc in graph[a][b] + graph[b][a]:
            print(f"    {inc.where()} includes {inc.text}", file=out)
    print(f"Longer cycles: {len(longer)}", file=out)
    for cycle in longer:
        print("  " + " -> ".join(cycle + [cycle[0]]), file=out)
    return found


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=Path, default=Path(__file__).resolve().parent.parent)
    parser.add_argument("--check", action="store_true", help="fail on an include against the direction")
    args = parser.parse_args(argv)

    if not (args.root / "game").is_dir():
        print(f"error: {args.root}/game is not a folder", file=sys.stderr)
        return 2
    includes = read_includes(args.root)
    report(includes, sys.stdout)
    if not args.check:
        return 0
    problems = check(includes, sys.stderr)
    if problems:
        print(f"{problems} problem(s) with the folder direction (tools/folder_includes.py)",
              file=sys.stderr)
        return 1
    print(f"Every include keeps to the folder direction ({len(NOT_YET_CUT)} still to cut).")
    return 0


if __name__ == "__main__":
    sys.exit(main())
