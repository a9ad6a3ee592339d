#!/usr/bin/env bash
# One PNG contact sheet of every picture of a built data folder, each labelled
# with its name (ImageMagick's montage; Debian package imagemagick).
#   scripts/contact-sheet.sh [game folder] [output.png]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$root/build/game}
out=${2:-$root/build/contact-sheet.png}
if [ ! -d "$game/pic" ]; then
  echo "contact-sheet: no pictures in $game/pic: build the data first (scripts/build.sh)" >&2
  exit 1
fi
command -v montage >/dev/null || { echo "contact-sheet: montage is missing: apt-get install imagemagick" >&2; exit 1; }
mapfile -t pics < <(cd "$game/pic" && find . -name '*.bmp' | sed 's|^\./||' | sort)
args=()
for p in "${pics[@]}"; do
  read -r w h < <(identify -format '%w %h\n' "$game/pic/$p")
  if [ "$w" -gt $((h * 5)) ]; then
    # A long frame strip: its first frames, so that they can be seen.
    args+=(-label "${p%.bmp} (first frames)" "$game/pic/$p[$((h * 4))x${h}+0+0]")
  else
    args+=(-label "${p%.bmp}" "$game/pic/$p")
  fi
done
# Pictures are shrunk to fit a tile; the label says which picture.
montage -background '#202020' -fill '#e8d8a0' -pointsize 11 "${args[@]}" \
  -geometry '200x150>+6+6' -tile 8x "$out"
echo "contact-sheet: ${#pics[@]} pictures in $out"
