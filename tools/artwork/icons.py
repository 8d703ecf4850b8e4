"""Topic icons no icon set covers, the application icon and the bullet."""

import math
import random

from svgkit import *
from fish import *
from scenery import *
from pictures_fish import argulus, cyst_lump, fish_flea, anchor_worm
from pictures_micro import meander, trichodina

# ---------------------------------------------------------------------------
# Icons that no open icon set covers, drawn flat in the same manner as the
# emoji icons beside them (no outlines, few flat colours, dark dot eyes).

def icon_fish(svg, cx, cy, length, body, fin, H=22.0, p=6.0, belly=0.0, swell=0.0, flip=False, angle=0.0,
              tail="fork", ragged=None, marks=None, eye="#1c1c1c", eye_r=None, hump=0.0, m=0.38, **shape):
    b = Body(H=H, p=p, belly=belly, swell=swell, hump=hump, m=m, **shape)
    out = []
    if tail == "fork":
        t = [(18, -p), (36, -0.55 * H), (52, -0.95 * H), (44, 0), (52, 0.95 * H), (36, 0.55 * H), (18, p)]
    else:
        t = [(18, -p), (40, -0.85 * H), (54, -0.6 * H), (56, 0), (54, 0.6 * H), (40, 0.85 * H), (18, p)]
    if ragged:
        out.append(path(smooth(t), fill=ragged))
        rng = random.Random(5)
        edge = jagged(t[2:-2], rng, 9, (26, 0), n=3)
        out.append(path(poly([t[0], t[1]] + edge + [t[-2], t[-1]]), fill=fin))
    else:
        out.append(path(smooth(t, k=0.8), fill=fin))
    out.append(path(smooth([(-14, b.top(-14) + 3), (-4, b.top(-4) - 0.45 * H), (12, b.top(12) - 0.2 * H), (14, b.top(14) + 3)]), fill=fin))
    out.append(path(smooth(b.outline(18)), fill=body))
    if marks:
        out.append(marks(b))
    ex = -36 + (m - 0.38) * 30
    ey = lerp(b.top(ex), b.bot(ex), 0.38)
    out.append(circle(ex, ey, eye_r or H * 0.17, fill=eye))
    s = length / 100.0
    tr = f"translate({num(cx)},{num(cy)}) rotate({num(angle)}) scale({num(-s if flip else s)},{num(s)})"
    svg.add(group(out, transform=tr))
    return b


@icon("topics/ich")
def ic_ich(svg):
    def marks(b):
        dots = [(-24, -9), (-12, 8), (-2, -12), (8, 10), (16, -3), (-26, 10), (-4, 0)]
        return group([circle(x, y, 4.2, fill="#ffffff") for x, y in dots])
    icon_fish(svg, 15.2, 16, 30, "#533566", "#8d65c5", H=28, p=7, marks=marks)


@icon("topics/mucus")
def ic_mucus(svg):
    def marks(b):
        return group([path(blob(-12, -2, 13, random.Random(3), n=9, wobble=0.25), fill="#ffffff", fill_opacity=0.6),
                      path(blob(10, 2, 9, random.Random(4), n=8, wobble=0.25), fill="#ffffff", fill_opacity=0.55)])
    icon_fish(svg, 15.2, 13.5, 30, "#00a6ed", "#0074ba", H=26, p=7, marks=marks)
    for x, y in ((11, 27), (19, 29)):
        svg.add(path(f"M{num(x)},{num(y - 5)} C{num(x + 1.5)},{num(y - 2.5)} {num(x + 2.2)},{num(y - 1)} {num(x + 2.2)},{num(y)} A2.2,2.2 0 0 1 {num(x - 2.2)},{num(y)} C{num(x - 2.2)},{num(y - 1)} {num(x - 1.5)},{num(y - 2.5)} {num(x)},{num(y - 5)} Z",
                     fill="#aeddf5"))


@icon("topics/pingsai")
def ic_pingsai(svg):
    centre = [(5, 9), (10, 6), (16, 10), (19, 17), (23, 23), (28, 24)]
    widths = [3.2, 5, 6.2, 6.4, 5.2, 3.6]
    svg.add(path(tube(centre, widths), fill="#c4b5d6"))
    svg.add(path(smooth(centre[1:5], closed=False), fill="none", stroke="#8d65c5", stroke_width=1.4, stroke_linecap="round"))
    svg.add(circle(28, 24.5, 3.4, fill="#8d65c5"))
    svg.add(circle(28, 24.5, 1.6, fill="#c4b5d6"))
    svg.add(circle(6.2, 8, 0.9, fill="#1c1c1c"))
    svg.add(circle(8, 7.2, 0.9, fill="#1c1c1c"))


