"""The water-condition and feeding pages."""

import math
import random

from svgkit import *
from fish import *
from scenery import *

# --- water-condition pages -----------------------------------------------

def surface_scene(svg, sy, water=("#b8e4f5", "#4fa8d6"), sky=("#fbfdff", "#e3f2fa")):
    w, h = svg.w, svg.h
    svg.add(rect(0, 0, w, h, rx=6, fill=svg.lin([(0, sky[0]), (1, sky[1])])))
    pts = [(0, sy)] + [(w * i / 10, sy + (1.6 if i % 2 else -1.6)) for i in range(1, 10)] + [(w, sy)]
    d = smooth(pts, closed=False) + f" L{num(w)},{num(h - 6)} Q{num(w)},{num(h)} {num(w - 6)},{num(h)} L6,{num(h)} Q0,{num(h)} 0,{num(h - 6)} Z"
    svg.add(path(d, fill=svg.lin([(0, water[0]), (1, water[1])])))
    svg.add(path(smooth(pts, closed=False), fill="none", stroke="#ffffff", stroke_width=1.6, stroke_opacity=0.9))


@picture("oxygen", 239, 254)
def pic_oxygen(svg):
    sy = 74
    surface_scene(svg, sy, water=("#b7d9c9", "#5f8f7f"))
    rng = svg.rng
    # leftover food rotting on the bottom
    svg.add(path(f"M0,{num(svg.h - 26)} Q60,{num(svg.h - 34)} 120,{num(svg.h - 26)} T239,{num(svg.h - 28)} V{num(svg.h - 6)} Q239,{num(svg.h)} 233,{num(svg.h)} H6 Q0,{num(svg.h)} 0,{num(svg.h - 6)} Z",
                 fill=svg.lin([(0, "#9c8a5a"), (1, "#6b5c38")])))
    for _ in range(26):
        svg.add(ellipse(rng.uniform(10, 229), rng.uniform(svg.h - 26, svg.h - 8), 2.2, 1.4, fill=rng.choice(["#5a3f1e", "#7a5a2a", "#3f2d16"])))
    plant(svg, 20, svg.h - 14, 90, "#6f9a4a", 4)
    for x, ang, ln in [(60, 52, 96), (118, 64, 110), (176, 48, 90)]:
        a = math.radians(ang)
        cx = x + math.cos(a) * ln / 2 * 0.98
        cy = sy + 2 + math.sin(a) * ln / 2 * 0.98
        ripple(svg, x, sy, 9)
        svg.add(Fish(svg, H=18, top="#45606e", mid="#8aa6b2", belly_c="#e3ece9", fin="#9fb7bf", seed=int(x), gasp=True,
                     iris="#e2c05c").draw(cx, cy, ln, angle=ang))
    for x in (60, 118, 176):
        bubble(svg, x - 4, sy - 7, 2)
    # less oxygen: an O2 bubble with a falling arrow
    svg.add(circle(196, 36, 20, fill="#d6eefa", stroke="#7fc3e8", stroke_width=1.2))
    svg.add(circle(186, 26, 4, fill="#ffffff", fill_opacity=0.9))
    svg.add(lettering("O2", 196, 43, 14, "#1f6fa8", width=2.2, anchor="middle", sub=(1,)))
    arrow(svg, [(226, 18), (226, 50)], "#f8312f", width=3, head=6)
    svg.add(frame_rect(svg))


