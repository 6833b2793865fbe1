"""The runner and the ninja: one posable figure drawn in two costumes.

A pose gives the hip height, the lean of the torso and the angles of each limb, measured in
degrees from straight down, positive towards the way the figure faces. The figure is then
moved so that its lowest point rests on the bottom edge of the 100 x 140 box: the feet of
every frame stand on the same line, and the body bobs by itself as the legs bend."""

import math

from svg import (circle, document, ellipse, fmt, group, line, outlined_line, path, polygon,
                 polyline)

WIDTH, HEIGHT = 100, 140
GROUND = 139.0

THIGH, SHIN = 19.0, 19.0
UPPER_ARM, FOREARM = 13.0, 12.0

RUNNER = dict(
    outline="#2b2d42", skin="#ffcf9f", skin_shade="#f0b07c", hair="#5a3825",
    band="#e63946", band_dark="#b8202d", scarf="#ffb703", scarf_dark="#e08a00",
    shirt="#2a9df4", shirt_back="#1f7fc9", pants="#3d405b", pants_back="#2d2f45",
    shoe="#ffffff", sole="#e63946", eye="#2b2d42", mask=False)

NINJA = dict(
    outline="#121220", skin="#ffcf9f", skin_shade="#f0b07c", hair="#262638",
    band="#c1121f", band_dark="#8d0c17", scarf="#c1121f", scarf_dark="#8d0c17",
    shirt="#343650", shirt_back="#272840", pants="#343650", pants_back="#272840",
    shoe="#1b1b2b", sole="#1b1b2b", eye="#121220", mask=True)

OUTLINE_W = 2.2


def along(joint, length, angle):
    a = math.radians(angle)
    return (joint[0] + length * math.sin(a), joint[1] + length * math.cos(a))


def forward_of(angle):
    a = math.radians(angle)
    return (math.cos(a), -math.sin(a))


class Pose:
    def __init__(self, hip=(48, 92), lean=12, legs=((30, -30), (-30, -60)),
                 arms=((-40, 60), (40, 100)), head_tilt=0, face="normal", tails=0.0,
                 hip_drop=0.0):
        self.hip = hip
        self.lean = lean
        self.legs = legs      # (front, back): (thigh, shin) angles
        self.arms = arms      # (front, back): (upper, forearm) angles
        self.head_tilt = head_tilt
        self.face = face      # normal, closed, dizzy, fierce, sleep
        self.tails = tails    # -1..1: how the scarf and band tails flutter


def skeleton(pose):
    hip = pose.hip
    lean = math.radians(pose.lean)
    torso = 27.0
    shoulder = (hip[0] + torso * math.sin(lean), hip[1] - torso * math.cos(lean))
    neck = (hip[0] + (torso + 6) * math.sin(lean), hip[1] - (torso + 6) * math.cos(lean))
    head = (neck[0] + 2 + 19 * math.sin(lean + math.radians(pose.head_tilt)),
            neck[1] - 19 * math.cos(lean + math.radians(pose.head_tilt)))
    legs = []
    for thigh, shin in pose.legs:
        knee = along(hip, THIGH, thigh)
        ankle = along(knee, SHIN, shin)
        fwd = forward_of(shin)
        toe = (ankle[0] + 7 * fwd[0], ankle[1] + 7 * fwd[1])
        heel = (ankle[0] - 2 * fwd[0], ankle[1] - 2 * fwd[1])
        legs.append((hip, knee, ankle, heel, toe))
    arms = []
    for upper, fore in pose.arms:
        elbow = along(shoulder, UPPER_ARM, upper)
        wrist = along(elbow, FOREARM, fore)
        arms.append((shoulder, elbow, wrist))
    return dict(hip=hip, shoulder=shoulder, neck=neck, head=head, legs=legs, arms=arms)


def lowest_point(sk):
    low = 0.0
    for _, _, ankle, heel, toe in sk["legs"]:
        low = max(low, ankle[1] + 5.5 + OUTLINE_W, heel[1] + 5.5 + OUTLINE_W,
                  toe[1] + 5.5 + OUTLINE_W)
    return low


