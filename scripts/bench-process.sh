#!/bin/sh
# The program as a whole process (bench/bench_process.cpp) on an empty, a
# 1,000- and a 100,000-question bank (and the 1,000,000-question one when
# scripts/bench.sh has made it): start-up to the table of contents with
# "Launch Program" pressed at once, peak memory after "Load All Chapters", a
# second of a test left alone; then as a person starts it, each button clicked
# once its window shows: the splash shown, Launch Program to the contents, the
# first Load Chapter of the session beside the later ones, Load All, and the
# memory at the contents and after Load All; last, on a 2,000-question bank
# whose last session's chapter has a name of a million characters (as another
# program may store one), Launch Program to the contents and Load Chapter of
# that chapter. Builds optimised into ./build and makes the banks once into
# build/bench-data. Extra arguments go to the benchmark (--reps N, --pause MS).
set -eu
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target quillfen bench_process qbank
data=build/bench-data
mkdir -p "$data"
build/bin/qbank --empty --key-from-settings --if-missing "$data/bank-0.rsd"
build/bin/qbank --large 1000 --chapters 1 --seed 1 --key-from-settings --if-missing "$data/bank-1000.rsd"
build/bin/qbank --large 100000 --chapters 100 --seed 1 --key-from-settings --if-missing "$data/bank-100000.rsd"
build/bin/qbank --large 2000 --chapters 20 --seed 1 --long-name 1000000 --key-from-settings --if-missing "$data/bank-long.rsd"
echo "cores: $(nproc); load average: $(cut -d' ' -f1-3 /proc/loadavg)"
# The million-question bank joins when it was made (scripts/bench.sh makes it).
huge=""
[ -f "$data/bank-1000000.rsd" ] && huge="--huge $data/bank-1000000.rsd"
build/bin/bench_process --program build/bin/quillfen --empty "$data/bank-0.rsd" \
    --small "$data/bank-1000.rsd" --large "$data/bank-100000.rsd" $huge --long "$data/bank-long.rsd" "$@"
