"""Main menu sprites: a card per road category put together from that road's own sky, sun or
moon, scenery and tile, so each road button shows the road it starts; the level button, the
heart timer's clock, the heart shop's products, the page arrows and the level page's practice
switch."""

import math
import re

import roads
from svg import circle, document, fmt, group, line, linear_gradient, path, rect
from ui import NAVY, WHITE, glyph, heart_path, round_button

CARD_W, CARD_H = 420, 520


def _parts(svg_text, prefix):
    """The defs and the body of one of our SVG documents, its ids made unique by a prefix."""
    svg_text = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', svg_text)
    svg_text = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", svg_text)
    defs = "".join(re.findall(r"<defs>\n(.*?)</defs>\n", svg_text, re.S))
    body = re.sub(r"<defs>\n.*?</defs>\n", "", svg_text, flags=re.S)
    body = re.sub(r"^<svg[^>]*>\n", "", body)
    body = body.replace("</svg>\n", "")
    return defs, body


def _placed(svg_text, prefix, x, y, scale):
    defs, body = _parts(svg_text, prefix)
    return defs, group(body, transform=f"translate({fmt(x)},{fmt(y)}) scale({fmt(scale)})")


def road_card(category):
    """The road's sky and hills, its sun (the city's moon) and its ground, in a frame."""
    pieces = []
    sky_scale = CARD_H / 900
    pieces.append(_placed(roads.panel(category), "p", -(1600 * sky_scale - CARD_W) / 2, 0,
                          sky_scale))
    orb = roads.moon() if category == "asphalt" else roads.sun(category)
    pieces.append(_placed(orb, "o", 250, 28, 0.45))
    pieces.append(_placed(roads.deco(category), "d", -40, 250, 0.32))
    tile_scale = CARD_W / 400
    pieces.append(_placed(roads.tile(category), "t", 0, CARD_H - 150, tile_scale))
    defs = "".join(d for d, _ in pieces)
    out = "".join(b for _, b in pieces)
    out += rect(4, 4, CARD_W - 8, CARD_H - 8, "none", stroke=NAVY, stroke_width=8)
    out += rect(14, 14, CARD_W - 28, CARD_H - 28, "none", stroke=WHITE, stroke_width=3,
                opacity=0.5)
    return document(CARD_W, CARD_H, out, defs)


def level_button():
    defs = linear_gradient("lvl", [(0, "#ffd166"), (100, "#f59e0b")])
    out = rect(8, 18, 224, 214, "#b45309", rx=40)
    out += rect(8, 8, 224, 214, "url(#lvl)", rx=40, stroke=NAVY, stroke_width=6)
    out += rect(34, 22, 172, 18, WHITE, rx=9, opacity=0.35)
    return document(240, 240, out, defs)


def clock():
    out = circle(50, 52, 40, NAVY, opacity=0.35)
    out += circle(50, 50, 40, WHITE, stroke=NAVY, stroke_width=6)
    for i in range(12):
        a = i * math.pi / 6
        out += line(50 + 30 * math.sin(a), 50 - 30 * math.cos(a), 50 + 34 * math.sin(a),
                    50 - 34 * math.cos(a), NAVY, 3)
    out += line(50, 50, 50, 24, NAVY, 6) + line(50, 50, 68, 58, "#ef476f", 5)
    out += circle(50, 50, 5, NAVY)
    return document(100, 100, out)


def heart_pack(count):
    """One, three or five hearts, the bigger packs heaped up."""
    defs = linear_gradient("pack", [(0, "#ff6b81"), (100, "#e11d48")])
    places = {1: [(100, 105, 1.6)],
              3: [(62, 122, 1.05), (138, 122, 1.05), (100, 78, 1.15)],
              5: [(45, 135, 0.85), (155, 135, 0.85), (100, 138, 0.9), (68, 75, 0.9),
                  (132, 75, 0.9)]}[count]
    out = ""
    for cx, cy, s in places:
        out += path(heart_path(cx, cy + 4, s), "#9f1239", opacity=0.35)
        out += path(heart_path(cx, cy, s), "url(#pack)", stroke="#9f1239", stroke_width=4,
                    stroke_linejoin="round")
        out += path(f"M{fmt(cx - 30 * s)},{fmt(cy - 18 * s)} Q{fmt(cx - 30 * s)},{fmt(cy - 30 * s)} "
                    f"{fmt(cx - 16 * s)},{fmt(cy - 32 * s)}", stroke=WHITE,
                    stroke_width=6 * s, stroke_linecap="round", opacity=0.8)
    return document(200, 200, out, defs)


def arrow(right):
    d = "M80,60 L130,100 L80,140 Z" if right else "M120,60 L70,100 L120,140 Z"
    return round_button("arrow", "#7fb2ff", "#3a86ff", "#1d4ed8", glyph(d))


def shop_button():
    """The way into the heart shop: a heart with a plus."""
    g = glyph(heart_path(92, 104, 1.15), 5)
    g += circle(140, 62, 26, "#10b981", stroke=NAVY, stroke_width=5)
    g += line(140, 48, 140, 76, WHITE, 7) + line(126, 62, 154, 62, WHITE, 7)
    return round_button("shop", "#ff8fa3", "#ef476f", "#be123c", g)


def practice_switch(on):
    """The level page's practice switch: a finish flag inside a going-round arrow (the level
    again and again); grey while off, green with a check badge while on."""
    loop = "M150,118 A54,54 0 1 1 140,62"
    g = path(loop, "none", stroke=NAVY, stroke_width=20, stroke_linecap="round")
    g += path(loop, "none", stroke=WHITE, stroke_width=11, stroke_linecap="round")
    g += glyph("M124,40 L160,50 L134,76 Z", 4)
    g += rect(80, 62, 8, 80, NAVY, rx=4)
    g += rect(88, 64, 44, 30, WHITE, stroke=NAVY, stroke_width=5)
    for col, row in ((0, 0), (2, 0), (1, 1), (3, 1), (0, 2), (2, 2)):
        g += rect(88 + 11 * col, 64 + 10 * row, 11, 10, NAVY)
    if on:
        g += circle(156, 156, 32, "#ffd166", stroke=NAVY, stroke_width=6)
        g += path("M141,156 L152,167 L171,145", "none", stroke=NAVY, stroke_width=9,
                  stroke_linecap="round", stroke_linejoin="round")
        return round_button("practiceOn", "#6ee7b7", "#10b981", "#047857", g)
    return round_button("practiceOff", "#c9ced8", "#8b93a1", "#4b5563", g)


def menu_sprites():
    files = {f"ui/menu/road_{c}.svg": road_card(c) for c in ("grass", "desert", "iced", "asphalt")}
    files["ui/menu/level_button.svg"] = level_button()
    files["ui/menu/clock.svg"] = clock()
    for n in (1, 3, 5):
        files[f"ui/menu/hearts_{n}.svg"] = heart_pack(n)
    files["ui/menu/arrow_right.svg"] = arrow(True)
    files["ui/menu/arrow_left.svg"] = arrow(False)
    files["ui/menu/shop.svg"] = shop_button()
    files["ui/menu/practice_off.svg"] = practice_switch(False)
    files["ui/menu/practice_on.svg"] = practice_switch(True)
    return files
