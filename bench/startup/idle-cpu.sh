#!/usr/bin/env bash
# The game window open with nothing animating (music switched off): CPU used over 30 s, as a share
# of one core. With --music the tune PLAY started keeps playing, which measures the music's cost.
# Usage: bench/startup/idle-cpu.sh [--music] [build-dir]
set -euo pipefail
music=0
if [ "${1:-}" = "--music" ]; then music=1; shift; fi
build="${1:-build}"
game="$build/src/tazzlepack"
source "$(dirname "$0")/xvfb.sh"
home=$(mktemp -d); mkdir -p "$home/run"; chmod 700 "$home/run"
pid=
trap '[ -z "$pid" ] || kill $pid 2>/dev/null; stop_xvfb; rm -rf "$home"' EXIT
start_xvfb
SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$home/run" XDG_DATA_HOME="$home/data" "$game" &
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
# Processor time in nanoseconds (the scheduler's own count, finer than clock ticks), per thread
# with its name, and for the whole process.
threads() { for t in /proc/$pid/task/*; do echo "${t##*/} $(tr ' ' _ < $t/comm) $(cut -d' ' -f1 $t/schedstat)"; done | sort; }
threads > "$home/threads.before"
sleep 30
threads > "$home/threads.after"
label=$([ $music -eq 1 ] && echo "with music" || echo "music off")
join "$home/threads.before" "$home/threads.after" | awk -v label="$label" '
  { d = $5 - $3; total += d; if (d > 0) printf "  thread %s (%s): %.2f%%\n", $2, $1, d / 3e8 }
  END { printf "idle CPU over 30 s (%s): %.2f%% of one core\n", label, total / 3e8 }'
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
