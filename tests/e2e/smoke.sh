#!/usr/bin/env bash
# Smoke test of the real vexaw.exe under Wine: it starts in an empty working
# directory on a private X server, shows its window, and a normal close
# (Alt+F4, so the window gets WM_CLOSE) writes "vexaw.ini"; the start itself
# writes "vexa-shortcuts.dat". A screenshot of the window is kept.
#
# Environment (all optional):
#   VEXA_SMOKE_WINEPREFIX  Wine prefix, created on first use and copied
#                          for each run (default ~/.cache/vexaw-wine)
#   VEXA_SMOKE_BUILD       cross build directory (default build-smoke-win)
#   VEXA_SMOKE_EXE         test this vexaw.exe instead of building one
#   VEXA_SMOKE_SHOTS       directory for the screenshots; with it set, the
#                          DRIVER view with the letters chart is taken too
#                          (screenshot-monitor.png, screenshot-driver.png)
#
# Every process started here is stopped by its PID at exit, whatever happens.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
prefix=${VEXA_SMOKE_WINEPREFIX:-$HOME/.cache/vexaw-wine}
build=${VEXA_SMOKE_BUILD:-$root/build-smoke-win}
title="VEXA Monitor/Driver v.0.71"

passed=0
failed=0
pids=()
tmp=$(mktemp -d)
xvfb_pid=""
wine_pid=""
started_wineserver=0
run_prefix=""

say() { printf '%s\n' "$*" >&2; }
fatal() {
  say "FAIL: $*"
  echo "smoke: $passed passed, $((failed + 1)) failed"
  exit 1
}
check() {  # check NAME COMMAND...
  local name=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
    say "ok   $name"
  else
    failed=$((failed + 1))
    say "FAIL $name"
  fi
}

cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  # the Wine server of this run's prefix, started by the first wine call
  if [ "$started_wineserver" = 1 ]; then
    WINEPREFIX=${run_prefix:-$prefix} wineserver -k 2>/dev/null
  fi
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  [ -z "$run_prefix" ] || rm -rf "$run_prefix"
  rm -rf "$tmp"
}
trap cleanup EXIT

for tool in wine wineserver Xvfb xdotool import; do
  command -v "$tool" >/dev/null 2>&1 || fatal "$tool is not installed (tools/setup-deps.sh installs it)"
done

# ------------------------------------------------------------------ build
if [ -n "${VEXA_SMOKE_EXE:-}" ]; then
  exe=$VEXA_SMOKE_EXE
else
  { cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
      -DCMAKE_BUILD_TYPE=Release &&
    make -C "$build" -j"$(nproc)" --no-print-directory vexaw; } >"$tmp/build.log" 2>&1 ||
    { tail -30 "$tmp/build.log" >&2; fatal "the Windows cross build failed"; }
  exe=$build/vexaw.exe
fi
[ -f "$exe" ] || fatal "no $exe"

# ------------------------------------------------------------- X server
display=""
for n in $(seq 91 160); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
done
[ -n "$display" ] || fatal "no free X display number"
# a held key gives one key-down, not the X server's auto-repeat
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp -ardelay 60000 >"$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
pids+=("$xvfb_pid")
for _ in $(seq 1 50); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || fatal "Xvfb did not start: $(cat "$tmp/xvfb.log")"
  sleep 0.1
done
[ -e "/tmp/.X11-unix/X$display" ] || fatal "Xvfb did not open display :$display"
export DISPLAY=":$display"

# ------------------------------------------------------------ Wine prefix
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
started_wineserver=1
if [ ! -f "$prefix/system.reg" ] || [ ! -f "$prefix/.vexaw-smoke-ready" ]; then
  say "creating the Wine prefix $prefix (once)"
  mkdir -p "$prefix"
  wineboot -i >"$tmp/wineboot.log" 2>&1 || fatal "wineboot failed: $(tail -5 "$tmp/wineboot.log")"
  wineserver -w
  # without a window manager Wine must draw the frames itself, or closing
  # a window stalls
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >"$tmp/reg.log" 2>&1 ||
    fatal "cannot configure the Wine prefix: $(cat "$tmp/reg.log")"
  wineserver -w
  touch "$prefix/.vexaw-smoke-ready"
