#!/bin/sh
# Without a display it can reach, the game says which and exits with code 2, without crashing:
# none set at all, an X display where no server answers, a Wayland socket that is not there.
game="$1"
err=$(mktemp)
status=0
check() {
  what="$1"; shift
  env "$@" "$game" 2>"$err"
  code=$?
  echo "$what: exit code $code; $(cat "$err")"
  if [ "$code" -ne 2 ] || ! grep -q "tazzlepack: .*display" "$err" || grep -qi "reinstall" "$err"; then
    echo "  expected exit code 2 and a message about the display"
    status=1
  fi
}
check "no display set" -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=
check "an X display nobody serves" -u WAYLAND_DISPLAY QT_QPA_PLATFORM= DISPLAY=:4093
check "an X display nobody serves, asked for by name" -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb DISPLAY=:4093
check "a Wayland display that is not there" -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=tazzle-no-such-socket
rm -f "$err"
exit $status
