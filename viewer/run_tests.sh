#!/usr/bin/env bash
# Runs every test of the viewer: the core's replay answers under Node,
# the pages of the built solver, the WebAssembly build against the native
# one, and the pages themselves in headless Chromium.
# Usage: run_tests.sh QARO_BIN_PATH   (the built qaro program)
set -euo pipefail

if [ "$#" -ne 1 ]; then
  echo "usage: $0 QARO_BIN_PATH" >&2
  exit 2
fi
if [ ! -x "$1" ] || [ -d "$1" ]; then
  echo "not an executable program: $1" >&2
  exit 2
fi
QARO_BIN="$(realpath -- "$1")"
export QARO_BIN

cd "$(dirname "$0")"
# tools/test sets up once for the whole test run and says so.
if [ "${QARO_VIEWER_READY:-}" != 1 ]; then bash ./setup.sh </dev/null; fi

# The longest files first, so that where the runner takes several at once
# (one less than the cores) the short ones run beside them.
node --test \
  test/scan.test.js \
  test/literal-follow.test.js \
  test/follow.test.js \
  test/seen.test.js \
  test/guide.test.js \
  test/smart-cube.test.js \
  test/tutor.test.js \
  test/canvas.test.js \
  test/e2e.test.js \
  test/wasm.test.js \
  test/first-screen.test.js \
  test/smart-follow.test.js \
  test/follow-core.test.js \
  test/program.test.js \
  test/core-scan.test.js \
  test/model.test.js \
  test/page.test.js \
  test/page-facts.test.js </dev/null
