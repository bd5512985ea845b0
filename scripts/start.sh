#!/usr/bin/env bash
# Sets up, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
BUILD_DIR=${TARVOLA_BUILD_DIR:-build}
if [ -x "$BUILD_DIR/bin/orvix" ]; then
  exec "$BUILD_DIR/bin/orvix" "$@"
fi
echo "Built the libraries and tests. The desktop program (orvix) is not part of this build yet."
