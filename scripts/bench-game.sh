#!/usr/bin/env bash
# Measures, under a virtual screen, the time from starting the game to its first
# painted (not all black) screen, and the CPU the game uses while it idles in room 1
# for 30 seconds. Needs a built game (scripts/build.sh).
#   scripts/bench-game.sh [game folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$root/build/game}/zarethon-pyramid
[ -x "$game" ] || { echo "no game at $game: run scripts/build.sh first" >&2; exit 2; }
export game
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -u
  shot=$(mktemp --suffix=.png)
  start=$(date +%s%N)
  HOME=$(mktemp -d) "$game" >/dev/null 2>&1 &
  pid=$!
  painted=""
  for _ in $(seq 1 400); do
    import -window root -colorspace gray -format "%[fx:maxima]" info: 2>/dev/null > "$shot.v" || true
    if awk "{ exit !(\$1 > 0.05) }" "$shot.v" 2>/dev/null; then
      painted=$(( ($(date +%s%N) - start) / 1000000 )); break
    fi
    sleep 0.02
  done
  echo "first painted screen after: ${painted:-not seen} ms"
  # Into room 1: skip the start screen and close the rules.
  sleep 8; xdotool key space; sleep 2; xdotool key space; sleep 2
  ticks() { awk "{ print \$14 + \$15 }" /proc/$pid/stat; }
  hz=$(getconf CLK_TCK)
  before=$(ticks); sleep 30; after=$(ticks)
  echo "CPU while idling in room 1 for 30 s: $(( (after - before) * 1000 / hz )) ms ($(awk "BEGIN { printf \"%.1f\", ($after - $before) * 100 / $hz / 30 }")% of one core)"
  kill $pid; wait $pid 2>/dev/null || true
  rm -f "$shot" "$shot.v"
'
