#!/usr/bin/env bash
# A large photograph of the player's through the chooser's file view: the whole game played by the
# scenario runner up to the file view, the photograph clicked (its preview) and BEGIN (the picture
# at its played size), against the same run without the photograph. Prints the wall time and the
# peak memory of both runs. Usage: bench/chooser/big-photo.sh [build-dir] [width height]
set -euo pipefail
build="${1:-build}"
width="${2:-12000}"
height="${3:-8333}"
runner="$build/tools/scenario/tazzle-scenario"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/run" "$home/Pictures"
chmod 700 "$home/run"
convert -size "${width}x${height}" gradient:navy-orange -quality 85 "$home/Pictures/photo.jpg"
cat >"$home/base.scn" <<SCRIPT
screen 1024 768
start
advance 15000
click Form1.Option1Agree
click Form1.LblLtsPlay
click Form1.LblPlayPuzz
choose Form1.Combo1 1
type Form1.TxtNamePlyr Ann
click Form1.LblBegin
advance 10500
click FormPuzzBoard.LblBegin
click Frm2PuzzPix.LblPickFile
SCRIPT
{
  cat "$home/base.scn"
  echo "file $home/Pictures/photo.jpg"
  echo "expect Frm2PuzzPix.LabelWidth.caption =    Width   $width"
  echo "click Frm2PuzzPix.LblPickDone"
  echo "expect ChosenResource.value = $home/Pictures/photo.jpg"
} >"$home/photo.scn"
for run in base photo; do
  XDG_RUNTIME_DIR="$home/run" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" HOME="$home" \
    QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
    /usr/bin/time -f "$run: %e s, peak %M KB" "$runner" "$home/$run.scn" 2>&1 >/dev/null | grep -v ALSA | tail -1
done
