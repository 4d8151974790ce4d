#!/usr/bin/env bash
# Writes the Quickword reference docs/quickwords.html anew: builds wordref
# natively (it reads the program's own chord and word tables) and runs it.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build="${WORDREF_BUILD_DIR:-$root/build-wordref}"
cmake -S "$root" -B "$build" -DVEXA_BENCH=OFF >/dev/null
make -C "$build" --no-print-directory -s -j"$(nproc)" wordref
"$build/wordref" "$root/docs/quickwords.html"
echo "written: $root/docs/quickwords.html"
