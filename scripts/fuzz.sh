#!/usr/bin/env bash
# Fuzzes every reader of outside input: builds the libFuzzer targets with
# clang into build-fuzz/ and runs each for the given number of seconds
# (default 60), starting from its seed corpus in tests/fuzz/corpus/<name>.
# New interesting inputs go to build-fuzz/corpus/<name>; crashes to
# build-fuzz/crashes/<name>. Usage: scripts/fuzz.sh [seconds] [name...]
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-60}
shift || true
BUILD_DIR=${TARVOLA_FUZZ_DIR:-build-fuzz}
JOBS=${TARVOLA_JOBS:-$(nproc)}
command -v clang++ >/dev/null || { echo "fuzz.sh needs clang++ (scripts/setup.sh installs it)" >&2; exit 1; }
CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVOLA_FUZZ=ON \
  -DTARVOLA_BENCH=OFF >/dev/null
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for d in tests/fuzz/corpus/*/; do names+=("$(basename "$d")"); done
fi
cmake --build "$BUILD_DIR" -j "$JOBS" --target "${names[@]/#/fuzz_}"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
status=0
for n in "${names[@]}"; do
  mkdir -p "$BUILD_DIR/corpus/$n" "$BUILD_DIR/crashes/$n"
  echo "== $n: ${SECONDS_EACH}s"
  if ! "$BUILD_DIR/bin/fuzz_$n" -max_total_time="$SECONDS_EACH" -timeout=30 -rss_limit_mb=4096 \
      -artifact_prefix="$BUILD_DIR/crashes/$n/" -print_final_stats=1 \
      "$BUILD_DIR/corpus/$n" "tests/fuzz/corpus/$n"; then
    echo "== $n: FAILED (inputs in $BUILD_DIR/crashes/$n)"
    status=1
  fi
done
exit $status
