#!/usr/bin/env bash
# Builds the suite with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan (or $BUILD_DIR) and runs the whole test suite there; any report
# fails the run. Arguments go to ctest (e.g. -R camera for the camera tests).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build-asan}"
bash scripts/deps.sh
# Sanitized code runs several times slower: every test's and journey's limit,
# and Qt Test's limit per test function, are scaled by TIMEOUT_SCALE.
TIMEOUT_SCALE="${TIMEOUT_SCALE:-4}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_SANITIZE=ON \
  -DSUITE_TIMEOUT_SCALE="$TIMEOUT_SCALE" \
  ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_CXX_COMPILER_LAUNCHER}
cmake --build "$BUILD_DIR" --parallel "${JOBS:-$(nproc)}"
# Leaks are not checked: Qt, fontconfig and the GL stack keep process-lifetime
# allocations that LeakSanitizer would report on every program. Reports that
# system libraries make on their own are suppressed one by one, each with its
# reason, in scripts/sanitize/.
SUPPRESSIONS="$PWD/scripts/sanitize"
export ASAN_OPTIONS="detect_leaks=0:halt_on_error=1:abort_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1:suppressions=$SUPPRESSIONS/asan.supp"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export QTEST_FUNCTION_TIMEOUT=$((300000 * TIMEOUT_SCALE))
cd "$BUILD_DIR"
ctest --output-on-failure --parallel "${JOBS:-$(nproc)}" "$@"
