#!/bin/sh
# Builds the libFuzzer target of the database reader with clang.
# Usage: fuzz/build.sh [output folder, default build-fuzz]
# Then, for example:
#   build-fuzz/database_reader_fuzz -dict=fuzz/database.dict fuzz/corpus-run fuzz/corpus
# (new inputs go to fuzz/corpus-run, which git ignores; copy real findings
# into fuzz/corpus so that the normal test run replays them).
set -eu
src=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-"$src/build-fuzz"}
mkdir -p "$out"
clang++ -std=c++20 -O1 -g -fno-omit-frame-pointer \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$src" \
    "$src/fuzz/database_reader_fuzz.cpp" "$src"/core/*.cpp "$src"/storage/*.cpp \
    -o "$out/database_reader_fuzz"
echo "built $out/database_reader_fuzz"
