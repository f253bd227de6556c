#!/bin/sh
# Fuzzes the canvas file reader with libFuzzer and AddressSanitizer for ten
# minutes (or the seconds given), starting from the fixture files of the
# canvas file tests (the crash files among them). Builds with clang in its
# own build folder; a crash leaves its input as crash-* in the working folder
# and fails the run. Usage: fuzz_canvasdecoder.sh [seconds] [build-dir]
set -eu
for p in clang libclang-rt-14-dev; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update && DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "$p"
  fi
done
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../../.." && pwd)
seconds=${1:-600}
build=${2:-$source_dir/build-canvas-fuzz}
cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCANVAS_FUZZ=ON \
  -DSUITE_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target fuzz_canvasdecoder
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp "$source_dir"/tests/annotation/canvas/files/*.xml "$corpus"/
QT_QPA_PLATFORM=offscreen "$build/bench/fuzz_canvasdecoder" -max_total_time="$seconds" \
  -max_len=65536 -rss_limit_mb=4096 "$corpus"
