#!/usr/bin/env bash
# Draws the icon of vexaw.exe anew into resources/:
# builds chartgen natively (it reads the program's own chord and keystroke
# tables) and runs it.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build="${CHARTGEN_BUILD_DIR:-$root/build-chartgen}"
cmake -S "$root" -B "$build" -DVEXA_BENCH=OFF >/dev/null
make -C "$build" --no-print-directory -s -j"$(nproc)" chartgen
"$build/chartgen" "$root/resources"
echo "icon written to $root/resources"