@picture("cl", 254, 254)
def pic_cl(svg):
    w, h = svg.w, svg.h
    svg.add(rect(0, 0, w, h, rx=6, fill=svg.lin([(0, "#f4f9fb"), (1, "#dbe8ee")])))
    svg.add(path(f"M0,214 H{num(w)} V{num(h - 6)} Q{num(w)},{num(h)} {num(w - 6)},{num(h)} H6 Q0,{num(h)} 0,{num(h - 6)} Z", fill="#c3d1d9"))
    sun(svg, 216, 38, 16)
    tap(svg, 76, 60, s=2.0, flow_to=150)
    bucket(svg, 26, 150, 100, 80, water="#8fd3f4")
    for bx in (60, 70, 84, 96):
        bubble(svg, bx, 151, 1.8)
    # chlorine leaving the standing water
    for i, x in enumerate((50, 76, 102)):
        for k in range(6):
            t = k / 5
            px = lerp(x, 128 + i * 6, t) + math.sin(k * 1.7 + i) * 4
            py = lerp(140, 100 - i * 6, t)
            svg.add(circle(px, py, 3 + k * 1.3, fill="#c9e264", fill_opacity=0.55 - k * 0.06))
    svg.add(path(blob(150, 92, 24, random.Random(5), n=10, wobble=0.18, sy=0.7), fill="#e5f3b3", stroke="#a8c83a", stroke_width=1.2))
    svg.add(lettering("Cl", 150, 100, 17, "#5f7f10", width=2.6, anchor="middle"))
    # dechlorinator crystals in a jar
    svg.add(rect(168, 150, 62, 66, rx=8, fill="#eaf6fb", fill_opacity=0.7, stroke="#7f9aac", stroke_width=1.4))
    svg.add(rect(172, 142, 54, 10, rx=3, fill="#4f6475"))
    rng = random.Random(77)
    for _ in range(40):
        cx, cy = rng.uniform(176, 222), rng.uniform(176, 210)
        s = rng.uniform(3, 6)
        svg.add(path(poly([(cx, cy - s), (cx + s * 0.8, cy - s * 0.3), (cx + s * 0.5, cy + s * 0.7), (cx - s * 0.5, cy + s * 0.7), (cx - s * 0.8, cy - s * 0.3)]),
                     fill="#f6fbff", fill_opacity=0.9, stroke="#8fb0c4", stroke_width=0.6))
    svg.add(rect(174, 156, 6, 50, rx=3, fill="#ffffff", fill_opacity=0.5))
    svg.add(frame_rect(svg))


PH_COLOURS = ["#e0202a", "#ee4a23", "#f47b20", "#f9a21b", "#f8c81c", "#d9d92a", "#8cc63f",
              "#3fae49", "#1fa37a", "#1c9ab5", "#2a76c0", "#3d57a8", "#5a3d98", "#6b2f87"]


@picture("ph", 184, 204)
def pic_ph(svg):
    w, h = svg.w, svg.h
    svg.add(rect(0, 0, w, h, rx=6, fill=svg.lin([(0, "#f7fbfc"), (1, "#dcebf2")])))
    svg.add(lettering("pH", 14, 32, 20, "#1f3b57", width=2.8))
    x0, x1, y0 = 14, 170, 44
    sw = (x1 - x0) / 14
    for i, c in enumerate(PH_COLOURS):
        svg.add(rect(x0 + i * sw, y0, sw + 0.4, 20, fill=c))
    svg.add(rect(x0, y0, x1 - x0, 20, rx=3, fill="none", stroke="#3b4a57", stroke_width=1.2))
    mx = x0 + 6.5 * sw
    svg.add(path(poly([(mx, 67), (mx - 5, 75), (mx + 5, 75)]), fill="#1f3b57"))
    svg.add(lettering("1", x0 + sw / 2, 90, 9, "#c0182a", width=1.6, anchor="middle"))
    svg.add(lettering("7", mx, 90, 9, "#2f8f3a", width=1.6, anchor="middle"))
    svg.add(lettering("14", x0 + 13.5 * sw, 90, 9, "#5a3d98", width=1.6, anchor="middle"))
    # a fish bowl with neutral water
    cx, cy, r = 112, 148, 44
    lvl = cy - r * 0.45
    half = math.sqrt(r * r - (lvl - cy) ** 2)
    svg.add(circle(cx, cy, r, fill="#eef8fc", fill_opacity=0.7, stroke="#7f9aac", stroke_width=1.6))
    svg.add(path(f"M{num(cx - half)},{num(lvl)} A{num(r)},{num(r)} 0 1 0 {num(cx + half)},{num(lvl)} Z", fill=svg.lin([(0, "#bfe8d0"), (1, "#6fc29a")])))
    svg.add(ellipse(cx, lvl, half, 3, fill="#d9f2e4", stroke="#ffffff", stroke_width=0.8))
    svg.add(Fish(svg, H=19, top="#e0450f", mid="#ff7a2e", belly_c="#ffd08a", fin="#ff9a4d", tail="veil", seed=71,
                 iris="#1c1c1c", outline="#7a2d00").draw(cx - 2, cy + 12, 48, angle=-4))
    svg.add(ellipse(cx, cy - r + 2, r * 0.5, 3, fill="none", stroke="#7f9aac", stroke_width=1.4))
    # a test tube holding a green, neutral reading
    tx = 34
    svg.add(rect(tx - 8, 104, 16, 78, rx=8, fill="#ffffff", fill_opacity=0.8, stroke="#7f9aac", stroke_width=1.4))
    svg.add(rect(tx - 6, 140, 12, 40, rx=6, fill=PH_COLOURS[7]))
    svg.add(rect(tx - 10, 100, 20, 6, rx=2, fill="#4f6475"))
    svg.add(rect(tx - 5, 110, 3, 60, rx=1.5, fill="#ffffff", fill_opacity=0.6))
    svg.add(frame_rect(svg))


