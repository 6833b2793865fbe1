"""Interface sprites, drawn at their size in 1920 x 1080 reference pixels: round thumb
buttons, wide label buttons, the pop-up panel, icons and the turbo gauge.

Pictograms are white with a navy edge so they read on the coloured buttons and on the light
panel alike; an image colour multiplies them for other tints."""

import math

from svg import (circle, document, ellipse, fmt, group, line, linear_gradient, path, polygon,
                 polyline, radial_gradient, rect, rounded_star_path, star_points)
from items import coin_body

NAVY = "#2b2d42"
WHITE = "#ffffff"


def round_button(gid, light, base, dark, glyph, size=200):
    r = size / 2
    defs = linear_gradient(gid, [(0, light), (100, base)])
    out = circle(r, r + 5, r - 6, dark)                       # the button's thickness
    out += circle(r, r, r - 6, f"url(#{gid})", stroke=dark, stroke_width=5)
    out += circle(r, r, r - 20, "none", stroke=WHITE, stroke_width=4, opacity=0.35)
    out += path(f"M{fmt(r * 0.45)},{fmt(r * 0.62)} A{fmt(r * 0.66)},{fmt(r * 0.66)} 0 0 1 "
                f"{fmt(r * 0.85)},{fmt(r * 0.3)}", stroke=WHITE, stroke_width=size * 0.035,
                stroke_linecap="round", opacity=0.6)
    return document(size, size, out + glyph, defs)


def glyph(d, width=6, fill=WHITE):
    """A pictogram: navy edge under a white shape."""
    return (path(d, fill, stroke=NAVY, stroke_width=width * 2, stroke_linejoin="round",
                 stroke_linecap="round")
            + path(d, fill, stroke=fill, stroke_width=0.01))


def button_jump():
    arrow = "M100,48 L146,98 L118,98 L118,148 L82,148 L82,98 L54,98 Z"
    return round_button("jump", "#6ee7b7", "#10b981", "#047857", glyph(arrow, 4))


def button_turbo():
    bolt = "M112,38 L62,110 L96,110 L84,162 L140,84 L104,84 Z"
    return round_button("turbo", "#ffd166", "#ff9f1c", "#c2410c", glyph(bolt, 4))


def button_pause():
    defs = linear_gradient("pause", [(0, "#7fb2ff"), (100, "#3a86ff")])
    out = rect(6, 12, 108, 102, "#1d4ed8", rx=30)
    out += rect(6, 6, 108, 102, "url(#pause)", rx=30, stroke="#1d4ed8", stroke_width=4)
    out += rect(38, 30, 14, 54, WHITE, rx=5, stroke=NAVY, stroke_width=3)
    out += rect(68, 30, 14, 54, WHITE, rx=5, stroke=NAVY, stroke_width=3)
    return document(120, 120, out, defs)


def wide_button(gid, light, base, dark):
    defs = linear_gradient(gid, [(0, light), (100, base)])
    out = rect(6, 16, 468, 118, dark, rx=44)
    out += rect(6, 6, 468, 118, f"url(#{gid})", rx=44, stroke=dark, stroke_width=5)
    out += rect(34, 18, 412, 20, WHITE, rx=10, opacity=0.28)
    return document(480, 140, out, defs)


def panel():
    defs = linear_gradient("panelbody", [(0, "#fffdf6"), (100, "#fdf0d5")])
    defs += linear_gradient("header", [(0, "#5aa2ff"), (100, "#2f6fe0")])
    out = rect(14, 26, 972, 664, NAVY, rx=56, opacity=0.35)          # soft drop shadow
    out += rect(10, 10, 980, 670, "url(#panelbody)", rx=56, stroke=NAVY, stroke_width=6)
    # The header band: rounded top corners, straight bottom edge.
    out += path("M13,140 V66 Q13,13 66,13 H934 Q987,13 987,66 V140 Z", "url(#header)")
    out += line(13, 140, 987, 140, "#1d4ed8", 6, stroke_linecap="butt")
    out += rect(60, 30, 880, 18, WHITE, rx=9, opacity=0.25)
    out += rect(10, 10, 980, 670, "none", rx=56, stroke=NAVY, stroke_width=6)
    out += rect(40, 170, 920, 480, "none", rx=32, stroke="#f1d9a8", stroke_width=4)
    return document(1000, 700, out, defs)


