#!/usr/bin/env bash
# Fails when a committed script of the page is not what its build makes of
# the sources today: it builds the script into a scratch file and compares
# the bytes.
# Usage: check_fresh.sh BUILD COMMITTED   (e.g. viewer/build_core.sh
#        viewer/qaro-core.js; paths from the project's root)
set -euo pipefail
cd "$(dirname "$0")/.."
build="$1"
committed="$2"
fresh="$(mktemp --suffix=.js)"
trap 'rm -f "$fresh"' EXIT
bash "$build" "$fresh"
if ! cmp -s "$fresh" "$committed"; then
  echo "$committed is stale: run $build and commit the result" >&2
  exit 1
fi
