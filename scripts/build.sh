#!/usr/bin/env bash
# Configures and builds the suite into ./build (or $BUILD_DIR).
# KIRU_BUILD_DEBUG_INFO=lines keeps only line tables (CMake's SUITE_DEBUG_INFO).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
GENERATOR=()
command -v ninja >/dev/null 2>&1 && GENERATOR=(-G Ninja)
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD_DIR" "${GENERATOR[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    ${KIRU_BUILD_DEBUG_INFO:+-DSUITE_DEBUG_INFO=$KIRU_BUILD_DEBUG_INFO} "$@"
fi
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