@icon("topics/parasitbaimai")
def ic_parasitbaimai(svg):
    svg.add(path("M4,26 C2,16 10,5 27,4 C29,18 20,28 4,26 Z", fill="#ff8687"))
    svg.add(path("M5,25 C12,18 18,12 26,5", fill="none", stroke="#e35c5d", stroke_width=1.5, stroke_linecap="round"))
    svg.add(circle(23.5, 8.5, 2.6, fill="#e35c5d"))
    svg.add(circle(23.5, 8.5, 1.1, fill="#ffc3c3"))
    svg.add(circle(16.5, 15.5, 3, fill="#e35c5d"))
    svg.add(circle(16.5, 15.5, 1.3, fill="#ffc3c3"))


@icon("topics/parasittaogom")
def ic_parasittaogom(svg):
    pts = meander(16, 16.5, 15, 1.6, 0.2, n=40, amp=0.0)
    svg.add(path(smooth(pts, closed=False), fill="none", stroke="#d9a25f", stroke_width=5.2, stroke_linecap="round"))
    svg.add(path(smooth(pts, closed=False), fill="none", stroke="#ffd9a0", stroke_width=3, stroke_linecap="round"))
    x, y = pts[-1]
    svg.add(circle(x, y, 1, fill="#1c1c1c"))


@icon("topics/parasittoanam")
def ic_parasittoanam(svg):
    centre = [(13, 11), (14, 16), (19, 20), (21, 25), (17, 29.5)]
    svg.add(path(tube(centre, [6.5, 7.5, 7, 5.5, 3.2]), fill="#ffb02e"))
    svg.add(path(smooth(centre[1:], closed=False), fill="none", stroke="#ff822d", stroke_width=1.2))
    g = []
    for k in range(7):
        a = math.pi * (-0.95 + k * 0.95 / 3)
        x, y = math.cos(a) * 5.4, math.sin(a) * 6.4
        g.append(line(x * 0.8, y * 0.8, x * 1.35, y * 1.35, stroke="#636363", stroke_width=1.5, stroke_linecap="round"))
    g.append(ellipse(0, 0, 5, 6.2, fill="#ff822d"))
    g.append(circle(-1.6, -2, 1.2, fill="#ffc98a"))
    svg.add(group(g, transform="translate(13,8) rotate(-8)"))


@icon("topics/hith")
def ic_hith(svg):
    def marks(b):
        out = []
        for x, y, r in ((-30, -13, 4.6), (-16, -16, 5.2), (-40, -2, 3.6)):
            out.append(circle(x, y, r + 1.8, fill="#ffdea7"))
            out.append(circle(x, y, r, fill="#1c1c1c"))
        return group(out)
    icon_fish(svg, 20, 17, 44, "#00a6ed", "#0074ba", H=26, hump=0.1, m=0.45, marks=marks, eye_r=4)


@icon("topics/toadan")
def ic_toadan(svg):
    def marks(b):
        return group([path(blob(-4, -6, 10, random.Random(7), n=9, wobble=0.3, sy=0.8), fill="#f4f4f4"),
                      path(blob(14, 6, 7, random.Random(8), n=8, wobble=0.3), fill="#f4f4f4"),
                      path(blob(-26, 8, 5, random.Random(9), n=8, wobble=0.3), fill="#f4f4f4")])
    icon_fish(svg, 15.2, 16, 30, "#7d4533", "#b4876b", H=28, p=7, marks=marks)


@icon("topics/finrot")
def ic_finrot(svg):
    icon_fish(svg, 15.2, 16, 30, "#f8312f", "#ff6723", H=27, p=7, ragged="#ffdcd0", tail="round")


@icon("topics/dropsy")
def ic_dropsy(svg):
    def marks(b):
        out = []
        for x in range(-30, 20, 8):
            for y in range(-24, 28, 8):
                if b.inside(x, y, 3):
                    out.append(path(f"M{num(x - 3)},{num(y - 3.5)} L{num(x + 4.5)},{num(y)} L{num(x - 3)},{num(y + 3.5)} Z", fill="#ff822d"))
        return group(out)
    icon_fish(svg, 15.2, 16, 30, "#ffb02e", "#ff822d", H=25, swell=0.35, marks=marks)


# --- disease and topic icons drawn from the same helpers as their pictures ---

