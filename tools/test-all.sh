#!/usr/bin/env bash
# Builds everything and runs every test: the static checks (clang-format,
# clang-tidy, shellcheck: tools/static-checks.sh), the native unit and
# simulator tests (the native and Windows builds treat compiler warnings as
# errors), the same suite under AddressSanitizer and UndefinedBehaviorSanitizer
# (a clang build, which also builds the fuzzers), short fuzzing runs, the
# Windows cross builds, a smoke test of vexaw.exe under Wine, the end-to-end
# tests, and the release: tools/package.sh makes the zips and the installer
# from the builds, tests/e2e/release.sh uses them under Wine, and the release
# built again from scratch in another folder must be the same, byte for byte
# (tests/release-twice.sh). Ends with one "N passed, N failed" line over all
# of them, and exit status 1 when anything failed.
#
# Steps that do not wait for each other run side by side, in two lanes:
# - the Wine lane, at normal priority: the 64-bit cross build, the smoke
#   test, the end-to-end cases (VEXA_E2E_JOBS at a time, default 3, each
#   on an X server and Wine prefix of its own), then the release checks;
# - the build lane: at the lowest priority (SCHED_IDLE), so that it only
#   takes the CPU time the Wine lane leaves and never holds up what those
#   tests time, the 32-bit cross build, the native build (wordref first, for
#   the release), the release from the builds, the clang build, the static
#   checks, the release again from scratch and the comparison; then, once
#   the Wine lane has ended and at normal priority (some of them time the
#   program's input), the native tests, the sanitizer tests and the fuzzing
#   runs, as many at a time as there are CPUs.
# Each step's output is printed whole when it ends, with its time; a table
# of the steps' times comes before the result line.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
root=$(pwd)
jobs=$(nproc)
log=$(mktemp -d)
lanes=()
trap 'for p in "${lanes[@]}"; do kill -- "$p" 2>/dev/null; done; rm -rf "$log"' EXIT

bash tools/setup-deps.sh || { echo "dependency installation failed"; echo "0 passed, 1 failed"; exit 1; }
t_start=$(date +%s)

# ------------------------------------------------------------ the counting
# Within a step: its own counts, written out when it ends.
passed=0
failed=0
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
# runs COMMAND... with its output in the step's output and in $log/FILE,
# then counts its result line: tested FILE WHAT COMMAND...
tested() {
  local file=$log/$1 what=$2
  shift 2
  "$@" >"$file" 2>&1
  local rc=$?
  cat "$file"
  from_output "$file" "$rc" "$what"
}

# step NAME TITLE FUNCTION: runs FUNCTION with its output kept, then prints
# the output whole under the title with the time it took; the counts go to
# $log/NAME.count, the time to $log/times, and $log/NAME.done says it ended.
step() {
  local name=$1 title=$2 fn=$3 t0 t1
  passed=0 failed=0
  t0=$(date +%s)
  "$fn" >"$log/$name.out" 2>&1
  t1=$(date +%s)
  echo "$passed $failed" >"$log/$name.count"
  printf '%d\t%-48s %4d s  (from %3d s to %3d s)\n' $((t0 - t_start)) "$title" $((t1 - t0)) \
    $((t0 - t_start)) $((t1 - t_start)) >>"$log/times"
  {
    flock 9
    echo
    echo "==== $title ($((t1 - t0)) s)"
    cat "$log/$name.out"
  } 9>>"$log/print.lock"
  touch "$log/$name.done"
}
# await NAME: until step (or lane) NAME has ended.
await() { while [ ! -e "$log/$1.done" ]; do sleep 1; done; }
ok() { [ -e "$log/$1.ok" ]; }

# ------------------------------------------------------------ the steps
cross_build() {  # DIR ARCH TARGET...
  local dir=$1 arch=$2
  shift 2
  cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE="cmake/mingw-w64-$arch.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DVEXA_WERROR=ON >/dev/null && make -C "$dir" -j"$jobs" --no-print-directory -s "$@"
}

do_win() {
  cross_build build-win x86_64 && touch "$log/win.ok"
  one $? "Windows cross build"
}

do_smoke() {
  tested smoke "smoke test" env VEXA_SMOKE_EXE="$root/build-win/vexaw.exe" tests/e2e/smoke.sh
}

do_e2e() {
  tested e2e "end-to-end tests" env VEXA_E2E_JOBS="${VEXA_E2E_JOBS:-3}" VEXA_E2E_PREBUILT=1 \
    VEXA_E2E_EXE="$root/build-win/vexaw.exe" VEXA_E2E_WIN_BUILD="$root/build-win" tests/e2e/run.sh
}

do_release_checks() {
  tested release "release checks" env VEXA_RELEASE_DIR="$root/out/release" \
    VEXA_RELEASE_BUILD="$root/build-release" VEXA_E2E_PREBUILT=1 VEXA_E2E_WIN_BUILD="$root/build-win" \
    tests/e2e/release.sh
}

do_win32() {
  cross_build build-win-i686 i686 vexaw && touch "$log/win32.ok"
  one $? "32-bit Windows cross build"
}

# The native build's wordref first: the release needs it.
do_native_conf() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXA_WERROR=ON >/dev/null &&
    make -C build -j"$jobs" --no-print-directory -s wordref && touch "$log/wordref.ok" ||
    one 1 "native build (wordref)"
}

