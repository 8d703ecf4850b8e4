"""Microscope and magnifier views: protozoa, flukes, crustaceans and worms."""

import math
import random

from svgkit import *
from fish import *
from scenery import *

def oodinium_cell(svg, x, y, rx, ang, rng):
    """One Oodinium cell as the microscope shows it: oval, golden, granular."""
    ry = rx * 0.74
    g = [ellipse(0, 0, rx, ry, fill=svg.rad([(0, "#f3d58a"), (0.7, "#d9a448"), (1, "#a8742a")]),
                 stroke="#7c5418", stroke_width=1.1)]
    for _ in range(int(rx * 3)):
        a = rng.uniform(0, 2 * math.pi)
        d = math.sqrt(rng.uniform(0, 1)) * 0.82
        g.append(circle(math.cos(a) * rx * d, math.sin(a) * ry * d, rng.uniform(0.6, 1.3),
                        fill=rng.choice(["#6b4715", "#8a5f1f", "#5b3b10"]), fill_opacity=0.8))
    g.append(ellipse(rx * 0.15, -ry * 0.1, rx * 0.3, ry * 0.32, fill="#fbeec5", fill_opacity=0.75))
    g.append(ellipse(-rx * 0.35, -ry * 0.45, rx * 0.3, ry * 0.16, fill="#ffffff", fill_opacity=0.35))
    return group(g, transform=f"translate({num(x)},{num(y)}) rotate({num(ang)})")


def velvet_dust(n, seed=7):
    """The fine gold-rust dust Oodinium leaves over a fish's skin and fins."""
    def marks(f):
        rng = random.Random(seed)
        out = [circle(x, y, rng.uniform(0.5, 0.9), fill=rng.choice(["#e8b23a", "#f4cf63", "#c98a1e"]))
               for x, y in f.spots_inside(n, 1.0, rng)]
        return group(out)
    return marks


@picture("in_pa1", 204, 162)
def pic_in_pa1(svg):
    water_bg(svg, bubbles=3, plants=False)
    plant(svg, 10, svg.h - 6, 64, "#2fa86b", 3)
    f = Fish(svg, H=18, top="#5b6f63", mid="#9fae8f", belly_c="#efe6c8", fin="#c2bc92", seed=21, iris="#e6c15a")
    svg.add(f.draw(74, 68, 124, angle=-4, marks=velvet_dust(160)))
    lx, ly, lr = 158, 104, 40
    svg.add(line(80, 76, lx - lr * 0.92, ly - 12, stroke="#ffffff", stroke_width=1.2, stroke_dasharray="3,2"))
    lens(svg, lx, ly, lr)
    rng = svg.rng
    for x, y, rx, a in [(-14, -14, 13, -20), (14, -6, 12, 35), (-8, 16, 11, 10), (18, 20, 8, -40)]:
        svg.add(oodinium_cell(svg, lx + x, ly + y, rx, a, rng))
    lens_gloss(svg, lx, ly, lr)
    svg.add(frame_rect(svg))


def trichodina(svg, x0, y0, R, rng):
    """Trichodina from above: a disc fringed with cilia round a ring of hooked denticles."""
    g = []
    fringe = R / 8.3
    for i in range(110):
        a = 2 * math.pi * i / 110
        g.append(line(math.cos(a) * R, math.sin(a) * R, math.cos(a + 0.03) * (R + fringe), math.sin(a + 0.03) * (R + fringe),
                      stroke="#6f8577", stroke_width=0.6, stroke_opacity=0.7))
    g.append(circle(0, 0, R, fill=svg.rad([(0, "#f1f6f2"), (0.75, "#dbe6de"), (1, "#bccdc2")]), stroke="#5f7567", stroke_width=1.2))
    g.append(circle(0, 0, R * 0.88, fill="none", stroke="#7f978a", stroke_width=0.8, stroke_dasharray="2,1.6"))
    for _ in range(int(R * 1.2)):
        a = rng.uniform(0, 2 * math.pi)
        d = R * math.sqrt(rng.uniform(0.05, 0.7))
        g.append(circle(math.cos(a) * d, math.sin(a) * d, rng.uniform(0.5, 1.1), fill="#8fa397", fill_opacity=0.7))
    # the ring of hooked denticles that gives the parasite its grip
    n = 24
    r0, r1 = R * 0.42, R * 0.66
    k = R / 50
    for i in range(n):
        a = 2 * math.pi * i / n
        ca, sa = math.cos(a), math.sin(a)
        px, py = -sa, ca
        bx, by = ca * r1, sa * r1
        g.append(line(ca * r0, sa * r0, bx, by, stroke="#2f3b34", stroke_width=1.1))
        g.append(path(f"M{num(bx)},{num(by)} Q{num(bx + (px * 5 + ca * 2) * k)},{num(by + (py * 5 + sa * 2) * k)} {num(bx + (px * 7 + ca * 6) * k)},{num(by + (py * 7 + sa * 6) * k)}",
                      fill="none", stroke="#2f3b34", stroke_width=1.3, stroke_linecap="round"))
    g.append(path(f"M{num(-R * 0.22)},{num(R * 0.12)} A{num(R * 0.25)},{num(R * 0.25)} 0 1 1 {num(R * 0.22)},{num(R * 0.12)}",
                  fill="none", stroke="#9a86ad", stroke_width=4.5 * k, stroke_opacity=0.55, stroke_linecap="round"))
    return group(g, transform=f"translate({num(x0)},{num(y0)})")


