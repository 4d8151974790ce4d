#!/usr/bin/env bash
# Builds everything and runs every test: the static checks (clang-format,
# clang-tidy, shellcheck: tools/static-checks.sh), the native unit and
# simulator tests (the native and Windows builds treat compiler warnings as
# errors), the same suite under AddressSanitizer and UndefinedBehaviorSanitizer,
# short fuzzing runs, the Windows cross build, a smoke test of vexaw.exe
# under Wine, the end-to-end tests, and the release: tools/package.sh builds
# the zips and the installer, tests/e2e/release.sh uses them under Wine.
# Ends with one "N passed, N failed" line over all of them.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
root=$(pwd)
jobs=$(nproc)
log=$(mktemp -d)
trap 'rm -rf "$log"' EXIT

bash tools/setup-deps.sh || { echo "dependency installation failed"; echo "0 passed, 1 failed"; exit 1; }

passed=0
failed=0
step() { echo; echo "==== $*"; }
# count PASSED FAILED
count() { passed=$((passed + $1)); failed=$((failed + $2)); }
# A whole step that is one check: ok or not.
one() { if [ "$1" -eq 0 ]; then count 1 0; else count 0 1; echo "FAILED: $2"; fi; }
# Adds the last "N passed, N failed"-style figures of a test runner's output.
from_output() {
  local out=$1 rc=$2 what=$3 p f t
  if grep -qE "tests passed, [0-9]+ tests failed out of [0-9]+" "$out"; then
    f=$(grep -oE "[0-9]+ tests failed out of [0-9]+" "$out" | tail -1 | awk '{print $1}')
    t=$(grep -oE "[0-9]+ tests failed out of [0-9]+" "$out" | tail -1 | awk '{print $6}')
    count $((t - f)) "$f"
  elif grep -qE "[0-9]+ passed, [0-9]+ failed" "$out"; then
    p=$(grep -oE "[0-9]+ passed, [0-9]+ failed" "$out" | tail -1 | awk '{print $1}')
    f=$(grep -oE "[0-9]+ passed, [0-9]+ failed" "$out" | tail -1 | awk '{print $3}')
    count "$p" "$f"
  else
    one 1 "$what (no result line)"
    return
  fi
  if [ "$rc" -ne 0 ] && ! grep -qE "(, [1-9][0-9]* failed| [1-9][0-9]* tests failed)" "$out"; then
    one 1 "$what (exit status $rc)"
  fi
}

step "static checks"
tools/static-checks.sh 2>&1 | tee "$log/static"
from_output "$log/static" "${PIPESTATUS[0]}" "static checks"

step "native build and tests"
if cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXA_WERROR=ON >/dev/null &&
   make -C build -j"$jobs" --no-print-directory -s; then
  (cd build && ctest -j"$jobs" --output-on-failure) 2>&1 | tee "$log/native"
  from_output "$log/native" "${PIPESTATUS[0]}" "native tests"
else
  one 1 "native build"
fi

step "sanitizer build and tests (ASan + UBSan)"
if cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVEXA_SANITIZE=ON -DVEXA_BENCH=OFF >/dev/null &&
   make -C build-asan -j"$jobs" --no-print-directory -s; then
  (cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
     ctest -j"$jobs" --output-on-failure) 2>&1 | tee "$log/asan"
  from_output "$log/asan" "${PIPESTATUS[0]}" "sanitizer tests"
else
  one 1 "sanitizer build"
fi

step "fuzzing (short runs)"
if CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXA_FUZZ=ON -DVEXA_BENCH=OFF -DVEXA_WERROR=ON >/dev/null &&
   make -C build-fuzz -j"$jobs" --no-print-directory -s; then
  for f in build-fuzz/fuzz_*; do
    [ -x "$f" ] || continue
    name=$(basename "$f"); corpus="tests/fuzz/corpus/${name#fuzz_}"
    work=$(mktemp -d); [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
    (cd "$work" && "$root/$f" -max_total_time="${VEXA_FUZZ_SECONDS:-20}" -print_final_stats=1 . >"$log/$name" 2>&1)
    rc=$?
    echo "$name: $(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$log/$name" | awk '{print $2}') executions, exit $rc"
    [ $rc -eq 0 ] || tail -40 "$log/$name"
    one $rc "$name"
    rm -rf "$work"
  done
else
  one 1 "fuzz build"
fi

step "Windows cross build"
cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release -DVEXA_WERROR=ON >/dev/null &&
  make -C build-win -j"$jobs" --no-print-directory -s
one $? "Windows cross build"
cmake -S . -B build-win-i686 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake -DCMAKE_BUILD_TYPE=Release -DVEXA_WERROR=ON >/dev/null &&
  make -C build-win-i686 -j"$jobs" --no-print-directory -s vexaw
one $? "32-bit Windows cross build"

if [ -f build-win/vexaw.exe ] && [ -x tests/e2e/smoke.sh ]; then
  step "smoke test of vexaw.exe under Wine"
  VEXA_SMOKE_EXE="$root/build-win/vexaw.exe" tests/e2e/smoke.sh 2>&1 | tee "$log/smoke"
  from_output "$log/smoke" "${PIPESTATUS[0]}" "smoke test"
fi

if [ -f build-win/vexaw.exe ] && [ -x tests/e2e/run.sh ]; then
  step "end to end under Wine"
  VEXA_E2E_EXE="$root/build-win/vexaw.exe" VEXA_E2E_WIN_BUILD="$root/build-win" tests/e2e/run.sh 2>&1 | tee "$log/e2e"
  from_output "$log/e2e" "${PIPESTATUS[0]}" "end-to-end tests"
fi

step "release packages and their checks under Wine"
VEXA_RELEASE_DIR="$root/out/release" VEXA_RELEASE_BUILD="$root/build-release" \
  tools/package.sh 2>&1 | tee "$log/package"
package_rc=${PIPESTATUS[0]}
one "$package_rc" "tools/package.sh"
if [ "$package_rc" -eq 0 ] && [ -x tests/e2e/release.sh ] && [ -f build-win/vexaprobe.exe ]; then
  VEXA_RELEASE_DIR="$root/out/release" VEXA_RELEASE_BUILD="$root/build-release" \
    VEXA_E2E_WIN_BUILD="$root/build-win" tests/e2e/release.sh 2>&1 | tee "$log/release"
  from_output "$log/release" "${PIPESTATUS[0]}" "release checks"
fi

echo
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
