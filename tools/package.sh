#!/usr/bin/env bash
# Builds the game and its Debian package, build/tenrooms_<version>_<arch>.deb, and checks the
# package against the install rules. Install it with: sudo apt install ./build/tenrooms_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
tools/bootstrap.sh build
(cd build && cpack -G DEB > cpack.log 2>&1) || { cat build/cpack.log; exit 1; }
deb="build/tenrooms_$(build/tenrooms --version | cut -d' ' -f2)_$(dpkg --print-architecture).deb"
tools/check_package.sh "$deb" build
echo "$deb"