def draw_leg(leg, c, back):
    hip, knee, ankle, heel, toe = leg
    pants = c["pants_back"] if back else c["pants"]
    out = outlined_line([hip, knee, ankle], pants, 11, c["outline"], OUTLINE_W)
    out += outlined_line([heel, toe], c["shoe"], 10, c["outline"], OUTLINE_W)
    # The sole is a thin coloured strip along the bottom of the shoe.
    fwd = (toe[0] - heel[0], toe[1] - heel[1])
    n = math.hypot(*fwd) or 1
    down = (-fwd[1] / n * 3.2, fwd[0] / n * 3.2)
    out += line(heel[0] + down[0], heel[1] + down[1], toe[0] + down[0], toe[1] + down[1],
                c["sole"], 3.2)
    return out


def draw_arm(arm, c, back):
    shoulder, elbow, wrist = arm
    sleeve = c["shirt_back"] if back else c["shirt"]
    skin = c["skin_shade"] if back else c["skin"]
    out = polyline([shoulder, elbow, wrist], c["outline"], 9 + 2 * OUTLINE_W)
    out += circle(wrist[0], wrist[1], 5.2 + OUTLINE_W, c["outline"])
    if c["mask"]:
        out += polyline([shoulder, elbow, wrist], sleeve, 9)
        out += circle(wrist[0], wrist[1], 5.2, c["shoe"])
    else:
        out += polyline([elbow, wrist], skin, 9)
        out += polyline([shoulder, elbow], sleeve, 9)
        out += circle(wrist[0], wrist[1], 5.2, skin)
    return out


def tail_path(start, flutter, length, width, sway):
    """A ribbon streaming backwards from `start`, tapering to a point."""
    x0, y0 = start
    ends = []
    for i in range(5):
        t = (i + 1) / 5
        x = x0 - length * t
        y = y0 + 4 * t + sway * math.sin(math.pi * (t * 1.5 + flutter)) * t
        ends.append((x, y))
    top = [(x0, y0 - width / 2)]
    bottom = [(x0, y0 + width / 2)]
    for i, (x, y) in enumerate(ends):
        w = width / 2 * (1 - (i + 1) / 6)
        top.append((x, y - w))
        bottom.append((x, y + w))
    return top + bottom[::-1]


def draw_head(sk, pose, c):
    cx, cy = sk["head"]
    r = 19.0
    out = ""
    # Headband tails stream behind the head.
    knot = (cx - r + 3, cy - 5)
    for k, (dy, length) in enumerate(((-2, 24), (4, 19))):
        ribbon = tail_path((knot[0], knot[1] + dy), pose.tails + k * 0.6, length, 6.5, 5)
        out += polygon(ribbon, c["band"], stroke=c["outline"], stroke_width=OUTLINE_W,
                       stroke_linejoin="round")
    out += circle(cx, cy, r, c["hair"] if c["mask"] else c["skin"], stroke=c["outline"],
                  stroke_width=OUTLINE_W)
    if not c["mask"]:
        # Hair: the cap of the head above the band and the back of the head, with a tuft.
        y1 = cy - 8
        dx = math.sqrt(r * r - (y1 - cy) ** 2)
        out += path(f"M{fmt(cx - dx)},{fmt(y1)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(cx + dx)},{fmt(y1)} Z",
                    c["hair"])
        xb = cx - 8
        dy = math.sqrt(r * r - (xb - cx) ** 2)
        out += path(f"M{fmt(xb)},{fmt(cy - dy)} A{fmt(r)},{fmt(r)} 0 0 0 {fmt(xb)},{fmt(cy + dy)} "
                    f"Q{fmt(xb + 3)},{fmt(cy)} {fmt(xb)},{fmt(cy - dy)} Z", c["hair"])
        out += polygon([(cx - r + 1, cy - 4), (cx - r - 6, cy - 14), (cx - r + 6, cy - 13)],
                       c["hair"], stroke=c["outline"], stroke_width=OUTLINE_W,
                       stroke_linejoin="round")
        out += circle(cx, cy, r, "none", stroke=c["outline"], stroke_width=OUTLINE_W)
    else:
        # The mask leaves only a slit of face around the eyes.
        ys, ye = cy - 5, cy + 4
        dxs = math.sqrt(r * r - (ys - cy) ** 2)
        dxe = math.sqrt(r * r - (ye - cy) ** 2)
        out += path(f"M{fmt(cx - 3)},{fmt(ys)} L{fmt(cx + dxs)},{fmt(ys)} "
                    f"A{fmt(r)},{fmt(r)} 0 0 1 {fmt(cx + dxe)},{fmt(ye)} L{fmt(cx - 3)},{fmt(ye)} Z",
                    c["skin"])
        out += circle(cx, cy, r, "none", stroke=c["outline"], stroke_width=OUTLINE_W)
    # Headband across the forehead.
    y1, y2 = cy - 10, cy - 4
    if c["mask"]:
        y1, y2 = cy - 13, cy - 7
    d1 = math.sqrt(r * r - (y1 - cy) ** 2)
    d2 = math.sqrt(r * r - (y2 - cy) ** 2)
    out += path(f"M{fmt(cx - d1)},{fmt(y1)} L{fmt(cx + d1)},{fmt(y1)} "
                f"A{fmt(r)},{fmt(r)} 0 0 1 {fmt(cx + d2)},{fmt(y2)} L{fmt(cx - d2)},{fmt(y2)} "
                f"A{fmt(r)},{fmt(r)} 0 0 1 {fmt(cx - d1)},{fmt(y1)} Z",
                c["band"], stroke=c["outline"], stroke_width=1.6, stroke_linejoin="round")
    out += circle(knot[0] + 1, (y1 + y2) / 2, 3.6, c["band_dark"], stroke=c["outline"],
                  stroke_width=1.4)
    if not c["mask"]:
        # Ear, just in front of the hair line, and a rosy cheek.
        out += path(f"M{fmt(cx - 5)},{fmt(cy - 1)} A4,4.5 0 1 1 {fmt(cx - 5)},{fmt(cy + 7)}",
                    c["skin_shade"], stroke=c["outline"], stroke_width=1.5)
        out += circle(cx + 6, cy + 9, 3.5, "#ff8fa3", opacity=0.55)
    out += draw_face(cx, cy, pose.face, c)
    return out


