#!/usr/bin/env bash
# What vexaw.exe costs at rest under Wine, for this tree and, side by side
# in the same run, for another revision:
#
#   tests/bench/wine-rest-cost.sh [REVISION] [SECONDS]
#
# Builds vexaw.exe of each tree, starts Xvfb and Wine as the end-to-end
# tests do, and runs each build in turn: started in a fresh working folder,
# left alone for 5 s, then watched for SECONDS (default 60) while nobody
# types, once with its window shown and once hidden (minimised to the
# taskbar). Prints per build the CPU time of vexaw.exe and of the Wine
# server in percent of one core, and the wake-ups of vexaw.exe's threads
# per second (their context switches).
set -uo pipefail
. "$(dirname "$0")/../e2e/lib.sh"

BASE=${1:-}
SECS=${2:-60}

e2e_on_fatal() { :; }

# The CPU ticks (utime + stime) of process $1.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }
# The context switches of all threads of process $1.
switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null |
    awk '/^(non)?voluntary_ctxt_switches/ {n += $2} END {print n + 0}'
}
# The Wine server of this prefix.
wineserver_pid() {
  local p
  for p in $(pgrep -x "wineserver(64)?"); do
    tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" && {
      echo "$p"
      return
    }
  done
}

# measure NAME EXE STATE: one run of EXE at rest, STATE shown or hidden.
measure() {
  local name=$1 exe=$2 state=$3 d pid ws c0 c1 s0 s1 w0 w1 hz
  d=$(e2e_work_dir)
  E2E_EXE=$exe
  e2e_launch "$d" || e2e_fatal "$name did not start"
  pid=$E2E_VEXAW_PID
  [ "$state" = hidden ] && xdotool windowminimize "$(e2e_xwin "VEXA Monitor/Driver v.0.71")" 2>/dev/null
  sleep 5
  ws=$(wineserver_pid)
  hz=$(getconf CLK_TCK)
  c0=$(cpu_ticks "$pid") s0=$(switches "$pid") w0=$(cpu_ticks "${ws:-0}")
  sleep "$SECS"
  c1=$(cpu_ticks "$pid") s1=$(switches "$pid") w1=$(cpu_ticks "${ws:-0}")
  e2e_stop
  awk -v n="$name" -v st="$state" -v c=$((c1 - c0)) -v w=$((w1 - w0)) -v s=$((s1 - s0)) \
    -v hz="$hz" -v t="$SECS" 'BEGIN {
      printf "%-10s %-7s %8.2f %% %8.2f %% %10.1f\n", n, st, 100 * c / hz / t, 100 * w / hz / t, s / t }'
}

main() {
  e2e_begin
  e2e_need_packages
  e2e_build
  local names=(tree) exes=("$E2E_EXE")
  if [ -n "$BASE" ]; then
    local base=$E2E_TMP/base
    mkdir -p "$base"
    git -C "$E2E_ROOT" archive "$BASE" | tar -x -C "$base" || e2e_fatal "no revision $BASE"
    { cmake -S "$base" -B "$base/build-win" -DCMAKE_TOOLCHAIN_FILE="$base/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release && make -C "$base/build-win" -j6 vexaw; } >"$E2E_TMP/base.log" 2>&1 ||
      { tail -20 "$E2E_TMP/base.log" >&2; e2e_fatal "cannot build $BASE"; }
    names+=("$BASE")
    exes+=("$base/build-win/vexaw.exe")
  fi
  e2e_start_x
  e2e_start_wine
  printf "%-10s %-7s %10s %10s %10s\n" build window "vexaw CPU" "wineserver" "wake-ups/s"
  local i state
  for state in shown hidden; do
    for i in "${!exes[@]}"; do measure "${names[$i]}" "${exes[$i]}" "$state"; done
  done
}

main "$@"
