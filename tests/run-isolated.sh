#!/bin/sh
# Runs a command as on a fresh desktop account: its own runtime folder (mode 0700, where the
# one-copy lock lives) and its own data folder, both removed afterwards.
set -u
home=$(mktemp -d "${TMPDIR:-/tmp}/tazzle-test.XXXXXX")
mkdir -p "$home/run" "$home/data"
chmod 700 "$home/run"
export XDG_RUNTIME_DIR="$home/run" XDG_DATA_HOME="$home/data" HOME="$home"
"$@"
status=$?
rm -rf "$home"
exit $status
