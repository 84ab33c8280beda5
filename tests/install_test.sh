#!/usr/bin/env bash
# Installs the build into a fresh prefix and solves the installed example
# with the installed qaro, in a folder of its own; the three files must be
# those that the built qaro writes for the same cube, and nothing may be
# printed. Usage: install_test.sh BUILD_DIR BUILT_QARO
set -euo pipefail
build=$1
built_qaro=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
viewer="$work/prefix/share/qaro/viewer"
for file in bin/qaro bin/qaro-net share/qaro/examples/CUBE_IN.TXT share/qaro/viewer/index.html; do
  [ -f "$work/prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
# Every script and style sheet that the installed page names stands beside it
# (a link to a place inside the page names no file).
for file in $(grep -oE '(src|href)="[^"#][^"]*"' "$viewer/index.html" | sed -E 's/^[a-z]+="//; s/"$//'); do
  [ -f "$viewer/$file" ] || { echo "the page names $file, which was not installed"; exit 1; }
done
if [ -e "$work/prefix/share/qaro/viewer/test" ] || [ -e "$work/prefix/share/qaro/viewer/node_modules" ]; then
  echo "the viewer's tests or packages were installed"; exit 1
fi
mkdir "$work/installed" "$work/built"
for dir in installed built; do
  cp "$work/prefix/share/qaro/examples/CUBE_IN.TXT" "$work/$dir/"
done
(cd "$work/installed" && "$work/prefix/bin/qaro" </dev/null >"$work/installed.out" 2>&1)
(cd "$work/built" && "$built_qaro" </dev/null >/dev/null 2>&1)
[ ! -s "$work/installed.out" ] || { echo "the installed qaro printed:"; cat "$work/installed.out"; exit 1; }
for file in Rezolv.txt Rezolv.htm QARO.TMP; do
  cmp "$work/installed/$file" "$work/built/$file"
done
grep -q Eroare "$work/installed/Rezolv.txt" && { echo "the example was not solved"; exit 1; }
echo "installed qaro solved the example"
