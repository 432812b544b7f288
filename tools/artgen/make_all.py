#!/usr/bin/env python3
"""Redraws every generated sprite, rewrites the manifest and renders the contact
sheet, in the order they depend on one another (the tutorial pages reuse the other
sprites; the manifest lists everything; the sheet reads the manifest).

Hand-drawn SVGs (the garden, effects and most of the interface) are edited directly
and are left alone here.

Usage: python3 tools/artgen/make_all.py
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
STEPS = ["bees.py", "hives.py", "beekeeper.py", "baskets.py", "buttons.py", "tutorial_pages.py", "app_icon.py",
         "manifest.py", "contact_sheet.py"]

for step in STEPS:
    subprocess.run([sys.executable, os.path.join(HERE, step)], check=True)
