#!/usr/bin/env bash
# Rebuilds viewer/qaro-core.js, the program compiled to WebAssembly for the
# tutor page, from the same sources as the native program.
# Usage: build_core.sh [OUTPUT]   (default: viewer/qaro-core.js)
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-viewer/qaro-core.js}"
export NODE_PATH=/usr/share/nodejs
# One unit per batch of sources: the headers are read a few times instead of
# once a source, which takes a third of the time.
emcmake cmake -S . -B build-wasm -DQARO_TESTS=OFF -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build build-wasm --target qaro_wasm -j"$(( $(nproc) < 8 ? $(nproc) : 8 ))" >/dev/null
cp build-wasm/qaro-core.js "$out"
