#!/usr/bin/env bash
# Sets up, builds and starts the program (arguments: an optional project file).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
BUILD_DIR=${TARVOLA_BUILD_DIR:-build}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: starting Orvix on a virtual X display (xvfb-run)."
  exec xvfb-run -a "$BUILD_DIR/bin/orvix" "$@"
fi
exec "$BUILD_DIR/bin/orvix" "$@"
