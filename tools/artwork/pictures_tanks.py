"""Tanks and ponds: the husbandry pages."""

import math
import random

from svgkit import *
from fish import *
from scenery import *

# --- husbandry pages ---------------------------------------------------------

def small_tank_fish(svg, x, y, length, flip=False, colour=0, seed=1, angle=-4):
    palettes = [dict(top="#0074ba", mid="#2fa6e0", belly_c="#c9efff", fin="#5cc3f0", iris="#f3b73c"),
                dict(top="#e0450f", mid="#ff7a2e", belly_c="#ffd08a", fin="#ff9a4d", iris="#1c1c1c", outline="#7a2d00"),
                dict(top="#5b3f9a", mid="#8d65c5", belly_c="#e6dbf6", fin="#b49be0", iris="#f3b73c")]
    svg.add(Fish(svg, H=19, seed=seed, **palettes[colour]).draw(x, y, length, angle=angle, flip=flip))


@picture("water", 254, 191)
def pic_water(svg):
    w, h = svg.w, svg.h
    svg.add(rect(0, 0, w, h, rx=6, fill=svg.lin([(0, "#d9f0fc"), (1, "#f6fbfd")])))
    svg.add(path(f"M0,160 H{num(w)} V{num(h - 6)} Q{num(w)},{num(h)} {num(w - 6)},{num(h)} H6 Q0,{num(h)} 0,{num(h - 6)} Z", fill="#c9d3c2"))
    sun(svg, 30, 28, 13)
    # water left to stand, with an air stone, before it goes into the tank
    bucket(svg, 22, 96, 92, 68, water="#8fd3f4", colour="#3fae8f")
    svg.add(rect(120, 146, 26, 18, rx=3, fill="#e8eef2", stroke="#7f9aac", stroke_width=1))
    svg.add(circle(133, 155, 3, fill="#7f9aac"))
    svg.add(path("M120,152 C104,150 98,120 84,100", fill="none", stroke="#5f7d91", stroke_width=1.6))
    for bx in (56, 66, 76, 86):
        bubble(svg, bx, 97, 1.8)
    # chlorine leaving the standing water, as on the chlorine page
    for i, x in enumerate((44, 68, 92)):
        for k in range(5):
            svg.add(circle(x + math.sin(k * 1.7 + i) * 3 + k * 2, 84 - k * 9 - i * 2, 1.8 + k * 0.7,
                           fill="#c9e264", fill_opacity=0.6 - k * 0.09))
    clock(svg, 130, 50, 15)
    arrow(svg, [(152, 108), (166, 108)], "#2f8fd1", width=4, head=7)
    x, wy, ww, wh = tank(svg, 176, 82, 68, 78, level=0.14)
    plant(svg, 232, 150, 30, "#2fa86b", 3)
    small_tank_fish(svg, 208, 118, 44, seed=3)
    svg.add(frame_rect(svg))


@picture("setfish", 254, 191)
def pic_setfish(svg):
    svg.add(rect(0, 0, svg.w, svg.h, rx=6, fill="#e8f2f6"))
    x, wy, ww, wh = tank(svg, 10, 24, 234, 154, level=0.16, lid=False)
    plant(svg, 30, 166, 80, "#2fa86b", 4)
    plant(svg, 226, 166, 66, "#3cb878", 3)
    # the shipping bag floats so the two waters reach the same temperature
    bag = "M98,14 C92,26 74,36 72,58 C70,80 78,98 110,98 C142,98 150,80 148,58 C146,36 128,26 122,14 Z"
    svg.add(path("M79,54 C78,76 82,94 110,94 C138,94 142,76 141,54 Z", fill="#7ccaf0", fill_opacity=0.8))
    small_tank_fish(svg, 110, 76, 40, colour=1, seed=5, angle=-6)
    svg.add(path(bag, fill="#ffffff", fill_opacity=0.28, stroke="#8fb0c4", stroke_width=1.4))
    svg.add(path("M80,46 C82,34 92,26 98,20", fill="none", stroke="#ffffff", stroke_width=2, stroke_opacity=0.8))
    svg.add(rect(99, 12, 22, 6, rx=3, fill="#f8312f"))
    svg.add(path("M103,12 C100,4 106,2 110,10 C114,2 120,4 117,12 Z", fill="#ffffff", fill_opacity=0.5, stroke="#8fb0c4", stroke_width=1))
    ripple(svg, 110, wy + 1, 24)
    thermometer(svg, 222, 56, 62, 0.55, ticks=False)
    small_tank_fish(svg, 180, 132, 60, seed=7)
    svg.add(frame_rect(svg))


