#!/usr/bin/env bash
# The offscreen walk that ./run.sh plays without a display leaves its screenshots and nothing else: the
# temporary directory it ran with is empty afterwards.
# usage: OffscreenWalkTest.sh GAME
set -euo pipefail
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir "$root/tmp"
TMPDIR="$root/tmp" "$(dirname "$0")/../../../scripts/offscreen-walk" "$1" "$root/shots" >/dev/null
for frame in 300 700 1100; do
  [[ -s "$root/shots/walk-$frame.png" ]] || { echo "no screenshot of frame $frame"; exit 1; }
done
left=$(ls -A "$root/tmp")
if [[ -n "$left" ]]; then
  echo "left in the temporary directory: $left"
  exit 1
fi
