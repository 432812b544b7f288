#!/usr/bin/env python3
"""Draws the beekeeper: a four-frame walk to the right and the two-frame game-over pose.

The beekeeper wears a white suit, a veiled hat and yellow gloves. The basket is a
separate picture held at the hands: in every walk frame the hands meet at the point
HANDS (SVG units, from the top-left corner), where the game puts the basket.

Usage: python3 tools/artgen/beekeeper.py [output folder, default the one in this repository]
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from paths import SPRITES  # noqa: E402

OUTLINE = "#5a3a1e"
SUIT, SUIT_SHADE, SUIT_BACK = "#fbfbf4", "#dcdccf", "#c9c9bb"
SKIN, GLOVE, BOOT = "#ffd2a8", "#ffc93c", "#6e4420"
W, H = 130, 190
HIP = (56, 122)
THIGH, SHIN = 30, 30
HANDS = (100, 108)

# (front leg angle, front knee bend, back leg angle, back knee bend, body lift)
WALK = [
    (26, 6, -24, 10, 0),
    (4, 4, -6, 40, 3),
    (-24, 10, 26, 6, 0),
    (-6, 40, 4, 4, 3),
]


def point(x, y, angle, length):
    a = math.radians(angle)
    return x + math.sin(a) * length, y + math.cos(a) * length


def limb(points, color, width):
    d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in points)
    return (f'<path d="{d}" fill="none" stroke="{OUTLINE}" stroke-width="{width + 6}" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>')


def leg(angle, bend, lift, color):
    hx, hy = HIP[0], HIP[1] - lift
    knee = point(hx, hy, angle, THIGH)
    ankle = point(*knee, angle - bend, SHIN)
    ax, ay = ankle
    boot = (f'<path d="M{ax - 9:.1f} {ay - 6:.1f} L{ax + 6:.1f} {ay - 6:.1f} Q{ax + 17:.1f} {ay - 4:.1f} {ax + 17:.1f} {ay + 4:.1f} '
            f'L{ax + 17:.1f} {ay + 6:.1f} L{ax - 9:.1f} {ay + 6:.1f} Z" fill="{BOOT}" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>')
    return limb([(hx, hy), knee, ankle], color, 16) + boot


def head(cx, cy, worried=False):
    parts = [
        # hat crown behind the brim
        f'<path d="M{cx - 20} {cy - 14} Q{cx - 20} {cy - 40} {cx} {cy - 40} Q{cx + 20} {cy - 40} {cx + 20} {cy - 14} Z" '
        f'fill="{SUIT}" stroke="{OUTLINE}" stroke-width="3.5" stroke-linejoin="round"/>',
        f'<rect x="{cx - 20}" y="{cy - 22}" width="40" height="7" fill="{GLOVE}" stroke="{OUTLINE}" stroke-width="2.5"/>',
        # face
        f'<circle cx="{cx}" cy="{cy}" r="18" fill="{SKIN}" stroke="{OUTLINE}" stroke-width="3.5"/>',
    ]
    if worried:
        parts += [
            f'<circle cx="{cx - 7}" cy="{cy - 2}" r="4.5" fill="#ffffff" stroke="{OUTLINE}" stroke-width="1.5"/>',
            f'<circle cx="{cx + 7}" cy="{cy - 2}" r="4.5" fill="#ffffff" stroke="{OUTLINE}" stroke-width="1.5"/>',
            f'<circle cx="{cx - 7}" cy="{cy - 1}" r="2.2" fill="#2b1a12"/><circle cx="{cx + 7}" cy="{cy - 1}" r="2.2" fill="#2b1a12"/>',
            f'<path d="M{cx - 12} {cy - 10} l7 3 M{cx + 12} {cy - 10} l-7 3" stroke="{OUTLINE}" stroke-width="2.5" stroke-linecap="round"/>',
            f'<ellipse cx="{cx}" cy="{cy + 9}" rx="4" ry="5" fill="#7a2e1e"/>',
        ]
    else:
        parts += [
            f'<circle cx="{cx + 8}" cy="{cy - 3}" r="2.8" fill="#2b1a12"/>',
            f'<circle cx="{cx + 2}" cy="{cy + 6}" r="3.5" fill="#ff9a8a" opacity="0.8"/>',
            f'<path d="M{cx + 6} {cy + 8} q5 4 10 -1" fill="none" stroke="#2b1a12" stroke-width="2.2" stroke-linecap="round"/>',
        ]
    parts += [
        # the veil over the face, then the brim
        f'<path d="M{cx - 24} {cy - 12} L{cx + 24} {cy - 12} L{cx + 22} {cy + 20} Q{cx} {cy + 26} {cx - 22} {cy + 20} Z" '
        f'fill="#4a4a52" fill-opacity="0.22" stroke="{OUTLINE}" stroke-width="2" stroke-opacity="0.6"/>',
        f'<g stroke="#ffffff" stroke-opacity="0.35" stroke-width="1">'
        + "".join(f'<path d="M{cx - 22 + i * 7} {cy - 12} L{cx - 21 + i * 7} {cy + 21}"/>' for i in range(7))
        + "</g>",
        f'<ellipse cx="{cx}" cy="{cy - 13}" rx="30" ry="6" fill="{SUIT}" stroke="{OUTLINE}" stroke-width="3.5"/>',
    ]
    return "".join(parts)


def torso(lift):
    y = 72 - lift
    return (f'<rect x="36" y="{y}" width="44" height="{56}" rx="16" fill="{SUIT}" stroke="{OUTLINE}" stroke-width="3.5"/>'
            f'<path d="M64 {y + 4} L64 {y + 46}" stroke="{SUIT_SHADE}" stroke-width="3" stroke-linecap="round"/>'
            f'<rect x="40" y="{y + 8}" width="12" height="10" rx="2" fill="none" stroke="{SUIT_SHADE}" stroke-width="2.5"/>'
            f'<rect x="36" y="{y + 36}" width="44" height="7" fill="{GLOVE}" stroke="{OUTLINE}" stroke-width="2.5"/>'
            f'<rect x="40" y="{y + 44}" width="36" height="12" rx="6" fill="{SUIT_SHADE}" opacity="0.6"/>')


def glove(x, y):
    return f'<circle cx="{x}" cy="{y}" r="7" fill="{GLOVE}" stroke="{OUTLINE}" stroke-width="3"/>'


def walk_frame(i):
    fa, fb, ba, bb, lift = WALK[i]
    hx, hy = HANDS[0], HANDS[1] - lift
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
             '<ellipse cx="60" cy="186" rx="34" ry="4" fill="#2b1a12" opacity="0.2"/>',
             # back arm and back leg in shade
             limb([(56, 84 - lift), (78, 100 - lift), (hx - 8, hy)], SUIT_BACK, 13),
             glove(hx - 8, hy),
             leg(ba, bb, lift, SUIT_BACK),
             leg(fa, fb, lift, SUIT),
             torso(lift),
             head(60, 50 - lift),
             limb([(60, 86 - lift), (76, 108 - lift), (hx, hy)], SUIT, 13),
             glove(hx, hy),
             "</svg>"]
    return "\n".join(parts) + "\n"


def game_over(frame):
    """Facing the player, hands on the hat, sweat flying: the basket got a bomb.
    Frame 1 lifts the hands and throws the sweat drops further, for a two-frame panic."""
    lift = 6 if frame else 0
    sweat = ('<path d="M14 44 q-6 8 0 12 q6 -4 0 -12 z"/><path d="M116 40 q-6 8 0 12 q6 -4 0 -12 z"/>'
             '<path d="M110 70 q-5 7 0 10 q5 -3 0 -10 z"/>') if frame == 0 else (
             '<path d="M8 30 q-6 8 0 12 q6 -4 0 -12 z"/><path d="M122 26 q-6 8 0 12 q6 -4 0 -12 z"/>'
             '<path d="M18 76 q-5 7 0 10 q5 -3 0 -10 z"/>')
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
             '<ellipse cx="65" cy="186" rx="36" ry="4" fill="#2b1a12" opacity="0.2"/>',
             limb([(55, 124), (50, 152), (46, 178)], SUIT, 16),
             limb([(75, 124), (80, 152), (84, 178)], SUIT, 16),
             f'<path d="M30 172 h20 q4 0 4 6 v4 h-28 v-4 q0 -6 4 -6 z" fill="{BOOT}" stroke="{OUTLINE}" stroke-width="3"/>',
             f'<path d="M80 172 h20 q4 0 4 6 v4 h-28 v-4 q0 -6 4 -6 z" fill="{BOOT}" stroke="{OUTLINE}" stroke-width="3"/>',
             f'<rect x="42" y="72" width="46" height="58" rx="16" fill="{SUIT}" stroke="{OUTLINE}" stroke-width="3.5"/>',
             f'<path d="M65 76 L65 120" stroke="{SUIT_SHADE}" stroke-width="3" stroke-linecap="round"/>',
             f'<rect x="42" y="108" width="46" height="7" fill="{GLOVE}" stroke="{OUTLINE}" stroke-width="2.5"/>',
             head(65, 48, worried=True),
             limb([(46, 80), (24, 62 - lift), (38, 30 - lift)], SUIT, 13), glove(38, 30 - lift),
             limb([(84, 80), (106, 62 - lift), (92, 30 - lift)], SUIT, 13), glove(92, 30 - lift),
             f'<g fill="#8fd3ff" stroke="#3a8fc4" stroke-width="2">{sweat}</g>',
             "</svg>"]
    return "\n".join(parts) + "\n"


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(SPRITES, "actors")
    os.makedirs(out, exist_ok=True)
    for i in range(len(WALK)):
        with open(os.path.join(out, f"beekeeper_walk_{i}.svg"), "w") as f:
            f.write(walk_frame(i))
    with open(os.path.join(out, "beekeeper_gameover.svg"), "w") as f:
        f.write(game_over(0))
    with open(os.path.join(out, "beekeeper_gameover_1.svg"), "w") as f:
        f.write(game_over(1))


if __name__ == "__main__":
    main()
