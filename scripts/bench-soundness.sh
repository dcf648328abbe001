#!/bin/sh
# The soundness check's figures on one bank (see bench/bench_soundness.cpp):
# every step `reps` times (3 unless given), each in a process of its own, and
# the median, least and most of each figure in milliseconds. Builds nothing:
# build/bin/bench_soundness is made by scripts/build.sh; the bank must be keyed
# as the program keys its own (qbank --key-from-settings, as scripts/bench.sh
# makes build/bench-data/bank-*.rsd).
#   scripts/bench-soundness.sh build/bench-data/bank-1000000.rsd 5
set -eu
bank=${1:?usage: scripts/bench-soundness.sh bank.rsd [reps]}
reps=${2:-3}
bin=$(dirname "$0")/../build/bin/bench_soundness
out=$(mktemp)
trap 'rm -f "$out"' EXIT
for step in open check write stop; do
    i=0
    while [ "$i" -lt "$reps" ]; do
        "$bin" "$bank" "$step" >>"$out"
        i=$((i + 1))
    done
done
printf '%-12s %8s %8s %8s\n' step median min max
for name in open open+begin check write write/check stop; do
    grep "^$name " "$out" | awk '{print $2}' | sort -n | awk -v n="$name" '
        { v[NR] = $1 } END { if (NR) printf "%-12s %8.1f %8.1f %8.1f\n", n, v[int((NR + 1) / 2)], v[1], v[NR] }'
done
