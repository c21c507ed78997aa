#!/usr/bin/env bash
# Remakes the screenshots in docs/screenshots/ by playing the scripts in tools/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
runner="$PWD/build/tools/scenario/tazzle-scenario"
[ -x "$runner" ] || bash scripts/build.sh
mkdir -p docs/screenshots
cd docs/screenshots
for script in ../../tools/screenshots/*.scn; do
  QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1 SDL_AUDIODRIVER=dummy sh ../../tests/run-isolated.sh "$runner" "$script"
done
# The black screen around the windows says nothing: keep the windows.
for shot in *.png; do
  convert "$shot" -bordercolor black -border 1 -trim +repage "$shot"
done
