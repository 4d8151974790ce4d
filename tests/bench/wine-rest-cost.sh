#!/usr/bin/env bash
# What vexaw.exe costs under Wine at rest, while typing and hidden, for this
# tree and, side by side in the same run, for other revisions:
#
#   tests/bench/wine-rest-cost.sh [-t SECONDS] [-w WPM] [-r ROUNDS] [-s "STATES"]
#                                 [REVISION...]
#
# Builds vexaw.exe of each tree, starts Xvfb and Wine as the end-to-end
# tests do, and runs each build in turn in each state of STATES (default
# "rest typing hidden"), ROUNDS times (default 1) over all, each time started in a
# fresh working folder, left alone for 5 s and then watched for SECONDS
# (default 60):
#   rest    its window shown, nobody types;
#   typing  a text typed into its own edit box at WPM (default 60) words a
#           minute, as chords through the X server (tests/bench/wine-lib.sh
#           says how); the box must hold the whole text after it;
#   hidden  at rest, its window hidden to the notification area by a click
#           on its icon (a build without an icon is minimised to the
#           taskbar instead: the state says "minimised");
#   serial  at rest, reading its chords from a serial port (COM5, one end
#           of a socat pty pair that nobody writes to), its window shown.
# Prints per build and state the CPU time in percent of one core and the
# wake-ups a second (context switches of all threads) of vexaw.exe, of the
# Wine server and of Wine's other processes of the run (explorer.exe with
# the notification area, services and the like) together: the median of
# the rounds. Pin the whole run
# with taskset -c CPUS in front to keep it on chosen CPUs.
set -uo pipefail
. "$(dirname "$0")/../e2e/lib.sh"
. "$(dirname "$0")/wine-lib.sh"

SECS=60
WPM=60
ROUNDS=1
STATES="rest typing hidden"
while getopts t:w:r:s: o; do
  case $o in
    t) SECS=$OPTARG ;;
    w) WPM=$OPTARG ;;
    r) ROUNDS=$OPTARG ;;
    s) STATES=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))

e2e_on_fatal() { :; }

# The wake-ups and CPU ticks of the run's Wine processes, as "vexaw ws other"
# pairs: "cpu switches" each.
snapshot() {
  local pid=$1 ws=$2 p oc=0 os=0
  for p in $(bench_wine_pids); do
    [ "$p" = "$pid" ] || [ "$p" = "$ws" ] && continue
    oc=$((oc + $(bench_cpu_ticks "$p")))
    os=$((os + $(bench_switches "$p")))
  done
  echo "$(bench_cpu_ticks "$pid") $(bench_switches "$pid") $(bench_cpu_ticks "$ws") $(bench_switches "$ws") $oc $os"
}

# A socat pty pair, one end linked as COM5 of the prefix; its PID in
# PORT_PID. socat is not counted among Wine's processes.
start_port() {
  local i
  rm -f "$E2E_TMP/com5-tty" "$E2E_TMP/far-tty"
  env -u WINEPREFIX socat pty,raw,echo=0,link="$E2E_TMP/far-tty" pty,raw,echo=0,link="$E2E_TMP/com5-tty" \
    >>"$E2E_TMP/socat.log" 2>&1 &
  PORT_PID=$!
  E2E_PIDS+=("$PORT_PID")
  for i in $(seq 50); do [ -e "$E2E_TMP/com5-tty" ] && break; sleep 0.1; done
  [ -e "$E2E_TMP/com5-tty" ] || return 1
  ln -sfn "$(readlink -f "$E2E_TMP/com5-tty")" "$WINEPREFIX/dosdevices/com5"
}

stop_port() {
  kill "$PORT_PID" 2>/dev/null
  wait "$PORT_PID" 2>/dev/null
  e2e_forget "$PORT_PID"
  rm -f "$WINEPREFIX/dosdevices/com5"
}