@icon("frames/frame1")
def ic_frame1(svg):
    # external parasites: a fish carrying a louse and an anchor worm
    def marks(b):
        return group([anchor_worm(6, 2, 1.7, -30), argulus(-18, -4, 1.9, 95)])
    icon_fish(svg, 15.2, 14, 30, "#9aa8b4", "#6f8090", H=27, p=7, marks=marks)


@icon("topics/hebpla")
def ic_hebpla(svg):
    # the fish louse on a pale fish, large enough to see its shield and tail
    def marks(b):
        return group([circle(-6, 0, 19, fill="#e05a4a", fill_opacity=0.35), argulus(-6, 0, 2.9, 100)])
    icon_fish(svg, 15.2, 16, 30, "#b9c4cc", "#8898a6", H=28, p=7, marks=marks)


@icon("topics/madpla")
def ic_madpla(svg):
    # two dark red fish fleas clinging to a pale fish
    def marks(b):
        return group([fish_flea(-22, 6, 2.5, 65, legs=False), fish_flea(6, -7, 2.4, 110, legs=False)])
    icon_fish(svg, 15.2, 16, 30, "#b9c4cc", "#8898a6", H=28, p=7, marks=marks)


@icon("topics/tb")
def ic_tb(svg):
    # wasted: thin, the back bent, the belly hollow, fins frayed
    icon_fish(svg, 15.5, 18, 30, "#7f8a7c", "#a6ad9f", H=14, p=5, camber=-14, sunk=0.5, ragged="#d9d4c4", eye_r=4.2)


@icon("topics/cyst")
def ic_cyst(svg):
    def marks(b):
        rng = random.Random(13)
        return group([cyst_lump(svg, x, y, r, rng, skin="#ff822d") for x, y, r in ((-16, -6, 8), (4, 6, 9), (10, -12, 6))])
    icon_fish(svg, 15.2, 16, 30, "#ff822d", "#ffb02e", H=28, p=7, marks=marks, m=0.42, hump=0.1)


@icon("topics/in_pa1")
def ic_in_pa1(svg):
    # velvet: the fish dusted all over with Oodinium's gold
    def marks(b):
        rng = random.Random(7)
        out = []
        for x in range(-46, 26, 3):
            for y in range(-26, 28, 3):
                jx, jy = x + rng.uniform(-1, 1), y + rng.uniform(-1, 1)
                if b.inside(jx, jy, 1.5):
                    out.append(circle(jx, jy, rng.uniform(1.0, 1.5), fill=rng.choice(["#f4cf63", "#e8b23a"])))
        return group(out)
    icon_fish(svg, 15.2, 16, 30, "#3f5a4e", "#6f8a6a", H=28, p=7, marks=marks)


@icon("topics/fat")
def ic_fat(svg):
    # fat packed round the organs: yellow fat showing through a round belly
    def marks(b):
        rng = random.Random(5)
        out = []
        for _ in range(26):
            x = rng.uniform(-26, 14)
            y = rng.uniform(lerp(b.top(x), b.bot(x), 0.45), b.bot(x) - 4)
            out.append(circle(x, y, rng.uniform(3.2, 5), fill="#ffd84a", stroke="#d9a400", stroke_width=0.8))
        return group(out)
    icon_fish(svg, 15.2, 15, 30, "#b4876b", "#d6b266", H=24, p=7, belly=0.45, belly_w=0.3, oval=0.5, marks=marks)


@icon("topics/nacl")
def ic_nacl(svg):
    # plain coarse salt, no shaker: the page warns against iodised table salt
    svg.add(ellipse(16, 26.5, 15, 4, fill="#0074ba"))
    svg.add(path("M3,26 C6,12 11,7 16,7 C21,7 26,12 29,26 Z", fill="#f4f8fb"))
    svg.add(path("M16,7 C21,7 26,12 29,26 H20 C20,18 18,11 16,7 Z", fill="#c6d6e1"))
    for x, y, a in ((10, 20, 20), (16, 14, 50), (21, 21, 10), (14, 23, 70), (19, 11, 35), (24, 25, 60)):
        svg.add(rect(-2, -2, 4, 4, fill="#eef4f8", stroke="#8fa6b5", stroke_width=0.7,
                     transform=f"translate({x},{y}) rotate({a})"))


@icon("topics/cl")
def ic_cl(svg):
    # tap water standing in a bucket, chlorine leaving it
    svg.add(path("M5,17 H27 L24.5,30 H7.5 Z", fill="#3fae8f"))
    svg.add(ellipse(16, 17, 11, 2.6, fill="#8fd3f4"))
    svg.add(circle(16, 8.5, 8, fill="#c9e264"))
    svg.add(lettering("Cl", 16, 12.6, 8.5, "#4f6f10", width=2, anchor="middle"))


