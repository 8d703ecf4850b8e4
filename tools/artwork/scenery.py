"""Scenery shared by the pictures: water, plants, tanks, buckets, the
microscope field and the magnifier."""

import math
import random

from svgkit import *
from fish import *

# ---------------------------------------------------------------------------
# Scenery

WATER_TOP, WATER_BOT = "#d4f1fc", "#6cc3ea"


def frame_rect(svg):
    return rect(0, 0, svg.w, svg.h, rx=6, fill="none", stroke="#3b6f8f", stroke_width=1.2, stroke_opacity=0.55)


def water_bg(svg, sand=True, plants=True, rays=True, sand_h=None, murky=None, bubbles=8):
    w, h, rng = svg.w, svg.h, svg.rng
    top, bot = (WATER_TOP, WATER_BOT) if not murky else murky
    svg.add(rect(0, 0, w, h, rx=6, fill=svg.lin([(0, top), (1, bot)])))
    if rays:
        for i in range(4):
            x = w * (0.12 + 0.25 * i) + rng.uniform(-8, 8)
            svg.add(path(poly([(x, 0), (x + w * 0.08, 0), (x + w * 0.2, h * 0.85), (x + w * 0.02, h * 0.85)]),
                         fill="#ffffff", fill_opacity=0.1))
    sh = sand_h if sand_h is not None else h * 0.14
    if sand:
        sy = h - sh
        pts = [(0, sy + 3)]
        for i in range(1, 9):
            pts.append((w * i / 8, sy + rng.uniform(-2.5, 2.5)))
        d = smooth(pts, closed=False) + f" L{num(w)},{num(h - 6)} Q{num(w)},{num(h)} {num(w - 6)},{num(h)} L6,{num(h)} Q0,{num(h)} 0,{num(h - 6)} Z"
        svg.add(path(d, fill=svg.lin([(0, "#f5e3b3"), (1, "#d9b877")])))
        for _ in range(int(w / 9)):
            x = rng.uniform(6, w - 6)
            y = rng.uniform(sy + 4, h - 4)
            svg.add(ellipse(x, y, rng.uniform(1.2, 2.8), rng.uniform(0.8, 1.6),
                            fill=rng.choice(["#c9a66b", "#b8925a", "#e8d3a0", "#a9a49b"]), fill_opacity=0.8))
    if plants:
        plant(svg, w * 0.07, h - sh * 0.4, h * 0.55, "#2fa86b", 4)
        plant(svg, w * 0.93, h - sh * 0.4, h * 0.45, "#3cb878", 3)
    for _ in range(bubbles):
        bubble(svg, rng.uniform(w * 0.1, w * 0.9), rng.uniform(h * 0.05, h * 0.6), rng.uniform(1.2, 3))
    return h - sh


def bubble(svg, x, y, r):
    svg.add(circle(x, y, r, fill="#ffffff", fill_opacity=0.25, stroke="#ffffff", stroke_opacity=0.85, stroke_width=0.7))
    svg.add(circle(x - r * 0.35, y - r * 0.35, r * 0.28, fill="#ffffff", fill_opacity=0.9))


def plant(svg, x, y, height, colour, blades, rng=None):
    rng = rng or svg.rng
    for i in range(blades):
        lean = rng.uniform(-0.35, 0.35) * height
        hh = height * rng.uniform(0.6, 1.0)
        w = height * 0.07
        pts = [(x - w / 2, y), (x - w * 0.3 + lean * 0.3, y - hh * 0.5), (x + lean, y - hh),
               (x + w * 0.3 + lean * 0.35, y - hh * 0.5), (x + w / 2, y)]
        col = mix(colour, "#0a5c3a", rng.uniform(0, 0.35))
        svg.add(path(smooth(pts, k=0.8), fill=col, stroke="#14583a", stroke_width=0.5, stroke_opacity=0.5))
        svg.add(path(f"M{num(x)},{num(y)} Q{num(x + lean * 0.3)},{num(y - hh * 0.5)} {num(x + lean * 0.92)},{num(y - hh * 0.93)}",
                     fill="none", stroke="#bff0c9", stroke_opacity=0.4, stroke_width=0.6))


