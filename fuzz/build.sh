#!/bin/sh
# Builds the libFuzzer targets with clang: the database reader, and the
# readers of imports (tables, recipe JSON, saved pages).
# Usage: fuzz/build.sh [output folder, default build-fuzz]
# Then, for example:
#   build-fuzz/database_reader_fuzz -dict=fuzz/database.dict fuzz/corpus-run fuzz/corpus
#   build-fuzz/csv_import_fuzz fuzz/corpus-run-csv fuzz/corpus-csv
# (new inputs go to fuzz/corpus-run*, which git ignores; copy real findings
# into the target's seed folder so that the normal test run replays them).
set -eu
src=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-"$src/build-fuzz"}
mkdir -p "$out"
flags="-std=c++20 -O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined"
clang++ $flags -I"$src" \
    "$src/fuzz/database_reader_fuzz.cpp" "$src"/core/*.cpp "$src"/storage/*.cpp -lutf8proc -lxxhash \
    -o "$out/database_reader_fuzz"
echo "built $out/database_reader_fuzz"
for cil in csv_import recipe_json recipe_page; do
    clang++ $flags -I"$src" \
        "$src/fuzz/${cil}_fuzz.cpp" "$src"/exchange/*.cpp "$src"/core/*.cpp "$src"/storage/*.cpp \
        -lgumbo -lutf8proc -lxxhash -o "$out/${cil}_fuzz"
    echo "built $out/${cil}_fuzz"
done
