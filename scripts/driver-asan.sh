#!/bin/sh
# Builds the sanitizer build (build-asan: Debug, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs the random driver over a range of seeds:
#
#   scripts/driver-asan.sh [first-seed] [last-seed] [steps]     (default 1 20 3000)
#
# Seeds run three at a time (QF_JOBS). A failing seed's log stays in
# build-asan/driver-logs/seed-<n>.log; replay it alone with
#   QF_DRIVER_SEED=<n> QF_DRIVER_STEPS=<steps> build-asan/bin/test_random_driver
# (with QT_QPA_PLATFORM=offscreen). At the end: the failing seeds and the
# windows every run together reached. QF_DRIVER_REAL_CLOCK=1 lets the
# program's timers also tick by themselves (runs then vary). A seed may take
# QF_STEP_MS milliseconds a step (default 1000) before QtTest stops it as hung
# (QTEST_FUNCTION_TIMEOUT, never less than QtTest's own 300 s), so a long seed
# is not cut short by the timeout meant for a short one.
set -eu
cd "$(dirname "$0")/.."
first=${1:-1}
last=${2:-20}
steps=${3:-3000}
jobs=${QF_JOBS:-3}
scripts/install-deps.sh
# The compiler cache, when there is one, serves this build as any other.
launcher=
command -v ccache >/dev/null 2>&1 && launcher=-DCMAKE_CXX_COMPILER_LAUNCHER=ccache
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQF_SANITIZE=ON $launcher >/dev/null
cmake --build build-asan -j"$jobs" --target test_random_driver
logs=build-asan/driver-logs
mkdir -p "$logs"
rm -f "$logs"/seed-*.log "$logs"/failed "$logs"/reached
export QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="qt.multimedia*=false"
export QF_DRIVER_STEPS="$steps"
timeout_ms=$((steps * ${QF_STEP_MS:-1000}))
[ "$timeout_ms" -lt 300000 ] && timeout_ms=300000
export QTEST_FUNCTION_TIMEOUT="$timeout_ms"
export ASAN_OPTIONS="detect_stack_use_after_return=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
seq "$first" "$last" | xargs -P "$jobs" -I{} sh -c '
  log='"$logs"'/seed-{}.log
  if QF_DRIVER_SEED={} build-asan/bin/test_random_driver >"$log" 2>&1; then
    grep "^driver {}: reached" "$log" >>'"$logs"'/reached || true
    rm -f "$log"
    echo "seed {}: ok"
  else
    echo {} >>'"$logs"'/failed
    echo "seed {}: FAILED (log: $log)"
  fi'
echo "windows reached:"
sed 's/^driver [0-9]*: reached //; s/, /\n/g' "$logs"/reached 2>/dev/null \
  | sed 's/ (\([0-9]*\))$/\t\1/' | awk -F '\t' '{n[$1]+=$2} END {for (w in n) printf "  %s (%d steps)\n", w, n[w]}' | sort
if [ -s "$logs"/failed ]; then
  echo "failing seeds: $(sort -n "$logs"/failed | tr '\n' ' ')"
  exit 1
fi
echo "every seed passed"
