"""Road tiles, background panels and roadside decorations for the four road categories.

Tiles are 4 x 2 world units (400 x 200) and panels 16 x 9 (1600 x 900). Both repeat side by
side, so every shape that crosses the right edge is drawn again one width to the left, and
every wavy edge is a sum of sines whose periods divide the width.

The panels hold no sun or moon: a panel repeats every few metres, and a wide screen would show
two suns at once. Each road's sun (or the city's moon) is a sprite of its own that rides with
the main camera, high in the sky, so the clouds keep to a band below it."""

import math
import random

from svg import (circle, document, ellipse, fmt, group, line, linear_gradient, path, polygon,
                 polyline, radial_gradient, rect, silhouette, wave_points)

TW, TH = 400, 200
PW, PH = 1600, 900

PALETTES = {
    "grass": dict(top="#8be05f", band="#5dbb3f", band_edge="#3f8f2e", body_top="#a86b3c",
                  body_bottom="#7a4826", speck="#8f5a31", speck_light="#c48a5a"),
    "desert": dict(top="#fff0c2", band="#f6d48b", band_edge="#d9a95a", body_top="#e7a95e",
                   body_bottom="#c47a3a", speck="#cf8c48", speck_light="#f2c27e"),
    "iced": dict(top="#ffffff", band="#eef7ff", band_edge="#9cc9ea", body_top="#9bd4f0",
                 body_bottom="#5d9fd0", speck="#7dbbe2", speck_light="#dff3ff"),
    "asphalt": dict(top="#d5d8e0", band="#4a4e63", band_edge="#2f3244", body_top="#a3a5b3",
                    body_bottom="#7d7f8f", speck="#8c8e9c", speck_light="#c3c5d0"),
}


# Cloud centres and sizes (x, y, scale) in panel pixels. The on-screen sun covers the sky above
# y 260 of the panel, and a cloud reaches 56 * scale above its centre, so none slips behind it.
CLOUDS = {
    "grass": ((200, 330, 0.9), (640, 300, 0.6), (980, 360, 0.8), (1450, 318, 0.7)),
    "iced": ((320, 330, 0.7), (900, 300, 0.55), (1500, 345, 0.65)),
}


def wrapped(x, width, draw):
    """Draws a shape at x, and again a width to the left or right when it crosses an edge."""
    out = draw(x)
    out += draw(x - width)
    out += draw(x + width)
    return out


