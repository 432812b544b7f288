#!/usr/bin/env python3
"""Draws the garden's bees and red bee bombs as SVG files.

Every bee faces right (the game mirrors it for bees flying left) and comes in two wing
frames, 0 with the wings raised and 1 with the wings swept down, for the flapping loop.
One drawing serves the three sizes and the bomb; each kind has its own proportions,
stripes and colours so a player tells them apart at a glance.

Usage: python3 tools/artgen/bees.py [output folder, default the one in this repository]
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from paths import SPRITES  # noqa: E402

OUTLINE = "#5a3a1e"
# Room above the body for the raised wings.
HEADROOM = 18

KINDS = {
    # name: body size, head radius, stripes, colours, face
    "bee_small": dict(w=104, h=88, bx=50, by=54, rx=28, ry=24, hx=78, hy=44, hr=19,
                      stripes=[44], body=("#fff09a", "#ffd23c"), stripe="#6b3f1a",
                      face="happy", wing=0.85, stroke=3.5),
    "bee_medium": dict(w=124, h=100, bx=56, by=60, rx=36, ry=28, hx=94, hy=50, hr=20,
                       stripes=[44, 64], body=("#ffe56b", "#ffb000"), stripe="#5a3a1e",
                       face="happy", wing=1.0, stroke=4),
    "bee_large": dict(w=156, h=124, bx=70, by=74, rx=48, ry=36, hx=120, hy=60, hr=25,
                      stripes=[48, 70, 92], body=("#ffd54a", "#f29a00"), stripe="#4a2e14",
                      face="proud", wing=1.25, stroke=4.5),
    "bee_bomb": dict(w=140, h=108, bx=72, by=68, rx=36, ry=30, hx=110, hy=58, hr=20,
                     stripes=[44, 64], body=("#ff8a75", "#d8321f"), stripe="#2b1a12",
                     face="angry", wing=1.0, stroke=4, fuse=True),
}


def wing(rootx, rooty, scale, angle, back):
    """A wing whose root sits on the bee's back; angle 0 points straight up, negative
    angles lean it towards the tail."""
    fill = "#cfeaff" if back else "#f4fbff"
    opacity = "0.8" if back else "0.92"
    rx, ry = 12 * scale, 21 * scale
    cy = rooty - ry + 3
    return (f'<g transform="rotate({angle} {rootx} {rooty})">'
            f'<ellipse cx="{rootx}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" '
            f'fill="{fill}" fill-opacity="{opacity}" stroke="{OUTLINE}" stroke-width="2.5"/>'
            f'<path d="M{rootx - rx * 0.45:.1f} {cy + ry * 0.3:.1f} q{-rx * 0.1:.1f} {-ry * 0.7:.1f} {rx * 0.35:.1f} {-ry * 0.95:.1f}" '
            f'fill="none" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round"/></g>')


def face(k):
    hx, hy, hr = k["hx"], k["hy"], k["hr"]
    ex, ey = hx + hr * 0.25, hy - hr * 0.2
    parts = [
        f'<ellipse cx="{ex:.1f}" cy="{ey:.1f}" rx="{hr * 0.3:.1f}" ry="{hr * 0.38:.1f}" fill="#ffffff" stroke="{OUTLINE}" stroke-width="2"/>',
        f'<circle cx="{ex + hr * 0.1:.1f}" cy="{ey + hr * 0.05:.1f}" r="{hr * 0.19:.1f}" fill="#2b1a12"/>',
        f'<circle cx="{ex + hr * 0.16:.1f}" cy="{ey - hr * 0.06:.1f}" r="{hr * 0.07:.1f}" fill="#ffffff"/>',
    ]
    mx, my = hx + hr * 0.3, hy + hr * 0.45
    if k["face"] == "angry":
        parts.append(f'<path d="M{ex - hr * 0.35:.1f} {ey - hr * 0.55:.1f} L{ex + hr * 0.4:.1f} {ey - hr * 0.25:.1f}" '
                     f'stroke="#2b1a12" stroke-width="{hr * 0.16:.1f}" stroke-linecap="round"/>')
        parts.append(f'<path d="M{mx - hr * 0.3:.1f} {my + hr * 0.08:.1f} q{hr * 0.3:.1f} {-hr * 0.25:.1f} {hr * 0.6:.1f} 0" '
                     f'fill="none" stroke="#2b1a12" stroke-width="2.5" stroke-linecap="round"/>')
    else:
        parts.append(f'<circle cx="{hx - hr * 0.25:.1f}" cy="{hy + hr * 0.35:.1f}" r="{hr * 0.2:.1f}" fill="#ff8fb1" opacity="0.8"/>')
        grin = 0.3 if k["face"] == "happy" else 0.22
        parts.append(f'<path d="M{mx - hr * 0.3:.1f} {my - hr * 0.05:.1f} q{hr * 0.3:.1f} {hr * grin:.1f} {hr * 0.6:.1f} {-hr * 0.1:.1f}" '
                     f'fill="none" stroke="#2b1a12" stroke-width="2.5" stroke-linecap="round"/>')
    return "".join(parts)


def antennae(k):
    hx, hy, hr = k["hx"], k["hy"], k["hr"]
    out = []
    for dx, lean in ((-0.25, -0.35), (0.2, 0.2)):
        x0, y0 = hx + hr * dx, hy - hr * 0.9
        x1, y1 = x0 + hr * lean, y0 - hr * 0.75
        out.append(f'<path d="M{x0:.1f} {y0:.1f} Q{x0 + hr * 0.05:.1f} {y0 - hr * 0.5:.1f} {x1:.1f} {y1:.1f}" '
                   f'fill="none" stroke="{OUTLINE}" stroke-width="3" stroke-linecap="round"/>')
        ball = "#2b1a12" if k["face"] == "angry" else OUTLINE
        out.append(f'<circle cx="{x1:.1f}" cy="{y1:.1f}" r="{hr * 0.16:.1f}" fill="{ball}"/>')
    return "".join(out)


def fuse(k, lit):
    """The bomb's tail is a fuse: a short cord ending in a spark, bigger once lit."""
    x0, y0 = k["bx"] - k["rx"] + 2, k["by"] + 2
    sx, sy = x0 - 24, y0 - 24
    spark_r = 14 if lit else 8
    parts = [
        f'<rect x="{x0 - 10}" y="{y0 - 7}" width="12" height="14" rx="3" fill="#4a4a4a" stroke="{OUTLINE}" stroke-width="2.5"/>',
        f'<path d="M{x0 - 10} {y0} q-12 -2 -12 -14 q0 -8 -10 -12" fill="none" stroke="{OUTLINE}" stroke-width="6" stroke-linecap="round"/>',
        f'<path d="M{x0 - 10} {y0} q-12 -2 -12 -14 q0 -8 -10 -12" fill="none" stroke="#c9a06a" stroke-width="3" stroke-linecap="round" stroke-dasharray="3 2"/>',
    ]
    pts = []
    for i in range(16):
        a = math.radians(i * 22.5)
        r = spark_r if i % 2 == 0 else spark_r * 0.42
        pts.append(f"{sx + math.cos(a) * r:.1f},{sy + math.sin(a) * r:.1f}")
    if lit:
        parts.append(f'<circle cx="{sx}" cy="{sy}" r="{spark_r * 1.6:.1f}" fill="url(#glow)"/>')
    parts.append(f'<polygon points="{" ".join(pts)}" fill="#ffd23c" stroke="#ff6a00" stroke-width="1.5" stroke-linejoin="round"/>')
    parts.append(f'<circle cx="{sx}" cy="{sy}" r="{spark_r * 0.32:.1f}" fill="#ffffff"/>')
    return "".join(parts)


