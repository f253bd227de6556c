#!/usr/bin/env bash
# Installs what is missing, builds the suite and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh
cd "${BUILD_DIR:-build}"
# Further arguments go to ctest (.ci/run gives a failed test one more run).
ctest --output-on-failure --parallel "$(nproc)" --timeout 600 "$@"
