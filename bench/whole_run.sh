#!/usr/bin/env bash
# Times whole runs of the built qaro against the I/O floor (bench/floor.c) on
# one input: both run alternately, each in a fresh copy of the same folder,
# and the median of the paired wall-time ratios is printed, with the peak
# resident memory of each from /usr/bin/time -v.
#
# Usage: bench/whole_run.sh QARO_BINARY CUBE_IN.TXT [RUNS]   (RUNS >= 30)
set -euo pipefail
if [ "$#" -lt 2 ]; then
  echo "usage: $0 QARO_BINARY CUBE_IN.TXT [RUNS]" >&2
  exit 2
fi
qaro="$(realpath -- "$1")"
input="$(realpath -- "$2")"
runs="${3:-50}"
if [ "$runs" -lt 30 ]; then
  echo "at least 30 runs" >&2
  exit 2
fi
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf -- "$work"' EXIT

cc -O2 -o "$work/floor" "$here/floor.c"

# One reference run gives the sizes the floor writes.
mkdir "$work/ref"
cp -- "$input" "$work/ref/CUBE_IN.TXT"
(cd "$work/ref" && "$qaro" >/dev/null)
report=$(stat -c %s "$work/ref/Rezolv.txt")
page=$(stat -c %s "$work/ref/Rezolv.htm")
log=$(stat -c %s "$work/ref/QARO.TMP" 2>/dev/null || echo 0)
pictures=$(python3 - "$work/ref/Rezolv.txt" <<'PY'
import sys
# Each picture is nine lines of twelve bytes.
lines = open(sys.argv[1], "rb").read().split(b"\r\n")
count = i = 0
while i + 9 <= len(lines):
    if all(len(line) == 12 for line in lines[i:i + 9]):
        count += 1
        i += 9
    else:
        i += 1
print(max(count, 2))
PY
)
floor_args=("$report" "$page" "$log" "$pictures")

# Start and end (seconds) of one command in a fresh folder holding only the
# input.
time_one() {
  local dir="$work/run"
  rm -rf -- "$dir"
  mkdir "$dir"
  cp -- "$input" "$dir/CUBE_IN.TXT"
  cd "$dir"
  local start end
  start=$EPOCHREALTIME
  "$@" >/dev/null
  end=$EPOCHREALTIME
  cd "$work"
  echo "$start $end"
}

ratios=()
for ((i = 0; i < runs; i++)); do
  q=$(time_one "$qaro")
  f=$(time_one "$work/floor" "${floor_args[@]}")
  ratios+=("$(awk -v q="$q" -v f="$f" 'BEGIN { split(q, a, " "); split(f, b, " ");
    printf "%.4f", (a[2] - a[1]) / (b[2] - b[1]) }')")
done
median=$(printf '%s\n' "${ratios[@]}" | sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }')

rss() {
  local dir="$work/rss"
  rm -rf -- "$dir"
  mkdir "$dir"
  cp -- "$input" "$dir/CUBE_IN.TXT"
  (cd "$dir" && /usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F': ' '/Maximum resident/ { print $2 }')
}

echo "input: $input"
echo "runs: $runs each, alternately"
echo "median wall-time ratio qaro/floor: $median"
echo "peak RSS qaro: $(rss "$qaro") KiB, floor: $(rss "$work/floor" "${floor_args[@]}") KiB"
