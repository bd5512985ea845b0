#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
BUILD_DIR=${TARVOLA_BUILD_DIR:-build}
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)"
# The whole suite once more under AddressSanitizer and UBSan, when asked
# for with TARVOLA_ASAN=1.
if [ "${TARVOLA_ASAN:-0}" = 1 ]; then
  bash scripts/asan.sh
fi
