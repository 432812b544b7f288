#!/usr/bin/env python3
"""Writes assets/sprites/manifest.json: one entry per sprite with its intended size,
pivot and a short description, plus the animation frame lists.

Sizes: world sprites are measured in world units (the garden is about 5.6 x 10 units
in portrait); interface sprites in canvas units of a 1080 x 1920 portrait reference
canvas. `pixelsPerUnit` is how many SVG units make one such unit, so
size = SVG size / pixelsPerUnit. Pivots are 0..1 from the picture's bottom-left
corner. `border` (left, bottom, right, top, in SVG units) marks pictures that stretch
as nine slices. `tint` true marks white pictures meant to take a colour in the game.

Every SVG under assets/sprites must have an entry here, and every entry must have a
file; the script stops with a message when they disagree.

Usage: python3 tools/artgen/manifest.py [sprites folder, default the one in this repository]
"""
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from paths import SPRITES  # noqa: E402
import baskets  # noqa: E402  (the shop titles live with the basket drawings)
import bees  # noqa: E402  (so are the bees' proportions)

TOP = (0.5, 1.0)
CENTRE = (0.5, 0.5)
BOTTOM = (0.5, 0.0)
KEEPER_FEET = (60 / 130, 4 / 190)

def bee_pivot(kind):
    """The middle of a bee's body and head, where its collider belongs."""
    k = bees.KINDS[kind]
    left, right = k["bx"] - k["rx"], k["hx"] + k["hr"]
    height = k["h"] + bees.HEADROOM
    return ((left + right) / 2 / k["w"], (k["h"] - k["by"]) / height)


