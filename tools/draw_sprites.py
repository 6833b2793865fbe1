#!/usr/bin/env python3
"""Writes every sprite of the game under assets/sprites/ (plain SVG, no dependencies).

    python3 tools/draw_sprites.py [asset-root]

The art is code so that one palette and one set of proportions run through all of it;
render the results with tools/render_svg or tools/contact_sheet to look at them."""

import os
import sys

sys.dont_write_bytecode = True

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "sprites"))

import characters  # noqa: E402
import guidance  # noqa: E402

import items  # noqa: E402
import menu  # noqa: E402
import obstacles  # noqa: E402
import roads  # noqa: E402
import ui  # noqa: E402

MODULES = [characters.runner_sprites, characters.ninja_sprites, roads.road_sprites,
           obstacles.obstacle_sprites, items.item_sprites, ui.ui_sprites,
           guidance.guidance_sprites, menu.menu_sprites]


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "assets")
    count = 0
    for make in MODULES:
        for name, text in make().items():
            target = os.path.join(root, "sprites", name)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, "w", encoding="utf-8") as f:
                f.write(text)
            count += 1
    print(f"wrote {count} sprites under {os.path.join(root, 'sprites')}")


if __name__ == "__main__":
    main()
