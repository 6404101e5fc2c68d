#!/usr/bin/env bash
# Installs the Debian packages the browser build needs (only the missing ones), and adds a source
# entry for the Debian repository the machine already uses when there is none, so that
# `apt-get source` can fetch the libraries' sources. As root directly, else through sudo.
set -euo pipefail
PACKAGES=(emscripten nodejs dpkg-dev cmake make python3 gzip)
# Chromium only runs the page test: without it that test is skipped, the build goes on.
OPTIONAL=()
[ "${TENROOMS_WEB_NO_CHROMIUM:-}" = 1 ] || OPTIONAL+=(chromium)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
missing=()
for p in "${PACKAGES[@]}"; do installed "$p" || missing+=("$p"); done
optional=()
for p in "${OPTIONAL[@]}"; do installed "$p" || optional+=("$p"); done

updated=0
has_src() {
  grep -qsE '^[[:space:]]*deb-src[[:space:]]' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
    || grep -qsE '^Types:.*deb-src' /etc/apt/sources.list.d/*.sources
}
if ! has_src; then
  # The first Debian entry the machine uses, as a source entry of the same place and suites.
  entry=""
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    entry="$(awk 'BEGIN{RS=""} /URIs:[^\n]*debian/ && /Types:[^\n]*deb/ {print; exit}' "$f" \
      | sed 's/^Types:.*/Types: deb-src/')"
    [ -n "$entry" ] && break
  done
  if [ -n "$entry" ]; then
    echo "Adding a source entry for apt-get source: /etc/apt/sources.list.d/tenrooms-web-src.sources"
    printf '%s\n' "$entry" | $SUDO tee /etc/apt/sources.list.d/tenrooms-web-src.sources >/dev/null
  else
    line="$(grep -hsE '^[[:space:]]*deb[[:space:]].*debian' /etc/apt/sources.list /etc/apt/sources.list.d/*.list | head -1)"
    if [ -z "$line" ]; then
      echo "No Debian repository found in the apt sources: cannot fetch the libraries' sources" >&2
      exit 1
    fi
    echo "Adding a source entry for apt-get source: /etc/apt/sources.list.d/tenrooms-web-src.list"
    printf '%s\n' "${line/deb /deb-src }" | $SUDO tee /etc/apt/sources.list.d/tenrooms-web-src.list >/dev/null
  fi
  $SUDO apt-get update
  updated=1
fi

if [ ${#missing[@]} -gt 0 ] || [ ${#optional[@]} -gt 0 ]; then
  [ "$updated" = 1 ] || $SUDO apt-get update
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
if [ ${#optional[@]} -gt 0 ]; then
  echo "Installing: ${optional[*]}"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${optional[@]}" \
    || echo "Could not install ${optional[*]}: the page test will be skipped"
fi