# file: (pixels per unit, pivot, description, extras)
WORLD = {
    "garden/background.svg": (100, (0.5, 0.5), "Sky, sun, clouds, rolling hills, hedges and a flowery meadow behind the whole garden; a little wider and taller than the play area so letterboxing never shows an edge."),
    "garden/tree.svg": (100, (0.0, 0.0), "Oak trunk standing at the left edge with its leafy crown; pivot at the foot of the trunk. Mirror it for the right edge."),
    "garden/branch.svg": (100, (0.0, 0.4), "Leafy branch growing in from the left edge; pivot where the limb leaves the edge. Hives and acorns hang from its underside. Mirror it for the right side."),
    "garden/ground.svg": (100, (0.5, 1.0), "Turf and soil strip along the bottom of the garden where the beekeeper walks; pivot on the top edge of the grass."),
    "garden/fence.svg": (160, BOTTOM, "Wooden picket fence for the back of the meadow; tiles side by side."),
    "garden/frame_garland.svg": (100, TOP, "Leafy vine with flowers along the top edge of the garden, framing the HUD; tiles side by side."),
    "garden/cloud.svg": (100, CENTRE, "Drifting cloud for the sky."),
    "garden/flower_daisy.svg": (150, BOTTOM, "Daisy on a stem, for dressing the meadow."),
    "garden/flower_tulip.svg": (150, BOTTOM, "Pink tulip with leaves, for dressing the meadow."),
    "garden/bush.svg": (125, BOTTOM, "Round flowering bush."),
    "garden/grass_tuft.svg": (125, BOTTOM, "Small tuft of grass."),
    "actors/bee_small_0.svg": (150, bee_pivot("bee_small"), "Small bee, wings up (flight frame 0). Faces right; mirror for bees flying left. Pivot in the middle of body and head."),
    "actors/bee_small_1.svg": (150, bee_pivot("bee_small"), "Small bee, wings down (flight frame 1)."),
    "actors/bee_medium_0.svg": (130, bee_pivot("bee_medium"), "Medium bee, wings up (flight frame 0). Faces right."),
    "actors/bee_medium_1.svg": (130, bee_pivot("bee_medium"), "Medium bee, wings down (flight frame 1)."),
    "actors/bee_large_0.svg": (125, bee_pivot("bee_large"), "Large bee with three stripes, wings up (flight frame 0). Faces right."),
    "actors/bee_large_1.svg": (125, bee_pivot("bee_large"), "Large bee, wings down (flight frame 1)."),
    "actors/bee_bomb_0.svg": (130, bee_pivot("bee_bomb"), "Red bee bomb with an angry face and a fizzing fuse for a tail, wings up (frame 0). Faces right."),
    "actors/bee_bomb_1.svg": (130, bee_pivot("bee_bomb"), "Red bee bomb, wings down (frame 1)."),
    "actors/bee_bomb_lit.svg": (130, bee_pivot("bee_bomb"), "Red bee bomb about to blow: glowing body and a big spark on the fuse; the warning look while its label shows or just before it explodes."),
    "actors/hive_full.svg": (110, TOP, "Straw beehive, whole (normal state). Pivot at the stalk where it hangs from a branch."),
    "actors/hive_cracked.svg": (110, TOP, "Beehive with cracks and a honey drip (minor damage)."),
    "actors/hive_broken.svg": (110, TOP, "Beehive torn open with honeycomb showing and honey oozing (severe damage, one hit point left)."),
    "actors/hive_regrow.svg": (110, TOP, "Fresh pale hive with a glow and sparkles: the look while a broken hive grows back."),
    "actors/honey_drop.svg": (120, (0.5, 0.35), "Falling honey drop; catch it in the basket for more time."),
    "actors/coin.svg": (130, CENTRE, "Gold coin stamped with a honeycomb cell, face on."),
    "actors/coin_edge.svg": (130, CENTRE, "The same coin seen edge on, to alternate with coin.svg for a spinning coin."),
    "actors/acorn_hanging.svg": (130, TOP, "Acorn hanging by its stem with a leaf, waiting to be flicked. Pivot at the stem's top, where it hangs; the nut's centre is about 0.45 units below."),
    "actors/acorn_falling.svg": (130, TOP, "Acorn knocked loose: broken stem, dizzy face, wobble marks. Same frame as the hanging acorn so the two swap in place."),
    "actors/beekeeper_walk_0.svg": (100, KEEPER_FEET, "Beekeeper walking right, frame 0 of 4 (front foot forward). The basket is a separate sprite held at the hands.", {"basketAnchor": [100 / 130, 1 - 108 / 190]}),
    "actors/beekeeper_walk_1.svg": (100, KEEPER_FEET, "Beekeeper walking right, frame 1 of 4 (passing, body lifted).", {"basketAnchor": [100 / 130, 1 - 105 / 190]}),
    "actors/beekeeper_walk_2.svg": (100, KEEPER_FEET, "Beekeeper walking right, frame 2 of 4 (back foot forward).", {"basketAnchor": [100 / 130, 1 - 108 / 190]}),
    "actors/beekeeper_walk_3.svg": (100, KEEPER_FEET, "Beekeeper walking right, frame 3 of 4 (passing, body lifted).", {"basketAnchor": [100 / 130, 1 - 105 / 190]}),
    "actors/beekeeper_gameover.svg": (100, (0.5, 4 / 190), "Beekeeper facing the player, hands on the hat, sweat flying: the game-over pose (frame 0)."),
    "actors/beekeeper_gameover_1.svg": (100, (0.5, 4 / 190), "Game-over pose, frame 1: hands raised higher, sweat thrown further."),
    "effects/particle_dot.svg": (100, CENTRE, "Soft white dot for particle effects.", {"tint": True}),
    "effects/sparkle.svg": (100, CENTRE, "Four-point white sparkle with a halo.", {"tint": True}),
    "effects/star.svg": (100, CENTRE, "Golden five-point star."),
    "effects/bubble.svg": (100, CENTRE, "See-through bubble."),
    "effects/smoke_puff.svg": (100, CENTRE, "Puff of pale smoke."),
    "effects/explosion_flash.svg": (100, CENTRE, "Bright star-shaped blast for a bee bomb going off."),
    "effects/hit_burst.svg": (100, CENTRE, "White impact burst with golden rays, where a bee strikes."),
    "effects/honey_splash.svg": (100, BOTTOM, "Honey splashing up when a drop lands."),
    "effects/leaf.svg": (100, CENTRE, "Single green leaf, for acorn flicks."),
    "effects/sweat_drop.svg": (100, CENTRE, "Blue sweat drop for the game-over screen."),
    "effects/glow.svg": (100, CENTRE, "Warm soft glow, shown behind an acorn that hangs ready.", {"tint": True}),
    "effects/coin_burst.svg": (100, CENTRE, "Golden twinkle when a coin lands in the basket."),
}

