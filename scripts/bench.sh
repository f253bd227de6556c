#!/usr/bin/env bash
# Builds the suite and runs every benchmark in build/bench, printing figures.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh
for b in "${BUILD_DIR:-build}"/bench/*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  QT_QPA_PLATFORM=offscreen "$b"
done
