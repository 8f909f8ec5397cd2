#!/usr/bin/env bash
# Builds the browser version into build-wasm/site and serves it on
# 127.0.0.1 (QM_WEB_PORT, default 8024). --build-only stops after the build.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/web-setup.sh
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}  # emcc's acorn (see scripts/web-setup.sh)
if [ ! -f build-wasm/CMakeCache.txt ]; then
  emcmake cmake -S . -B build-wasm -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build build-wasm -j"${QM_JOBS:-6}" --target quillmere
if [ "${1:-}" = "--build-only" ]; then exit 0; fi
PORT=${QM_WEB_PORT:-8024}
echo "Quillmere in the browser: http://127.0.0.1:$PORT/"
exec python3 -m http.server "$PORT" --bind 127.0.0.1 --directory build-wasm/site
