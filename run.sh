#!/usr/bin/env bash
# Builds Six Ages and starts it; arguments go to the game (try --help). Without arguments it shows the
# demo scene; without a display it renders the demo offscreen and saves a screenshot instead.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
cmake --preset default >/dev/null
cmake --build --preset default
game=build/default/src/sixages
if [[ $# -gt 0 ]]; then
  exec "$game" "$@"
fi
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  mkdir -p build/screenshots
  echo "No display found: rendering the demo offscreen instead (build/screenshots/demo.png)."
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy exec "$game" --scene Demo --frames 120 --screenshot build/screenshots/demo.png@120
fi
exec "$game" --scene Demo
