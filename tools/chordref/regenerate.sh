#!/usr/bin/env bash
# Writes the chord table of the user guide (docs/user-guide.md, between its
# two marker lines) anew: builds chordref natively (it reads the program's
# own tables) and runs it on the guide.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build="${CHORDREF_BUILD_DIR:-$root/build-chordref}"
cmake -S "$root" -B "$build" -DVEXA_BENCH=OFF >/dev/null
make -C "$build" --no-print-directory -s -j"$(nproc)" chordref
"$build/chordref" "$root/docs/user-guide.md"
echo "written: the chord table of $root/docs/user-guide.md"