def heart_path(cx, cy, s):
    return (f"M{fmt(cx)},{fmt(cy + 34 * s)} "
            f"C{fmt(cx - 16 * s)},{fmt(cy + 22 * s)} {fmt(cx - 44 * s)},{fmt(cy + 4 * s)} "
            f"{fmt(cx - 44 * s)},{fmt(cy - 16 * s)} "
            f"C{fmt(cx - 44 * s)},{fmt(cy - 32 * s)} {fmt(cx - 32 * s)},{fmt(cy - 42 * s)} "
            f"{fmt(cx - 20 * s)},{fmt(cy - 42 * s)} "
            f"C{fmt(cx - 10 * s)},{fmt(cy - 42 * s)} {fmt(cx - 3 * s)},{fmt(cy - 36 * s)} "
            f"{fmt(cx)},{fmt(cy - 28 * s)} "
            f"C{fmt(cx + 3 * s)},{fmt(cy - 36 * s)} {fmt(cx + 10 * s)},{fmt(cy - 42 * s)} "
            f"{fmt(cx + 20 * s)},{fmt(cy - 42 * s)} "
            f"C{fmt(cx + 32 * s)},{fmt(cy - 42 * s)} {fmt(cx + 44 * s)},{fmt(cy - 32 * s)} "
            f"{fmt(cx + 44 * s)},{fmt(cy - 16 * s)} "
            f"C{fmt(cx + 44 * s)},{fmt(cy + 4 * s)} {fmt(cx + 16 * s)},{fmt(cy + 22 * s)} "
            f"{fmt(cx)},{fmt(cy + 34 * s)} Z")


def heart(size, big):
    s = size / 100
    defs = linear_gradient("heart", [(0, "#ff6b81"), (100, "#e11d48")])
    out = ""
    if big:
        out += path(heart_path(50 * s, 58 * s, 1.02 * s), "#9f1239", opacity=0.35)
    out += path(heart_path(50 * s, 54 * s, s), "url(#heart)", stroke="#9f1239",
                stroke_width=(4 if not big else 3.2) * s, stroke_linejoin="round")
    out += path(f"M{fmt(20 * s)},{fmt(36 * s)} Q{fmt(20 * s)},{fmt(22 * s)} {fmt(34 * s)},{fmt(20 * s)}",
                stroke=WHITE, stroke_width=7 * s, stroke_linecap="round", opacity=0.8)
    if big:
        out += circle(66 * s, 24 * s, 4 * s, WHITE, opacity=0.8)
    return document(size, size, out, defs)


def gauge_frame():
    out = rect(4, 4, 592, 72, NAVY, rx=36, opacity=0.75)
    out += rect(4, 4, 592, 72, "none", rx=36, stroke=WHITE, stroke_width=6)
    out += rect(14, 14, 572, 52, "#161726", rx=26)
    return document(600, 80, out)


def gauge_fill():
    defs = linear_gradient("fill", [(0, "#ffe066"), (55, "#ffb703"), (100, "#fb8500")])
    out = rect(14, 14, 572, 52, "url(#fill)", rx=26)
    out += rect(30, 20, 540, 12, WHITE, rx=6, opacity=0.45)
    return document(600, 80, out, defs)


