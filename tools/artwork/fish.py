"""The one parametric side-view fish every picture draws, with its body
shape, fins, scales and eye; diseases add their signs through `marks`."""

import math
import random

from svgkit import *

# ---------------------------------------------------------------------------
# The fish.  Drawn in its own frame: snout at x=-50, tail root at x=26,
# tail fin up to about x=53 (x=68 for a veil tail), facing left; y down.

X0, X1 = -50.0, 28.0
OUTLINE = "#26364a"


class Body:
    def __init__(self, H=20.0, p=5.5, m=0.38, belly=0.0, swell=0.0, sunk=0.0,
                 camber=0.0, back=1.0, hump=0.0, belly_w=0.2, oval=0.0):
        self.H, self.p, self.m = H, p, m
        self.belly, self.swell, self.sunk = belly, swell, sunk
        self.camber, self.back, self.hump = camber, back, hump
        self.belly_w, self.oval = belly_w, oval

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
        h *= 1 + self.swell * math.exp(-((u - 0.45) / 0.3) ** 2)
        if self.oval:
            # toward an egg shape: a body swollen all round, not a diamond
            c, top = 0.45, H * (1 + self.swell)
            if u < c:
                e = top * math.sqrt(max(0.0, 1 - ((c - u) / c) ** 2)) ** 0.8
            else:
                e = p + (top - p) * math.sqrt(max(0.0, 1 - ((u - c) / (1 - c)) ** 2))
            h = lerp(h, e, self.oval)
        return h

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
        h += self.belly * self.H * math.exp(-((u - 0.48) / self.belly_w) ** 2)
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
                                            "camber", "back", "hump", "belly_w", "oval") if k in o})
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
            # raked back from a tall front ray, as a real dorsal fin stands
            d_edge = [(-9, b.top(-9) - 0.52 * H), (-2, b.top(-2) - 0.56 * H), (6, b.top(6) - 0.42 * H),
                      (13, b.top(13) - 0.22 * H)]
            xa, xb = -14, 16
        dors = None
        if d_edge:
            dors = ([(xa, b.top(xa) + 2)] + d_edge + [(xb, b.top(xb) + 2)], (lerp(xa, xb, 0.5), b.top(0)))
        a_len = o.get("anal", 1.0)
        anal = ([(6, b.bot(6) - 2), (13, b.bot(13) + 0.3 * H * a_len), (20, b.bot(20) + 0.26 * H * a_len),
                 (22, b.bot(22) - 1)], (13, b.bot(13)))
        pelv = ([(-18, b.bot(-18) - 2), (-9, b.bot(-10) + 0.32 * H * a_len), (-9, b.bot(-9) - 1)],
                (-13, b.bot(-13)))
        return tail_f, dors, anal, pelv

    def fin(self, pts, centre, colour, rays=True, notched=False):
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
        elif notched:
            # a spiny fin: each ray stands out at the edge, the membrane dips
            # between rays, so the fin never reads as a second rounded back
            edge = []
            for i, (x, y) in enumerate(jagged(full_edge, random.Random(1), 0, centre, n=3)):
                k = 0.0 if i % 2 == 0 else 0.22
                edge.append((lerp(x, centre[0], k * 0.4), lerp(y, centre[1], k)))
            d = smooth([pts[0]] + edge + [pts[-1]], k=0.55)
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
            out += self.fin(*dors, o.get("dorsal_c", mix(fin_c, "#ffffff", 0.3)), notched=True)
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
