#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ (or $TARVOLA_ASAN_DIR), with clang when present, else gcc, and
# runs the whole test suite there. Any finding fails the run.
#   TARVOLA_JOBS   build and test parallelism (default: all processors)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${TARVOLA_ASAN_DIR:-build-asan}
JOBS=${TARVOLA_JOBS:-$(nproc)}
if [ -z "${CXX:-}" ] && command -v clang++ >/dev/null; then
  export CXX=clang++
fi
# -O1 with line tables only: the sanitizers need no more for exact reports,
# and it compiles in three quarters of the time of -O2 with full debug
# information. No benchmarks: their figures mean nothing here.
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" \
  -DTARVOLA_SANITIZE=ON -DTARVOLA_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR" -j "$JOBS"
export QT_QPA_PLATFORM=offscreen
# Leaks are not memory errors: Qt and the font libraries keep caches for the
# life of the process. Everything else stops the test with a report.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS"
# Every fuzz target for a few seconds besides the corpus replays above, so
# that a reader fault that fuzzing finds in seconds fails the run.
bash scripts/fuzz-ci.sh "$BUILD_DIR" "${TARVOLA_FUZZ_SECONDS:-10}"
