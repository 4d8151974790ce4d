#!/usr/bin/env bash
# The cost of one output of the real program under Wine, for this tree and,
# side by side in the same run, for another revision:
#
#   tests/bench/wine-output-cost.sh [REVISION] [ROUNDS]
#
# Builds tests/bench/win32/output_cost.cpp (vexacost.exe) against the
# program's portable core and Windows services of each tree, starts Xvfb
# and Wine as the end-to-end tests do, and runs the two builds in turn,
# five times each. Prints, per output (a letter, the longest Quickword, a
# mouse step, and with "follow the layout" the letter, the Quickword and
# a-umlaut), the median over the runs of each run's median time in µs.
set -uo pipefail
. "$(dirname "$0")/../e2e/lib.sh"

BASE=${1:-}
ROUNDS=${2:-200}
RUNS=5

e2e_on_fatal() { :; }

# build_cost SRC_TREE OUT_DIR: the core and Windows services of SRC_TREE,
# and vexacost.exe linked against them.
build_cost() {
  local tree=$1 out=$2
  cmake -S "$tree" -B "$out" -DCMAKE_TOOLCHAIN_FILE="$tree/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release >"$out.log" 2>&1 &&
    make -C "$out" -j"$(nproc)" --no-print-directory vexaprog_win32 >>"$out.log" 2>&1 &&
    x86_64-w64-mingw32-g++-posix -O2 -std=c++20 -DWIN32_LEAN_AND_MEAN -DNOMINMAX -I"$tree" \
      -o "$out/vexacost.exe" "$E2E_ROOT/tests/bench/win32/output_cost.cpp" \
      "$out/libvexaprog_win32.a" -lcomctl32 -lgdi32 -luser32 -lkernel32 -lwinmm \
      -static -static-libgcc -static-libstdc++ >>"$out.log" 2>&1 ||
    { tail -20 "$out.log" >&2; e2e_fatal "cannot build vexacost for $tree"; }
}

main() {
  e2e_begin
  e2e_need_packages
  e2e_build
  local names=(this) trees=("$E2E_ROOT")
  if [ -n "$BASE" ]; then
    local base=$E2E_TMP/base
    mkdir -p "$base"
    git -C "$E2E_ROOT" archive "$BASE" | tar -x -C "$base" || e2e_fatal "no revision $BASE"
    names+=("$BASE")
    trees+=("$base")
  fi
  local i
  for i in "${!trees[@]}"; do build_cost "${trees[$i]}" "$E2E_TMP/cost$i"; done
  e2e_start_x
  e2e_start_wine
  local run work
  work=$(mktemp -d "$E2E_TMP/work.XXXXXX")
  for run in $(seq $RUNS); do
    for i in "${!trees[@]}"; do
      (cd "$work" && wine "$E2E_TMP/cost$i/vexacost.exe" "$ROUNDS") >"$E2E_TMP/run$i.$run" 2>/dev/null ||
        e2e_fatal "vexacost of ${names[$i]} failed"
    done
  done
  printf "%-19s" "µs/output"
  for i in "${!trees[@]}"; do printf ' %14s' "${names[$i]}"; done
  echo
  local what
  for what in letter quickword32 mousestep letter-follow quickword32-follow umlaut-follow; do
    printf "%-19s" "$what"
    for i in "${!trees[@]}"; do
      printf ' %14s' "$(cat "$E2E_TMP"/run"$i".* | awk -v w="$what" '$1 == w {print $2}' |
        sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}')"
    done
    echo
  done
}

main "$@"
