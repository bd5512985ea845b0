#!/usr/bin/env bash
# Runs every test program of a build once whole, in one process, with its
# cases shuffled, the programs side by side. CTest runs each case in a
# process of its own, which hides state that one case leaves to the next;
# this run fails on it. Each program prints its seed; repeat a failure with
#   TARVOLA_SHUFFLE_SEED=<seed> bash scripts/whole-programs.sh build test_x
# Usage: whole-programs.sh [BUILD_DIR] [PROGRAM...]
#   TARVOLA_JOBS          programs run at once (default: all processors)
#   TARVOLA_SHUFFLE_SEED  one seed for every program (default: a new one each)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
BUILD_DIR=${1:-${TARVOLA_BUILD_DIR:-build}}
shift || true
JOBS=${TARVOLA_JOBS:-$(nproc)}
bin="$root/$BUILD_DIR/bin"
[ -d "$bin" ] || bin="$BUILD_DIR/bin"
programs=("$@")
if [ ${#programs[@]} -eq 0 ]; then
  for p in "$bin"/test_*; do
    [ -x "$p" ] && programs+=("$(basename "$p")")
  done
fi
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
run_one() {
  local name=$1 seed=${TARVOLA_SHUFFLE_SEED:-$((RANDOM % 99999 + 1))}
  local log="$logs/$name.log"
  if (cd "$bin" && QT_QPA_PLATFORM=offscreen TARVOLA_TEST_DATA="$root/tests/data" \
        "./$name" --gtest_shuffle --gtest_random_seed="$seed" >"$log" 2>&1); then
    echo "whole: $name passed (seed $seed)"
  else
    echo "whole: $name FAILED (seed $seed); repeat: TARVOLA_SHUFFLE_SEED=$seed bash scripts/whole-programs.sh $BUILD_DIR $name"
    grep -E '^\[  FAILED  \]|Failure|error:' "$log" | head -40
    tail -20 "$log"
    return 1
  fi
}
export -f run_one
export logs bin root BUILD_DIR
printf '%s\n' "${programs[@]}" | xargs -P "$JOBS" -I{} bash -c 'run_one "$@"' _ {}
