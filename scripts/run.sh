#!/usr/bin/env bash
# Installs what is missing, builds the suite and starts Corvik2. Without a
# camera on the machine the synthetic document camera stands in.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh
if ! ls /dev/video* >/dev/null 2>&1 && [ -z "${KIRU_CAMERA_BACKEND:-}" ]; then
  export KIRU_CAMERA_BACKEND=synthetic
fi
exec "${BUILD_DIR:-build}/bin/corvik2"
