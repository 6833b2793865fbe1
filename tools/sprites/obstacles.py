"""Deadly obstacles, moving hazards and the vanishing trap. Steel is cool grey with a lit left
face and a shaded right face, so every spike reads as a spike at any size."""

import math

from svg import (circle, document, ellipse, fmt, group, line, linear_gradient, path, polygon,
                 polyline, radial_gradient, rect, star_points)

STEEL_LIGHT, STEEL, STEEL_DARK, STEEL_LINE = "#eef2f7", "#b9c3d1", "#8590a3", "#3d4556"
# A deadly thing's edge: dark enough to stand out of sand, snow and sky by lightness alone,
# for a player who tells no colours apart; scenery has no such edge.
DANGER_EDGE = "#1e2233"


def spike(x0, x1, base, tip_y, tip_x=None):
    """A faceted spike standing on `base` between x0 and x1."""
    tip_x = (x0 + x1) / 2 if tip_x is None else tip_x
    out = polygon([(x0, base), (tip_x, tip_y), (x1, base)], STEEL, stroke=STEEL_LINE,
                  stroke_width=2.5, stroke_linejoin="round")
    out += polygon([(x0 + 2.5, base - 1), (tip_x, tip_y + 4), (tip_x, base - 1)], STEEL_LIGHT)
    return out


def spikes():
    out = rect(2, 46, 196, 13, STEEL_DARK, rx=5, stroke=STEEL_LINE, stroke_width=2.5)
    for i in range(5):
        out += spike(4 + i * 38.4, 4 + (i + 1) * 38.4, 48, 4)
    out += rect(8, 50, 184, 3, "#a3adbd", rx=1.5)
    return document(200, 60, out)


def saw():
    defs = radial_gradient("disc", [(0, "#ffffff"), (60, STEEL_LIGHT), (100, STEEL)])
    teeth = []
    count = 18
    for i in range(count):
        a0 = 2 * math.pi * i / count
        a1 = 2 * math.pi * (i + 0.55) / count
        teeth += [(50 + 40 * math.cos(a0), 50 + 40 * math.sin(a0)),
                  (50 + 48.5 * math.cos(a1), 50 + 48.5 * math.sin(a1))]
    out = polygon(teeth, STEEL, stroke=STEEL_LINE, stroke_width=2.5, stroke_linejoin="round")
    out += circle(50, 50, 38, "url(#disc)", stroke=STEEL_LINE, stroke_width=2)
    out += circle(50, 50, 27, "none", stroke="#9aa6b8", stroke_width=3)
    for i in range(4):
        a = math.pi / 4 + i * math.pi / 2
        out += circle(50 + 18 * math.cos(a), 50 + 18 * math.sin(a), 3.5, "#8590a3")
    out += circle(50, 50, 11, "#e63946", stroke="#9d1c26", stroke_width=2.5)
    out += circle(47, 47, 3.5, "#ff8c94")
    out += path("M22,36 A30,30 0 0 1 36,21", stroke="#ffffff", stroke_width=4, stroke_linecap="round",
                opacity=0.8)
    return document(100, 100, out, defs)


def block():
    out = ""
    # Spikes on all four sides, then the crate over their bases.
    for i in range(3):
        a, b = 22 + i * 19, 41 + i * 19
        out += spike(a, b, 20, 1)
        out += polygon([(a, 80), ((a + b) / 2, 99), (b, 80)], STEEL, stroke=STEEL_LINE,
                       stroke_width=2.5, stroke_linejoin="round")
        out += polygon([(20, a), (1, (a + b) / 2), (20, b)], STEEL_LIGHT, stroke=STEEL_LINE,
                       stroke_width=2.5, stroke_linejoin="round")
        out += polygon([(80, a), (99, (a + b) / 2), (80, b)], STEEL, stroke=STEEL_LINE,
                       stroke_width=2.5, stroke_linejoin="round")
    wood, dark, light = "#d08c45", "#8b5a2b", "#e8aa66"
    out += rect(15, 15, 70, 70, wood, rx=5, stroke=dark, stroke_width=3)
    out += rect(22, 22, 56, 56, "none", stroke=dark, stroke_width=2.5)
    for y in (38, 56):
        out += line(24, y, 76, y, "#b8773a", 2)
    out += line(24, 74, 74, 26, dark, 7)
    out += line(24, 74, 74, 26, light, 3)
    for x, y in ((19, 19), (81, 19), (19, 81), (81, 81)):
        out += circle(x, y, 3, STEEL, stroke=STEEL_LINE, stroke_width=1.5)
    return document(100, 100, out)


