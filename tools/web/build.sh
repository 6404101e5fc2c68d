#!/usr/bin/env bash
# Builds the browser version into build-web/: tenrooms.html with its .js, .wasm and .data (the
# page), and tenrooms-node.js (the same code under node, for the replays). The libraries come
# from tools/web/deps.sh (built once, then cached), the assets from the native build in build/.
# Usage: tools/web/build.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
JOBS="${TENROOMS_WEB_JOBS:-$(nproc)}"

PREFIX="$(tools/web/deps.sh)"
# The native build draws the pictures, synthesises the sounds and cuts the fonts.
tools/bootstrap.sh build
cmake --build build --target assets -j"$JOBS" >/dev/null

# A new library prefix (a changed recipe) starts the build folder afresh: CMake keeps what it found.
if [ -f build-web/CMakeCache.txt ] && ! grep -qF "CMAKE_PREFIX_PATH:UNINITIALIZED=$PREFIX" build-web/CMakeCache.txt; then
  rm -rf build-web
fi

export NODE_PATH=/usr/share/nodejs        # the optimiser's modules, from Debian's node packages
export EM_PKG_CONFIG_PATH="$PREFIX/lib/pkgconfig"
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
  -DIMGUI_BACKENDS_SOURCE_DIR="$PREFIX/share/imgui/backends" \
  -DTENROOMS_WEB_ASSETS="$PWD/build/assets" -DTENROOMS_WERROR=ON >/dev/null
cmake --build build-web -j"$JOBS"
