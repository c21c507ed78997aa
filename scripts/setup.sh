#!/usr/bin/env bash
# Installs every Debian package that the build, the game, the tests and the developer tools use.
# Safe to run again: packages already present are left alone.
set -euo pipefail

PACKAGES=(
  # toolchain and tests (clang-format: the style check; ccache: the build goes through it when it
  # is there; time: bench/build-times.sh)
  g++ cmake ninja-build pkg-config git clang-format ccache time
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # Qt 6: Core, Gui, Widgets, Network, Test (xcb and offscreen platform plugins come with libqt6gui6)
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev
  # sound: effects through SDL2_mixer, tunes through FluidSynth and a General MIDI soundfont
  libsdl2-dev libsdl2-mixer-dev libfluidsynth-dev timgm6mb-soundfont
  # fonts standing in for Arial, Times New Roman and Courier New
  fonts-liberation2 fonts-liberation fontconfig
  # seeing and hearing the running game
  xvfb xauth xdotool imagemagick sox fluidsynth x11-utils
  # the fuzzing of the picture-information reader (scripts/fuzz-picture-info.sh), and real
  # photographs (cameras' JPEG files with their EXIF data and colour profiles) for its corpus
  clang libclang-rt-14-dev mate-backgrounds
  # the whole-program checks; openssl makes the certificate of the update tests' local HTTPS server
  hostname coreutils openssl
  # installing: validators of the desktop entry and the AppStream data, the manual page viewer,
  # what CPack needs to make the Debian package (dpkg-shlibdeps, file; dpkg-buildflags gives the
  # build its hardening flags), gzip for the manual page and the changelog, and Debian's package
  # checker lintian
  desktop-file-utils appstream man-db dpkg-dev file gzip lintian
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  echo "setup: installing ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "setup: every package is already installed"
fi