def toggle(on):
    track, edge = ("#34d399", "#047857") if on else ("#cbd2dc", "#7d8597")
    out = rect(4, 10, 192, 84, edge, rx=42)
    out += rect(4, 4, 192, 84, track, rx=42, stroke=edge, stroke_width=5)
    knob = 150 if on else 50
    out += circle(knob, 50, 34, "#c9ced8")
    out += circle(knob, 46, 34, WHITE, stroke=edge, stroke_width=4)
    if on:
        out += polyline([(34, 46), (48, 60), (72, 34)], WHITE, 9)
    else:
        out += line(128, 34, 160, 62, WHITE, 9) + line(160, 34, 128, 62, WHITE, 9)
    return document(200, 100, out)


def icon_music():
    d = ("M38,22 L82,12 V66 A12,10 0 1 1 70,56 V32 L48,37 V74 A12,10 0 1 1 36,64 V22 Z")
    return document(100, 100, glyph(d, 4))


def icon_sound():
    d = "M14,38 H32 L56,16 V84 L32,62 H14 Z"
    waves = (path("M66,36 Q76,50 66,64", stroke=NAVY, stroke_width=14, stroke_linecap="round")
             + path("M66,36 Q76,50 66,64", stroke=WHITE, stroke_width=7, stroke_linecap="round")
             + path("M76,22 Q96,50 76,78", stroke=NAVY, stroke_width=14, stroke_linecap="round")
             + path("M76,22 Q96,50 76,78", stroke=WHITE, stroke_width=7, stroke_linecap="round"))
    return document(100, 100, glyph(d, 4) + waves)


def badge(gid, light, base, content, round_=True):
    defs = linear_gradient(gid, [(0, light), (100, base)])
    if round_:
        out = circle(50, 50, 46, f"url(#{gid})", stroke=NAVY, stroke_width=3)
    else:
        out = rect(4, 4, 92, 92, f"url(#{gid})", rx=24, stroke=NAVY, stroke_width=3)
    return document(100, 100, out + content, defs)


def icon_twitter():
    # A little bird in flight: round body, wing, beak and a swept tail.
    bird = ("M24,64 Q34,72 50,70 Q72,66 76,42 L84,36 L76,34 Q72,24 62,26 Q52,28 54,40 "
            "Q40,40 28,32 Q26,44 34,50 Q28,50 24,48 Q28,58 36,60 Q30,64 24,64 Z")
    return badge("tw", "#7cc7ff", "#1d9bf0", path(bird, WHITE, stroke_linejoin="round"))


def icon_facebook():
    # An "f"-like mark drawn as one path: stem, cross bar and the hooked top.
    f = ("M44,88 V56 H34 V44 H44 V34 Q44,18 60,18 H70 V30 H62 Q56,30 56,36 V44 H70 L68,56 "
         "H56 V88 Z")
    return badge("fb", "#5b8def", "#1f4fb8", path(f, WHITE), round_=False)


def icon_instagram():
    camera = (rect(22, 22, 56, 56, "none", rx=16, stroke=WHITE, stroke_width=7)
              + circle(50, 50, 13, "none", stroke=WHITE, stroke_width=7)
              + circle(67, 33, 4.5, WHITE))
    defs = linear_gradient("igwarm", [(0, "#feda75"), (50, "#d62976"), (100, "#4f5bd5")])
    out = rect(4, 4, 92, 92, "url(#igwarm)", rx=24, stroke=NAVY, stroke_width=3)
    return document(100, 100, out + camera, defs)


def icon_home():
    d = "M50,14 L90,50 H78 V86 H58 V64 H42 V86 H22 V50 H10 Z"
    return document(100, 100, glyph(d, 4))


def icon_restart():
    arc = "M76,58 A28,28 0 1 1 66,27"
    out = path(arc, stroke=NAVY, stroke_width=22, stroke_linecap="round")
    out += path(arc, stroke=WHITE, stroke_width=13, stroke_linecap="round")
    out += glyph("M56,12 L86,22 L62,44 Z", 4)
    return document(100, 100, out)


def icon_play():
    return document(100, 100, glyph("M30,16 Q30,12 34,14 L84,46 Q88,50 84,54 L34,86 Q30,88 30,84 Z", 4))


