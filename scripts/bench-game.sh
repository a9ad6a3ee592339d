#!/usr/bin/env bash
# Measures the game against a floor (the bare Qt Widgets program with a 640x480
# window and a label, tools/bench/floor.cpp, built here) under virtual screens, each
# start with an X server of its own and a private sound server:
#   - the time to the first painted frame and the memory after start, as ratios to
#     the floor (median of three starts of each), and the shared objects loaded;
#   - the memory in room 1 and the CPU used idling there for 30 s with the clock running;
#   - for each room kind, the time from the dispatcher opening it to its first
#     painted frame (zp-roomshot, one line per kind);
#   - the memory after playing through all 64 rooms against room 1 (the end-to-end
#     journey test, when it is built).
# Needs a built game (scripts/build.sh). The game tells its times on standard error
# when ZP_TIMING is set; ZP_BENCH_T0 is the moment the bench started it.
#   scripts/bench-game.sh [build folder]
# What the bench does while a program runs; the inner shells below read these too.
bench_functions() {
  # The first painted frame as the program told it (ms), waiting up to 20 s.
  first_paint() {
    local log=$1
    for _ in $(seq 400); do
      if grep -q '^timing first-paint ' "$log" 2>/dev/null; then
        awk '/^timing first-paint /{ print $3; exit }' "$log"; return
      fi
      sleep 0.05
    done
    echo "-"
  }
  rss_kib() { awk '/^VmRSS:/{ print $2 }' "/proc/$1/status"; }
  shared_objects() { grep -o '/[^ ]*\.so[.0-9]*$' "/proc/$1/maps" | sort -u | wc -l; }
  cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

  # The floor: its first paint, then its memory once it has settled.
  during_floor() {
    local pid=$1 log=$2 painted
    painted=$(first_paint "$log")
    sleep 2
    echo "$painted $(rss_kib "$pid") $(shared_objects "$pid")"
  }
  # The game: its first paint, then its memory at the start screen (after the logo).
  during_game_start() {
    local pid=$1 log=$2 painted
    painted=$(first_paint "$log")
    sleep 6
    echo "$painted $(rss_kib "$pid") $(shared_objects "$pid")"
  }
  # As during_game_start, then on into room 1 (a key on the start screen, another
  # closes the rules) for its memory and the CPU idling there with the clock running.
  during_game_room1() {
    local pid=$1 log=$2 painted start_rss start_so before after hz
    painted=$(first_paint "$log")
    sleep 6
    start_rss=$(rss_kib "$pid"); start_so=$(shared_objects "$pid")
    xdotool key space; sleep 2; xdotool key space; sleep 3
    hz=$(getconf CLK_TCK)
    before=$(cpu_ticks "$pid"); sleep 30; after=$(cpu_ticks "$pid")
    echo "$painted $start_rss $start_so $(rss_kib "$pid") $(( (after - before) * 1000 / hz ))"
  }
}
if [ "${1:-}" = "--functions" ]; then
  return 0 2>/dev/null || exit 0
fi
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
game=$build/game/zarethon-pyramid
[ -x "$game" ] || { echo "no game at $game: run scripts/build.sh first" >&2; exit 2; }
for tool in xvfb-run xdotool g++ pkg-config; do
  command -v $tool >/dev/null || { echo "$tool is missing: run scripts/install-deps.sh" >&2; exit 2; }
done

work=$(mktemp -d)
pulse_pid=""
cleanup() {
  [ -n "$pulse_pid" ] && kill "$pulse_pid" 2>/dev/null && wait "$pulse_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The floor, built once and again when its source changes.
floor=$build/bench/zp-bench-floor
if [ ! -x "$floor" ] || [ "$root/tools/bench/floor.cpp" -nt "$floor" ]; then
  mkdir -p "$build/bench"
  # shellcheck disable=SC2046
  g++ -std=c++20 -O2 -fPIC -o "$floor" "$root/tools/bench/floor.cpp" $(pkg-config --cflags --libs Qt6Widgets)
fi

# A private sound server, so that the game's sounds go somewhere and no desktop's server is used.
if command -v pulseaudio >/dev/null; then
  "$root/scripts/pulse-null-sink.sh" "$work/pulse" 2>/dev/null &
  pulse_pid=$!
  for _ in $(seq 50); do [ -S "$work/pulse/native" ] && break; sleep 0.1; done
  export PULSE_SERVER=unix:$work/pulse/native
else
  echo "(pulseaudio is not installed: the game plays without a sound server)"
fi
unset DBUS_SESSION_BUS_ADDRESS

# Runs one program under an X server of its own with a fresh home. Arguments: the
# program, what to do while it runs (a shell function's name), a file for its results.
# The function gets the program's pid and its standard-error log.
run_in_own_x() {
  local program=$1 during=$2 out=$3 home
  home=$(mktemp -d -p "$work")
  mkdir -m 700 "$home/run"
  HOME=$home XDG_RUNTIME_DIR=$home/run PROGRAM=$program DURING=$during OUT=$out ROOT=$root \
    xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
      set -u
      source "$ROOT/scripts/bench-game.sh" --functions
      bench_functions
      log=$HOME/stderr.log
      ZP_TIMING=1 ZP_BENCH_T0=$(date +%s%N) "$PROGRAM" 2>"$log" >/dev/null &
      pid=$!
      "$DURING" "$pid" "$log" > "$OUT"
      kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
    ' || true
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR ? v[int((NR + 1) / 2)] : "-") }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-" || b == 0) print "-"; else printf "%.2f", a / b }'; }
mib() { awk -v k="$1" 'BEGIN { if (k == "-" || k == "") print "-"; else printf "%.1f", k / 1024 }'; }

