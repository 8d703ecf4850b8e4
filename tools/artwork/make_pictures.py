#!/usr/bin/env python3
"""Draws Tarnovel's topic pictures and the icons that no icon set covers.

Everything is plain SVG that Qt Svg renders (SVG Tiny 1.2 subset): shapes,
paths, gradients, groups, transforms and opacity.  No filters, masks, clip
paths, CSS or text elements; the few Latin labels are drawn as strokes.

Usage: python3 tools/artwork/make_pictures.py [resources-dir]
The output is deterministic, so re-running it gives the same files.
"""

import math
import os
import random
import sys
import zlib

# ---------------------------------------------------------------------------
# SVG building blocks


def num(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = num(v)
        out.append(f'{k}="{v}"')
    return " ".join(out)


def el(tag, **kw):
    return f"<{tag} {attrs(kw)}/>"


def group(items, **kw):
    body = "".join(items) if isinstance(items, (list, tuple)) else items
    return f"<g {attrs(kw)}>{body}</g>" if kw else f"<g>{body}</g>"


def circle(x, y, r, **kw):
    return el("circle", cx=float(x), cy=float(y), r=float(r), **kw)


def ellipse(x, y, rx, ry, **kw):
    return el("ellipse", cx=float(x), cy=float(y), rx=float(rx), ry=float(ry), **kw)


def rect(x, y, w, h, **kw):
    return el("rect", x=float(x), y=float(y), width=float(w), height=float(h), **kw)


def line(x1, y1, x2, y2, **kw):
    return el("line", x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2), **kw)


def path(d, **kw):
    return el("path", d=d, **kw)


def poly(points, closed=True):
    d = "M" + " L".join(f"{num(x)},{num(y)}" for x, y in points)
    return d + (" Z" if closed else "")


def smooth(points, closed=True, k=1.0):
    """Catmull-Rom spline through the points, as cubic Bezier path data."""
    n = len(points)
    if n < 3:
        return poly(points, closed)
    pts = list(points)
    d = [f"M{num(pts[0][0])},{num(pts[0][1])}"]
    last = n if closed else n - 1
    for i in range(last):
        p0 = pts[(i - 1) % n] if (closed or i > 0) else pts[0]
        p1 = pts[i % n]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else pts[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) * k / 6, p1[1] + (p2[1] - p0[1]) * k / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * k / 6, p2[1] - (p3[1] - p1[1]) * k / 6)
        d.append(f"C{num(c1[0])},{num(c1[1])} {num(c2[0])},{num(c2[1])} {num(p2[0])},{num(p2[1])}")
    if closed:
        d.append("Z")
    return " ".join(d)


def blob(cx, cy, r, rng, n=9, wobble=0.3, sy=1.0):
    """An irregular closed blob, for patches, stones and clouds."""
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        rr = r * (1 + rng.uniform(-wobble, wobble))
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a) * sy))
    return smooth(pts)


def tube(center, widths):
    """Outline of a worm-like tube along a centre line with a width profile."""
    n = len(center)
    left, right = [], []
    for i in range(n):
        x, y = center[i]
        xa, ya = center[max(i - 1, 0)]
        xb, yb = center[min(i + 1, n - 1)]
        dx, dy = xb - xa, yb - ya
        ln = math.hypot(dx, dy) or 1
        nx, ny = -dy / ln, dx / ln
        w = widths[i] / 2
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    return smooth(left + right[::-1])


def lerp(a, b, t):
    return a + (b - a) * t


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(lerp(x, y, t)):02x}" for x, y in zip(a, b))


class Svg:
    """One SVG document: a viewBox, gradient definitions and drawn items."""

    def __init__(self, name, w, h):
        self.name, self.w, self.h = name, w, h
        self.defs, self.items = [], []
        self.count = 0
        self.rng = random.Random(zlib.crc32(name.encode()))

    def uid(self, kind):
        self.count += 1
        return f"{self.name}-{kind}{self.count}"

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else None
            out.append(el("stop", offset=float(off), stop_color=col,
                          stop_opacity=None if op is None else float(op)))
        return "".join(out)

    def lin(self, stops, x1=0.0, y1=0.0, x2=0.0, y2=1.0, user=False):
        gid = self.uid("l")
        self.defs.append(
            f'<linearGradient {attrs(dict(id=gid, x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2), gradientUnits="userSpaceOnUse" if user else None))}>'
            f"{self._stops(stops)}</linearGradient>")
        return f"url(#{gid})"

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        gid = self.uid("r")
        self.defs.append(
            f'<radialGradient {attrs(dict(id=gid, cx=float(cx), cy=float(cy), r=float(r), fx=None if fx is None else float(fx), fy=None if fy is None else float(fy), gradientUnits="userSpaceOnUse" if user else None))}>'
            f"{self._stops(stops)}</radialGradient>")
        return f"url(#{gid})"

    def add(self, *items):
        for it in items:
            if isinstance(it, (list, tuple)):
                self.items.extend(it)
            else:
                self.items.append(it)

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                f'width="{num(self.w)}" height="{num(self.h)}" viewBox="0 0 {num(self.w)} {num(self.h)}">')
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return head + "\n" + defs + "\n" + "\n".join(self.items) + "\n</svg>\n"


# ---------------------------------------------------------------------------
# Stroke lettering: a few Latin letters and digits drawn as strokes, since
# text elements depend on fonts that may be missing.  Cap height 10, baseline 10.

