#!/usr/bin/env bash
# Every ctest name reads as words: no parameter printed as raw bytes and no bare case index, so names stay
# the same between builds and `ctest -R` can pick a case.
# usage: TestNamesTest.sh BUILD_DIR
set -euo pipefail
names=$(ctest --test-dir "$1" -N | sed -n 's/^ *Test *#[0-9]*: //p')
bad=$(grep -E 'GetParam|[0-9A-F]{2}-[0-9A-F]{2} |/[0-9]+$' <<<"$names" || true)
if [[ -n "$bad" ]]; then
  echo "unreadable test names:"
  echo "$bad"
  exit 1
fi
