#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages Mirelo needs, when any of them is missing. Runs apt-get as
# root, or through sudo.
#
# Usage: tools/install-deps.sh            what building and playing the game need
#        tools/install-deps.sh --tests    that, and what the tests add (the checks of the
#                                         Debian package among them)
#        tools/install-deps.sh --bench    that, and the X server, session bus, window
#                                         manager and input tool that tools/bench.sh
#                                         measures with
#        tools/install-deps.sh --packaging  the tests' set, and what a packager's checks add:
#                                         the clean chroot (tools/build-in-chroot.sh), the
#                                         autopkgtest runner and diffoscope
set -euo pipefail

play_packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-qpa-plugins libfontconfig-dev
  qt6-base-private-dev # Qt's platform interface: the Wayland seat's input serial
  libsdl2-mixer-dev libfluidsynth-dev libmpg123-dev timgm6mb-soundfont
  fonts-liberation fonts-dejavu-core
)
test_packages=(
  ninja-build lld
  xvfb xauth xdotool imagemagick x11-utils openbox
  libxfixes3 # the cursor the X server shows, read in the tests
  clang
  appstream desktop-file-utils
  dpkg-dev debhelper lintian man-db # the Debian package and the manual pages
  reuse
  clang-format-14 shellcheck # the format and lint check; Debian 12's clang-format, pinned
  python3
  python3-pyatspi at-spi2-core dbus-x11 # what a screen reader reads, in the tests
  weston xwayland qt6-wayland # the game on a Wayland compositor, natively and through XWayland
  sway grim wtype # the game natively on sway, headless: its screenshots and keys
  orca speech-dispatcher # what a player hears from Orca, in the tests
)

bench_packages=(xvfb dbus-daemon xdotool openbox) # bench_quiet plays, minimizes
packaging_packages=(debootstrap autopkgtest diffoscope-minimal)

case "${1:-}" in
"") packages=("${play_packages[@]}") ;;
--tests) packages=("${play_packages[@]}" "${test_packages[@]}") ;;
--bench) packages=("${play_packages[@]}" "${bench_packages[@]}") ;;
--packaging) packages=("${play_packages[@]}" "${test_packages[@]}" "${packaging_packages[@]}") ;;
*)
  echo "usage: $0 [--tests | --bench | --packaging]" >&2
  exit 2
  ;;
esac

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
updated=0
install_missing() {
  local missing=() p
  for p in "$@"; do
    installed "$p" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  if [ "$updated" -eq 0 ]; then
    $sudo apt-get -o DPkg::Lock::Timeout=600 update
    updated=1
  fi
  $sudo apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
}

install_missing "${packages[@]}"

# The sanitizer and fuzzer runtimes belong to one clang version each: take the ones of the
# clang that is installed now, whichever version the distribution made the default.
if [ "${1:-}" = --tests ] || [ "${1:-}" = --packaging ]; then
  clang_major=$(clang -dumpversion | cut -d. -f1)
  install_missing "libclang-rt-$clang_major-dev"
fi