UI = {
    "ui/logo_studio.svg": (CENTRE, "Bumblewick Games studio logo for the loading scene: a honeycomb cell with a bee looping out of it, and the name."),
    "ui/app_icon.svg": (CENTRE, "The game's icon: a hive on a branch with a flicked bee shooting past, on a rounded square (window and launcher icon, default icon)."),
    "ui/title_honey_flick.svg": (CENTRE, "Title lettering: HONEY in dripping honey, FLICK in leaf green, with a flicked bee."),
    "ui/panel.svg": (CENTRE, "Rounded dialog and screen panel: honey border around warm paper.", {"border": [80, 80, 80, 80]}),
    "ui/panel_header.svg": (CENTRE, "Ribbon banner for a dialog or screen title."),
    "ui/ui_square.svg": (CENTRE, "Plain white square, tinted for the dimmed screen background and the debug panels.", {"tint": True, "border": [0, 0, 0, 0]}),
    "ui/icon_coin.svg": (CENTRE, "Coin icon for counters, prices and rewards."),
    "ui/icon_honey.svg": (CENTRE, "Honey drop icon."),
    "ui/icon_timer.svg": (CENTRE, "Stopwatch at the head of the timer bar."),
    "ui/icon_calendar.svg": (CENTRE, "Calendar page with a birthday cupcake, for the age gate."),
    "ui/timer_bar_frame.svg": (CENTRE, "Groove of the game timer bar; the fill sits 20 units in from each end.", {"border": [40, 34, 40, 34]}),
    "ui/timer_bar_fill.svg": ((0.0, 0.5), "Honey fill of the timer bar, drawn by fill amount from the left.", {"border": [22, 22, 22, 22]}),
    "ui/progress_bar_frame.svg": (CENTRE, "Frame of a small progress bar.", {"border": [28, 26, 28, 26]}),
    "ui/progress_bar_fill.svg": ((0.0, 0.5), "White fill of the progress bar; the bar's gradient colour tints it.", {"tint": True, "border": [16, 16, 16, 16]}),
    "ui/progress_bar_flash.svg": (CENTRE, "White shine laid over the progress bar when it changes.", {"tint": True}),
    "ui/toggle_on.svg": (CENTRE, "Switch track, on (green with a tick); put toggle_knob on its right end."),
    "ui/toggle_off.svg": (CENTRE, "Switch track, off (grey with a cross); put toggle_knob on its left end."),
    "ui/toggle_knob.svg": (CENTRE, "Round knob of the switch."),
    "ui/slider_track.svg": (CENTRE, "Track of a volume slider.", {"border": [24, 24, 24, 24]}),
    "ui/slider_fill.svg": ((0.0, 0.5), "Honey fill of a volume slider.", {"border": [16, 16, 16, 16]}),
    "ui/slider_handle.svg": (CENTRE, "Honeycomb-cell handle of a slider."),
    "ui/dropdown_arrow.svg": (CENTRE, "Arrow on the right end of a drop-down list."),
    "ui/input_field.svg": (CENTRE, "White text box for the age gate's month, day and year.", {"border": [30, 30, 30, 30]}),
    "ui/lock.svg": (CENTRE, "Padlock over a shop item not bought yet."),
    "ui/tick.svg": (CENTRE, "Green tick for the equipped shop item and completed tutorial goals."),
    "ui/ripple_circle.svg": (CENTRE, "White press ripple that grows and fades under the finger; tinted with the button's pressed colour.", {"tint": True}),
    "ui/shop_item_frame.svg": (CENTRE, "Shop page frame: title at the top, the basket on the spotlit stage, price or state below."),
    "ui/price_tag.svg": (CENTRE, "Green price plate with a coin; the price is written to the coin's right."),
    "ui/page_dot.svg": (CENTRE, "Tutorial page-index dot."),
    "ui/page_dot_selected.svg": (CENTRE, "Tutorial page-index dot of the current page (a honey cell)."),
    "ui/badge_highscore.svg": (CENTRE, "Rosette with a star, for a new high score."),
    "ui/label_bubble.svg": (CENTRE, "White speech bubble behind the tutorial labels in the garden; the tail points down at the hive, acorn or beekeeper."),
    "ui/tutorial_pointer.svg": ((0.2, 0.95), "Pointing hand; the pivot is the fingertip."),
    "ui/age_gate_card.svg": (CENTRE, "Date-of-birth card of the age gate with a calendar badge on top."),
    "ui/hud_pill.svg": (CENTRE, "HUD counter plate for coins and score; the icon goes in the round end on the left."),
    "ui/banner_placeholder.svg": (CENTRE, "Built-in banner shown when no ad banner can be, pointing at the studio's other games."),
    "ui/tutorial_0_flick_bee.svg": (CENTRE, "Tutorial page 1: flick a bee into a hive."),
    "ui/tutorial_1_honey_basket.svg": (CENTRE, "Tutorial page 2: honey caught in the beekeeper's basket adds time."),
    "ui/tutorial_2_acorn.svg": (CENTRE, "Tutorial page 3: flick acorns away; one in the basket costs time."),
    "ui/tutorial_3_avoid_bomb.svg": (CENTRE, "Tutorial page 4: never touch the red bee bomb."),
    "ui/tutorial_4_coins.svg": (CENTRE, "Tutorial page 5: coins from broken hives buy new baskets in the shop."),
}