def bolt(x, y, s, colour="#8d6a4a"):
    hexagon = [(math.cos(math.pi / 3 * i) * 5, math.sin(math.pi / 3 * i) * 5) for i in range(6)]
    g = [path(poly(hexagon), fill=colour, stroke="#4a3320", stroke_width=0.8), circle(0, 0, 2, fill="#5a3d24")]
    return group(g, transform=f"translate({num(x)},{num(y)}) scale({num(s)})")


@picture("metal", 239, 254)
def pic_metal(svg):
    room_bg(svg, 236)
    x, wy, ww, wh = tank(svg, 14, 40, 211, 190, level=0.1)
    # the water itself turned rust-brown, strongest by the metal
    svg.add(rect(x, wy, ww, wh, fill=svg.lin([(0, "#b8641f", 0.3), (1, "#b8641f", 0.06)], 0, 0, 1, 0.6)))
    plant(svg, 196, 210, 90, "#2fa86b", 3)
    rng = random.Random(83)
    # a rusting bracket with its bolts, rust running down the glass below it
    svg.add(path("M30,34 H70 V44 H40 V108 H30 Z", fill=svg.lin([(0, "#9a5a2a"), (1, "#6e3c18")], 0, 0, 1, 0), stroke="#4a2a10", stroke_width=1))
    for _ in range(14):
        svg.add(circle(rng.uniform(31, 39), rng.uniform(46, 104), rng.uniform(0.8, 2), fill="#d9803a", fill_opacity=0.8))
    for i, x0 in enumerate((31, 34.5, 38)):
        pts = [(x0, 108), (x0 + 0.8, 130 + i * 8), (x0 - 0.6, 150 + i * 10), (x0 + 0.4, 168 + i * 12)]
        svg.add(path(smooth(pts, closed=False), fill="none", stroke="#9a4e1a", stroke_width=1.6 - i * 0.3,
                     stroke_opacity=0.55, stroke_linecap="round"))
    svg.add(bolt(35, 60, 1.0))
    svg.add(bolt(35, 92, 1.0))
    svg.add(bolt(58, 39, 0.8))
    # flakes of rust sinking and settled on the sand
    for _ in range(34):
        fx = rng.uniform(44, 150) if rng.random() < 0.7 else rng.uniform(150, 210)
        fy = rng.uniform(60, 214)
        s = rng.uniform(1.2, 2.6)
        svg.add(path(poly([(fx - s, fy - s * 0.4), (fx + s * 0.6, fy - s * 0.7), (fx + s, fy + s * 0.3), (fx - s * 0.3, fy + s * 0.6)]),
                     fill=rng.choice(["#a6521c", "#c0692a", "#7e3c12"]), fill_opacity=0.85))
    for _ in range(5):
        svg.add(path(blob(rng.uniform(40, 190), 219 + rng.uniform(-1, 2), rng.uniform(6, 11), rng, n=8, wobble=0.3, sy=0.3),
                     fill="#a6521c", fill_opacity=0.55))
    svg.add(group([rect(-10, -3, 20, 6, rx=1, fill="#8d6a4a", stroke="#4a3320", stroke_width=0.8),
                   path("M-10,-3 V3 M-6,-3 V3 M-2,-3 V3 M2,-3 V3 M6,-3 V3", stroke="#4a3320", stroke_width=0.6),
                   bolt(13, 0, 0.9)], transform="translate(168,212) rotate(-8)"))
    svg.add(Fish(svg, H=18, top="#4e6a7a", mid="#93adb9", belly_c="#e8eeee", fin="#a9bec8", seed=87, gasp=True,
                 iris="#e2c05c").draw(128, 136, 104, angle=-6))
    svg.add(frame_rect(svg))


