#!/bin/sh
# A lock file left by a copy that crashed does not stop the next copy: the new copy takes the lock
# (its own process id is written in it), which a copy that saw another one running never does.
game="$1"
. "$(dirname "$0")/wait-for-game.sh"
lock="$XDG_RUNTIME_DIR/tazzlepack.lock"
printf '999999\ntazzlepack\n%s\n' "$(hostname)" > "$lock"
"$game" >/dev/null 2>"$HOME/game.err" &
pid=$!
wait_for_game
if [ "$(head -n 1 "$lock" 2>/dev/null)" = "$pid" ] && kill -0 $pid 2>/dev/null; then
  kill $pid
  wait $pid 2>/dev/null
  echo "the game took the stale lock and runs"
  exit 0
fi
echo "the game did not take the stale lock"
cat "$HOME/game.err"
kill $pid 2>/dev/null
exit 1
