#!/usr/bin/env bash
# Fuzzes the picture-information reader with libFuzzer (clang, address and undefined-behaviour
# sanitizers) for a given time, 600 s unless told otherwise. Not part of the test suite: run it by
# hand after changing the reader. Two kinds of seeds: small pictures of the four formats made with
# ImageMagick, and real photographs and pictures of the distribution's backgrounds (mate-backgrounds,
# installed by scripts/setup.sh; nothing is downloaded). Inputs may be up to 4 MB, past the start of
# a file the JPEG scan covers. Usage: scripts/fuzz-picture-info.sh [seconds]
set -euo pipefail
seconds=${1:-600}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
work=${FUZZ_WORK:-$build/picture-info}
photos=${FUZZ_PHOTOS:-/usr/share/backgrounds/mate}

# Without the fortified string functions, whose checked forms the address sanitizer does not watch.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTZ_FUZZ=ON -DTAZZLE_HARDENING=OFF >/dev/null
cmake --build "$build" --target tz_picture_info_fuzz -j2

mkdir -p "$work/corpus" "$work/seeds" "$work/photos" "$work/findings"
if [ -z "$(ls -A "$work/seeds")" ]; then
  convert -size 40x30 gradient:red-blue "$work/seeds/a.png"
  convert -size 40x30 gradient:red-blue "$work/seeds/a.gif"
  convert -size 40x30 gradient:red-blue "$work/seeds/a.bmp"
  convert -size 40x30 gradient:red-blue BMP2:"$work/seeds/core.bmp"
  convert -size 40x30 gradient:red-blue -quality 50 "$work/seeds/a.jpg"
  convert -size 40x30 gradient:red-blue -interlace Plane "$work/seeds/p.jpg"
  convert -size 40x30 xc:red -set comment "a comment before the frame" "$work/seeds/c.jpg"
fi
if [ -z "$(ls -A "$work/photos")" ]; then
  if [ ! -d "$photos" ]; then
    echo "no photographs in $photos: run scripts/setup.sh (mate-backgrounds)" >&2
    exit 1
  fi
  find "$photos" -type f \( -iname '*.jpg' -o -iname '*.jpeg' -o -iname '*.png' \) -exec cp {} "$work/photos/" \;
fi

cd "$work/findings"
"$build/tools/fuzz/tz_picture_info_fuzz" "$work/corpus" "$work/seeds" "$work/photos" \
  -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len=4194304 -print_final_stats=1 2>&1 |
  tee "$work/last-run.log"