def draw_face(cx, cy, face, c):
    ex, ey = cx + 10, cy
    out = ""
    if face in ("normal", "fierce"):
        out += ellipse(ex, ey, 4.6, 5.6, "#ffffff", stroke=c["outline"], stroke_width=1.2)
        out += circle(ex + 1.6, ey + 0.6, 2.8, c["eye"])
        out += circle(ex + 2.4, ey - 0.8, 1.0, "#ffffff")
        if face == "fierce":
            out += line(ex - 6, ey - 8, ex + 5, ey - 4.5, c["outline"], 2.6)
    elif face in ("closed", "sleep"):
        out += path(f"M{fmt(ex - 4)},{fmt(ey + 1)} Q{fmt(ex)},{fmt(ey + 4.5)} {fmt(ex + 4)},{fmt(ey + 1)}",
                    stroke=c["outline"], stroke_width=2, stroke_linecap="round")
    elif face == "dizzy":
        out += line(ex - 4, ey - 4, ex + 4, ey + 4, c["outline"], 2.2)
        out += line(ex - 4, ey + 4, ex + 4, ey - 4, c["outline"], 2.2)
    if not c["mask"]:
        if face == "dizzy":
            out += ellipse(cx + 12, cy + 12, 3, 2.4, c["outline"])
        else:
            out += path(f"M{fmt(cx + 8)},{fmt(cy + 11)} Q{fmt(cx + 12.5)},{fmt(cy + 14.5)} "
                        f"{fmt(cx + 16)},{fmt(cy + 10)}", stroke=c["outline"], stroke_width=1.8,
                        stroke_linecap="round")
    return out


def draw_torso(sk, c):
    hip, shoulder = sk["hip"], sk["shoulder"]
    out = outlined_line([shoulder, hip], c["shirt"], 24, c["outline"], OUTLINE_W)
    if c["mask"]:
        # The ninja's sash.
        bx, by = hip[0] + (shoulder[0] - hip[0]) * 0.15, hip[1] + (shoulder[1] - hip[1]) * 0.15
        out += line(bx - 11, by, bx + 11, by, c["band"], 5, stroke_linecap="butt")
    else:
        # A white stripe across the shirt, the runner's team colour.
        mx, my = (hip[0] + shoulder[0]) / 2, (hip[1] + shoulder[1]) / 2
        out += line(mx - 10, my + 1, mx + 10, my - 1, "#ffffff", 4, stroke_linecap="butt",
                    opacity=0.9)
    return out