def tile(category):
    p = PALETTES[category]
    rng = random.Random(category)
    defs = linear_gradient("body", [(0, p["body_top"]), (100, p["body_bottom"])])
    out = rect(-8, -8, TW + 16, TH + 16, "url(#body)")

    if category == "grass":
        # Pebbles and roots in the earth.
        for _ in range(14):
            x, y = rng.uniform(0, TW), rng.uniform(60, 185)
            rx, ry = rng.uniform(6, 13), rng.uniform(4, 8)
            colour = p["speck"] if rng.random() < 0.6 else p["speck_light"]
            out += wrapped(x, TW, lambda xx: ellipse(xx, y, rx, ry, colour))
        for _ in range(3):
            x, y = rng.uniform(0, TW), rng.uniform(90, 170)
            out += wrapped(x, TW, lambda xx: path(
                f"M{fmt(xx)},{fmt(y)} q12,-8 24,0 q12,8 24,0", stroke=p["speck"], stroke_width=4,
                stroke_linecap="round"))
    elif category == "desert":
        # Layers of sandstone.
        for base, amp, colour in ((78, 5, p["speck_light"]), (118, 6, p["speck"]),
                                  (158, 5, p["speck"])):
            edge = wave_points(TW, base, [(amp, 2, 0.4), (2, 5, 1.1)])
            out += polyline(edge, colour, 6, opacity=0.8)
        for _ in range(9):
            x, y = rng.uniform(0, TW), rng.uniform(60, 190)
            r = rng.uniform(3, 6)
            out += wrapped(x, TW, lambda xx: circle(xx, y, r, p["speck_light"], opacity=0.9))
    elif category == "iced":
        # Cracks and glints in the ice.
        for _ in range(4):
            x, y = rng.uniform(0, TW), rng.uniform(70, 150)
            out += wrapped(x, TW, lambda xx: polyline(
                [(xx, y), (xx + 14, y + 12), (xx + 10, y + 28), (xx + 24, y + 40)],
                p["speck"], 3))
        for _ in range(6):
            x, y = rng.uniform(0, TW), rng.uniform(60, 180)
            out += wrapped(x, TW, lambda xx: line(xx, y, xx + 16, y - 16, p["speck_light"], 5,
                                                  opacity=0.8))
    elif category == "asphalt":
        # Concrete blocks under the road, joints every 100 so the tile repeats.
        for row, y in enumerate((60, 130)):
            offset = 0 if row == 0 else 50
            out += line(0, y, TW, y, p["speck"], 4)
            for x in range(offset, TW + 100, 100):
                y2 = 130 if row == 0 else TH
                out += line(x % (TW + 1), y + 2, x % (TW + 1), y2 - 2, p["speck"], 4)
        for _ in range(10):
            x, y = rng.uniform(0, TW), rng.uniform(70, 190)
            out += wrapped(x, TW, lambda xx: circle(xx, y, 2.5, p["speck_light"]))

    # The walkable band along the top.
    band_depth = {"grass": 36, "desert": 30, "iced": 34, "asphalt": 46}[category]
    edge = wave_points(TW, band_depth, [(5, 10, 0.0), (2, 20, 0.8)], step=5)
    if category == "asphalt":
        edge = [(0, band_depth), (TW, band_depth)]
    band = [(0, 0), (TW, 0)] + edge[::-1]
    out += polygon(band, p["band"])
    out += polyline(edge, p["band_edge"], 4)
    out += rect(0, 0, TW, 8, p["top"])
    if category == "grass":
        # Blades pointing down into the earth give the turf a soft edge.
        for x in range(10, TW, 20):
            y = band_depth + 5 * math.sin(2 * math.pi * 10 * x / TW) + 2 * math.sin(
                2 * math.pi * 20 * x / TW + 0.8)
            out += polygon([(x - 4, y - 2), (x + 4, y - 2), (x, y + 8)], p["band"])
        out += line(0, 8, TW, 8, "#a6ee7c", 2)
    elif category == "iced":
        # Snow drifts with icicle drips.
        for x in range(25, TW, 50):
            y = band_depth + 5 * math.sin(2 * math.pi * 10 * x / TW) + 2 * math.sin(
                2 * math.pi * 20 * x / TW + 0.8)
            out += polygon([(x - 5, y - 2), (x + 5, y - 2), (x, y + 16)], "#dff3ff",
                           stroke=p["band_edge"], stroke_width=2, stroke_linejoin="round")
    elif category == "asphalt":
        out += rect(0, 0, TW, 10, p["top"])
        out += line(0, 10, TW, 10, "#9a9db0", 2)
        for x in range(20, TW, 100):
            out += rect(x, 26, 60, 6, "#ffd23f", rx=3)
        out += rect(0, band_depth, TW, 8, "#c3c5d0")
    elif category == "desert":
        for x in range(0, TW, 40):
            out += circle(x + 20, 18, 2, p["band_edge"], opacity=0.6)
    return document(TW, TH, out, defs)


def hill_y(x, base, terms, width=PW):
    return base + sum(a * math.sin(2 * math.pi * n * x / width + ph) for a, n, ph in terms)


def cloud(x, y, s):
    return (ellipse(x, y, 60 * s, 26 * s, "#ffffff", opacity=0.95)
            + circle(x - 25 * s, y - 14 * s, 28 * s, "#ffffff", opacity=0.95)
            + circle(x + 18 * s, y - 22 * s, 34 * s, "#ffffff", opacity=0.95))


def round_tree(x, y, s, leaf, leaf_dark):
    return (rect(x - 5 * s, y - 30 * s, 10 * s, 32 * s, "#7a4a2a", rx=3 * s)
            + circle(x, y - 48 * s, 30 * s, leaf_dark) + circle(x - 8 * s, y - 54 * s, 22 * s, leaf))


def pine(x, y, s, snow=True):
    out = rect(x - 5 * s, y - 16 * s, 10 * s, 18 * s, "#5b3b26")
    for i, (w, h) in enumerate(((34, 40), (27, 36), (19, 30))):
        top = y - 16 * s - (i * 22 + h) * s
        base = y - 16 * s - i * 22 * s
        out += polygon([(x - w * s, base), (x + w * s, base), (x, top)], "#2a6f73")
        if snow:
            out += polygon([(x - w * 0.45 * s, top + h * 0.45 * s), (x + w * 0.45 * s, top + h * 0.45 * s),
                            (x, top)], "#f4fbff")
    return out


