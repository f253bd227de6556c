#!/bin/sh
# Fuzzes the canvas file reader with libFuzzer for a while (60 s unless
# given), starting from the fixture files. Builds with clang in its own
# build folder. Usage: fuzz_canvasdecoder.sh [seconds] [build-dir]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../../.." && pwd)
seconds=${1:-60}
build=${2:-$source_dir/../build-canvas-fuzz}
cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCANVAS_FUZZ=ON \
  -DSUITE_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target fuzz_canvasdecoder
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp "$source_dir"/tests/annotation/canvas/files/*.xml "$corpus"/
QT_QPA_PLATFORM=offscreen "$build/bench/fuzz_canvasdecoder" -max_total_time="$seconds" \
  -max_len=65536 -rss_limit_mb=4096 "$corpus"
