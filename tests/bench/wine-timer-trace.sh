#!/usr/bin/env bash
# Which timers vexaw.exe of this tree runs under Wine, and whether it gives
# the raised timer resolution back, from a trace of its calls:
#
#   tests/bench/wine-timer-trace.sh [-t SECONDS] [-c CHORDS]
#
# Builds vexaw.exe, starts Xvfb and Wine as the end-to-end tests do, and
# runs it with Wine's relay trace of the calls that start and stop timers
# (SetTimer, SetCoalescableTimer, KillTimer, CreateTimerQueueTimer,
# DeleteTimerQueueTimer) and raise or lower the timer resolution
# (timeBeginPeriod, timeEndPeriod), and of every message its window
# procedures get. Four stretches are cut from the trace:
#   start   from the start until its window is ready and left alone 3 s;
#   chords  CHORDS (default 5) chords typed into its edit box, 1 s apart,
#           and 3 s after the last;
#   rest    SECONDS (default 60) in which nobody types (the edit box keeps
#           the focus, and Wine blinks its caret);
#   hidden  SECONDS more with the window hidden to its icon (tests/bench/
#           wine-lib.sh), which takes the focus and the caret away.
# Prints per stretch the number of each call, the WM_TIMER messages its
# windows got (per timer id), and the resolution requests still held at
# its end (timeBeginPeriod calls less timeEndPeriod calls since the
# start); and, for the last two, the wake-ups a second of each of
# vexaw.exe's threads (Unix thread id and name). At rest a program that
# sleeps shows no call, no WM_TIMER and no request held. The whole trace stays in the run's folder with
# VEXA_E2E_KEEP=1. Pin the run with taskset -c CPUS in front.
set -uo pipefail
. "$(dirname "$0")/../e2e/lib.sh"
. "$(dirname "$0")/wine-lib.sh"

SECS=60
CHORDS=5
while getopts t:c: o; do
  case $o in
    t) SECS=$OPTARG ;;
    c) CHORDS=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))

e2e_on_fatal() { :; }

CALLS="SetTimer SetCoalescableTimer KillTimer CreateTimerQueueTimer DeleteTimerQueueTimer timeBeginPeriod timeEndPeriod"
TRACE=""

# The trace's length in lines: where a stretch begins or ends.
mark() { wc -l <"$TRACE"; }

# "TID/NAME SWITCHES" of each thread of process $1.
thread_switches() {
  local t
  for t in /proc/"$1"/task/*; do
    awk -v t="${t##*/}/$(cat "$t/comm" 2>/dev/null)" \
      '/^(non)?voluntary_ctxt_switches/ {n += $2} END {print t, n + 0}' "$t/status" 2>/dev/null
  done
}

# watch SECONDS: sleeps; prints the wake-ups a second of vexaw's threads.
watch() {
  local a b t0 t1
  a=$(thread_switches "$E2E_VEXAW_PID")
  t0=$(date +%s.%N)
  sleep "$1"
  t1=$(date +%s.%N)
  b=$(thread_switches "$E2E_VEXAW_PID")
  join <(sort <<<"$a") <(sort <<<"$b") |
    awk -v t="$(awk -v a="$t0" -v b="$t1" 'BEGIN {print b - a}')" '{ printf " %s %.1f", $1, ($3 - $2) / t }'
}

# report NAME FROM TO: the figures of the trace's lines FROM+1..TO.
report() {
  local name=$1 from=$2 to=$3 c n line=""
  for c in $CALLS; do
    n=$(sed -n "$((from + 1)),${to}p" "$TRACE" | grep -c ":Call [A-Za-z0-9_]*\.$c(")
    line+=" $c $n"
  done
  printf '%-7s%s\n' "$name" "$line"
  printf '%-7s WM_TIMER %s\n' "" "$(sed -n "$((from + 1)),${to}p" "$TRACE" |
    grep 'Call window proc .*msg=WM_TIMER,' | grep -o 'wp=[0-9a-f]*' | sort | uniq -c |
    awk '{ sub(/.*wp=0*/, "", $2); printf "%sid %s: %d", (NR > 1 ? ", " : ""), ($2 == "" ? 0 : $2), $1 } END { if (!NR) printf "none" }')"
  local up down
  up=$(head -n "$to" "$TRACE" | grep -c ':Call [A-Za-z0-9_]*\.timeBeginPeriod(')
  down=$(head -n "$to" "$TRACE" | grep -c ':Call [A-Za-z0-9_]*\.timeEndPeriod(')
  printf '%-7s resolution requests held at the end: %d\n' "" $((up - down))
}

main() {
  e2e_begin
  e2e_need_packages
  e2e_build
  e2e_start_x
  e2e_start_wine
  local filter
  filter=$(tr ' ' ';' <<<"$CALLS")
  wine reg add 'HKCU\Software\Wine\Debug' /v RelayInclude /t REG_SZ /d "$filter" /f >/dev/null 2>&1 ||
    e2e_fatal "cannot set the relay filter"
  local d
  d=$(e2e_work_dir)
  TRACE=$d/trace.log
  # the program's own output and Wine's trace, alone in this file
  (cd "$d" && exec env WINEDEBUG=-all,+relay wine "$E2E_EXE") >"$TRACE" 2>&1 &
  E2E_VEXAW_PID=$!
  E2E_PIDS+=("$E2E_VEXAW_PID")
  probe wait 30 >/dev/null || e2e_fatal "vexaw.exe did not open its window"
  e2e_focus_edit
  sleep 3
  local m0 m1 m2 m3 m4 m5
  m0=0
  m1=$(mark)
  local text
  text=$(bench_text "$CHORDS")
  bench_chords_chain "$text" 0 1 || e2e_fatal "no chords for the text"
  e2e_keys "${E2E_XDO[@]}"
  sleep 3
  local got
  got=$(probe_until 5 "$text" text)
  [ "$got" = "$text" ] || e2e_say "typed \"$got\", not \"$text\""
  m2=$(mark)
  local rest hidden state
  rest=$(watch "$SECS")
  m3=$(mark)
  state=$(bench_hide_window)
  sleep 3
  m4=$(mark)
  hidden=$(watch "$SECS")
  m5=$(mark)
  report start "$m0" "$m1"
  report chords "$m1" "$m2"
  report rest "$m2" "$m3"
  printf '%-7s wake-ups/s per thread:%s\n' "" "$rest"
  report "$state" "$m4" "$m5"
  printf '%-7s wake-ups/s per thread:%s\n' "" "$hidden"
  e2e_stop
}

main "$@"