def draw_scarf(sk, pose, c, front):
    nx, ny = sk["neck"]
    if not front:
        ribbon = tail_path((nx - 6, ny + 1), pose.tails + 0.3, 30, 9, 7)
        return polygon(ribbon, c["scarf"], stroke=c["outline"], stroke_width=OUTLINE_W,
                       stroke_linejoin="round")
    return (outlined_line([(nx - 9, ny + 1), (nx + 8, ny - 1)], c["scarf"], 8, c["outline"],
                          OUTLINE_W)
            + line(nx - 7, ny + 2.5, nx + 6, ny + 0.5, c["scarf_dark"], 2.2))


def draw_figure(pose, c):
    sk = skeleton(pose)
    front_leg, back_leg = sk["legs"]
    front_arm, back_arm = sk["arms"]
    out = draw_arm(back_arm, c, True)
    out += draw_leg(back_leg, c, True)
    if not c["mask"]:
        out += draw_scarf(sk, pose, c, False)
    out += draw_torso(sk, c)
    out += draw_leg(front_leg, c, False)
    out += draw_head(sk, pose, c)
    if not c["mask"]:
        out += draw_scarf(sk, pose, c, True)
    out += draw_arm(front_arm, c, False)
    return out, sk


def outline_points(sk):
    """Points on the outer edge of the figure, for fitting it into the box."""
    points = []
    cx, cy = sk["head"]
    for i in range(16):
        a = i * math.pi / 8
        points.append((cx + 21 * math.cos(a), cy + 21 * math.sin(a)))
    for joint in [sk["hip"], sk["shoulder"]]:
        for dx, dy in ((-14, 0), (14, 0), (0, -14), (0, 14)):
            points.append((joint[0] + dx, joint[1] + dy))
    for leg in sk["legs"]:
        for x, y in leg[1:]:
            for dx, dy in ((-8, 0), (8, 0), (0, -8), (0, 8)):
                points.append((x + dx, y + dy))
    for arm in sk["arms"]:
        for x, y in arm[1:]:
            for dx, dy in ((-7, 0), (7, 0), (0, -7), (0, 7)):
                points.append((x + dx, y + dy))
    return points


def figure_svg(pose, c, mirror=False, extra_before="", extra_after="", rotate=None,
               opacity=None, fit=True):
    body, sk = draw_figure(pose, c)
    shift = GROUND - lowest_point(sk) if fit else 0
    inner = group(body, transform=f"translate(0 {fmt(shift)})")
    if rotate is not None:
        # Turn the figure about its middle, then rest the turned shape on the ground, centred.
        angle = math.radians(rotate)
        ca, sa = math.cos(angle), math.sin(angle)
        turned = [(x * ca - y * sa, x * sa + y * ca) for x, y in outline_points(sk)]
        min_x = min(p[0] for p in turned)
        max_x = max(p[0] for p in turned)
        max_y = max(p[1] for p in turned)
        tx = WIDTH / 2 - (min_x + max_x) / 2
        ty = GROUND - max_y
        inner = group(group(body, transform=f"rotate({fmt(rotate)})"),
                      transform=f"translate({fmt(tx)} {fmt(ty)})")
    if opacity is not None:
        inner = group(inner, opacity=opacity)
    content = extra_before + inner + extra_after
    if mirror:
        content = group(content, transform=f"translate({WIDTH} 0) scale(-1 1)")
    return document(WIDTH, HEIGHT, content)


def zzz(c):
    out = ""
    for x, y, s in ((60, 30, 7), (72, 17, 9), (86, 4, 11)):
        d = (f"M{fmt(x)},{fmt(y)} L{fmt(x + s)},{fmt(y)} L{fmt(x)},{fmt(y + s)} "
             f"L{fmt(x + s)},{fmt(y + s)}")
        out += path(d, stroke=c["outline"], stroke_width=5.2, stroke_linecap="round",
                    stroke_linejoin="round")
        out += path(d, stroke="#bde0fe", stroke_width=2.6, stroke_linecap="round",
                    stroke_linejoin="round")
    return out


def spiral(cx, cy, turns, r_max, color, width, opacity):
    points = []
    steps = int(turns * 36)
    for i in range(steps + 1):
        t = i / steps
        a = t * turns * 2 * math.pi
        r = r_max * t
        points.append((cx + r * math.cos(a), cy + r * math.sin(a) * 0.55))
    return polyline(points, color, width, opacity=opacity)


