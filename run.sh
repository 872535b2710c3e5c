#!/usr/bin/env bash
# Builds Six Ages and starts the game; arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
cmake --preset default >/dev/null
cmake --build --preset default
exec build/default/src/sixages "$@"
