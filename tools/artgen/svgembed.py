"""Puts one of our SVG sprites inside another picture (the tutorial pages reuse the
garden's bees, hives and baskets this way).

The sprite's content is copied into a nested <svg> placed at (x, y) with the given
width (height follows the sprite's aspect ratio). Its ids get a prefix so gradients
and clip paths of several copies cannot clash.
"""
import re
import xml.etree.ElementTree as ET

SVG_NS = "http://www.w3.org/2000/svg"


def _view_box(root):
    vb = root.get("viewBox")
    if vb:
        return [float(v) for v in vb.replace(",", " ").split()]
    return [0.0, 0.0, float(root.get("width")), float(root.get("height"))]


def embed(path, x, y, width, prefix, transform=None):
    text = open(path, encoding="utf-8").read()
    root = ET.fromstring(text)
    vx, vy, vw, vh = _view_box(root)
    height = width * vh / vw
    inner = text[text.index(">", text.index("<svg")) + 1: text.rindex("</svg>")]
    inner = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', inner)
    inner = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", inner)
    inner = re.sub(r'href="#([^"]+)"', lambda m: f'href="#{prefix}{m.group(1)}"', inner)
    nested = (f'<svg x="{x:.1f}" y="{y:.1f}" width="{width:.1f}" height="{height:.1f}" '
              f'viewBox="{vx:g} {vy:g} {vw:g} {vh:g}" overflow="visible">{inner}</svg>')
    if transform:
        return f'<g transform="{transform}">{nested}</g>'
    return nested
