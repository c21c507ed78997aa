#!/usr/bin/env bash
# Installs what is missing, builds the game alone (not its tests, tools or benchmarks) and starts
# it. --dry-run lists the commands that building the game runs, and neither builds nor starts
# anything.
# The build folder is build/, or $TAZZLE_BUILD_DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${TAZZLE_BUILD_DIR:-build}"
dry=0
if [ "${1:-}" = "--dry-run" ]; then dry=1; shift; fi
bash scripts/setup.sh
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
if [ $dry -eq 1 ]; then
  exec ninja -C "$build" -t commands tazzlepack
fi
cmake --build "$build" --target tazzlepack -j "$(nproc)"
exec "$build/src/tazzlepack" "$@"