fi

# This run works on its own copy of the prefix (hard links, the registry
# copied), with its own Wine server: vexaw runs once per Wine session, so a
# smoke test of another tree at the same time must not meet this one.
run_prefix=$(mktemp -d "$prefix.run.XXXXXX") && rmdir "$run_prefix" || fatal "cannot create a run prefix"
cp -al "$prefix" "$run_prefix" 2>/dev/null || { rm -rf "$run_prefix"; cp -a "$prefix" "$run_prefix"; } ||
  fatal "cannot copy the Wine prefix"
for f in "$run_prefix"/*.reg; do rm -f "$f" && cp "$prefix/$(basename "$f")" "$f"; done
export WINEPREFIX=$run_prefix

# ------------------------------------------------------------------- run
work=$tmp/work
mkdir -p "$work"
cp "$exe" "$work/vexaw.exe"
(cd "$work" && exec wine vexaw.exe) >"$tmp/vexaw.log" 2>&1 &
wine_pid=$!
pids+=("$wine_pid")

# A start without "vexaw.ini" first says that the file will be written at
# exit (a box without owner, shown before the main window); it is confirmed
# with Enter like a user would.
firstrun="Running this program first time..."
wid=""
boxes=0
for _ in $(seq 1 300); do
  wid=$(xdotool search --onlyvisible --name "VEXA Monitor" 2>/dev/null | head -1)
  [ -n "$wid" ] && break
  box=$(xdotool search --onlyvisible --name "$firstrun" 2>/dev/null | head -1)
  if [ -n "$box" ]; then
    boxes=$((boxes + 1))
    xdotool windowfocus --sync "$box" 2>/dev/null
    xdotool key Return
    sleep 0.3
  fi
  kill -0 "$wine_pid" 2>/dev/null || break
  sleep 0.1
done
check "the first start says \"$firstrun\"" test "$boxes" -ge 1
check "the window \"$title\" opens" test -n "$wid"
[ -n "$wid" ] || fatal "vexaw.exe showed no window: $(tail -5 "$tmp/vexaw.log")"
check "the window title is exact" test "$(xdotool getwindowname "$wid")" = "$title"

sleep 1  # let the window paint
shots=${VEXA_SMOKE_SHOTS:-$tmp}
mkdir -p "$shots"
import -window "$wid" "$shots/screenshot-monitor.png" 2>"$tmp/import.log"
check "a screenshot of the MONITOR view" test -s "$shots/screenshot-monitor.png"

xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
if [ -n "${VEXA_SMOKE_SHOTS:-}" ]; then
  # File > DRIVER, then View > Letters, through the menu accelerators
  # (the Alt key switches chord input off; Esc switches it back on)
  xdotool key --delay 200 alt+f d
  sleep 0.5
  xdotool key Escape
  xdotool key --delay 200 alt+v l
  sleep 0.5
  xdotool key Escape
  sleep 0.5
  import -window "$wid" "$shots/screenshot-driver.png" 2>>"$tmp/import.log"
  check "a screenshot of the DRIVER view" test -s "$shots/screenshot-driver.png"
fi

# a normal close: Alt+F4 makes the system send WM_CLOSE
xdotool key alt+F4
for _ in $(seq 1 150); do
  kill -0 "$wine_pid" 2>/dev/null || break
  sleep 0.1
done
check "vexaw.exe ends after the close" bash -c "! kill -0 $wine_pid 2>/dev/null"
check "\"vexaw.ini\" is written" test -s "$work/vexaw.ini"
check "\"vexa-shortcuts.dat\" is written" test -s "$work/vexa-shortcuts.dat"

echo "smoke: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
