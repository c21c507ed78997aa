#!/bin/sh
# Installs the Debian package (made by make-package.sh into DIR) with the ordinary package tools,
# starts the installed game under Xvfb and finds its window, then removes the package and checks that
# nothing of it is left. Needs root (or sudo without a password): skipped (77) otherwise.
set -u
dir="$1"
app_id="$2"
fail() { echo "FAIL: $*"; exit 1; }

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  sudo -n true 2>/dev/null || { echo "skipped: installing a package needs root"; exit 77; }
  SUDO="sudo -n"
fi
# One such check at a time on the machine, whichever build tree runs it.
exec 9>"${TMPDIR:-/tmp}/tazzlepack-package-check.lock"
flock 9
if dpkg-query -W -f='${Status}' tazzlepack 2>/dev/null | grep -q "install ok installed"; then
  echo "skipped: a tazzlepack package is already installed on this machine"
  exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/tazzle-deb.XXXXXX")
xvfb=""
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  dpkg-query -W tazzlepack >/dev/null 2>&1 && $SUDO dpkg -r tazzlepack >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT

deb=$(ls "$dir"/tazzlepack_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no package in $dir"

# Another package tool at work on this machine holds dpkg's lock for a while: wait for it.
dpkg_run() {
  for _ in $(seq 1 60); do
    $SUDO dpkg "$@" >"$work/dpkg.log" 2>&1 && return 0
    grep -q "lock" "$work/dpkg.log" || return 1
    sleep 1
  done
  return 1
}
dpkg_run -i "$deb" || { cat "$work/dpkg.log"; fail "dpkg -i"; }
[ -x /usr/games/tazzlepack ] || fail "/usr/games/tazzlepack is not installed"
[ -f "/usr/share/applications/$app_id.desktop" ] || fail "the desktop entry is not installed"

# The installed game on a display of its own, as a fresh user.
home="$work/home"
mkdir -p "$home/run" && chmod 700 "$home/run"
Xvfb -displayfd 3 -screen 0 1024x768x24 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
display=":$(cat "$work/display")"
env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home/run" XDG_DATA_HOME="$home/data" \
  XDG_CONFIG_HOME="$home/config" DISPLAY="$display" SDL_AUDIODRIVER=dummy \
  /usr/games/tazzlepack >"$work/game.log" 2>&1 &
game=$!
found=""
for _ in $(seq 1 1800); do  # up to three minutes: a loaded machine starts slowly
  if DISPLAY="$display" xdotool search --onlyvisible --pid "$game" >/dev/null 2>&1; then found=yes; break; fi
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
[ -n "$found" ] || {
  cat "$work/game.log"
  kill -0 "$game" 2>/dev/null && fail "the installed game showed no window in three minutes"
  fail "the installed game ended without showing a window"
}
kill "$game" 2>/dev/null; wait "$game" 2>/dev/null; game=""

dpkg_run -r tazzlepack || { cat "$work/dpkg.log"; fail "dpkg -r"; }
[ ! -e /usr/games/tazzlepack ] || fail "/usr/games/tazzlepack is left after removal"
[ ! -e /usr/share/doc/tazzlepack ] || fail "/usr/share/doc/tazzlepack is left after removal"
[ ! -e "/usr/share/applications/$app_id.desktop" ] || fail "the desktop entry is left after removal"
[ ! -e "/usr/share/icons/hicolor/256x256/apps/$app_id.png" ] || fail "the icon is left after removal"
echo "package installed, started and removed cleanly"
