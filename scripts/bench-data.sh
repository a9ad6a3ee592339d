#!/usr/bin/env bash
# Times the data build: a full build into an empty folder, a run with nothing to
# do, and an incremental one after one text has changed; reports the data folder's size.
#   scripts/bench-data.sh [build folder]   (default build-bench; configured if needed)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target zp-datagen >/dev/null
datagen=$build/tools/datagen/zp-datagen
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r "$root/data" "$scratch/data"
run() {
  local start end
  start=$(date +%s.%N)
  "$datagen" --data "$scratch/data" --out "$scratch/game" --stamps "$scratch/stamps" --work "$scratch/work" \
    2>/dev/null | tail -1 >&2
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f", b - a }'
}
full=$(run)
nothing=$(run)
# One text changed: a blank line more at the end of the English files.txt.
echo "" >> "$scratch/data/text/eng/files.txt"
incremental=$(run)
size=$(du -sm "$scratch/game" | cut -f1)
printf 'full build:         %6.1f s   (goal: under 90 s)\n' "$full"
printf 'nothing to do:      %6.1f s\n' "$nothing"
printf 'one text changed:   %6.1f s   (goal: under 10 s)\n' "$incremental"
printf 'data folder:        %6d MB  (goal: under 150 MB)\n' "$size"
