#!/usr/bin/env bash
# The page test: draws the reference pictures with the native program (tools/web/smoke/*.replay),
# serves build-web/ on a free port of 127.0.0.1 and drives the page in headless Chromium on an
# emulated phone (tools/web/smoke.js). Screenshots go to build-web/screens/. Without Chromium it
# says so and passes. Needs tools/web/build.sh and the native build/.
# Usage: tools/web/smoke.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
CHROMIUM="$(command -v chromium || true)"
if [ -z "$CHROMIUM" ]; then
  echo "page smoke test: skipped, Chromium is not installed (apt-get install chromium)"
  exit 0
fi
OUT=build-web/smoke
rm -rf "$OUT"
mkdir -p "$OUT/refs"
for replay in tools/web/smoke/*.replay; do
  (cd "$OUT/refs" && ../../../build/tenrooms --headless --assets ../../../build/assets --data-dir data \
     --fresh-data --lang en --replay "../../../$replay") >"$OUT/$(basename "$replay" .replay).log" 2>&1 \
    || { echo "page smoke test: the native program failed $replay"; cat "$OUT/$(basename "$replay" .replay).log"; exit 1; }
done

python3 -u tools/web/serve.py --port 0 >"$OUT/serve.log" 2>&1 &
SERVER=$!
trap 'kill $SERVER 2>/dev/null || true' EXIT
URL=""
for _ in $(seq 100); do
  URL="$(grep -o 'http://[^ ]*' "$OUT/serve.log" || true)"
  [ -n "$URL" ] && break
  sleep 0.1
done
[ -n "$URL" ] || { echo "page smoke test: the server did not start"; cat "$OUT/serve.log"; exit 1; }
node tools/web/smoke.js "$CHROMIUM" "$URL" "$OUT/refs" build-web/screens
