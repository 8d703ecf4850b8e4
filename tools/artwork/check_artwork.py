#!/usr/bin/env python3
"""Checks the artwork in resources/ before it goes into the program.

Every picture and icon the screens load must exist, be well-formed SVG with a
usable viewBox of the right shape, stay inside what Qt Svg draws, and be
listed in resources/ICONS.md.  Stray files are reported too, since they would
be shipped without a credit.

Usage: python3 tools/artwork/check_artwork.py [resources-dir]
Exit status 1 when anything is wrong.
"""

import os
import re
import sys
import xml.etree.ElementTree as ET

# Picture boxes of the topic screens, in pixels (15 twips to a pixel).
PICTURES = {
    "ich": (204, 204), "in_pa1": (204, 162), "hebrakang": (204, 202), "blood": (204, 154),
    "pingsai": (204, 151), "mucus": (193, 204), "cyst": (204, 154), "hebpla": (204, 136),
    "madpla": (204, 195), "nonsamor": (204, 130), "hith": (204, 168), "toadan": (204, 154),
    "wound": (204, 140), "finrot": (204, 146), "stomach": (204, 148),
    "parasitbaimai": (220, 154), "parasittaogom": (204, 240), "parasittoanam": (136, 209),
    "tb": (204, 154), "dropsy": (204, 154),
    "oxygen": (239, 254), "cl": (254, 254), "ph": (184, 204), "metal": (239, 254),
    "poison": (254, 221), "temp": (242, 254), "fat": (254, 205), "air_bubble": (249, 254),
    "vitamin": (254, 170),
    "water": (254, 191), "setfish": (254, 191), "beware": (159, 191), "filter": (204, 204),
    "exwater": (248, 254), "nacl": (254, 240),
}

TOPICS = ["ich", "in_pa1", "mucus", "hebrakang", "pingsai", "hebpla", "madpla", "nonsamor", "blood",
          "cyst", "parasitbaimai", "parasittaogom", "parasittoanam", "hith", "toadan", "wound", "finrot",
          "stomach", "dropsy", "tb", "aquarium_cal", "qpond_cal", "circle_cal", "water", "setfish",
          "beware", "filter", "exwater", "nacl", "oxygen", "cl", "ph", "metal", "poison", "temp", "fat",
          "air_bubble", "vitamin"]

ICONS = {f"icons/topics/{t}.svg": (1, 1) for t in TOPICS}
ICONS.update({f"icons/frames/frame{i}.svg": (1, 1) for i in range(1, 8)})
ICONS.update({f"icons/{n}.svg": (1, 1) for n in ("window", "analyze", "back", "go", "about", "contact", "update")})
ICONS["icons/bullet.svg"] = (315, 225)  # the bullet box in twips

EXPECTED = dict(ICONS)
EXPECTED.update({f"pictures/{n}.svg": size for n, size in PICTURES.items()})

SVG_NS = "{http://www.w3.org/2000/svg}"
FORBIDDEN_TAGS = {"filter", "mask", "clipPath", "text", "style", "image", "foreignObject", "pattern", "script"}
FORBIDDEN_ATTRS = {"clip-path", "mask", "filter", "style"}


def check_file(full, ratio):
    problems = []
    with open(full, encoding="utf-8") as fh:
        text = fh.read()
    if "currentColor" in text:
        problems.append("uses currentColor, which Qt Svg leaves black")
    try:
        root = ET.fromstring(text)
    except ET.ParseError as e:
        return [f"not well-formed XML: {e}"]
    if root.tag != SVG_NS + "svg":
        return [f"root element is {root.tag}, not an SVG svg element"]
    vb = root.get("viewBox", "").replace(",", " ").split()
    try:
        _, _, w, h = (float(v) for v in vb)
    except ValueError:
        return ["missing or malformed viewBox"]
    if w <= 0 or h <= 0:
        problems.append(f"empty viewBox {root.get('viewBox')}")
    elif abs((w / h) / (ratio[0] / ratio[1]) - 1) > 0.01:
        problems.append(f"viewBox {w:g}x{h:g} does not have the {ratio[0]}:{ratio[1]} shape of its box")
    ids = set()
    refs = []
    for node in root.iter():
        tag = node.tag.replace(SVG_NS, "")
        if tag in FORBIDDEN_TAGS:
            problems.append(f"uses <{tag}>")
        for k, v in node.attrib.items():
            if k in FORBIDDEN_ATTRS:
                problems.append(f"uses the {k} attribute")
            if k == "id":
                ids.add(v)
            refs += re.findall(r"url\(#([^)]+)\)", v)
            if k.endswith("href") and v.startswith("#"):
                refs.append(v[1:])
    for r in sorted(set(refs) - ids):
        problems.append(f"refers to #{r}, which is not defined")
    if len(list(root)) == 0:
        problems.append("draws nothing")
    return problems


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    res = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "resources"))
    failures = 0
    try:
        with open(os.path.join(res, "ICONS.md"), encoding="utf-8") as fh:
            credits = fh.read()
    except OSError:
        credits = None
        print("ICONS.md: missing")
        failures += 1
    for rel, ratio in sorted(EXPECTED.items()):
        full = os.path.join(res, rel)
        if not os.path.exists(full):
            print(f"{rel}: missing")
            failures += 1
            continue
        problems = check_file(full, ratio)
        if credits is not None and f"`{rel}`" not in credits:
            problems.append("not listed in ICONS.md")
        for p in problems:
            print(f"{rel}: {p}")
        failures += bool(problems)
    for sub in ("icons", "pictures"):
        for dirpath, _, files in os.walk(os.path.join(res, sub)):
            for f in files:
                rel = os.path.relpath(os.path.join(dirpath, f), res).replace(os.sep, "/")
                if rel not in EXPECTED:
                    print(f"{rel}: not used by any screen")
                    failures += 1
    print(f"artwork: {len(EXPECTED) - min(failures, len(EXPECTED))} of {len(EXPECTED)} files fine, {failures} with problems")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