def micro_field(svg, cx=None, cy=None, r=None, tint=("#fffdf2", "#efe3bb")):
    """A microscope's round bright field on a dark surround."""
    w, h = svg.w, svg.h
    cx = w / 2 if cx is None else cx
    cy = h / 2 if cy is None else cy
    r = min(w, h) / 2 - 4 if r is None else r
    svg.add(rect(0, 0, w, h, rx=6, fill=svg.lin([(0, "#2d3247"), (1, "#1b1e2c")])))
    svg.add(circle(cx, cy, r + 2.5, fill="#0e101a"))
    svg.add(circle(cx, cy, r, fill=svg.rad([(0, tint[0]), (0.75, tint[1]), (1, mix(tint[1], "#8a7a50", 0.45))])))
    return cx, cy, r


def scale_bar(svg, x, y, length, colour="#ffffff"):
    svg.add(line(x, y, x + length, y, stroke=colour, stroke_width=2, stroke_linecap="butt"))
    svg.add(line(x, y - 3, x, y + 3, stroke=colour, stroke_width=1))
    svg.add(line(x + length, y - 3, x + length, y + 3, stroke=colour, stroke_width=1))


def tank(svg, x, y, w, h, level=0.12, sand=True, water=("#cdeffc", "#5cb9e6"), lid=True):
    """A glass aquarium seen from the front; returns the water rectangle."""
    out = []
    wy = y + h * level
    out.append(rect(x, y, w, h, fill="#eaf7fd", fill_opacity=0.55))
    out.append(rect(x, wy, w, y + h - wy, fill=svg.lin([(0, water[0]), (1, water[1])])))
    out.append(line(x, wy, x + w, wy, stroke="#ffffff", stroke_width=1.2, stroke_opacity=0.8))
    if sand:
        sh = h * 0.12
        out.append(path(f"M{num(x)},{num(y + h - sh)} Q{num(x + w * 0.3)},{num(y + h - sh - 3)} {num(x + w * 0.55)},{num(y + h - sh + 1)} T{num(x + w)},{num(y + h - sh - 2)} V{num(y + h)} H{num(x)} Z",
                        fill=svg.lin([(0, "#f2dca6"), (1, "#cfae6c")])))
    out.append(rect(x, y, w, h, fill="none", stroke="#5f7d91", stroke_width=2.2))
    out.append(rect(x + 2.5, y + 2.5, 3, h - 5, fill="#ffffff", fill_opacity=0.35))
    if lid:
        out.append(rect(x - 3, y - 5, w + 6, 6, rx=2, fill="#4f6475"))
    out.append(rect(x - 4, y + h - 1, w + 8, 6, rx=2, fill="#3f5363"))
    svg.add(out)
    return (x, wy, w, y + h - wy)


def bucket(svg, x, y, w, h, water="#7ccaf0", level=0.25, colour="#f8b63c"):
    """A plastic bucket; (x, y) is the top-left of its rim."""
    inset = w * 0.12
    body = poly([(x, y), (x + w, y), (x + w - inset, y + h), (x + inset, y + h)])
    svg.add(path(body, fill=svg.lin([(0, mix(colour, "#ffffff", 0.2)), (0.6, colour), (1, mix(colour, "#000000", 0.2))], 0, 0, 1, 0),
                 stroke=mix(colour, "#000000", 0.45), stroke_width=1, stroke_linejoin="round"))
    svg.add(ellipse(x + w / 2, y, w / 2, w * 0.11, fill=mix(colour, "#000000", 0.3), stroke=mix(colour, "#000000", 0.45), stroke_width=1))
    svg.add(ellipse(x + w / 2, y + h * level * 0.3, w / 2 - 2.5, w * 0.09, fill=water))
    svg.add(path(f"M{num(x + 2)},{num(y + 2)} C{num(x - w * 0.1)},{num(y - h * 0.7)} {num(x + w * 1.1)},{num(y - h * 0.7)} {num(x + w - 2)},{num(y + 2)}",
                 fill="none", stroke="#6b7884", stroke_width=1.6))


