#!/usr/bin/env bash
# Builds vexaw.exe and runs it under Wine.
#
#   tests/e2e/demo.sh                 with a display: opens the window
#   tests/e2e/demo.sh --headless [PNG]
#                                     without one (or when asked): starts a
#                                     private X server and Wine, types a
#                                     sentence through the chord keys S D F /
#                                     J K L, prints what arrived in the edit
#                                     box and saves a screenshot (default
#                                     out/vexaw-demo.png)
#
# With a display the program runs in the user's own Wine prefix
# ($WINEPREFIX or ~/.wine) and keeps its vexaw.ini and vexa-shortcuts.dat in
# $VEXA_WORKDIR (default out/run).
set -uo pipefail
. "$(dirname "$0")/lib.sh"

headless=0
shot=$E2E_ROOT/out/vexaw-demo.png
if [ "${1:-}" = "--headless" ]; then
  headless=1
  [ -n "${2:-}" ] && shot=$2
elif [ -z "${DISPLAY:-}" ] || ! xdotool getmouselocation >/dev/null 2>&1; then
  headless=1
fi

e2e_begin
e2e_need_packages
e2e_build

if [ $headless = 0 ]; then
  work=${VEXA_WORKDIR:-$E2E_ROOT/out/run}
  mkdir -p "$work"
  e2e_say "vexaw.exe: $E2E_EXE (working directory $work)"
  cd "$work" && WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" wine "$E2E_EXE"
  exit $?
fi

e2e_start_x
e2e_start_wine
work=$(e2e_work_dir)   # English, S D F / J K L, US/UK, Full mode
e2e_start_ready "$work" || e2e_fatal "vexaw.exe is not ready for typing"

sentence="Hello world, typed on six keys."
e2e_say "X display $DISPLAY, Wine prefix $WINEPREFIX"
e2e_say "typing \"$sentence\" as chords on S D F / J K L:"
e2e_chars "$sentence"
chords=()
for c in "${E2E_CHARS[@]}"; do
  if [[ $c =~ [A-Z] ]]; then
    chords+=(SHIFT "${c,,}")
    printf '  %-6s %s\n' SHIFT "$(e2e_pckeys "${E2E_CHORD[SHIFT]}")"
    c=${c,,}
  else
    chords+=("$c")
  fi
  printf '  %-6s %s\n' "\"$c\"" "$(e2e_pckeys "${E2E_CHORD[$c]}")"
done
e2e_play "${chords[@]}" || e2e_fatal "cannot play the chords"

got=$(probe_until 5 "$sentence" text)
echo "edit box:     $got"
echo "status bar:   $(probe status 0) | $(probe status 1) | $(probe status 2)"
mkdir -p "$(dirname "$shot")"
if e2e_screenshot "$shot"; then echo "screenshot:   $shot"; fi
e2e_stop
if [ "$got" = "$sentence" ]; then
  echo "the sentence arrived exactly"
else
  echo "the edit box does not hold the sentence"
  exit 1
fi
