#!/usr/bin/env bash
# Screenshots of vexaw.exe under Wine at 96 and at 144 DPI (Wine's DPI is
# the LogPixels value of its registry), for the documentation:
#
#   tests/e2e/dpi-shots.sh [EXE] [DIR]
#
# EXE defaults to build-win/vexaw.exe, DIR to docs/; writes
# DIR/screenshot-96dpi.png and DIR/screenshot-144dpi-wine.png, each the
# window as it opens (US/UK, English) with the letters chart in the DRIVER
# view beside it.
set -uo pipefail
. "$(dirname "$0")/lib.sh"
exe=$(readlink -f "${1:-$E2E_ROOT/build-win/vexaw.exe}")
dir=$(readlink -f "${2:-$E2E_ROOT/docs}")
export VEXA_E2E_EXE=$exe
e2e_session
for dpi in 96 144; do
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d $dpi /f >/dev/null 2>&1
  wine reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
    /v LogPixels /t REG_DWORD /d $dpi /f >/dev/null 2>&1
  d=$(e2e_work_dir)
  e2e_launch "$d" || e2e_fatal "vexaw did not start at $dpi DPI"
  sleep 1.5
  E2E_XWIN=$(e2e_xwin "$E2E_TITLE")
  e2e_screenshot "$E2E_TMP/monitor.png"
  probe command 1010
  probe command 1021
  sleep 1
  e2e_screenshot "$E2E_TMP/driver.png"
  e2e_stop
  name=screenshot-${dpi}dpi.png
  [ $dpi = 96 ] || name=screenshot-${dpi}dpi-wine.png
  convert "$E2E_TMP/monitor.png" "$E2E_TMP/driver.png" -background white -splice 8x0 +append \
    -chop 8x0 +repage "$dir/$name" || e2e_fatal "cannot write $dir/$name"
  echo "written: $dir/$name"
done
