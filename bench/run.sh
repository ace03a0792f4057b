#!/bin/sh
# Builds the benchmarks in Release and runs the two that bench/README.md
# reports: reading, writing and the list operations at 1,000, 10,000 and
# 100,000 records against the raw-decode limit, then the first open in fresh
# processes against the raw decode's first run, the peak memory, the cost of
# a fresh page and the instructions of reading (callgrind, when valgrind is
# installed); then the real main window offscreen and the start-up. Each ends
# with its summary; the machine's load is printed first, as timings depend on
# it and instruction counts and memory do not.
# Usage: bench/run.sh [build folder]   (default: build-rel)
set -eu
cd "$(dirname "$0")/.."
build=${1:-build-rel}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELVORA_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target zelvora_load_bench zelvora_window_bench
echo "load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
"$build/bench/zelvora_load_bench" --benchmark_color=false
echo "load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
QT_QPA_PLATFORM=offscreen "$build/bench/zelvora_window_bench" --benchmark_color=false 2>/dev/null