def icon_settings():
    teeth = []
    count = 8
    for i in range(count):
        for k, (r, da) in enumerate(((30, -0.16), (42, -0.1), (42, 0.1), (30, 0.16))):
            a = 2 * math.pi * i / count + da * 2 * math.pi / count * 2.2
            teeth.append((50 + r * math.cos(a), 50 + r * math.sin(a)))
    d = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in teeth) + " Z"
    hole = "M62,50 A12,12 0 1 0 38,50 A12,12 0 1 0 62,50 Z"
    out = path(d + " " + hole, WHITE, stroke=NAVY, stroke_width=8, stroke_linejoin="round",
               fill_rule="evenodd")
    out += path(d + " " + hole, WHITE, fill_rule="evenodd")
    return document(100, 100, out)


def icon_close():
    out = line(26, 26, 74, 74, NAVY, 24) + line(74, 26, 26, 74, NAVY, 24)
    out += line(26, 26, 74, 74, WHITE, 15) + line(74, 26, 26, 74, WHITE, 15)
    return document(100, 100, out)


def icon_controls():
    """A game controller: the controls page."""
    body = ("M30,30 H70 A20,20 0 0 1 90,50 L94,70 A12,12 0 0 1 74,78 L64,66 H36 L26,78 "
            "A12,12 0 0 1 6,70 L10,50 A20,20 0 0 1 30,30 Z")
    out = glyph(body, 5)
    out += rect(22, 45, 18, 6, NAVY, rx=2) + rect(28, 39, 6, 18, NAVY, rx=2)
    out += circle(68, 42, 5, NAVY) + circle(78, 52, 5, NAVY)
    return document(100, 100, out)


def lock(opened):
    defs = linear_gradient("lockbody", [(0, "#ffd166"), (100, "#f59e0b")])
    steel = "#9aa6b8"
    if opened:
        # Lifted out of the body on its left leg, the right leg free.
        shackle = "M30,56 V30 A20,20 0 0 1 70,30 V38"
        shackle_group = (path(shackle, stroke=NAVY, stroke_width=16, stroke_linecap="round")
                         + path(shackle, stroke=steel, stroke_width=9, stroke_linecap="round"))
    else:
        shackle = "M30,58 V36 A20,20 0 0 1 70,36 V58"
        shackle_group = (path(shackle, stroke=NAVY, stroke_width=16, stroke_linecap="round")
                         + path(shackle, stroke=steel, stroke_width=9, stroke_linecap="round"))
    out = shackle_group
    out += rect(16, 52, 68, 60, "url(#lockbody)", rx=14, stroke=NAVY, stroke_width=5)
    out += rect(24, 58, 52, 8, WHITE, rx=4, opacity=0.45)
    out += circle(50, 80, 8, NAVY) + rect(46, 80, 8, 18, NAVY, rx=3)
    return document(100, 120, out, defs)


def loading():
    out = ""
    count = 12
    for i in range(count):
        a = -math.pi / 2 + 2 * math.pi * i / count
        x0, y0 = 100 + 56 * math.cos(a), 100 + 56 * math.sin(a)
        x1, y1 = 100 + 84 * math.cos(a), 100 + 84 * math.sin(a)
        opacity = 0.15 + 0.85 * (i + 1) / count
        out += line(x0, y0, x1, y1, NAVY, 22, opacity=opacity * 0.5)
        out += line(x0, y0, x1, y1, WHITE, 14, opacity=opacity)
    return document(200, 200, out)


