#!/usr/bin/env bash
# Times the build of two commits one after the other, in one run, so that both meet the same
# machine: for each, a clean build in a fresh build folder without ccache, then a rebuild with
# nothing changed, then a rebuild after one rules source was touched. Wall time is noisy on a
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
  /usr/bin/time -f '%e %U %S' -o "$work/time.txt" "$@" >"$log" 2>&1 || { echo "failed: $* (see $log)" >&2; exit 1; }
  read -r wall user sys <"$work/time.txt"
  printf '%s %s %s %s' "$wall" "$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.1f", u + s }')" "$load0" "$(cut -d' ' -f1 /proc/loadavg)"
}

echo "| Commit | Build | Steps | Wall s | CPU s (user+sys) | Load average (start, end) |" >"$results"
echo "|---|---|---|---|---|---|" >>"$results"
for label in before after; do
  if [ $label = before ]; then commit=$1; else commit=$2; fi
  id=$(git -C "$repo" rev-parse --short "$commit")
  src="$work/$label-src"
  bld="$work/$label-build"
  rm -rf "$src" "$bld"
  mkdir -p "$src"
  git -C "$repo" archive "$commit" | tar -x -C "$src"
  echo "$label ($id): configuring"
  cmake -S "$src" -B "$bld" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAZZLE_CCACHE=OFF --no-warn-unused-cli \
    >"$work/$label-configure.log" 2>&1
  echo "$label ($id): clean build"
  read -r wall cpu l0 l1 < <(timed "$work/$label-clean.log" nice -n 10 cmake --build "$bld" -j "$jobs")
  steps=$(grep -o '^\[[0-9]*/[0-9]*\]' "$work/$label-clean.log" | tail -1 | tr -d '[]' | cut -d/ -f2)
  echo "| $id | clean | $steps | $wall | $cpu | $l0, $l1 |" >>"$results"
  echo "$label ($id): rebuild with nothing changed"
  read -r wall cpu l0 l1 < <(timed "$work/$label-nochange.log" nice -n 10 cmake --build "$bld" -j "$jobs")
  echo "| $id | nothing changed | $(grep -c '^\[' "$work/$label-nochange.log" || true) | $wall | $cpu | $l0, $l1 |" >>"$results"
  echo "$label ($id): rebuild after touching a rules source"
  touch "$src/src/match/core/Dealing.cpp"
  read -r wall cpu l0 l1 < <(timed "$work/$label-touch.log" nice -n 10 cmake --build "$bld" -j "$jobs")
  steps=$(grep -o '^\[[0-9]*/[0-9]*\]' "$work/$label-touch.log" | tail -1 | tr -d '[]' | cut -d/ -f2)
  echo "| $id | one rules source touched | ${steps:-0} | $wall | $cpu | $l0, $l1 |" >>"$results"
done
echo
cat "$results"