def slime_patches(seed, n=6):
    """Greyish-white, cloudy patches of extra slime on the skin."""
    def marks(f):
        rng = random.Random(seed)
        return group([path(blob(x, y, rng.uniform(4, 7), rng, n=9, wobble=0.35), fill="#eef2f4", fill_opacity=0.6)
                      for x, y in f.spots_inside(n, 4, rng)])
    return marks


@picture("hebrakang", 204, 202)
def pic_hebrakang(svg):
    water_bg(svg, bubbles=4, plants=False, sand_h=22)
    plant(svg, 12, svg.h - 8, 70, "#2fa86b", 3)
    f = Fish(svg, H=19, top="#6d5a8a", mid="#a592c0", belly_c="#ece6f4", fin="#c0b2d6", seed=25, iris="#e6c15a")
    svg.add(f.draw(74, 56, 130, angle=-4, marks=slime_patches(27, 7)))
    lx, ly, lr = 132, 140, 52
    svg.add(line(80, 64, lx - lr * 0.5, ly - lr * 0.86, stroke="#ffffff", stroke_width=1.2, stroke_dasharray="3,2"))
    lens(svg, lx, ly, lr, fill=("#f6fbf8", "#d9e7df"))
    svg.add(trichodina(svg, lx - 8, ly - 8, 30, svg.rng))
    # the same parasite from the side: a bell with a fringe of cilia at its rim
    side = [path("M-18,8 C-18,-16 18,-16 18,8 Z", fill=svg.lin([(0, "#eef4f0"), (1, "#c7d6cc")]), stroke="#5f7567", stroke_width=1.1),
            rect(-18, 6, 36, 4, rx=2, fill="#9fb3a6")]
    for i in range(19):
        x = -18 + i * 2
        side.append(line(x, 10, x - 1, 15, stroke="#6f8577", stroke_width=0.6))
    for i in range(9):
        x = -14 + i * 3.5
        side.append(line(x, 5, x + 1, 9, stroke="#2f3b34", stroke_width=1))
    svg.add(group(side, transform=f"translate({num(lx + 22)},{num(ly + 28)}) rotate(-12) scale(0.55)"))
    lens_gloss(svg, lx, ly, lr)
    svg.add(frame_rect(svg))


