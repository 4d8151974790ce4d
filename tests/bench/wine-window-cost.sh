#!/usr/bin/env bash
# What the main window costs the real program under Wine, for this tree and,
# side by side in the same run, for another revision:
#
#   tests/bench/wine-window-cost.sh [REVISION] [ROUNDS]
#
# Cross-builds vexaw.exe of each tree, starts Xvfb and Wine as the
# end-to-end tests do, and for each build at 96 and at 192 DPI: starts it,
# shows every chart once in the DRIVER view, and measures from outside
# (vexaprobe): the process's memory (working set, its peak and the private bytes committed, in KB),
# the time of a view command that shows another chart (letters and numbers
# in turn: the picture drawn and painted anew) and of one that shows the
# same chart again (painted from what was drawn), the median of ROUNDS (200)
# each, in µs, the round trip of the message included.
set -uo pipefail
. "$(dirname "$0")/../e2e/lib.sh"

BASE=${1:-}
ROUNDS=${2:-200}

e2e_on_fatal() { :; }

# build_exe SRC_TREE OUT_DIR: vexaw.exe of SRC_TREE.
build_exe() {
  local tree=$1 out=$2
  cmake -S "$tree" -B "$out" -DCMAKE_TOOLCHAIN_FILE="$tree/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DVEXA_BENCH=OFF >"$out.log" 2>&1 &&
    make -C "$out" -j"${VEXA_JOBS:-6}" --no-print-directory vexaw >>"$out.log" 2>&1 ||
    { tail -20 "$out.log" >&2; e2e_fatal "cannot build vexaw.exe of $tree"; }
}

main() {
  e2e_begin
  e2e_need_packages
  e2e_build
  local names=(this) exes=("$E2E_EXE")
  if [ -n "$BASE" ]; then
    local base=$E2E_TMP/base
    mkdir -p "$base"
    git -C "$E2E_ROOT" archive "$BASE" | tar -x -C "$base" || e2e_fatal "no revision $BASE"
    build_exe "$base" "$E2E_TMP/build-base"
    names+=("$BASE")
    exes+=("$E2E_TMP/build-base/vexaw.exe")
  fi
  e2e_start_x
  e2e_start_wine
  local dpi i c results=()
  for dpi in 96 192; do
    e2e_set_dpi "$dpi"
    for i in "${!exes[@]}"; do
      E2E_EXE=${exes[$i]}
      local d
      d=$(e2e_work_dir)
      e2e_launch "$d" || e2e_fatal "${names[$i]} did not start at $dpi DPI"
      sleep 1
      probe command 1010
      for c in 1021 1022 1023 1024 1025 1020 1021; do
        probe command "$c"
        sleep 0.3
      done
      local memory redraw repaint
      memory=$(probe memory)
      redraw=$(probe time 1021 1022 "$ROUNDS")
      repaint=$(probe time 1021 1021 "$ROUNDS")
      results+=("$dpi ${names[$i]} $memory redraw=${redraw%% *} repaint=${repaint%% *}")
      e2e_stop
    done
  done
  e2e_set_dpi 96
  printf '%-4s %-12s %s\n' dpi build "memory (KB), view commands (µs, median)"
  local r
  for r in "${results[@]}"; do
    read -r dpi name rest <<<"$r"
    printf '%-4s %-12s %s\n' "$dpi" "$name" "$rest"
  done
}

main "$@"