@icon("topics/nonsamor")
def ic_nonsamor(svg):
    # anchor worms hanging from red sores on the fish
    def marks(b):
        return group([anchor_worm(-16, 4, 2.2, 10), anchor_worm(6, 8, 2.0, -20)])
    icon_fish(svg, 15.2, 13, 30, "#d2b04e", "#8a6d2b", H=26, p=7, marks=marks)


@icon("topics/hebrakang")
def ic_hebrakang(svg):
    # Trichodina itself: the fringed disc with its ring of hooked denticles
    svg.add(trichodina(svg, 16, 16, 13, random.Random(5)))


@icon("topics/stomach")
def ic_stomach(svg):
    # a fish with a round, swollen belly and a reddened vent
    def marks(b):
        return ellipse(19, b.bot(19) - 2, 4, 3, fill="#e0483a")
    icon_fish(svg, 15.2, 14, 30, "#7f9a78", "#b6a98c", H=22, p=6.5, belly=0.8, belly_w=0.32, oval=0.7, marks=marks)


def icon_tank(svg, x, y, w, h, level):
    svg.add(rect(x, y, w, h, rx=1.5, fill="#e1f4fc"))
    wy = y + h * level
    svg.add(rect(x, wy, w, y + h - wy, fill="#00a6ed"))
    svg.add(rect(x, y + h - h * 0.16, w, h * 0.16, fill="#f9c23c"))
    svg.add(rect(x - 1.5, y + h - 1, w + 3, 3, rx=1, fill="#636363"))
    svg.add(rect(x - 1.5, y - 1.5, 2, h + 1, fill="#9b9b9b"))
    svg.add(rect(x + w - 0.5, y - 1.5, 2, h + 1, fill="#9b9b9b"))
    return wy


@icon("topics/aquarium_cal")
def ic_aquarium_cal(svg):
    wy = icon_tank(svg, 3.5, 6, 25, 19, 0.18)
    svg.add(rect(3.5, wy, 25, 1.2, fill="#ffffff", fill_opacity=0.7))
    icon_fish(svg, 13, 15.5, 13, "#ff822d", "#f9c23c")
    svg.add(path("M22,22 V10 M20,12 L22,9.5 L24,12 M20,20 L22,22.5 L24,20", fill="none", stroke="#ffffff", stroke_width=1.4,
                 stroke_linecap="round", stroke_linejoin="round"))


@icon("topics/qpond_cal")
def ic_qpond_cal(svg):
    svg.add(rect(2, 3, 28, 26, rx=3, fill="#9b9b9b"))
    svg.add(rect(5.5, 6.5, 21, 19, rx=1, fill="#00a6ed"))
    svg.add(path("M5.5,6.5 H26.5 L24.5,8.5 H7.5 V25.5 L5.5,25.5 Z", fill="#0074ba"))
    icon_fish(svg, 15, 18.5, 12, "#ff822d", "#f9c23c")
    svg.add(path("M8.5,11.5 H23.5 M10.5,9.8 L8.5,11.5 L10.5,13.2 M21.5,9.8 L23.5,11.5 L21.5,13.2", fill="none", stroke="#ffffff",
                 stroke_width=1.3, stroke_linecap="round", stroke_linejoin="round"))


@icon("topics/circle_cal")
def ic_circle_cal(svg):
    svg.add(circle(16, 16, 14.5, fill="#9b9b9b"))
    svg.add(circle(16, 16, 11, fill="#00a6ed"))
    svg.add(path("M5,16 A11,11 0 0 1 27,16 A11,10 0 0 0 5,16 Z", fill="#0074ba"))
    svg.add(path("M16,16 H25.5 M23.8,14.3 L25.8,16 L23.8,17.7", fill="none", stroke="#ffffff", stroke_width=1.4,
                 stroke_linecap="round", stroke_linejoin="round"))
    svg.add(circle(16, 16, 1.6, fill="#ffffff"))
    svg.add(path("M9,20 A3.6,3.2 0 1 0 12.6,23.2 L9.2,23 Z", fill="#00d26a"))


