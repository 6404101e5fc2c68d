#!/usr/bin/env bash
# Builds the libraries of the browser build (SDL2 and its image, mixer and font libraries, zlib,
# libpng, FreeType, HarfBuzz, nlohmann-json, Dear ImGui) from Debian's source packages with
# emscripten into one static prefix, and prints the prefix. Built once per recipe: the prefix is
# kept in the user's cache folder under the hash of this script, so a changed recipe rebuilds.
# Usage: tools/web/deps.sh   (installs what is missing first, see tools/web/packages.sh)
set -euo pipefail
HERE="$(cd "$(dirname "$0")" && pwd)"
"$HERE/packages.sh" >&2

KEY="$(sha256sum "$HERE/deps.sh" | cut -c1-16)"
CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/tenrooms-web"
PREFIX="$CACHE/prefix-$KEY"
if [ -f "$PREFIX/.complete" ]; then
  echo "$PREFIX"
  exit 0
fi

JOBS="${TENROOMS_WEB_JOBS:-$(nproc)}"
export NODE_PATH=/usr/share/nodejs   # the optimiser's modules, from Debian's node packages
WORK="$CACHE/src-$KEY"
rm -rf "$WORK" "$PREFIX"
mkdir -p "$WORK" "$PREFIX"
cd "$WORK"
LOG="$WORK/build.log"
echo "Building the browser libraries into $PREFIX (logs in $WORK)" >&2

step() { echo "  $1" >&2; }
# Unpacks a Debian source package (with Debian's patches) and prints its folder.
unpack() {
  apt-get source -qq "$1" >>"$LOG" 2>&1 || { echo "apt-get source $1 failed, see $LOG" >&2; exit 1; }
  find . -maxdepth 1 -mindepth 1 -type d -name "$2*" | head -1
}
CMAKE_COMMON=(-G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX"
  -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_POLICY_DEFAULT_CMP0074=NEW -DCMAKE_POSITION_INDEPENDENT_CODE=OFF)
export PKG_CONFIG_LIBDIR="$PREFIX/lib/pkgconfig:$PREFIX/share/pkgconfig"
cmake_build() {  # folder, options...
  local src="$1"; shift
  emcmake cmake -S "$src" -B "$src/build-web" "${CMAKE_COMMON[@]}" "$@" >>"$LOG" 2>&1 \
    || { echo "configuring $src failed, see $LOG" >&2; exit 1; }
  cmake --build "$src/build-web" -j"$JOBS" >>"$LOG" 2>&1 || { echo "building $src failed, see $LOG" >&2; exit 1; }
  cmake --install "$src/build-web" >>"$LOG" 2>&1
}

# SDL2's configure takes most of the time, one check after the other: the other libraries build
# meanwhile (each side with its own log), then SDL's image, font and sound libraries on both.
(
  LOG="$WORK/sdl2.log"
  step SDL2
  src="$(unpack libsdl2 libsdl2)"
  cmake_build "$src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
    -DSDL_PTHREADS=OFF -DSDL_INSTALL_TESTS=OFF
) &
SDL_JOB=$!
(
LOG="$WORK/libraries.log"
step zlib
src="$(unpack zlib zlib)"
(cd "$src" && CHOST= emconfigure ./configure --static --prefix="$PREFIX" >>"$LOG" 2>&1 \
  && emmake make -j"$JOBS" libz.a >>"$LOG" 2>&1 && emmake make install >>"$LOG" 2>&1) \
  || { echo "zlib failed, see $LOG" >&2; exit 1; }

step libpng
src="$(unpack libpng1.6 libpng1.6)"
cmake_build "$src" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_ROOT="$PREFIX"

step FreeType
src="$(unpack freetype freetype)"
[ -f "$src/CMakeLists.txt" ] || src="$(dirname "$(find "$src" -maxdepth 2 -name CMakeLists.txt | head -1)")"
cmake_build "$src" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DZLIB_ROOT="$PREFIX"

step HarfBuzz
src="$(unpack harfbuzz harfbuzz)"
cmake_build "$src" -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF \
  -DHB_BUILD_TESTS=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_SUBSET=OFF -DCMAKE_CXX_FLAGS="-DHB_NO_MT"

step nlohmann-json
src="$(unpack nlohmann-json3 nlohmann-json3)"
cmake_build "$src" -DJSON_BuildTests=OFF -DJSON_Install=ON

step "Dear ImGui"
src="$(unpack imgui imgui)"
mkdir -p "$PREFIX/include/imgui/backends" "$PREFIX/share/imgui/backends" "$PREFIX/lib/pkgconfig"
cp "$src"/imgui.h "$src"/imconfig.h "$src"/imgui_internal.h "$src"/imstb_*.h "$PREFIX/include/imgui/"
for b in imgui_impl_sdl imgui_impl_sdlrenderer; do
  cp "$src/backends/$b.h" "$PREFIX/include/imgui/backends/"
  cp "$src/backends/$b.cpp" "$PREFIX/share/imgui/backends/"
done
objs=()
for f in imgui imgui_draw imgui_tables imgui_widgets imgui_demo; do
  em++ -O2 -std=c++17 -c "$src/$f.cpp" -I"$src" -o "$WORK/$f.o" >>"$LOG" 2>&1 &
  objs+=("$WORK/$f.o")
done
wait
emar rcs "$PREFIX/lib/libimgui.a" "${objs[@]}"
cat > "$PREFIX/lib/pkgconfig/imgui.pc" <<PC
prefix=$PREFIX
Name: imgui
Description: Dear ImGui
Version: 1
Cflags: -I\${prefix}/include/imgui
Libs: -L\${prefix}/lib -limgui
PC
) &
LIBRARIES_JOB=$!
failed=0
wait "$SDL_JOB" || failed=1
wait "$LIBRARIES_JOB" || failed=1
[ "$failed" = 0 ] || exit 1

step SDL2_image
src="$(unpack libsdl2-image libsdl2-image)"
cmake_build "$src" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_QOI=OFF

step SDL2_ttf
src="$(unpack libsdl2-ttf libsdl2-ttf)"
cmake_build "$src" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF

step SDL2_mixer
src="$(unpack libsdl2-mixer libsdl2-mixer)"
cmake_build "$src" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON -DSDL2MIXER_FLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_MP3=OFF

touch "$PREFIX/.complete"
cd "$CACHE"
rm -rf "$WORK"
echo "$PREFIX"
