#!/usr/bin/env bash
# Builds the Debian package from a copy of the tree (tools/build_package,
# which also runs lintian), unpacks it into a scratch root and runs what it
# installed there: the example must give the files that the built qaro
# writes, and qaro-net the net that the built qaro-net writes. Exit code 77
# (skipped) when the package tools are missing; tools/setup_package.sh
# installs them. Usage: package_test.sh SOURCE_DIR BUILT_QARO BUILT_QARO_NET
set -euo pipefail
source_dir=$1
built_qaro=$2
built_net=$3
for tool in dpkg-buildpackage dh; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing (tools/setup_package.sh)"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$source_dir/tools/build_package" "$work/out" >"$work/build.log" 2>&1 ||
  { cat "$work/build.log"; echo "the package did not build or lintian found a fault"; exit 1; }
debs=("$work"/out/qaro_*.deb)
[ "${#debs[@]}" -eq 1 ] || { echo "expected one package, found: ${debs[*]}"; exit 1; }
root="$work/root"
dpkg -x "${debs[0]}" "$root"
for file in usr/bin/qaro usr/bin/qaro-net usr/share/man/man1/qaro.1.gz usr/share/man/man1/qaro-net.1.gz \
            usr/share/qaro/viewer/index.html usr/share/qaro/viewer/qaro-core.js usr/share/qaro/viewer/qaro-tutor.js \
            usr/share/qaro/examples/CUBE_IN.TXT usr/share/doc/qaro/README.md usr/share/doc/qaro/copyright; do
  [ -f "$root/$file" ] || { echo "not in the package: $file"; exit 1; }
done
# The guide's links hold in its installed place too.
for link in $(grep -oE '\]\(doc/[^)#]+' "$root/usr/share/doc/qaro/README.md" | sed 's/^](//'); do
  [ -f "$root/usr/share/doc/qaro/$link" ] || { echo "the installed README links to $link, which is missing"; exit 1; }
done
# The manual page names the tutor page and the example where the package
# puts them.
for file in usr/share/qaro/viewer/index.html usr/share/qaro/examples/CUBE_IN.TXT; do
  zcat "$root/usr/share/man/man1/qaro.1.gz" | grep -qxF "\\fB/$file\\fR" ||
    { echo "the manual page of qaro does not name /$file"; exit 1; }
done
# The package's version is the programs' own.
version=$(dpkg-deb -f "${debs[0]}" Version)
[ "$("$root/usr/bin/qaro" --version)" = "QARO $version"$'\r' ] ||
  { echo "package version $version, qaro --version: $("$root/usr/bin/qaro" --version)"; exit 1; }
mkdir "$work/installed" "$work/built"
for dir in installed built; do cp "$root/usr/share/qaro/examples/CUBE_IN.TXT" "$work/$dir/"; done
(cd "$work/installed" && "$root/usr/bin/qaro" </dev/null >"$work/installed.out" 2>&1)
(cd "$work/built" && "$built_qaro" </dev/null >/dev/null 2>&1)
[ ! -s "$work/installed.out" ] || { echo "the installed qaro printed:"; cat "$work/installed.out"; exit 1; }
for file in Rezolv.txt Rezolv.htm QARO.TMP; do cmp "$work/installed/$file" "$work/built/$file"; done
"$root/usr/bin/qaro-net" "R U R' U' F2 D" -o "$work/installed/net.txt"
"$built_net" "R U R' U' F2 D" >"$work/built/net.txt"
cmp "$work/installed/net.txt" "$work/built/net.txt"
echo "the package installs programs that solve the example and make a net"
