#!/usr/bin/env bash
# The user guide's picture of the notification-area icon's pictures
# (docs/tray-icons.png): the four states from left to right (chord input
# on, off, the mouse mode, no chord source) at the sizes of 100 % and 200 %
# display scaling, on a light and on a dark taskbar. Made with ImageMagick
# from the icon files in resources/.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$root/docs/tray-icons.png}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# frame 0 is 16 pixels, frame 3 is 32 (tools/trayicons: 16 20 24 32 40 48)
strip() {
  local bg=$1 frame=$2 cell=$3 name=$4 cells=() s
  for s in on off mouse noinput; do
    convert "$root/resources/tray-$s.ico[$frame]" -background "$bg" -gravity center \
      -extent "${cell}x${cell}" -flatten "$tmp/$name-$s.png"
    cells+=("$tmp/$name-$s.png")
  done
  convert "${cells[@]}" +append "$tmp/$name.png"
}
for bar in light:#f3f3f3 dark:#202020; do
  strip "${bar#*:}" 0 28 "${bar%%:*}-16"
  strip "${bar#*:}" 3 56 "${bar%%:*}-32"
  # the small ones enlarged to the size of the large, pixel for pixel, beside them
  convert "$tmp/${bar%%:*}-16.png" -scale 200% "$tmp/${bar%%:*}-16x2.png"
  convert "$tmp/${bar%%:*}-16x2.png" "$tmp/${bar%%:*}-32.png" \
    +append "$tmp/${bar%%:*}.png"
done
convert "$tmp/light.png" "$tmp/dark.png" -append -strip -define png:exclude-chunks=date,time "$out"
echo "written: $out"
