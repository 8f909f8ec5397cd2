#!/usr/bin/env bash
# Installs what is missing, builds (sanitized, and normal where there are
# cores for it) and runs every test; then the fuzz targets for a bounded time.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
jobs=$(nproc)
# Every test runs in the sanitized build. The release build and a second run
# of the tests come on top where there are cores for them: on a two-core
# machine the two builds alone take most of half an hour. QM_CI_FULL=1 (or
# 0) forces the choice.
full=${QM_CI_FULL:-$([ "$jobs" -ge 4 ] && echo 1 || echo 0)}
if [ "$full" = 1 ]; then
  # Line tables only (-g1): enough for a stack trace, and a quarter less compile time.
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" >/dev/null
  cmake --build build -j"$jobs"
  (cd build && ctest --output-on-failure -j"$jobs")
fi
cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" -DQM_SANITIZE=ON -DQM_BENCH="$([ "$full" = 1 ] && echo OFF || echo ON)" >/dev/null
cmake --build build-san -j"$jobs"
(cd build-san && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/../tests/lsan.supp" ctest --output-on-failure -j"$jobs")
# The save file at a start of the real game (tools/probe_saves.py, a few
# seconds): a second copy, and the peak memory with a 60 MB field in the file,
# measured in the release build only (the sanitizers' own memory would swamp it).
if [ "$full" = 1 ]; then
  python3 tools/probe_saves.py --ci
else
  python3 tools/probe_saves.py --ci --bin build-san/quillmere twocopies
fi
if command -v clang++ >/dev/null; then bash tools/fuzz.sh --ci; fi  # libFuzzer targets, bounded (fuzz/)
