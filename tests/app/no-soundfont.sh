#!/bin/sh
# No soundfont anywhere the game looks: it says so once on stderr, naming where it looked, and runs
# on (its main window loads: it takes the one-copy lock, with its process id in it) with its music
# silent.
game="$1"
. "$(dirname "$0")/wait-for-game.sh"
lock="$XDG_RUNTIME_DIR/tazzlepack.lock"
mkdir -p "$HOME/share-without-soundfonts"
XDG_DATA_DIRS="$HOME/share-without-soundfonts" "$game" >/dev/null 2>"$HOME/game.err" &
pid=$!
wait_for_game "no General MIDI soundfont"
fail() { echo "$1"; cat "$HOME/game.err"; kill $pid 2>/dev/null; exit 1; }
grep -q "music is off (no General MIDI soundfont in $HOME/share-without-soundfonts/sounds" "$HOME/game.err" ||
  fail "stderr does not say that the music is off for want of a soundfont, nor where the game looked"
[ "$(head -n 1 "$lock" 2>/dev/null)" = "$pid" ] && kill -0 $pid 2>/dev/null || fail "the game did not run on to its main window"
[ "$(grep -c soundfont "$HOME/game.err")" = 1 ] || fail "the missing soundfont is said more than once"
kill $pid
wait $pid 2>/dev/null
echo "the game runs without a soundfont and says so once"
exit 0