do_package() {
  if ! ok win || ! ok win32 || ! ok wordref; then
    one 1 "tools/package.sh (the builds it takes failed)"
    return
  fi
  env VEXA_RELEASE_DIR="$root/out/release" VEXA_RELEASE_BUILD="$root/build-release" \
    VEXA_RELEASE_WIN64_BUILD="$root/build-win" VEXA_RELEASE_WIN32_BUILD="$root/build-win-i686" \
    VEXA_RELEASE_NATIVE_BUILD="$root/build" tools/package.sh && touch "$log/package.ok"
  one $? "tools/package.sh"
}

do_native() {
  ok wordref && make -C build -j"$jobs" --no-print-directory -s && touch "$log/native.ok" ||
    one 1 "native build"
}
do_native_tests() {
  ok native && tested native "native tests" sh -c "cd build && ctest -j$jobs --output-on-failure"
}

# One clang build with AddressSanitizer and UndefinedBehaviorSanitizer for
# the whole program, its tests and the fuzzers (coverage instrumentation too).
do_asan() {
  CC=clang CXX=clang++ cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXA_SANITIZE=ON \
    -DVEXA_FUZZ=ON -DVEXA_BENCH=OFF -DVEXA_WERROR=ON >/dev/null &&
    make -C build-asan -j"$jobs" --no-print-directory -s && touch "$log/asan.ok" ||
    one 1 "sanitizer and fuzz build"
}
do_asan_tests() {
  ok asan && tested asan "sanitizer tests" env ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    sh -c "cd build-asan && ctest -j$jobs --output-on-failure"
}

do_static() {
  tested static "static checks" tools/static-checks.sh
}

# The release once more, from scratch in folders of its own, and the two
# compared file by file.
do_again() {
  env VEXA_RELEASE_DIR="$root/out/release-again" VEXA_RELEASE_BUILD="$root/build-release-again" \
    tools/package.sh
  local rc=$?
  one $rc "tools/package.sh from scratch, the second build"
  if [ $rc -eq 0 ] && ok package; then
    tested twice "the release built twice" tests/release-twice.sh "$root/out/release" "$root/out/release-again"
  fi
}

# Each fuzzer for VEXA_FUZZ_SECONDS (20) on a copy of its corpus, as many
# at a time as there are CPUs.
fuzz_one() {
  local f=$1 name work rc
  name=$(basename "$f")
  work=$(mktemp -d)
  [ -d "tests/fuzz/corpus/${name#fuzz_}" ] && cp -r "tests/fuzz/corpus/${name#fuzz_}"/. "$work"/
  (cd "$work" && "$root/$f" -max_total_time="${VEXA_FUZZ_SECONDS:-20}" -print_final_stats=1 . >"$log/$name" 2>&1)
  rc=$?
  echo "$rc" >"$log/$name.rc"
  rm -rf "$work"
}
do_fuzz() {
  if ! ok asan; then
    one 1 "fuzzing (no fuzz build)"
    return
  fi
  local f name rc running=0 fuzzers=()
  for f in build-asan/fuzz_*; do [ -x "$f" ] && fuzzers+=("$f"); done
  [ ${#fuzzers[@]} -gt 0 ] || { one 1 "fuzzing (no fuzzers built)"; return; }
  for f in "${fuzzers[@]}"; do
    if [ $running -ge "$jobs" ]; then wait -n; running=$((running - 1)); fi
    fuzz_one "$f" &
    running=$((running + 1))
  done
  wait
  for f in "${fuzzers[@]}"; do
    name=$(basename "$f")
    rc=$(cat "$log/$name.rc" 2>/dev/null || echo 1)
    echo "$name: $(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$log/$name" | awk '{print $2}') executions, exit $rc"
    [ "$rc" -eq 0 ] || tail -40 "$log/$name"
    one "$rc" "$name"
  done
}

# ------------------------------------------------------------ the lanes
lane_wine() {
  step win "Windows cross build" do_win
  if ok win; then
    step smoke "smoke test of vexaw.exe under Wine" do_smoke
    step e2e "end to end under Wine" do_e2e
    await package
    ok package && step release "release checks under Wine" do_release_checks
  fi
  touch "$log/wine.done"
}

# step_idle: a step at the lowest priority (SCHED_IDLE, else nice 19), for
# the builds and checks that only need CPU time; the tests that run the
# program's own timing run at normal priority, after the Wine lane.
step_idle() (
  chrt --idle -p 0 "$BASHPID" >/dev/null 2>&1 || renice -n 19 -p "$BASHPID" >/dev/null 2>&1
  step "$@"
)

lane_build() {
  step_idle win32 "32-bit Windows cross build" do_win32
  step_idle wordref "native build: wordref" do_native_conf
  await win
  step_idle package "release packages (tools/package.sh)" do_package
  step_idle native "native build" do_native
  step_idle asan "sanitizer and fuzz build (clang)" do_asan
  step_idle static "static checks" do_static
  step_idle again "the release built again, compared" do_again
  await wine
  step native-tests "native tests" do_native_tests
  step asan-tests "sanitizer tests (ASan + UBSan)" do_asan_tests
  step fuzz "fuzzing (short runs)" do_fuzz
  touch "$log/build.done"
}

lane_wine &
lanes+=($!)
lane_build &
lanes+=($!)
wait
lanes=()

total=0
bad=0
for f in "$log"/*.count; do
  read -r p f_ <"$f"
  total=$((total + p))
  bad=$((bad + f_))
done
echo
echo "==== times (the lanes run side by side; $jobs CPUs)"
sort -n "$log/times" | cut -f2- | sed 's/^/  /'
echo "  whole test command: $(($(date +%s) - t_start)) s"
echo
echo "$total passed, $bad failed"
[ "$bad" -eq 0 ]