def bee(name, frame, lit=False):
    k = KINDS[name]
    sw = k["stroke"]
    bx, by, rx, ry = k["bx"], k["by"], k["rx"], k["ry"]
    top = by - ry * 0.7
    back_angle, front_angle = (-38, -14) if frame == 0 else (-92, -70)
    body0, body1 = k["body"]
    if lit:
        body0, body1 = "#ffd0a0", "#ff4a2a"
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{k["w"]}" height="{k["h"] + HEADROOM}" '
        f'viewBox="0 {-HEADROOM} {k["w"]} {k["h"] + HEADROOM}">',
        "<defs>",
        f'<radialGradient id="body" cx="0.4" cy="0.3" r="0.8"><stop offset="0" stop-color="{body0}"/>'
        f'<stop offset="1" stop-color="{body1}"/></radialGradient>',
        '<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff3b0" stop-opacity="0.95"/>'
        '<stop offset="0.5" stop-color="#ffb000" stop-opacity="0.5"/><stop offset="1" stop-color="#ff6a00" stop-opacity="0"/></radialGradient>',
        f'<clipPath id="bodyClip"><ellipse cx="{bx}" cy="{by}" rx="{rx}" ry="{ry}"/></clipPath>',
        "</defs>",
    ]
    if lit:
        parts.append(f'<ellipse cx="{bx + 8}" cy="{by - 6}" rx="{rx + 28}" ry="{ry + 26}" fill="url(#glow)"/>')
    parts.append(wing(bx - 6, top, k["wing"] * 0.9, back_angle, back=True))
    if not k.get("fuse"):
        parts.append(f'<path d="M{bx - rx + 4} {by - 6} L{bx - rx - 12} {by + 2} L{bx - rx + 4} {by + 8} Z" '
                 f'fill="#2b1a12" stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round"/>')
    # legs
    for lx in (bx - rx * 0.3, bx + rx * 0.2):
        parts.append(f'<path d="M{lx:.1f} {by + ry - 4} q-3 10 -9 12" fill="none" stroke="{OUTLINE}" stroke-width="3" stroke-linecap="round"/>')
    if k.get("fuse"):
        parts.append(fuse(k, lit))
    parts.append(f'<ellipse cx="{bx}" cy="{by}" rx="{rx}" ry="{ry}" fill="url(#body)"/>')
    parts.append('<g clip-path="url(#bodyClip)">')
    for sx in k["stripes"]:
        parts.append(f'<rect x="{sx - 6}" y="{by - ry - 4}" width="12" height="{2 * ry + 8}" rx="5" fill="{k["stripe"]}" '
                     f'transform="rotate(8 {sx} {by})"/>')
    parts.append(f'<ellipse cx="{bx - 4}" cy="{by - ry * 0.55:.1f}" rx="{rx * 0.55:.1f}" ry="{ry * 0.22:.1f}" fill="#ffffff" opacity="0.35"/>')
    parts.append("</g>")
    parts.append(f'<ellipse cx="{bx}" cy="{by}" rx="{rx}" ry="{ry}" fill="none" stroke="{OUTLINE}" stroke-width="{sw}"/>')
    parts.append(antennae(k))
    hx, hy, hr = k["hx"], k["hy"], k["hr"]
    head = "#ffe56b" if name != "bee_bomb" else ("#ffb09a" if lit else "#ff7a62")
    parts.append(f'<circle cx="{hx}" cy="{hy}" r="{hr}" fill="{head}" stroke="{OUTLINE}" stroke-width="{sw}"/>')
    parts.append(f'<ellipse cx="{hx - hr * 0.35:.1f}" cy="{hy - hr * 0.5:.1f}" rx="{hr * 0.3:.1f}" ry="{hr * 0.16:.1f}" fill="#ffffff" opacity="0.55"/>')
    parts.append(face(k))
    parts.append(wing(bx + 4, top, k["wing"], front_angle, back=False))
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(SPRITES, "actors")
    os.makedirs(out, exist_ok=True)
    for name in KINDS:
        for frame in (0, 1):
            with open(os.path.join(out, f"{name}_{frame}.svg"), "w") as f:
                f.write(bee(name, frame))
    with open(os.path.join(out, "bee_bomb_lit.svg"), "w") as f:
        f.write(bee("bee_bomb", 0, lit=True))


if __name__ == "__main__":
    main()
