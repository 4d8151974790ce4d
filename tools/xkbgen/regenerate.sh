#!/usr/bin/env bash
# Writes platform/sim/layouts_xkb.inc again from the X keyboard database of
# this machine (packages xkb-data, libx11-data, libxkbcommon-dev).
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake -S . -B build >/dev/null
make -C build -j"$(nproc)" --no-print-directory -s xkbgen
build/xkbgen platform/sim/layouts_xkb.inc