def cactus():
    green, light = "#5fb85a", "#86d47d"
    out = ellipse(50, 96, 40, 7, "#e7b877")
    arm = dict(stroke_linecap="round", stroke_linejoin="round")
    out += path("M40,62 H28 Q20,62 20,54 V36", stroke=DANGER_EDGE, stroke_width=21, **arm)
    out += path("M60,52 H72 Q80,52 80,44 V28", stroke=DANGER_EDGE, stroke_width=21, **arm)
    out += path("M40,62 H28 Q20,62 20,54 V36", stroke=green, stroke_width=13, **arm)
    out += path("M60,52 H72 Q80,52 80,44 V28", stroke=green, stroke_width=13, **arm)
    out += rect(37, 10, 26, 88, green, rx=13, stroke=DANGER_EDGE, stroke_width=4.5)
    out += line(45, 20, 45, 88, light, 4)
    out += line(55, 22, 55, 90, "#4a9d48", 3)
    for x, y in ((37, 30), (63, 40), (37, 52), (63, 66), (37, 78), (17, 44), (83, 36), (63, 86)):
        side = -1 if x < 50 else 1
        out += line(x, y, x + 7 * side, y - 4, "#fff6d8", 2.2)
        out += line(x, y + 6, x + 7 * side, y + 9, "#fff6d8", 2.2)
    out += circle(50, 10, 6, "#ff6b9a", stroke="#c9184a", stroke_width=1.8)
    out += circle(50, 10, 2.2, "#ffd23f")
    return document(100, 100, out)


def icicle():
    defs = linear_gradient("ice", [(0, "#ffffff"), (55, "#bde6fb"), (100, "#7cc0ea")])
    out = ""
    line_c = DANGER_EDGE
    for cx, h, w in ((28, 62, 14), (72, 56, 13), (50, 92, 17)):
        top = 96 - h
        out += polygon([(cx - w, 96), (cx - w * 0.6, top + h * 0.35), (cx, top),
                        (cx + w * 0.6, top + h * 0.35), (cx + w, 96)], "url(#ice)", stroke=line_c,
                       stroke_width=4.5, stroke_linejoin="round")
        out += polygon([(cx - w * 0.45, 92), (cx - w * 0.3, top + h * 0.4), (cx, top + 5),
                        (cx - w * 0.05, 92)], "#ffffff", opacity=0.75)
    out += path("M4,100 Q10,88 26,90 Q40,84 52,90 Q66,84 78,90 Q92,88 96,100 Z", "#f4fbff",
                stroke="#9cc9ea", stroke_width=2.5)
    return document(100, 100, out, defs)


def cone():
    orange, dark = "#ff7b1c", "#b4470b"
    out = rect(10, 86, 80, 12, "#e4661a", rx=4, stroke=dark, stroke_width=3)
    out += path("M26,88 L44,8 Q50,3 56,8 L74,88 Z", orange, stroke=dark, stroke_width=3,
                stroke_linejoin="round")
    # White reflective bands, following the cone's taper.
    for y0, y1 in ((28, 40), (58, 70)):
        def x_at(y, side):
            return 50 + side * (6 + (y - 8) * (18 / 80))
        out += polygon([(x_at(y0, -1), y0), (x_at(y0, 1), y0), (x_at(y1, 1), y1), (x_at(y1, -1), y1)],
                       "#ffffff")
    out += path("M45,14 L33,82", stroke="#ffa45c", stroke_width=4, stroke_linecap="round")
    return document(100, 100, out)