GLYPHS = {
    "L": (6, "M0.5,0 V10 H5.5"),
    "e": (6.2, "M0.6,7 H5.6 C5.6,3.4 0.6,3.4 0.6,7 C0.6,10.6 4.4,10.6 5.5,9"),
    "r": (4.8, "M0.6,4 V10 M0.6,6.8 C1.4,4.6 3,3.9 4.6,4.2"),
    "n": (6, "M0.6,4 V10 M0.6,6.4 C1.6,4.2 5.4,3.6 5.4,6.6 V10"),
    "a": (6, "M1,4.8 C2.6,3.6 5.2,3.9 5.2,6.2 V10 M5.2,7.2 C2.4,6.9 0.6,7.6 0.6,8.7 C0.6,10.6 4.2,10.5 5.2,8.6"),
    "p": (6.2, "M0.6,4 V13 M0.6,5.8 C1.8,3.6 5.8,3.6 5.8,7 C5.8,10.4 1.8,10.4 0.6,8.3"),
    "H": (7, "M0.5,0 V10 M6.5,0 V10 M0.5,5 H6.5"),
    "N": (7, "M0.5,10 V0 L6.5,10 V0"),
    "O": (7.6, "M3.8,0 C0.2,0 0.2,10 3.8,10 C7.4,10 7.4,0 3.8,0 Z"),
    "C": (6.6, "M6.2,1.4 C5.2,0.2 4.2,0 3.6,0 C0.2,0 0.2,10 3.6,10 C4.4,10 5.4,9.7 6.2,8.6"),
    "l": (2.2, "M1.1,0 V10"),
    "1": (5, "M1,2 L3,0 V10"),
    "2": (6, "M0.6,2.4 C0.9,-0.6 5.4,-0.6 5.4,2.6 C5.4,5 0.6,7 0.6,10 H5.6"),
    "3": (6, "M0.6,1.4 C2,-0.6 5.4,0 5.4,2.5 C5.4,4.3 3.8,4.8 2.6,4.8 C4.2,4.8 5.6,5.6 5.6,7.4 C5.6,10.4 1.6,10.6 0.4,8.6"),
    "4": (6.2, "M4.4,10 V0 L0.4,7 H6"),
    "7": (6, "M0.4,0 H5.6 L2.2,10"),
    "+": (6, "M3,2.5 V7.5 M0.5,5 H5.5"),
    " ": (3, ""),
}


def lettering(s, x, y, size, colour, width=None, anchor="start", sub=()):
    """Stroke text; (x, y) is the baseline start (or centre with anchor='middle').
    Characters whose index is in `sub` are drawn as subscripts."""
    sc = size / 10.0
    total = 0.0
    for i, ch in enumerate(s):
        total += GLYPHS[ch][0] * (0.62 if i in sub else 1) + 0.8
    total -= 0.8
    if anchor == "middle":
        x -= total * sc / 2
    out, pen = [], 0.0
    for i, ch in enumerate(s):
        adv, d = GLYPHS[ch]
        if i in sub:
            if d:
                out.append(path(d, transform=f"translate({num(pen)},{num(3.6)}) scale(0.62)"))
            pen += adv * 0.62 + 0.8
        else:
            if d:
                out.append(path(d, transform=f"translate({num(pen)},0)"))
            pen += adv + 0.8
    w = width if width is not None else 1.4
    return group(out, transform=f"translate({num(x)},{num(y - size)}) scale({num(sc)})",
                 fill="none", stroke=colour, stroke_width=num(w / sc),
                 stroke_linecap="round", stroke_linejoin="round")


# ---------------------------------------------------------------------------
# The fish.  Drawn in its own frame: snout at x=-50, tail root at x=26,
# tail fin up to about x=53 (x=68 for a veil tail), facing left; y down.

X0, X1 = -50.0, 28.0


class Body:
    def __init__(self, H=20.0, p=5.5, m=0.38, belly=0.0, swell=0.0, sunk=0.0,
                 camber=0.0, back=1.0, hump=0.0):
        self.H, self.p, self.m = H, p, m
        self.belly, self.swell, self.sunk = belly, swell, sunk
        self.camber, self.back, self.hump = camber, back, hump

    def u(self, x):
        return (x - X0) / (X1 - X0)

    def half(self, u):
        u = min(max(u, 0.0), 1.0)
        H, p, m = self.H, self.p, self.m
        if u < m:
            h = H * math.sin(math.pi / 2 * u / m) ** 0.62
        else:
            t = (u - m) / (1 - m)
            h = p + (H - p) * ((1 + math.cos(math.pi * t)) / 2) ** 1.1
        return h * (1 + self.swell * math.exp(-((u - 0.45) / 0.3) ** 2))

    def bend(self, u):
        return self.camber * math.sin(math.pi * min(max(u, 0), 1))

    def top(self, x):
        u = self.u(x)
        h = self.half(u) * self.back
        h += self.hump * self.H * math.exp(-((u - 0.3) / 0.18) ** 2)
        return -h + self.bend(u)

    def bot(self, x):
        u = self.u(x)
        h = self.half(u)
        h += self.belly * self.H * math.exp(-((u - 0.48) / 0.2) ** 2)
        h -= self.sunk * self.H * math.exp(-((u - 0.55) / 0.18) ** 2)
        return h + self.bend(u)

    def inside(self, x, y, margin=0.0):
        return X0 + margin < x < X1 - margin and self.top(x) + margin < y < self.bot(x) - margin

    def outline(self, n=30):
        us = [(1 - math.cos(math.pi * i / n)) / 2 for i in range(n + 1)]
        xs = [X0 + u * (X1 - X0) for u in us]
        top = [(x, self.top(x)) for x in xs]
        bot = [(x, self.bot(x)) for x in reversed(xs[1:])]
        self.edge = top[::-1] + bot[::-1]
        return top + bot


