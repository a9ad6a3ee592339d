#!/usr/bin/env bash
# Starts a game program under a virtual screen, waits, and saves a screenshot.
#   scripts/screenshot.sh <program> <out.png> [seconds] [keys...]
# Keys (xdotool names) are typed one a second after the wait, before the picture.
set -euo pipefail
program=$1
out=$2
wait=${3:-4}
shift 3 || shift $#
keys=("$@")
export program out wait
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$program" >/tmp/zp-screenshot.log 2>&1 &
  pid=$!
  sleep "$wait"
  for k in '"${keys[*]:-}"'; do xdotool key "$k"; sleep 1; done
  import -window root "$out"
  kill $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
'
echo "saved $out"
