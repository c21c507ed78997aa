#!/bin/sh
# A one-copy lock that can never be taken (a folder stands under its name) is no other copy: the
# game names the lock and why on stderr and ends with code 1, and the folder is left where it is.
game="$1"
lock="$XDG_RUNTIME_DIR/tazzlepack.lock"
mkdir "$lock"
timeout 20 "$game" >/dev/null 2>"$HOME/game.err"
code=$?
echo "the game ended with code $code"
cat "$HOME/game.err"
[ "$code" -eq 1 ] || { echo "expected exit code 1"; exit 1; }
grep -q "$lock" "$HOME/game.err" || { echo "the message does not name the lock"; exit 1; }
grep -q "folder" "$HOME/game.err" || { echo "the message does not say why"; exit 1; }
if grep -q "already open" "$HOME/game.err"; then echo "taken for another copy"; exit 1; fi
[ -d "$lock" ] || { echo "the folder was removed"; exit 1; }
exit 0
