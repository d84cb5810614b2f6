#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the screenshots need.
# Does nothing when they are all there already.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config clang-format clang lld
  libbullet-dev libsdl2-dev libepoxy-dev libglm-dev nlohmann-json3-dev
  libstb-dev libtinygltf-dev fonts-dejavu-core libcurl4-openssl-dev libdbus-1-dev dbus-daemon
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool mesa-utils libgl1-mesa-dri libegl1 libegl-mesa0 python3
  dpkg-dev desktop-file-utils appstream
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
