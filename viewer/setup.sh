#!/usr/bin/env bash
# Installs what the viewer's tests need on a Debian machine where we are root:
# Node.js, Debian's Chromium, Debian's emscripten, and the npm packages of
# package-lock.json.
# Safe to run again: each step is skipped when its result is already there.
set -euo pipefail
cd "$(dirname "$0")"

apt_updated=no
apt_install() {
  if [ "$apt_updated" = no ]; then
    apt-get update
    apt_updated=yes
  fi
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$@"
}

if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  apt_install nodejs npm
fi

if [ -n "${CHROMIUM:-}" ]; then
  [ -x "$CHROMIUM" ] || { echo "CHROMIUM=$CHROMIUM is not an executable file" >&2; exit 1; }
elif ! command -v chromium >/dev/null; then
  apt_install chromium
fi

# The tutor page's core is rebuilt with Debian's emscripten, which needs
# Debian's acorn for its JavaScript passes.
if ! command -v emcc >/dev/null; then
  apt_install emscripten node-acorn
fi

if [ ! -d node_modules/playwright-core ] || [ ! -d node_modules/axe-core ]; then
  npm ci --no-audit --no-fund
fi
