#!/usr/bin/env bash
# Times whole runs of the built qaro against the I/O floor (bench/floor.c) on
# one input: both run alternately, each in a fresh copy of the same folder,
# and the median of the paired wall-time ratios is printed, with the peak
# resident memory of each from /usr/bin/time -v.
#
# Usage: bench/whole_run.sh QARO_BINARY CUBE_IN.TXT [RUNS]   (RUNS >= 30)
# With - for CUBE_IN.TXT the folder has no input and the floor is an empty C
# program: what is measured is then the cost of starting.
set -euo pipefail
if [ "$#" -lt 2 ]; then
  echo "usage: $0 QARO_BINARY CUBE_IN.TXT [RUNS]" >&2
  exit 2
fi
qaro="$(realpath -- "$1")"
input="$2"
[ "$input" = - ] || input="$(realpath -- "$input")"
runs="${3:-50}"
if [ "$runs" -lt 30 ]; then
  echo "at least 30 runs" >&2
  exit 2
fi
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf -- "$work"' EXIT

# Each picture is nine lines of twelve bytes.
count_pictures() {
  python3 - "$1" <<'PY'
import sys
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
}

floor_args=()
if [ "$input" = - ]; then
  echo 'int main(void) { return 0; }' >"$work/empty.c"
  cc -O2 -o "$work/floor" "$work/empty.c"
else
  cc -O2 -o "$work/floor" "$here/floor.c"
  # One reference run gives the sizes the floor writes.
  mkdir "$work/ref"
  cp -- "$input" "$work/ref/CUBE_IN.TXT"
  (cd "$work/ref" && "$qaro" >/dev/null 2>&1)
  log=0
  [ ! -f "$work/ref/QARO.TMP" ] || log=$(stat -c %s "$work/ref/QARO.TMP")
  floor_args=("$(stat -c %s "$work/ref/Rezolv.txt")" "$(stat -c %s "$work/ref/Rezolv.htm")"
              "$log" "$(count_pictures "$work/ref/Rezolv.txt")")
fi

# A fresh folder holding only the input (if any).
fresh_folder() {
  rm -rf -- "$1"
  mkdir "$1"
  [ "$input" = - ] || cp -- "$input" "$1/CUBE_IN.TXT"
}

# Start and end (seconds) of one command in a fresh folder.
time_one() {
  fresh_folder "$work/run"
  cd "$work/run"
  local start end
  start=$EPOCHREALTIME
  "$@" >/dev/null 2>&1 || true
  end=$EPOCHREALTIME
  cd "$work"
  echo "$start $end"
}

ratios=()
for ((i = 0; i < runs; i++)); do
  q=$(time_one "$qaro")
  f=$(time_one "$work/floor" ${floor_args[@]+"${floor_args[@]}"})
  ratios+=("$(awk -v q="$q" -v f="$f" 'BEGIN { split(q, a, " "); split(f, b, " ");
    printf "%.4f", (a[2] - a[1]) / (b[2] - b[1]) }')")
done
median=$(printf '%s\n' "${ratios[@]}" | sort -n |
  awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }')

rss() {
  fresh_folder "$work/rss"
  (cd "$work/rss" && /usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F': ' '/Maximum resident/ { print $2 }')
}

echo "input: $input"
echo "runs: $runs each, alternately"
echo "median wall-time ratio qaro/floor: $median"
echo "peak RSS qaro: $(rss "$qaro") KiB, floor: $(rss "$work/floor" ${floor_args[@]+"${floor_args[@]}"}) KiB"
