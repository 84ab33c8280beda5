#!/usr/bin/env bash
# Fails when the committed viewer/qaro-core.js is not what the sources build
# today: it rebuilds the script into a scratch file and compares the bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
fresh="$(mktemp --suffix=.js)"
trap 'rm -f "$fresh"' EXIT
bash viewer/build_core.sh "$fresh"
if ! cmp -s "$fresh" viewer/qaro-core.js; then
  echo "viewer/qaro-core.js is stale: run viewer/build_core.sh and commit the result" >&2
  exit 1
fi
