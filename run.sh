#!/usr/bin/env bash
# Builds Six Ages and starts it; arguments go to the game (try --help). Without arguments it opens the splash
# and the main menu. When no window can be opened it replays a recorded walk on SDL's
# offscreen driver instead and saves screenshots of it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
cmake --preset default >/dev/null
# Only the game and what it links: the tests and benchmarks are built by ./test.sh.
cmake --build --preset default --target sixages
game=build/default/src/sixages
if [[ $# -gt 0 ]]; then
  exec "$game" "$@"
fi
# SDL may open a window nobody sees when no display is named, so only a named one is tried; a window that
# still cannot be had ends the game with status 3.
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  status=0
  "$game" || status=$?
  if [[ $status -ne 3 ]]; then
    exit $status
  fi
fi
shots=build/screenshots
echo "No display: replaying the recorded walk assets/recordings/CircleWalk.jsonl offscreen instead."
scripts/offscreen-walk "$game" "$shots"
echo "Screenshots of the walk: $shots/walk-300.png, $shots/walk-700.png, $shots/walk-1100.png"
