#!/usr/bin/env bash
# Writes tables/refchars.inc again from the keystroke tables.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake -S . -B build >/dev/null
make -C build -j"$(nproc)" --no-print-directory -s refchars
build/refchars tables/refchars.inc
