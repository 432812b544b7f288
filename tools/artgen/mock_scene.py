#!/usr/bin/env python3
"""Composes two stills from the sprites at their manifest sizes and pivots:

- garden: the portrait play area (5.6 x 10 world units, origin in the middle, y up)
  with branches, hives, acorns, bees, a bomb, falling honey and a coin and the
  beekeeper with a basket;
- menu: the main menu over that garden on the 1080 x 1920 reference canvas.

They check that the sizes in the manifest work together; the contact sheet shows them
at its top.

Usage: python3 tools/artgen/mock_scene.py [sprites folder] [garden svg] [menu svg]
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from paths import SPRITES  # noqa: E402
from svgembed import embed  # noqa: E402

PX = 100  # picture pixels per world unit
VIEW_W, VIEW_H = 5.6, 10.0

# file, world x, world y of the pivot, mirrored, rotation (degrees, counter-clockwise)
PLACEMENTS = [
    ("garden/background.svg", 0, 0, False, 0),
    ("garden/cloud.svg", -1.4, 3.6, False, 0),
    ("garden/fence.svg", -1.8, -3.2, False, 0),
    ("garden/fence.svg", 1.8, -3.2, False, 0),
    ("garden/frame_garland.svg", 0, 5.0, False, 0),
    ("garden/branch.svg", -2.8, 3.4, False, 0),
    ("garden/branch.svg", 2.8, 2.2, True, 0),
    ("actors/hive_full.svg", -1.4, 3.32, False, 0),
    ("actors/hive_cracked.svg", 1.5, 2.12, False, 0),
    ("actors/acorn_hanging.svg", -0.3, 3.36, False, 0),
    ("effects/glow.svg", 0.6, 1.75, False, 0),
    ("actors/acorn_hanging.svg", 0.6, 2.2, False, 0),
    ("actors/bee_medium_0.svg", -1.6, 0.2, False, 0),
    ("actors/bee_small_1.svg", 1.1, -1.0, True, 0),
    ("actors/bee_large_0.svg", -0.6, -1.6, False, 0),
    ("actors/bee_bomb_0.svg", 1.9, 0.2, True, 0),
    ("actors/honey_drop.svg", -1.2, 1.0, False, 20),
    ("actors/honey_drop.svg", 0.2, -2.6, False, -10),
    ("actors/coin.svg", -1.9, -2.0, False, 0),
    ("garden/ground.svg", 0, -3.9, False, 0),
    ("garden/flower_daisy.svg", 2.3, -3.9, False, 0),
    ("garden/bush.svg", -2.4, -3.9, False, 0),
    ("actors/beekeeper_walk_0.svg", -0.6, -4.05, False, 0),
]


# file, canvas x, canvas y of the centre (from the top-left), scale
MENU = [
    ("ui/hud_pill.svg", 230, 110, 1.0),
    ("ui/icon_coin.svg", 101, 110, 0.8),
    ("ui/button_options.svg", 960, 110, 0.8),
    ("ui/title_honey_flick.svg", 540, 470, 1.0),
    ("ui/button_play.svg", 540, 930, 1.7),
    ("ui/button_shop.svg", 300, 1230, 1.0),
    ("ui/button_credits.svg", 540, 1230, 1.0),
    ("ui/button_video_coins.svg", 780, 1230, 1.0),
    ("ui/banner_placeholder.svg", 540, 1860, 1.6),
]


def menu(sprites, info, garden_svg):
    w, h = 1080, 1920
    parts = [embed(garden_svg, 0, 0, w, "g_")]
    parts.append(f'<rect width="{w}" height="{h}" fill="#000000" opacity="0.15"/>')
    for n, (rel, cx, cy, scale) in enumerate(MENU):
        sw, sh = info[rel]["size"][0] * scale, info[rel]["size"][1] * scale
        parts.append(embed(os.path.join(sprites, rel), cx - sw / 2, cy - sh / 2, sw, f"u{n}_"))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            + "".join(parts) + "</svg>\n")


def garden(sprites, info):
    w, h = VIEW_W * PX, VIEW_H * PX
    parts = []
    placements = list(PLACEMENTS)
    # the basket rides at the first beekeeper's hands
    keeper = next(p for p in placements if p[0].startswith("actors/beekeeper"))
    k = info[keeper[0]]
    ax = keeper[1] + (k["basketAnchor"][0] - k["pivot"][0]) * k["size"][0]
    ay = keeper[2] + (k["basketAnchor"][1] - k["pivot"][1]) * k["size"][1]
    placements.append(("actors/baskets/basket_00.svg", ax, ay, False, 0))
    for n, (rel, x, y, mirror, angle) in enumerate(placements):
        e = info[rel]
        sw, sh = e["size"][0] * PX, e["size"][1] * PX
        px, py = w / 2 + x * PX, h / 2 - y * PX  # pivot on the picture
        left, top = px - e["pivot"][0] * sw, py - (1 - e["pivot"][1]) * sh
        transform = f"rotate({-angle} {px:.1f} {py:.1f})"
        if mirror:
            transform += f" translate({2 * px:.1f} 0) scale(-1 1)"
        parts.append(embed(os.path.join(sprites, rel), left, top, sw, f"m{n}_", transform=transform))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w:g}" height="{h:g}" viewBox="0 0 {w:g} {h:g}">'
            + "".join(parts) + "</svg>\n")


def write_mocks(sprites, garden_path, menu_path):
    info = {e["file"]: e for e in json.load(open(os.path.join(sprites, "manifest.json")))["sprites"]}
    with open(garden_path, "w") as f:
        f.write(garden(sprites, info))
    with open(menu_path, "w") as f:
        f.write(menu(sprites, info, garden_path))


def main():
    sprites = sys.argv[1] if len(sys.argv) > 1 else SPRITES
    garden_path = sys.argv[2] if len(sys.argv) > 2 else "mock_garden.svg"
    menu_path = sys.argv[3] if len(sys.argv) > 3 else "mock_menu.svg"
    write_mocks(sprites, garden_path, menu_path)


if __name__ == "__main__":
    main()