@picture("beware", 159, 191)
def pic_beware(svg):
    w, h = svg.w, svg.h
    room_bg(svg, 150, wall=("#fff9ee", "#fbe9c8"), floor=("#d9b98a", "#b8935e"))
    lab = bottle(svg, 34, 150, 38, 84, "#eef3f5", "#f7fafb", level=0.75, label=True)
    svg.add(line(lab[0] - 10, lab[1] - 3, lab[0] + 10, lab[1] - 3, stroke="#9aa7b1", stroke_width=1.4))
    svg.add(line(lab[0] - 10, lab[1] + 3, lab[0] + 6, lab[1] + 3, stroke="#9aa7b1", stroke_width=1.4))
    lab = bottle(svg, 80, 150, 40, 100, "#cfe3f3", "#1f5fbf", level=0.7, label=True)
    svg.add(line(lab[0] - 10, lab[1] - 3, lab[0] + 10, lab[1] - 3, stroke="#1f5fbf", stroke_width=1.4))
    svg.add(line(lab[0] - 10, lab[1] + 3, lab[0] + 6, lab[1] + 3, stroke="#1f5fbf", stroke_width=1.4))
    lab = bottle(svg, 126, 150, 36, 80, "#d4ecd9", "#1d9a5b", level=0.72, label=True)
    svg.add(skull(lab[0], lab[1] - 3, 0.85))
    svg.add(warning_sign(80, 166, 1.35))
    svg.add(frame_rect(svg))


