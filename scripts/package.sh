#!/usr/bin/env bash
# Builds the game and makes its Debian package in build/packages/ (install it with
# `sudo apt install ./build/packages/tazzlepack_*.deb`).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build --target tazzlepack tz_icons tz_install_docs -j "$(nproc)"
cpack -G DEB --config build/CPackConfig.cmake -B build/packages
ls build/packages/*.deb
