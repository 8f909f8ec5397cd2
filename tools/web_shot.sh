#!/usr/bin/env bash
# Screenshots the browser build in Debian's headless Chromium, served from
# build-wasm/site on 127.0.0.1 (build it first: ./web.sh --build-only).
#
#   tools/web_shot.sh OUT.png [MS of virtual time to let pass, default 15000] [WxH, default 900x600]
set -euo pipefail
cd "$(dirname "$0")/.."
OUT=$(realpath -m "$1")
MS=${2:-15000}
SIZE=${3:-900x600}
PORT=${QM_WEB_PORT:-8025}
SITE=build-wasm/site
[ -f "$SITE/index.html" ] || { echo "no $SITE/index.html: run ./web.sh --build-only" >&2; exit 1; }
python3 -m http.server "$PORT" --bind 127.0.0.1 --directory "$SITE" >/dev/null 2>&1 &
SERVER=$!
trap 'kill $SERVER 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  curl -s -o /dev/null "http://127.0.0.1:$PORT/" && break
  sleep 0.1
done
PROFILE=$(mktemp -d)
chromium --headless=new --no-sandbox --disable-gpu-sandbox --use-angle=swiftshader --enable-unsafe-swiftshader \
  --user-data-dir="$PROFILE" --window-size="${SIZE/x/,}" --hide-scrollbars \
  --virtual-time-budget="$MS" --enable-logging=stderr --v=0 \
  --screenshot="$OUT" "http://127.0.0.1:$PORT/index.html" 2> "${OUT%.png}.log" || true
rm -rf "$PROFILE"
grep -E "CONSOLE|quillmere|Uncaught|rror" "${OUT%.png}.log" | head -40 || true
ls -la "$OUT"
