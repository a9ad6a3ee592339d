#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (only the sources they test, not the
# game) and runs each one for a bounded time on its seed corpus.
#
#   scripts/fuzz.sh [seconds per target]      (default 60; or FUZZ_SECONDS)
#
# A crash or a broken property fails the script; the input that caused it is
# kept under fuzz/cases/<target>/ so that it can be committed, and the test
# tst_fuzzcases then runs it on every test run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-${FUZZ_SECONDS:-60}}
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
targets=(textstore settings playerfile)

"$root/scripts/install-deps.sh"

cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"

# Qt's own leaks at exit are not ours to chase.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

failed=()
for t in "${targets[@]}"; do
  seeds="$root/fuzz/corpus/$t"
  cases="$root/fuzz/cases/$t"
  # New inputs that libFuzzer finds go to the build folder; the committed seed
  # corpus is only read.
  work="$build/corpus/$t"
  mkdir -p "$work" "$cases"
  echo "== fuzz_$t for ${seconds}s"
  before=$(find "$cases" -type f | wc -l)
  if ! "$build/fuzz_$t" "$work" "$seeds" -max_total_time="$seconds" -max_len=4096 \
      -artifact_prefix="$cases/" -print_final_stats=1; then
    failed+=("$t")
  fi
  after=$(find "$cases" -type f | wc -l)
  if [ "$after" -gt "$before" ]; then
    echo "fuzz_$t: new case(s) kept in fuzz/cases/$t/:"
    find "$cases" -type f -newer "$seeds" -printf '  %f\n' || true
    [[ " ${failed[*]} " == *" $t "* ]] || failed+=("$t")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: FAILED: ${failed[*]}" >&2
  exit 1
fi
echo "fuzz: no crash in ${targets[*]}"
