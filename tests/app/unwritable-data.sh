#!/bin/sh
# A data folder that cannot be made: the game says so on stderr, naming the folder, runs on (its
# main window loads: it takes the one-copy lock, with its process id in it), and writes nothing
# anywhere else (the root of the file system least of all).
game="$1"
. "$(dirname "$0")/wait-for-game.sh"
lock="$XDG_RUNTIME_DIR/tazzlepack.lock"
ls -A / > "$HOME/root.before"
XDG_DATA_HOME=/proc/tazzlepack-cannot-write "$game" >/dev/null 2>"$HOME/game.err" &
pid=$!
wait_for_game "cannot be written"
grep -q "cannot be written" "$HOME/game.err" || { echo "no message on stderr"; cat "$HOME/game.err"; kill $pid 2>/dev/null; exit 1; }
grep -q "/proc/tazzlepack-cannot-write/tazzlepack" "$HOME/game.err" || { echo "the message does not name the folder"; cat "$HOME/game.err"; kill $pid 2>/dev/null; exit 1; }
if [ "$(head -n 1 "$lock" 2>/dev/null)" = "$pid" ] && kill -0 $pid 2>/dev/null; then
  kill $pid
  wait $pid 2>/dev/null
  ls -A / > "$HOME/root.after"
  if ! cmp -s "$HOME/root.before" "$HOME/root.after"; then
    echo "files appeared at the root:"; diff "$HOME/root.before" "$HOME/root.after"; exit 1
  fi
  echo "the game runs without its data folder"
  exit 0
fi
echo "the game did not load its main window"
cat "$HOME/game.err"
kill $pid 2>/dev/null
exit 1
