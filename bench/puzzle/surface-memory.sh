#!/bin/sh
# Resident memory of the game with a 100-piece JigSaw dealt on the play surface, its window shown
# on a 1920 x 1080 X server (Xvfb): the scenario runner plays the game to the dealt puzzle and
# reads the process's VmRSS there. Usage: bench/puzzle/surface-memory.sh [BUILD_DIR]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
. "$here/../startup/xvfb.sh"
script=$(mktemp)
trap 'stop_xvfb; rm -f "$script"' EXIT
cat >"$script" <<'SCN'
screen 1920 1080
start
advance 15000
print Program.memory
click Form1.Option1Agree
click Form1.LblLtsPlay
click Form1.LblPlayPuzz
choose Form1.Combo1 7
type Form1.TxtNamePlyr Ann
click Form1.LblBegin
advance 10500
click FormPuzzBoard.LblBegin
click Frm2PuzzPix.Imgsm1(5)
click Frm2PuzzPix.chkJigSaw
click Frm2PuzzPix.LblPickDone
expect PieceCount.value = 100
print Program.memory
drag FormPuzzShapes.Picture1(50) 600 300
print Program.memory
SCN
start_xvfb 1920x1080x24
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 SDL_AUDIODRIVER=dummy \
  sh "$here/../../tests/run-isolated.sh" "$build/tools/scenario/tazzle-scenario" "$script"
