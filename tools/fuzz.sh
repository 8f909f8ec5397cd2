#!/usr/bin/env bash
# Builds the libFuzzer targets (clang) in build-fuzz/ and runs each for a
# bounded time on a copy of its committed corpus. Fails on the first crash,
# sanitizer report or broken invariant; the input that did it is kept in
# build-fuzz/crashes/<target>/ (commit it to fuzz/regressions/<target>/
# with the fix).
#
#   tools/fuzz.sh            every target for 5 minutes (FUZZ_SECONDS=N to change)
#   tools/fuzz.sh --ci       every target for 25 seconds, on at most 2 cores
#   tools/fuzz.sh TARGET...  only these (store_value, snapshot, script)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-300}
targets=()
for a in "$@"; do
  case "$a" in
    --ci) seconds=${FUZZ_SECONDS:-25} ;;
    store_value|snapshot|script) targets+=("$a") ;;
    *) echo "usage: tools/fuzz.sh [--ci] [store_value|snapshot|script]..." >&2; exit 2 ;;
  esac
done
[ ${#targets[@]} -gt 0 ] || targets=(store_value snapshot script)

CXX=${FUZZ_CXX:-clang++}
CC=${FUZZ_CC:-clang}
if ! command -v "$CXX" >/dev/null; then
  echo "fuzz.sh: $CXX not found; the fuzz targets need clang with libFuzzer" >&2
  exit 2
fi
jobs=$(nproc)
[ "$jobs" -gt 4 ] && jobs=4
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

build=${FUZZ_BUILD_DIR:-build-fuzz}
# -O1 with line tables only: about half the compile time of -O2 -g, and
# sanitizer reports still name file and line.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Fuzz -DCMAKE_CXX_FLAGS_FUZZ="-O1 -gline-tables-only" \
  -DCMAKE_C_FLAGS_FUZZ="-O1 -gline-tables-only" -DCMAKE_CXX_COMPILER="$CXX" -DCMAKE_C_COMPILER="$CC" \
  -DQM_FUZZ=ON -DQM_TESTS=OFF -DQM_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$jobs" --target $(printf 'fuzz_%s ' "${targets[@]}")

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
status=0
for t in "${targets[@]}"; do
  # The committed corpus stays as it is; what the run learns goes to the build dir.
  work="$build/corpus/$t"
  crashes="$build/crashes/$t"
  mkdir -p "$work" "$crashes"
  cp -n fuzz/corpus/"$t"/* "$work"/ 2>/dev/null || true
  seeds=("$work")
  [ -d "fuzz/regressions/$t" ] && seeds+=("fuzz/regressions/$t")
  dict=()
  [ -f "fuzz/$t.dict" ] && dict=(-dict="fuzz/$t.dict")
  echo "== fuzz_$t for ${seconds}s"
  if ! "$build/fuzz_$t" "${dict[@]}" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=3072 \
      -artifact_prefix="$crashes/" -print_final_stats=1 "${seeds[@]}" >"$build/fuzz_$t.log" 2>&1; then
    tail -n 60 "$build/fuzz_$t.log" >&2
    echo "fuzz.sh: fuzz_$t failed; the input is in $crashes/ (log: $build/fuzz_$t.log)" >&2
    status=1
  else
    grep -E "^stat::number_of_executed_units|^stat::new_units_added|^#[0-9]+.*DONE" "$build/fuzz_$t.log" | tr '\n' ' '
    echo
  fi
done
exit $status