# Three starts of each, side by side; the first game start goes on into room 1.
: > "$work/floor.txt"; : > "$work/game.txt"
for round in 1 2 3; do
  run_in_own_x "$floor" during_floor "$work/f$round"
  cat "$work/f$round" >> "$work/floor.txt"
  if [ "$round" = 1 ]; then
    run_in_own_x "$game" during_game_room1 "$work/g$round"
  else
    run_in_own_x "$game" during_game_start "$work/g$round"
  fi
  cut -d' ' -f1-3 "$work/g$round" >> "$work/game.txt"
done

floor_paint=$(cut -d' ' -f1 "$work/floor.txt" | grep -v '^-$' | median)
game_paint=$(cut -d' ' -f1 "$work/game.txt" | grep -v '^-$' | median)
floor_rss=$(cut -d' ' -f2 "$work/floor.txt" | median)
game_rss=$(cut -d' ' -f2 "$work/game.txt" | median)
floor_so=$(cut -d' ' -f3 "$work/floor.txt" | median)
game_so=$(cut -d' ' -f3 "$work/game.txt" | median)
read -r _ _ _ room1_rss idle_ms < "$work/g1" || true

echo "first painted frame: game $game_paint ms, floor $floor_paint ms: ratio $(ratio "$game_paint" "$floor_paint") (at most 2.00)"
echo "memory after start: game $(mib "$game_rss") MiB, floor $(mib "$floor_rss") MiB: ratio $(ratio "$game_rss" "$floor_rss") (at most 2.50)"
echo "shared objects after start: game $game_so, floor $floor_so: ratio $(ratio "$game_so" "$floor_so")"
echo "memory in room 1: $(mib "${room1_rss:--}") MiB: ratio $(ratio "${room1_rss:--}" "$floor_rss") (at most 2.50)"
echo "CPU idling in room 1 for 30 s, clock running: ${idle_ms:--} ms: $(awk -v ms="${idle_ms:--}" 'BEGIN { if (ms == "-") print "-"; else printf "%.2f", ms / 300 }') % of a core (at most 0.30)"

# Each room kind, opened through the dispatcher in the first room that has it.
roomshot=$build/tools/zp-roomshot
if [ -x "$roomshot" ]; then
  home=$(mktemp -d -p "$work")
  mkdir -m 700 "$home/run"
  HOME=$home XDG_RUNTIME_DIR=$home/run QT_QPA_PLATFORM=offscreen "$roomshot" --kinds | awk '!seen[$3]++' > "$work/kinds.txt"
  HOME=$home XDG_RUNTIME_DIR=$home/run ROOMSHOT=$roomshot KINDS=$work/kinds.txt SHOT=$work/shot.png \
    xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
      while read -r room door kind; do
        ms=$(ZP_TIMING=1 "$ROOMSHOT" --room "$room" --door "$door" --lang eng --at 0.5 --out "$SHOT" 2>&1 >/dev/null \
             | awk -v k="$kind" "\$1 == \"timing\" && \$2 == \"room\" && \$4 == k { print \$5; exit }")
        echo "room kind $kind (room $room, door $door): $([ -n "$ms" ] && echo "$ms ms" || echo "not seen") from the dispatcher to its first painted frame"
      done < "$KINDS"
    ' || true
else
  echo "room kinds: not measured ($roomshot is not built)"
fi

# All 64 rooms against room 1: the end-to-end journey says its memory when asked.
journey=$build/tests/tst_e2e_journey
if [ -x "$journey" ]; then
  out=$(cd "$build" && QT_QPA_PLATFORM=offscreen ZP_GAME_DIR=$build/game ZP_SOURCE_DIR=$root ZP_JOURNEY_MEMORY=1 \
        HOME=$(mktemp -d -p "$work") "$journey" 2>&1 || true)
  j1=$(awk '/journey memory room1/{ print $NF; exit }' <<<"$out")
  jend=$(awk '/journey memory end/{ print $NF; exit }' <<<"$out")
  if [ -n "$j1" ] && [ -n "$jend" ]; then
    echo "memory after all 64 rooms: $(mib "$jend") MiB against $(mib "$j1") MiB in room 1: grew $(mib $((jend - j1))) MiB (at most a few)"
  else
    echo "memory after all 64 rooms: not measured (tst_e2e_journey told no memory)"
  fi
else
  echo "memory after all 64 rooms: not measured ($journey is not built)"
fi
