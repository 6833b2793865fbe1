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


def tap_hand():
    """A hand with its forefinger pointing up at what to tap, tap rings round the fingertip,
    120 x 160; its fingertip sits at the top centre."""
    finger = ("M52,30 Q52,18 62,18 Q72,18 72,30 L72,78 Q74,70 84,70 Q94,70 94,82 L94,88 "
              "Q96,80 105,82 Q114,84 113,96 L112,122 Q110,148 84,154 L56,154 Q36,150 30,132 "
              "L16,104 Q12,94 20,90 Q28,86 36,96 L52,114 Z")
    out = path("M38,12 Q62,-8 86,12", stroke=WHITE, stroke_width=6, stroke_linecap="round",
               opacity=0.9)
    out += path("M28,24 Q62,-20 96,24", stroke=WHITE, stroke_width=4, stroke_linecap="round",
                opacity=0.6)
    out += path(finger, NAVY, stroke=NAVY, stroke_width=12, stroke_linejoin="round")
    out += path(finger, WHITE, stroke="#c9cbd6", stroke_width=3, stroke_linejoin="round")
    out += path("M72,84 L72,100 M94,92 L94,104", stroke="#c9cbd6", stroke_width=4,
                stroke_linecap="round")
    out += rect(56, 24, 12, 10, "#ffd6e0", rx=5)
    return document(120, 160, out)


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
        "ui/tap_hand.svg": tap_hand(),
        "ui/light_line.svg": light_line(),
        "ui/icon_clock.svg": icon_clock(),
        "items/advice_sign.svg": advice_sign(),
    }