def jagged(points, rng, depth, toward, n=5):
    """Resample an edge and bite it unevenly toward a point: frayed fins."""
    out = []
    for i in range(len(points) - 1):
        (xa, ya), (xb, yb) = points[i], points[i + 1]
        for j in range(n):
            t = j / n
            x, y = lerp(xa, xb, t), lerp(ya, yb, t)
            bite = rng.uniform(0, depth) if (j + i) % 2 else rng.uniform(0, depth * 0.25)
            dx, dy = toward[0] - x, toward[1] - y
            ln = math.hypot(dx, dy) or 1
            out.append((x + dx / ln * bite, y + dy / ln * bite))
    out.append(points[-1])
    return out


class Fish:
    """A side-view fish; colours and shape come from keyword options."""

    def __init__(self, svg, **o):
        self.svg = svg
        self.o = o
        self.b = Body(**{k: o[k] for k in ("H", "p", "m", "belly", "swell", "sunk",
                                            "camber", "back", "hump") if k in o})
        self.rng = random.Random(o.get("seed", 1))

    # fin outlines: base points on the body and edge points
    def fins(self):
        b, H, p = self.b, self.b.H, self.b.p
        o = self.o
        tail = o.get("tail", "fork")
        if tail == "fork":
            t_edge = [(50, -0.95 * H), (45, -0.45 * H), (41, 0), (45, 0.45 * H), (50, 0.95 * H)]
        elif tail == "round":
            t_edge = [(40, -0.78 * H), (50, -0.62 * H), (54, 0), (50, 0.62 * H), (40, 0.78 * H)]
        elif tail == "veil":
            t_edge = [(48, -1.05 * H), (64, -1.15 * H), (62, -0.55 * H), (58, 0),
                      (62, 0.55 * H), (67, 1.2 * H), (50, 1.1 * H)]
        else:  # lyre
            t_edge = [(56, -1.1 * H), (46, -0.3 * H), (44, 0), (46, 0.3 * H), (56, 1.1 * H)]
        tail_f = ([(22, b.top(22) * 0.9)] + t_edge + [(22, b.bot(22) * 0.9)], (30, 0))
        d = o.get("dorsal", "normal")
        if d == "tall":
            d_edge = [(-8, b.top(-8) - 0.7 * H), (4, b.top(4) - 1.0 * H), (16, b.top(16) - 0.5 * H)]
            xa, xb = -16, 18
        elif d == "long":
            d_edge = [(-6, b.top(-6) - 0.45 * H), (10, b.top(10) - 0.7 * H), (26, b.top(26) - 0.65 * H),
                      (32, b.top(26) - 0.3 * H)]
            xa, xb = -14, 24
        elif d == "none":
            d_edge = None
        else:
            d_edge = [(-6, b.top(-6) - 0.3 * H), (4, b.top(4) - 0.48 * H), (13, b.top(13) - 0.3 * H)]
            xa, xb = -14, 15
        dors = None
        if d_edge:
            dors = ([(xa, b.top(xa) + 2)] + d_edge + [(xb, b.top(xb) + 2)], (lerp(xa, xb, 0.5), b.top(0)))
        a_len = o.get("anal", 1.0)
        anal = ([(6, b.bot(6) - 2), (13, b.bot(13) + 0.3 * H * a_len), (20, b.bot(20) + 0.26 * H * a_len),
                 (22, b.bot(22) - 1)], (13, b.bot(13)))
        pelv = ([(-18, b.bot(-18) - 2), (-9, b.bot(-10) + 0.32 * H * a_len), (-9, b.bot(-9) - 1)],
                (-13, b.bot(-13)))
        return tail_f, dors, anal, pelv

    def fin(self, pts, centre, colour, rays=True):
        o, out = self.o, []
        ol = o.get("outline", OUTLINE)
        ragged = o.get("ragged", False)
        base = [pts[0], pts[-1]]
        full_edge = pts[1:-1]
        if ragged:
            # fin rot: the membrane is eaten back unevenly, bare rays stick out
            edge = jagged(full_edge, self.rng, o.get("ragged_depth", 6), centre)
            shape = [pts[0]] + edge + [pts[-1]]
            d = poly(shape)
        else:
            edge = full_edge
            d = smooth(pts)
        out.append(path(d, fill=colour, fill_opacity=o.get("fin_opacity", 0.88),
                        stroke=ol, stroke_width=0.7, stroke_opacity=0.5, stroke_linejoin="round"))
        if rays:
            dense = jagged(full_edge, random.Random(1), 0, centre, n=3) if len(full_edge) > 1 else full_edge
            step = max(1, len(dense) // 9)
            for i in range(0, len(dense), step):
                t = i / max(1, len(dense) - 1)
                bx = lerp(base[0][0], base[1][0], t)
                by = lerp(base[0][1], base[1][1], t)
                ex, ey = dense[i]
                k = 0.93 if not ragged else self.rng.uniform(0.55, 0.95)
                out.append(line(bx, by, lerp(bx, ex, k), lerp(by, ey, k),
                                stroke=o.get("ray", ol), stroke_opacity=0.22 if not ragged else 0.45,
                                stroke_width=0.55))
                if ragged and i % 2 == 0:
                    out.append(line(bx, by, lerp(bx, ex, 0.45), lerp(by, ey, 0.45),
                                    stroke="#c0182a", stroke_opacity=0.55, stroke_width=0.9))
        if ragged:
            out.append(path(poly(edge, closed=False), fill="none", stroke="#f6f3ea",
                            stroke_width=1.5, stroke_opacity=0.9, stroke_linejoin="round"))
            for _ in range(2):
                t = self.rng.uniform(0.3, 0.7)
                ex, ey = edge[int(t * (len(edge) - 1))]
                hx, hy = lerp(centre[0], ex, 0.55), lerp(centre[1], ey, 0.55)
                out.append(path(blob(hx, hy, 1.6, self.rng, n=6), fill="#f6f3ea", fill_opacity=0.85))
        return out

    def draw(self, cx, cy, length, angle=0.0, flip=False, marks=None, over=None):
        o, b, svg = self.o, self.b, self.svg
        H = b.H
        top_c = o.get("top", "#0074ba")
        mid_c = o.get("mid", mix(top_c, o.get("belly_c", "#bfe9ff"), 0.5))
        bel_c = o.get("belly_c", "#bfe9ff")
        fin_c = o.get("fin", mix(top_c, "#ffffff", 0.25))
        ol = o.get("outline", "#26364a")
        tail_f, dors, anal, pelv = self.fins()
        out = []
        tail_fill = svg.lin([(0, fin_c), (1, mix(fin_c, "#ffffff", 0.35), 0.8)], 0, 0, 1, 0)
        out += self.fin(*tail_f, tail_fill)
        if dors:
            out += self.fin(*dors, fin_c)
        out += self.fin(*anal, fin_c)
        out += self.fin(*pelv, fin_c)
        if o.get("veil_second"):
            # the second lobe of a goldfish's double tail, seen behind
            t2 = [(p[0] + 4, p[1] * 0.85 + 4) for p in tail_f[0]]
            out.insert(0, path(smooth(t2), fill=fin_c, fill_opacity=0.55, stroke=ol,
                               stroke_width=0.6, stroke_opacity=0.4))
        pts = b.outline()
        grad = svg.lin([(0, top_c), (0.5, mid_c), (1, bel_c)])
        out.append(path(smooth(pts), fill=grad))
        self.body_pts = pts
        # soft highlight along the back
        hl = [(x, b.top(x) * 0.72 + 1.5) for x in range(-40, 20, 6)] + \
             [(x, b.top(x) * 0.3) for x in range(20, -40, -6)]
        out.append(path(smooth(hl), fill="#ffffff", fill_opacity=0.14))
        if o.get("stripes"):
            for sx, col in o["stripes"]:
                pts = [(sx - 3, b.top(sx - 3) + 0.5), (sx + 3, b.top(sx + 3) + 0.5),
                       (sx + 4, b.bot(sx + 4) - 0.5), (sx - 2, b.bot(sx - 2) - 0.5)]
                out.append(path(smooth(pts, k=0.4), fill=col, fill_opacity=0.75))
        if o.get("scales", True):
            out += self.scales(o.get("scale_c", ol), o.get("scale_op", 0.22))
        # lateral line and gill cover
        ll = [(x, lerp(b.top(x), b.bot(x), 0.36)) for x in range(-28, 26, 6)]
        out.append(path(smooth(ll, closed=False), fill="none", stroke=ol, stroke_opacity=0.22, stroke_width=0.6))
        gx = -31 + (b.m - 0.38) * 40
        gt, gb = b.top(gx) * 0.8, b.bot(gx) * 0.8
        out.append(path(f"M{num(gx)},{num(gt)} C{num(gx + 6)},{num(gt * 0.4)} {num(gx + 6)},{num(gb * 0.4)} {num(gx)},{num(gb)}",
                        fill="none", stroke=ol, stroke_opacity=0.45, stroke_width=0.9, stroke_linecap="round"))
        if marks:
            out.append(marks(self))
        # outline, left open at the tail root so the tail fin joins the body
        out.append(path(smooth(b.edge, closed=False), fill="none", stroke=ol, stroke_width=0.9,
                        stroke_linejoin="round", stroke_linecap="round"))
        # pectoral fin in front of the body
        py = lerp(b.top(-26), b.bot(-26), 0.62)
        pec = [(-27, py - 1.5), (-18, py + 0.2 * H), (-13, py + 0.32 * H * o.get("pec", 1)), (-17, py + 0.05 * H), (-25, py + 1.5)]
        out.append(path(smooth(pec), fill=fin_c, fill_opacity=0.75, stroke=ol, stroke_width=0.5, stroke_opacity=0.4))
        # eye and mouth
        ex = -38 + (b.m - 0.38) * 30 + o.get("eye_dx", 0)
        ey = lerp(b.top(ex), b.bot(ex), 0.38) + o.get("eye_dy", 0)
        er = o.get("eye_r", max(2.6, H * 0.19))
        self.eye = (ex, ey, er)
        if o.get("eye_white", True):
            out.append(circle(ex, ey, er, fill=o.get("sclera", "#fbfbf6"), stroke=ol, stroke_width=0.5, stroke_opacity=0.6))
        iris = o.get("iris", "#f3b73c")
        out.append(circle(ex - er * 0.12, ey, er * 0.72, fill=iris))
        out.append(circle(ex - er * 0.18, ey, er * 0.45, fill=o.get("pupil", "#1c1c1c")))
        out.append(circle(ex - er * 0.38, ey - er * 0.28, er * 0.18, fill="#ffffff"))
        if o.get("cloudy_eye"):
            out.append(circle(ex, ey, er * 0.95, fill="#f2f2ee", fill_opacity=0.75))
        my = b.bot(X0 + 1) * 0.3 + 0.8 + o.get("mouth_dy", 0)
        if o.get("gasp"):
            out.append(ellipse(X0 + 1.5, my, 1.6, 2.4, fill="#5a2a2a", stroke=ol, stroke_width=0.6))
        else:
            out.append(path(f"M{num(X0 + 0.6)},{num(my)} Q{num(X0 + 3.5)},{num(my + 1.4)} {num(X0 + 6)},{num(my + 0.6)}",
                            fill="none", stroke=ol, stroke_width=0.7, stroke_linecap="round", stroke_opacity=0.8))
        if over:
            out.append(over(self))
        s = length / 100.0
        tr = f"translate({num(cx)},{num(cy)}) rotate({num(angle)}) scale({num(-s if flip else s)},{num(s)})"
        return group(out, transform=tr)

    def scale_grid(self, margin=0.55):
        b = self.b
        s = max(3.2, b.H * 0.24)
        row, y, out = 0, -b.H * 1.4, []
        while y < b.H * 1.9:
            x = -27 + (s * 0.5 if row % 2 else 0)
            while x < 25:
                if b.inside(x, y, s * margin):
                    out.append((x, y, s))
                x += s
            y += s * 0.78
            row += 1
        return out

    def scales(self, colour, opacity):
        d = []
        for x, y, s in self.scale_grid():
            r = s * 0.5
            d.append(f"M{num(x)},{num(y - r * 0.9)} A{num(r)},{num(r)} 0 0 1 {num(x)},{num(y + r * 0.9)}")
        if not d:
            return []
        return [path(" ".join(d), fill="none", stroke=colour, stroke_opacity=opacity, stroke_width=0.6)]

    def spots_inside(self, n, margin, rng=None):
        rng = rng or self.rng
        pts, tries = [], 0
        while len(pts) < n and tries < n * 200:
            tries += 1
            x = rng.uniform(X0, X1)
            y = rng.uniform(-self.b.H * 1.5, self.b.H * 1.8)
            if self.b.inside(x, y, margin):
                pts.append((x, y))
        return pts


# ---------------------------------------------------------------------------
# Scenery

WATER_TOP, WATER_BOT = "#d4f1fc", "#6cc3ea"
OUTLINE = "#26364a"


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


# ---------------------------------------------------------------------------
# Pictures of the topic screens.  Sizes are the picture boxes in pixels.

PICTURES = {}


def picture(name, w, h):
    def reg(fn):
        PICTURES[name] = (w, h, fn)
        return fn
    return reg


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
    w, h = svg.w, svg.h
    svg.add(rect(0, 0, w, h, rx=6, fill=svg.lin([(0, "#e6eef2"), (1, "#b9c8d1")])))
    # the tray, seen slightly from above
    svg.add(path("M18,48 L186,44 L198,128 L6,132 Z", fill="#8fa3b0"))
    svg.add(path("M24,52 L180,48 L190,122 L14,126 Z", fill=svg.lin([(0, "#f7fafb"), (1, "#d5dee4")])))
    f = Fish(svg, H=17, belly=1.35, top="#6f7f68", mid="#a9b59c", belly_c="#f1ead8", fin="#b6a98c",
             seed=5, iris="#e8c66a")
    svg.add(ellipse(104, 108, 66, 8, fill="#000000", fill_opacity=0.12))
    svg.add(f.draw(104, 70, 142, angle=2))
    svg.add(frame_rect(svg))


@picture("in_pa1", 204, 162)
def pic_in_pa1(svg):
    cx, cy, r = micro_field(svg)
    rng = svg.rng
    cells = []
    tries = 0
    while len(cells) < 7 and tries < 500:
        tries += 1
        rx = rng.uniform(15, 22)
        ry = rx * rng.uniform(0.65, 0.8)
        x = rng.uniform(cx - r + rx + 4, cx + r - rx - 4)
        y = rng.uniform(cy - r + rx + 4, cy + r - rx - 4)
        if math.hypot(x - cx, y - cy) + rx > r - 5:
            continue
        if any(math.hypot(x - a, y - b) < rx + c + 4 for a, b, c in cells):
            continue
        cells.append((x, y, rx))
        ang = rng.uniform(-60, 60)
        g = [ellipse(0, 0, rx, ry, fill=svg.rad([(0, "#f3d58a"), (0.7, "#d9a448"), (1, "#a8742a")]),
                     stroke="#7c5418", stroke_width=1.1)]
        for _ in range(int(rx * 3)):
            a = rng.uniform(0, 2 * math.pi)
            d = math.sqrt(rng.uniform(0, 1)) * 0.82
            g.append(circle(math.cos(a) * rx * d, math.sin(a) * ry * d, rng.uniform(0.6, 1.3),
                            fill=rng.choice(["#6b4715", "#8a5f1f", "#5b3b10"]), fill_opacity=0.8))
        g.append(ellipse(rx * 0.15, -ry * 0.1, rx * 0.3, ry * 0.32, fill="#fbeec5", fill_opacity=0.75))
        g.append(ellipse(-rx * 0.35, -ry * 0.45, rx * 0.3, ry * 0.16, fill="#ffffff", fill_opacity=0.35))
        svg.add(group(g, transform=f"translate({num(x)},{num(y)}) rotate({num(ang)})"))
    scale_bar(svg, svg.w - 44, svg.h - 12, 30)
    svg.add(frame_rect(svg))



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


@picture("hebrakang", 204, 202)
def pic_hebrakang(svg):
    cx, cy, r = micro_field(svg, tint=("#f6fbf8", "#d9e7df"))
    rng = svg.rng

    def trichodina(x0, y0, R):
        g = []
        for i in range(110):
            a = 2 * math.pi * i / 110
            g.append(line(math.cos(a) * R, math.sin(a) * R, math.cos(a + 0.03) * (R + 6), math.sin(a + 0.03) * (R + 6),
                          stroke="#6f8577", stroke_width=0.6, stroke_opacity=0.7))
        g.append(circle(0, 0, R, fill=svg.rad([(0, "#f1f6f2"), (0.75, "#dbe6de"), (1, "#bccdc2")]), stroke="#5f7567", stroke_width=1.2))
        g.append(circle(0, 0, R * 0.88, fill="none", stroke="#7f978a", stroke_width=0.8, stroke_dasharray="2,1.6"))
        for _ in range(60):
            a = rng.uniform(0, 2 * math.pi)
            d = R * math.sqrt(rng.uniform(0.05, 0.7))
            g.append(circle(math.cos(a) * d, math.sin(a) * d, rng.uniform(0.5, 1.1), fill="#8fa397", fill_opacity=0.7))
        # the ring of hooked denticles that gives the parasite its grip
        n = 24
        r0, r1 = R * 0.42, R * 0.66
        for i in range(n):
            a = 2 * math.pi * i / n
            ca, sa = math.cos(a), math.sin(a)
            px, py = -sa, ca
            bx, by = ca * r1, sa * r1
            g.append(line(ca * r0, sa * r0, bx, by, stroke="#2f3b34", stroke_width=1.1))
            g.append(path(f"M{num(bx)},{num(by)} Q{num(bx + px * 5 + ca * 2)},{num(by + py * 5 + sa * 2)} {num(bx + px * 7 + ca * 6)},{num(by + py * 7 + sa * 6)}",
                          fill="none", stroke="#2f3b34", stroke_width=1.3, stroke_linecap="round"))
            g.append(path(f"M{num(ca * r0)},{num(sa * r0)} l{num(-px * 3 - ca * 2)},{num(-py * 3 - sa * 2)}",
                          fill="none", stroke="#2f3b34", stroke_width=0.9, stroke_linecap="round"))
        g.append(path(f"M{num(-R * 0.22)},{num(R * 0.12)} A{num(R * 0.25)},{num(R * 0.25)} 0 1 1 {num(R * 0.22)},{num(R * 0.12)}",
                      fill="none", stroke="#9a86ad", stroke_width=4.5, stroke_opacity=0.55, stroke_linecap="round"))
        return group(g, transform=f"translate({num(x0)},{num(y0)})")

    svg.add(trichodina(cx - 18, cy - 14, 50))
    # the same parasite from the side: a bell with a fringe of cilia at its rim
    side = [path("M-18,8 C-18,-16 18,-16 18,8 Z", fill=svg.lin([(0, "#eef4f0"), (1, "#c7d6cc")]), stroke="#5f7567", stroke_width=1.1),
            path("M-10,-8 C-4,-14 6,-12 9,-6", fill="none", stroke="#5f7567", stroke_width=0.8, stroke_dasharray="1.5,1.2"),
            rect(-18, 6, 36, 4, rx=2, fill="#9fb3a6")]
    for i in range(19):
        x = -18 + i * 2
        side.append(line(x, 10, x - 1, 15, stroke="#6f8577", stroke_width=0.6))
    for i in range(9):
        x = -14 + i * 3.5
        side.append(line(x, 5, x + 1, 9, stroke="#2f3b34", stroke_width=1))
    svg.add(group(side, transform=f"translate({num(cx + 46)},{num(cy + 50)}) rotate(-12) scale(1.4)"))
    scale_bar(svg, svg.w - 44, svg.h - 12, 30)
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
    cx, cy, r = micro_field(svg, tint=("#f7fbff", "#d8e6ee"))
    svg.add(group(monogenean(svg, 100, svg.rng, 7), transform=f"translate({num(cx - 52)},{num(cy - 30)}) rotate(16)"))
    svg.add(group(monogenean(svg, 84, svg.rng, -6), transform=f"translate({num(cx + 44)},{num(cy + 36)}) rotate(200)"))
    scale_bar(svg, svg.w - 42, svg.h - 12, 28)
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


@picture("cyst", 204, 154)
def pic_cyst(svg):
    water_bg(svg, bubbles=5)
    def marks(f):
        rng = random.Random(13)
        out = []
        spots = [(-14, -8, 4.5), (2, 6, 5.5), (12, -10, 3.6), (-2, -18, 3.2), (18, 4, 3.4), (-24, 6, 3.0), (8, 16, 2.8)]
        for x, y, r in spots:
            out.append(circle(x + 0.9, y + 1.2, r * 1.1, fill="#7a2d00", fill_opacity=0.25))
            out.append(circle(x, y, r, fill=svg.rad([(0, "#fffdf2"), (0.6, "#f5e6c0"), (1, "#d9bf86")], cx=0.4, cy=0.35),
                              stroke="#b89550", stroke_width=0.5))
            out.append(circle(x - r * 0.35, y - r * 0.35, r * 0.25, fill="#ffffff", fill_opacity=0.9))
        return group(out)
    f = Fish(svg, H=27, p=6, m=0.42, hump=0.12, top="#e0450f", mid="#ff7a2e", belly_c="#ffd08a",
             fin="#ff9a4d", tail="veil", veil_second=True, anal=0.9, seed=15, iris="#1c1c1c", eye_r=4.8,
             scale_op=0.28, scale_c="#8c2a00", outline="#7a2d00")
    svg.add(f.draw(84, 74, 120, angle=-2, marks=marks))
    svg.add(frame_rect(svg))


def argulus(x, y, s, angle=0, legs=False):
    g = []
    if legs:
        for sgn in (-1, 1):
            for k in range(4):
                yy = -1 + k * 2.2
                g.append(path(f"M{num(sgn * 3)},{num(yy)} Q{num(sgn * 6.5)},{num(yy + 0.5)} {num(sgn * 7.5)},{num(yy + 2)}",
                              fill="none", stroke="#5d7d3a", stroke_width=0.5))
    g += [path("M0,-6 C5,-6 6.5,-2 6.5,1.5 C6.5,4 4,5 2.5,5.2 L1.2,8.8 H-1.2 L-2.5,5.2 C-4,5 -6.5,4 -6.5,1.5 C-6.5,-2 -5,-6 0,-6 Z",
               fill="#b9dc94", fill_opacity=0.9, stroke="#4f6f2f", stroke_width=0.6),
          path("M-1,8.8 L-2.4,11 M1,8.8 L2.4,11", stroke="#4f6f2f", stroke_width=0.8, stroke_linecap="round"),
          circle(-2.6, -0.2, 1.5, fill="none", stroke="#4f6f2f", stroke_width=0.6),
          circle(2.6, -0.2, 1.5, fill="none", stroke="#4f6f2f", stroke_width=0.6),
          circle(-1.5, -3.6, 0.7, fill="#1c1c1c"), circle(1.5, -3.6, 0.7, fill="#1c1c1c"),
          ellipse(0, 2.6, 1.2, 1.8, fill="#7fa85a", fill_opacity=0.7)]
    return group(g, transform=f"translate({num(x)},{num(y)}) rotate({num(angle)}) scale({num(s)})")


@picture("hebpla", 204, 136)
def pic_hebpla(svg):
    water_bg(svg, bubbles=4)
    def marks(f):
        b = f.b
        return group([argulus(-16, -6, 0.7, 80), argulus(4, 8, 0.75, 100), argulus(14, -8, 0.6, 70),
                      argulus(-4, -14, 0.55, 95), argulus(36, 5, 0.55, 120), argulus(0, b.bot(0) + 3, 0.5, 140)])
    f = Fish(svg, H=18, top="#5d7a4a", mid="#a9b98a", belly_c="#f2efd9", fin="#c7c39a", seed=17, iris="#e7c65a")
    svg.add(f.draw(86, 72, 134, angle=-4, marks=marks))
    # one louse swimming free, drawn larger
    svg.add(argulus(176, 30, 1.5, 200, legs=True))
    svg.add(frame_rect(svg))


@picture("madpla", 204, 195)
def pic_madpla(svg):
    cx, cy, r = micro_field(svg, tint=("#fbfcf6", "#e2e6cf"))
    body = "#d9b47a"
    dark = "#7a5a2a"
    g = []
    # legs first, hooked at the tips
    for k in range(7):
        y = -22 + k * 8
        for sgn in (-1, 1):
            x0 = sgn * 15
            g.append(path(f"M{num(x0)},{num(y)} Q{num(sgn * 25)},{num(y - 2)} {num(sgn * 28)},{num(y + 5)} L{num(sgn * 26)},{num(y + 7)}",
                          fill="none", stroke=dark, stroke_width=1.3, stroke_linecap="round", stroke_linejoin="round"))
    # antennae
    for sgn in (-1, 1):
        g.append(path(f"M{num(sgn * 4)},-38 Q{num(sgn * 14)},-52 {num(sgn * 24)},-56", fill="none", stroke=dark, stroke_width=1.1))
        g.append(path(f"M{num(sgn * 6)},-36 Q{num(sgn * 18)},-44 {num(sgn * 30)},-44", fill="none", stroke=dark, stroke_width=0.9))
    # tail fan
    g.append(path("M-12,36 C-16,48 -8,58 0,58 C8,58 16,48 12,36 Z", fill=body, fill_opacity=0.9, stroke=dark, stroke_width=1))
    for sgn in (-1, 1):
        g.append(ellipse(sgn * 12, 52, 4, 7, fill=body, fill_opacity=0.85, stroke=dark, stroke_width=0.8, transform=f"rotate({num(sgn * -20)} {num(sgn * 12)} 52)"))
    # segmented body
    widths = [10, 15, 17, 18, 18, 17, 16, 14, 12, 11, 10, 9]
    y = -32
    for i, w in enumerate(widths):
        hgt = 8 if i < 8 else 4.5
        g.append(path(f"M{num(-w)},{num(y + hgt)} Q{num(-w)},{num(y)} 0,{num(y - 1.5)} Q{num(w)},{num(y)} {num(w)},{num(y + hgt)} Q0,{num(y + hgt + 2.5)} {num(-w)},{num(y + hgt)} Z",
                      fill=mix(body, "#ffffff", 0.15 if i % 2 else 0), fill_opacity=0.95, stroke=dark, stroke_width=0.9))
        y += hgt
    # head with eyes
    g.append(path("M-10,-30 C-10,-42 10,-42 10,-30 Z", fill=body, stroke=dark, stroke_width=1))
    g += [ellipse(-6, -34, 2.6, 2, fill="#2a1d0d"), ellipse(6, -34, 2.6, 2, fill="#2a1d0d")]
    # gut shadow and pigment
    g.append(path("M0,-26 C-3,-6 3,14 0,34", fill="none", stroke="#8c6a36", stroke_width=3, stroke_opacity=0.45))
    for _ in range(26):
        g.append(circle(svg.rng.uniform(-13, 13), svg.rng.uniform(-26, 32), svg.rng.uniform(0.5, 1.1), fill="#6b4a20", fill_opacity=0.55))
    svg.add(group(g, transform=f"translate({num(cx)},{num(cy - 2)}) rotate(-18) scale(1.2)"))
    scale_bar(svg, svg.w - 44, svg.h - 12, 30)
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
    def marks(f):
        rng = random.Random(43)
        out = []
        for x, y in f.spots_inside(8, 3, rng):
            out.append(circle(x, y, rng.uniform(1.2, 2.2), fill="#e9e6dc", stroke="#a59f8a", stroke_width=0.5))
        for x, y in f.spots_inside(4, 3, rng):
            out.append(path(blob(x, y, rng.uniform(1.5, 2.6), rng, n=7), fill="#c9453e", fill_opacity=0.7))
        return group(out)
    f = Fish(svg, H=13, p=5, sunk=0.35, camber=3.5, top="#6f786e", mid="#a6ad9f", belly_c="#e1ddcf", fin="#c2c0ad",
             ragged=True, ragged_depth=4, seed=47, eye_r=3.8, iris="#c9b66a")
    svg.add(f.draw(98, 70, 156, angle=4, marks=marks))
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
    f = Fish(svg, H=21, swell=0.45, belly=0.3, top="#b5731f", mid="#e2a54a", belly_c="#f7dca6", fin="#e9b467",
             seed=59, eye_r=5, iris="#d9a441", scales=False, outline="#6b4210")
    svg.add(f.draw(98, 70, 148, angle=-2, marks=marks))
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


# --- water-condition pages -----------------------------------------------

def surface_scene(svg, sy, water=("#b8e4f5", "#4fa8d6"), sky=("#fbfdff", "#e3f2fa")):
    w, h = svg.w, svg.h
    svg.add(rect(0, 0, w, h, rx=6, fill=svg.lin([(0, sky[0]), (1, sky[1])])))
    pts = [(0, sy)] + [(w * i / 10, sy + (1.6 if i % 2 else -1.6)) for i in range(1, 10)] + [(w, sy)]
    d = smooth(pts, closed=False) + f" L{num(w)},{num(h - 6)} Q{num(w)},{num(h)} {num(w - 6)},{num(h)} L6,{num(h)} Q0,{num(h)} 0,{num(h - 6)} Z"
    svg.add(path(d, fill=svg.lin([(0, water[0]), (1, water[1])])))
    svg.add(path(smooth(pts, closed=False), fill="none", stroke="#ffffff", stroke_width=1.6, stroke_opacity=0.9))


def ripple(svg, x, y, r):
    for k in (1, 1.7):
        svg.add(ellipse(x, y, r * k, r * k * 0.28, fill="none", stroke="#ffffff", stroke_width=1, stroke_opacity=0.8 / k))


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


def wisp(svg, x, y, hgt, colour, width=3, lean=12, rng=None):
    rng = rng or svg.rng
    pts = [(x, y)]
    for i in range(1, 5):
        pts.append((x + lean * i / 4 + rng.uniform(-5, 5) * (1 if i % 2 else -1), y - hgt * i / 4))
    svg.add(path(smooth(pts, closed=False), fill="none", stroke=colour, stroke_width=width, stroke_linecap="round", stroke_opacity=0.65))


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
    plant(svg, 196, 210, 90, "#2fa86b", 4)
    rng = random.Random(83)
    # rust seeping from a metal bracket and a dropped bolt
    for i in range(9):
        svg.add(path(blob(50 + i * 3 + rng.uniform(-4, 4), 70 + i * 14, 9 + i * 1.6, rng, n=8, wobble=0.3),
                     fill="#c0692a", fill_opacity=0.13 + 0.02 * (9 - i)))
    for i in range(5):
        svg.add(path(blob(168 - i * 6, 200 - i * 11, 7 + i * 2, rng, n=8, wobble=0.3), fill="#a6582a", fill_opacity=0.16))
    svg.add(path("M30,34 H70 V44 H40 V108 H30 Z", fill=svg.lin([(0, "#9a5a2a"), (1, "#6e3c18")], 0, 0, 1, 0), stroke="#4a2a10", stroke_width=1))
    for _ in range(14):
        svg.add(circle(rng.uniform(31, 39), rng.uniform(46, 104), rng.uniform(0.8, 2), fill="#d9803a", fill_opacity=0.8))
    svg.add(bolt(35, 60, 1.0))
    svg.add(bolt(35, 92, 1.0))
    svg.add(bolt(58, 39, 0.8))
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



# --- husbandry pages ---------------------------------------------------------

def room_bg(svg, floor_y, wall=("#f4f9fb", "#dde9ef"), floor=("#d6dfe4", "#b9c7cf")):
    w, h = svg.w, svg.h
    svg.add(rect(0, 0, w, h, rx=6, fill=svg.lin([(0, wall[0]), (1, wall[1])])))
    svg.add(path(f"M0,{num(floor_y)} H{num(w)} V{num(h - 6)} Q{num(w)},{num(h)} {num(w - 6)},{num(h)} H6 Q0,{num(h)} 0,{num(h - 6)} Z",
                 fill=svg.lin([(0, floor[0]), (1, floor[1])])))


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
    for i, x in enumerate((44, 68, 92)):
        wisp(svg, x, 86, 40 + i * 6, "#c7d3da", width=3, lean=10 + i * 4)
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



# ---------------------------------------------------------------------------
# Icons that no open icon set covers, drawn flat in the same manner as the
# emoji icons beside them (no outlines, few flat colours, dark dot eyes).

ICONS = {}


def icon(name, w=32, h=32):
    def reg(fn):
        ICONS[name] = (w, h, fn)
        return fn
    return reg


def icon_fish(svg, cx, cy, length, body, fin, H=22.0, p=6.0, belly=0.0, swell=0.0, flip=False, angle=0.0,
              tail="fork", ragged=None, marks=None, eye="#1c1c1c", eye_r=None, hump=0.0, m=0.38):
    b = Body(H=H, p=p, belly=belly, swell=swell, hump=hump, m=m)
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


def write_all(root):
    jobs = [(os.path.join("pictures", name), drawing) for name, drawing in PICTURES.items()]
    jobs += [(os.path.join("icons", name), drawing) for name, drawing in ICONS.items()]
    for rel, (w, h, fn) in jobs:
        svg = Svg(os.path.basename(rel), w, h)
        fn(svg)
        out = os.path.join(root, rel + ".svg")
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with open(out, "w", encoding="utf-8") as fh:
            fh.write(svg.text())


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "resources")
    write_all(os.path.normpath(root))
