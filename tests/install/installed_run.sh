#!/usr/bin/env bash
# Installs the build into a fresh prefix and starts the installed program from another folder:
# it must find its own assets (no --assets), draw the start window as the build's program does,
# say its version, and bring a valid desktop entry and its icon at the sizes their folders name.
# Usage: installed_run.sh BUILD_DIR VERSION
set -euo pipefail
build="$(cd "$1" && pwd)"
version="$2"
here="$(cd "$(dirname "$0")" && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix="$tmp/prefix"
cmake --install "$build" --prefix "$prefix" > "$tmp/install.log" || { cat "$tmp/install.log"; fail "cmake --install"; }
exe="$prefix/bin/tenrooms"
[ -x "$exe" ] || fail "no program at bin/tenrooms"
[ -d "$prefix/bin/assets" ] && fail "assets were installed beside the program instead of in share/tenrooms"
for f in share/tenrooms/Prefabs/UIRoot.json share/tenrooms/Texts/LanguageText.json \
         share/applications/tenrooms.desktop share/icons/hicolor/scalable/apps/tenrooms.svg \
         share/man/man6/tenrooms.6.gz share/doc/tenrooms/copyright share/doc/tenrooms/changelog.gz; do
  [ -f "$prefix/$f" ] || fail "not installed: $f"
done
# Every built asset is installed, and nothing else lands in the data folder.
diff <(cd "$build/assets" && find . -type f | sort) <(cd "$prefix/share/tenrooms" && find . -type f | sort) \
  || fail "share/tenrooms differs from the built assets"

# The desktop entry: valid, starts a program the install holds, names an icon it holds.
desktop-file-validate "$prefix/share/applications/tenrooms.desktop" || fail "desktop entry is not valid"
exec_name="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$prefix/share/applications/tenrooms.desktop")"
icon_name="$(sed -n 's/^Icon=//p' "$prefix/share/applications/tenrooms.desktop")"
[ -x "$prefix/bin/$exec_name" ] || fail "Exec=$exec_name is not an installed program"
sizes=0
for png in "$prefix"/share/icons/hicolor/*x*/apps/"$icon_name".png; do
  folder="$(basename "$(dirname "$(dirname "$png")")")"
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "${w}x${h}" = "$folder" ] || fail "icon $folder/$icon_name.png is ${w}x${h}"
  sizes=$((sizes + 1))
done
[ "$sizes" -ge 4 ] || fail "icon $icon_name at only $sizes sizes"
[ -f "$prefix/share/icons/hicolor/48x48/apps/$icon_name.png" ] || fail "no 48x48 icon (the menus' size)"

[ "$("$exe" --version)" = "tenrooms $version" ] || fail "--version says '$("$exe" --version)', not 'tenrooms $version'"

# From another folder, with no --assets: the installed assets check clean and the start window draws.
mkdir -p "$tmp/elsewhere"
cd "$tmp/elsewhere"
export SDL_AUDIODRIVER=dummy
"$exe" --check-assets > "$tmp/check.log" 2>&1 || { cat "$tmp/check.log"; fail "the installed assets do not check clean"; }
"$exe" --headless --fresh-data --data-dir "$tmp/data" --replay "$here/start.replay" --screenshot installed.png \
  > "$tmp/run.log" 2>&1 || { cat "$tmp/run.log"; fail "the installed program did not show the start window"; }
"$build/tenrooms" --headless --fresh-data --data-dir "$tmp/data-build" --replay "$here/start.replay" --screenshot built.png \
  > "$tmp/run-build.log" 2>&1 || { cat "$tmp/run-build.log"; fail "the build's program did not show the start window"; }
cmp -s installed.png built.png || fail "the installed program draws the start window unlike the build's"
echo "installed program runs from $prefix"
