#!/usr/bin/env bash
# Times process start to splash painted, median of 5 runs, on a real X display (Xvfb).
# Usage: bench/startup/splash-time.sh [build-dir]
set -euo pipefail
build="${1:-build}"
bench="$build/bench/startup/tazzle-splash-bench"
display=:93
Xvfb $display -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
home=$(mktemp -d); mkdir -p "$home/run"; chmod 700 "$home/run"
times=()
for i in 1 2 3 4 5; do
  rm -f "$home/run/tazzlepack.lock"
  start=$(date +%s%N)
  DISPLAY=$display SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$home/run" XDG_DATA_HOME="$home/data" "$bench"
  end=$(date +%s%N)
  times+=($(( (end - start) / 1000000 )))
done
rm -rf "$home"
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "splash painted after: ${times[*]} ms; median ${sorted[2]} ms"