BUTTON_WORDS = {
    "play": "Play", "resume": "Resume the paused game", "pause": "Pause", "home": "Back to the main menu",
    "shop": "Open the shop", "options": "Open the options", "credits": "Open the credits", "replay": "Play again",
    "close": "Close", "back": "Back", "yes": "Yes", "no": "No", "ok": "OK", "info": "Information",
    "previous": "Previous tutorial page", "next": "Next tutorial page", "rate": "Rate the game",
    "sound_on": "Sound effects on", "sound_off": "Sound effects off", "music_on": "Music on", "music_off": "Music off",
    "vibration_on": "Vibration on", "vibration_off": "Vibration off", "tutorial_on": "Tutorial on",
    "tutorial_off": "Tutorial off", "video_coins": "Watch a video for coins",
}

ANIMATIONS = {
    "bee_small_fly": {"fps": 16, "frames": ["actors/bee_small_0.svg", "actors/bee_small_1.svg"]},
    "bee_medium_fly": {"fps": 14, "frames": ["actors/bee_medium_0.svg", "actors/bee_medium_1.svg"]},
    "bee_large_fly": {"fps": 12, "frames": ["actors/bee_large_0.svg", "actors/bee_large_1.svg"]},
    "bee_bomb_fly": {"fps": 14, "frames": ["actors/bee_bomb_0.svg", "actors/bee_bomb_1.svg"]},
    "bee_bomb_warning": {"fps": 6, "frames": ["actors/bee_bomb_0.svg", "actors/bee_bomb_lit.svg"]},
    "beekeeper_walk": {"fps": 8, "frames": [f"actors/beekeeper_walk_{i}.svg" for i in range(4)]},
    "beekeeper_gameover": {"fps": 5, "frames": ["actors/beekeeper_gameover.svg", "actors/beekeeper_gameover_1.svg"]},
    "coin_spin": {"fps": 8, "frames": ["actors/coin.svg", "actors/coin_edge.svg"]},
}


# The drawing showcase's pictures (scenes/Demo.json), sized for its 5-unit camera.
DEMO = {
    "demo/sun.svg": (100, CENTRE, "The drawing showcase's smiling sun; it turns slowly and shakes when hit."),
    "demo/hill.svg": (80, BOTTOM, "The drawing showcase's green hill along the bottom of the view."),
    "demo/flower.svg": (100, BOTTOM, "The drawing showcase's flower on a stem, drawn three times in sorting order (one tinted pink)."),
    "demo/arrow.svg": (100, CENTRE, "The drawing showcase's arrow, drawn as it is and mirrored by a negative scale."),
    "demo/ladybird.svg": (110, CENTRE, "The drawing showcase's ladybird, standing (walk frame 0)."),
    "demo/ladybird-step.svg": (110, CENTRE, "The drawing showcase's ladybird mid-step (walk frame 1)."),
    "demo/warning.svg": (120, CENTRE, "The drawing showcase's warning sign that pulses."),
    "demo/star.svg": (64, CENTRE, "The drawing showcase's sparkle particle: a small star."),
    "demo/bubble.svg": (64, CENTRE, "The drawing showcase's bubble particle."),
}


def svg_size(path):
    root = ET.parse(path).getroot()
    vb = root.get("viewBox")
    if vb:
        v = [float(x) for x in vb.replace(",", " ").split()]
        return v[2], v[3]
    return float(root.get("width")), float(root.get("height"))


