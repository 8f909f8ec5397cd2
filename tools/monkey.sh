#!/bin/sh
# A long monkey run: tools/monkey.sh N_EVENTS [SEED] [SEEDS] [BUILD_DIR]
# N_EVENTS events per scene and seed; a failure prints the seed and the
# event number, replayed by the same command with SEED and N_EVENTS set so.
# QM_MONKEY_SCENE=name runs one scene (menu, play, story, save, map...).
set -e
events=${1:?usage: tools/monkey.sh N_EVENTS [SEED] [SEEDS] [BUILD_DIR]}
seed=${2:-1}
seeds=${3:-1}
build=${4:-build}
cd "$(dirname "$0")/.."
# the sanitizer build: fontconfig's lifetime allocations are not leaks
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp}"
QM_MONKEY_EVENTS=$events QM_MONKEY_SEED=$seed QM_MONKEY_SEEDS=$seeds \
  exec "$build/qm_tests" --gtest_filter="Monkey/MonkeyRun.*/${QM_MONKEY_SCENE:-*}"
