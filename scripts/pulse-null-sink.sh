#!/usr/bin/env bash
# Runs a private PulseAudio server whose only output is a null sink, so that
# sound can be played and recorded on a machine without a sound card.
#
#   scripts/pulse-null-sink.sh DIR     runs in the foreground until killed
#
# The server keeps everything in DIR (created if needed) and listens on
# DIR/native: clients use it with PULSE_SERVER=unix:DIR/native. The sink is
# "zp_null"; what is played can be recorded from "zp_null.monitor", e.g.
#   PULSE_SERVER=unix:DIR/native parec -d zp_null.monitor --file-format=wav out.wav
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: $0 DIR" >&2
  exit 2
fi
dir=$1
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
if ! command -v pulseaudio >/dev/null; then
  echo "pulseaudio is not installed: run scripts/install-deps.sh" >&2
  exit 3
fi
# Everything the server reads or writes stays in DIR, away from a desktop's own server.
export HOME=$dir XDG_RUNTIME_DIR=$dir XDG_CONFIG_HOME=$dir PULSE_RUNTIME_PATH=$dir PULSE_STATE_PATH=$dir
unset PULSE_SERVER DBUS_SESSION_BUS_ADDRESS
# Run as root (CI, containers) pulseaudio warns but works with --system=false.
exec pulseaudio -n --daemonize=no --system=false --exit-idle-time=-1 --use-pid-file=no \
  --log-target=stderr --log-level=error \
  -L "module-null-sink sink_name=zp_null rate=44100 channels=2 norewinds=1" \
  -L "module-native-protocol-unix socket=$dir/native auth-anonymous=1"
