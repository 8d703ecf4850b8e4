#!/usr/bin/env python3
"""Draws Tarnovel's topic pictures and the icons that no icon set covers.

Everything is plain SVG that Qt Svg renders (SVG Tiny 1.2 subset): shapes,
paths, gradients, groups, transforms and opacity.  No filters, masks, clip
paths, CSS or text elements; the few Latin labels are drawn as strokes.

Usage: python3 tools/artwork/make_pictures.py [resources-dir]
The output is deterministic, so re-running it gives the same files.
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the tree free of __pycache__

from svgkit import ICONS, PICTURES, Svg  # noqa: E402
import pictures_fish  # noqa: E402,F401  each family registers its drawings
import pictures_micro  # noqa: E402,F401
import pictures_water  # noqa: E402,F401
import pictures_tanks  # noqa: E402,F401
import icons  # noqa: E402,F401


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
