#!/bin/sh
# The splash timing script runs twice in a row, each run on a display of its own, and leaves
# nothing behind in the temporary folder.
script="$1"
build="$2"
tmp="$HOME/tmp"
mkdir -p "$tmp"
for run in 1 2; do
  TMPDIR="$tmp" bash "$script" "$build" || { echo "run $run failed"; exit 1; }
done
left=$(ls -A "$tmp")
[ -z "$left" ] || { echo "left behind: $left"; exit 1; }
