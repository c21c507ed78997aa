#!/bin/sh
# The language is remembered between runs: two scenario runs in one user's folders, then a third
# that finds English again.
runner="$1"
dir="$2"
"$runner" "$dir/language-first-run.scn" || exit 1
"$runner" "$dir/language-next-run.scn" || exit 1
printf 'start\nexpect LanguageFlag.value = 0\n' > "$HOME/third.scn"
"$runner" "$HOME/third.scn"
