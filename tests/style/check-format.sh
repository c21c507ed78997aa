#!/bin/sh
# Every C++ file of the game keeps the one style of .clang-format: the check lists the files that
# would change. Outside a git checkout there is no list of the project's files: skipped (77).
set -u
cd "$1" || exit 1
command -v clang-format >/dev/null 2>&1 || { echo "clang-format is not installed (scripts/setup.sh)"; exit 1; }
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "skipped: not a git checkout"; exit 77; }
bad=$(git ls-files -z '*.cpp' '*.h' | xargs -0 -n 50 clang-format --dry-run 2>&1 | grep -o '^[^:]*:[0-9]*:[0-9]*: warning' | cut -d: -f1 | sort -u)
if [ -n "$bad" ]; then
  echo "these files do not keep the style of .clang-format (run clang-format -i on them):"
  echo "$bad"
  exit 1
fi
echo "every C++ file keeps the style"
