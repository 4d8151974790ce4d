# shellcheck shell=bash
# Shared pieces of the benchmarks of the real program under Wine that run
# vexaw.exe of this tree beside other revisions (sourced after
# tests/e2e/lib.sh): the builds, the processes of the run's Wine, and chords
# typed with a person's timing.

# bench_builds REV...: vexaw.exe of this tree (e2e_build) and of each
# revision (from git, into the run's folder), one build after another. Sets
# BENCH_NAMES (the tree is "tree", a revision is named as given) and
# BENCH_EXES.
bench_builds() {
  e2e_build
  BENCH_NAMES=(tree)
  BENCH_EXES=("$E2E_EXE")
  local rev n=0 src out
  for rev in "$@"; do
    n=$((n + 1))
    src=$E2E_TMP/src$n
    out=$E2E_TMP/build$n
    mkdir -p "$src"
    git -C "$E2E_ROOT" archive "$rev" | tar -x -C "$src" || e2e_fatal "no revision $rev"
    { cmake -S "$src" -B "$out" -DCMAKE_TOOLCHAIN_FILE="$src/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DVEXA_BENCH=OFF &&
      make -C "$out" -j"${VEXA_JOBS:-6}" --no-print-directory vexaw; } >"$out.log" 2>&1 ||
      { tail -20 "$out.log" >&2; e2e_fatal "cannot build vexaw.exe of $rev"; }
    BENCH_NAMES+=("$rev")
    BENCH_EXES+=("$out/vexaw.exe")
  done
}

# The CPU ticks (utime + stime) of process $1.
bench_cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }

# The context switches of all threads of process $1: each is a wake-up of
# a thread that slept, or a thread put off the CPU for another.
bench_switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null |
    awk '/^(non)?voluntary_ctxt_switches/ {n += $2} END {print n + 0}'
}

# The processes of this run's Wine (its prefix in their environment),
# one PID a line.
bench_wine_pids() {
  local e p
  for e in /proc/[0-9]*/environ; do
    p=${e#/proc/}
    p=${p%/environ}
    { tr '\0' '\n' <"$e"; } 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" && echo "$p"
  done
}

# The Wine server of this run's prefix.
bench_wineserver_pid() {
  local p
  for p in $(bench_wine_pids); do
    case $(cat "/proc/$p/comm" 2>/dev/null) in wineserver | wineserver64) echo "$p"; return ;; esac
  done
}

# Hides vexaw's window to its icon (a click on it in Wine's notification
# area); without one, minimises it. Prints the state it is in.
bench_hide_window() {
  local w x y
  w=$(xdotool search --name "^Wine System Tray\$" 2>/dev/null | head -1)
  if [ -n "$w" ]; then
    eval "$(xdotool getwindowgeometry --shell "$w")"
    # shellcheck disable=SC2153  # X Y HEIGHT come from xdotool
    x=$((X + 12)) y=$((Y + HEIGHT - 15))
    xdotool mousemove "$x" "$y" sleep 0.05 click 1 mousemove 0 0
    probe gone 5 >/dev/null && { echo hidden; return; }
    e2e_say "no icon hid the window: it is minimised instead"
  fi
  xdotool windowminimize "$(e2e_xwin "$E2E_TITLE")" 2>/dev/null
  echo minimised
}

# bench_chords_chain TEXT PERIOD REST: an xdotool command chain in E2E_XDO
# that types TEXT (letters of the letters chart and spaces, one chord each)
# on the PC keys of key set 1 as a person does: a chord's keys go down 10 ms
# apart, are held 90 to 130 ms (a new random hold for each chord, to the
# millisecond, so that the releases fall anywhere between two ticks) and
# come up 8 ms apart. The next chord starts PERIOD ms after this one began
# (200 ms is 60 words a minute, five characters a word), or, where PERIOD
# is 0, REST seconds and a random 0 to 9 ms after this chord's last key
# came up.
bench_chords_chain() {
  local text=$1 period=$2 rest=$3 i c keys k hold used n
  E2E_XDO=()
  for ((i = 0; i < ${#text}; i++)); do
    c=${text:i:1}
    keys=${E2E_CHORD[$c]:-}
    [ -n "$keys" ] || { e2e_say "no chord for \"$c\""; return 1; }
    keys=$(e2e_pckeys "$keys")
    n=0
    for k in $keys; do
      [ $n = 0 ] || E2E_XDO+=(sleep 0.010)
      E2E_XDO+=(keydown --delay 0 "$k")
      n=$((n + 1))
    done
    hold=$((90 + RANDOM % 41))
    E2E_XDO+=(sleep "$(printf '0.%03d' "$hold")")
    n=0
    for k in $keys; do
      [ $n = 0 ] || E2E_XDO+=(sleep 0.008)
      E2E_XDO+=(keyup --delay 0 "$k")
      n=$((n + 1))
    done
    if [ "$period" -gt 0 ]; then
      used=$((10 * (n - 1) + hold + 8 * (n - 1)))
      [ "$used" -lt "$period" ] && E2E_XDO+=(sleep "$(printf '0.%03d' $((period - used)))")
    else
      E2E_XDO+=(sleep "$rest" sleep "$(printf '0.%03d' $((RANDOM % 10)))")
    fi
  done
}

# bench_text N: N characters of an English text, letters and spaces.
bench_text() {
  local s="the quick brown fox jumps over the lazy dog while five wizards judge the boxing match "
  local out=""
  while [ ${#out} -lt "$1" ]; do out+=$s; done
  printf '%s' "${out:0:$1}"
}
