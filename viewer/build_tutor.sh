#!/usr/bin/env bash
# Joins the tutor page's scripts, in the order viewer/tutor-scripts.txt
# gives, into viewer/qaro-tutor.js, the one script the page loads. Run it
# after changing any of them and commit the result.
# Usage: build_tutor.sh [OUTPUT]   (default: viewer/qaro-tutor.js)
set -euo pipefail
out="$(realpath -m "${1:-$(dirname "$0")/qaro-tutor.js}")"
cd "$(dirname "$0")"
{
  printf '// Built by viewer/build_tutor.sh from the scripts that viewer/tutor-scripts.txt lists: edit those, not this.\n'
  while IFS= read -r name; do
    [[ -z "$name" || "$name" == \#* ]] && continue
    cat -- "$name"
    printf '\n'
  done < tutor-scripts.txt
} > "$out"
