#!/usr/bin/env bash
# The main job: builds the program and runs it.
#   With a display, vexaw.exe opens its window under Wine.
#   Without one, a demonstration types a sentence through the chord keys.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-deps.sh
if [ -x tests/e2e/demo.sh ]; then
  exec tests/e2e/demo.sh "$@"
fi
cmake -S . -B build >/dev/null
make -C build -j"$(nproc)" --no-print-directory -s vexa-sim
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "Typing a sentence as chords on the simulated system:"
(cd "$work" && "$OLDPWD/build/vexa-sim" --text=us "$OLDPWD/docs/demo.scn")
