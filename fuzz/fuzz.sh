#!/usr/bin/env bash
# Builds the fuzz targets with clang, AddressSanitizer and UBSan in build-fuzz
# and fuzzes for the given number of seconds (default 600): the raw net
# target, the structured cube target and qaro-net's parsers side by side,
# each with a third of the workers. Inputs that add coverage are then merged
# into fuzz/corpus, fuzz/corpus_cube and fuzz/corpus_qaro_net, which the
# test suite replays. A failing input is left
# in build-fuzz/fuzz-<target>/ as crash-* (or timeout-*, oom-*), and the
# script ends non-zero.
#
# Usage: fuzz/fuzz.sh [seconds [workers]]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
workers=${2:-$(( $(nproc) > 3 ? $(nproc) : 3 ))}
per_target=$(( workers / 3 ))

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DQARO_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target qaro_fuzz_net qaro_fuzz_cube qaro_fuzz_qaro_net

declare -A seeds=([net]=fuzz/corpus [cube]=fuzz/corpus_cube [qaro_net]=fuzz/corpus_qaro_net)
declare -A dicts=([net]="-dict=fuzz/net.dict" [cube]="" [qaro_net]="-dict=fuzz/net.dict")

# Runs one target; new inputs go to the work directory, not to the seeds.
fuzz_target() {
  local target=$1 work=build-fuzz/fuzz-$1
  mkdir -p "$work/corpus"
  build-fuzz/fuzz/qaro_fuzz_"$target" "$work/corpus" "${seeds[$target]}" \
    -fork="$per_target" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    ${dicts[$target]} -artifact_prefix="$work/" -print_final_stats=1 \
    >"$work/fuzz.log" 2>&1
}

status=0
fuzz_target net & net_job=$!
fuzz_target cube & cube_job=$!
fuzz_target qaro_net & qaro_net_job=$!
wait "$net_job" || status=1
wait "$cube_job" || status=1
wait "$qaro_net_job" || status=1

for target in net cube qaro_net; do
  work=build-fuzz/fuzz-$target
  echo "== $target: $(grep -E '^#[0-9]+' "$work/fuzz.log" | tail -1)"
  # Only inputs that add coverage to the saved corpus are copied into it.
  build-fuzz/fuzz/qaro_fuzz_"$target" -merge=1 -max_len=4096 \
    "${seeds[$target]}" "$work/corpus" >"$work/merge.log" 2>&1 || status=1
  ls "$work" | grep -E '^(crash|timeout|oom|leak)-' | sed "s|^|   finding: $work/|" || true
done
exit "$status"
