#!/bin/sh
# scripts/play.sh on a fresh clone builds the game and what it needs, and nothing else: no test,
# benchmark or developer tool stands between the player and the window. Read from the build's
# own plan: the commands building the game runs in a fresh build folder.
src="$1"
build="$HOME/build"
out="$HOME/plan.txt"
TAZZLE_BUILD_DIR="$build" bash "$src/scripts/play.sh" --dry-run >"$out" 2>&1 || { cat "$out"; exit 1; }
grep -qE -- "-o src/tazzlepack( |$)" "$out" || { echo "the game is not built"; cat "$out"; exit 1; }
if grep -oE -- "-o [^ ]*(tests|bench|tools)/[^ ]*" "$out"; then
  echo "the lines above build more than the game"
  exit 1
fi
echo "play.sh runs $(grep -c -- ' -o ' "$out") build commands, for the game alone"
