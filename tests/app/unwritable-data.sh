#!/bin/sh
# A data folder that cannot be written: the game says so on stderr and runs on.
game="$1"
XDG_DATA_HOME=/proc/tazzlepack-cannot-write "$game" >/dev/null 2>game.err &
pid=$!
sleep 4
if kill -0 $pid 2>/dev/null; then
  kill $pid
  wait $pid 2>/dev/null
  grep -q "cannot be written" game.err || { echo "no message on stderr"; cat game.err; exit 1; }
  echo "the game runs without its data folder"
  exit 0
fi
echo "the game ended"
cat game.err
exit 1
