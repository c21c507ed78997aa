#!/usr/bin/env bash
# The game window open with nothing animating (music switched off): CPU used over 30 s, as a share
# of one core. With --music the tune PLAY started keeps playing, which measures the music's cost.
# Usage: bench/startup/idle-cpu.sh [--music] [build-dir]
set -euo pipefail
music=0
if [ "${1:-}" = "--music" ]; then music=1; shift; fi
build="${1:-build}"
game="$build/src/tazzlepack"
display=:94
Xvfb $display -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
home=$(mktemp -d); mkdir -p "$home/run"; chmod 700 "$home/run"
trap 'kill $xvfb 2>/dev/null; kill $pid 2>/dev/null; rm -rf "$home"' EXIT
sleep 1
export DISPLAY=$display
DISPLAY=$display SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$home/run" XDG_DATA_HOME="$home/data" "$game" &
pid=$!
sleep 16
eval "$(xdotool search --onlyvisible --name Tazzlepack getwindowgeometry --shell | head -5)"
# "I agree" (on the terms panel), then PLAY, then the music switch off.
xdotool mousemove $((X + 30)) $((Y + 196)) click 1; sleep 0.5
eval "$(xdotool search --onlyvisible --name Tazzlepack getwindowgeometry --shell | head -5)"
xdotool mousemove $((X + 160)) $((Y + 200)) click 1; sleep 1
eval "$(xdotool search --onlyvisible --name Tazzlepack getwindowgeometry --shell | head -5)"
# The stage now covers the screen; the game window is centred in it.
left=$(( (WIDTH - 821) / 2 )); top=$(( (HEIGHT - 445) / 2 ))
[ $music -eq 1 ] || { xdotool mousemove $((left + 86)) $((top + 397)) click 1; sleep 1; }
xdotool mousemove $((left + 400)) $((top + 430))
ticks() { awk '{print $14 + $15}' /proc/$pid/stat; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep 30
after=$(ticks)
label=$([ $music -eq 1 ] && echo "with music" || echo "music off")
echo "idle CPU over 30 s ($label): $(( (after - before) * 1000 / hz / 30 / 10 )).$(( (after - before) * 1000 / hz / 30 % 10 ))% of one core"
