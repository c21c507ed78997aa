# Sourced by the whole-program checks: waits, up to 15 s, until the game started as $pid holds
# the one-copy lock $lock (its main window has loaded) and, when a text is given, until it has
# said that text on $HOME/game.err. Returns at once if the game ends first.
wait_for_game() {
  for _ in $(seq 1 150); do
    if [ "$(head -n 1 "$lock" 2>/dev/null)" = "$pid" ]; then
      [ -z "${1:-}" ] && return 0
      grep -q "$1" "$HOME/game.err" 2>/dev/null && return 0
    fi
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