def moving():
    out = ""
    for i in range(6):
        x0 = 16 + i * 21.3
        out += spike(x0, x0 + 21.3, 18, 1)
        out += polygon([(x0, 32), (x0 + 10.65, 49), (x0 + 21.3, 32)], STEEL, stroke=STEEL_LINE,
                       stroke_width=2.5, stroke_linejoin="round")
    out += rect(10, 15, 140, 20, "#ffd23f", rx=6, stroke="#2b2d42", stroke_width=2.5)
    # Hazard stripes, drawn as slanted bands kept inside the bar.
    for x in range(14, 140, 18):
        out += polygon([(x, 33), (x + 8, 17), (x + 16, 17), (x + 8, 33)], "#2b2d42")
    out += circle(10, 25, 10, "#e63946", stroke="#9d1c26", stroke_width=2.5)
    out += circle(150, 25, 10, "#e63946", stroke="#9d1c26", stroke_width=2.5)
    out += circle(7, 22, 3, "#ff8c94") + circle(147, 22, 3, "#ff8c94")
    return document(160, 50, out)


def platform():
    defs = linear_gradient("plate", [(0, "#9aa7bd"), (100, "#5e6b82")])
    out = rect(2, 6, 196, 30, "url(#plate)", rx=10, stroke="#2f3648", stroke_width=3)
    out += rect(6, 6, 188, 8, "#ffd23f", rx=4)
    for x in (16, 184):
        out += circle(x, 25, 4, "#d5dbe5", stroke="#2f3648", stroke_width=1.5)
    # Arrows that say "I move".
    out += polygon([(60, 25), (74, 18), (74, 32)], "#d5dbe5", opacity=0.85)
    out += polygon([(140, 25), (126, 18), (126, 32)], "#d5dbe5", opacity=0.85)
    out += rect(80, 23, 40, 4, "#d5dbe5", rx=2, opacity=0.85)
    return document(200, 40, out, defs)


def swirl(cx, cy, rx, ry, turns, arms, colour, width, phase=0.0, opacity=1.0):
    out = ""
    for arm in range(arms):
        points = []
        steps = 40
        for i in range(steps + 1):
            t = i / steps
            a = phase + arm * 2 * math.pi / arms + t * turns * 2 * math.pi
            points.append((cx + rx * t * math.cos(a), cy + ry * t * math.sin(a)))
        out += polyline(points, colour, width, opacity=opacity)
    return out


def trap(open_):
    defs = radial_gradient("hole", [(0, "#05020d"), (70, "#1e0f3a"), (100, "#3c1f5e")])
    defs += radial_gradient("glow", [(0, "#c77dff", 0.9), (60, "#9d4edd", 0.5), (100, "#9d4edd", 0)])
    out = ""
    if open_:
        out += ellipse(80, 36, 80, 24, "url(#glow)")
        out += ellipse(80, 38, 72, 20, "url(#hole)", stroke="#c77dff", stroke_width=3)
        out += swirl(80, 38, 66, 17, 1.2, 3, "#c77dff", 4, phase=0.7)
        out += swirl(80, 38, 50, 13, 1.2, 3, "#e0aaff", 2.5, phase=1.5, opacity=0.9)
        for x, y, r in ((50, 14, 3), (104, 8, 2.5), (80, 4, 2), (126, 20, 2)):
            out += circle(x, y, r, "#f3d9ff")
    else:
        out += ellipse(80, 40, 64, 16, "url(#hole)", stroke="#5a189a", stroke_width=3)
        out += swirl(80, 40, 56, 13, 1.1, 3, "#7b2cbf", 3.5, opacity=0.9)
        out += ellipse(80, 40, 10, 3.5, "#05020d")
    return document(160, 60, out, defs)


def obstacle_sprites():
    return {
        "obstacles/spikes.svg": spikes(),
        "obstacles/saw.svg": saw(),
        "obstacles/block.svg": block(),
        "obstacles/cactus.svg": cactus(),
        "obstacles/icicle.svg": icicle(),
        "obstacles/cone.svg": cone(),
        "obstacles/moving.svg": moving(),
        "obstacles/platform.svg": platform(),
        "obstacles/trap.svg": trap(False),
        "obstacles/trap_open.svg": trap(True),
    }
