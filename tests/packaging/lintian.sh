#!/bin/sh
# The Debian package as Debian's reviewers hold it: lintian, pedantic, gives no error and no warning,
# and every remaining note (info or pedantic tag) is one the project's decisions explain. Then what
# the package says of itself and what it holds: a game in /usr/games, the fonts required, the
# soundfont recommended, the manual page compressed, the copyright and the changelog.
set -u
dir="$1"
decisions="$2"
fail() { echo "FAIL: $*"; exit 1; }
command -v lintian >/dev/null 2>&1 || fail "lintian is not installed (scripts/setup.sh)"
deb=$(ls "$dir"/tazzlepack_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no package in $dir"

# Listed into files: a reader that stops early would kill the writer with a broken pipe.
lintian --pedantic --display-info --display-experimental --tag-display-limit 0 --fail-on error,warning "$deb" \
  >"$dir/lintian.log" 2>"$dir/lintian.err"
status=$?
cat "$dir/lintian.log"
grep -E '^(E|W):' "$dir/lintian.log" && fail "lintian reports errors or warnings"
[ "$status" -eq 0 ] || { cat "$dir/lintian.err"; fail "lintian could not check the package (exit $status)"; }
for tag in $(sed -n 's/^[IPX]: tazzlepack[^:]*: \([a-z0-9-]*\).*/\1/p' "$dir/lintian.log" | sort -u); do
  grep -q "\`$tag\`" "$decisions" || fail "lintian's note $tag is not explained in docs/decisions.md"
done

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Section)" = games ] || fail "section $(field Section)"
depends=$(field Depends)
recommends=$(field Recommends)
echo "Depends: $depends"
echo "Recommends: $recommends"
for lib in libqt6widgets6 libsdl2-mixer libfluidsynth fonts-liberation; do
  echo "$depends" | grep -q "$lib" || fail "the package does not depend on $lib"
done
echo "$depends" | grep -q soundfont && fail "the soundfont is required, not recommended"
echo "$recommends" | grep -q timgm6mb-soundfont || fail "the soundfont is not recommended"

dpkg-deb -c "$deb" >"$dir/contents" || fail "dpkg-deb cannot list the package"
for path in /usr/games/tazzlepack /usr/share/man/man6/tazzlepack.6.gz /usr/share/doc/tazzlepack/copyright \
  /usr/share/doc/tazzlepack/changelog.gz; do
  grep -q " \.$path\$" "$dir/contents" || fail "the package holds no $path"
done
grep -q ' \./usr/bin/' "$dir/contents" && fail "the package puts a program in /usr/bin"
echo "lintian is content and the package holds what a Debian game holds"
