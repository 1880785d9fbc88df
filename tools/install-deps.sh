#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing Mirelo need, when any
# of them is missing. Runs apt-get as root, or through sudo.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-qpa-plugins
  libsdl2-mixer-dev libfluidsynth-dev libmpg123-dev timgm6mb-soundfont
  fonts-liberation fonts-dejavu-core
  xvfb xauth xdotool imagemagick x11-utils
  clang libclang-rt-14-dev lld ninja-build
  appstream desktop-file-utils
  dpkg-dev lintian
  python3
  python3-pyatspi at-spi2-core dbus-x11 qt6-base-private-dev # what a screen reader reads, in the tests
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get -o DPkg::Lock::Timeout=600 update
$sudo apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
