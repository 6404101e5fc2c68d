#!/usr/bin/env bash
# The browser version's tests: builds it (the libraries once, then from the cache), plays every
# replay on its code under node and drives the page in headless Chromium (skipped with a reason
# when Chromium is missing). Run by ./test after the native suite.
# Usage: tools/web/test.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/web/build.sh
tools/web/replays.sh
tools/web/smoke.sh
