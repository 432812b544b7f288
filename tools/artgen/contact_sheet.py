#!/usr/bin/env python3
"""Renders every sprite listed in assets/sprites/manifest.json with rsvg-convert and
lays them out, labelled, on one contact sheet (docs/art-contact-sheet.png).

It doubles as the art check: a sprite that librsvg cannot render, or that is not
well-formed XML, stops the script with its name and the reason, and no sheet is
written.

Needs rsvg-convert (Debian package librsvg2-bin).
Usage: python3 tools/artgen/contact_sheet.py [sprites folder] [output png]
"""
import base64
import json
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from paths import CONTACT_SHEET, SPRITES  # noqa: E402
import mock_scene  # noqa: E402

CELL_W, CELL_H, LABEL_H, PAD = 190, 190, 30, 10
COLUMNS = 10
SECTIONS = [
    ("Garden", lambda f: f.startswith("garden/")),
    ("Actors", lambda f: f.startswith("actors/") and not f.startswith("actors/baskets/")),
    ("Shop baskets", lambda f: f.startswith("actors/baskets/")),
    ("Effects", lambda f: f.startswith("effects/")),
    ("Interface", lambda f: f.startswith("ui/") and not f.startswith("ui/button_")),
    ("Buttons", lambda f: f.startswith("ui/button_")),
]


def png_size(data):
    return int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")


def render(path, box_w, box_h):
    root = ET.parse(path).getroot()  # raises on malformed XML
    vb = root.get("viewBox")
    w, h = ([float(v) for v in vb.split()][2:] if vb else (float(root.get("width")), float(root.get("height"))))
    scale = min(box_w / w, box_h / h)
    with tempfile.NamedTemporaryFile(suffix=".png") as out:
        result = subprocess.run(["rsvg-convert", "-w", str(max(1, round(w * scale))), "-h", str(max(1, round(h * scale))),
                                 "-o", out.name, path], capture_output=True, text=True)
        if result.returncode != 0:
            raise RuntimeError(result.stderr.strip() or "rsvg-convert failed")
        return open(out.name, "rb").read()


def mock_ups(sprites, body, y):
    """The garden and the main menu composed from the sprites, side by side."""
    body.append(f'<text x="{PAD}" y="{y + 34}" class="h">Mock-ups: the garden (5.6 x 10 world units) and the main menu</text>')
    y += 50
    with tempfile.TemporaryDirectory() as folder:
        garden, menu = os.path.join(folder, "garden.svg"), os.path.join(folder, "menu.svg")
        mock_scene.write_mocks(sprites, garden, menu)
        x = PAD
        for path in (garden, menu):
            png = render(path, 700, 1250)
            pw, ph = png_size(png)
            body.append(f'<image x="{x}" y="{y}" width="{pw}" height="{ph}" '
                        f'xlink:href="data:image/png;base64,{base64.b64encode(png).decode()}"/>')
            body.append(f'<rect x="{x}" y="{y}" width="{pw}" height="{ph}" fill="none" stroke="#5a3a1e" stroke-width="4"/>')
            x += pw + 3 * PAD
    return y + ph + 30


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def main():
    sprites = sys.argv[1] if len(sys.argv) > 1 else SPRITES
    output = sys.argv[2] if len(sys.argv) > 2 else CONTACT_SHEET
    manifest = json.load(open(os.path.join(sprites, "manifest.json")))
    files = [e["file"] for e in manifest["sprites"]]
    width = PAD + COLUMNS * (CELL_W + PAD)
    body, y, failures = [], PAD, []
    y = mock_ups(sprites, body, y)
    for title, belongs in SECTIONS:
        members = [f for f in files if belongs(f)]
        if not members:
            continue
        body.append(f'<text x="{PAD}" y="{y + 34}" class="h">{escape(title)} ({len(members)})</text>')
        y += 50
        for i, rel in enumerate(members):
            col, row = i % COLUMNS, i // COLUMNS
            x0, y0 = PAD + col * (CELL_W + PAD), y + row * (CELL_H + LABEL_H + PAD)
            try:
                png = render(os.path.join(sprites, rel), CELL_W - 12, CELL_H - 12)
            except Exception as error:  # report every broken sprite, then stop
                failures.append(f"{rel}: {error}")
                continue
            pw, ph = png_size(png)
            body.append(f'<rect x="{x0}" y="{y0}" width="{CELL_W}" height="{CELL_H}" rx="10" class="cell"/>')
            body.append(f'<image x="{x0 + (CELL_W - pw) / 2:.1f}" y="{y0 + (CELL_H - ph) / 2:.1f}" width="{pw}" height="{ph}" '
                        f'xlink:href="data:image/png;base64,{base64.b64encode(png).decode()}"/>')
            label = os.path.basename(rel)[:-4]
            body.append(f'<text x="{x0 + CELL_W / 2}" y="{y0 + CELL_H + 20}" class="l">{escape(label)}</text>')
        rows = (len(members) + COLUMNS - 1) // COLUMNS
        y += rows * (CELL_H + LABEL_H + PAD) + 10
    if failures:
        for f in failures:
            print("contact sheet: cannot render " + f, file=sys.stderr)
        sys.exit(1)
    height = y + PAD
    sheet = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{width}" height="{height}">'
             "<style>.h{font:bold 30px 'DejaVu Sans',sans-serif;fill:#5a3a1e}"
             ".l{font:15px 'DejaVu Sans',sans-serif;fill:#5a3a1e;text-anchor:middle}"
             ".cell{fill:#9cc9e4;stroke:#7fb0cf;stroke-width:2}</style>"
             f'<rect width="{width}" height="{height}" fill="#fff8e6"/>' + "".join(body) + "</svg>")
    os.makedirs(os.path.dirname(output) or ".", exist_ok=True)
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as tmp:
        tmp.write(sheet)
    try:
        subprocess.run(["rsvg-convert", "-o", output, tmp.name], check=True)
    finally:
        os.unlink(tmp.name)
    print(f"contact sheet: {len(files)} sprites -> {output}")


if __name__ == "__main__":
    main()
