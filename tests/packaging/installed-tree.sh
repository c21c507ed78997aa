#!/bin/sh
# `cmake --install` into a scratch prefix: exactly the program, the desktop entry, the icon at every
# hicolor size, the AppStream metadata and the manual page; the entry and the metadata pass their
# validators; the installed program points at nothing in the build tree.
set -u
build="$1"
app_id="$2"
prefix=$(mktemp -d "${TMPDIR:-/tmp}/tazzle-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"

expected=$(cat <<LIST
bin/tazzlepack
share/applications/$app_id.desktop
share/icons/hicolor/128x128/apps/$app_id.png
share/icons/hicolor/16x16/apps/$app_id.png
share/icons/hicolor/24x24/apps/$app_id.png
share/icons/hicolor/256x256/apps/$app_id.png
share/icons/hicolor/32x32/apps/$app_id.png
share/icons/hicolor/48x48/apps/$app_id.png
share/icons/hicolor/64x64/apps/$app_id.png
share/man/man6/tazzlepack.6
share/metainfo/$app_id.metainfo.xml
LIST
)
actual=$(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
if [ "$actual" != "$(echo "$expected" | LC_ALL=C sort)" ]; then
  echo "installed:"; echo "$actual"
  fail "the installed tree is not the expected one"
fi

for size in 16 24 32 48 64 128 256; do
  dims=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png") ||
    fail "icon $size cannot be read"
  [ "$dims" = "${size}x${size}" ] || fail "icon $size is $dims"
done

desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "desktop-file-validate"
grep -q '^Name\[fr\]=' "$prefix/share/applications/$app_id.desktop" || fail "no French name"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$app_id.metainfo.xml" ||
  fail "appstreamcli validate"

# The manual page renders without warnings.
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man6/tazzlepack.6" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man page warnings: $warnings"

# No run path and no path of the build or source tree in what the program loads.
runpath=$(readelf -d "$prefix/bin/tazzlepack" | grep -E 'RUNPATH|RPATH')
[ -z "$runpath" ] || fail "the installed program keeps a run path: $runpath"
"$prefix/bin/tazzlepack" --version | grep -q '^tazzlepack ' || fail "the installed program does not answer --version"
echo "installed tree complete and valid"
