#!/usr/bin/env bash
# Installs what building and checking the Debian package needs on a Debian
# machine where we are root: dpkg-buildpackage, debhelper, lintian, and
# groff for rendering the manual pages. Safe to run again: nothing is
# installed when every tool is there.
set -euo pipefail
missing=()
command -v dpkg-buildpackage >/dev/null || missing+=(dpkg-dev)
command -v dh >/dev/null || missing+=(debhelper)
command -v lintian >/dev/null || missing+=(lintian)
command -v groff >/dev/null || missing+=(groff-base)
command -v cmake >/dev/null || missing+=(cmake)
if [ "${#missing[@]}" -gt 0 ]; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
