#!/usr/bin/env bash
# Builds the suite with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan (or $BUILD_DIR) and runs the whole test suite there; any report
# fails the run. Arguments go to ctest (e.g. -R camera for the camera tests).
# TARGETS="test_a test_b" builds only those test programs (and what they
# need) and runs only those tests. KIRU_BUILD_DEBUG_INFO as in build.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build-asan}"
bash scripts/deps.sh
# A compiler launcher is optional (ccache is not among the suite's packages):
# one that is named but missing is said at once, not as CMake's failed probe.
launcher="${CMAKE_CXX_COMPILER_LAUNCHER:-}"
if [ -n "$launcher" ] && ! command -v "$launcher" >/dev/null; then
  echo "sanitize.sh: the compiler launcher '$launcher' is not installed" \
    "(for ccache: sudo apt-get install ccache), or leave CMAKE_CXX_COMPILER_LAUNCHER unset" >&2
  exit 1
fi
# Sanitized code runs several times slower: every test's and journey's limit,
# and with it Qt Test's limit per test function (half of the test's), are
# scaled by TIMEOUT_SCALE.
TIMEOUT_SCALE="${TIMEOUT_SCALE:-4}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_SANITIZE=ON \
  -DSUITE_TIMEOUT_SCALE="$TIMEOUT_SCALE" \
  ${KIRU_BUILD_DEBUG_INFO:+-DSUITE_DEBUG_INFO=$KIRU_BUILD_DEBUG_INFO} \
  ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_CXX_COMPILER_LAUNCHER}
TARGETS="${TARGETS:-}"
selection=()
if [ -n "$TARGETS" ]; then
  read -r -d "" -a names <<<"$TARGETS" || true
  cmake --build "$BUILD_DIR" --parallel "${JOBS:-$(nproc)}" --target "${names[@]}"
  pattern="$(IFS='|'; echo "${names[*]}")"
  selection=(-R "^(${pattern})\$")
else
  cmake --build "$BUILD_DIR" --parallel "${JOBS:-$(nproc)}"
fi
# Leaks are not checked: Qt, fontconfig and the GL stack keep process-lifetime
# allocations that LeakSanitizer would report on every program. Reports that
# system libraries make on their own are suppressed one by one, each with its
# reason, in scripts/sanitize/.
SUPPRESSIONS="$PWD/scripts/sanitize"
# Reports go to files named after the program, one per process: a helper
# program whose output a test does not keep, or a thread that fails while the
# process is already exiting with 0, would otherwise pass unseen. Any file
# there after the run fails it.
REPORTS="$(cd "$BUILD_DIR" && pwd)/sanitizer-reports"
rm -rf "$REPORTS"
mkdir -p "$REPORTS"
# Cases that run again as the user nobody (tests/common/Unprivileged.h)
# write their reports here too.
chmod 1777 "$REPORTS"
export ASAN_OPTIONS="detect_leaks=0:halt_on_error=1:abort_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1:suppressions=$SUPPRESSIONS/asan.supp:log_path=$REPORTS/asan:log_exe_name=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$REPORTS/ubsan:log_exe_name=1"
cd "$BUILD_DIR"
status=0
ctest --output-on-failure --parallel "${JOBS:-$(nproc)}" "${selection[@]}" "$@" || status=$?
if [ -n "$(ls -A "$REPORTS")" ]; then
  for report in "$REPORTS"/*; do
    echo "===== sanitizer report: ${report#"$REPORTS"/}"
    cat "$report"
  done
  echo "Sanitizer reports were written (above; kept in $REPORTS)."
  status=1
fi
exit "$status"