@picture("poison", 254, 221)
def pic_poison(svg):
    sy = 62
    surface_scene(svg, sy, water=("#c2e6d8", "#5e9f8e"))
    rng = random.Random(91)
    w, h = svg.w, svg.h
    svg.add(path(f"M0,{num(h - 22)} Q80,{num(h - 30)} 150,{num(h - 22)} T254,{num(h - 24)} V{num(h - 6)} Q254,{num(h)} 248,{num(h)} H6 Q0,{num(h)} 0,{num(h - 6)} Z",
                 fill=svg.lin([(0, "#d8c48e"), (1, "#a98f58")])))
    plant(svg, 232, h - 12, 86, "#5c8f3c", 4)
    # toxic liquid pouring from a tipped can and spreading in the water
    for i in range(10):
        svg.add(path(blob(60 + i * 9 + rng.uniform(-6, 6), sy + 14 + i * 11, 10 + i * 2.2, rng, n=9, wobble=0.3),
                     fill="#8bd13b", fill_opacity=0.1 + 0.012 * (10 - i)))
    svg.add(path(f"M52,30 C56,40 58,50 60,{num(sy + 2)} H66 C64,50 62,40 60,28 Z", fill="#7cc43a", fill_opacity=0.9))
    can = group([rect(-14, -22, 28, 44, rx=4, fill=svg.lin([(0, "#3b8a3a"), (1, "#226422")], 0, 0, 1, 0), stroke="#174517", stroke_width=1),
                 rect(-6, -30, 12, 9, rx=2, fill="#174517"),
                 rect(-11, -12, 22, 24, rx=2, fill="#fbfbf6"),
                 skull(0, -3, 0.95)], transform="translate(36,22) rotate(-120)")
    svg.add(can)
    # one fish floating belly-up, one fleeing
    dead = Fish(svg, H=17, top="#6f7a72", mid="#b3bab1", belly_c="#fbfaf5", fin="#cfd2c8", seed=93, iris="#f1efe8", pupil="#f1efe8")
    def x_eye(f):
        ex, ey, er = f.eye
        d = er * 0.6
        return path(f"M{num(ex - d)},{num(ey - d)} L{num(ex + d)},{num(ey + d)} M{num(ex + d)},{num(ey - d)} L{num(ex - d)},{num(ey + d)}",
                    stroke="#3b3b3b", stroke_width=1.2, stroke_linecap="round")
    # belly up, just under the surface
    svg.add(dead.draw(168, sy + 12, 92, angle=186, flip=True, over=x_eye))
    svg.add(Fish(svg, H=18, top="#d05a1a", mid="#f08a3a", belly_c="#ffe0b0", fin="#f4a460", seed=95).draw(180, 160, 70, angle=-8, flip=True))
    for _ in range(6):
        bubble(svg, rng.uniform(110, 220), rng.uniform(100, 180), rng.uniform(1.2, 2.4))
    svg.add(frame_rect(svg))


def snowflake(x, y, r, colour="#3d8fd1"):
    g = []
    for i in range(6):
        a = i * math.pi / 3
        ex, ey = math.cos(a) * r, math.sin(a) * r
        g.append(line(0, 0, ex, ey, stroke=colour, stroke_width=2.2, stroke_linecap="round"))
        for t in (0.55,):
            bx, by = ex * t, ey * t
            for da in (0.6, -0.6):
                g.append(line(bx, by, bx + math.cos(a + da) * r * 0.3, by + math.sin(a + da) * r * 0.3,
                              stroke=colour, stroke_width=1.6, stroke_linecap="round"))
    return group(g, transform=f"translate({num(x)},{num(y)})")


@picture("temp", 242, 254)
def pic_temp(svg):
    w, h = svg.w, svg.h
    svg.add(rect(0, 0, w, h, rx=6, fill=svg.lin([(0, "#ffe3d0"), (1, "#d6ebff")], 0, 0, 1, 0)))
    svg.add(path(f"M0,{num(h - 100)} C60,{num(h - 108)} 150,{num(h - 92)} {num(w)},{num(h - 102)} V{num(h - 6)} Q{num(w)},{num(h)} {num(w - 6)},{num(h)} H6 Q0,{num(h)} 0,{num(h - 6)} Z",
                 fill=svg.lin([(0, "#bfe6f7"), (1, "#5fb3e0")]), fill_opacity=0.9))
    sun(svg, 32, 32, 14)
    svg.add(snowflake(210, 32, 16))
    thermometer(svg, 84, 34, 168, 0.62)
    arrow(svg, [(122, 120), (122, 72)], "#f8312f", width=4, head=7)
    arrow(svg, [(138, 72), (138, 120)], "#2a7fd4", width=4, head=7)
    svg.add(Fish(svg, H=18, top="#0074ba", mid="#2fa6e0", belly_c="#c9efff", fin="#5cc3f0", seed=97,
                 iris="#f3b73c").draw(174, 180, 108, angle=-4))
    for bx, by in [(150, 152), (158, 140), (214, 222)]:
        bubble(svg, bx, by, 2.4)
    svg.add(frame_rect(svg))