def logo():
    """Our mark: a runner in mid-stride, leaning into the wind, inside a sun-coloured disc."""
    defs = linear_gradient("disc", [(0, "#ffd166"), (100, "#ff7b1c")])
    out = circle(200, 206, 186, "#c2410c")
    out += circle(200, 200, 186, "url(#disc)", stroke=NAVY, stroke_width=8)
    out += circle(200, 200, 160, "none", stroke=WHITE, stroke_width=6, opacity=0.4)
    for y, x0, x1 in ((150, 60, 140), (200, 40, 120), (250, 70, 135)):
        out += line(x0, y, x1, y, WHITE, 14, opacity=0.85)
    body = dict(stroke=NAVY, stroke_linecap="round", stroke_linejoin="round")
    limbs = [
        [(230, 170), (200, 230)],                     # torso
        [(200, 230), (250, 260), (236, 316)],         # front leg
        [(200, 230), (172, 282), (122, 292)],         # back leg
        [(226, 180), (270, 198), (296, 168)],         # front arm
        [(222, 176), (186, 170), (160, 196)],         # back arm
    ]
    for points in limbs:
        out += polyline(points, NAVY, 40, **{k: v for k, v in body.items() if k != "stroke"})
    for points in limbs:
        out += polyline(points, WHITE, 26)
    out += circle(252, 118, 32, NAVY) + circle(252, 118, 25, WHITE)
    out += path("M224,104 Q208,92 188,98 Q204,106 212,114 Z", "#e63946", stroke=NAVY,
                stroke_width=4, stroke_linejoin="round")
    out += rect(226, 100, 52, 12, "#e63946", rx=5, transform="rotate(10 252 106)")
    return document(400, 400, out, defs)


def dropdown():
    out = rect(6, 12, 388, 84, "#c9ced8", rx=24)
    out += rect(6, 6, 388, 84, WHITE, rx=24, stroke=NAVY, stroke_width=5)
    out += rect(300, 12, 88, 72, "#3a86ff", rx=18)
    out += polyline([(326, 40), (344, 58), (362, 40)], WHITE, 9)
    return document(400, 100, out)


def star():
    defs = linear_gradient("star", [(0, "#ffe27a"), (100, "#ffb703")])
    d = rounded_star_path(50, 53, 46, 20)
    out = path(d, "url(#star)", stroke="#b86e00", stroke_width=5, stroke_linejoin="round")
    out += path("M36,40 L44,26", stroke=WHITE, stroke_width=5, stroke_linecap="round", opacity=0.8)
    return document(100, 100, out, defs)


def ui_sprites():
    return {
        "ui/button_jump.svg": button_jump(),
        "ui/button_turbo.svg": button_turbo(),
        "ui/button_pause.svg": button_pause(),
        "ui/button.svg": wide_button("btn", "#7fb2ff", "#3a86ff", "#1d4ed8"),
        "ui/button_green.svg": wide_button("btng", "#6ee7b7", "#10b981", "#047857"),
        "ui/button_red.svg": wide_button("btnr", "#ff8fa3", "#ef476f", "#be123c"),
        "ui/panel.svg": panel(),
        "ui/icon_coin.svg": document(100, 100, coin_body()),
        "ui/icon_heart.svg": heart(100, False),
        "ui/heart.svg": heart(300, True),
        "ui/gauge_frame.svg": gauge_frame(),
        "ui/gauge_fill.svg": gauge_fill(),
        "ui/toggle_on.svg": toggle(True),
        "ui/toggle_off.svg": toggle(False),
        "ui/icon_music.svg": icon_music(),
        "ui/icon_sound.svg": icon_sound(),
        "ui/icon_twitter.svg": icon_twitter(),
        "ui/icon_facebook.svg": icon_facebook(),
        "ui/icon_instagram.svg": icon_instagram(),
        "ui/icon_home.svg": icon_home(),
        "ui/icon_restart.svg": icon_restart(),
        "ui/icon_play.svg": icon_play(),
        "ui/icon_settings.svg": icon_settings(),
        "ui/icon_close.svg": icon_close(),
        "ui/icon_controls.svg": icon_controls(),
        "ui/lock.svg": lock(False),
        "ui/lock_open.svg": lock(True),
        "ui/loading.svg": loading(),
        "ui/logo.svg": logo(),
        "ui/dropdown.svg": dropdown(),
        "ui/star.svg": star(),
    }