def monogenean(svg, length, rng, curve):
    """A skin or gill fluke: clear lance-shaped body, eye spots, hooked disc."""
    n = 18
    centre, widths = [], []
    wmax = length * 0.2
    for i in range(n):
        t = i / (n - 1)
        centre.append((t * length, math.sin(t * math.pi * 1.6) * curve))
        if t < 0.55:
            w = wmax * (0.42 + 0.58 * math.sin(math.pi / 2 * t / 0.55))
        else:
            w = wmax * (1 - 0.68 * ((t - 0.55) / 0.45) ** 1.3)
        widths.append(w)
    out = [path(tube(centre, widths), fill="#ece6d6", fill_opacity=0.8, stroke="#8f7a55", stroke_width=0.9)]
    hx, hy = centre[0]
    # small head lobes and four eye spots
    for sgn in (-1, 1):
        out.append(ellipse(hx + 1.5, hy + sgn * widths[0] * 0.42, 2.2, 1.5, fill="#ece6d6", stroke="#8f7a55", stroke_width=0.7))
    x2, y2 = centre[2]
    for dx, dy in [(0, -1.6), (0, 1.6), (2.6, -1.3), (2.6, 1.3)]:
        out.append(circle(x2 + dx, y2 + dy, 0.75, fill="#2b1d10"))
    # pharynx and the two gut branches
    px, py = centre[4]
    out.append(ellipse(px, py, 2.8, 2.1, fill="#d9c49a", stroke="#8f7a55", stroke_width=0.6))
    for sgn in (-1, 1):
        g = [(c[0], c[1] + sgn * widths[i] * 0.25) for i, c in enumerate(centre[5:14], 5)]
        out.append(path(smooth(g, closed=False), fill="none", stroke="#a88d5a", stroke_width=1.1, stroke_opacity=0.7))
    # an embryo inside, as in Gyrodactylus
    ex, ey = centre[9]
    out.append(ellipse(ex, ey, length * 0.09, widths[9] * 0.26, fill="#e3d3aa", stroke="#a88d5a", stroke_width=0.6))
    out.append(circle(ex - length * 0.03, ey, 1, fill="#a88d5a"))
    # attachment disc with two anchors and a rim of hooklets
    tx, ty = centre[-1]
    dr = wmax * 0.4
    out.append(circle(tx + dr * 0.7, ty, dr, fill="#e8dec3", fill_opacity=0.9, stroke="#8f7a55", stroke_width=0.9))
    for sgn in (-1, 1):
        out.append(path(f"M{num(tx + dr * 0.3)},{num(ty + sgn * 0.8)} Q{num(tx + dr * 1.3)},{num(ty + sgn * dr * 0.1)} {num(tx + dr * 1.1)},{num(ty + sgn * dr * 0.7)}",
                        fill="none", stroke="#3b2a15", stroke_width=1.1, stroke_linecap="round"))
    for k in range(12):
        a = math.pi * (-0.8 + k * 1.6 / 11)
        x0, y0 = tx + dr * 0.7 + math.cos(a) * dr, ty + math.sin(a) * dr
        out.append(line(x0, y0, x0 + math.cos(a) * 1.4, y0 + math.sin(a) * 1.4, stroke="#3b2a15", stroke_width=0.6))
    return out


@picture("pingsai", 204, 151)
def pic_pingsai(svg):
    water_bg(svg, bubbles=4, plants=False)
    plant(svg, 10, svg.h - 6, 64, "#2fa86b", 3)

    def marks(f):
        b = f.b
        # gills swollen and reddened, the cover held open
        gx = -31
        gt, gb = b.top(gx) * 0.75, b.bot(gx) * 0.75
        return group([path(f"M{num(gx - 1)},{num(gt)} C{num(gx + 7)},{num(gt * 0.4)} {num(gx + 7)},{num(gb * 0.4)} {num(gx - 1)},{num(gb)} Z",
                           fill="#e0484a", fill_opacity=0.8),
                      path(f"M{num(gx + 1)},{num(gt * 0.6)} q3,{num(-gt * 0.6)} 0,{num(-gt * 1.2)}", fill="none",
                           stroke="#a01a22", stroke_width=0.8)])
    f = Fish(svg, H=18, top="#3d6f8f", mid="#86b4cf", belly_c="#e6f2f6", fin="#a9cfe0", seed=31, iris="#e6c15a")
    svg.add(f.draw(70, 66, 124, angle=-3, marks=marks))
    lx, ly, lr = 156, 98, 42
    svg.add(line(42, 66, lx - lr * 0.95, ly - 6, stroke="#ffffff", stroke_width=1.2, stroke_dasharray="3,2"))
    lens(svg, lx, ly, lr, fill=("#f7fbff", "#d8e6ee"))
    svg.add(group(monogenean(svg, 58, svg.rng, 4), transform=f"translate({num(lx - 26)},{num(ly - 18)}) rotate(34)"))
    lens_gloss(svg, lx, ly, lr)
    svg.add(frame_rect(svg))


# --- worm-disease pages -----------------------------------------------------

