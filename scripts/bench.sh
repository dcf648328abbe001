#!/bin/sh
# Builds optimised (RelWithDebInfo) into ./build, makes the benchmark banks
# once into build/bench-data (1,000 questions in one chapter; 10,000 in 10
# chapters; 100,000 in 100; 1,000,000 in 1,000: every chapter of 1,000), runs
# the main-road benchmark headless and prints its tables, then the
# whole-process tables of scripts/bench-process.sh. The peer (Mnemosyne) gives
# its figures on collections of the same sizes as a column of the first table:
#   --peer      installs it first when it is missing (Debian package mnemosyne)
#   --no-peer   leaves it out even when it is installed
#   (neither)   it runs when it is installed
# Other arguments go to the main-road benchmark (--reps N, --rounds N,
# --nexts N, --answers N, --steps 123456789, --banks 1k,100k).
set -eu
cd "$(dirname "$0")/.."
peer_wanted=auto
for a in "$@"; do
    shift
    case "$a" in
        --peer) peer_wanted=yes ;;
        --no-peer) peer_wanted=no ;;
        *) set -- "$@" "$a" ;;
    esac
done
scripts/install-deps.sh
have_peer() { /usr/bin/python3 -c "import mnemosyne.script" 2>/dev/null; }
if [ "$peer_wanted" = yes ] && ! have_peer; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    echo "Installing the peer: mnemosyne"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq mnemosyne
    have_peer || { echo "the peer (mnemosyne) could not be installed" >&2; exit 1; }
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target bench_mainroad qbank
data=build/bench-data
mkdir -p "$data"
build/bin/qbank --large 1000 --chapters 1 --seed 1 --key-from-settings --if-missing "$data/bank-1000.rsd"
build/bin/qbank --large 10000 --chapters 10 --seed 1 --key-from-settings --if-missing "$data/bank-10000.rsd"
build/bin/qbank --large 100000 --chapters 100 --seed 1 --key-from-settings --if-missing "$data/bank-100000.rsd"
build/bin/qbank --large 1000000 --chapters 1000 --seed 1 --key-from-settings --if-missing "$data/bank-1000000.rsd"
# The peer (Mnemosyne, Debian package `mnemosyne`), when it is installed: its
# collections of 100,000 and 1,000,000 cards (one tag per 1,000) made once by
# its own Python API and kept (the making prints how long it took), then timed
# just before the program, in the same run; its figures become a column of the
# table.
peer=""
if [ "$peer_wanted" != no ] && have_peer; then
    for n in 100000 1000000; do
        [ -f "$data/mnemosyne-$n/default.db" ] || /usr/bin/python3 bench/peer_mnemosyne.py make $n "$data/mnemosyne-$n"
    done
    /usr/bin/python3 bench/peer_mnemosyne.py time 100k "$data/mnemosyne-100000" >"$data/peer.txt"
    /usr/bin/python3 bench/peer_mnemosyne.py time 1m "$data/mnemosyne-1000000" >>"$data/peer.txt"
    peer="--peer $data/peer.txt"
fi
echo "cores: $(nproc); load average: $(cut -d' ' -f1-3 /proc/loadavg)"
QT_QPA_PLATFORM=offscreen build/bin/bench_mainroad --bank 1k="$data/bank-1000.rsd" --bank 10k="$data/bank-10000.rsd" \
    --bank 100k="$data/bank-100000.rsd" --bank 1m="$data/bank-1000000.rsd" $peer "$@"
# The program as a whole process: start-up, memory, Load Chapter and Load All
# as a person clicks them, an idle second.
scripts/bench-process.sh
