#!/bin/sh
# Without any display the game says so on stderr and exits with a non-zero code, without crashing.
game="$1"
err=$(mktemp)
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$game" 2>"$err"
code=$?
echo "exit code $code"
cat "$err"
[ "$code" -ne 0 ] && [ "$code" -lt 128 ] && grep -q "no display" "$err"
status=$?
rm -f "$err"
exit $status
