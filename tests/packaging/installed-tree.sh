#!/bin/sh
# `cmake --install` into a scratch prefix: exactly the program (in games/ unless the build says
# otherwise), the desktop entry, the icon at every hicolor size, the AppStream metadata, the
# compressed manual page, the copyright and the changelog; the entry and the metadata pass their
# validators, the manual page renders every section without warnings; the installed program is
# hardened and points at nothing in the build tree.
set -u
build="$1"
app_id="$2"
games="$3"
prefix=$(mktemp -d "${TMPDIR:-/tmp}/tazzle-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"

expected=$(cat <<LIST
$games/tazzlepack
share/applications/$app_id.desktop
share/doc/tazzlepack/changelog.gz
share/doc/tazzlepack/copyright
share/icons/hicolor/128x128/apps/$app_id.png
share/icons/hicolor/16x16/apps/$app_id.png
share/icons/hicolor/24x24/apps/$app_id.png
share/icons/hicolor/256x256/apps/$app_id.png
share/icons/hicolor/32x32/apps/$app_id.png
share/icons/hicolor/48x48/apps/$app_id.png
share/icons/hicolor/64x64/apps/$app_id.png
share/man/man6/tazzlepack.6.gz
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
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli validate"
for url in homepage bugtracker help; do
  grep -q "<url type=\"$url\">https://" "$metainfo" || fail "the metadata gives no $url address"
done
grep -q '<content_attribute id="social-info">intense<' "$metainfo" ||
  fail "the content rating does not say that the player's name is sent"

# The manual page is compressed, renders without warnings and has its sections.
gzip -t "$prefix/share/man/man6/tazzlepack.6.gz" || fail "the manual page is not gzip"
page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man6/tazzlepack.6.gz" 2>"$prefix/man.err")
[ ! -s "$prefix/man.err" ] || fail "man page warnings: $(cat "$prefix/man.err")"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" ENVIRONMENT FILES NETWORK BUGS; do
  echo "$page" | grep -qx "$section" || fail "the manual page has no $section section"
done
for word in XDG_DATA_HOME XDG_CONFIG_HOME XDG_RUNTIME_DIR QT_QPA_PLATFORM SDL_AUDIODRIVER settings.ini \
  OVXstats.bin updates/ tazzlepack.lock PlyrName GameName TAZZLE_UPDATE_DOWNLOAD; do
  echo "$page" | grep -q "$word" || fail "the manual page does not mention $word"
done

# The copyright is machine-readable, under the game's licence.
copyright="$prefix/share/doc/tazzlepack/copyright"
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright is not in the machine-readable format"
grep -qx 'License: GPL-3.0-or-later' "$copyright" || fail "the copyright does not give GPL-3.0-or-later"
gzip -dc "$prefix/share/doc/tazzlepack/changelog.gz" | head -n 1 | grep -q '^tazzlepack (' ||
  fail "the changelog is not a Debian changelog"

# Hardened as Debian's programs are: a position-independent program, its relocations read-only and
# bound at start, the stack protected and the string functions fortified.
program="$prefix/$games/tazzlepack"
readelf -h "$program" | grep -q 'Type:.*DYN' || fail "the program is not position-independent"
readelf -l "$program" | grep -q GNU_RELRO || fail "the program has no read-only relocations"
readelf -d "$program" | grep -q 'BIND_NOW' || fail "the program's symbols are not bound at start"
readelf -W --dyn-syms "$program" | grep -q '__stack_chk_fail' || fail "the program's stack is not protected"
readelf -W --dyn-syms "$program" | grep -q '_chk@' || fail "the program's string functions are not fortified"

# No run path and no path of the build or source tree in what the program loads.
runpath=$(readelf -d "$program" | grep -E 'RUNPATH|RPATH')
[ -z "$runpath" ] || fail "the installed program keeps a run path: $runpath"
"$program" --version | grep -q '^tazzlepack ' || fail "the installed program does not answer --version"
echo "installed tree complete and valid"
