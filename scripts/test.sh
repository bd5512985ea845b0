#!/usr/bin/env bash
# Sets up, builds with warnings as errors, checks the code rules (they read
# the build's dependency data) and runs the whole test suite headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# Warnings are errors here (and so in CI).
export TARVOLA_CMAKE_ARGS="-DTARVOLA_WERROR=ON ${TARVOLA_CMAKE_ARGS:-}"
bash scripts/build.sh
BUILD_DIR=${TARVOLA_BUILD_DIR:-build}
bash scripts/check-rules.sh --build "$BUILD_DIR"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)"
# Every test program once more whole in one process, its cases shuffled, so
# that state one case leaves to the next fails. Each program draws a seed of
# its own and prints it; a red run repeats with the command printed beside
# it (TARVOLA_SHUFFLE_SEED=N gives every program that one seed).
bash scripts/whole-programs.sh "$BUILD_DIR"
# The whole suite once more under AddressSanitizer and UBSan (skipped with
# TARVOLA_ASAN=0).
if [ "${TARVOLA_ASAN:-1}" != 0 ]; then
  bash scripts/asan.sh
fi
