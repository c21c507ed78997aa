#!/usr/bin/env bash
# Times process start to splash painted, median of 5 runs, on a real X display (Xvfb). Leaves
# nothing behind: its X server, runtime and data folders go when it ends, however it ends.
# Usage: bench/startup/splash-time.sh [build-dir]
set -euo pipefail
build="${1:-build}"
bench="$build/bench/startup/tazzle-splash-bench"
source "$(dirname "$0")/xvfb.sh"
home=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$home"' EXIT
start_xvfb
mkdir -p "$home/run"; chmod 700 "$home/run"
times=()
for i in 1 2 3 4 5; do
  rm -f "$home/run/tazzlepack.lock"
  start=$(date +%s%N)
  SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$home/run" XDG_DATA_HOME="$home/data" "$bench"
  end=$(date +%s%N)
  times+=($(( (end - start) / 1000000 )))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "splash painted after: ${times[*]} ms; median ${sorted[2]} ms"