def tap(svg, x, y, s=1.0, flow_to=None):
    """A wall tap whose spout mouth is at (x, y)."""
    g = [rect(-28, -22, 8, 16, rx=2, fill="#9aa7b1"),
         path("M-22,-18 H-4 C2,-18 4,-14 4,-8 V-2 H-4 V-8 C-4,-10 -5,-11 -7,-11 H-22 Z", fill="#c9d3da", stroke="#6c7a86", stroke_width=1),
         rect(-16, -27, 4, 9, fill="#6c7a86"), rect(-22, -30, 16, 4, rx=2, fill="#f8312f"),
         rect(-5.5, -3, 11, 3, rx=1, fill="#6c7a86")]
    svg.add(group(g, transform=f"translate({num(x)},{num(y)}) scale({num(s)})"))
    if flow_to:
        svg.add(path(f"M{num(x - 3 * s)},{num(y)} Q{num(x - 2 * s)},{num(lerp(y, flow_to, 0.5))} {num(x - 1.5 * s)},{num(flow_to)} H{num(x + 1.5 * s)} Q{num(x + 2 * s)},{num(lerp(y, flow_to, 0.5))} {num(x + 3 * s)},{num(y)} Z",
                     fill="#9fdcf7", fill_opacity=0.85))


def arrow(svg, pts, colour, width=3, head=6):
    d = smooth(pts, closed=False) if len(pts) > 2 else poly(pts, closed=False)
    svg.add(path(d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round"))
    (xa, ya), (xb, yb) = pts[-2], pts[-1]
    a = math.atan2(yb - ya, xb - xa)
    p1 = (xb + head * math.cos(a), yb + head * math.sin(a))
    p2 = (xb + head * math.cos(a + 2.4), yb + head * math.sin(a + 2.4))
    p3 = (xb + head * math.cos(a - 2.4), yb + head * math.sin(a - 2.4))
    svg.add(path(poly([p1, p2, p3]), fill=colour, stroke=colour, stroke_width=1, stroke_linejoin="round"))


def sun(svg, x, y, r):
    for i in range(10):
        a = i * math.pi / 5
        svg.add(line(x + math.cos(a) * r * 1.35, y + math.sin(a) * r * 1.35, x + math.cos(a) * r * 1.8, y + math.sin(a) * r * 1.8,
                     stroke="#ffb02e", stroke_width=2, stroke_linecap="round"))
    svg.add(circle(x, y, r, fill=svg.rad([(0, "#fff3a0"), (1, "#fcc21b")])))


def thermometer(svg, x, y, h, level, colour="#f8312f", ticks=True):
    """Upright thermometer: (x, y) is the centre of its top; level 0..1."""
    w = h * 0.13
    svg.add(rect(x - w / 2 - 2, y - 2, w + 4, h + 4, rx=(w + 4) / 2, fill="#ffffff", stroke="#5f7d91", stroke_width=1.2))
    bulb_y = y + h - w * 0.3
    svg.add(circle(x, bulb_y, w * 1.05, fill="#ffffff", stroke="#5f7d91", stroke_width=1.2))
    svg.add(rect(x - w / 2 + 1.5, y + 1, w - 3, h, rx=(w - 3) / 2, fill="#eef3f6"))
    ty = lerp(bulb_y, y + 3, level)
    svg.add(rect(x - w / 2 + 2, ty, w - 4, bulb_y - ty, fill=colour))
    svg.add(circle(x, bulb_y, w * 0.8, fill=colour))
    svg.add(circle(x - w * 0.3, bulb_y - w * 0.3, w * 0.2, fill="#ffffff", fill_opacity=0.7))
    if ticks:
        for i in range(9):
            ty2 = lerp(bulb_y - w * 1.4, y + 4, i / 8)
            svg.add(line(x + w / 2 + 3, ty2, x + w / 2 + (8 if i % 2 == 0 else 5.5), ty2, stroke="#5f7d91", stroke_width=1))


def bottle(svg, x, y, w, h, glass, liquid, level=0.7, cap="#4f6475", label=None):
    """A medicine bottle standing on y (its base); x is its centre."""
    neck_w, neck_h = w * 0.42, h * 0.16
    top = y - h
    sh = top + neck_h
    body = (f"M{num(x - neck_w / 2)},{num(top + 2)} V{num(sh)} C{num(x - neck_w / 2)},{num(sh + h * 0.06)} {num(x - w / 2)},{num(sh + h * 0.05)} {num(x - w / 2)},{num(sh + h * 0.16)} "
            f"V{num(y - 4)} Q{num(x - w / 2)},{num(y)} {num(x - w / 2 + 4)},{num(y)} H{num(x + w / 2 - 4)} Q{num(x + w / 2)},{num(y)} {num(x + w / 2)},{num(y - 4)} "
            f"V{num(sh + h * 0.16)} C{num(x + w / 2)},{num(sh + h * 0.05)} {num(x + neck_w / 2)},{num(sh + h * 0.06)} {num(x + neck_w / 2)},{num(sh)} V{num(top + 2)} Z")
    svg.add(path(body, fill=glass, fill_opacity=0.9, stroke=mix(glass, "#000000", 0.5), stroke_width=1.1))
    ly = lerp(y, sh + h * 0.16, level)
    svg.add(path(f"M{num(x - w / 2 + 1.5)},{num(ly)} H{num(x + w / 2 - 1.5)} V{num(y - 4)} Q{num(x + w / 2 - 1.5)},{num(y - 1.5)} {num(x + w / 2 - 5)},{num(y - 1.5)} H{num(x - w / 2 + 5)} Q{num(x - w / 2 + 1.5)},{num(y - 1.5)} {num(x - w / 2 + 1.5)},{num(y - 4)} Z",
                 fill=liquid, fill_opacity=0.9))
    svg.add(rect(x - neck_w / 2 - 2, top - h * 0.08, neck_w + 4, h * 0.1, rx=1.5, fill=cap))
    svg.add(rect(x - w / 2 + 3, sh + h * 0.2, w * 0.12, h * 0.5, rx=1.5, fill="#ffffff", fill_opacity=0.35))
    if label:
        lw, lh = w * 0.72, h * 0.3
        svg.add(rect(x - lw / 2, y - h * 0.5, lw, lh, rx=2, fill="#fbfbf6", stroke="#9aa7b1", stroke_width=0.6))
        return (x, y - h * 0.5 + lh / 2, lw, lh)
    return None


def skull(x, y, s, colour="#1c1c1c"):
    g = [path("M-5,1 C-5,-6 5,-6 5,1 C5,3 3.5,3.5 3,4 V6 H-3 V4 C-3.5,3.5 -5,3 -5,1 Z", fill=colour),
         circle(-2, 0.3, 1.4, fill="#ffffff"), circle(2, 0.3, 1.4, fill="#ffffff"),
         path("M0,2 L-0.8,3.4 H0.8 Z", fill="#ffffff"),
         line(-6, 7, 6, 11, stroke=colour, stroke_width=1.6, stroke_linecap="round"),
         line(6, 7, -6, 11, stroke=colour, stroke_width=1.6, stroke_linecap="round")]
    return group(g, transform=f"translate({num(x)},{num(y)}) scale({num(s)})")


def warning_sign(x, y, s):
    g = [path("M0,-10 L11,9 H-11 Z", fill="#ffcf3c", stroke="#3b3b3b", stroke_width=1.8, stroke_linejoin="round"),
         path("M0,-3 V3.5", stroke="#1c1c1c", stroke_width=2.6, stroke_linecap="round"),
         circle(0, 6.3, 1.4, fill="#1c1c1c")]
    return group(g, transform=f"translate({num(x)},{num(y)}) scale({num(s)})")


def lens(svg, cx, cy, r, handle=None, fill=("#fffdf5", "#f1ead2")):
    """A magnifier ring showing an enlarged view; contents are drawn inside r."""
    if handle is not None:
        a = math.radians(handle)
        x1, y1 = cx + math.cos(a) * r, cy + math.sin(a) * r
        x2, y2 = cx + math.cos(a) * r * 1.45, cy + math.sin(a) * r * 1.45
        svg.add(line(x1, y1, x2, y2, stroke="#4f6475", stroke_width=r * 0.16, stroke_linecap="round"))
    svg.add(circle(cx, cy, r + 3, fill="#5f7d91"))
    svg.add(circle(cx, cy, r, fill=svg.rad([(0, fill[0]), (1, fill[1])])))


def lens_gloss(svg, cx, cy, r):
    svg.add(path(f"M{num(cx - r * 0.75)},{num(cy - r * 0.35)} A{num(r * 0.82)},{num(r * 0.82)} 0 0 1 {num(cx - r * 0.2)},{num(cy - r * 0.8)}",
                 fill="none", stroke="#ffffff", stroke_opacity=0.7, stroke_width=2.5, stroke_linecap="round"))


def room_bg(svg, floor_y, wall=("#f4f9fb", "#dde9ef"), floor=("#d6dfe4", "#b9c7cf")):
    w, h = svg.w, svg.h
    svg.add(rect(0, 0, w, h, rx=6, fill=svg.lin([(0, wall[0]), (1, wall[1])])))
    svg.add(path(f"M0,{num(floor_y)} H{num(w)} V{num(h - 6)} Q{num(w)},{num(h)} {num(w - 6)},{num(h)} H6 Q0,{num(h)} 0,{num(h - 6)} Z",
                 fill=svg.lin([(0, floor[0]), (1, floor[1])])))


def ripple(svg, x, y, r):
    for k in (1, 1.7):
        svg.add(ellipse(x, y, r * k, r * k * 0.28, fill="none", stroke="#ffffff", stroke_width=1, stroke_opacity=0.8 / k))


def clock(svg, x, y, r, hours=2):
    svg.add(circle(x, y, r, fill="#ffffff", stroke="#4f6475", stroke_width=2))
    for i in range(12):
        a = i * math.pi / 6
        svg.add(line(x + math.cos(a) * r * 0.78, y + math.sin(a) * r * 0.78, x + math.cos(a) * r * 0.9, y + math.sin(a) * r * 0.9,
                     stroke="#4f6475", stroke_width=1))
    svg.add(line(x, y, x, y - r * 0.7, stroke="#1c1c1c", stroke_width=1.6, stroke_linecap="round"))
    svg.add(line(x, y, x + r * 0.45, y + r * 0.2, stroke="#1c1c1c", stroke_width=2, stroke_linecap="round"))
    svg.add(circle(x, y, 1.6, fill="#f8312f"))


def crystals(svg, x, y, w, h, n, rng, colour="#ffffff", edge="#9fb6c6"):
    for _ in range(n):
        cx, cy = rng.uniform(x, x + w), rng.uniform(y, y + h)
        s = rng.uniform(2, 4)
        a = rng.uniform(0, 90)
        svg.add(rect(-s / 2, -s / 2, s, s, fill=colour, stroke=edge, stroke_width=0.5,
                     transform=f"translate({num(cx)},{num(cy)}) rotate({num(a)})"))