# measure NAME EXE STATE: one watch of EXE in STATE (rest, typing, hidden);
# prints "NAME STATE" (the state as it came about: "minimised", "typing N
# wpm") and the six figures.
measure() {
  local name=$1 exe=$2 state=$3 d pid ws a b t0 t1 text=""
  d=$(e2e_work_dir)
  E2E_EXE=$exe
  if [ "$state" = typing ]; then
    e2e_start_ready "$d" || e2e_fatal "$name is not ready for typing"
    # five characters a word, one chord each
    local period=$((60000 / (WPM * 5)))
    text=$(bench_text $((SECS * 1000 / period)))
    bench_chords_chain "$text" "$period" 0 || e2e_fatal "no chords for the text"
  else
    [ "$state" = serial ] && { start_port || e2e_fatal "socat made no pty pair"; }
    e2e_launch "$d" || e2e_fatal "$name did not start"
    [ "$state" = hidden ] && state=$(bench_hide_window)
    if [ "$state" = serial ]; then
      # the menu's COM5
      probe command 1035
      [ "$(probe_until 5 "Input: COM5 Full mode" status 2)" = "Input: COM5 Full mode" ] ||
        e2e_fatal "$name does not read COM5"
    fi
  fi
  pid=$E2E_VEXAW_PID
  sleep 5
  ws=$(bench_wineserver_pid)
  [ -n "$ws" ] || e2e_fatal "no Wine server for $WINEPREFIX"
  a=$(snapshot "$pid" "$ws")
  t0=$(date +%s.%N)
  if [ -n "$text" ]; then
    e2e_keys "${E2E_XDO[@]}"
  else
    sleep "$SECS"
  fi
  t1=$(date +%s.%N)
  b=$(snapshot "$pid" "$ws")
  if [ -n "$text" ]; then
    local got
    got=$(probe_until 5 "$text" text)
    [ "$got" = "$text" ] || e2e_say "$name typed \"${got:0:60}...\" (${#got} characters of ${#text})"
    state="typing_$(awk -v n=${#text} -v t0="$t0" -v t1="$t1" 'BEGIN {printf "%.0f_wpm", n / 5 / ((t1 - t0) / 60)}')"
  fi
  e2e_stop
  [ "$state" = serial ] && stop_port
  awk -v n="$name" -v st="$state" -v a="$a" -v b="$b" -v hz="$(getconf CLK_TCK)" -v t0="$t0" -v t1="$t1" 'BEGIN {
      split(a, x); split(b, y); t = t1 - t0
      printf "%s %s", n, st
      for (i = 1; i <= 6; i += 2) printf " %.2f %.1f", 100 * (y[i] - x[i]) / hz / t, (y[i + 1] - x[i + 1]) / t
      printf "\n" }'
}

# The median of the numbers read, one a line.
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print (v[int((NR + 1) / 2)] + v[int(NR / 2) + 1]) / 2 }'; }

main() {
  e2e_begin
  e2e_need_packages
  bench_builds "$@"
  e2e_start_x
  e2e_start_wine
  local out=$E2E_TMP/figures i state round
  : >"$out"
  for round in $(seq "$ROUNDS"); do
    for state in $STATES; do
      for i in "${!BENCH_EXES[@]}"; do
        measure "${BENCH_NAMES[$i]}" "${BENCH_EXES[$i]}" "$state" >>"$out"
        [ "$ROUNDS" = 1 ] || e2e_say "round $round: $(tail -1 "$out")"
      done
    done
  done
  printf '%-10s %-15s %6s %19s %19s %19s\n' "" "" "" vexaw.exe wineserver "other Wine"
  printf '%-10s %-15s %6s' build state rounds
  printf ' %9s %9s' CPU wake-ups/s CPU wake-ups/s CPU wake-ups/s
  printf '\n'
  local name st lines c
  for state in $STATES; do
    for name in "${BENCH_NAMES[@]}"; do
      # the state as it came about, per build: the first round's
      st=$(awk -v n="$name" -v s="$state" '$1 == n && index($2, s) == 1 { print $2; exit }
        $1 == n && s == "hidden" && $2 == "minimised" { print $2; exit }' "$out")
      [ -n "$st" ] || continue
      lines=$(awk -v n="$name" -v s="${st%%_*}" '$1 == n && index($2, s) == 1' "$out")
      printf '%-10s %-15s %6d' "$name" "${st//_/ }" "$(grep -c . <<<"$lines")"
      for c in 3 5 7; do
        printf ' %7.2f %% %9.1f' "$(awk -v c=$c '{ print $c }' <<<"$lines" | median)" \
          "$(awk -v c=$((c + 1)) '{ print $c }' <<<"$lines" | median)"
      done
      printf '\n'
    done
  done
}

main "$@"
