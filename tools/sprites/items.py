"""Pickups, save-point flags, the finish arch and the celebration pieces."""

import math
import random

from svg import (circle, document, ellipse, fmt, group, line, linear_gradient, path, polygon,
                 polyline, radial_gradient, rect, rounded_star_path, star_points)

GOLD, GOLD_LIGHT, GOLD_DARK, GOLD_LINE = "#ffc83d", "#ffe27a", "#e89b00", "#b86e00"
PARTY = ["#ef476f", "#ffd166", "#06d6a0", "#118ab2", "#9d4edd", "#ff7b1c"]


def coin_body(cx=50, cy=50, r=46):
    s = r / 46
    out = circle(cx, cy, r, GOLD_DARK, stroke=GOLD_LINE, stroke_width=3.5 * s)
    out += circle(cx, cy, r - 8 * s, GOLD, stroke=GOLD_LINE, stroke_width=2 * s)
    out += path(rounded_star_path(cx, cy + 1 * s, 22 * s, 9.5 * s), GOLD_LIGHT, stroke=GOLD_LINE,
                stroke_width=2.2 * s, stroke_linejoin="round")
    out += path(f"M{fmt(cx - 27 * s)},{fmt(cy - 12 * s)} A{fmt(29 * s)},{fmt(29 * s)} 0 0 1 "
                f"{fmt(cx - 10 * s)},{fmt(cy - 28 * s)}", stroke="#ffffff", stroke_width=4.5 * s,
                stroke_linecap="round", opacity=0.85)
    return out


def coin():
    return document(100, 100, coin_body())


def coin_spin():
    out = rect(40, 4, 20, 92, GOLD_DARK, rx=10, stroke=GOLD_LINE, stroke_width=3.5)
    out += ellipse(50, 50, 7, 42, GOLD, stroke=GOLD_LINE, stroke_width=2)
    out += line(47, 20, 47, 40, "#ffffff", 3, opacity=0.85)
    return document(100, 100, out)


def flag(passed):
    pole = "#aab4c4"
    out = rect(4, 186, 30, 12, "#7d8597", rx=4, stroke="#4a5163", stroke_width=2.5)
    out += rect(15, 14, 8, 176, pole, rx=3, stroke="#4a5163", stroke_width=2.5)
    out += line(18, 22, 18, 184, "#dfe5ee", 2)
    out += circle(19, 12, 8, GOLD, stroke=GOLD_LINE, stroke_width=2.5)
    cloth, cloth_dark = ("#52c47a", "#2d8a54") if passed else ("#4d8fe0", "#2b5fa8")
    y0 = 22 if passed else 96
    d = (f"M23,{y0} Q40,{y0 - 6} 56,{y0 + 2} T78,{y0 + 4} L78,{y0 + 48} Q62,{y0 + 42} 50,{y0 + 48} "
         f"T23,{y0 + 46} Z")
    out += path(d, cloth, stroke=cloth_dark, stroke_width=2.5, stroke_linejoin="round")
    out += path(f"M23,{y0 + 34} Q36,{y0 + 30} 50,{y0 + 36} T78,{y0 + 38} L78,{y0 + 48} "
                f"Q62,{y0 + 42} 50,{y0 + 48} T23,{y0 + 46} Z", cloth_dark, opacity=0.35)
    cy = y0 + 23
    if passed:
        out += polyline([(38, cy), (47, cy + 9), (63, cy - 9)], "#ffffff", 7)
        for x, y, s in ((62, 8, 6), (74, 74, 4.5), (34, 84, 3.5)):
            out += path(rounded_star_path(x, y, s, s * 0.4, 4, -90), "#ffe27a")
    else:
        out += path(rounded_star_path(50, cy, 13, 5.5), "#ffffff", stroke_linejoin="round")
    return document(80, 200, out)


