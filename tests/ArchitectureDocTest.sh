#!/usr/bin/env bash
# docs/architecture.md names every module (each CMake library `sixages::<name>` made by sixages_module).
# usage: ArchitectureDocTest.sh SOURCE_DIR
set -euo pipefail
cd "$1"
missing=0
for module in $(grep -rhoE 'sixages_module\([a-z_]+' src --include=CMakeLists.txt | sed 's/sixages_module(//'); do
  if ! grep -qF "\`sixages::$module\`" docs/architecture.md; then
    echo "docs/architecture.md does not name sixages::$module"
    missing=1
  fi
done
exit $missing