def panel(category):
    rng = random.Random("panel-" + category)
    defs = ""
    out = ""
    if category == "grass":
        defs += linear_gradient("sky", [(0, "#5ab8f0"), (70, "#bfe8ff"), (100, "#e6f7ff")])
        out += rect(-8, -8, PW + 16, PH + 16, "url(#sky)")
        for x, y, s in CLOUDS["grass"]:
            out += wrapped(x, PW, lambda xx: cloud(xx, y, s))
        far = [(30, 2, 0.3), (18, 5, 1.2), (8, 9, 2.0)]
        near = [(36, 3, 2.1), (14, 7, 0.5)]
        out += silhouette(PW, PH, 560, far, "#a9dc8e")
        for x in range(60, PW, 230):
            out += round_tree(x, hill_y(x, 560, far) + 6, 0.8, "#8fcf72", "#79bb5d")
        out += silhouette(PW, PH, 680, near, "#74c05a")
        for x in range(150, PW, 380):
            out += round_tree(x, hill_y(x, 680, near) + 8, 1.2, "#5fae45", "#4e9a37")
        out += silhouette(PW, PH, 800, [(10, 4, 0.7), (6, 10, 0.2)], "#5ca845")
    elif category == "desert":
        defs += linear_gradient("sky", [(0, "#ff9f5a"), (55, "#ffd08a"), (100, "#fff0c4")])
        out += rect(-8, -8, PW + 16, PH + 16, "url(#sky)")
        # Far mesas: flat-topped rocks.
        for x, w, h in ((160, 260, 170), (760, 200, 120), (1180, 320, 200)):
            def mesa(xx, w=w, h=h):
                base = 610
                return (polygon([(xx, base), (xx + 30, base - h), (xx + w - 30, base - h), (xx + w, base)],
                                "#d98a5b")
                        + rect(xx + 30, base - h, w - 60, 14, "#e9a273"))
            out += wrapped(x, PW, mesa)
        out += silhouette(PW, PH, 600, [(26, 2, 0.9), (10, 6, 0.1)], "#f1be78")
        out += silhouette(PW, PH, 700, [(40, 3, 2.4), (12, 7, 1.0)], "#e9a95f")
        for x in (300, 900, 1400):
            y = hill_y(x, 700, [(40, 3, 2.4), (12, 7, 1.0)])
            out += small_cactus(x, y + 6, 1.0)
        out += silhouette(PW, PH, 810, [(14, 4, 0.3), (6, 9, 1.4)], "#d99550")
    elif category == "iced":
        defs += linear_gradient("sky", [(0, "#86c5f0"), (65, "#d3ecfb"), (100, "#f4fbff")])
        out += rect(-8, -8, PW + 16, PH + 16, "url(#sky)")
        for x, y, s in CLOUDS["iced"]:
            out += wrapped(x, PW, lambda xx: cloud(xx, y, s))
        # Snowy peaks, far then near.
        for layer, (base, colour, peaks) in enumerate(
                ((620, "#a9c6e3", ((0, 300), (260, 240), (560, 330), (900, 260), (1200, 310))),
                 (680, "#86a8cf", ((120, 230), (430, 280), (760, 210), (1060, 260), (1400, 240))))):
            for x, h in peaks:
                w = h * 1.3
                def mountain(xx, h=h, w=w, colour=colour, base=base):
                    top = base - h
                    cap = 0.32
                    return (polygon([(xx - w, base), (xx, top), (xx + w, base)], colour)
                            + polygon([(xx - w * cap, top + h * cap), (xx - w * cap * 0.4, top + h * cap * 0.8),
                                       (xx, top + h * cap * 1.05), (xx + w * cap * 0.5, top + h * cap * 0.8),
                                       (xx + w * cap, top + h * cap), (xx, top)], "#ffffff"))
                out += wrapped(x, PW, mountain)
        out += silhouette(PW, PH, 700, [(20, 3, 0.4), (8, 8, 1.1)], "#e3f1fc")
        for x in range(80, PW, 200):
            y = hill_y(x, 700, [(20, 3, 0.4), (8, 8, 1.1)])
            out += pine(x, y + 10, 0.9 + 0.3 * ((x // 200) % 2))
        out += silhouette(PW, PH, 800, [(10, 4, 0.9), (5, 10, 0.3)], "#f6fbff")
    elif category == "asphalt":
        defs += linear_gradient("sky", [(0, "#2f2a66"), (45, "#6b4f9c"), (80, "#f08a7a"), (100, "#ffc48a")])
        out += rect(-8, -8, PW + 16, PH + 16, "url(#sky)")
        for _ in range(40):
            x, y = rng.uniform(0, PW), rng.uniform(20, 330)
            out += circle(x, y, rng.uniform(1.5, 3), "#ffffff", opacity=0.7)
        out += skyline(rng, 700, (120, 330), "#54487f", None)
        out += skyline(rng, 800, (140, 420), "#352d5c", "#ffd36e")
        out += rect(-8, 790, PW + 16, PH - 782, "#2a2449")
    return document(PW, PH, out, defs)


def small_cactus(x, y, s):
    # Hazed half-way into the dunes: far off, and never mistaken for the cacti on the road.
    green, dark = "#a4ab5c", "#939952"
    out = rect(x - 9 * s, y - 70 * s, 18 * s, 72 * s, green, rx=9 * s)
    out += path(f"M{fmt(x - 8 * s)},{fmt(y - 34 * s)} h-14 a6,6 0 0 1 -6,-6 v-16", stroke=green,
                stroke_width=11 * s, stroke_linecap="round", stroke_linejoin="round")
    out += path(f"M{fmt(x + 8 * s)},{fmt(y - 44 * s)} h12 a6,6 0 0 0 6,-6 v-12", stroke=green,
                stroke_width=11 * s, stroke_linecap="round", stroke_linejoin="round")
    out += line(x, y - 64 * s, x, y - 4 * s, dark, 3 * s)
    return out


def skyline(rng, base, heights, colour, window):
    out = ""
    x = 0
    buildings = []
    while x < PW:
        w = rng.choice((70, 90, 110, 130))
        h = rng.uniform(*heights)
        buildings.append((x, w, h))
        x += w + rng.choice((0, 10, 20))
    # The last gap closes onto the first building so the skyline repeats.
    for bx, w, h in buildings:
        w = min(w, PW - bx) if bx + w > PW else w
        def tower(xx, w=w, h=h):
            s = rect(xx, base - h, w, h + 200, colour)
            if window:
                for wy in range(int(base - h + 18), int(base - 20), 28):
                    for wx in range(int(xx + 12), int(xx + w - 18), 24):
                        lit = (wx * 7 + wy * 3) % 5 != 0
                        if lit:
                            s += rect(wx, wy, 10, 14, window, opacity=0.85)
            else:
                s += rect(xx + w / 2 - 3, base - h - 30, 6, 30, colour)
            return s
        out += tower(bx)
    return out


def deco(category):
    out = ""
    if category == "grass":
        # A round bush with berries.
        outline = "#2f7a2a"
        for cx, cy, r in ((30, 70, 26), (70, 68, 28), (50, 50, 30)):
            out += circle(cx, cy, r + 2, outline)
        out += rect(8, 70, 84, 30, outline, rx=14)
        for cx, cy, r in ((30, 70, 26), (70, 68, 28), (50, 50, 30)):
            out += circle(cx, cy, r, "#5dbb3f")
        out += rect(10, 70, 80, 28, "#5dbb3f", rx=13)
        out += circle(42, 40, 12, "#8be05f", opacity=0.8)
        for x, y in ((34, 62), (62, 52), (74, 78), (48, 82)):
            out += circle(x, y, 4.5, "#e63946", stroke="#a4161a", stroke_width=1.5)
    elif category == "desert":
        # A sandstone rock with a smaller one at its side.
        out += path("M8,100 L16,62 Q22,40 44,36 L66,38 Q84,44 88,66 L94,100 Z", "#c98b5a",
                    stroke="#8f5a36", stroke_width=3, stroke_linejoin="round")
        out += path("M20,62 Q28,46 46,44 L62,46", stroke="#e6b48a", stroke_width=6,
                    stroke_linecap="round")
        out += path("M40,70 L58,78 M62,58 L72,66", stroke="#8f5a36", stroke_width=3,
                    stroke_linecap="round")
        out += path("M78,100 Q80,84 90,82 Q100,84 100,100 Z", "#b87a4a", stroke="#8f5a36",
                    stroke_width=3)
    elif category == "iced":
        # A snowman with a scarf and a carrot nose.
        outline = "#7fa9cf"
        out += circle(50, 76, 23, "#ffffff", stroke=outline, stroke_width=3)
        out += circle(50, 40, 16, "#ffffff", stroke=outline, stroke_width=3)
        out += rect(34, 10, 32, 6, "#2b2d42", rx=2)
        out += rect(39, -8, 22, 20, "#2b2d42", rx=3)
        out += rect(39, 4, 22, 4, "#e63946")
        out += circle(44, 37, 2.6, "#2b2d42") + circle(56, 37, 2.6, "#2b2d42")
        out += polygon([(50, 42), (66, 45), (50, 47)], "#ff8c42")
        out += path("M33,56 Q50,62 67,56", stroke="#e63946", stroke_width=7, stroke_linecap="round")
        out += path("M60,58 L64,70", stroke="#e63946", stroke_width=6, stroke_linecap="round")
        for y in (68, 80):
            out += circle(50, y, 3, "#2b2d42")
        out += line(28, 70, 10, 56, "#7a4a2a", 3.5) + line(72, 70, 90, 56, "#7a4a2a", 3.5)
        out = group(out, transform="translate(50 100) scale(0.84) translate(-50 -100)")
    elif category == "asphalt":
        # A fire hydrant.
        red, dark = "#e63946", "#9d1c26"
        out += rect(28, 90, 44, 10, dark, rx=3)
        out += rect(32, 40, 36, 54, red, stroke=dark, stroke_width=3, rx=6)
        out += path("M30,42 Q30,20 50,18 Q70,20 70,42 Z", red, stroke=dark, stroke_width=3)
        out += rect(44, 10, 12, 10, dark, rx=3)
        out += rect(18, 54, 16, 14, red, stroke=dark, stroke_width=3, rx=3)
        out += rect(66, 54, 16, 14, red, stroke=dark, stroke_width=3, rx=3)
        out += circle(50, 62, 8, "#ffd23f", stroke=dark, stroke_width=3)
        out += rect(36, 44, 6, 40, "#ff6b75", rx=3, opacity=0.8)
    return document(100, 100, out)


SKY_SIZE = 300


def sun(category):
    """A sun with a soft halo, 300 x 300; the disc fills the middle two fifths."""
    c = SKY_SIZE / 2
    looks = {
        "grass": ("#fffbe0", "#fff3a6", "#fff6c2", None),
        "desert": ("#fff8d8", "#ffe39a", "#fff2c4", "#ffd98a"),
        "iced": ("#ffffff", "#e4f3ff", "#fbfdff", None),
    }
    core, glow, disc, ring = looks[category]
    defs = radial_gradient("halo", [(0, core), (40, glow, 0.9), (100, glow, 0)])
    out = circle(c, c, c, "url(#halo)")
    if ring:
        # The desert's heat shimmers round the disc.
        out += circle(c, c, 80, "none", stroke=ring, stroke_width=6, opacity=0.5)
    out += circle(c, c, 62, disc)
    out += circle(c - 16, c - 18, 26, "#ffffff", opacity=0.35)
    return document(SKY_SIZE, SKY_SIZE, out, defs)


def moon():
    """The city's full moon with a few craters and a faint glow, 300 x 300."""
    c = SKY_SIZE / 2
    defs = radial_gradient("glow", [(0, "#fff4d6", 0.55), (45, "#f3e3ff", 0.25), (100, "#f3e3ff", 0)])
    out = circle(c, c, c, "url(#glow)")
    out += circle(c, c, 66, "#fdf3d8")
    for x, y, r in ((-22, -18, 14), (18, 10, 19), (-10, 30, 9), (30, -28, 8)):
        out += circle(c + x, c + y, r, "#e9dbb8")
    out += circle(c, c, 66, "none", stroke="#f8e7bf", stroke_width=3)
    return document(SKY_SIZE, SKY_SIZE, out, defs)


def road_sprites():
    files = {}
    for category in PALETTES:
        files[f"roads/{category}/tile.svg"] = tile(category)
        files[f"roads/{category}/panel.svg"] = panel(category)
        files[f"roads/{category}/deco.svg"] = deco(category)
        if category == "asphalt":
            files[f"roads/{category}/moon.svg"] = moon()
        else:
            files[f"roads/{category}/sun.svg"] = sun(category)
    return files