@picture("filter", 204, 204)
def pic_filter(svg):
    w, h = svg.w, svg.h
    svg.add(rect(0, 0, w, h, rx=6, fill=svg.lin([(0, "#f4f9fb"), (1, "#dceaf1")])))
    # the nitrogen cycle along the top
    col = "#1f3b57"
    svg.add(lettering("NH4", 16, 22, 10, "#b8651a", width=1.6, sub=(2,)))
    arrow(svg, [(48, 17), (62, 17)], "#7f9aac", width=1.6, head=4)
    svg.add(lettering("NO2", 72, 22, 10, "#c0392b", width=1.6, sub=(2,)))
    arrow(svg, [(106, 17), (120, 17)], "#7f9aac", width=1.6, head=4)
    svg.add(lettering("NO3", 130, 22, 10, "#2f8f3a", width=1.6, sub=(2,)))
    bx, by, bw, bh = 34, 44, 136, 146
    svg.add(rect(bx, by, bw, bh, rx=4, fill="#eaf6fb"))
    layers = [(by + 10, 20, "#ffffff"), (by + 30, 34, "#e4ebef"), (by + 64, 36, "#f3e3dc"), (by + 100, 42, "#e2d2b4")]
    svg.add(rect(bx, by, bw, 10, fill="#bfe6f7"))
    for y, hh, c in layers:
        svg.add(rect(bx, y, bw, hh, fill=c))
    rng = random.Random(127)
    # filter wool
    for i in range(12):
        svg.add(circle(bx + 6 + i * 11.5, by + 12, 6, fill="#ffffff", stroke="#d5dde2", stroke_width=0.8))
    for i in range(22):
        svg.add(path(f"M{num(bx + 4 + i * 6)},{num(by + 20)} q3,4 0,8 q-3,4 0,8", fill="none", stroke="#d5dde2", stroke_width=0.8))
    # ceramic rings
    for row in range(3):
        for i in range(10):
            x = bx + 10 + i * 13 + (6 if row % 2 else 0)
            y = by + 38 + row * 10
            if x > bx + bw - 8:
                continue
            svg.add(ellipse(x, y, 5.2, 4, fill="#c3cbd1", stroke="#87939c", stroke_width=0.8))
            svg.add(ellipse(x, y, 2.2, 1.6, fill="#7a858e"))
    # coral pieces, full of pores
    for i in range(9):
        x = bx + 10 + i * 15 + rng.uniform(-2, 2)
        y = by + 82 + rng.uniform(-6, 6)
        svg.add(path(blob(x, y, 7.5, rng, n=8, wobble=0.3), fill="#f7dcd2", stroke="#c79a8a", stroke_width=0.8))
        for _ in range(4):
            svg.add(circle(x + rng.uniform(-4, 4), y + rng.uniform(-3, 3), 0.9, fill="#c79a8a"))
    # gravel
    for _ in range(46):
        x, y = rng.uniform(bx + 4, bx + bw - 4), rng.uniform(by + 104, by + bh - 4)
        svg.add(ellipse(x, y, rng.uniform(2.5, 4.5), rng.uniform(2, 3.2), fill=rng.choice(["#a98a5a", "#c2a574", "#8c7048", "#d9c39a"]),
                        stroke="#6e5634", stroke_width=0.4))
    # the bacteria that live on the media
    for _ in range(34):
        x, y = rng.uniform(bx + 6, bx + bw - 6), rng.uniform(by + 32, by + bh - 6)
        svg.add(rect(-2.4, -1, 4.8, 2, rx=1, fill=rng.choice(["#3fae49", "#2f8f3a", "#e07b1a"]),
                     transform=f"translate({num(x)},{num(y)}) rotate({num(rng.uniform(0, 180))})"))
    svg.add(rect(bx, by, bw, bh, rx=4, fill="none", stroke="#4f6475", stroke_width=3))
    # water in at the top, down through the media, pumped back out
    svg.add(path(f"M8,34 H{num(bx + 24)} V{num(by + 8)}", fill="none", stroke="#2f8fd1", stroke_width=6, stroke_linejoin="round"))
    arrow(svg, [(bx + 24, by + 4), (bx + 24, by + 10)], "#2f8fd1", width=1, head=6)
    for ax in (bx + 40, bx + 96):
        svg.add(path(f"M{num(ax)},{num(by + 30)} V{num(by + 120)}", fill="none", stroke="#2f8fd1", stroke_width=2.4,
                     stroke_opacity=0.55, stroke_dasharray="5,4"))
        arrow(svg, [(ax, by + 118), (ax, by + 126)], "#2f8fd1", width=1, head=5)
    svg.add(path(f"M{num(bx + bw - 8)},{num(by + bh - 10)} H{num(w - 16)} V{num(38)}", fill="none", stroke="#2f8fd1", stroke_width=6, stroke_linejoin="round"))
    arrow(svg, [(w - 16, 46), (w - 16, 38)], "#2f8fd1", width=1, head=7)
    svg.add(rect(w - 24, by + bh - 22, 16, 14, rx=3, fill="#4f6475"))
    svg.add(frame_rect(svg))


