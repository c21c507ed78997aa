#!/bin/sh
# The generator makes the same items, byte for byte, run after run and whatever the number of
# threads that paint them: one run on a single thread, one on six, and the build's own run must
# agree on every item, library picture and data file.
#   repeatable.sh GENERATOR BUILD_ITEMS_DIR
set -u
gen=$1
built=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/tazzle-gen.XXXXXX")
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

"$gen" --workers 1 "$work/one" >/dev/null || { echo "the generator failed on one thread"; exit 1; }
"$gen" --workers 6 "$work/six" >/dev/null || { echo "the generator failed on six threads"; exit 1; }

status=0
# items.qrc names the folder it was made in; everything else must match exactly.
compare() {
  out=$(diff -rq -x items.qrc -x items.stamp "$1" "$2")
  if [ -n "$out" ]; then
    echo "$3:"
    echo "$out"
    status=1
  fi
}
compare "$work/one" "$work/six" "one thread and six threads differ"
compare "$work/one" "$built" "a run now and the build's run differ"
count=$(find "$work/one" -type f | wc -l)
[ "$count" -gt 600 ] || { echo "only $count files made"; status=1; }
[ $status -eq 0 ] && echo "$count files, the same in every run"
exit $status
