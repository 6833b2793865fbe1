#!/usr/bin/env python3
"""Writes the sprintway(6) manual page from the program's own --help text, so the page lists
exactly the flags the program takes.

    tools/make_manpage.py build/release/app/sprintway VERSION sprintway.6
"""
import subprocess
import sys


def roff(text):
    """Text as roff reads it: backslashes and dashes kept, no line starting with a control."""
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return text if not text.startswith((".", "'")) else "\\&" + text


def options(usage):
    """(flag, words after it, description) for each flag of the usage text, whose
    descriptions start at one column (a longer flag has its description on the next lines)."""
    column = 29
    items = []
    for line in usage.splitlines()[1:]:
        if line.startswith("  --"):
            split = len(line) > column and line[column - 1] == " " and line[column] != " "
            head, tail = (line[:column], line[column:]) if split else (line, "")
            flag, _, argument = head.strip().partition(" ")
            items.append([flag, argument.strip(), tail.strip()])
        elif items and line.strip():
            items[-1][2] = (items[-1][2] + " " + line.strip()).strip()
    return items


def main():
    program, version, out = sys.argv[1:4]
    usage = subprocess.run([program, "--help"], check=True, capture_output=True, text=True).stdout
    page = [
        '.TH SPRINTWAY 6 "" "sprintway %s" "Games"' % version,
        ".SH NAME",
        "sprintway \\- a side\\-scrolling runner with jump and turbo",
        ".SH SYNOPSIS",
        ".B sprintway",
        "[\\fIflags\\fR]",
        ".SH DESCRIPTION",
        "The runner moves right by itself; the jump button (higher the longer it is held) and "
        "the turbo button (while its gauge lasts) carry it past obstacles, traps and ninjas on "
        "endless roads and numbered levels.",
        ".PP",
        "Keys: space or up arrow holds jump, shift or right arrow holds turbo, Escape is the "
        "back key. A game controller: A jumps (held for a higher jump), the right trigger or X "
        "holds turbo, Start pauses, B is the back key. Losing focus pauses a run.",
        ".PP",
        "The same program runs without a window for tests, screenshots and benchmarks "
        "(\\fB\\-\\-headless\\fR).",
        ".SH OPTIONS",
    ]
    for flag, argument, description in options(usage):
        page.append(".TP")
        page.append("\\fB%s\\fR%s" % (roff(flag), (" \\fI" + roff(argument) + "\\fR") if argument else ""))
        page.append(roff(description))
    page += [
        ".SH FILES",
        ".TP",
        ".I ~/.local/share/sprintway/prefs.sqlite",
        "The player's coins, hearts, records and settings (SQLite). Remove it to start afresh.",
        ".TP",
        ".I /usr/share/games/sprintway",
        "The game's scenes, pictures, sounds and fonts.",
        ".SH EXIT STATUS",
        "0 when the game ends normally; 2 for a bad flag, a missing scene or malformed scene "
        "data, with one line on the error output naming the fault.",
    ]
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(page) + "\n")


if __name__ == "__main__":
    main()