@picture("fat", 254, 205)
def pic_fat(svg):
    water_bg(svg, bubbles=4)
    rng = random.Random(101)
    for _ in range(9):
        svg.add(ellipse(rng.uniform(14, 80), rng.uniform(10, 60), 2.6, 1.8, fill="#8a5a2a", stroke="#5a3a18", stroke_width=0.5))
    def marks(f):
        b = f.b
        out = []
        cav = [(x, lerp(b.top(x), b.bot(x), 0.42)) for x in range(-26, 18, 4)] + \
              [(x, b.bot(x) - 2.5) for x in range(18, -26, -4)]
        out.append(path(smooth(cav), fill="#f9e1d9", fill_opacity=0.92, stroke="#c98a7a", stroke_width=0.6))
        r2 = random.Random(5)
        # fat packed around the organs
        for _ in range(60):
            x = r2.uniform(-24, 16)
            y = r2.uniform(lerp(b.top(x), b.bot(x), 0.45), b.bot(x) - 3)
            out.append(circle(x, y, r2.uniform(1.6, 3.2), fill="#ffd84a", stroke="#d9a400", stroke_width=0.4))
        out.append(path(blob(-18, lerp(b.top(-18), b.bot(-18), 0.72), 6.5, r2, n=8, wobble=0.2, sy=0.7), fill="#a3402e", stroke="#6e2418", stroke_width=0.6))
        gut = [(-10, 8), (-4, 14), (2, 8), (8, 14), (12, 9)]
        out.append(path(smooth(gut, closed=False), fill="none", stroke="#e58b8b", stroke_width=3, stroke_linecap="round"))
        out.append(path(blob(6, lerp(b.top(6), b.bot(6), 0.55), 5, r2, n=8, wobble=0.15, sy=0.6), fill="#f49a3a", stroke="#b8651a", stroke_width=0.5))
        for _ in range(20):
            x = r2.uniform(-20, 14)
            y = r2.uniform(lerp(b.top(x), b.bot(x), 0.5), b.bot(x) - 3)
            out.append(circle(x, y, r2.uniform(1.2, 2.2), fill="#ffe27a", stroke="#d9a400", stroke_width=0.35))
        return group(out)
    f = Fish(svg, H=24, belly=0.35, top="#8a6a2a", mid="#d6b266", belly_c="#f8ebc6", fin="#dcbf7a", seed=103, iris="#e2c05c")
    svg.add(f.draw(130, 98, 196, angle=-2, marks=marks))
    svg.add(frame_rect(svg))


@picture("air_bubble", 249, 254)
def pic_air_bubble(svg):
    water_bg(svg, bubbles=26)
    rng = random.Random(107)
    for x0 in (40, 212):
        for i in range(8):
            bubble(svg, x0 + rng.uniform(-3, 3), 200 - i * 22, 1.2 + i * 0.25)
    for _ in range(30):
        svg.add(circle(rng.uniform(8, 40), rng.uniform(130, 220), rng.uniform(0.6, 1.3), fill="#ffffff", fill_opacity=0.85))
    def marks(f):
        b = f.b
        out = []
        r2 = random.Random(3)
        ex, ey = -38, lerp(b.top(-38), b.bot(-38), 0.38)
        centres = [(ex + 3, ey - 5, 8), (-28, 2, 7), (-12, b.top(-12) + 5, 8), (8, 4, 10), (20, -2, 6)]
        for cx, cy, spread in centres:
            for _ in range(6):
                x, y = cx + r2.uniform(-spread, spread) * 0.6, cy + r2.uniform(-spread, spread) * 0.5
                if b.inside(x, y, 2):
                    r = r2.uniform(1.2, 3.2)
                    out.append(circle(x, y, r, fill="#ffffff", fill_opacity=0.35, stroke="#ffffff", stroke_width=0.6))
                    out.append(circle(x - r * 0.35, y - r * 0.35, r * 0.3, fill="#ffffff"))
        return group(out)
    def over(f):
        out = []
        r2 = random.Random(4)
        ex, ey, er = f.eye
        out.append(circle(ex, ey - er - 1.5, 2.4, fill="#ffffff", fill_opacity=0.4, stroke="#ffffff", stroke_width=0.6))
        for _ in range(9):
            x, y = r2.uniform(30, 48), r2.uniform(-14, 14)
            r = r2.uniform(1, 2.4)
            out.append(circle(x, y, r, fill="#ffffff", fill_opacity=0.4, stroke="#ffffff", stroke_width=0.5))
        return group(out)
    f = Fish(svg, H=19, top="#2f6f8f", mid="#64a6c4", belly_c="#dff2f8", fin="#8cc3da", seed=109, iris="#f3b73c", eye_r=4.4)
    svg.add(f.draw(124, 118, 176, angle=-5, marks=marks, over=over))
    svg.add(frame_rect(svg))


