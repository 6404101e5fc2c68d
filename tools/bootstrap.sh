#!/usr/bin/env bash
# Installs the Debian packages the game needs (only the missing ones), then configures and
# builds into the given folder. Usage: tools/bootstrap.sh BUILD_DIR [cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  cmake g++ make pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libpng-dev
  fonts-noto-cjk fonts-dejavu-core
  nlohmann-json3-dev libimgui-dev librsvg2-bin libvorbis-dev fonttools
  libgtest-dev libgmock-dev libbenchmark-dev
  python3-jsonschema
  desktop-file-utils dpkg-dev file
  clang
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

BUILD_DIR="${1:-build}"
shift || true
cmake -S . -B "$BUILD_DIR" "$@" > /dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)"
