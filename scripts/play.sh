#!/usr/bin/env bash
# Installs what is missing, builds the game and its data, and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
game="$root/build/game/zarethon-pyramid"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<MSG
The game is built, but this session has no display to show it on.
Start it on a desktop with:
  $game
or, without a screen, inside a virtual one:
  xvfb-run -a -s "-screen 0 1024x768x24" $game
MSG
  exit 2
fi
exec "$game"
