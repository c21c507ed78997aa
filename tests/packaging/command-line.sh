#!/bin/sh
# --help and --version answer on standard output and exit 0 with no display at all; an unknown
# option is refused on standard error with exit 2. Nothing of the game starts.
set -u
game="$1"
fail() { echo "FAIL: $*"; exit 1; }
run() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$game" "$@"; }

out=$(run --help 2>/dev/null); code=$?
[ "$code" -eq 0 ] || fail "--help exits $code"
echo "$out" | grep -q 'Usage: tazzlepack \[options\]' || fail "--help says: $out"
echo "$out" | grep -q -- '--version' || fail "--help does not list --version"

out=$(run --version 2>/dev/null); code=$?
[ "$code" -eq 0 ] || fail "--version exits $code"
echo "$out" | grep -qx 'tazzlepack [0-9][0-9.]*' || fail "--version says: $out"

err=$(run --no-such-option 2>&1 >/dev/null); code=$?
[ "$code" -eq 2 ] || fail "an unknown option exits $code"
echo "$err" | grep -q "Unknown option 'no-such-option'" || fail "an unknown option says: $err"
echo "command line answers as expected"
