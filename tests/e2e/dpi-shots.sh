#!/usr/bin/env bash
# Screenshots of vexaw.exe under Wine at 96 and at 192 DPI (100 % and 200 %
# display scaling; Wine's scaling is the LogPixels value of its registry),
# for the README and the user guide:
#
#   tests/e2e/dpi-shots.sh [EXE] [DIR]
#
# EXE defaults to build-win/vexaw.exe, DIR to docs/. Writes into DIR:
#   screenshot-96dpi.png, screenshot-192dpi.png   the window as it opens
#       (US/UK, English) beside the letters chart in the DRIVER view
#   chart-NAME-100.png, chart-NAME-200.png         the window with each chart
#       (letters, numbers, symbols, functions, mouse) at 100 % and 200 %
#   chart-letters-keys-200.png                     the letters chart with the
#       PC keys under the chords, at 200 %
#   screenshot-monitor.png, desktop-prompt-selected.png,
#   desktop-driver-typed.png                       at 100 %: the window as it
#       opens, the prompt selected by the first click into the box, and a
#       word typed into the box under the letters chart
set -uo pipefail
. "$(dirname "$0")/lib.sh"
exe=$(readlink -f "${1:-$E2E_ROOT/build-win/vexaw.exe}")
dir=$(readlink -f "${2:-$E2E_ROOT/docs}")
export VEXA_E2E_EXE=$exe
e2e_session
charts=(1021:letters 1022:numbers 1023:symbols 1024:functions 1025:mouse)
for dpi in 96 192; do
  e2e_set_dpi $dpi
  scale=$((dpi * 100 / 96))
  d=$(e2e_work_dir)
  e2e_launch "$d" || e2e_fatal "vexaw did not start at $dpi DPI"
  sleep 1.5
  E2E_XWIN=$(e2e_xwin "$E2E_TITLE")
  e2e_screenshot "$E2E_TMP/monitor.png"
  probe command 1010
  for c in "${charts[@]}"; do
    probe command "${c%%:*}"
    sleep 0.5
    e2e_screenshot "$dir/chart-${c#*:}-$scale.png" || e2e_fatal "cannot write chart-${c#*:}-$scale.png"
    echo "written: $dir/chart-${c#*:}-$scale.png"
  done
  if [ $dpi = 192 ]; then
    # the letters chart with the PC keys under its chords (View, Keys on the chart)
    probe command 1012
    probe command 1021
    sleep 0.8
    e2e_screenshot "$dir/chart-letters-keys-200.png" || e2e_fatal "cannot write chart-letters-keys-200.png"
    echo "written: $dir/chart-letters-keys-200.png"
  fi
  if [ $dpi = 96 ]; then
    # for the user guide: the window as it opens, the prompt selected by the
    # first click into the box, and a word typed into the box under a chart
    cp "$E2E_TMP/monitor.png" "$dir/screenshot-monitor.png"
    probe command 1011
    probe command 1020
    e2e_stop
    e2e_launch "$d" || e2e_fatal "vexaw did not start again"
    sleep 1
    E2E_XWIN=$(e2e_xwin "$E2E_TITLE")
    xdotool windowfocus --sync "$E2E_XWIN" 2>/dev/null
    read -r x y < <(probe editpos)
    xdotool mousemove "$x" "$y" sleep 0.05 click 1
    sleep 0.5
    e2e_screenshot "$E2E_TMP/prompt.png"
    convert "$E2E_TMP/prompt.png" -crop 300x200+0+0 +repage "$dir/desktop-prompt-selected.png"
    probe command 1010
    probe command 1021
    e2e_focus_edit || e2e_fatal "cannot focus the edit box"
    e2e_play s m a l l
    sleep 0.5
    e2e_screenshot "$dir/desktop-driver-typed.png"
    echo "written: $dir/screenshot-monitor.png, desktop-prompt-selected.png, desktop-driver-typed.png"
  fi
  e2e_stop
  convert "$E2E_TMP/monitor.png" "$dir/chart-letters-$scale.png" -background white -splice 8x0 \
    +append -chop 8x0 +repage "$dir/screenshot-${dpi}dpi.png" ||
    e2e_fatal "cannot write $dir/screenshot-${dpi}dpi.png"
  echo "written: $dir/screenshot-${dpi}dpi.png"
done
