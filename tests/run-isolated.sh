#!/bin/sh
# Runs a command as on a fresh desktop account: its own runtime folder (mode 0700, where the
# one-copy lock lives), its own data and configuration folders, all removed afterwards.
set -u
home=$(mktemp -d "${TMPDIR:-/tmp}/tazzle-test.XXXXXX")
mkdir -p "$home/run" "$home/data" "$home/config"
chmod 700 "$home/run"
export XDG_RUNTIME_DIR="$home/run" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" HOME="$home"
"$@"
status=$?
rm -rf "$home"
exit $status
