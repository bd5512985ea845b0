#!/usr/bin/env bash
# Runs every libFuzzer target of a sanitizer build (bin/fuzz_<name>) for a
# few seconds, several at a time, each from a scratch copy of its seed
# corpus in tests/fuzz/corpus/<name>. Any crash, failed check, sanitizer
# report, timeout or memory excess fails the run and prints the target's
# log, with the input that did it.
# Every target starts from one fixed seed, so that the inputs it tries come
# in the same order on every run: a run of N seconds tries what a longer run
# with that seed tried first, and a clean long run here keeps the short one
# in CI clean. Exploring with other seeds is a run with TARVOLA_FUZZ_SEED.
#   scripts/fuzz-ci.sh BUILD_DIR [seconds]      (default 10)
#   TARVOLA_FUZZ_JOBS   targets at a time (default: processors, at most 8)
#   TARVOLA_FUZZ_SEED   the seed (default 20261229)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:?build folder}
SECONDS_EACH=${2:-10}
JOBS=${TARVOLA_FUZZ_JOBS:-$(( $(nproc) < 8 ? $(nproc) : 8 ))}
SEED=${TARVOLA_FUZZ_SEED:-20261229}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
names=()
missing=()
for d in tests/fuzz/corpus/*/; do
  n=$(basename "$d")
  names+=("$n")
  [ -x "$BUILD_DIR/bin/fuzz_$n" ] || missing+=("$n")
done
if [ ${#missing[@]} -eq ${#names[@]} ]; then
  echo "fuzz-ci: no libFuzzer targets in $BUILD_DIR (a sanitizer build with clang makes them); skipped"
  exit 0
elif [ ${#missing[@]} -gt 0 ]; then
  echo "fuzz-ci: missing in $BUILD_DIR/bin: ${missing[*]/#/fuzz_}" >&2
  exit 1
fi
export QT_QPA_PLATFORM=offscreen
# Qt's hashes in the same order on every run, for the same inputs tried.
export QT_HASH_SEED=0
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export WORK SECONDS_EACH BUILD_DIR SEED
run_one() {
  n=$1
  mkdir -p "$WORK/$n/corpus" "$WORK/$n/crash"
  if "$BUILD_DIR/bin/fuzz_$n" -seed="$SEED" -max_total_time="$SECONDS_EACH" -timeout=30 -rss_limit_mb=2048 \
      -detect_leaks=0 -artifact_prefix="$WORK/$n/crash/" "$WORK/$n/corpus" "tests/fuzz/corpus/$n" \
      >"$WORK/$n/log" 2>&1; then
    echo "fuzz-ci: $n clean"
  else
    echo "fuzz-ci: $n FAILED"
    tail -n 60 "$WORK/$n/log"
    for f in "$WORK/$n"/crash/*; do
      [ -f "$f" ] && echo "input (base64): $(base64 -w0 "$f")"
    done
    return 1
  fi
}
export -f run_one
status=0
printf '%s\n' "${names[@]}" | xargs -P "$JOBS" -I{} bash -c 'run_one "$1"' _ {} || status=1
echo "fuzz-ci: ${#names[@]} targets, ${SECONDS_EACH}s each, seed $SEED: $([ $status = 0 ] && echo clean || echo FAILED)"
exit $status
