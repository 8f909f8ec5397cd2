#!/usr/bin/env bash
# Screenshots the browser build in Debian's headless Chromium, served from
# build-wasm/site on 127.0.0.1 (build it first: ./web.sh --build-only).
# Drives the browser with playwright-core from the npm registry, installed
# into build-web/node on the first run.
#
#   tools/web_shot.sh OUT.png [MS to wait, default 15000] [WxH, default 900x600]
set -euo pipefail
cd "$(dirname "$0")/.."
OUT=$(realpath -m "$1")
PORT=${QM_WEB_PORT:-8025}
SITE=build-wasm/site
[ -f "$SITE/index.html" ] || { echo "no $SITE/index.html: run ./web.sh --build-only" >&2; exit 1; }
command -v chromium >/dev/null || { ${SUDO:-} apt-get install -y -qq --no-install-recommends chromium; }
if [ ! -d build-web/node/node_modules/playwright-core ]; then
  mkdir -p build-web/node && (cd build-web/node && npm init -y >/dev/null && npm install --no-audit --no-fund playwright-core@1 >/dev/null)
fi
python3 -m http.server "$PORT" --bind 127.0.0.1 --directory "$SITE" >/dev/null 2>&1 &
SERVER=$!
trap 'kill $SERVER 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  curl -s -o /dev/null "http://127.0.0.1:$PORT/" && break
  sleep 0.1
done
NODE_PATH=$PWD/build-web/node/node_modules node tools/web_shot.js "http://127.0.0.1:$PORT/index.html${QM_WEB_QUERY:-}" "$OUT" "${2:-15000}" "${3:-900x600}"