@picture("exwater", 248, 254)
def pic_exwater(svg):
    w, h = svg.w, svg.h
    room_bg(svg, 192)
    svg.add(rect(40, 150, 190, 44, rx=3, fill="#8a6a4a"))
    svg.add(rect(46, 156, 178, 32, rx=2, fill="#a5825c"))
    x, wy, ww, wh = tank(svg, 46, 30, 178, 118, level=0.4)
    plant(svg, 206, 136, 60, "#2fa86b", 4)
    small_tank_fish(svg, 150, 110, 64, seed=11)
    # old water line and the part taken out
    old = 30 + 118 * 0.1
    svg.add(line(46, old, 224, old, stroke="#2f8fd1", stroke_width=1.2, stroke_dasharray="5,3"))
    svg.add(rect(46, old, 178, wy - old, fill="#bfe6f7", fill_opacity=0.35))
    arrow(svg, [(214, old + 6), (214, wy - 4)], "#f8312f", width=2, head=5)
    # siphon out into a bucket, clean water back in
    svg.add(path(f"M74,134 V26 C74,14 56,14 56,26 V172", fill="none", stroke="#3aa76d", stroke_width=4.5, stroke_linecap="round"))
    bucket(svg, 18, 196, 70, 48, water="#b09c6a", colour="#8d65c5")
    bucket(svg, 160, 200, 64, 44, water="#8fd3f4", colour="#f8b63c")
    arrow(svg, [(232, 196), (240, 150), (232, 100), (226, 64)], "#2f8fd1", width=3, head=6)
    svg.add(frame_rect(svg))


def salt_heap(svg, x, y, s, rng):
    svg.add(ellipse(x, y + 2, 20 * s, 5 * s, fill="#cfdbe3", stroke="#8fa6b5", stroke_width=1))
    svg.add(path(f"M{num(x - 15 * s)},{num(y + 1)} C{num(x - 10 * s)},{num(y - 14 * s)} {num(x + 10 * s)},{num(y - 14 * s)} {num(x + 15 * s)},{num(y + 1)} Z",
                 fill="#ffffff", stroke="#b7c6d0", stroke_width=0.8))
    for _ in range(10):
        cx, cy = x + rng.uniform(-10, 10) * s, y + rng.uniform(-8, 0) * s
        svg.add(rect(-1.2, -1.2, 2.4, 2.4, fill="#eef4f8", stroke="#a9bac6", stroke_width=0.4,
                     transform=f"translate({num(cx)},{num(cy)}) rotate({num(rng.uniform(0, 90))})"))


@picture("nacl", 254, 240)
def pic_nacl(svg):
    w, h = svg.w, svg.h
    svg.add(rect(0, 0, w, h, rx=6, fill=svg.lin([(0, "#f7fbfc"), (1, "#e1edf3")])))
    rng = random.Random(131)
    # a jar of plain salt
    svg.add(rect(18, 28, 64, 86, rx=10, fill="#eef7fb", fill_opacity=0.8, stroke="#7f9aac", stroke_width=1.6))
    svg.add(rect(22, 52, 56, 58, rx=7, fill="#ffffff"))
    crystals(svg, 24, 54, 52, 52, 60, rng)
    svg.add(rect(22, 18, 56, 12, rx=3, fill="#4f6475"))
    svg.add(lettering("NaCl", 50, 88, 12, "#1f3b57", width=1.8, anchor="middle"))
    svg.add(rect(25, 34, 5, 70, rx=2.5, fill="#ffffff", fill_opacity=0.6))
    arrow(svg, [(88, 70), (104, 82)], "#7f9aac", width=2.4, head=5)
    # divided into three parts, added one at a time
    for i, x in enumerate((128, 174, 220)):
        svg.add(lettering(str(i + 1), x, 72, 12, "#1f3b57", width=2, anchor="middle"))
        salt_heap(svg, x, 104, 1.0, rng)
        arrow(svg, [(x, 116), (x - (i - 1) * 6, 140)], "#2f8fd1", width=2.4, head=5)
    clock(svg, 176, 32, 12)
    x, wy, ww, wh = tank(svg, 24, 152, 206, 74, level=0.12, lid=False)
    plant(svg, 44, 216, 44, "#2fa86b", 3)
    small_tank_fish(svg, 150, 192, 62, colour=1, seed=13)
    svg.add(frame_rect(svg))
