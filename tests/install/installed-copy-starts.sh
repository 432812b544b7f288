#!/usr/bin/env bash
# Installs the build into a scratch prefix, moves the prefix elsewhere (as an unpacked
# package is), starts the game there from the root folder, and compares its picture with
# the build's own.
set -euo pipefail
build=$1 built_game=$2 scratch=$3 desktop_validate=$4 appstreamcli=$5 version=$6

rm -rf "$scratch"
mkdir -p "$scratch"
cmake --install "$build" --prefix "$scratch/prefix" --component game >/dev/null
mv "$scratch/prefix" "$scratch/moved"
installed="$scratch/moved/bin/honeyflick"

shot() { # GAME PICTURE
  (cd / && "$1" --headless --seed 7 --data-dir "$scratch/data-$(basename "$2" .png)" --frames 300 --screenshot "$2")
}
shot "$built_game" "$scratch/built.png"
shot "$installed" "$scratch/installed.png"
if ! cmp -s "$scratch/built.png" "$scratch/installed.png"; then
  echo "the installed copy drew another picture than the build ($scratch/installed.png, $scratch/built.png)" >&2
  exit 1
fi
said=$("$installed" --version)
if [ "$said" != "Honey Flick $version" ]; then
  echo "--version said \"$said\", not the project's version $version" >&2
  exit 1
fi
grep -q "<release version=\"$version\"" "$scratch/moved/share/metainfo/com.honeyflick.HoneyFlick.metainfo.xml"
for size in 48x48 128x128 256x256 scalable; do
  ls "$scratch/moved/share/icons/hicolor/$size/apps/com.honeyflick.HoneyFlick."* >/dev/null
done
"$desktop_validate" "$scratch/moved/share/applications/com.honeyflick.HoneyFlick.desktop"
"$appstreamcli" validate --no-net "$scratch/moved/share/metainfo/com.honeyflick.HoneyFlick.metainfo.xml" >/dev/null
echo "the installed copy starts from / and draws what the build draws"
