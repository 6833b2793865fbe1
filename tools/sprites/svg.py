"""Small helpers for writing our flat-vector sprites as plain SVG.

Only what SDL_image's nanosvg draws is used: paths, basic shapes, groups with transforms,
fill/stroke opacity and linear/radial gradients with percentage coordinates. No text, no
<use>, no clipping, no CSS."""

import math


def fmt(v):
    """Numbers short and stable, so regenerated files diff cleanly."""
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s
    return str(v)


def pts(points):
    return " ".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in points)


def document(width, height, body, defs=""):
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(width)}" height="{fmt(height)}" '
            f'viewBox="0 0 {fmt(width)} {fmt(height)}">\n')
    if defs:
        head += f"<defs>\n{defs}</defs>\n"
    return head + body + "</svg>\n"


def attrs(**kw):
    out = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        out.append(f'{name}="{fmt(value) if isinstance(value, (int, float)) else value}"')
    return " ".join(out)


def rect(x, y, w, h, fill, rx=0, **kw):
    return f'<rect {attrs(x=x, y=y, width=w, height=h, rx=rx or None, fill=fill, **kw)}/>\n'


def circle(cx, cy, r, fill, **kw):
    return f'<circle {attrs(cx=cx, cy=cy, r=r, fill=fill, **kw)}/>\n'


def ellipse(cx, cy, rx, ry, fill, **kw):
    return f'<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **kw)}/>\n'


def path(d, fill="none", **kw):
    return f'<path {attrs(d=d, fill=fill, **kw)}/>\n'


def polygon(points, fill, **kw):
    return f'<polygon {attrs(points=pts(points), fill=fill, **kw)}/>\n'


def polyline(points, stroke, width, **kw):
    kw.setdefault("stroke_linecap", "round")
    kw.setdefault("stroke_linejoin", "round")
    return f'<polyline {attrs(points=pts(points), fill="none", stroke=stroke, stroke_width=width, **kw)}/>\n'


def line(x1, y1, x2, y2, stroke, width, **kw):
    kw.setdefault("stroke_linecap", "round")
    return f'<line {attrs(x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=width, **kw)}/>\n'


def group(body, **kw):
    return f"<g {attrs(**kw)}>\n{body}</g>\n"


def outlined_line(points, color, width, outline, outline_width):
    """A limb or bar: the outline as a wider stroke under the coloured one."""
    return polyline(points, outline, width + 2 * outline_width) + polyline(points, color, width)


def linear_gradient(gid, stops, vertical=True):
    x2, y2 = ("0%", "100%") if vertical else ("100%", "0%")
    body = "".join(f'  <stop offset="{fmt(o)}%" stop-color="{c}"/>\n' for o, c in stops)
    return f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="{x2}" y2="{y2}">\n{body}</linearGradient>\n'


def radial_gradient(gid, stops, cx="50%", cy="50%", r="50%"):
    body = ""
    for stop in stops:
        offset, color = stop[0], stop[1]
        opacity = f' stop-opacity="{fmt(stop[2])}"' if len(stop) > 2 else ""
        body += f'  <stop offset="{fmt(offset)}%" stop-color="{color}"{opacity}/>\n'
    return f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">\n{body}</radialGradient>\n'


def star_points(cx, cy, outer, inner, count=5, rotation=-90):
    points = []
    for i in range(count * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation + i * 180 / count)
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def rounded_star_path(cx, cy, outer, inner, count=5, rotation=-90):
    p = star_points(cx, cy, outer, inner, count, rotation)
    return "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in p) + " Z"


def wave_points(width, base, terms, step=20, bleed=0):
    """A seamless silhouette edge: sums of sines whose periods divide the width."""
    points = []
    for x in range(-bleed, width + step + bleed, step):
        y = base
        for amplitude, periods, phase in terms:
            y += amplitude * math.sin(2 * math.pi * periods * x / width + phase)
        points.append((x, y))
    return points


def silhouette(width, height, base, terms, fill, step=20, **kw):
    # Reaches a little past the box so no transparent seam shows when it is drawn scaled.
    edge = wave_points(width, base, terms, step, bleed=step)
    return polygon(edge + [(edge[-1][0], height + 8), (edge[0][0], height + 8)], fill, **kw)
