#!/usr/bin/env bash
# The built qaro is linked as QARO_STATIC and the configure check decided:
# with its runtime inside (no shared library needed) when linked statically,
# as usual otherwise. Usage: static_link_test.sh QARO STATIC(ON|OFF)
set -euo pipefail
qaro=$1
static=$2
needed=$(readelf -d "$qaro" | grep -c NEEDED || true)
case "$static" in
  ON) [ "$needed" -eq 0 ] || { echo "$qaro needs $needed shared libraries"; exit 1; } ;;
  *) [ "$needed" -gt 0 ] || { echo "$qaro is linked statically"; exit 1; } ;;
esac
