#!/bin/sh
# Makes the Debian package of this build tree with CPack, as scripts/package.sh does, into OUT (made
# afresh): the package the lintian and install checks look at.
set -u
build="$1"
out="$2"
rm -rf "$out" && mkdir -p "$out" || exit 1
(cd "$out" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >cpack.log 2>&1) ||
  { cat "$out/cpack.log"; echo "FAIL: cpack -G DEB"; exit 1; }
ls "$out"/tazzlepack_*.deb
