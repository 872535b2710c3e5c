#!/usr/bin/env bash
# Builds Six Ages and runs every test suite through ctest.
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-default}
scripts/install-deps
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" -j "$(nproc)"
