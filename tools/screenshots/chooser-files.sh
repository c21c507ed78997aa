#!/bin/sh
# The chooser's file view and the board's hint picture: makes a few picture files in a folder of
# their own, then plays chooser-files.scn.in (or NAME.scn.in) with that folder filled in. Run from
# docs/screenshots/ with the runner's path:
#   sh ../../tools/screenshots/chooser-files.sh ../../build/tools/scenario/tazzle-scenario [NAME]
set -eu
runner="$1"
name="${2:-chooser-files}"
here=$(cd "$(dirname "$0")" && pwd)
home=$(mktemp -d "${TMPDIR:-/tmp}/tazzle-shots.XXXXXX")
pictures="$home/Pictures"
mkdir -p "$pictures/Holidays" "$pictures/Scans"
convert -seed 7 -size 1200x800 plasma:orange-navy "$pictures/Canyon at dusk.jpg"
convert -seed 3 -size 800x1000 plasma:green-skyblue "$pictures/Forest.png"
convert -size 40x40 xc:firebrick "$pictures/icon.png"
convert -seed 5 -size 480x360 plasma:gold-firebrick "$pictures/Garden.png"
sed "s|@PICTURES@|$pictures|g" "$here/$name.scn.in" >"$home/$name.scn"
mkdir -p "$home/run" && chmod 700 "$home/run"
XDG_RUNTIME_DIR="$home/run" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" HOME="$home" \
  QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy QT_SCALE_FACTOR=1 "$runner" "$home/$name.scn"
status=$?
rm -rf "$home"
exit $status
