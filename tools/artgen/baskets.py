#!/usr/bin/env python3
"""Draws the fifty shop baskets the beekeeper can carry (basket_00 is the one every
player owns from the start). The names in BASKETS are the shop titles; the sprite
manifest takes them from here.

Each basket is put together from a few parts: a body shape, two body colours, a
pattern clipped to the body, a rim, a handle and an optional finishing touch (bow,
gem, gold band, leaves, sparkles, crown). The table BASKETS lists the fifty
combinations by hand so every one looks distinct; the drawing code below knows
nothing about any single basket.

All baskets share one frame: 100 x 72 SVG units, the rim's top edge at y = 20, so any
basket can replace any other at the beekeeper's hands without moving.

Python 3 standard library only.
Usage: python3 tools/artgen/baskets.py [output folder, default the one in this repository]
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from paths import SPRITES  # noqa: E402

OUTLINE = "#5a3a1e"
W, H = 100, 72

SHAPES = {
    "bowl": "M6 24 H94 C94 50 80 68 50 68 C20 68 6 50 6 24 Z",
    "bucket": "M8 24 H92 L82 68 H18 Z",
    "tub": "M8 24 H92 V56 Q92 68 80 68 H20 Q8 68 8 56 Z",
    "pot": "M16 24 H84 C100 34 98 62 80 68 H20 C2 62 0 34 16 24 Z",
    "box": "M10 24 H90 V66 Q90 68 88 68 H12 Q10 68 10 66 Z",
}

# name, shape, light colour, dark colour, pattern, pattern colour, rim colour, handle, extra
BASKETS = [
    ("Classic Wicker", "bowl", "#d9a25a", "#a8692c", "weave", "#8a5424", "#b8793a", "arc", None),
    ("Meadow Green", "bowl", "#9be05a", "#5fa83a", "weave", "#3f7f2a", "#7cc04a", "arc", None),
    ("Sky Stripes", "tub", "#bfe9ff", "#6cc4f0", "stripes", "#ffffff", "#3a8fc4", "arc", None),
    ("Cherry Dots", "bowl", "#ff7a6a", "#d8321f", "dots", "#ffffff", "#b71c1c", "arc", None),
    ("Honeycomb", "pot", "#ffd54a", "#f29a00", "honeycomb", "#c77800", "#e09a00", "ears", None),
    ("Sweetheart", "bowl", "#ffb3c8", "#ff6f91", "hearts", "#ffffff", "#d94c70", "arc", "bow"),
    ("Starry Night", "tub", "#4a5ab8", "#26307a", "stars", "#ffe56b", "#1b2258", "arc", None),
    ("Golden Weave", "bowl", "#ffe27a", "#e0a800", "weave", "#b88400", "#ffd23c", "arc", "goldband"),
    ("Lavender Field", "bucket", "#d9c2ff", "#a57ee8", "flowers", "#ffffff", "#7c55c8", "arc", None),
    ("Minty Check", "box", "#c8f5dc", "#7fd8a8", "checker", "#4fb884", "#3a9c6a", "arc", None),
    ("Tangerine Zigzag", "bucket", "#ffc27a", "#ff8a2a", "zigzag", "#ffffff", "#d86a10", "arc", None),
    ("Sunflower", "bowl", "#ffe56b", "#ffc93c", "flowers", "#8a5424", "#6e9c2a", "arc", "leaves"),
    ("Ocean Waves", "tub", "#8fd3ff", "#2f8fd8", "waves", "#e6f8ff", "#1f6aa8", "arc", None),
    ("Berry Jam", "pot", "#c86ab8", "#8a2e7a", "dots", "#ff8fb1", "#6a1e5e", "ears", None),
    ("Royal Gold", "pot", "#ffe98a", "#e0a800", "diamonds", "#fff6c8", "#c78a00", "ears", "crown"),
    ("Ladybird", "bowl", "#ff5a4a", "#c8281a", "bigdots", "#2b1a12", "#2b1a12", "arc", None),
    ("Forest Camp", "box", "#8ab85a", "#4e7a2e", "checker", "#3a5a22", "#8a5424", "arc", None),
    ("Candy Cane", "bucket", "#ffffff", "#ffe0e6", "vstripes", "#e94b3c", "#e94b3c", "arc", "bow"),
    ("Bumble Stripe", "tub", "#ffd23c", "#f2a800", "stripes", "#3b2410", "#3b2410", "arc", None),
    ("Snow Flake", "bowl", "#f4fbff", "#bfe3f5", "sparkles", "#8fc8ea", "#8fc8ea", "arc", "sparkle"),
    ("Pumpkin Patch", "pot", "#ffa64a", "#e06a10", "vstripes", "#c8560a", "#5fa83a", "none", "leaves"),
    ("Bubblegum", "tub", "#ffc2e0", "#ff8ac8", "dots", "#ffffff", "#e860a8", "arc", None),
    ("Midnight Hearts", "bowl", "#5a3a8a", "#2e1a52", "hearts", "#ff8fb1", "#20123a", "arc", None),
    ("Lemonade", "bucket", "#fff6a0", "#ffe03c", "stripes", "#ffffff", "#e0b800", "arc", None),
    ("Rustic Crate", "box", "#d9a25a", "#a8692c", "planks", "#7a4a1f", "#7a4a1f", "none", None),
    ("Jade Temple", "pot", "#7fe0b8", "#2fa878", "diamonds", "#e6fff4", "#1f7a56", "ears", "goldband"),
    ("Rainbow", "tub", "#ffffff", "#f0f0f0", "rainbow", None, "#7c55c8", "arc", None),
    ("Clover Luck", "bowl", "#b5e86b", "#6dbb43", "clovers", "#2e7d32", "#4e8a2a", "arc", None),
    ("Fire Opal", "bucket", "#ffb05a", "#e8402a", "zigzag", "#ffe56b", "#a81e10", "arc", "gem"),
    ("Blueberry", "bowl", "#8aa8ff", "#4a5ae8", "bigdots", "#2a2e9a", "#2a2e9a", "arc", "leaves"),
    ("Picnic Check", "box", "#ffffff", "#ffe0e0", "checker", "#e94b3c", "#c8281a", "arc", None),
    ("Moonlight", "tub", "#3a4a7a", "#1e2748", "moons", "#fff3b0", "#141a33", "arc", "sparkle"),
    ("Peach Blossom", "pot", "#ffd8c2", "#ffa88a", "flowers", "#ff6f91", "#e0785a", "ears", "bow"),
    ("Chocolate Swirl", "bowl", "#a8693a", "#6e3e1a", "waves", "#e2b07a", "#4a2810", "arc", None),
    ("Arctic Honeycomb", "tub", "#e6f8ff", "#9fd8f5", "honeycomb", "#5aaee0", "#3a8fc4", "arc", None),
    ("Cactus Bloom", "bucket", "#9be0a0", "#4fae64", "vstripes", "#2e7d44", "#e860a8", "arc", "flower"),
    ("Grape Vine", "bowl", "#b48cff", "#7c55c8", "bigdots", "#5a2ea0", "#5fa83a", "arc", "leaves"),
    ("Champion Cup", "pot", "#fff0a0", "#ffc400", "stars", "#ffffff", "#c78a00", "ears", "crown"),
    ("Watermelon", "bowl", "#ff7a8a", "#e8405a", "seeds", "#2b1a12", "#4fae44", "none", None),
    ("Denim Patch", "box", "#6a94d8", "#3a5aa8", "stitches", "#ffe56b", "#2a3f7a", "arc", None),
    ("Coral Reef", "tub", "#ffb0a0", "#ff7a6a", "waves", "#ffffff", "#e0503a", "arc", "gem"),
    ("Emerald Weave", "bowl", "#5ed890", "#1f9a5a", "weave", "#137040", "#ffd23c", "arc", "goldband"),
    ("Sunset Stripes", "bucket", "#ffd56b", "#ff7a4a", "rainbowwarm", None, "#c8401a", "arc", None),
    ("Polar Star", "tub", "#ffffff", "#dfe8f0", "stars", "#4a8ad8", "#2a5aa8", "arc", None),
    ("Bee Buddies", "pot", "#ffe56b", "#ffc93c", "bees", None, "#5a3a1e", "ears", None),
    ("Rose Garden", "bowl", "#fff0f4", "#ffc8d6", "roses", "#e8405a", "#4fae44", "arc", "leaves"),
    ("Galaxy", "tub", "#6a3aa8", "#1e1050", "galaxy", "#ffffff", "#120a30", "arc", "sparkle"),
    ("Treasure Chest", "box", "#b8793a", "#7a4a1f", "planks", "#5a3a1e", "#ffd23c", "none", "gem"),
    ("Queen Bee", "pot", "#ffd23c", "#e09a00", "honeycomb", "#fff3a0", "#7a2e8a", "ears", "crown"),
    ("Golden Hive", "bowl", "#fff3a0", "#ffc400", "honeycomb", "#ffffff", "#ffd23c", "arc", "sparkle"),
]


def star(cx, cy, r, fill, stroke=None):
    pts = []
    for i in range(10):
        a = math.radians(-90 + i * 36)
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + math.cos(a) * rr:.1f},{cy + math.sin(a) * rr:.1f}")
    s = f' stroke="{stroke}" stroke-width="1"' if stroke else ""
    return f'<polygon points="{" ".join(pts)}" fill="{fill}"{s} stroke-linejoin="round"/>'


def heart(cx, cy, r, fill):
    return (f'<path d="M{cx} {cy + r} C{cx - r * 1.6} {cy - r * 0.2} {cx - r * 0.8} {cy - r * 1.4} {cx} {cy - r * 0.5} '
            f'C{cx + r * 0.8} {cy - r * 1.4} {cx + r * 1.6} {cy - r * 0.2} {cx} {cy + r} Z" fill="{fill}"/>')


def flower(cx, cy, r, fill, centre="#ffc93c"):
    petals = "".join(f'<circle cx="{cx + math.cos(math.radians(a)) * r:.1f}" cy="{cy + math.sin(math.radians(a)) * r:.1f}" r="{r * 0.75:.1f}"/>'
                     for a in (0, 72, 144, 216, 288))
    return f'<g fill="{fill}">{petals}</g><circle cx="{cx}" cy="{cy}" r="{r * 0.6:.1f}" fill="{centre}"/>'


def grid(step_x, step_y, offset_rows=True, y0=26, x0=4):
    y, row = y0, 0
    while y < H + step_y:
        x = x0 + (step_x / 2 if offset_rows and row % 2 else 0)
        while x < W + step_x:
            yield x, y
            x += step_x
        y += step_y
        row += 1


def pattern(kind, c):
    p = []
    if kind == "weave":
        for row, y in enumerate(range(26, 72, 8)):
            for x in range(-10 + (row % 2) * 10, 110, 20):
                p.append(f'<rect x="{x + 1}" y="{y + 1}" width="18" height="6" rx="3" fill="{c}" opacity="0.55"/>')
        for x in range(10, 100, 20):
            p.append(f'<path d="M{x} 24 V70" stroke="{c}" stroke-width="2" opacity="0.4"/>')
    elif kind == "stripes":
        for y in range(30, 72, 12):
            p.append(f'<rect x="0" y="{y}" width="100" height="5" fill="{c}" opacity="0.9"/>')
    elif kind == "vstripes":
        for x in range(6, 100, 14):
            p.append(f'<rect x="{x}" y="20" width="6" height="52" fill="{c}" transform="skewX(-12)"/>')
    elif kind == "dots":
        p += [f'<circle cx="{x:.1f}" cy="{y:.1f}" r="2.6" fill="{c}"/>' for x, y in grid(12, 10, y0=32)]
    elif kind == "bigdots":
        p += [f'<circle cx="{x:.1f}" cy="{y:.1f}" r="5" fill="{c}"/>' for x, y in grid(24, 16, y0=36, x0=14)]
    elif kind == "stars":
        p += [star(x, y, 4.5, c) for x, y in grid(16, 13, y0=34, x0=10)]
    elif kind == "hearts":
        p += [heart(x, y, 3.6, c) for x, y in grid(16, 13, y0=33, x0=10)]
    elif kind == "honeycomb":
        r = 6.0
        dx, dy = r * math.sqrt(3), r * 1.5
        for x, y in grid(dx, dy, y0=28, x0=0):
            pts = " ".join(f"{x + math.cos(math.radians(30 + 60 * i)) * r:.1f},{y + math.sin(math.radians(30 + 60 * i)) * r:.1f}" for i in range(6))
            p.append(f'<polygon points="{pts}" fill="none" stroke="{c}" stroke-width="1.8"/>')
    elif kind == "zigzag":
        for y in range(32, 72, 12):
            pts = " ".join(f"{x},{y + (4 if (x // 8) % 2 else -4)}" for x in range(-8, 112, 8))
            p.append(f'<polyline points="{pts}" fill="none" stroke="{c}" stroke-width="3.5" stroke-linejoin="round"/>')
    elif kind == "checker":
        for row, y in enumerate(range(24, 72, 8)):
            for x in range(row % 2 * 8, 104, 16):
                p.append(f'<rect x="{x}" y="{y}" width="8" height="8" fill="{c}" opacity="0.75"/>')
    elif kind == "flowers":
        p += [flower(x, y, 3.2, c) for x, y in grid(20, 15, y0=36, x0=12)]
    elif kind == "waves":
        for y in range(32, 74, 10):
            d = f"M-10 {y} " + " ".join(f"q5 -5 10 0 t10 0" for _ in range(6))
            p.append(f'<path d="{d}" fill="none" stroke="{c}" stroke-width="3" stroke-linecap="round"/>')
    elif kind == "diamonds":
        for x, y in grid(16, 14, y0=34, x0=8):
            p.append(f'<path d="M{x} {y - 6} L{x + 5} {y} L{x} {y + 6} L{x - 5} {y} Z" fill="{c}" opacity="0.85"/>')
    elif kind == "planks":
        for y in range(36, 72, 12):
            p.append(f'<path d="M0 {y} H100" stroke="{c}" stroke-width="2.5"/>')
        for x, y in ((16, 30), (84, 30), (16, 62), (84, 62)):
            p.append(f'<circle cx="{x}" cy="{y}" r="2" fill="{c}"/>')
    elif kind == "rainbow":
        for i, col in enumerate(("#e94b3c", "#ff9a2a", "#ffd23c", "#5fc44a", "#3a9ce8", "#8a5ae8")):
            p.append(f'<rect x="0" y="{26 + i * 7.5}" width="100" height="7.5" fill="{col}"/>')
    elif kind == "rainbowwarm":
        for i, col in enumerate(("#ffe56b", "#ffc23a", "#ff9a3a", "#ff6a4a", "#e8405a", "#b8306a")):
            p.append(f'<rect x="0" y="{26 + i * 7.5}" width="100" height="7.5" fill="{col}"/>')
    elif kind == "clovers":
        for x, y in grid(22, 16, y0=36, x0=12):
            p.append(f'<g fill="{c}">' + "".join(heart(x + dx, y + dy, 2.6, c) for dx, dy in ((0, -3), (3, 0), (0, 3), (-3, 0))) + "</g>")
    elif kind == "sparkles":
        for x, y in grid(18, 14, y0=34, x0=10):
            p.append(f'<path d="M{x} {y - 5} L{x + 1.5} {y - 1.5} L{x + 5} {y} L{x + 1.5} {y + 1.5} L{x} {y + 5} L{x - 1.5} {y + 1.5} '
                     f'L{x - 5} {y} L{x - 1.5} {y - 1.5} Z" fill="{c}"/>')
    elif kind == "moons":
        for x, y in grid(22, 16, y0=36, x0=12):
            p.append(f'<path d="M{x + 2} {y - 5} A5.5 5.5 0 1 0 {x + 2} {y + 5} A4 4 0 1 1 {x + 2} {y - 5} Z" fill="{c}"/>')
    elif kind == "seeds":
        for x, y in grid(14, 11, y0=34, x0=8):
            p.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="1.6" ry="2.8" fill="{c}"/>')
    elif kind == "stitches":
        p.append(f'<rect x="20" y="34" width="26" height="22" rx="3" fill="#8ab0ec" stroke="{c}" stroke-width="1.8" stroke-dasharray="3 2"/>')
        for y in (30, 64):
            p.append(f'<path d="M0 {y} H100" stroke="{c}" stroke-width="1.8" stroke-dasharray="4 3"/>')
    elif kind == "bees":
        for x, y in grid(26, 18, y0=38, x0=14):
            p.append(f'<ellipse cx="{x}" cy="{y}" rx="6" ry="4.5" fill="#ffd23c" stroke="{OUTLINE}" stroke-width="1.5"/>'
                     f'<path d="M{x - 1} {y - 4} V{y + 4} M{x + 2.5} {y - 4} V{y + 4}" stroke="{OUTLINE}" stroke-width="1.8"/>'
                     f'<ellipse cx="{x - 1}" cy="{y - 6}" rx="3" ry="2" fill="#ffffff" stroke="{OUTLINE}" stroke-width="1"/>')
    elif kind == "roses":
        for x, y in grid(22, 16, y0=36, x0=12):
            p.append(f'<circle cx="{x}" cy="{y}" r="5" fill="{c}"/>'
                     f'<path d="M{x - 2.5} {y} a2.5 2.5 0 1 1 2.5 2.5" fill="none" stroke="#ffffff" stroke-width="1.2" opacity="0.8"/>')
    elif kind == "galaxy":
        p.append('<ellipse cx="40" cy="46" rx="30" ry="10" fill="#b46ae8" opacity="0.45" transform="rotate(-15 40 46)"/>')
        for x, y, r in ((20, 34, 1.4), (70, 32, 1.8), (50, 56, 1.2), (84, 54, 1.5), (30, 60, 1.0), (60, 42, 1.0), (14, 48, 1.2)):
            p.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}"/>')
        p.append(star(78, 42, 4, "#ffe56b"))
    return "".join(p)


def handle(kind, rim):
    if kind == "arc":
        d = "M16 24 C16 -4 84 -4 84 24"
        return (f'<path d="{d}" fill="none" stroke="{OUTLINE}" stroke-width="9" stroke-linecap="round"/>'
                f'<path d="{d}" fill="none" stroke="{rim}" stroke-width="4.5" stroke-linecap="round"/>')
    if kind == "ears":
        # two small loop handles standing on the rim, one at each end
        return "".join(f'<path d="M{x} 22 c0 -16 22 -16 22 0" fill="none" stroke="{OUTLINE}" stroke-width="8" stroke-linecap="round"/>'
                       f'<path d="M{x} 22 c0 -16 22 -16 22 0" fill="none" stroke="{rim}" stroke-width="4" stroke-linecap="round"/>'
                       for x in (10, 68))
    return ""


def extra(kind):
    if kind == "bow":
        return ('<path d="M26 24 l-12 -7 v14 z M26 24 l12 -7 v14 z" fill="#ff6f91" stroke="#5a3a1e" stroke-width="2" stroke-linejoin="round"/>'
                '<circle cx="26" cy="24" r="3.5" fill="#ff9ab5" stroke="#5a3a1e" stroke-width="2"/>')
    if kind == "gem":
        return ('<path d="M50 36 l8 7 l-8 11 l-8 -11 z" fill="#4ae0e8" stroke="#1e6a7a" stroke-width="2" stroke-linejoin="round"/>'
                '<path d="M50 36 l-3 7 h11" fill="none" stroke="#ffffff" stroke-width="1.5" opacity="0.8"/>')
    if kind == "goldband":
        return ""  # drawn with the body, see basket()
    if kind == "leaves":
        return ('<path d="M70 22 q10 -12 22 -8 q-8 12 -22 8 z M70 22 q-2 -14 8 -20 q4 12 -8 20 z" fill="#7ccf4a" stroke="#2e7d32" '
                'stroke-width="2" stroke-linejoin="round"/>')
    if kind == "sparkle":
        return ('<path d="M88 4 q1 7 8 8 q-7 1 -8 8 q-1 -7 -8 -8 q7 -1 8 -8 z" fill="#ffffff" stroke="#ffd23c" stroke-width="1.5"/>'
                '<path d="M10 36 q0.7 4 4.5 4.5 q-3.8 0.5 -4.5 4.5 q-0.7 -4 -4.5 -4.5 q3.8 -0.5 4.5 -4.5 z" fill="#ffffff" stroke="#ffd23c" stroke-width="1"/>')
    if kind == "crown":
        return ('<path d="M38 18 l4 -14 l8 8 l8 -8 l4 14 z" fill="#ffd23c" stroke="#5a3a1e" stroke-width="2.2" stroke-linejoin="round"/>'
                '<circle cx="50" cy="13" r="2" fill="#e94b3c"/>')
    if kind == "flower":
        return flower(80, 22, 4.2, "#ff8ac8", "#ffe56b").replace('<g fill', '<g stroke="#5a3a1e" stroke-width="1" fill')
    return ""


def basket(entry):
    name, shape, light, dark, pat, pat_color, rim, handle_kind, extra_kind = entry
    body = SHAPES[shape]
    out = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
        "<defs>",
        f'<linearGradient id="body" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{light}"/>'
        f'<stop offset="1" stop-color="{dark}"/></linearGradient>',
        f'<clipPath id="clip"><path d="{body}"/></clipPath>',
        "</defs>",
        handle(handle_kind, rim),
        # inside of the basket, seen over the front rim
        f'<ellipse cx="50" cy="23" rx="42" ry="6" fill="#3b2410" stroke="{OUTLINE}" stroke-width="3"/>',
        f'<path d="{body}" fill="url(#body)"/>',
        '<g clip-path="url(#clip)">',
        pattern(pat, pat_color),
        '<path d="M0 58 Q50 76 100 58 V74 H0 Z" fill="#000000" opacity="0.12"/>',
    ]
    if extra_kind == "goldband":
        out.append('<rect x="0" y="58" width="100" height="6" fill="#ffd23c" stroke="#b88400" stroke-width="1.5"/>')
    out += [
        "</g>",
        f'<path d="{body}" fill="none" stroke="{OUTLINE}" stroke-width="3.5" stroke-linejoin="round"/>',
        f'<rect x="3" y="19" width="94" height="10" rx="5" fill="{rim}" stroke="{OUTLINE}" stroke-width="3"/>',
        '<rect x="9" y="21" width="36" height="2.5" rx="1.2" fill="#ffffff" opacity="0.5"/>',
        extra(extra_kind),
        "</svg>",
    ]
    return "\n".join(x for x in out if x) + "\n"


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(SPRITES, "actors", "baskets")
    os.makedirs(out, exist_ok=True)
    assert len(BASKETS) == 50, len(BASKETS)
    for i, entry in enumerate(BASKETS):
        with open(os.path.join(out, f"basket_{i:02d}.svg"), "w") as f:
            f.write(basket(entry))


if __name__ == "__main__":
    main()
