#!/bin/sh
# A lock file left by a copy that crashed does not stop the next copy: it is still running after
# the first stage ticks.
game="$1"
printf '999999\ntazzlepack\n%s\n' "$(hostname)" > "$XDG_RUNTIME_DIR/tazzlepack.lock"
"$game" >/dev/null 2>"$HOME/game.err" &
pid=$!
sleep 4
if kill -0 $pid 2>/dev/null; then
  kill $pid
  wait $pid 2>/dev/null
  echo "the game runs despite the stale lock"
  exit 0
fi
echo "the game ended: the stale lock blocked it"
cat "$HOME/game.err"
exit 1
