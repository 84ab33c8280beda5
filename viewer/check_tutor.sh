#!/usr/bin/env bash
# Fails when the committed viewer/qaro-tutor.js is not the page's scripts as
# they stand: it joins them into a scratch file and compares the bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
fresh="$(mktemp --suffix=.js)"
trap 'rm -f "$fresh"' EXIT
bash viewer/build_tutor.sh "$fresh"
if ! cmp -s "$fresh" viewer/qaro-tutor.js; then
  echo "viewer/qaro-tutor.js is stale: run viewer/build_tutor.sh and commit the result" >&2
  exit 1
fi