def snail(x, y, s):
    g = [path("M-16,6 C-18,0 -10,-2 0,-1 C10,0 20,2 22,7 C16,9 -12,10 -16,6 Z", fill="#d8c3a0", stroke="#8a6d45", stroke_width=0.8),
         path("M-14,1 L-19,-7 M-12,0 L-14,-8", stroke="#8a6d45", stroke_width=1, stroke_linecap="round"),
         circle(-19, -7, 1, fill="#3b2a15"), circle(-14, -8, 1, fill="#3b2a15"),
         circle(5, -6, 11, fill="#a8642d", stroke="#5d3415", stroke_width=1),
         path("M5,-6 m-1,0 a1.5,1.5 0 1 1 3,0 a3.5,3.5 0 1 1 -6.5,0 a6,6 0 1 1 11.5,0 a8.5,8.5 0 1 1 -16,1",
              fill="none", stroke="#5d3415", stroke_width=1.1),
         path("M-1,-14 A11,11 0 0 1 13,-12", fill="none", stroke="#e9b07a", stroke_width=1.4, stroke_opacity=0.7)]
    return group(g, transform=f"translate({num(x)},{num(y)}) scale({num(s)})")


@picture("parasitbaimai", 220, 154)
def pic_parasitbaimai(svg):
    water_bg(svg, plants=False, bubbles=4, sand_h=24)
    plant(svg, 206, svg.h - 10, 58, "#2fa86b", 3)
    svg.add(snail(178, 128, 1.0))
    svg.add(Fish(svg, H=17, top="#5f6f7d", mid="#aab6c0", belly_c="#eef0f0", fin="#b9c4cc", seed=61).draw(176, 40, 62, angle=-4))
    cx, cy, r = 74, 72, 58
    lens(svg, cx, cy, r, handle=40)
    g = [path("M-44,0 C-34,-24 22,-26 44,-2 C24,22 -32,24 -44,0 Z", fill=svg.lin([(0, "#fbe0dc"), (1, "#eca7a0")]),
              stroke="#b35c5c", stroke_width=1.2)]
    # forked gut with side branches
    for sgn in (-1, 1):
        pts = [(-28, 0), (-20, sgn * 7), (0, sgn * 10), (20, sgn * 9), (34, sgn * 4)]
        g.append(path(smooth(pts, closed=False), fill="none", stroke="#9a4b4b", stroke_width=1.5, stroke_opacity=0.75))
        for bx in (-12, -2, 8, 18, 27):
            yy = sgn * (9 if bx < 20 else 7)
            g.append(line(bx, yy, bx + 3, yy + sgn * 5, stroke="#9a4b4b", stroke_width=1, stroke_opacity=0.6))
    g += [circle(-35, 0, 5, fill="#f6c9c4", stroke="#9a4b4b", stroke_width=1.6),
          circle(-12, 1, 6, fill="#f6c9c4", stroke="#9a4b4b", stroke_width=1.6),
          path(blob(12, -5, 4.5, random.Random(2), n=8), fill="#c96a6a", fill_opacity=0.85),
          path(blob(22, 5, 4.5, random.Random(3), n=8), fill="#c96a6a", fill_opacity=0.85)]
    rng = random.Random(9)
    for _ in range(10):
        g.append(ellipse(rng.uniform(-4, 8), rng.uniform(-9, 9), 1.6, 1.0, fill="#c08a2a", stroke="#7a5410", stroke_width=0.4))
    svg.add(group(g, transform=f"translate({num(cx)},{num(cy)}) rotate(-12) scale(1.05)"))
    lens_gloss(svg, cx, cy, r)
    svg.add(frame_rect(svg))


def roundworm(points, width, colour, dark):
    n = len(points)
    widths = [width * min(1, 0.35 + 1.3 * min(i, n - 1 - i) / n * 2.4) for i in range(n)]
    return [path(tube(points, widths), fill=colour, stroke=dark, stroke_width=0.8),
            path(smooth(points, closed=False), fill="none", stroke="#ffffff", stroke_opacity=0.45, stroke_width=width * 0.25)]


def meander(cx, cy, r, turns, phase, n=60, amp=0.35):
    pts = []
    for i in range(n):
        t = i / (n - 1)
        a = phase + t * turns * 2 * math.pi
        rr = r * (0.35 + 0.6 * t) * (1 + amp * math.sin(t * 9 + phase))
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


