#!/usr/bin/env bash
# Times the build of two commits in one run, so that both meet the same machine: a clean build of
# each in a fresh build folder without ccache (the two side by side), then for each a rebuild with
# nothing changed and a rebuild after one rules source was touched. Wall time is noisy on a
# shared machine, so processor time (user + sys of every compiler and tool the build ran) and the
# load average are given beside it.
#   bench/build-times.sh BEFORE AFTER [WORK_DIR]     (commits; WORK_DIR defaults to build-times/)
# JOBS (default 2) sets the parallel jobs; the builds run under nice -n 10.
set -euo pipefail
repo=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
[ $# -ge 2 ] || { echo "usage: $0 BEFORE AFTER [WORK_DIR]" >&2; exit 2; }
work=$(realpath -m "${3:-$repo/build-times}")
jobs=${JOBS:-2}
export CCACHE_DISABLE=1
mkdir -p "$work"
results="$work/results.md"

# Runs a command under /usr/bin/time; prints "wall user+sys load-before load-after".
timed() {
  local log=$1
  shift
  local load0
  load0=$(cut -d' ' -f1 /proc/loadavg)
  /usr/bin/time -f "%e %U %S" -o "$log.rusage" "$@" >"$log" 2>&1 || { echo "failed: $* (see $log)" >&2; exit 1; }
  read -r wall user sys <"$log.rusage"
  printf '%s %s %s %s\n' "$wall" "$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.1f", u + s }')" "$load0" "$(cut -d' ' -f1 /proc/loadavg)"
}

echo "| Commit | Build | Steps | Wall s | CPU s (user+sys) | Load average (start, end) |" >"$results"
echo "|---|---|---|---|---|---|" >>"$results"
ids=()
for label in before after; do
  if [ $label = before ]; then commit=$1; else commit=$2; fi
  ids+=("$(git -C "$repo" rev-parse --short "$commit")")
  rm -rf "$work/$label-src" "$work/$label-build"
  mkdir -p "$work/$label-src"
  git -C "$repo" archive "$commit" | tar -x -C "$work/$label-src"
  cmake -S "$work/$label-src" -B "$work/$label-build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAZZLE_CCACHE=OFF \
    --no-warn-unused-cli >"$work/$label-configure.log" 2>&1
done

# Both clean builds run side by side, so that they share the same machine at the same time.
echo "clean builds of ${ids[0]} and ${ids[1]}, side by side"
for label in before after; do
  timed "$work/$label-clean.log" nice -n 10 cmake --build "$work/$label-build" -j "$jobs" >"$work/$label-clean.time" &
done
wait
for i in 0 1; do
  label=$([ $i = 0 ] && echo before || echo after)
  read -r wall cpu l0 l1 <"$work/$label-clean.time"
  steps=$(grep -o '^\[[0-9]*/[0-9]*\]' "$work/$label-clean.log" | tail -1 | tr -d '[]' | cut -d/ -f2)
  echo "| ${ids[$i]} | clean (side by side) | $steps | $wall | $cpu | $l0, $l1 |" >>"$results"
done

for i in 0 1; do
  label=$([ $i = 0 ] && echo before || echo after)
  bld="$work/$label-build"
  echo "$label (${ids[$i]}): rebuild with nothing changed"
  read -r wall cpu l0 l1 < <(timed "$work/$label-nochange.log" nice -n 10 cmake --build "$bld" -j "$jobs")
  echo "| ${ids[$i]} | nothing changed | $(grep -c '^\[' "$work/$label-nochange.log" || true) | $wall | $cpu | $l0, $l1 |" >>"$results"
  echo "$label (${ids[$i]}): rebuild after touching a rules source"
  touch "$work/$label-src/src/match/core/Dealing.cpp"
  read -r wall cpu l0 l1 < <(timed "$work/$label-touch.log" nice -n 10 cmake --build "$bld" -j "$jobs")
  steps=$(grep -o '^\[[0-9]*/[0-9]*\]' "$work/$label-touch.log" | tail -1 | tr -d '[]' | cut -d/ -f2)
  echo "| ${ids[$i]} | one rules source touched | ${steps:-0} | $wall | $cpu | $l0, $l1 |" >>"$results"
done
echo
cat "$results"
