#!/bin/sh
# A data folder that cannot be written: the game says so on stderr and runs on.
game="$1"
XDG_DATA_HOME=/proc/tazzlepack-cannot-write "$game" >/dev/null 2>"$HOME/game.err" &
pid=$!
for i in $(seq 1 150); do
  grep -q "cannot be written" "$HOME/game.err" 2>/dev/null && break
  sleep 0.1
done
grep -q "cannot be written" "$HOME/game.err" || { echo "no message on stderr"; cat "$HOME/game.err"; kill $pid 2>/dev/null; exit 1; }
# Past the first stage ticks it still runs.
sleep 3
if kill -0 $pid 2>/dev/null; then
  kill $pid
  wait $pid 2>/dev/null
  echo "the game runs without its data folder"
  exit 0
fi
wait $pid
echo "the game ended (code $?)"
cat "$HOME/game.err"
exit 1