@icon("topics/setfish")
def ic_setfish(svg):
    svg.add(path("M13,4.5 C11,9 4,11 4,19 C4,26 9,29.5 16,29.5 C23,29.5 28,26 28,19 C28,11 21,9 19,4.5 Z", fill="#e1f4fc"))
    svg.add(path("M4.6,17 C4,26 9,29.5 16,29.5 C23,29.5 28,26 27.4,17 Z", fill="#00a6ed"))
    icon_fish(svg, 15.5, 22.5, 15, "#ff822d", "#f9c23c")
    svg.add(rect(12, 3, 8, 3.2, rx=1.6, fill="#f8312f"))
    svg.add(path("M14,3 L12.5,0.8 H19.5 L18,3 Z", fill="#d3d3d3"))


@icon("topics/filter")
def ic_filter(svg):
    svg.add(rect(6, 4, 20, 25, rx=2.5, fill="#636363"))
    layers = [(6, "#f4f4f4"), (12, "#b4acbc"), (18, "#ffb8b8"), (23.5, "#b4876b")]
    for i, (y, c) in enumerate(layers):
        nxt = layers[i + 1][0] if i + 1 < len(layers) else 27
        svg.add(rect(8, y, 16, nxt - y, fill=c))
    for x in (11, 16, 21):
        svg.add(circle(x, 15, 1.7, fill="none", stroke="#7d7d7d", stroke_width=1.1))
    svg.add(path("M2,3 H10 V8", fill="none", stroke="#00a6ed", stroke_width=2.6, stroke_linejoin="round"))
    svg.add(path("M7.5,7 L10,10.5 L12.5,7 Z", fill="#00a6ed"))
    svg.add(path("M26,25 H29.5 V5", fill="none", stroke="#00a6ed", stroke_width=2.6, stroke_linejoin="round"))
    svg.add(path("M27,6 L29.5,2.5 L32,6 Z", fill="#00a6ed"))


@icon("topics/exwater")
def ic_exwater(svg):
    wy = icon_tank(svg, 3.5, 10, 25, 17, 0.45)
    svg.add(path("M3.5,12.6 H28.5", stroke="#00a6ed", stroke_width=1, stroke_dasharray="2,1.4"))
    icon_fish(svg, 14, 20.5, 11, "#ff822d", "#f9c23c")
    svg.add(path("M8,8 C10,2 22,2 24,7", fill="none", stroke="#00d26a", stroke_width=2.4, stroke_linecap="round"))
    svg.add(path("M21,7.5 L25.5,9.5 L26,4.6 Z", fill="#00d26a"))


@icon("topics/ph")
def ic_ph(svg):
    g = [rect(-4.5, -15, 9, 30, rx=2, fill="#f4f4f4"), rect(-4.5, -15, 9, 30, rx=2, fill="none", stroke="#d3d3d3", stroke_width=1)]
    for i, c in enumerate(("#f8312f", "#ffb02e", "#00d26a", "#0074ba", "#8d65c5")):
        g.append(rect(-3, -13 + i * 5.6, 6, 4.4, rx=0.8, fill=c))
    svg.add(group(g, transform="translate(16,16) rotate(35)"))


@icon("topics/oxygen")
def ic_oxygen(svg):
    svg.add(circle(13, 18, 11.5, fill="#00a6ed"))
    svg.add(circle(26, 7, 4.5, fill="#00a6ed"))
    svg.add(circle(27, 17.5, 2.8, fill="#00a6ed"))
    svg.add(circle(24.6, 5.4, 1.2, fill="#ffffff", fill_opacity=0.8))
    svg.add(lettering("O2", 13, 23.5, 10.5, "#ffffff", width=2.1, anchor="middle", sub=(1,)))


@icon("window")
def ic_window(svg):
    svg.add(rect(1, 1, 30, 30, rx=7, fill=svg.lin([(0, "#3fc3f7"), (1, "#0074ba")])))
    svg.add(path("M1,23 C8,20 14,25 20,22 C25,20 28,21 31,22 V24 C31,28 28,31 24,31 H8 C4,31 1,28 1,24 Z", fill="#005a94", fill_opacity=0.45))
    icon_fish(svg, 14.8, 17.5, 25, "#ff822d", "#f9c23c", H=24, eye_r=4)
    svg.add(circle(24.5, 8, 6, fill="#ffffff"))
    svg.add(path("M23.1,4.4 H25.9 V6.6 H28.1 V9.4 H25.9 V11.6 H23.1 V9.4 H20.9 V6.6 H23.1 Z", fill="#00d26a"))


@icon("bullet", 21, 15)
def ic_bullet(svg):
    icon_fish(svg, 10.2, 7.5, 19, "#00a6ed", "#0074ba", flip=True, H=26, eye="#ffffff", eye_r=5)