def entry(sprites, rel, space, ppu, pivot, description, extras=None):
    w, h = svg_size(os.path.join(sprites, rel))
    e = {
        "file": rel,
        "space": space,
        "svgSize": [round(w, 2), round(h, 2)],
        "pixelsPerUnit": ppu,
        "size": [round(w / ppu, 3), round(h / ppu, 3)],
        "pivot": [round(pivot[0], 3), round(pivot[1], 3)],
        "description": description,
    }
    for k, v in (extras or {}).items():
        e[k] = [round(x, 3) for x in v] if isinstance(v, list) else v
    return e


def build(sprites):
    entries = []
    for rel, (ppu, pivot, desc, *extra) in WORLD.items():
        entries.append(entry(sprites, rel, "world", ppu, pivot, desc, extra[0] if extra else None))
    for i, item in enumerate(baskets.BASKETS):
        entries.append(entry(sprites, f"actors/baskets/basket_{i:02d}.svg", "world", 100, (0.5, 1 - 20 / 72),
                             f"Shop basket {i + 1}: {item[0]}." + (" Every player owns it from the start." if i == 0 else "")
                             + " Pivot on the rim's top edge, placed at the beekeeper's basketAnchor; use a white tint.",
                             {"title": item[0]}))
    for rel, (pivot, desc, *extra) in UI.items():
        entries.append(entry(sprites, rel, "ui", 1, pivot, desc, extra[0] if extra else None))
    import buttons  # noqa: E402  (the button list lives with the button drawings)
    for name, (icon, colour) in buttons.ROUND_BUTTONS.items():
        entries.append(entry(sprites, f"ui/{name}.svg", "ui", 1, CENTRE, f"Round {colour} button: {BUTTON_WORDS[icon]}."))
    for name, colour in buttons.WIDE_BUTTONS.items():
        entries.append(entry(sprites, f"ui/{name}.svg", "ui", 1, CENTRE, f"Blank wide {colour} button; the game writes its label on it.",
                             {"border": [64, 64, 64, 64]}))
    for rel, (ppu, pivot, desc) in DEMO.items():
        entries.append(entry(sprites, rel, "world", ppu, pivot, desc))
    return entries


def check(sprites, entries):
    listed = {e["file"] for e in entries}
    on_disk = set()
    for folder, _, files in os.walk(sprites):
        rel_folder = os.path.relpath(folder, sprites)
        for f in files:
            if f.endswith(".svg"):
                on_disk.add(os.path.normpath(os.path.join(rel_folder, f)).replace(os.sep, "/"))
    for name, animation in ANIMATIONS.items():
        for frame in animation["frames"]:
            if frame not in on_disk:
                print(f"manifest: animation {name} names a missing frame {frame}", file=sys.stderr)
                sys.exit(1)
    missing = sorted(on_disk - listed)
    extra = sorted(listed - on_disk)
    if missing or extra:
        for f in missing:
            print(f"manifest: no entry for {f}", file=sys.stderr)
        for f in extra:
            print(f"manifest: entry without a file: {f}", file=sys.stderr)
        sys.exit(1)


def main():
    sprites = sys.argv[1] if len(sys.argv) > 1 else SPRITES
    entries = build(sprites)
    check(sprites, entries)
    manifest = {
        "about": "Honey Flick sprite art. World sprites are sized in world units (the garden is about 5.6 x 10 units, portrait); "
                 "ui sprites in canvas units of a 1080 x 1920 portrait reference canvas. size = svgSize / pixelsPerUnit. "
                 "pivot is 0..1 from the picture's bottom-left corner. border (left, bottom, right, top, SVG units) marks nine-slice "
                 "pictures; tint marks white pictures meant to be coloured in the game.",
        "uiReferenceCanvas": [1080, 1920],
        "sprites": entries,
        "animations": ANIMATIONS,
    }
    text = json.dumps(manifest, indent=2)
    # keep short number lists (sizes, pivots, borders) on one line
    text = re.sub(r"\[\s+([-0-9., \n]+?)\s+\]", lambda m: "[" + ", ".join(v.strip() for v in m.group(1).split(",")) + "]", text)
    with open(os.path.join(sprites, "manifest.json"), "w") as f:
        f.write(text + "\n")
    print(f"manifest: {len(entries)} sprites")


if __name__ == "__main__":
    main()