def sparkle(x, y, s, color):
    d = (f"M{fmt(x)},{fmt(y - s)} Q{fmt(x)},{fmt(y)} {fmt(x + s)},{fmt(y)} Q{fmt(x)},{fmt(y)} "
         f"{fmt(x)},{fmt(y + s)} Q{fmt(x)},{fmt(y)} {fmt(x - s)},{fmt(y)} Q{fmt(x)},{fmt(y)} "
         f"{fmt(x)},{fmt(y - s)} Z")
    return path(d, color)


RUN_POSES = [
    # Contact: front leg reaching, back leg pushing off, arms opposite.
    Pose(legs=((38, 8), (-32, -62)), arms=((-38, 70), (42, 115)), tails=0.0),
    # Down: weight on the front leg, back knee folding.
    Pose(legs=((14, -8), (-18, -95)), arms=((-20, 60), (28, 100)), tails=0.5, lean=14),
    # Passing: the other leg swings through, knee high.
    Pose(legs=((-32, -62), (38, 8)), arms=((42, 115), (-38, 70)), tails=1.0),
    # Up: pushing off the other foot.
    Pose(legs=((-18, -95), (14, -8)), arms=((28, 100), (-20, 60)), tails=1.5, lean=14),
]


def runner_sprites():
    c = RUNNER
    files = {}
    for i, pose in enumerate(RUN_POSES):
        files[f"runner/run{i + 1}.svg"] = figure_svg(pose, c)
    files["runner/jump.svg"] = figure_svg(
        Pose(legs=((88, 5), (-30, -105)), arms=((60, 100), (-120, -150)), lean=8, tails=0.8), c)
    files["runner/fall.svg"] = figure_svg(
        Pose(legs=((22, 10), (-15, -30)), arms=((80, 60), (-125, -160)), lean=2, tails=1.7), c)
    tumble = Pose(hip=(50, 98), legs=((105, -20), (95, -35)), arms=((70, 10), (60, 0)), lean=35,
                  head_tilt=20, face="dizzy", tails=1.2)
    stars = sparkle(20, 30, 7, "#ffd60a") + sparkle(80, 20, 6, "#ffd60a") + sparkle(88, 52, 4, "#ffffff")
    files["runner/tumble.svg"] = figure_svg(tumble, c, rotate=50, extra_after=stars)
    swirl = (spiral(50, 95, 2.5, 46, "#7b2cbf", 5, 0.8) + spiral(50, 95, 2.5, 34, "#c77dff", 3, 0.9))
    glints = (sparkle(14, 60, 8, "#e0aaff") + sparkle(86, 40, 7, "#e0aaff")
              + sparkle(80, 120, 5, "#ffffff") + sparkle(22, 118, 5, "#ffffff"))
    vanish_pose = Pose(legs=((30, -20), (-25, -70)), arms=((140, 110), (-140, -110)), face="dizzy",
                       tails=0.4)
    body, sk = draw_figure(vanish_pose, c)
    shrunk = group(group(body, transform=f"translate(0 {fmt(GROUND - lowest_point(sk))})"),
                   transform="translate(50 80) rotate(-25) scale(0.72) translate(-50 -80)",
                   opacity=0.55)
    files["runner/vanish.svg"] = document(WIDTH, HEIGHT, swirl + shrunk + glints)
    return files


NINJA_RUN = [
    Pose(legs=((40, 5), (-35, -65)), arms=((-60, 20), (-70, 10)), lean=22, face="fierce", tails=0.0),
    Pose(legs=((10, -15), (10, -95)), arms=((-55, 25), (-65, 15)), lean=24, face="fierce", tails=0.7),
    Pose(legs=((-35, -65), (40, 5)), arms=((-60, 20), (-70, 10)), lean=22, face="fierce", tails=1.4),
]


def ninja_sprites():
    c = NINJA
    files = {}
    files["ninja/idle.svg"] = figure_svg(
        Pose(hip=(44, 110), legs=((95, -10), (85, -20)), arms=((40, 90), (30, 80)), lean=30,
             head_tilt=30, face="sleep", tails=0.2),
        c, mirror=True, extra_after=group(zzz(c), transform=f"translate({WIDTH} 0) scale(-1 1)"))
    for i, pose in enumerate(NINJA_RUN):
        files[f"ninja/run{i + 1}.svg"] = figure_svg(pose, c, mirror=True)
    files["ninja/jump.svg"] = figure_svg(
        Pose(legs=((88, 5), (-30, -105)), arms=((60, 100), (-120, -150)), lean=14, face="fierce",
             tails=0.9), c, mirror=True)
    return files
