# A private X server for the start-up scripts, sourced by them: start_xvfb takes the first free
# display number (so runs in a row, or side by side, never meet a display still held) and sets
# DISPLAY; stop_xvfb ends it and waits until it has let go of its lock and socket.
start_xvfb() {
  xvfb_fd_file=$(mktemp)
  Xvfb -displayfd 3 -nolisten tcp -screen 0 "${1:-1024x768x24}" 3>"$xvfb_fd_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 100); do
    [ -s "$xvfb_fd_file" ] && break
    sleep 0.05
  done
  DISPLAY=":$(head -n1 "$xvfb_fd_file")"
  rm -f "$xvfb_fd_file"
  [ "$DISPLAY" != ":" ] || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY
}

stop_xvfb() {
  [ -n "${xvfb_pid:-}" ] || return 0
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=
}
