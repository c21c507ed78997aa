#!/bin/sh
# Plays a scenario script with a data folder that cannot be made.
set -u
home=$(mktemp -d "${TMPDIR:-/tmp}/tazzle-test.XXXXXX")
mkdir -p "$home/run"
chmod 700 "$home/run"
export XDG_RUNTIME_DIR="$home/run" XDG_DATA_HOME=/proc/tazzlepack-cannot-write HOME="$home"
"$1" "$2"
status=$?
rm -rf "$home"
exit $status
