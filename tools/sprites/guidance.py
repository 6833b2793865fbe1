"""First-run guidance sprites: the tutorial's pointer and highlight ring, the advice point's
sign beside the road, and the graduation's line of light."""

from svg import circle, document, linear_gradient, path, radial_gradient, rect

NAVY = "#2b2d42"
WHITE = "#ffffff"
GOLD = "#ffd166"
GOLD_DARK = "#e09f3e"


def pointer():
    """A fat arrow pointing straight down at a button, 120 x 150."""
    arrow = "M38,8 L82,8 L82,78 L110,78 L60,142 L10,78 L38,78 Z"
    defs = linear_gradient("ptr", [(0, "#fff3b0"), (100, GOLD)])
    out = path(arrow, NAVY, stroke=NAVY, stroke_width=14, stroke_linejoin="round")
    out += path(arrow, "url(#ptr)", stroke=GOLD_DARK, stroke_width=4, stroke_linejoin="round")
    return document(120, 150, out, defs)


def highlight():
    """A glowing ring laid around a highlighted button, 300 x 300."""
    defs = radial_gradient("glow", [(55, "#ffd166", 0), (78, "#ffd166", 0.85), (100, "#ffd166", 0)])
    out = circle(150, 150, 150, "url(#glow)")
    out += circle(150, 150, 128, "none", stroke=WHITE, stroke_width=8, opacity=0.9)
    return document(300, 300, out, defs)


def advice_sign():
    """A signpost beside the road with a jump arc on its board, 1.2 x 2 m."""
    out = rect(52, 90, 16, 110, "#8d5524", stroke=NAVY, stroke_width=4)
    out += rect(6, 10, 108, 84, "#f4a261", rx=14, stroke=NAVY, stroke_width=6)
    out += rect(16, 20, 88, 64, "#ffe8c2", rx=8)
    out += path("M28,70 Q60,8 92,70", stroke=NAVY, stroke_width=9, stroke_linecap="round")
    out += path("M80,58 L93,72 L98,52", stroke=NAVY, stroke_width=9, stroke_linecap="round",
                stroke_linejoin="round")
    out += circle(28, 72, 8, "#ef476f", stroke=NAVY, stroke_width=3)
    return document(120, 200, out)


def light_line():
    """The graduation's sweeping line of light, 1200 x 60."""
    defs = linear_gradient("line", [(0, "#ffd166"), (50, WHITE), (100, "#ffd166")], vertical=False)
    out = rect(0, 18, 1200, 24, "url(#line)", rx=12, opacity=0.95)
    out += rect(40, 26, 1120, 8, WHITE, rx=4)
    return document(1200, 60, out, defs)


def icon_clock():
    """The advert cool-down's clock, 100 x 100."""
    out = circle(50, 52, 44, NAVY)
    out += circle(50, 50, 40, WHITE, stroke=NAVY, stroke_width=6)
    out += path("M50,24 L50,50 L68,60", stroke=NAVY, stroke_width=8, stroke_linecap="round",
                stroke_linejoin="round")
    out += circle(50, 50, 5, "#ef476f")
    return document(100, 100, out)


def guidance_sprites():
    return {
        "ui/tutorial_pointer.svg": pointer(),
        "ui/tutorial_highlight.svg": highlight(),
        "ui/light_line.svg": light_line(),
        "ui/icon_clock.svg": icon_clock(),
        "items/advice_sign.svg": advice_sign(),
    }
