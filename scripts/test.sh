#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (unit tests, end-to-end scenario
# scripts and whole-program checks), headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
ctest --test-dir build --output-on-failure -j "$(nproc)" "$@"
