#!/usr/bin/env bash
# Screenshots of the menus and of "follow the layout" under Wine, for the
# user guide: the Keyboard menu with its three PC keyboard choices (the
# one a first start on a German system chose is checked), the Help menu
# with the learning aids, and the window after a sentence with symbols and
# Finnish words was chorded into its box with "follow the layout".
#
#   tests/e2e/menu-shots.sh [DIR]    (default docs/)
#
# Writes desktop-menu-checks.png, desktop-help-menu.png and
# layout-follow.png into DIR. Uses the harness of run.sh (lib.sh).
set -uo pipefail
. "$(dirname "$0")/lib.sh"
out=$(cd "${1:-$E2E_ROOT/docs}" && pwd) || exit 1

e2e_session

# The main window's X window, its left and top edges.
window_at() {
  E2E_XWIN=$(e2e_xwin "$E2E_TITLE")
  [ -n "$E2E_XWIN" ] || e2e_fatal "no window \"$E2E_TITLE\""
  eval "$(xdotool getwindowgeometry --shell "$E2E_XWIN")"
  WX=$X
  WY=$Y
}
# Opens the menu whose title is $1 pixels from the window's left edge and
# takes the window with the menu under it.
menu_shot() {
  xdotool mousemove $((WX + $1)) $((WY + 32)) sleep 0.1 click 1
  sleep 0.8
  import -display "$DISPLAY" -window root -crop "380x400+$((WX - 10))+$((WY - 30))" +repage "$out/$2"
  # A second click on the title closes the menu (Esc would be the off switch).
  xdotool click 1
  sleep 0.3
}

# A first start on a German system: the Keyboard menu, then the Help menu.
d=$(mktemp -d "$E2E_TMP/work.XXXXXX")
e2e_spawn "$d" LC_ALL=de_DE.UTF-8
probe box "Running this program first time..." 10 >/dev/null || e2e_fatal "no first-start box"
probe dismiss "Running this program first time..."
probe wait 20 || e2e_fatal "no window after the box"
e2e_focus_edit || e2e_fatal "cannot focus the edit box"
window_at
menu_shot 133 desktop-menu-checks.png
menu_shot 218 desktop-help-menu.png

# The sentence and Finnish words typed into the box with the setting.
e2e_focus_edit || e2e_fatal "cannot focus the edit box"
probe command 1052
e2e_text_chords "Hello, world! 1+2=3? (a/b) \"q\" 50% #1 @home " || e2e_fatal "no chords"
e2e_play "${E2E_CHARS[@]}"
probe command 1053
e2e_text_chords "Hyvää yötä, Åke! Näkemiin." || e2e_fatal "no chords"
e2e_play "${E2E_CHARS[@]}"
sleep 1
e2e_screenshot "$out/layout-follow.png"
e2e_stop
echo "screenshots in $out"
