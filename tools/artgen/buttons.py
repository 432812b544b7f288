#!/usr/bin/env python3
"""Draws the game's buttons: round icon buttons (play, pause, home, shop, options,
sound and music switches...) and blank wide buttons for labels the game writes on.

A round button is a glossy disc in one of a few colours with a white icon outlined in
the garden's brown. The icons are plain path data below, drawn on a 180 x 180 grid
with the button's centre at (90, 86) (the disc sits a little high; its darker lower
rim gives it depth).

Usage: python3 tools/artgen/buttons.py [output folder, default the one in this repository]
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from paths import SPRITES  # noqa: E402

OUTLINE = "#5a3a1e"
COLOURS = {
    # light, main, rim
    "green": ("#9be86a", "#4fc43a", "#2f8a24"),
    "red": ("#ff9a8a", "#f0503c", "#a8281a"),
    "honey": ("#ffe56b", "#ffb800", "#c77800"),
    "blue": ("#9fdcff", "#3aa8f0", "#1f6aa8"),
    "purple": ("#d6b0ff", "#9a5ae8", "#5e2ea8"),
    "grey": ("#e8e8e0", "#b8b8ac", "#7a7a70"),
}


def gear():
    pts = []
    for i in range(16):
        a0 = math.radians(i * 22.5 - 6)
        a1 = math.radians(i * 22.5 + 6)
        r = 44 if i % 2 == 0 else 33
        pts += [(90 + math.cos(a0) * r, 86 + math.sin(a0) * r), (90 + math.cos(a1) * r, 86 + math.sin(a1) * r)]
    d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts) + " Z"
    return [("fill", d), ("hole", "M90 72 a14 14 0 1 0 0.1 0 Z")]


def star_path(cx, cy, r):
    pts = []
    for i in range(10):
        a = math.radians(-90 + i * 36)
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + math.cos(a) * rr:.1f} {cy + math.sin(a) * rr:.1f}")
    return "M" + " L".join(pts) + " Z"


SPEAKER = ("fill", "M46 72 H62 L84 52 V120 L62 100 H46 Z")
NOTE = ("fill", "M78 48 L120 40 V104 a12 10 0 1 1 -8 -9 V60 L86 65 V112 a12 10 0 1 1 -8 -9 Z")
PHONE = ("fill", "M72 44 h36 a8 8 0 0 1 8 8 v68 a8 8 0 0 1 -8 8 h-36 a8 8 0 0 1 -8 -8 v-68 a8 8 0 0 1 8 -8 Z")
SLASH = ("slash", "M50 130 L130 42")

ICONS = {
    "play": [("fill", "M70 48 L126 86 L70 124 Z")],
    "resume": [("fill", "M76 52 L124 86 L76 120 Z"), ("fill", "M52 52 h14 v68 h-14 Z")],
    "pause": [("fill", "M60 50 h22 v72 h-22 Z"), ("fill", "M98 50 h22 v72 h-22 Z")],
    "home": [("fill", "M90 40 L136 82 H122 V126 H100 V100 H80 V126 H58 V82 H44 Z")],
    "shop": [("line", "M40 50 H56 L68 104 H122"), ("fill", "M60 62 H134 L124 94 H66 Z"),
             ("fill", "M68 120 a9 9 0 1 0 0.1 0 Z"), ("fill", "M112 120 a9 9 0 1 0 0.1 0 Z")],
    "options": gear(),
    "close": [("line", "M60 56 L120 116 M120 56 L60 116")],
    "no": [("line", "M60 56 L120 116 M120 56 L60 116")],
    "yes": [("line", "M52 88 L78 114 L128 58")],
    "ok": [("line", "M52 88 L78 114 L128 58")],
    "back": [("line", "M124 86 H62 M86 58 L58 86 L86 114")],
    "previous": [("line", "M104 52 L70 86 L104 120")],
    "next": [("line", "M76 52 L110 86 L76 120")],
    "replay": [("arc", "M122 86 A32 32 0 1 1 110 61"), ("fill", "M128 76 L117 44 L95 71 Z")],
    "info": [("fill", "M90 42 a11 11 0 1 0 0.1 0 Z"), ("fill", "M78 70 h22 v44 h8 v14 h-38 v-14 h8 v-30 h-8 Z")],
    "tutorial_on": [("line", "M68 66 q0 -26 24 -26 q24 0 24 22 q0 16 -22 24 v12"), ("fill", "M94 118 a10 10 0 1 0 0.1 0 Z")],
    "tutorial_off": [("line", "M68 66 q0 -26 24 -26 q24 0 24 22 q0 16 -22 24 v12"), ("fill", "M94 118 a10 10 0 1 0 0.1 0 Z"), SLASH],
    "sound_on": [SPEAKER, ("line", "M100 70 q10 16 0 32 M114 58 q20 28 0 56")],
    "sound_off": [SPEAKER, ("line", "M102 70 L134 102 M134 70 L102 102")],
    "music_on": [NOTE],
    "music_off": [NOTE, SLASH],
    "vibration_on": [PHONE, ("line", "M48 62 l-8 8 l8 8 l-8 8 l8 8 M132 62 l8 8 l-8 8 l8 8 l-8 8")],
    "vibration_off": [PHONE, SLASH],
    "credits": [("fill", star_path(90, 88, 46))],
    "rate": [("fill", star_path(90, 88, 46))],
    "video_coins": [("fill", "M40 60 h62 a8 8 0 0 1 8 8 v36 a8 8 0 0 1 -8 8 h-62 a8 8 0 0 1 -8 -8 v-36 a8 8 0 0 1 8 -8 Z"),
                    ("fill", "M110 76 L138 62 V110 L110 96 Z"),
                    ("coin", "M118 118 a22 22 0 1 0 0.1 0 Z")],
}

# file name: (icon, colour)
ROUND_BUTTONS = {
    "button_play": ("play", "green"),
    "button_resume": ("resume", "green"),
    "button_pause": ("pause", "honey"),
    "button_home": ("home", "honey"),
    "button_shop": ("shop", "honey"),
    "button_options": ("options", "honey"),
    "button_credits": ("credits", "honey"),
    "button_replay": ("replay", "green"),
    "button_close": ("close", "red"),
    "button_back": ("back", "honey"),
    "button_yes": ("yes", "green"),
    "button_no": ("no", "red"),
    "button_ok": ("ok", "green"),
    "button_info": ("info", "blue"),
    "button_previous": ("previous", "honey"),
    "button_next": ("next", "honey"),
    "button_rate": ("rate", "honey"),
    "button_sound_on": ("sound_on", "blue"),
    "button_sound_off": ("sound_off", "grey"),
    "button_music_on": ("music_on", "blue"),
    "button_music_off": ("music_off", "grey"),
    "button_vibration_on": ("vibration_on", "blue"),
    "button_vibration_off": ("vibration_off", "grey"),
    "button_tutorial_on": ("tutorial_on", "blue"),
    "button_tutorial_off": ("tutorial_off", "grey"),
    "button_video_coins": ("video_coins", "purple"),
}

WIDE_BUTTONS = {"button_wide_green": "green", "button_wide_honey": "honey", "button_wide_red": "red",
                "button_wide_blue": "blue", "button_wide_grey": "grey"}


def icon_svg(parts):
    out = []
    for kind, d in parts:
        if kind == "fill":
            out.append(f'<path d="{d}" fill="#ffffff" stroke="{OUTLINE}" stroke-width="10" stroke-linejoin="round"/>')
            out.append(f'<path d="{d}" fill="#ffffff"/>')
        elif kind == "hole":
            out.append(f'<path d="{d}" fill="{OUTLINE}"/>')
        elif kind in ("line", "arc"):
            out.append(f'<path d="{d}" fill="none" stroke="{OUTLINE}" stroke-width="24" stroke-linecap="round" stroke-linejoin="round"/>')
            out.append(f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>')
        elif kind == "slash":
            out.append(f'<path d="{d}" fill="none" stroke="{OUTLINE}" stroke-width="22" stroke-linecap="round"/>')
            out.append(f'<path d="{d}" fill="none" stroke="#f0503c" stroke-width="12" stroke-linecap="round"/>')
        elif kind == "coin":
            out.append(f'<path d="{d}" fill="#ffd23c" stroke="{OUTLINE}" stroke-width="6"/>')
            out.append('<path d="M118 126 v28 M104 140 h28" stroke="#c77800" stroke-width="7" stroke-linecap="round"/>')
    return "".join(out)


def round_button(icon, colour):
    light, main, rim = COLOURS[colour]
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="180" height="180" viewBox="0 0 180 180">'
        "<defs>"
        f'<radialGradient id="face" cx="0.45" cy="0.3" r="0.75"><stop offset="0" stop-color="{light}"/>'
        f'<stop offset="1" stop-color="{main}"/></radialGradient>'
        "</defs>"
        '<ellipse cx="90" cy="170" rx="62" ry="7" fill="#000000" opacity="0.15"/>'
        f'<circle cx="90" cy="94" r="80" fill="{rim}" stroke="{OUTLINE}" stroke-width="6"/>'
        f'<circle cx="90" cy="86" r="74" fill="url(#face)"/>'
        '<path d="M34 70 A60 56 0 0 1 146 70 Q90 52 34 70 Z" fill="#ffffff" opacity="0.35"/>'
        + icon_svg(ICONS[icon]) +
        "</svg>\n")


def wide_button(colour):
    light, main, rim = COLOURS[colour]
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="480" height="160" viewBox="0 0 480 160">'
        "<defs>"
        f'<linearGradient id="face" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{light}"/>'
        f'<stop offset="1" stop-color="{main}"/></linearGradient>'
        "</defs>"
        '<ellipse cx="240" cy="152" rx="200" ry="6" fill="#000000" opacity="0.15"/>'
        f'<rect x="6" y="16" width="468" height="132" rx="56" fill="{rim}" stroke="{OUTLINE}" stroke-width="6"/>'
        '<rect x="12" y="10" width="456" height="124" rx="52" fill="url(#face)"/>'
        '<rect x="40" y="20" width="400" height="34" rx="17" fill="#ffffff" opacity="0.35"/>'
        f'<rect x="6" y="6" width="468" height="142" rx="58" fill="none" stroke="{OUTLINE}" stroke-width="6"/>'
        "</svg>\n")


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(SPRITES, "ui")
    os.makedirs(out, exist_ok=True)
    for name, (icon, colour) in ROUND_BUTTONS.items():
        with open(os.path.join(out, name + ".svg"), "w") as f:
            f.write(round_button(icon, colour))
    for name, colour in WIDE_BUTTONS.items():
        with open(os.path.join(out, name + ".svg"), "w") as f:
            f.write(wide_button(colour))


if __name__ == "__main__":
    main()
