#!/usr/bin/env bash
# Configures and builds the game and its data folder into build/ (or the folder given).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# ccache may share objects between clones in different folders.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
build=${1:-$root/build}
shift || true
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
