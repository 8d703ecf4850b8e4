"""Fish diseases seen on the fish: the shared fish carrying each sign."""

import math
import random

from svgkit import *
from fish import *
from scenery import *

def white_spots(n, rmin=1.0, rmax=1.7, on_fins=True):
    def marks(f):
        rng = random.Random(7)
        out = []
        for x, y in f.spots_inside(n, 1.5, rng):
            r = rng.uniform(rmin, rmax)
            out.append(circle(x, y, r, fill="#ffffff", stroke="#d8dde6", stroke_width=0.3))
        if on_fins:
            b = f.b
            for _ in range(n // 4):
                x = rng.uniform(30, 46)
                y = rng.uniform(-0.6, 0.6) * b.H * (x - 24) / 26
                out.append(circle(x, y, rng.uniform(rmin, rmax) * 0.9, fill="#ffffff"))
            for _ in range(n // 8):
                x = rng.uniform(-6, 8)
                y = b.top(x) - rng.uniform(1, 0.35 * b.H)
                out.append(circle(x, y, rng.uniform(rmin, rmax) * 0.8, fill="#ffffff"))
        return group(out)
    return marks


@picture("ich", 204, 204)
def pic_ich(svg):
    water_bg(svg)
    f = Fish(svg, H=21, top="#23263a", mid="#3c4163", belly_c="#7a809f", fin="#4a4f72",
             iris="#d9a441", seed=3, tail="fork", scale_op=0.3, scale_c="#0b0c14")
    svg.add(f.draw(100, 100, 168, angle=-6, marks=white_spots(70)))
    svg.add(frame_rect(svg))


@picture("finrot", 204, 146)
def pic_finrot(svg):
    water_bg(svg, bubbles=5)
    def marks(f):
        return group([])
    f = Fish(svg, H=19, top="#c0392b", mid="#e9573f", belly_c="#ffc2a8", fin="#e8664f",
             tail="veil", dorsal="long", ragged=True, ragged_depth=7, seed=11, iris="#f6d365")
    svg.add(f.draw(92, 70, 132, angle=-3))
    svg.add(frame_rect(svg))


@picture("stomach", 204, 148)
def pic_stomach(svg):
    # a sick fish hanging listless near the bottom, its belly swollen round
    water_bg(svg, bubbles=3, plants=False, sand_h=20)
    plant(svg, 192, svg.h - 8, 56, "#2fa86b", 3)

    def marks(f):
        b = f.b
        # the stretched, paler skin of the swollen belly and a reddened vent
        belly = [(x, lerp(b.top(x), b.bot(x), 0.58)) for x in range(-24, 21, 4)] + \
                [(x, b.bot(x) - 1.2) for x in range(20, -25, -4)]
        return group([path(smooth(belly), fill="#fff8ea", fill_opacity=0.5),
                      ellipse(19, b.bot(19) - 1.4, 2.6, 1.6, fill="#d6453a", fill_opacity=0.85)])

    def over(f):
        b = f.b
        y = b.bot(19)
        # a pale, stringy dropping trailing from the vent
        pts = [(19, y), (23, y + 6), (21, y + 12), (26, y + 18), (24, y + 23)]
        return group([path(smooth(pts, closed=False), fill="none", stroke="#f4f1e6", stroke_width=2.2,
                           stroke_linecap="round"),
                      path(smooth(pts, closed=False), fill="none", stroke="#b9b096", stroke_width=0.6)])
    f = Fish(svg, H=17, belly=0.7, belly_w=0.32, oval=0.7, top="#6f7f68", mid="#a9b59c", belly_c="#f1ead8",
             fin="#b6a98c", seed=5, iris="#e8c66a", pec=0.7)
    svg.add(f.draw(100, 60, 138, angle=6, marks=marks, over=over))
    svg.add(frame_rect(svg))


@picture("blood", 204, 154)
def pic_blood(svg):
    water_bg(svg, bubbles=5)
    def marks(f):
        rng = random.Random(4)
        out = []
        # reddened scale pockets, strongest on the flank and belly
        for x, y, s in f.scale_grid(0.5):
            heat = math.exp(-((x - 0) / 22) ** 2) * (0.45 + 0.55 * (y > f.b.top(x) * 0.3)) * rng.uniform(0.4, 1.2)
            if heat > 0.35:
                r = s * 0.5
                out.append(path(f"M{num(x)},{num(y - r * 0.9)} A{num(r)},{num(r)} 0 0 1 {num(x)},{num(y + r * 0.9)}",
                                fill="none", stroke="#d0182c", stroke_width=1.0, stroke_opacity=min(0.95, heat)))
        for x, y in f.spots_inside(7, 3, rng):
            out.append(path(blob(x, y, rng.uniform(1.6, 3), rng, n=7), fill="#e0283a", fill_opacity=0.45))
        # bloodshot fin bases
        b = f.b
        for bx, by in [(-12, b.bot(-12) + 1), (12, b.bot(12) + 1), (0, b.top(0) - 1), (25, 0)]:
            out.append(ellipse(bx, by, 4, 1.6, fill="#e0283a", fill_opacity=0.55))
        return group(out)
    f = Fish(svg, H=20, top="#7f8c99", mid="#c9d2da", belly_c="#f4f1ee", fin="#f1b9b5",
             scale_op=0.32, seed=8, iris="#e6b04a")
    svg.add(f.draw(98, 72, 150, angle=-3, marks=marks))
    svg.add(frame_rect(svg))


@picture("mucus", 193, 204)
def pic_mucus(svg):
    water_bg(svg, bubbles=6)
    def marks(f):
        rng = random.Random(21)
        out = [path(smooth(f.body_pts), fill="#ffffff", fill_opacity=0.18)]
        for x, y in f.spots_inside(12, 4, rng):
            out.append(path(blob(x, y, rng.uniform(5, 9), rng, n=9, wobble=0.35), fill="#f4f6f8", fill_opacity=0.42))
            out.append(path(blob(x + 1, y, rng.uniform(2.5, 4.5), rng, n=7), fill="#ffffff", fill_opacity=0.35))
        return group(out)
    def over(f):
        b = f.b
        rng = random.Random(5)
        out = []
        # strands of loose slime trailing from the body and fins
        for x0 in (-8, 6, 16):
            y0 = b.bot(x0) - 1
            pts = [(x0, y0), (x0 + 4, y0 + 6), (x0 + 2, y0 + 12), (x0 + 6, y0 + 17)]
            out.append(path(smooth(pts, closed=False), fill="none", stroke="#f4f6f8", stroke_opacity=0.7,
                            stroke_width=1.6, stroke_linecap="round"))
        for x0 in (0, 10):
            y0 = b.top(x0) + 1
            pts = [(x0, y0), (x0 + 6, y0 - 5), (x0 + 12, y0 - 7)]
            out.append(path(smooth(pts, closed=False), fill="none", stroke="#f4f6f8", stroke_opacity=0.6,
                            stroke_width=1.3, stroke_linecap="round"))
        return group(out)
    f = Fish(svg, H=19, top="#52677d", mid="#8ea2b5", belly_c="#dfe7ee", fin="#9bb0c2", seed=9, iris="#c9c3a8")
    svg.add(f.draw(92, 100, 156, angle=-10, marks=marks, over=over))
    svg.add(frame_rect(svg))


def cyst_lump(svg, x, y, r, rng, skin="#ff7a2e", edge="#8c2a00"):
    """A whitish nodule raised under the skin: matte, its rim fading into the
    skin, shaded below; no shine, so it does not read as a bubble."""
    shade = path(blob(x + r * 0.12, y + r * 0.3, r * 1.08, rng, n=8, wobble=0.12), fill=edge, fill_opacity=0.22)
    lump = path(blob(x, y, r, rng, n=8, wobble=0.16),
                fill=svg.rad([(0, "#f2e6d0"), (0.5, "#ecd6b8"), (1, skin, 0.0)], cx=0.45, cy=0.42, r=0.55))
    vessel = path(f"M{num(x - r * 1.2)},{num(y + r * 0.2)} q{num(r * 0.5)},{num(-r * 0.5)} {num(r * 0.9)},{num(-r * 0.2)}",
                  fill="none", stroke="#c0392b", stroke_width=0.5, stroke_opacity=0.55)
    return group([shade, lump, vessel])


@picture("cyst", 204, 154)
def pic_cyst(svg):
    water_bg(svg, bubbles=5)

    def marks(f):
        rng = random.Random(13)
        spots = [(-14, -8, 5), (2, 6, 6), (12, -10, 4.2), (-2, -18, 3.6), (18, 4, 3.8), (-24, 6, 3.4), (8, 16, 3.2)]
        return group([cyst_lump(svg, x, y, r, rng) for x, y, r in spots])
    f = Fish(svg, H=27, p=6, m=0.42, hump=0.12, top="#e0450f", mid="#ff7a2e", belly_c="#ffd08a",
             fin="#ff9a4d", tail="veil", veil_second=True, anal=0.9, seed=15, iris="#1c1c1c", eye_r=4.8,
             scale_op=0.28, scale_c="#8c2a00", outline="#7a2d00")
    svg.add(f.draw(84, 74, 120, angle=-2, marks=marks))
    svg.add(frame_rect(svg))


def argulus(x, y, s, angle=0, legs=False):
    """A fish louse (Argulus) from above: a flat, round, dark-rimmed shield,
    two small eyes at the front, a forked tail between the rear lobes."""
    g = []
    if legs:
        for sgn in (-1, 1):
            for k in range(4):
                yy = 0.2 + k * 1.5
                g.append(path(f"M{num(sgn * 4)},{num(yy)} Q{num(sgn * 7.8)},{num(yy + 0.3)} {num(sgn * 8.8)},{num(yy + 1.6)}",
                              fill="none", stroke="#2f3a12", stroke_width=0.6, stroke_linecap="round"))
    shield = ("M0,-6.5 C4.6,-6.5 7,-3.2 7,0.6 C7,3.8 5.6,6 3.6,6.8 C2.6,5.2 1.8,4.4 1.2,4.2 L-1.2,4.2 "
              "C-1.8,4.4 -2.6,5.2 -3.6,6.8 C-5.6,6 -7,3.8 -7,0.6 C-7,-3.2 -4.6,-6.5 0,-6.5 Z")
    g += [path(shield, fill="#6f7d2e", fill_opacity=0.95, stroke="#26300c", stroke_width=0.9),
          path("M0,-4.9 C3.3,-4.9 5,-2.5 5,0.5 C5,2.6 3.4,3.4 0,3.4 C-3.4,3.4 -5,2.6 -5,0.5 C-5,-2.5 -3.3,-4.9 0,-4.9 Z",
               fill="#b3be6e", fill_opacity=0.6),
          path("M0,-3.4 V3 M0,0.4 L-2.2,2.6 M0,0.4 L2.2,2.6", fill="none", stroke="#4a5718", stroke_width=0.7,
               stroke_linecap="round"),
          path("M-1.1,4.2 C-1.3,6.5 -0.9,8.2 0,8.6 C0.9,8.2 1.3,6.5 1.1,4.2 Z", fill="#55621f", stroke="#26300c",
               stroke_width=0.5),
          circle(-1.7, -4.4, 0.55, fill="#111111"), circle(1.7, -4.4, 0.55, fill="#111111")]
    return group(g, transform=f"translate({num(x)},{num(y)}) rotate({num(angle)}) scale({num(s)})")


@picture("hebpla", 204, 136)
def pic_hebpla(svg):
    water_bg(svg, bubbles=4)
    lice = [(-18, -6, 1.0, 80), (4, 8, 1.05, 100), (14, -9, 0.85, 70), (-4, -15, 0.8, 95), (37, 6, 0.8, 120)]

    def marks(f):
        out = []
        for x, y, s, a in lice:
            # each louse sits on a reddened bite
            out.append(circle(x, y, 5.5 * s, fill="#e05a4a", fill_opacity=0.35))
            out.append(argulus(x, y, s * 0.85, a))
        return group(out)
    # a pale fish, so the dark lice stand out as they do on a real one
    f = Fish(svg, H=18, top="#7d8c99", mid="#c3ccd3", belly_c="#f4f2ec", fin="#d6dadc", seed=17, iris="#e7c65a")
    svg.add(f.draw(78, 72, 128, angle=-4, marks=marks))
    lx, ly, lr = 168, 50, 30
    svg.add(line(88, 66, lx - lr * 0.95, ly + 8, stroke="#ffffff", stroke_width=1.2, stroke_dasharray="3,2"))
    lens(svg, lx, ly, lr, fill=("#eef6fa", "#cfe2ea"))
    svg.add(argulus(lx, ly - 1, 2.9, -12, legs=True))
    lens_gloss(svg, lx, ly, lr)
    svg.add(frame_rect(svg))


def anchor_worm(x, y, s, angle, base=True):
    """A Lernaea hanging from the skin: red sore, thread body, two egg sacs."""
    g = []
    if base:
        g.append(circle(0, 0, 2.6, fill="#e03a3a", fill_opacity=0.65))
        g.append(circle(0, 0, 1.3, fill="#9c1b1b"))
    g.append(path("M0,0 C3,4 5,9 6,15", fill="none", stroke="#7c9457", stroke_width=2.6, stroke_linecap="round"))
    g.append(path("M0,0 C3,4 5,9 6,15", fill="none", stroke="#eef3df", stroke_width=1.6, stroke_linecap="round"))
    g.append(ellipse(4.2, 19, 1.2, 4.2, fill="#cfe2a8", stroke="#7c9457", stroke_width=0.4, transform="rotate(18 4.2 19)"))
    g.append(ellipse(8, 18.6, 1.2, 4.2, fill="#cfe2a8", stroke="#7c9457", stroke_width=0.4, transform="rotate(-14 8 18.6)"))
    return group(g, transform=f"translate({num(x)},{num(y)}) rotate({num(angle)}) scale({num(s)})")


@picture("nonsamor", 204, 130)
def pic_nonsamor(svg):
    water_bg(svg, bubbles=3, plants=False)
    plant(svg, 10, svg.h - 6, 60, "#2fa86b", 3)
    spots = [(-18, -6, 40), (-2, 4, 30), (10, -10, 50), (16, 8, 20)]
    def marks(f):
        return group([anchor_worm(x, y, 1.3, a) for x, y, a in spots])
    f = Fish(svg, H=19, top="#8a6d2b", mid="#d2b04e", belly_c="#f6ecc4", fin="#e2b865", seed=19, iris="#1c1c1c", eye_r=3.6)
    svg.add(f.draw(70, 60, 132, angle=-2, marks=marks))
    # enlarged view of one worm
    lx, ly, lr = 163, 52, 36
    svg.add(line(84, 72, lx - lr * 0.95, ly + 10, stroke="#ffffff", stroke_width=1.2, stroke_dasharray="3,2"))
    lens(svg, lx, ly, lr)
    g = [path("M0,-4 C-7,-10 -12,-6 -14,-12 M0,-4 C7,-10 12,-6 14,-12 M0,-4 C-4,-12 -2,-16 -5,-20 M0,-4 C4,-12 2,-16 5,-20",
              fill="none", stroke="#9c8a52", stroke_width=2.2, stroke_linecap="round"),
         path("M0,-4 C2,6 -2,14 1,24", fill="none", stroke="#e9eed8", stroke_width=4.5, stroke_linecap="round"),
         path("M0,-4 C2,6 -2,14 1,24", fill="none", stroke="#a3b57d", stroke_width=1),
         ellipse(-3, 32, 2.6, 8, fill="#cfe2a8", stroke="#7c9457", stroke_width=0.8, transform="rotate(14 -3 32)"),
         ellipse(5, 32, 2.6, 8, fill="#cfe2a8", stroke="#7c9457", stroke_width=0.8, transform="rotate(-12 5 32)")]
    svg.add(group(g, transform=f"translate({num(lx)},{num(ly - 10)}) scale(1.12)"))
    lens_gloss(svg, lx, ly, lr)
    svg.add(lettering("Lernaea", lx, 121, 10, "#1f3b57", width=1.5, anchor="middle"))
    svg.add(frame_rect(svg))


@picture("hith", 204, 168)
def pic_hith(svg):
    water_bg(svg, bubbles=4, plants=False, sand_h=18)
    plant(svg, 192, svg.h - 8, 70, "#2fa86b", 3)
    def marks(f):
        rng = random.Random(3)
        out = []
        pits = [(-40, -22, 2.4), (-33, -27, 3.0), (-26, -24, 2.2), (-44, -12, 1.8), (-30, -14, 1.7), (-20, -30, 2.0),
                (-14, -8, 1.6), (-4, -9, 1.5)]
        for x, y, r in pits:
            out.append(path(blob(x, y, r * 1.7, rng, n=7, wobble=0.25), fill="#f3e9dc", fill_opacity=0.85))
            out.append(path(blob(x, y, r * 1.15, rng, n=7, wobble=0.25), fill="#d98a6a"))
            out.append(path(blob(x + 0.2, y + 0.2, r * 0.7, rng, n=6, wobble=0.2), fill="#3a1a10"))
        return group(out)
    f = Fish(svg, H=30, p=8, m=0.45, hump=0.15, top="#3e4a2c", mid="#6c7445", belly_c="#d2b27a", fin="#58603a",
             tail="round", dorsal="long", seed=23, iris="#e25a1c", eye_r=5.4,
             stripes=[(4, "#e0782e"), (16, "#e0782e")])
    svg.add(f.draw(100, 78, 178, angle=0, marks=marks))
    svg.add(frame_rect(svg))


@picture("toadan", 204, 154)
def pic_toadan(svg):
    water_bg(svg, bubbles=5)
    def marks(f):
        rng = random.Random(31)
        b = f.b
        out = []
        patches = [(2, b.top(2) + 5, 9), (-14, 4, 6), (14, 6, 7), (-26, -8, 4), (22, -2, 4)]
        for x, y, r in patches:
            out.append(path(blob(x, y, r * 1.3, rng, n=10, wobble=0.35, sy=0.8), fill="#f3efe6", fill_opacity=0.35))
            out.append(path(blob(x, y, r, rng, n=10, wobble=0.4, sy=0.8), fill="#e9e4d8", fill_opacity=0.85))
        # whitish mouth
        out.append(ellipse(X0 + 3, 1.5, 4, 3, fill="#eee8dc", fill_opacity=0.85))
        return group(out)
    f = Fish(svg, H=18, top="#3b3524", mid="#6f6540", belly_c="#c6b98f", fin="#5d563a", seed=29, iris="#e0b94e",
             scale_c="#000000", scale_op=0.3)
    svg.add(f.draw(98, 72, 152, angle=-3, marks=marks))
    svg.add(frame_rect(svg))


def ulcer(x, y, rx, ry, rng):
    return group([path(blob(x, y, rx * 1.5, rng, n=9, wobble=0.15, sy=ry / rx), fill="#f08a8a", fill_opacity=0.6),
                  path(blob(x, y, rx * 1.1, rng, n=9, wobble=0.15, sy=ry / rx), fill="#f6efe6"),
                  path(blob(x, y, rx * 0.9, rng, n=9, wobble=0.18, sy=ry / rx), fill="#d42a2a"),
                  path(blob(x + 0.3, y + 0.3, rx * 0.5, rng, n=8, wobble=0.2, sy=ry / rx), fill="#861616")])


@picture("wound", 204, 140)
def pic_wound(svg):
    water_bg(svg, bubbles=4)
    def marks(f):
        rng = random.Random(41)
        return group([ulcer(4, 2, 7, 5, rng), ulcer(-18, 6, 3.6, 2.8, rng), ulcer(18, -6, 2.6, 2.2, rng)])
    f = Fish(svg, H=18, top="#4e6a55", mid="#98ad8c", belly_c="#ece9d6", fin="#b7b38e", seed=37, iris="#e6c15a",
             scale_op=0.3)
    svg.add(f.draw(98, 64, 156, angle=-2, marks=marks))
    svg.add(frame_rect(svg))


@picture("tb", 204, 154)
def pic_tb(svg):
    water_bg(svg, bubbles=3, murky=("#d7e8d9", "#7fa79a"))
    # a healthy fish of the same kind behind, to measure the wasted one by
    svg.add(Fish(svg, H=20, top="#62806f", mid="#a9bdb0", belly_c="#eef0e6", fin="#c2ccb9", seed=45,
                 iris="#e0c46a").draw(160, 30, 62, angle=-2, flip=True))

    def marks(f):
        b = f.b
        rng = random.Random(43)
        # hollow belly in shadow, the ribs showing through, and a few sores
        hollow = [(x, b.bot(x) - 1) for x in range(-24, 18, 3)]
        out = [path(smooth(hollow, closed=False), fill="none", stroke="#3d4638", stroke_width=2.4,
                    stroke_opacity=0.35, stroke_linecap="round")]
        for x in range(-22, 12, 5):
            y0 = lerp(b.top(x), b.bot(x), 0.45)
            out.append(path(f"M{num(x)},{num(y0)} q2.5,{num((b.bot(x) - y0) * 0.5)} 1,{num(b.bot(x) - y0 - 1.5)}",
                            fill="none", stroke="#3d4638", stroke_width=0.7, stroke_opacity=0.35))
        for x, y, r in [(6, -4, 2.2), (-10, 3, 1.6)]:
            out.append(path(blob(x, y, r, rng, n=7), fill="#b8433a", fill_opacity=0.7))
        return group(out)
    # thin, the back bent, fins frayed, the eye bulging
    f = Fish(svg, H=11, p=4.2, sunk=0.5, camber=-7, top="#6f786e", mid="#a6ad9f", belly_c="#d9d4c4",
             fin="#c2c0ad", ragged=True, ragged_depth=3, seed=47, eye_r=4.4, iris="#c9b66a")
    svg.add(f.draw(96, 92, 150, angle=9, marks=marks))
    svg.add(frame_rect(svg))


@picture("dropsy", 204, 154)
def pic_dropsy(svg):
    water_bg(svg, bubbles=4)
    def marks(f):
        rng = random.Random(53)
        out = []
        grid = f.scale_grid(0.5)
        for x, y, s in sorted(grid, key=lambda p: -p[0]):
            r = s * 0.62
            # each scale lifted away from the body, its edge catching light
            out.append(path(f"M{num(x - r * 0.6)},{num(y - r)} Q{num(x + r * 1.5)},{num(y - r * 0.3)} {num(x + r * 1.3)},{num(y + r * 0.2)} Q{num(x + r * 0.6)},{num(y + r)} {num(x - r * 0.6)},{num(y + r)} Z",
                            fill="#f0cf8e", fill_opacity=0.92, stroke="#8a5a1c", stroke_width=0.5, stroke_opacity=0.8))
            out.append(path(f"M{num(x + r * 1.3)},{num(y + r * 0.2)} Q{num(x + r * 0.6)},{num(y + r)} {num(x - r * 0.2)},{num(y + r)}",
                            fill="none", stroke="#5d3a0e", stroke_opacity=0.5, stroke_width=0.9))
        for x, y in f.spots_inside(10, 3, rng):
            out.append(circle(x, y, rng.uniform(0.9, 1.6), fill="#d62d2d", fill_opacity=0.85))
        return group(out)
    f = Fish(svg, H=21, swell=0.45, belly=0.3, oval=0.85, top="#b5731f", mid="#e2a54a", belly_c="#f7dca6", fin="#e9b467",
             seed=59, eye_r=5, iris="#d9a441", scales=False, outline="#6b4210")
    svg.add(f.draw(98, 70, 148, angle=-2, marks=marks))
    svg.add(frame_rect(svg))


def fish_flea(x, y, s, angle=0, legs=True):
    """A fish flea: a blood-sucking isopod with a long, segmented body, dark
    red to nearly black, big enough to see on the fish."""
    g = []
    if legs:
        for k in range(6):
            yy = -3.6 + k * 1.6
            for sgn in (-1, 1):
                g.append(path(f"M{num(sgn * 2.4)},{num(yy)} q{num(sgn * 1.6)},0.2 {num(sgn * 2.2)},1.5",
                              fill="none", stroke="#2a0707", stroke_width=0.5, stroke_linecap="round"))
    for sgn in (-1, 1):
        g.append(path(f"M{num(sgn * 0.8)},-6.2 L{num(sgn * 2.6)},-8.4", stroke="#2a0707", stroke_width=0.45,
                      stroke_linecap="round"))
    g.append(path("M-2,5.2 L-2.8,7.6 L0,8.3 L2.8,7.6 L2,5.2 Z", fill="#3e0b0b"))
    g.append(path("M0,-6.5 C2.5,-6.5 3.1,-4.2 3.1,-1 C3.1,3 2.5,5.6 0,6.6 C-2.5,5.6 -3.1,3 -3.1,-1 C-3.1,-4.2 -2.5,-6.5 0,-6.5 Z",
                  fill="#5c1111", stroke="#1e0404", stroke_width=0.5))
    for k in range(8):
        yy = -4.4 + k * 1.35
        hw = 3.1 * math.sqrt(max(0.0, 1 - (yy / 6.6) ** 2))
        g.append(path(f"M{num(-hw)},{num(yy)} Q0,{num(yy + 0.9)} {num(hw)},{num(yy)}", fill="none",
                      stroke="#a0403a", stroke_width=0.4, stroke_opacity=0.8))
    g += [ellipse(0, -5.4, 1.9, 1.1, fill="#2e0707"),
          circle(-1.1, -5.6, 0.45, fill="#000000"), circle(1.1, -5.6, 0.45, fill="#000000"),
          path("M-1.8,-3.5 C-2.2,-0.5 -2,2.5 -1.2,4.5", fill="none", stroke="#ffffff", stroke_width=0.6,
               stroke_opacity=0.3, stroke_linecap="round")]
    return group(g, transform=f"translate({num(x)},{num(y)}) rotate({num(angle)}) scale({num(s)})")


@picture("madpla", 204, 195)
def pic_madpla(svg):
    water_bg(svg, bubbles=4, plants=False, sand_h=26)
    plant(svg, 12, svg.h - 10, 70, "#2fa86b", 3)
    fleas = [(-30, -4, 1.1, 100), (-6, 9, 1.2, 80), (12, -11, 1.0, 115), (34, 3, 0.9, 95)]

    def marks(f):
        return group([fish_flea(x, y, s, a) for x, y, s, a in fleas])
    f = Fish(svg, H=19, top="#7d8c99", mid="#c3ccd3", belly_c="#f4f2ec", fin="#d6dadc", seed=39, iris="#e7c65a")
    svg.add(f.draw(96, 64, 150, angle=-3, marks=marks))
    # fed fleas drop off and rest on the bottom before coming back
    svg.add(fish_flea(36, svg.h - 16, 1.7, 70))
    lx, ly, lr = 150, 142, 40
    svg.add(line(92, 78, lx - lr * 0.7, ly - lr * 0.72, stroke="#ffffff", stroke_width=1.2, stroke_dasharray="3,2"))
    lens(svg, lx, ly, lr, fill=("#eef6fa", "#cfe2ea"))
    svg.add(fish_flea(lx, ly + 2, 4.2, -30))
    lens_gloss(svg, lx, ly, lr)
    svg.add(frame_rect(svg))
