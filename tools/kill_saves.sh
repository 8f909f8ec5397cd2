#!/bin/sh
# Kills a saving process with SIGKILL at random moments for a long while
# (default 60 s) and checks after each kill that the slot holds one whole
# snapshot. Usage: tools/kill_saves.sh [SECONDS] [BUILD_DIR]
set -e
secs=${1:-60}
build=${2:-build}
QM_KILL_SECONDS=$secs exec "$build/qm_tests" --gtest_filter='SaveKill.*'
