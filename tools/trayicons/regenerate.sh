#!/usr/bin/env bash
# Draws the notification-area icon's pictures and makes the sounds of chord
# input going off and on anew into resources/ (tools/trayicons).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build="${TRAYICONS_BUILD_DIR:-$root/build-trayicons}"
cmake -S "$root" -B "$build" -DVEXA_BENCH=OFF >/dev/null
make -C "$build" --no-print-directory -s -j"$(nproc)" trayicons
"$build/trayicons" "$root/resources"
echo "pictures and sounds written to $root/resources"
