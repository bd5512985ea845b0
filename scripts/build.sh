#!/usr/bin/env bash
# Configures and builds everything into build/ (or $TARVOLA_BUILD_DIR);
# $TARVOLA_CMAKE_ARGS are passed to the configuration.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${TARVOLA_BUILD_DIR:-build}
# shellcheck disable=SC2086 # the arguments are split on purpose
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${TARVOLA_CMAKE_ARGS:-} >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)"
