#!/usr/bin/env python3
"""Makes Honey Flick's sounds: the ten effects as WAV files and the two background tunes as
OGG files (through oggenc from vorbis-tools), into assets/audio.

    tools/soundgen/soundgen.py                 # everything
    tools/soundgen/soundgen.py Coin BeeHit     # only these
    tools/soundgen/soundgen.py --out /tmp/snd  # somewhere else

Standard library only; the output is the same on every run."""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from effects import EFFECTS  # noqa: E402
from music import MUSIC  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DEFAULT_OUT = os.path.join(ROOT, "assets", "audio")


def write_effect(name, make, folder):
    path = os.path.join(folder, name + ".wav")
    make().write_wav(path, stereo=False)
    return path


def write_music(name, make, folder):
    encoder = shutil.which("oggenc")
    if encoder is None:
        sys.exit("oggenc is missing: install vorbis-tools (scripts/deps lists it)")
    path = os.path.join(folder, name + ".ogg")
    with tempfile.TemporaryDirectory() as scratch:
        wav = os.path.join(scratch, name + ".wav")
        make().write_wav(wav, stereo=True)
        # Fixed serial number: the same tune gives the same file on every run.
        subprocess.run([encoder, "--quiet", "-q", "3", "--serial", "1", "-t", name, "-a", "Honey Flick",
                        "-o", path, wav], check=True)
    return path


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("names", nargs="*", help="sounds to make (default: all)")
    parser.add_argument("--out", default=DEFAULT_OUT, help="output folder (default: assets/audio)")
    args = parser.parse_args()

    known = {**{n: ("effect", f) for n, f in EFFECTS.items()}, **{n: ("music", f) for n, f in MUSIC.items()}}
    names = args.names or list(known)
    unknown = [n for n in names if n not in known]
    if unknown:
        sys.exit("unknown sound(s): " + ", ".join(unknown) + "; known: " + ", ".join(known))

    os.makedirs(args.out, exist_ok=True)
    for name in names:
        kind, make = known[name]
        path = write_effect(name, make, args.out) if kind == "effect" else write_music(name, make, args.out)
        print(f"{os.path.relpath(path, os.getcwd())}: {os.path.getsize(path) // 1024} KiB")


if __name__ == "__main__":
    main()
