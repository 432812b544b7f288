"""Where the art lives, found from this file so the tools run from any folder."""
import os

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SPRITES = os.path.join(REPO, "assets", "sprites")
CONTACT_SHEET = os.path.join(REPO, "docs", "art-contact-sheet.png")
