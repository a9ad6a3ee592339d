#!/usr/bin/env bash
# Builds the code and tests with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ and runs the suite there (the data folder is built once, in build/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# ccache may share objects between clones in different folders.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
"$root/scripts/install-deps.sh"
build="$root/build-asan"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZP_SANITIZE=ON -DZP_SHARED_LIBS=ON -DZP_BUILD_DATA=OFF \
  -DZP_DATA_FROM="$root/build/game" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
cd "$build"
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Under the sanitizers everything runs several times slower, and a test that drives the
# game's timers may miss its moment on a loaded machine: such a test gets one more try
# (the normal run in scripts/test.sh gives none).
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 900 --repeat until-pass:2
