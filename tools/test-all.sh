#!/usr/bin/env bash
# Builds everything and runs every test: the native unit and simulator
# tests, the same suite under AddressSanitizer and UndefinedBehaviorSanitizer,
# short fuzzing runs, the Windows cross build and the end-to-end tests of
# vexaw.exe under Wine.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=$(nproc)
bash tools/setup-deps.sh || { echo "dependency installation failed"; exit 1; }

status=0
step() { echo; echo "==== $*"; }

step "native build and tests"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null &&
  make -C build -j"$jobs" --no-print-directory -s &&
  (cd build && ctest -j"$jobs" --output-on-failure) || status=1

step "sanitizer build and tests (ASan + UBSan)"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVEXA_SANITIZE=ON -DVEXA_BENCH=OFF >/dev/null &&
  make -C build-asan -j"$jobs" --no-print-directory -s &&
  (cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest -j"$jobs" --output-on-failure) || status=1

step "fuzzing (short runs)"
if CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXA_FUZZ=ON -DVEXA_BENCH=OFF >/dev/null &&
   make -C build-fuzz -j"$jobs" --no-print-directory -s; then
  for f in build-fuzz/fuzz_*; do
    [ -x "$f" ] || continue
    name=$(basename "$f"); corpus="tests/fuzz/corpus/${name#fuzz_}"
    work=$(mktemp -d); [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
    echo "-- $name"
    (cd "$work" && "$root/$f" -max_total_time="${VEXA_FUZZ_SECONDS:-20}" -print_final_stats=1 . 2>&1 | grep -E "stat::number_of_executed_units|ERROR|SUMMARY" ) || status=1
    rm -rf "$work"
  done
else
  status=1
fi

step "Windows cross build"
cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null &&
  make -C build-win -j"$jobs" --no-print-directory -s || status=1

if [ -x tests/e2e/run.sh ]; then
  step "end to end under Wine"
  tests/e2e/run.sh || status=1
fi

echo
if [ $status -eq 0 ]; then echo "ALL TESTS PASSED"; else echo "SOME TESTS FAILED"; fi
exit $status
