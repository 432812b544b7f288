#!/usr/bin/env python3
"""Draws the five tutorial page pictures, one per practice stage in the garden:

  tutorial_0_flick_bee      flick a bee into a hive
  tutorial_1_honey_basket   catch honey in the beekeeper's basket for more time
  tutorial_2_acorn          flick acorns away, they cost time in the basket
  tutorial_3_avoid_bomb     never touch the red bee bomb
  tutorial_4_coins          coins from broken hives buy new baskets

Each page is a small garden scene built from the game's own sprites (read from
assets/sprites), so the pictures always match what the player meets in play.

Usage: python3 tools/artgen/tutorial_pages.py [sprites folder, default the one in this repository]
"""
import os
import sys

from svgembed import embed

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from paths import SPRITES  # noqa: E402

W, H = 800, 560
OUTLINE = "#5a3a1e"


def scene(body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">'
            "<defs>"
            '<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7fd0f7"/>'
            '<stop offset="1" stop-color="#e6f8ff"/></linearGradient>'
            '<clipPath id="card"><rect x="6" y="6" width="788" height="548" rx="40"/></clipPath>'
            "</defs>"
            '<g clip-path="url(#card)">'
            '<rect width="800" height="560" fill="url(#sky)"/>'
            '<path d="M0 450 Q200 400 400 440 T800 430 V560 H0 Z" fill="#7ccf4a"/>'
            '<path d="M0 450 Q200 400 400 440 T800 430" fill="none" stroke="#a6e36a" stroke-width="8"/>'
            + body +
            "</g>"
            f'<rect x="6" y="6" width="788" height="548" rx="40" fill="none" stroke="{OUTLINE}" stroke-width="10"/>'
            "</svg>\n")


def arrow(d, colour="#ffffff"):
    return (f'<path d="{d}" fill="none" stroke="{OUTLINE}" stroke-width="18" stroke-linecap="round" stroke-dasharray="1 30"/>'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="10" stroke-linecap="round" stroke-dasharray="1 30"/>')


def arrow_head(x, y, angle, colour="#ffffff"):
    return (f'<path d="M0 -22 L30 0 L0 22 Z" transform="translate({x} {y}) rotate({angle})" fill="{colour}" '
            f'stroke="{OUTLINE}" stroke-width="6" stroke-linejoin="round"/>')


def badge(x, y, text, fill):
    return (f'<g transform="translate({x} {y})">'
            f'<rect x="-115" y="-40" width="230" height="80" rx="40" fill="{fill}" stroke="{OUTLINE}" stroke-width="7"/>'
            f'<text x="0" y="18" font-family="DejaVu Sans, Verdana, Arial, sans-serif" font-weight="bold" font-size="46" '
            f'text-anchor="middle" fill="#ffffff" stroke="{OUTLINE}" stroke-width="3">{text}</text></g>')


def page_flick_bee(s):
    return scene(
        embed(s("garden/branch.svg"), 360, 10, 460, "br")
        + embed(s("actors/hive_cracked.svg"), 520, 116, 160, "hv")
        + arrow("M230 350 Q360 250 520 290")
        + arrow_head(540, 296, 15)
        + embed(s("effects/hit_burst.svg"), 520, 240, 110, "hb")
        + embed(s("actors/bee_medium_0.svg"), 110, 290, 150, "be")
        + embed(s("ui/tutorial_pointer.svg"), 166, 366, 110, "hd", transform="rotate(-10 193 375)"))


def page_honey_basket(s):
    drops = "".join(embed(s("actors/honey_drop.svg"), x, y, 54, f"hd{i}_", transform=f"rotate({r} {x + 27} {y + 37})")
                    for i, (x, y, r) in enumerate(((330, 60, -15), (400, 150, 10), (300, 210, -5))))
    return scene(
        drops
        + embed(s("effects/honey_splash.svg"), 330, 300, 110, "sp")
        + embed(s("actors/beekeeper_walk_0.svg"), 180, 250, 200, "bk")
        + embed(s("actors/baskets/basket_00.svg"), 290, 328, 150, "bs")
        + embed(s("ui/icon_timer.svg"), 570, 150, 110, "tm")
        + badge(625, 310, "+ TIME", "#4fc43a"))


def page_acorn(s):
    return scene(
        embed(s("garden/branch.svg"), -20, 20, 460, "br")
        + embed(s("actors/acorn_hanging.svg"), 230, 94, 90, "ah")
        + embed(s("actors/acorn_falling.svg"), 520, 150, 90, "af", transform="rotate(40 565 210)")
        + embed(s("effects/leaf.svg"), 360, 90, 50, "lf", transform="rotate(-30 385 100)")
        + arrow("M300 250 Q400 260 500 200")
        + arrow_head(515, 190, -35)
        + embed(s("ui/tutorial_pointer.svg"), 240, 250, 110, "hd")
        + embed(s("ui/icon_timer.svg"), 600, 330, 90, "tm")
        + badge(560, 470, "- TIME", "#f0503c"))


def page_avoid_bomb(s):
    return scene(
        '<circle cx="400" cy="250" r="190" fill="#ffffff" opacity="0.5"/>'
        + embed(s("actors/bee_bomb_lit.svg"), 250, 140, 300, "bb")
        + '<g fill="none" stroke-linecap="round">'
        f'<circle cx="400" cy="250" r="170" stroke="{OUTLINE}" stroke-width="44"/>'
        '<circle cx="400" cy="250" r="170" stroke="#f0503c" stroke-width="30"/>'
        f'<path d="M280 130 L520 370" stroke="{OUTLINE}" stroke-width="44"/>'
        '<path d="M280 130 L520 370" stroke="#f0503c" stroke-width="30"/></g>'
        + embed(s("ui/tutorial_pointer.svg"), 470, 330, 120, "hd")
        + embed(s("effects/explosion_flash.svg"), 40, 360, 130, "ex"))


def page_coins(s):
    coins = "".join(embed(s("actors/coin.svg"), x, y, 60, f"cn{i}_") for i, (x, y) in enumerate(((150, 120), (220, 200), (130, 260))))
    return scene(
        embed(s("actors/hive_broken.svg"), 60, -40, 150, "hv")
        + coins
        + embed(s("actors/baskets/basket_00.svg"), 110, 350, 170, "b0")
        + embed(s("effects/coin_burst.svg"), 150, 310, 90, "cb")
        + arrow("M320 400 Q400 330 470 330")
        + arrow_head(490, 330, 0)
        + embed(s("ui/shop_item_frame.svg"), 520, 120, 220, "sf")
        + embed(s("actors/baskets/basket_37.svg"), 550, 220, 160, "b37")
        + embed(s("ui/price_tag.svg"), 550, 330, 160, "pt")
        + '<text x="655" y="368" font-family="DejaVu Sans, Verdana, Arial, sans-serif" font-weight="bold" font-size="30" '
          'text-anchor="middle" fill="#ffffff" stroke="#5a3a1e" stroke-width="2">250</text>')


PAGES = {
    "tutorial_0_flick_bee": page_flick_bee,
    "tutorial_1_honey_basket": page_honey_basket,
    "tutorial_2_acorn": page_acorn,
    "tutorial_3_avoid_bomb": page_avoid_bomb,
    "tutorial_4_coins": page_coins,
}


def main():
    sprites = sys.argv[1] if len(sys.argv) > 1 else SPRITES
    s = lambda rel: os.path.join(sprites, rel)
    for name, draw in PAGES.items():
        with open(os.path.join(sprites, "ui", name + ".svg"), "w") as f:
            f.write(draw(s))


if __name__ == "__main__":
    main()
