#!/bin/sh
# Builds optimised (RelWithDebInfo) into ./build, makes the two benchmark
# banks once into build/bench-data (1,000 questions in one chapter; 100,000 in
# 100 chapters), runs the main-road benchmark headless and prints its table,
# then the whole-process table of scripts/bench-process.sh.
# Extra arguments go to the benchmark (--reps N, --rounds N, --nexts N, --answers N).
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target bench_mainroad qbank
data=build/bench-data
mkdir -p "$data"
build/bin/qbank --large 1000 --chapters 1 --seed 1 --key-from-settings --if-missing "$data/bank-1000.rsd"
build/bin/qbank --large 100000 --chapters 100 --seed 1 --key-from-settings --if-missing "$data/bank-100000.rsd"
echo "cores: $(nproc)"
QT_QPA_PLATFORM=offscreen build/bin/bench_mainroad --small "$data/bank-1000.rsd" --large "$data/bank-100000.rsd" "$@"
# The program as a whole process: start-up, peak memory, an idle second.
scripts/bench-process.sh