def daphnia(x, y, s, a=0):
    g = [path("M-6,-2 C-6,-9 6,-9 8,-2 C9,4 5,9 0,10 L-1,13 L-2,10 C-6,8 -6,3 -6,-2 Z", fill="#f3e0b0", fill_opacity=0.85,
              stroke="#a0733a", stroke_width=0.7),
         path("M-5,-5 Q-12,-10 -15,-6 M-5,-5 Q-10,-14 -13,-14", fill="none", stroke="#a0733a", stroke_width=0.8),
         circle(-4, -3, 1.6, fill="#1c1c1c"), path("M-1,0 C2,2 2,6 0,8", fill="none", stroke="#7a9a3a", stroke_width=1.6)]
    return group(g, transform=f"translate({num(x)},{num(y)}) rotate({num(a)}) scale({num(s)})")


def bloodworm(x, y, s, a=0):
    pts = [(0, 0), (6, -4), (12, 0), (18, 4), (24, 0), (30, -3)]
    g = [path(smooth(pts, closed=False), fill="none", stroke="#a01818", stroke_width=3.4, stroke_linecap="round"),
         path(smooth(pts, closed=False), fill="none", stroke="#e0403a", stroke_width=2.2, stroke_linecap="round")]
    for px, py in pts[1:-1]:
        g.append(line(px, py - 1.2, px, py + 1.2, stroke="#8a1010", stroke_width=0.6))
    return group(g, transform=f"translate({num(x)},{num(y)}) rotate({num(a)}) scale({num(s)})")


def capsule(x, y, s, a, c1="#ff8a2a", c2="#ffd43b"):
    g = [path("M-10,-5 H0 V5 H-10 A5,5 0 0 1 -10,-5 Z", fill=c1, stroke=mix(c1, "#000000", 0.35), stroke_width=0.8),
         path("M0,-5 H10 A5,5 0 0 1 10,5 H0 Z", fill=c2, stroke=mix(c2, "#000000", 0.35), stroke_width=0.8),
         rect(-11, -3.5, 18, 1.6, rx=0.8, fill="#ffffff", fill_opacity=0.55)]
    return group(g, transform=f"translate({num(x)},{num(y)}) rotate({num(a)}) scale({num(s)})")


@picture("vitamin", 254, 170)
def pic_vitamin(svg):
    water_bg(svg, bubbles=4)
    svg.add(capsule(44, 36, 1.6, -24))
    svg.add(capsule(82, 24, 1.2, 18, "#3fae49", "#d9f2c2"))
    # a slice of lemon for vitamin C
    lx, ly, lr = 118, 46, 14
    svg.add(circle(lx, ly, lr, fill="#f9d71c", stroke="#d9a400", stroke_width=1.2))
    svg.add(circle(lx, ly, lr - 2.5, fill="#fff2a0"))
    for i in range(8):
        a = i * math.pi / 4
        svg.add(line(lx, ly, lx + math.cos(a) * (lr - 3), ly + math.sin(a) * (lr - 3), stroke="#f2c200", stroke_width=1))
    for x, y, a in [(40, 84, -10), (70, 100, 14), (30, 120, 30)]:
        svg.add(daphnia(x, y, 1.2, a))
    for x, y, a in [(88, 126, -8), (60, 136, 10), (100, 96, 20)]:
        svg.add(bloodworm(x, y, 1.1, a))
    svg.add(Fish(svg, H=19, top="#0074ba", mid="#2fa6e0", belly_c="#c9efff", fin="#5cc3f0", seed=113, iris="#f3b73c").draw(186, 84, 112, angle=-6))
    svg.add(frame_rect(svg))
