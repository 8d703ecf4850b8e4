"""SVG building blocks shared by every drawing: elements, paths, colours,
the document with its gradients, stroke lettering and the two registries."""

import math
import random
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
# Pictures of the topic screens.  Sizes are the picture boxes in pixels.

PICTURES = {}


def picture(name, w, h):
    def reg(fn):
        PICTURES[name] = (w, h, fn)
        return fn
    return reg


ICONS = {}


def icon(name, w=32, h=32):
    def reg(fn):
        ICONS[name] = (w, h, fn)
        return fn
    return reg
