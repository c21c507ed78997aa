#!/bin/sh
# Plays two scenario scripts one after the other as two runs of the game in one data folder: what the
# first run keeps must be there for the second.
set -u
runner="$1"
home=$(mktemp -d "${TMPDIR:-/tmp}/tazzle-test.XXXXXX")
mkdir -p "$home/run" "$home/data"
chmod 700 "$home/run"
export XDG_RUNTIME_DIR="$home/run" XDG_DATA_HOME="$home/data" HOME="$home"
"$runner" "$2" && "$runner" "$3"
status=$?
rm -rf "$home"
exit $status
