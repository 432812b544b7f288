#!/usr/bin/env python3
"""Draws the game's icon (ui/app_icon.svg, 512 x 512): a hive hanging in the sky with
honey dripping and a flicked bee shooting past, on a rounded square. Built from the
garden's own hive and bee so the icon matches the game.

Usage: python3 tools/artgen/app_icon.py [sprites folder, default the one in this repository]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from paths import SPRITES  # noqa: E402
from svgembed import embed  # noqa: E402

OUTLINE = "#5a3a1e"


def icon(sprites):
    s = lambda rel: os.path.join(sprites, rel)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">'
            "<defs>"
            '<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#5ec4f5"/>'
            '<stop offset="1" stop-color="#c8efff"/></linearGradient>'
            '<clipPath id="tile"><rect x="16" y="16" width="480" height="480" rx="104"/></clipPath>'
            "</defs>"
            '<g clip-path="url(#tile)">'
            '<rect width="512" height="512" fill="url(#sky)"/>'
            '<circle cx="400" cy="120" r="60" fill="#ffe25c" opacity="0.9"/>'
            '<path d="M0 420 Q160 360 300 400 T512 390 V512 H0 Z" fill="#7ccf4a"/>'
            '<path d="M0 420 Q160 360 300 400 T512 390" fill="none" stroke="#a6e36a" stroke-width="10"/>'
            f'<path d="M16 70 C150 60 300 74 512 84 V118 C300 110 150 104 16 112 Z" fill="#9a6535" stroke="{OUTLINE}" stroke-width="8"/>'
            + embed(s("actors/hive_full.svg"), 90, 88, 230, "hv")
            + embed(s("actors/honey_drop.svg"), 196, 390, 56, "hd")
            + '<g stroke="#ffffff" stroke-width="14" stroke-linecap="round" opacity="0.9">'
              '<path d="M250 330 l70 -40"/><path d="M270 380 l80 -46"/></g>'
            + embed(s("actors/bee_medium_0.svg"), 300, 200, 200, "be", transform="rotate(-25 400 295)")
            + "</g>"
            f'<rect x="16" y="16" width="480" height="480" rx="104" fill="none" stroke="{OUTLINE}" stroke-width="14"/>'
            "</svg>\n")


def main():
    sprites = sys.argv[1] if len(sys.argv) > 1 else SPRITES
    with open(os.path.join(sprites, "ui", "app_icon.svg"), "w") as f:
        f.write(icon(sprites))


if __name__ == "__main__":
    main()
