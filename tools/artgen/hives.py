#!/usr/bin/env python3
"""Draws the hanging beehive in its looks: whole, cracked (minor damage), broken
(severe damage, one hit point left) and regrowing (a fresh, glowing wax hive).

The hive hangs from a short stalk at the top centre of the picture: that point is the
hive's position in the garden.

Usage: python3 tools/artgen/hives.py [output folder, default the one in this repository]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from paths import SPRITES  # noqa: E402

OUTLINE = "#5a3a1e"
W, H = 140, 170

# The skep: a dome of stacked straw bands.
DOME = "M70 14 C104 14 126 44 128 84 C130 118 124 146 112 160 L28 160 C16 146 10 118 12 84 C14 44 36 14 70 14 Z"
BANDS = [40, 62, 86, 110, 134]


def defs(top, bottom):
    return (
        "<defs>"
        f'<linearGradient id="straw" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="{bottom}"/>'
        f'<stop offset="0.45" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>'
        f'<clipPath id="dome"><path d="{DOME}"/></clipPath>'
        '<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff3b0" stop-opacity="0.9"/>'
        '<stop offset="1" stop-color="#ffe56b" stop-opacity="0"/></radialGradient>'
        "</defs>"
    )


def stalk():
    return (f'<path d="M70 0 C70 6 72 10 70 16" fill="none" stroke="{OUTLINE}" stroke-width="7" stroke-linecap="round"/>'
            '<path d="M70 0 C70 6 72 10 70 16" fill="none" stroke="#9a6535" stroke-width="3" stroke-linecap="round"/>')


def skep(band_color, tilt=0.0):
    parts = [f'<path d="{DOME}" fill="url(#straw)"/>', '<g clip-path="url(#dome)">']
    # each straw ring bulges: darker towards its lower edge, lit along its top
    for i, y in enumerate(BANDS):
        dy = tilt * (i - 2)
        parts.append(f'<path d="M0 {y - 9 + dy:.1f} Q70 {y + 3 + dy:.1f} 140 {y - 9 - dy:.1f} V{y + 1 - dy:.1f} '
                     f'Q70 {y + 13 + dy:.1f} 0 {y + 1 + dy:.1f} Z" fill="{band_color}" opacity="0.28"/>')
    for i, y in enumerate(BANDS):
        dy = tilt * (i - 2)
        parts.append(f'<path d="M0 {y + dy:.1f} Q70 {y + 12 + dy:.1f} 140 {y - dy:.1f}" fill="none" stroke="{band_color}" '
                     'stroke-width="5" stroke-linecap="round"/>')
        parts.append(f'<path d="M0 {y + 5 + dy:.1f} Q70 {y + 17 + dy:.1f} 140 {y + 5 - dy:.1f}" fill="none" stroke="#fff3b0" '
                     'stroke-width="2" opacity="0.6"/>')
    parts.append('<ellipse cx="44" cy="52" rx="10" ry="22" fill="#ffffff" opacity="0.35" transform="rotate(20 44 52)"/>')
    parts.append("</g>")
    parts.append(f'<path d="{DOME}" fill="none" stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round"/>')
    return "".join(parts)


def entrance():
    return (f'<path d="M52 160 Q52 134 70 134 Q88 134 88 160 Z" fill="#3b2410" stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>'
            f'<rect x="22" y="156" width="96" height="10" rx="5" fill="#c98a4b" stroke="{OUTLINE}" stroke-width="4"/>')


def drip(x, y, length):
    return (f'<path d="M{x - 6} {y} Q{x - 6} {y + length} {x} {y + length + 6} Q{x + 6} {y + length} {x + 6} {y} Z" '
            f'fill="#ffb000" stroke="#c77800" stroke-width="2"/>'
            f'<ellipse cx="{x - 2}" cy="{y + length * 0.6:.1f}" rx="1.6" ry="3" fill="#fff3b0"/>')


def crack(d, width=4):
    return (f'<path d="{d}" fill="none" stroke="#3b2410" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="#ffb000" stroke-width="{width * 0.35:.1f}" stroke-linecap="round" '
            'stroke-linejoin="round" transform="translate(1.5 0)"/>')


def svg(body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">'
            + body + "</svg>\n")


def full():
    return svg(defs("#ffd56b", "#e09a2a") + stalk() + skep("#b86e1c") + entrance()
               + '<circle cx="98" cy="70" r="5" fill="#ffffff" opacity="0.5"/>')


def cracked():
    return svg(defs("#f5c55c", "#d08a22") + stalk() + skep("#a8621a") + entrance()
               + crack("M96 28 L88 48 L100 60 L90 82", 4)
               + crack("M30 96 L44 104 L40 120", 3.5)
               + drip(90, 80, 10))


def broken():
    # A chunk torn out of the side, honey oozing, bands sagging.
    chunk = "M128 70 L106 76 L114 96 L98 108 L120 126 L130 118 Z"
    return svg(defs("#e8b452", "#bf7a1c") + stalk() + skep("#9a581a", tilt=2.5) + entrance()
               + f'<path d="{chunk}" fill="#7a4a1f" stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>'
               + '<g fill="#ffb000" stroke="#c77800" stroke-width="1.5">'
               + "".join(f'<polygon points="{x},{y - 5} {x + 4.5},{y - 2.5} {x + 4.5},{y + 2.5} {x},{y + 5} {x - 4.5},{y + 2.5} {x - 4.5},{y - 2.5}"/>'
                         for x, y in ((114, 86), (122, 98), (112, 110), (122, 116)))
               + "</g>"
               + crack("M60 18 L72 40 L58 58 L76 80 L64 100", 5)
               + crack("M24 70 L40 84 L30 100 L44 116", 4)
               + drip(66, 100, 16) + drip(112, 124, 20) + drip(38, 116, 8))


def regrow():
    # Fresh pale wax with a soft glow and sparkles: the look of a hive growing back.
    sparkle = lambda x, y, r: (f'<path d="M{x} {y - r} Q{x} {y} {x + r} {y} Q{x} {y} {x} {y + r} Q{x} {y} {x - r} {y} Q{x} {y} {x} {y - r} Z" '
                               'fill="#ffffff" stroke="#ffd23c" stroke-width="1.5"/>')
    return svg(defs("#fff3b0", "#ffd56b")
               + '<ellipse cx="70" cy="92" rx="70" ry="78" fill="url(#glow)"/>'
               + stalk() + skep("#e0a040") + entrance()
               + sparkle(24, 30, 10) + sparkle(118, 44, 8) + sparkle(122, 132, 7) + sparkle(16, 140, 6))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(SPRITES, "actors")
    os.makedirs(out, exist_ok=True)
    for name, draw in (("hive_full", full), ("hive_cracked", cracked), ("hive_broken", broken), ("hive_regrow", regrow)):
        with open(os.path.join(out, name + ".svg"), "w") as f:
            f.write(draw())


if __name__ == "__main__":
    main()
