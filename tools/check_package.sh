#!/usr/bin/env bash
# Checks a built Debian package: it holds exactly the files `cmake --install` puts in /usr, declares
# the libraries and fonts the game needs at run time, installs with dpkg, and its program starts.
# Usage: tools/check_package.sh PACKAGE.deb BUILD_DIR
set -euo pipefail
deb="$1"
build="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -f "$deb" ] || fail "no package $deb"

# The files: the package's against the install rules' (paths only: the package's program is stripped).
dpkg-deb --contents "$deb" | awk '$1 ~ /^-/ {print $NF}' | sed 's|^\./||' | sort > "$tmp/package.txt"
cmake --install "$build" --prefix "$tmp/root/usr" > /dev/null
(cd "$tmp/root" && find . -type f | sed 's|^\./||' | sort) > "$tmp/install.txt"
diff "$tmp/install.txt" "$tmp/package.txt" || fail "the package's files differ from the install (< install, > package)"
for f in usr/bin/tenrooms usr/share/applications/tenrooms.desktop usr/share/icons/hicolor/scalable/apps/tenrooms.svg \
         usr/share/tenrooms/Prefabs/UIRoot.json usr/share/tenrooms/Sounds/1_level.ogg \
         usr/share/tenrooms/Fonts/NotoSansCJKsc-Regular.otf usr/share/doc/tenrooms/copyright; do
  grep -qx "$f" "$tmp/package.txt" || fail "the package lacks $f"
done

# The control fields.
[ "$(dpkg-deb -f "$deb" Package)" = tenrooms ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section"
depends="$(dpkg-deb -f "$deb" Depends)"
for p in libc6 libstdc++6 libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 \
         fonts-dejavu-core fonts-noto-cjk; do
  echo "$depends" | tr ',' '\n' | sed 's/^ *//' | grep -q "^$p\( \|$\)" || fail "Depends lacks $p: $depends"
done

# Installed by dpkg into an empty root (its dependencies are this machine's), the packaged and
# stripped program knows its version and finds its assets where the package put them.
root="$tmp/root-dpkg"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
dpkg --root="$root" --force-depends --force-not-root --log=/dev/null -i "$deb" > "$tmp/dpkg.log" 2>&1 \
  || { cat "$tmp/dpkg.log"; fail "dpkg could not install the package"; }
[ "$(dpkg --root="$root" -s tenrooms | sed -n 's/^Status: //p')" = "install ok installed" ] || fail "dpkg status"
version="$(dpkg-deb -f "$deb" Version)"
[ "$("$root/usr/bin/tenrooms" --version)" = "tenrooms $version" ] || fail "packaged program's --version"
(cd "$tmp" && SDL_AUDIODRIVER=dummy "$root/usr/bin/tenrooms" --check-assets > "$tmp/check.log" 2>&1) \
  || { cat "$tmp/check.log"; fail "the packaged program does not find its assets clean"; }
echo "package $(basename "$deb") checked: $(wc -l < "$tmp/package.txt") files; Depends: $depends"
