#!/usr/bin/env bash
# .ci/flaky-tests on the log of a real ctest run: a test that fails once and
# then passes is flaky; one that passes, or fails every try, is not.
set -euo pipefail
root="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cat > "$work/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.16)
project(flaky NONE)
enable_testing()
add_test(NAME once_failed COMMAND sh -c "if [ -e '$work/mark' ]; then exit 0; fi; touch '$work/mark'; exit 1")
add_test(NAME passes COMMAND true)
add_test(NAME always_fails COMMAND false)
CMAKE
cmake -S "$work" -B "$work/build" > /dev/null
(cd "$work/build" && ctest --repeat until-pass:2 > /dev/null 2>&1) || true
got="$(bash "$root/.ci/flaky-tests" "$work/build/Testing/Temporary/LastTest.log")"
expected="once_failed"
if [ "$got" != "$expected" ]; then
  echo "flaky list: got [$got], expected [$expected]"
  exit 1
fi
echo "flaky list: $got"
