#!/bin/sh
# Runs the full-disk checks on a genuinely full file system: a 256 KB tmpfs mounted in a mount
# namespace of their own, so it goes when they end and nobody else sees it. Where no such mount can
# be made (no rights, no namespaces), the checks are skipped (77), not failed.
test="$1"
if unshare --mount --propagation private true 2>/dev/null; then
  as=""
elif unshare --user --map-root-user --mount --propagation private true 2>/dev/null; then
  as="--user --map-root-user"
else
  echo "no mount namespace can be made here: skipped"
  exit 77
fi
# shellcheck disable=SC2086
exec unshare $as --mount --propagation private sh -c '
  dir=$(mktemp -d "${TMPDIR:-/tmp}/tazzle-full.XXXXXX") || exit 77
  if ! mount -t tmpfs -o size=256k tmpfs "$dir"; then
    rmdir "$dir"
    echo "no tmpfs can be mounted here: skipped"
    exit 77
  fi
  TZ_FULL_DISK="$dir" "$0"
  status=$?
  umount "$dir"
  rmdir "$dir"
  exit $status' "$test"