def finish():
    """A chequered banner arching over two striped posts; the runner passes between them."""
    out = ""
    for x in (8, 252):
        out += rect(x, 70, 40, 330, "#f4f6fa", rx=8, stroke="#2b2d42", stroke_width=3)
        for y in range(90, 400, 60):
            out += rect(x + 3, y, 34, 28, "#e63946")
        out += rect(x - 6, 384, 52, 16, "#4a4e63", rx=5)
        out += path(f"M{x + 20},70 V14", stroke="#4a4e63", stroke_width=5, stroke_linecap="round")
        out += path(f"M{x + 22},16 L{x + 50},24 L{x + 22},34 Z", "#ffd23f", stroke="#c98400",
                    stroke_width=2)
    # The banner: columns of squares lifted along an arch, so it curves without clipping.
    cell = 20
    top = 62
    for i in range(300 // cell):
        x = i * cell
        lift = 30 * math.sin(math.pi * (x + cell / 2) / 300)
        for j in range(3):
            colour = "#1f2233" if (i + j) % 2 == 0 else "#ffffff"
            out += rect(x, top - lift + j * cell, cell + 0.6, cell + 0.6, colour)
    edge_top = [(x, top - 30 * math.sin(math.pi * x / 300)) for x in range(0, 301, 10)]
    edge_bottom = [(x, y + 3 * cell) for x, y in edge_top]
    out += polyline(edge_top, "#2b2d42", 5) + polyline(edge_bottom, "#2b2d42", 5)
    out += line(0, top, 0, top + 60, "#2b2d42", 5) + line(300, top, 300, top + 60, "#2b2d42", 5)
    return document(300, 400, out)


def confetti():
    rng = random.Random("confetti")
    out = ""
    for i in range(34):
        x, y = rng.uniform(12, 188), rng.uniform(12, 188)
        colour = PARTY[i % len(PARTY)]
        kind = i % 3
        if kind == 0:
            out += group(rect(-7, -3.5, 14, 7, colour, rx=1.5),
                         transform=f"translate({fmt(x)} {fmt(y)}) rotate({fmt(rng.uniform(0, 180))})")
        elif kind == 1:
            out += circle(x, y, rng.uniform(3.5, 5.5), colour)
        else:
            out += path(f"M{fmt(x - 8)},{fmt(y)} q4,-6 8,0 t8,0", stroke=colour, stroke_width=3.5,
                        stroke_linecap="round")
    return document(200, 200, out)


def balloon():
    defs = radial_gradient("skin", [(0, "#ff8fab"), (55, "#ef476f"), (100, "#c9184a")], cx="35%",
                           cy="30%", r="75%")
    out = path("M40,94 Q30,108 42,120 T38,158", stroke="#6c757d", stroke_width=2, stroke_linecap="round")
    out += polygon([(34, 98), (46, 98), (40, 90)], "#c9184a", stroke="#8f0f33", stroke_width=2,
                   stroke_linejoin="round")
    out += ellipse(40, 50, 33, 42, "url(#skin)", stroke="#8f0f33", stroke_width=2.5)
    out += ellipse(28, 32, 7, 12, "#ffffff", opacity=0.7)
    return document(80, 160, out, defs)


def firework():
    out = ""
    defs = radial_gradient("core", [(0, "#ffffff"), (60, "#fff3b0"), (100, "#ffd166", 0)])
    out += circle(100, 100, 34, "url(#core)")
    for i in range(16):
        a = 2 * math.pi * i / 16
        colour = PARTY[i % 4 if i % 2 == 0 else 4 - i % 3]
        r0, r1 = 22, 70 if i % 2 == 0 else 56
        x0, y0 = 100 + r0 * math.cos(a), 100 + r0 * math.sin(a)
        x1, y1 = 100 + r1 * math.cos(a), 100 + r1 * math.sin(a)
        out += line(x0, y0, x1, y1, colour, 5)
        out += circle(100 + (r1 + 12) * math.cos(a), 100 + (r1 + 12) * math.sin(a), 5, colour)
    for i in range(8):
        a = 2 * math.pi * (i + 0.5) / 8
        out += path(rounded_star_path(100 + 88 * math.cos(a), 100 + 88 * math.sin(a), 6, 2.5, 4),
                    "#fff3b0")
    return document(200, 200, out, defs)


def trophy():
    defs = linear_gradient("gold", [(0, GOLD_LIGHT), (100, GOLD_DARK)], vertical=False)
    out = path("M24,22 Q4,22 8,42 Q12,58 32,60", stroke=GOLD_LINE, stroke_width=9, stroke_linecap="round")
    out += path("M76,22 Q96,22 92,42 Q88,58 68,60", stroke=GOLD_LINE, stroke_width=9, stroke_linecap="round")
    out += path("M24,22 Q4,22 8,42 Q12,58 32,60", stroke=GOLD, stroke_width=4.5, stroke_linecap="round")
    out += path("M76,22 Q96,22 92,42 Q88,58 68,60", stroke=GOLD, stroke_width=4.5, stroke_linecap="round")
    out += path("M20,10 H80 V30 Q80,66 50,72 Q20,66 20,30 Z", "url(#gold)", stroke=GOLD_LINE,
                stroke_width=3, stroke_linejoin="round")
    out += rect(44, 70, 12, 18, GOLD_DARK, stroke=GOLD_LINE, stroke_width=2.5)
    out += rect(32, 86, 36, 8, GOLD, rx=3, stroke=GOLD_LINE, stroke_width=2.5)
    out += rect(22, 94, 56, 22, "#7a4a2a", rx=5, stroke="#4f2e18", stroke_width=3)
    out += rect(36, 100, 28, 10, GOLD_LIGHT, rx=2)
    out += path(rounded_star_path(50, 36, 14, 6), "#fff6c8", stroke=GOLD_LINE, stroke_width=1.8,
                stroke_linejoin="round")
    out += path("M28,18 V34", stroke="#ffffff", stroke_width=4, stroke_linecap="round", opacity=0.8)
    return document(100, 120, out, defs)


def item_sprites():
    return {
        "items/coin.svg": coin(),
        "items/coin_spin.svg": coin_spin(),
        "items/flag.svg": flag(False),
        "items/flag_passed.svg": flag(True),
        "items/finish.svg": finish(),
        "items/confetti.svg": confetti(),
        "items/balloon.svg": balloon(),
        "items/firework.svg": firework(),
        "items/trophy.svg": trophy(),
    }