@picture("parasittaogom", 204, 240)
def pic_parasittaogom(svg):
    water_bg(svg, plants=True, bubbles=3, sand_h=30)
    cx, cy, r = 102, 84, 70
    f = Fish(svg, H=17, top="#6b7c88", mid="#adbac4", belly_c="#eef0ee", fin="#bcc6cc", seed=67, cloudy_eye=True, eye_r=4.6)
    svg.add(f.draw(104, 192, 128, angle=-3))
    ex = 104 + (-38 + 0.0) * 1.28
    svg.add(line(ex + 2, 182, cx - 30, cy + r - 4, stroke="#ffffff", stroke_width=1.2, stroke_dasharray="3,2"))
    lens(svg, cx, cy, r)
    svg.add(roundworm(meander(cx - 4, cy + 2, 46, 1.35, 0.3), 6, "#ecd39c", "#9c7a3a"))
    svg.add(roundworm(meander(cx + 6, cy - 4, 38, 1.1, 2.6, amp=0.25), 5, "#fbfaf4", "#9a9a88"))
    svg.add(roundworm(meander(cx - 2, cy + 6, 26, 1.0, 4.4, amp=0.2), 5, "#d9675e", "#8a2c24"))
    lens_gloss(svg, cx, cy, r)
    svg.add(frame_rect(svg))


@picture("parasittoanam", 136, 209)
def pic_parasittoanam(svg):
    w, h = svg.w, svg.h
    svg.add(rect(0, 0, w, h, rx=6, fill=svg.lin([(0, "#2d3247"), (1, "#1b1e2c")])))
    svg.add(rect(8, 8, w - 16, h - 16, rx=16, fill=svg.rad([(0, "#fffdf2"), (0.8, "#f1e7c6"), (1, "#d8c795")])))
    cxl = 68
    n = 24
    ts = [i / (n - 1) for i in range(n)]
    centre = [(cxl + 9 * math.sin(t * 5.0 + 0.3) * t, 58 + t * 134) for t in ts]
    widths = [(14 + 12 * math.sin(math.pi / 2 * min(t / 0.25, 1))) * (1 - 0.55 * max(0, t - 0.25) / 0.75) for t in ts]
    widths[-1] *= 0.6
    body = svg.lin([(0, "#c47a30"), (0.35, "#f6c27a"), (0.6, "#fde3b0"), (1, "#c47a30")], 0, 0, 1, 0)
    svg.add(path(tube(centre, widths), fill=body, stroke="#8a5420", stroke_width=1))
    for i in range(2, n - 1, 2):
        x, y = centre[i]
        wv = widths[i] / 2 - 1.2
        svg.add(path(f"M{num(x - wv)},{num(y)} Q{num(x)},{num(y + 3)} {num(x + wv)},{num(y)}", fill="none",
                     stroke="#8a5420", stroke_opacity=0.3, stroke_width=0.8))
    # neck, and the two sac-like organs behind it
    svg.add(ellipse(cxl - 4, 72, 2.6, 11, fill="#fbe9c8", stroke="#b3823e", stroke_width=0.6))
    svg.add(ellipse(cxl + 5, 72, 2.6, 11, fill="#fbe9c8", stroke="#b3823e", stroke_width=0.6))
    svg.add(path(f"M{num(cxl - 5)},44 L{num(cxl - 7)},60 H{num(cxl + 7)} L{num(cxl + 5)},44 Z", fill="#f7d6a0", stroke="#8a5420", stroke_width=1))
    # the proboscis, ringed with backward-pointing hooks
    px, py, rx, ry = cxl, 30, 8, 16
    svg.add(ellipse(px, py, rx, ry, fill="#f9e3bb", stroke="#8a5420", stroke_width=1))
    for k in range(9):
        y = py - ry + 4 + k * 3.4
        half = rx * math.sqrt(max(0.0, 1 - ((y - py) / ry) ** 2))
        for sgn in (-1, 1):
            x = px + sgn * half
            svg.add(path(f"M{num(x - sgn * 1.2)},{num(y - 1.4)} Q{num(x + sgn * 2.6)},{num(y - 0.4)} {num(x + sgn * 2.4)},{num(y + 2.6)}",
                         fill="none", stroke="#4a2a0c", stroke_width=1, stroke_linecap="round"))
        for x in ((-half * 0.45, half * 0.45) if k % 2 == 0 else (0.0,)):
            svg.add(path(f"M{num(px + x)},{num(y - 1)} q1,1 0.4,2.6", fill="none", stroke="#4a2a0c", stroke_width=0.9,
                         stroke_linecap="round"))
    svg.add(ellipse(px - 3, py - 8, 2, 5, fill="#ffffff", fill_opacity=0.5))
    scale_bar(svg, w - 44, h - 16, 26)
    svg.add(frame_rect(svg))
