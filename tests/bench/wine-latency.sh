#!/usr/bin/env bash
# How long a chord's character takes to arrive under Wine, for this tree
# and, side by side in the same run, for other revisions:
#
#   tests/bench/wine-latency.sh [-n CHORDS] [-r "RESTS"] [REVISION...]
#
# Builds vexaw.exe of each tree, starts Xvfb and Wine as the end-to-end
# tests do, and for each rest of RESTS (seconds between a chord's last
# release and the next chord's first key, default "0.1 1 3") types CHORDS
# (default 200) letters and spaces of a text, one chord each, through the X
# server with a person's timing (tests/bench/wine-lib.sh), into the edit box
# of a window of vexaprobe's (keytimes). The probe's keyboard hook, put in
# after vexaw's, notes when each key event reaches the hooks, and its
# window when each character arrives, on one clock. The chords go in
# blocks of 50, each build in turn for each block (vexaw started anew each
# time, and left alone for the rest before the first chord), so that a
# change in the machine's load falls on every build alike.
#
# Prints per rest and build the number of chords and, in ms, the median and
# the 90th percentile of the time from the chord's last key release to its
# character in the box, and of its part up to vexaw's injected key; and
# the chords whose character was not the text's (each is also named).
set -uo pipefail
. "$(dirname "$0")/../e2e/lib.sh"
. "$(dirname "$0")/wine-lib.sh"

CHORDS=200
RESTS="0.1 1 3"
BLOCK=50
while getopts n:r: o; do
  case $o in
    n) CHORDS=$OPTARG ;;
    r) RESTS=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))

e2e_on_fatal() { :; }

# block NAME EXE REST TEXT OUT: TEXT typed into the probe's window, with
# vexaw.exe EXE running; appends to OUT one line per chord: "NAME REST
# LATENCY INJECTED CHAR WANTED" (µs; CHAR the code of the character that
# arrived, 0 for none).
block() {
  local name=$1 exe=$2 rest=$3 text=$4 out=$5 d p pid w
  d=$(e2e_work_dir)
  E2E_EXE=$exe
  e2e_launch "$d" || e2e_fatal "$name did not start"
  p=$d/probe
  mkdir -p "$p"
  (cd "$p" && exec wine "$E2E_PROBE_EXE" keytimes 3600 times.txt) 2>>"$E2E_TMP/probe.log" &
  pid=$!
  E2E_PIDS+=("$pid")
  for _ in $(seq 100); do
    [ -f "$p/hooked" ] && break
    sleep 0.1
  done
  w=$(e2e_xwin "vexaprobe keys")
  [ -n "$w" ] || e2e_fatal "no window of the probe's"
  xdotool windowfocus --sync "$w" 2>/dev/null
  # Past the watchdog's two seconds after the hook's placement, and the
  # rest that every chord has before it.
  sleep 3
  sleep "$rest"
  bench_chords_chain "$text" 0 "$rest" || e2e_fatal "no chords for the text"
  e2e_keys "${E2E_XDO[@]}"
  sleep 0.5
  touch "$p/stop"
  wait "$pid"
  e2e_forget "$pid"
  e2e_stop
  # A chord begins with a key going down while none is held and ends with
  # its last key up; its character is the first that arrives after that.
  awk -v n="$name" -v r="$rest" -v text="$text" '
    function finish() {
      if (chord < 1) return
      want = sprintf("%d", ord[substr(text, chord, 1)])
      if (got == "") print n, r, "-", "-", 0, want
      else print n, r, lat, injlat, got, want
    }
    BEGIN { for (i = 32; i < 127; i++) ord[sprintf("%c", i)] = i }
    $1 == "down" && !($3 in held) {
      if (nheld == 0) { finish(); chord++; up = -1; inj = -1; got = "" }
      held[$3] = 1; nheld++
    }
    $1 == "up" && ($3 in held) { delete held[$3]; if (--nheld == 0) up = $2 }
    $1 == "inj" && up >= 0 && inj < 0 { inj = $2 }
    $1 == "char" && got == "" && chord > 0 {
      got = $3
      lat = up >= 0 ? $2 - up : "early"
      injlat = up >= 0 && inj >= 0 ? inj - up : "-"
    }
    END { finish() }' "$p/times.txt" >>"$out"
}

main() {
  e2e_begin
  e2e_need_packages
  bench_builds "$@"
  e2e_start_x
  e2e_start_wine
  local out=$E2E_TMP/latency rest i typed n text
  : >"$out"
  for rest in $RESTS; do
    typed=0
    while [ "$typed" -lt "$CHORDS" ]; do
      n=$((CHORDS - typed < BLOCK ? CHORDS - typed : BLOCK))
      text=$(bench_text $((typed + n)))
      text=${text:typed}
      for i in "${!BENCH_EXES[@]}"; do
        block "${BENCH_NAMES[$i]}" "${BENCH_EXES[$i]}" "$rest" "$text" "$out"
      done
      typed=$((typed + n))
    done
  done
  printf '%-6s %-10s %6s %21s %21s %6s\n' "" "" "" "release to text" "release to injected" ""
  printf '%-6s %-10s %6s %10s %10s %10s %10s %6s\n' rest build chords median p90 median p90 wrong
  local name lines
  for rest in $RESTS; do
    for name in "${BENCH_NAMES[@]}"; do
      lines=$(awk -v n="$name" -v r="$rest" '$1 == n && $2 == r' "$out")
      printf '%-6s %-10s %6d %21s %21s %6d\n' "$rest" "$name" "$(grep -c . <<<"$lines")" \
        "$(percentiles 3 <<<"$lines")" "$(percentiles 4 <<<"$lines")" \
        "$(awk '$5 != $6' <<<"$lines" | grep -c .)"
      awk -v n="$name" -v r="$rest" '$5 != $6 {
          printf "%s after %s s: chord %d typed %s, not %s\n", n, r, NR, $5, $6 }
        $3 == "early" { printf "%s after %s s: chord %d typed before its last release\n", n, r, NR }' \
        <<<"$lines" >&2
    done
  done
}

# percentiles COLUMN: the median and the 90th percentile (nearest rank) of
# the numbers (µs) in COLUMN of the lines read, in ms: "MEDIAN ms P90 ms".
percentiles() {
  awk -v c="$1" '$c ~ /^-?[0-9]+$/ { print $c }' | sort -n |
    awk '{ v[NR] = $1 }
      function at(p, i) { i = int(NR * p / 100); if (i < NR * p / 100) i++; return v[i] / 1000 }
      END { if (NR) printf "%7.1f ms %7.1f ms", at(50), at(90); else printf "%10s %10s", "-", "-" }'
}

main "$@"
