#!/usr/bin/env bash
# End-to-end tests: the real vexaw.exe under Wine on a private X server,
# typed on with real key timing through the X server, watched from outside
# by vexaprobe.exe (edit box text, status bar, message boxes, pointer).
#
#   tests/e2e/run.sh [CASE...]     all cases, or only the ones named
#
# Prints one line per case and "N passed, N failed"; exit status 1 when a
# case failed or the harness could not start Wine or the X server.
# VEXA_E2E_JOBS=N runs N cases at a time, each runner on an X server and a
# Wine prefix of its own (default 1: one after another).
set -uo pipefail
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/cases.sh"

# Waits for the edit box to hold exactly $1 (the probe's escaped form), then
# looks again a little later, so that late extra characters are caught.
expect_text() {
  local got
  got=$(probe_until "${2:-5}" "$1" text)
  if [ "$got" = "$1" ]; then
    sleep 0.4
    got=$(probe text)
  fi
  expect "edit box" "$got" "$1"
}

# ---------------------------------------------------------------- the cases

# A sentence in key set 1, Full mode, one chord at a time with the next
# chord often pressed before the previous one is let go: exactly the
# sentence arrives, and none of the chord keys' own letters.
case_sentence() {
  local d
  d=$(e2e_work_dir)
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  expect_status 0 " PC kbd: US/UK"
  expect_status 1 " Lang: English"
  expect_status 2 "Input: QWERTY Full"
  # "~" rolls a chord into the previous one (keys of the two never shared).
  e2e_play t h e " " q u i ~c ~k " " b r o ~w n " " f ~o x " " \
    j u m p s " " o v ~e ~r " " t h e " " l a ~z y " " d ~o ~g .
  expect_text "the quick brown fox jumps over the lazy dog."
}

# Simple mode types each chord at its first release, from inside the hook
# callback (the hook is taken out and put back there).
case_simple() {
  local d
  d=$(e2e_work_dir 1 1 1 1)
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  expect_status 2 "Input: QWERTY Simple"
  e2e_play s i m p l e " " m o d e
  expect_text "simple mode"
}

# Two chords rolled into one another make a Quickword: hyphen then b is
# "herself ", a then full stop is "around ".
case_quickword() {
  local d
  d=$(e2e_work_dir)
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  e2e_play - ~b
  expect_text "herself "
  e2e_play a ~.
  expect_text "herself around "
}

# Any other key switches chord input off and reaches the edit box; the
# chord keys then type their own letters; Esc switches chord input back on.
case_offswitch() {
  local d
  d=$(e2e_work_dir)
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  e2e_keys key --delay 80 x
  expect_text "x"
  expect_status 0 "   VEXA is OFF   "
  expect_status 1 "  Press Esc key! "
  e2e_keys key --delay 80 f j
  expect_text "xfj"
  e2e_keys key --delay 80 Escape
  expect_status 0 " PC kbd: US/UK"
  expect_status 1 " Lang: English"
  e2e_play a b
  expect_text "xfjab"
}

# The SHIFT chord (B+E) capitalises the next letter only.
case_shift() {
  local d
  d=$(e2e_work_dir)
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  e2e_play SHIFT
  expect_status 0 " Shift: SHIFT   "
  e2e_play v v
  expect_text "Vv"
  expect_status 0 " PC kbd: US/UK"
}

# The robot button injects F, D and J together: the program's own hook
# reads them back as the chord A+B+D and types p.
case_robot() {
  local d
  d=$(e2e_work_dir)
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  probe command 1089
  expect_text "p"
  probe command 1089
  expect_text "pp"
}

# SHIFT then the 123 chord turns the chords into pointer moves: A+B+D goes
# 93 up and left, C+E+F 93 down and right, B+C+D+E+F 132 down; the 123
# chord leaves the mouse mode.
case_mouse() {
  local d
  d=$(e2e_work_dir)
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  e2e_play SHIFT 123
  expect_status 0 "Mode: VEXA Mouse "
  probe setcursor 600 500
  local p
  p=$(probe cursor)
  expect "pointer before" "$p" "600 500"
  e2e_play p
  p=$(probe_until 3 "507 407" cursor)
  expect "pointer after A+B+D" "$p" "507 407"
  e2e_play n
  p=$(probe_until 3 "600 500" cursor)
  expect "pointer after C+E+F" "$p" "600 500"
  E2E_CHORD[down132]=BCDEF
  e2e_play down132
  p=$(probe_until 3 "600 632" cursor)
  expect "pointer after B+C+D+E+F" "$p" "600 632"
  local x
  x=$(xdotool getmouselocation 2>/dev/null | sed -n 's/^x:\([0-9]*\) y:\([0-9]*\).*/\1 \2/p')
  expect "X pointer" "$x" "600 632"
  e2e_play 123
  expect_status 0 " PC kbd: US/UK"
  expect_text ""
}

# serial_link: a socat pty pair, one end for irkbd ($E2E_TMP/irkbd-tty),
# the other linked as COM5 in the prefix; socat's pid in SERIAL_LINK. False
# when socat made no pair.
serial_link() {
  socat pty,raw,echo=0,link="$E2E_TMP/irkbd-tty" pty,raw,echo=0,link="$E2E_TMP/com5-tty" \
    >>"$E2E_TMP/socat.log" 2>&1 &
  SERIAL_LINK=$!
  E2E_PIDS+=("$SERIAL_LINK")
  CASE_PIDS+=("$SERIAL_LINK")
  local i
  for i in $(seq 50); do [ -e "$E2E_TMP/com5-tty" ] && break; sleep 0.1; done
  [ -e "$E2E_TMP/com5-tty" ] || return 1
  ln -sfn "$(readlink -f "$E2E_TMP/com5-tty")" "$WINEPREFIX/dosdevices/com5"
}

# Serial input: a socat pty pair linked as COM5, irkbd playing the infrared
# keyboard: key codes first, then key-state reports.
case_serial() {
  if ! e2e_build_irkbd; then
    fail "irkbd cannot be built"
    return
  fi
  local d
  d=$(e2e_work_dir)
  serial_link || { fail "socat made no pty pair"; return; }
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  probe command 1035
  expect_status 2 "Input: COM5 Full mode"
  local boxes
  boxes=$(probe boxes)
  expect "message boxes" "$boxes" ""
  "$E2E_IRKBD" --baud "$E2E_TMP/irkbd-tty" --text "key codes " || fail "irkbd --text failed"
  expect_text "key codes "
  "$E2E_IRKBD" --baud "$E2E_TMP/irkbd-tty" --chords "and Chords" || fail "irkbd --chords failed"
  expect_text "key codes and Chords"
  # Back to the PC keyboard: the port is closed and the hook is back.
  probe command 1039
  local box
  box=$(probe box "QWERTY Full Mode" 5) || fail "no \"QWERTY Full Mode\" box"
  probe dismiss "QWERTY Full Mode"
  expect_status 2 "Input: QWERTY Full mode"
  e2e_focus_edit
  e2e_play o k
  expect_text "ok"
}

# A port that does not exist: the error box captioned with the port name,
# then "No input selected!" in the status bar.
case_noport() {
  local d
  d=$(e2e_work_dir)
  rm -f "$WINEPREFIX/dosdevices/com7"
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  if [ -e "$WINEPREFIX/dosdevices/com7" ]; then
    fail "this machine has a COM7 ($(readlink "$WINEPREFIX/dosdevices/com7")); cannot test a missing port"
    return
  fi
  probe command 1037
  local box
  box=$(probe box COM7 5) || { fail "no message box captioned COM7"; return; }
  expect "error box" "$box" 'THIS PORT CANNOT BE OPENED !\n\nIt may be used by an other application.'
  probe dismiss COM7
  expect_status 2 "Input: No input selected! Full mode"
  expect "icon's picture" "$(tray_picture_until 3 no-input)" no-input
  # No input is selected: the chord keys type as ordinary keys, and the
  # icon says so too; a key set brings the chords back.
  expect "tooltip" "$(tip_until 5 "vexaw — No input selected!")" "vexaw — No input selected!"
  e2e_focus_edit || { fail "the edit box cannot be focused"; return; }
  e2e_keys key --delay 80 s d f j k l
  expect "edit box" "$(probe_until 5 sdfjkl text)" "sdfjkl"
  probe command 1039
  probe box "QWERTY Full Mode" 5 >/dev/null && probe dismiss "QWERTY Full Mode"
  expect_status 2 "Input: QWERTY Full mode"
  e2e_focus_edit || { fail "the edit box cannot be focused"; return; }
  e2e_play a
  expect "edit box after the key set" "$(probe_until 5 a text)" "a"
}

# Exit writes vexaw.ini; the next start reads it back. The first start has
# no file: the first-run box and, on a Finnish system, FIN/SWE and Finnish.
case_settings() {
  local d
  d=$(mktemp -d "$E2E_TMP/work.XXXXXX")
  e2e_spawn "$d" LC_ALL=fi_FI.UTF-8
  local box
  box=$(probe box "Running this program first time..." 5) || { fail "no first-run box"; return; }
  expect "first-run box" "$box" "File vexaw.ini for parameters will be created at exit.\\n\\nWhile chord input is on, G and H are the left and right mouse buttons in key set 1 (S D F / J K L). To type g and h with them, choose Keyboard > G and H type g and h.\\n\\nCtrl+Alt+Space switches chord input off and on, from any program."
  probe dismiss "Running this program first time..."
  probe wait 20 || { fail "no window after the first-run box"; return; }
  expect_status 0 " PC kbd: FIN/SWE"
  expect_status 1 " Lang: Finnish"
  expect_status 2 "Input: QWERTY Full mode"
  # US/UK keyboard (its box, and English with it), then Swedish, then the
  # numeric keypad key set.
  probe command 1051
  probe box "VEXA - PC kbd layout" 5 >/dev/null || fail "no PC kbd layout box"
  probe dismiss "VEXA - PC kbd layout"
  expect_status 0 " PC kbd: US/UK"
  probe command 1054
  expect_status 1 " Lang: Swedish"
  probe command 1041
  probe box "NumPad Full Mode" 5 >/dev/null || fail "no NumPad box"
  probe dismiss "NumPad Full Mode"
  expect_status 2 "Input: NumPad 789 123"
  probe command 1000
  probe gone 10 || fail "the window stays after Exit"
  local i
  for i in $(seq 50); do kill -0 "$E2E_VEXAW_PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$E2E_VEXAW_PID" 2>/dev/null && fail "the process stays after Exit"
  e2e_stop
  if [ ! -f "$d/vexaw.ini" ]; then
    fail "Exit wrote no vexaw.ini"
    return
  fi
  local v
  v=$(tr -s ' \r\n\t' '\n' <"$d/vexaw.ini" | sed -n '2p;6p;7p;8p' | tr '\n' ' ')
  expect "vexaw.ini port, language, key set, PC keyboard" "$v" "COM1 3 5 1 "
  expect "vexaw.ini values" "$(tr -s ' \r\n\t' '\n' <"$d/vexaw.ini" | grep -c .)" 34
  # The second start reads it: no first-run box, the same choices.
  e2e_launch "$d" || { fail "vexaw did not start again"; return; }
  sleep 0.5
  expect "message boxes at the second start" "$(probe boxes)" ""
  expect_status 0 " PC kbd: US/UK"
  expect_status 1 " Lang: Swedish"
  expect_status 2 "Input: NumPad 789123"
}

# Typing into another application: Wine's notepad has the focus, and the
# chords and a Quickword arrive there, none in the program's own box.
case_notepad() {
  local d
  d=$(e2e_work_dir)
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  e2e_start_notepad "$d" || { fail "notepad did not open"; return; }
  e2e_play h e l l o " " w o r l d " " - ~b
  local got
  got=$(probe_until 5 "hello world herself " apptext "$NOTEPAD_TITLE")
  expect "notepad text" "$got" "hello world herself "
  [ -z "${VEXA_E2E_SHOTS:-}" ] || import -display "$DISPLAY" -window root "$VEXA_E2E_SHOTS/notepad.png"
  expect "vexaw's own edit box" "$(probe text)" ""
}

# A key of the next chord pressed while the program types a long Quickword
# into another application is read as a chord key, never typed as a
# letter: the hook stays in place while the program types. A second
# keyboard hook (vexaprobe slowoutput) holds each injected event up for
# 10 ms, so that the output of "intercontinental " (34 events) lasts long
# enough to press a key inside it; the key is let go shortly after the
# output has ended, as a typist would. Its hold counts from the end of the
# output, and a hold past the repeat delay arms the repeat and types
# nothing at the release: a fixed hold from the press would let Wine's
# late delivery of the release (0.7 s seen) decide the result.
case_keyduringoutput() {
  local d
  d=$(e2e_work_dir)
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  e2e_start_notepad "$d" || { fail "notepad did not open"; return; }
  local p=$E2E_TMP/slow
  rm -rf "$p" && mkdir -p "$p"
  (cd "$p" && exec wine "$E2E_PROBE_EXE" slowoutput 10 15) >/dev/null 2>>"$E2E_TMP/probe.log" &
  E2E_PIDS+=($!)
  CASE_PIDS+=($!)
  local i
  for i in $(seq 100); do [ -e "$p/hooked" ] && break; sleep 0.05; done
  [ -e "$p/hooked" ] || { fail "the probe's hook is not in place"; return; }
  e2e_play SHIFT ~c &
  local play=$!
  for i in $(seq 200); do [ -e "$p/output" ] && break; sleep 0.01; done
  [ -e "$p/output" ] || { fail "no output of the program's seen"; wait $play; return; }
  # F is chord key A: pressed while the word goes out.
  e2e_keys sleep 0.05 keydown f
  for i in $(seq 300); do [ -e "$p/ended" ] && break; sleep 0.01; done
  [ -e "$p/ended" ] || fail "the program's output did not end"
  e2e_keys sleep 0.1 keyup f
  wait $play
  local got
  got=$(probe_until 8 "intercontinental a" apptext "$NOTEPAD_TITLE")
  expect "notepad text" "$got" "intercontinental a"
}

# A serial link pulled while the infrared keyboard reports a key held: the
# key's auto-repeat stops with the link, nothing more is typed.
case_seriallost() {
  if ! e2e_build_irkbd; then
    fail "irkbd cannot be built"
    return
  fi
  local d
  d=$(e2e_work_dir)
  serial_link || { fail "socat made no pty pair"; return; }
  local socat=$SERIAL_LINK
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  probe command 1035
  expect_status 2 "Input: COM5 Full mode"
  # Chord-state mode, then chord key A reported held (byte 64 + 1).
  printf '\300\101' >"$E2E_TMP/irkbd-tty"
  # Held past the repeat delays: a repeats.
  local got
  sleep 2.5
  got=$(probe text)
  [ "${#got}" -ge 3 ] || { fail "the held key does not repeat: \"$got\""; return; }
  kill "$socat" 2>/dev/null
  wait "$socat" 2>/dev/null
  sleep 0.5
  local at_loss
  at_loss=$(probe text)
  sleep 3
  expect "text after the link went" "$(probe text)" "$at_loss"
}


# A serial link pulled while nobody types (the program asleep, waiting for
# the port's next byte or a message): it is noticed all the same, the
# icon shows that no input is left; typing resumes on a port opened anew.
case_seriallostatrest() {
  if ! e2e_build_irkbd; then
    fail "irkbd cannot be built"
    return
  fi
  local d
  d=$(e2e_work_dir)
  serial_link || { fail "socat made no pty pair"; return; }
  local socat=$SERIAL_LINK
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  probe command 1035
  expect_status 2 "Input: COM5 Full mode"
  "$E2E_IRKBD" --baud "$E2E_TMP/irkbd-tty" --text "before " || fail "irkbd --text failed"
  expect_text "before "
  expect "picture with the port" "$(tray_picture_until 3 on)" on
  # at rest for a while, then the link goes
  sleep 1
  kill "$socat" 2>/dev/null
  wait "$socat" 2>/dev/null
  expect "picture after the link went" "$(tray_picture_until 3 no-input)" no-input
  # a new link, the port chosen again: its bytes type
  serial_link || { fail "socat made no second pty pair"; return; }
  probe command 1035
  expect "picture with the new port" "$(tray_picture_until 3 on)" on
  "$E2E_IRKBD" --baud "$E2E_TMP/irkbd-tty" --text "after" || fail "irkbd --text failed"
  expect_text "before after"
}

# Both files the program writes replace the old ones in one step (a rename
# over them, never a removal first or a rewrite in place), through
# temporary files made anew: links planted under the temporary names are
# removed, the files they point to never touched.
case_filesreplaced() {
  command -v python3 >/dev/null || { fail "no python3 for the directory watch"; return; }
  local d
  d=$(e2e_work_dir)
  printf 'old\r\n' >"$d/vexa-shortcuts.dat"
  printf 'outside one\n' >"$E2E_TMP/outside1"
  printf 'outside two\n' >"$E2E_TMP/outside2"
  ln -s "$E2E_TMP/outside1" "$d/vexa-shortcuts.dat.tmp"
  ln -s "$E2E_TMP/outside2" "$d/vexaw.ini.tmp"
  python3 "$E2E_ROOT/tests/e2e/dirwatch.py" "$d" >"$E2E_TMP/dirwatch.log" 2>&1 &
  local watch=$!
  E2E_PIDS+=("$watch")
  CASE_PIDS+=("$watch")
  local i
  for i in $(seq 50); do grep -q ready "$E2E_TMP/dirwatch.log" 2>/dev/null && break; sleep 0.1; done
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  probe command 1054
  expect_status 1 " Lang: Swedish"
  e2e_stop
  sleep 0.3
  kill "$watch" 2>/dev/null
  wait "$watch" 2>/dev/null
  local name
  for name in vexa-shortcuts.dat vexaw.ini; do
    expect "what happened to $name" \
      "$(awk -v n="$name" '$2 == n && $1 != "closed" {print $1}' "$E2E_TMP/dirwatch.log" |
        sort -u | tr '\n' ' ')" \
      "moved_to "
    [ -e "$d/$name.tmp" ] || [ -L "$d/$name.tmp" ] && fail "$name.tmp is left"
  done
  expect "vexa-shortcuts.dat" "$(head -c 3 "$d/vexa-shortcuts.dat")" ".a|"
  expect "vexaw.ini language" "$(tr -s ' \r\n\t' '\n' <"$d/vexaw.ini" | sed -n 6p)" 3
  expect "file behind the first link" "$(cat "$E2E_TMP/outside1")" "outside one"
  expect "file behind the second link" "$(cat "$E2E_TMP/outside2")" "outside two"
}

# The edit boxes as the probe lists them, large ones (at least 100 pixels
# high) or small ones: "shown|hidden TEXT" per box.
edit_boxes() {
  probe editlist | awk -v want="$1" '{
    split($2, wh, "x"); large = wh[2] + 0 >= 100
    if ((want == "large") != large) next
    text = $0; for (i = 1; i <= 4; i++) sub(/^[^ ]* /, "", text)
    print $1 " " text }'
}

# boxes_until SECS WANT KIND: edit_boxes KIND until it prints WANT, for at
# most SECS seconds; prints the last answer.
boxes_until() { until_equal "$1" "$2" edit_boxes "$3"; }

# The MONITOR command raises one large edit box; giving it again brings the
# same box back with what was typed into it, never a second box.
case_onelargebox() {
  local d
  d=$(e2e_work_dir)
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  probe command 1011
  local got
  got=$(boxes_until 3 "shown Click here and type on SDF/JKL" large)
  expect "large boxes after MONITOR" "$got" "shown Click here and type on SDF/JKL"
  local x y
  read -r x y < <(probe editlist | awk '{split($2, wh, "x"); if (wh[2] + 0 >= 100) print $3, $4}')
  [ -n "$y" ] || { fail "no large box to click"; return; }
  xdotool mousemove "$x" "$y" sleep 0.05 click 1
  sleep 0.3
  e2e_play h e l l o
  got=$(boxes_until 5 "shown hello" large)
  expect "large box after typing" "$got" "shown hello"
  probe command 1010
  got=$(boxes_until 3 "hidden hello" large)
  expect "large box in the DRIVER view" "$got" "hidden hello"
  probe command 1011
  got=$(boxes_until 3 "shown hello" large)
  expect "large boxes after MONITOR again" "$got" "shown hello"
  expect "edit boxes in all" "$(probe edits)" 2
}

# Text typed into the small edit box stays readable when the view changes:
# in the DRIVER view and with a chart shown the box is still on view, with
# the same text.
case_smallboxkept() {
  local d
  d=$(e2e_work_dir)
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  e2e_play s m a l l
  local got
  got=$(boxes_until 5 "shown small" small)
  expect "small box after typing" "$got" "shown small"
  probe command 1010
  got=$(boxes_until 3 "shown small" small)
  expect "small box in the DRIVER view" "$got" "shown small"
  expect "large boxes on view" "$(edit_boxes large | grep -c '^shown')" 0
  probe command 1021
  got=$(boxes_until 3 "shown small" small)
  expect "small box with the letters chart" "$got" "shown small"
  # Typing goes on into the same box where it now stands (a click in its
  # middle puts the caret after the short text).
  local x y
  read -r x y < <(probe editlist | awk '{split($2, wh, "x"); if (wh[2] + 0 < 100 && $1 == "shown") print $3, $4}')
  [ -n "$y" ] || { fail "no small box to click"; return; }
  xdotool mousemove "$x" "$y" sleep 0.05 click 1
  sleep 0.3
  e2e_play " " b o x
  got=$(boxes_until 5 "shown small box" small)
  expect "small box after typing on" "$got" "shown small box"
}

# The screen point of the program's icon in Wine's notification area (the
# tray window without a desktop: a caption, then the icons from the left).
tray_icon_point() {
  local w
  w=$(xdotool search --name "^Wine System Tray\$" 2>/dev/null | head -1)
  [ -n "$w" ] || return 1
  eval "$(xdotool getwindowgeometry --shell "$w")"
  # shellcheck disable=SC2153  # X Y HEIGHT come from xdotool
  printf '%s %s\n' $((X + 12)) $((Y + HEIGHT - 15))
}

# The picture of the program's icon, as the notification area shows it:
# "on", "off", "mouse", "no-input" (from the mean colour of its middle: a
# green, grey, violet or red key cap), or "unknown".
tray_picture() {
  local w x y
  w=$(xdotool search --name "^Wine System Tray\$" 2>/dev/null | head -1)
  [ -n "$w" ] || { echo unknown; return; }
  read -r x y < <(tray_icon_point) || { echo unknown; return; }
  # above another program's window that may lie over it (no focus change)
  xdotool windowraise "$w" 2>/dev/null
  import -display "$DISPLAY" -window root png:- 2>/dev/null |
    convert - -crop "10x10+$((x - 5))+$((y - 5))" +repage -scale '1x1!' -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' | head -1 |
    awk '{ r = $1; g = $2; b = $3;
      if (g > r + 40 && g > b + 30) print "on";
      else if (r > g + 80 && r > b + 80) print "no-input";
      else if (b > g + 50 && r > g + 20) print "mouse";
      else if (r - g < 20 && g - r < 20 && g - b < 20 && b - g < 20) print "off";
      else print "unknown" }'
}

# tray_picture_until SECS WANT: the icon's picture until it is WANT.
tray_picture_until() { until_equal "$1" "$2" tray_picture; }

# The program's tooltip texts in the notification area.
vexaw_tips() { probe tips | grep '^vexaw'; }

# tip_until SECS WANT: the tooltip texts until one of them is WANT.
tip_until() { until_equal "$1" "$2" vexaw_tips; }

# The notification-area icon: its tooltip names the input and whether chord
# input is on, and follows a change; a click on it hides the window, the
# icon menu's "Show window" brings it back.
case_trayicon() {
  local d
  d=$(e2e_work_dir)
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  expect "tooltip" "$(tip_until 5 "vexaw — QWERTY Full mode, chord input on")" \
    "vexaw — QWERTY Full mode, chord input on"
  expect "picture" "$(tray_picture_until 3 on)" on
  # Another key switches chord input off, Esc back on.
  e2e_keys key x
  expect "tooltip with chord input off" "$(tip_until 3 "vexaw — QWERTY Full mode, chord input off")" \
    "vexaw — QWERTY Full mode, chord input off"
  expect "picture with chord input off" "$(tray_picture_until 3 off)" off
  e2e_keys key Escape
  expect "tooltip with chord input on again" "$(tip_until 3 "vexaw — QWERTY Full mode, chord input on")" \
    "vexaw — QWERTY Full mode, chord input on"
  expect "picture with chord input on again" "$(tray_picture_until 3 on)" on
  # The mouse mode has a picture of its own.
  e2e_play SHIFT 123
  expect "picture in the mouse mode" "$(tray_picture_until 3 mouse)" mouse
  e2e_play 123
  expect "picture after the mouse mode" "$(tray_picture_until 3 on)" on
  local x y
  read -r x y < <(tray_icon_point) || { fail "no notification area"; return; }
  xdotool mousemove "$x" "$y" sleep 0.05 click 1
  probe gone 5 || fail "the window stays on view after a click on the icon"
  xdotool mousemove "$x" "$y" sleep 0.05 click 3
  local left top
  read -r left top _ < <(probe popup 5) || { fail "no icon menu"; return; }
  # "Show window" is the first item.
  xdotool mousemove $((left + 30)) $((top + 12)) sleep 0.05 click 1
  probe wait 5 || fail "the window is not back after the icon menu's Show window"
  # A click hides it again, the next one shows it.
  xdotool mousemove "$x" "$y" sleep 0.05 click 1
  probe gone 5 || fail "the window stays on view after a second click on the icon"
  xdotool mousemove "$x" "$y" sleep 0.05 click 1
  probe wait 5 || fail "the window is not back after a click on the icon"
}

# The state the device's light in the main window shows, as the screen
# shows it: "on", "off", "mouse", "no-input" or "unknown" (the colours of
# the icon's pictures). The light lies right of the word VEXA on the
# device's front; its place follows from the client area, as the program
# lays the picture out over it (toolbar 30 and status bar 22 pixels at
# 100 %, the picture 336 x 134 units kept in proportion, centred across).
device_light() {
  local place x y w h cw ch
  place=$(probe place) || { echo unknown; return; }
  read -r x y w h cw ch <<<"$place"
  local png
  png=$(mktemp --suffix=.png)
  e2e_screenshot "$png" || { rm -f "$png"; echo unknown; return; }
  awk -v w="$w" -v h="$h" -v cw="$cw" -v ch="$ch" 'BEGIN {
      b = (w - cw) / 2; top = h - ch - b; ph = ch - 30 - 22;
      k = cw / 336; if (ph / 134 < k) k = ph / 134;
      left = int((cw - 336 * k) / 2);
      printf "%d %d\n", b + left + 150.5 * k - 1, top + 30 + 104.5 * k - 1 }' |
    { read -r lx ly
      convert "$png" -crop "2x2+$lx+$ly" +repage -scale '1x1!' -depth 8 txt:- 2>/dev/null; } |
    sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' | head -1 |
    awk '{ r = $1; g = $2; b = $3;
      if (g > r + 40 && g > b + 30) print "on";
      else if (r > g + 80 && r > b + 80) print "no-input";
      else if (b > g + 50 && r > g + 20) print "mouse";
      else if (r < 200 && r - g < 20 && g - r < 20 && g - b < 20 && b - g < 20) print "off";
      else print "unknown" }'
  rm -f "$png"
}

# device_light_until SECS WANT: the light's state until it is WANT.
device_light_until() { until_equal "$1" "$2" device_light; }

# The light of the device in the main window shows what the icon shows:
# green while chord input is on, grey after the switch key, green again,
# violet in the mouse mode; in the DRIVER view (the device until a chart is
# chosen) grey and green with the switch key, red with no input selected;
# each change comes without the window being touched.
case_devicelight() {
  local d
  d=$(e2e_work_dir)
  rm -f "$WINEPREFIX/dosdevices/com7"
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  expect "light at start" "$(device_light_until 3 on)" on
  [ -z "${VEXA_E2E_SHOTS:-}" ] || e2e_screenshot "$VEXA_E2E_SHOTS/light-on.png"
  xdotool key ctrl+alt+space
  expect "light after the switch key" "$(device_light_until 3 off)" off
  expect "icon after the switch key" "$(tray_picture_until 3 off)" off
  [ -z "${VEXA_E2E_SHOTS:-}" ] || e2e_screenshot "$VEXA_E2E_SHOTS/light-off.png"
  xdotool key ctrl+alt+space
  expect "light after the second switch" "$(device_light_until 3 on)" on
  e2e_play SHIFT 123
  expect "light in the mouse mode" "$(device_light_until 3 mouse)" mouse
  [ -z "${VEXA_E2E_SHOTS:-}" ] || e2e_screenshot "$VEXA_E2E_SHOTS/light-mouse.png"
  e2e_play 123
  expect "light after the mouse mode" "$(device_light_until 3 on)" on
  # The DRIVER view shows the device too until a chart is chosen.
  probe command 1010
  expect "light in the DRIVER view" "$(device_light_until 3 on)" on
  [ -z "${VEXA_E2E_SHOTS:-}" ] || e2e_screenshot "$VEXA_E2E_SHOTS/light-driver-on.png"
  xdotool key ctrl+alt+space
  expect "light in the DRIVER view, off" "$(device_light_until 3 off)" off
  [ -z "${VEXA_E2E_SHOTS:-}" ] || e2e_screenshot "$VEXA_E2E_SHOTS/light-driver-off.png"
  xdotool key ctrl+alt+space
  expect "light in the DRIVER view, on" "$(device_light_until 3 on)" on
  probe command 1037
  probe box COM7 5 >/dev/null && probe dismiss COM7
  expect_status 2 "Input: No input selected! Full mode"
  expect "light with no input selected" "$(device_light_until 3 no-input)" no-input
  expect "icon with no input selected" "$(tray_picture_until 3 no-input)" no-input
  [ -z "${VEXA_E2E_SHOTS:-}" ] || e2e_screenshot "$VEXA_E2E_SHOTS/light-noinput.png"
}

# The program's main windows (visible or not), one line each.
main_windows() { probe windows | grep -c "class=VexawWindowClass title="; }

# A second start of vexaw while it runs hidden to its icon: the second
# program ends at once, the first window comes back in front, and there is
# still one window, one icon and one hook (a chord types once).
case_secondstart() {
  local d
  d=$(e2e_work_dir)
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  tip_until 5 "vexaw — QWERTY Full mode, chord input on" >/dev/null
  local x y
  read -r x y < <(tray_icon_point) || { fail "no notification area"; return; }
  xdotool mousemove "$x" "$y" sleep 0.05 click 1
  probe gone 5 || { fail "the window stays on view after a click on the icon"; return; }
  (cd "$d" && exec wine "$E2E_EXE") >>"$E2E_TMP/vexaw2.log" 2>&1 &
  local second=$! i
  E2E_PIDS+=("$second")
  for i in $(seq 100); do kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$second" 2>/dev/null; then
    fail "the second vexaw did not end"
  else
    wait "$second"
    expect "exit status of the second vexaw" "$?" 0
  fi
  e2e_forget "$second"
  probe wait 5 || fail "the first window did not come back"
  expect "window in front" "$(probe_until 5 "$E2E_TITLE" foreground)" "$E2E_TITLE"
  expect "main windows" "$(main_windows)" 1
  expect "icons" "$(vexaw_tips | wc -l)" 1
  e2e_focus_edit || { fail "cannot type into the window"; return; }
  e2e_play o n e
  expect_text "one"
}

# A quiet start: started with --hidden (as the installer's shortcut for the
# start at sign-in does), vexaw shows no window but its icon, with the
# picture of chord input on; a click on the icon brings the window. The
# first start ever (no vexaw.ini) shows the window and its box even so.
case_hiddenstart() {
  local d
  d=$(e2e_work_dir)
  (cd "$d" && exec wine "$E2E_EXE" --hidden) >>"$E2E_TMP/vexaw.log" 2>&1 &
  E2E_VEXAW_PID=$!
  E2E_PIDS+=("$E2E_VEXAW_PID")
  expect "tooltip" "$(tip_until 10 "vexaw — QWERTY Full mode, chord input on")" \
    "vexaw — QWERTY Full mode, chord input on"
  expect "picture" "$(tray_picture_until 3 on)" on
  probe gone 1 || fail "the window is on view"
  expect "message boxes" "$(probe boxes)" ""
  local x y
  read -r x y < <(tray_icon_point) || { fail "no notification area"; return; }
  xdotool mousemove "$x" "$y" sleep 0.05 click 1
  probe wait 5 || fail "the window did not come after a click on the icon"
  e2e_stop
  d=$(mktemp -d "$E2E_TMP/work.XXXXXX")
  (cd "$d" && exec wine "$E2E_EXE" --hidden) >>"$E2E_TMP/vexaw.log" 2>&1 &
  E2E_VEXAW_PID=$!
  E2E_PIDS+=("$E2E_VEXAW_PID")
  probe box "Running this program first time..." 10 >/dev/null ||
    { fail "no first-start box at the first start"; return; }
  probe dismiss "Running this program first time..."
  probe wait 5 || fail "the window did not come at the first start"
}

# Help > User guide: where the guide is not beside vexaw.exe (the build's
# folder), a box says where it belongs; beside it (a program folder as the
# zip makes it), it goes to the browser, and no box comes. Windows opens
# .html files with the browser; this prefix has no such entry, so the case
# makes one, and the browser is a script that notes what it was given.
case_userguide() {
  local d p box exe
  d=$(e2e_work_dir)
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  probe command 1065
  box=$(probe box "User guide" 5) || { fail "no box about the missing guide"; return; }
  exe=$(winepath -w "$(dirname "$E2E_EXE")/user-guide.html" 2>/dev/null)
  expect "box" "$box" "The user guide is not beside vexaw.exe, where it belongs:\\n\\n${exe//\\/\\\\}\\n\\nIt comes with vexaw, in the zip beside vexaw.exe and in the folder the installer puts vexaw in: take it from the release again. It is also docs/user-guide.md in vexaw's source."
  probe dismiss "User guide"
  e2e_stop
  p=$(mktemp -d "$E2E_TMP/program.XXXXXX")
  cp "$E2E_EXE" "$p/vexaw.exe"
  printf '<html><title>vexaw user guide</title></html>\n' >"$p/user-guide.html"
  mkdir "$p/bin"
  printf '#!/bin/sh\necho "$@" >"%s/shown"\n' "$p" >"$p/bin/xdg-open"
  chmod +x "$p/bin/xdg-open"
  wine reg add 'HKCR\.html' /ve /d htmlfile /f >/dev/null 2>&1
  exe=$E2E_EXE
  E2E_EXE=$p/vexaw.exe
  e2e_launch "$d" PATH="$p/bin:$PATH"
  E2E_EXE=$exe
  probe command 1065
  local i
  for i in $(seq 50); do [ -s "$p/shown" ] && break; sleep 0.1; done
  expect "what the browser was given" "$(cat "$p/shown" 2>/dev/null)" "file://$p/user-guide.html"
  expect "message boxes" "$(probe boxes)" ""
}

# Plain words typed on the ordinary keys after chords, into notepad: the
# first letter switches chord input off and every key then types its own
# letter, as the user guide says ("quick stop fish" once came out as
# "quick ctop aish"). After chords alone, after the Enter chord with words
# typed fast (keys overlapping), and with the hint line on screen; the icon
# shows chord input off each time.
case_plainwords() {
  local d
  d=$(e2e_work_dir)
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  e2e_start_notepad "$d" || { fail "notepad did not open"; return; }
  e2e_play h e l l o " "
  xdotool type --delay 60 "quick stop fish"
  expect "notepad after chords" "$(probe_until 5 "hello quick stop fish" apptext "$NOTEPAD_TITLE")" \
    "hello quick stop fish"
  expect "picture after the words" "$(tray_picture_until 3 off)" off
  xdotool key Escape
  e2e_play " " o k ENTER
  xdotool type --delay 12 "quick stop fish"
  expect "notepad after Enter" "$(probe_until 5 "hello quick stop fish ok\\r\\nquick stop fish" apptext "$NOTEPAD_TITLE")" \
    "hello quick stop fish ok\\r\\nquick stop fish"
  probe command 1064
  xdotool windowfocus --sync "$NOTEPAD_XWIN" 2>/dev/null
  xdotool key Escape
  e2e_play " " t h e n " "
  xdotool type --delay 60 "quick stop fish"
  expect "notepad with the hint line" \
    "$(probe_until 5 "hello quick stop fish ok\\r\\nquick stop fish then quick stop fish" apptext "$NOTEPAD_TITLE")" \
    "hello quick stop fish ok\\r\\nquick stop fish then quick stop fish"
  expect "picture at the end" "$(tray_picture_until 3 off)" off
}

# G and H of key set 1 in notepad, with chord input on: at first the mouse
# buttons (H opens notepad's context menu, and "hello" loses its h); with
# Keyboard > G and H type g and h they are letters, and "hello" arrives.
case_ghletters() {
  local d
  d=$(e2e_work_dir)
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  e2e_start_notepad "$d" || { fail "notepad did not open"; return; }
  xdotool mousemove 400 300
  xdotool key --delay 80 h
  probe popup 3 >/dev/null || fail "H did not click the right button (no context menu)"
  xdotool key Escape
  sleep 0.3
  probe command 1058
  xdotool windowfocus --sync "$NOTEPAD_XWIN" 2>/dev/null
  xdotool key Escape
  xdotool type --delay 60 "hello"
  expect "notepad" "$(probe_until 5 "hello" apptext "$NOTEPAD_TITLE")" "hello"
  expect "options file" "$(tr -d '\r' <"$d/vexaw-options.ini" | grep '^gh-letters=')" "gh-letters=1"
}

# The switch key, Ctrl+Alt+Space, from notepad: chord input off (the icon
# turns grey), plain words typed, on again (green), chords typed; Space
# never arrives, nor anything of the combination.
case_switchkey() {
  local d
  d=$(e2e_work_dir)
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  e2e_start_notepad "$d" || { fail "notepad did not open"; return; }
  e2e_play a b
  expect "picture before" "$(tray_picture_until 3 on)" on
  xdotool key ctrl+alt+space
  expect "picture after the switch key" "$(tray_picture_until 3 off)" off
  expect "tooltip after the switch key" "$(tip_until 3 "vexaw — QWERTY Full mode, chord input off")" \
    "vexaw — QWERTY Full mode, chord input off"
  xdotool type --delay 60 "fjsdkl"
  xdotool key ctrl+alt+space
  expect "picture after the second switch" "$(tray_picture_until 3 on)" on
  e2e_play c d
  expect "notepad" "$(probe_until 5 "abfjsdklcd" apptext "$NOTEPAD_TITLE")" "abfjsdklcd"
  expect "vexaw's own edit box" "$(probe text)" ""
}

# ------------------------------------------------- following the layout

# A first start (no vexaw.ini) in a locale: the first-start box, then the
# PC keyboard setting and the language that fit the layout and the language
# Windows reports (German, whose Quickwords are placeholders, gives way to
# English), in the status bar and in the vexaw.ini written at exit.
# Each locale twice: with LANG (the locale compiled for the run, LOCPATH)
# and with LC_ALL alone (Wine takes it even where the system lacks the
# locale).
case_firststart() {
  e2e_locales en_US fi_FI de_DE fr_FR || { fail "cannot make the locales"; return; }
  local spec loc kbd lang lines how d v
  for spec in "en_US| PC kbd: US/UK| Lang: English|1 1" "fi_FI| PC kbd: FIN/SWE| Lang: Finnish|2 2" \
    "de_DE| PC kbd: AUTO| Lang: English|1 5" "fr_FR| PC kbd: AUTO| Lang: English|1 5"; do
    IFS='|' read -r loc kbd lang lines <<<"$spec"
    for how in LANG LC_ALL; do
      d=$(mktemp -d "$E2E_TMP/work.XXXXXX")
      if [ $how = LANG ]; then
        e2e_spawn "$d" LOCPATH="$E2E_LOCALES" LANG="$loc.UTF-8"
      else
        e2e_spawn "$d" LC_ALL="$loc.UTF-8"
      fi
      probe box "Running this program first time..." 10 >/dev/null ||
        { fail "$how=$loc: no first-start box"; e2e_stop; continue; }
      probe dismiss "Running this program first time..."
      probe wait 20 || { fail "$how=$loc: no window after the box"; e2e_stop; continue; }
      expect "$how=$loc status part 0" "$(probe_until 3 "$kbd" status 0)" "$kbd"
      expect "$how=$loc status part 1" "$(probe_until 3 "$lang" status 1)" "$lang"
      e2e_stop
      v=$(tr -s ' \r\n\t' '\n' <"$d/vexaw.ini" 2>/dev/null | sed -n '6p;8p' | tr '\n' ' ')
      expect "$how=$loc vexaw.ini language and PC keyboard" "$v" "$lines "
    done
  done
}

# The sentence and the Finnish words of the follow-the-layout checks, and
# what arrives: the sentence, the words, then the acute accent of the
# symbols plane and e, which Wine's layouts (no dead keys) get as é.
FOLLOW_SENTENCE='Hello, world! 1+2=3? (a/b) "q" 50% #1 @home'
FOLLOW_FINNISH='Hyvää yötä, Åke! Näkemiin.'
FOLLOW_TEXT="$FOLLOW_SENTENCE $FOLLOW_FINNISH é"

# Chords the sentence in English, then the Finnish words in Finnish.
play_follow_texts() {
  probe command 1052
  e2e_text_chords "$FOLLOW_SENTENCE " || return 1
  e2e_play "${E2E_CHARS[@]}" || return 1
  probe command 1053
  e2e_text_chords "$FOLLOW_FINNISH " || return 1
  e2e_play "${E2E_CHARS[@]}" SYMB =ABEF e
}

# "Follow the layout" in the program's own edit box, on a German system: a
# first start there chooses it, and the sentence with digits, punctuation
# and symbols and the Finnish words with a-umlaut, o-umlaut and a-ring
# arrive exactly.
case_followedit() {
  local d
  d=$(mktemp -d "$E2E_TMP/work.XXXXXX")
  e2e_spawn "$d" LC_ALL=de_DE.UTF-8
  probe box "Running this program first time..." 10 >/dev/null || { fail "no first-start box"; return; }
  probe dismiss "Running this program first time..."
  probe wait 20 || { fail "no window after the box"; return; }
  expect_status 0 " PC kbd: AUTO"
  e2e_focus_edit || { fail "cannot focus the edit box"; return; }
  play_follow_texts || { fail "cannot play the chords"; return; }
  expect_text "$FOLLOW_TEXT" 10
  [ -z "${VEXA_E2E_SHOTS:-}" ] || e2e_screenshot "$VEXA_E2E_SHOTS/follow-edit.png"
}

# The same into Wine's notepad, which has the focus (and the German
# layout): everything arrives there, nothing in vexaw's own box.
case_follownotepad() {
  local d
  d=$(e2e_work_dir 1 1 5)
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  expect_status 0 " PC kbd: AUTO"
  e2e_start_notepad "$d" LC_ALL=de_DE.UTF-8 || { fail "notepad did not open"; return; }
  play_follow_texts || { fail "cannot play the chords"; return; }
  local want=$FOLLOW_TEXT got
  got=$(probe_until 10 "$want" apptext "$NOTEPAD_TITLE")
  expect "notepad text" "$got" "$want"
  [ -z "${VEXA_E2E_SHOTS:-}" ] || import -display "$DISPLAY" -window root "$VEXA_E2E_SHOTS/follow-notepad.png"
  expect "vexaw's own edit box" "$(probe text)" ""
}


# ------------------------------------------------------- learning windows

LOOKUP_TITLE="VEXA Chord lookup"
PRACTICE_TITLE="VEXA Practice"
HINT_TITLE="VEXA Hint"
SPEED_TITLE="VEXA Speed test"

# The lines of a learning window's panel, one a line (the probe writes its
# line ends as \n).
learn_lines() { probe learn "$1" | sed 's/\\n/\n/g'; }

# Opens a learning window by its Help menu command $1 and checks that the
# window titled $2 comes, in front (it has the keyboard focus).
open_learn() {
  probe command "$1"
  wait_learn "$2" || { fail "no window \"$2\""; return 1; }
  expect "window in front" "$(probe_until 3 "$2" foreground)" "$2"
}

# Waits up to $2 seconds for the learning window titled $1.
wait_learn() {
  local i
  for i in $(seq $((${2:-5} * 5))); do
    probe learn "$1" >/dev/null 2>&1 && return 0
    sleep 0.2
  done
  return 1
}

# How many of the lines given the lookup's panel has.
lookup_has() {
  local lines line n=0
  lines=$(learn_lines "$LOOKUP_TITLE")
  for line in "$@"; do printf '%s\n' "$lines" | grep -qxF "$line" && n=$((n + 1)); done
  echo "$n"
}

# Help > Lookup chords: the window opens in front with the focus in its edit
# box; "th" typed there as chords lists the words that begin with it with
# their chords; nothing reaches vexaw's own box; the Esc chord closes it.
case_lookup() {
  local d
  d=$(e2e_work_dir)
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  open_learn 1062 "$LOOKUP_TITLE" || return
  e2e_play t h
  expect "lookup box" "$(probe_until 5 th learnedit "$LOOKUP_TITLE")" "th"
  local lines line want=("the  the (A+C+E, keys F+S+K)  word chord"
    "then  the (A+C+E, keys F+S+K) rolled into Down (C+F, keys S+L)  Quickword"
    "there  ! (C+D, keys S+J) rolled into the (A+C+E, keys F+S+K)  Quickword"
    "this  th (A+C, keys F+S) rolled into - (A+E, keys F+K)  Quickword")
  # the panel answers the box when the program has looked the text up
  until_equal 5 "${#want[@]}" lookup_has "${want[@]}" >/dev/null
  lines=$(learn_lines "$LOOKUP_TITLE")
  expect "first line" "$(printf '%s\n' "$lines" | head -1)" "English, US/UK PC keyboard"
  for line in "${want[@]}"; do
    printf '%s\n' "$lines" | grep -qxF "$line" ||
      fail "no line \"$line\" in the lookup: $(printf '%s\n' "$lines" | head -40 | tr '\n' '|')"
  done
  [ -z "${VEXA_E2E_SHOTS:-}" ] || import -display "$DISPLAY" -window root "$VEXA_E2E_SHOTS/lookup.png"
  # Backspace leaves "t": its dots and the PC keys that type it
  e2e_play BACKSPACE
  expect "lookup box" "$(probe_until 5 t learnedit "$LOOKUP_TITLE")" "t"
  sleep 0.3
  line="t  t (B+C+D, keys D+S+J)  letters"
  learn_lines "$LOOKUP_TITLE" | grep -qxF "$line" || fail "no line \"$line\" in the lookup"
  [ -z "${VEXA_E2E_SHOTS:-}" ] || import -display "$DISPLAY" -window root "$VEXA_E2E_SHOTS/lookup-t.png"
  expect "vexaw's own edit box" "$(probe text)" ""
  # Esc, as a chord
  E2E_CHORD[ESC]=ABCDE
  e2e_play ESC
  local i
  for i in $(seq 25); do probe learn "$LOOKUP_TITLE" >/dev/null 2>&1 || break; sleep 0.2; done
  probe learn "$LOOKUP_TITLE" >/dev/null 2>&1 && fail "the lookup window is still open after Esc"
}

# Help > Hints while typing, then "then " typed letter by letter into
# Wine's notepad: the hint line shows the word's Quickword while notepad
# keeps the focus and gets every letter. The option is kept in
# vexaw-options.ini; vexaw.ini keeps its 34 values.
case_hint() {
  local d
  d=$(e2e_work_dir)
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  probe command 1064
  e2e_start_notepad "$d" || { fail "notepad did not open"; return; }
  e2e_play t h e n " "
  wait_learn "$HINT_TITLE" || fail "no hint line"
  expect "hint" "$(probe learn "$HINT_TITLE")" "Hint: then  the (A+C+E, keys F+S+K) rolled into Down (C+F, keys S+L)  Quickword"
  expect "window with the focus" "$(probe foreground)" "$NOTEPAD_TITLE"
  e2e_play a
  expect "notepad text" "$(probe_until 5 "then a" apptext "$NOTEPAD_TITLE")" "then a"
  [ -z "${VEXA_E2E_SHOTS:-}" ] || import -display "$DISPLAY" -window root "$VEXA_E2E_SHOTS/hint.png"
  e2e_stop
  expect "options file" "$(tr -d '\r' <"$d/vexaw-options.ini" | grep -x 'hints=1')" "hints=1"
  expect "vexaw.ini lines" "$(wc -l <"$d/vexaw.ini" | tr -d ' ')" 34
}

# Help > Practice: the first lesson's line, read from the window, typed as
# chords through the X server into the practice box, with one slip put
# right with Backspace: the line marked, the score, "Passed!", and the
# progress kept in vexa-practice.txt.
case_practice() {
  local d
  d=$(e2e_work_dir)
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  open_learn 1063 "$PRACTICE_TITLE" || return
  expect "lesson" "$(learn_lines "$PRACTICE_TITLE" | head -1)" "Lesson 1 of 18: Letters a b c"
  local target
  target=$(learn_lines "$PRACTICE_TITLE" | sed -n 4p)
  [ -n "$target" ] || { fail "no target line"; return; }
  # a wrong first character, taken back
  local wrong=a
  [ "${target:0:1}" = a ] && wrong=b
  e2e_play "$wrong" BACKSPACE
  e2e_chars "$target"
  e2e_play "${E2E_CHARS[@]}"
  expect "practice box" "$(probe_until 8 "$target" learnedit "$PRACTICE_TITLE")" "$target"
  sleep 0.5
  local lines score
  lines=$(learn_lines "$PRACTICE_TITLE")
  expect "marks" "$(printf '%s\n' "$lines" | sed -n 5p)" "~$(printf '%s' "${target:1}" | sed 's/./=/g')"
  score=$(printf '%s\n' "$lines" | grep '^Accuracy ')
  case "$score" in
    "Accuracy 97 %   Speed "*" characters a minute ("*" words)") ;;
    *) fail "score line: \"$score\"" ;;
  esac
  local cpm
  cpm=$(printf '%s' "$score" | sed -n 's/.*Speed \([0-9]*\) characters.*/\1/p')
  [ "${cpm:-0}" -ge 40 ] || fail "speed $cpm, below the lesson's 40"
  printf '%s\n' "$lines" | grep -q '^Passed! Press Enter for the next lesson: Letters d e f\.$' ||
    fail "not passed: $(printf '%s\n' "$lines" | tail -3 | tr '\n' '|')"
  expect "lesson list" "$(probe learnlist "$PRACTICE_TITLE")" "1. Letters a b c  — passed"
  [ -z "${VEXA_E2E_SHOTS:-}" ] || import -display "$DISPLAY" -window root "$VEXA_E2E_SHOTS/practice.png"
  expect "progress file" "$(tr -d '\r' <"$d/vexa-practice.txt" | sed -n 2p | cut -d' ' -f1-3,5)" \
    "letters-1 1 1 97"
}

# The practice line typed with one extra letter in it (a b after its third
# character): the extra letter is marked where it was typed, every later
# character stays right (green), and the round ends with one slip counted.
case_practiceslip() {
  local d
  d=$(e2e_work_dir)
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  open_learn 1063 "$PRACTICE_TITLE" || return
  local target typed
  target=$(learn_lines "$PRACTICE_TITLE" | sed -n 4p)
  [ -n "$target" ] || { fail "no target line"; return; }
  typed="${target:0:3}b${target:3}"
  e2e_chars "$typed"
  e2e_play "${E2E_CHARS[@]}"
  expect "practice box" "$(probe_until 8 "$typed" learnedit "$PRACTICE_TITLE")" "$typed"
  sleep 0.5
  local lines
  lines=$(learn_lines "$PRACTICE_TITLE")
  expect "line shown" "$(printf '%s\n' "$lines" | sed -n 4p)" "$typed"
  expect "marks" "$(printf '%s\n' "$lines" | sed -n 5p)" \
    "===+$(printf '%s' "${target:3}" | sed 's/./=/g')"
  printf '%s\n' "$lines" | grep -q '^Accuracy 97 %   Speed ' ||
    fail "score line: \"$(printf '%s\n' "$lines" | grep '^Accuracy')\""
  [ -z "${VEXA_E2E_SHOTS:-}" ] || import -display "$DISPLAY" -window root "$VEXA_E2E_SHOTS/practiceslip.png"
}

# Makes folder $1 one that takes no new file, as for a user without write
# access: its modes, and for root (whom the modes do not stop) the
# immutable attribute. Fails when the folder still takes a file.
readonly_folder() {
  chmod a-w "$1"
  if touch "$1/.writable" 2>/dev/null; then
    rm -f "$1/.writable"
    chattr +i "$1" 2>/dev/null
  fi
  if touch "$1/.writable" 2>/dev/null; then
    rm -f "$1/.writable"
    return 1
  fi
}
writable_folder() {
  chattr -i "$1" 2>/dev/null
  chmod u+w "$1"
}

# A box captioned "File not saved" within 5 s, its text checked, then
# pressed OK.
expect_not_saved() {
  local box
  box=$(probe box "File not saved" 5) || { fail "no box \"File not saved\" for $1"; return; }
  expect "box for $1" "$box" "$2"
  [ -z "${VEXA_E2E_SHOTS:-}" ] || import -display "$DISPLAY" -window root "$VEXA_E2E_SHOTS/not-saved-$1.png"
  probe dismiss "File not saved"
}

# No settings file, in a folder that takes no new file (the first start
# promises that vexaw.ini will be created at exit; the copy of the
# Quickwords cannot be written, told once at the start). Hints on: the options
# file cannot be saved, told once, the hints on all the same; a practice
# round: its progress cannot be kept; a key set and hints off later tell
# nothing more; Exit: the box for vexaw.ini, then the program ends. Nothing
# is written in the folder or anywhere in the Wine prefix.
case_readonlyfolder() {
  local d
  d=$(mktemp -d "$E2E_TMP/work.XXXXXX")
  touch "$E2E_TMP/readonly.mark"
  if ! readonly_folder "$d"; then
    writable_folder "$d"
    fail "cannot make a folder that takes no new file here"
    return
  fi
  readonlyfolder_steps "$d"
  writable_folder "$d"
  expect "files in the folder" "$(ls -A "$d")" ""
  expect "files written in the Wine prefix" \
    "$(find "$WINEPREFIX/drive_c" -newer "$E2E_TMP/readonly.mark" -type f -iname 'vexa*' 2>/dev/null)" ""
}
readonlyfolder_steps() {
  local d=$1 folder
  folder=$(winepath -w "$d" 2>/dev/null | sed 's/\\/\\\\/g')
  e2e_spawn "$d"
  probe box "Running this program first time..." 5 >/dev/null || { fail "no first-run box"; return; }
  probe dismiss "Running this program first time..."
  expect_not_saved vexa-shortcuts.dat "vexa-shortcuts.dat could not be saved: the folder $folder cannot be written.\\n\\nThe Quickwords work as ever in this run; only their copy in that file, to rename to vexa-shortcuts.usr and edit, is missing or out of date."
  probe wait 20 || { fail "no window after the first-run box"; return; }
  e2e_focus_edit || { fail "vexaw is not ready"; return; }
  probe command 1064
  expect_not_saved vexaw-options.ini "vexaw-options.ini could not be saved: the folder $folder cannot be written.\\n\\nWhat you set holds until vexaw ends, but will not be there at the next start."
  open_learn 1063 "$PRACTICE_TITLE" || return
  local target
  target=$(learn_lines "$PRACTICE_TITLE" | sed -n 4p)
  [ -n "$target" ] || { fail "no target line"; return; }
  e2e_chars "$target"
  e2e_play "${E2E_CHARS[@]}"
  expect_not_saved vexa-practice.txt "vexa-practice.txt could not be saved: the folder $folder cannot be written.\\n\\nThe practice progress could not be kept: it holds only until vexaw ends."
  learn_lines "$PRACTICE_TITLE" | grep -q '^Passed! ' || fail "the round was not passed"
  probe command 1063
  probe command 1039
  probe box "QWERTY Full Mode" 5 >/dev/null && probe dismiss "QWERTY Full Mode"
  probe command 1064
  sleep 1
  expect "boxes after the later saves" "$(probe boxes)" ""
  probe command 1000
  expect_not_saved vexaw.ini "vexaw.ini could not be saved: the folder $folder cannot be written.\\n\\nThe settings of this run are lost."
  probe gone 10 || fail "the window stays after Exit"
  local i
  for i in $(seq 50); do kill -0 "$E2E_VEXAW_PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$E2E_VEXAW_PID" 2>/dev/null && fail "the process stays after Exit"
}

# The options file held open by another program that shares it with no
# one (as an editor or a backup tool may): hints switched off cannot be
# saved, and the box says that another program holds the file; the file
# keeps what it had (hints on), and once let go the next save takes.
case_heldfile() {
  local d
  d=$(e2e_work_dir)
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  probe command 1064
  expect "options file" "$(until_equal 5 hints=1 options_line "$d" hints)" "hints=1"
  local out=$E2E_TMP/hold.out stop=$E2E_TMP/hold.stop
  rm -f "$stop"
  : >"$out"
  probe hold "$(winepath -w "$d/vexaw-options.ini")" "$(winepath -w "$stop")" >"$out" &
  local holder=$!
  until_equal 5 held cat "$out" >/dev/null
  expect "holder" "$(cat "$out")" held
  probe command 1064
  expect_not_saved vexaw-options.ini "vexaw-options.ini could not be saved: another program holds the file.\n\nWhat you set holds until vexaw ends, but will not be there at the next start."
  touch "$stop"
  wait "$holder"
  expect "options file while held" "$(options_line "$d" hints)" "hints=1"
  probe command 1064
  probe command 1064
  expect "options file let go" "$(until_equal 5 hints=0 options_line "$d" hints)" "hints=0"
  expect "boxes" "$(probe boxes)" ""
}
# The line KEY=... of the options file in folder $1.
options_line() { tr -d '\r' <"$1/vexaw-options.ini" 2>/dev/null | grep "^$2="; }

# A chord pressed with 60 ms between its keys, through the X server: the
# first lesson's line begun, then its Space with J, K and L going down 60 ms
# apart. The engine splits it (d, then the blank); the practice window says
# so at its place, with the keys in order and the time between them.
case_practicesplit() {
  local d
  d=$(e2e_work_dir)
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  open_learn 1063 "$PRACTICE_TITLE" || return
  local target
  target=$(learn_lines "$PRACTICE_TITLE" | sed -n 4p)
  [ "${target:4:1}" = " " ] || { fail "no Space at the fifth character of \"$target\""; return; }
  e2e_chars "${target:0:4}"
  e2e_play "${E2E_CHARS[@]}"
  xdotool keydown j sleep 0.06 keydown k sleep 0.06 keydown l sleep 0.1 keyup j keyup k keyup l &
  local pid=$!
  E2E_PIDS+=("$pid")
  wait "$pid"
  e2e_forget "$pid"
  expect "practice box" "$(probe_until 8 "${target:0:4}d " learnedit "$PRACTICE_TITLE")" "${target:0:4}d "
  sleep 0.5
  local note
  note=$(learn_lines "$PRACTICE_TITLE" | grep '^Split chord ')
  case "$note" in
    "Split chord at character 5: Space came as d then Space: J, K, L "*" ms apart; press them together.") ;;
    "Split chord at character 5: Space came as d then Space: J "*" ms before K "*" ms before L; press them together.") ;;
    *) fail "split note: \"$note\"" ;;
  esac
  [ -z "${VEXA_E2E_SHOTS:-}" ] || import -display "$DISPLAY" -window root "$VEXA_E2E_SHOTS/practicesplit.png"
}

# The clock button: the speed test. Its lines, read from the window, typed
# as chords through the X server word by word until the minute is over:
# the result (words and characters a minute, accuracy) shows, and
# vexa-practice.txt keeps it; after a restart the test shows it as the best
# so far, and a test ended by the Esc chord leaves the file as it was.
case_speedtest() {
  local d
  d=$(e2e_work_dir)
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  open_learn 1090 "$SPEED_TITLE" || return
  expect "title line" "$(learn_lines "$SPEED_TITLE" | head -1)" "Speed test: English, one minute"
  local start=$SECONDS line word lines="" done=0
  while [ $((SECONDS - start)) -lt 80 ] && [ $done = 0 ]; do
    # the minute may have ended after the last word's look (the result then
    # stands where the line to type stood), and a look while the window
    # lays its panel out anew may find it part-written: looked at again
    local _
    for _ in $(seq 10); do
      lines=$(learn_lines "$SPEED_TITLE")
      line=$(printf '%s\n' "$lines" | sed -n 3p)
      [ -z "$line" ] || break
      sleep 0.2
    done
    if printf '%s\n' "$lines" | grep -q '^Time! '; then done=1; break; fi
    [ -n "$line" ] || { fail "no line to type: $(printf '%s\n' "$lines" | tr '\n' '|')"; return; }
    for word in $line; do
      e2e_chars "$word "
      e2e_play "${E2E_CHARS[@]}"
      lines=$(learn_lines "$SPEED_TITLE")
      if printf '%s\n' "$lines" | grep -q '^Time! '; then done=1; break; fi
    done
    [ $done = 1 ] || [ -z "${VEXA_E2E_SHOTS:-}" ] || [ -f "$VEXA_E2E_SHOTS/speedtest-typing.png" ] ||
      import -display "$DISPLAY" -window root "$VEXA_E2E_SHOTS/speedtest-typing.png"
  done
  [ $done = 1 ] || { fail "the minute did not end: $(printf '%s\n' "$lines" | tail -3 | tr '\n' '|')"; return; }
  local result cpm
  result=$(printf '%s\n' "$lines" | grep '^Time! ')
  case "$result" in
    "Time! "*" words a minute ("*" characters a minute), 100 % accuracy, "*" words right. Your best so far!") ;;
    *) fail "result line: \"$result\"" ;;
  esac
  cpm=$(printf '%s' "$result" | sed -n 's/.*(\([0-9]*\) characters a minute).*/\1/p')
  [ "${cpm:-0}" -ge 60 ] || fail "only $cpm characters a minute"
  [ -z "${VEXA_E2E_SHOTS:-}" ] || import -display "$DISPLAY" -window root "$VEXA_E2E_SHOTS/speedtest.png"
  expect "progress file" "$(tr -d '\r' <"$d/vexa-practice.txt" | sed -n 2p)" "speed-en 0 1 $cpm 100"
  e2e_stop
  # the next start shows it as the best so far; Esc ends a test without one
  e2e_start_ready "$d" || { fail "vexaw is not ready again"; return; }
  open_learn 1090 "$SPEED_TITLE" || return
  expect "best" "$(learn_lines "$SPEED_TITLE" | grep '^Best so far')" \
    "Best so far: $((cpm / 5)) words a minute ($cpm characters), 100 % accuracy; 1 test taken."
  line=$(learn_lines "$SPEED_TITLE" | sed -n 3p)
  e2e_chars "${line%% *} "
  e2e_play "${E2E_CHARS[@]}"
  E2E_CHORD[ESC]=ABCDE
  e2e_play ESC
  local i
  for i in $(seq 25); do probe learn "$SPEED_TITLE" >/dev/null 2>&1 || break; sleep 0.2; done
  probe learn "$SPEED_TITLE" >/dev/null 2>&1 && fail "the speed test is still open after Esc"
  e2e_stop
  expect "progress file after Esc" "$(tr -d '\r' <"$d/vexa-practice.txt" | sed -n 2p)" "speed-en 0 1 $cpm 100"
}

# The window's place and size: it opens with the letters chart 504 pixels
# wide (1.5 pixels a unit at 100 %); made larger through the X server, the
# chart takes the new width keeping its proportions and the small edit box
# under it takes the height that is left; the frame it was left with comes
# back at the next start.
case_windowsize() {
  local d
  d=$(e2e_work_dir)
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  probe command 1010
  local x y w h cw ch
  read -r x y w h cw ch < <(probe place)
  expect "client width at the first start" "$cw" 504
  # the user's way: the size grip at the corner, dragged down and right
  xdotool mousemove $((x + w - 4)) $((y + h - 4)) sleep 0.2 mousedown 1 sleep 0.2 \
    mousemove_relative -- 100 80 sleep 0.2 mousemove_relative -- 236 237 sleep 0.3 mouseup 1
  sleep 0.5
  read -r x y w h cw ch < <(probe place)
  [ "$cw" -gt 700 ] || { fail "the window did not take the new size (client $cw x $ch)"; return; }
  # the small box in its strip: from under the chart (as high as the
  # client's width gives it) to the status bar
  local box
  box=$(probe editlist | awk '$1 == "shown" {print $2; exit}')
  local bw=${box%x*} bh=${box#*x}
  expect "strip as wide as the window" "$bw" "$cw"
  [ "$bh" -gt 100 ] || fail "the edit box under the chart did not grow: ${bw}x$bh"
  e2e_play b i g
  expect_text "big"
  [ -z "${VEXA_E2E_SHOTS:-}" ] || e2e_screenshot "$VEXA_E2E_SHOTS/resized.png"
  e2e_stop
  e2e_launch "$d" || { fail "vexaw did not start again"; return; }
  local x2 y2 w2 h2
  read -r x2 y2 w2 h2 _ < <(probe place)
  expect "place and size after a restart" "$x2 $y2 $w2 $h2" "$x $y $w $h"
}

# The window's frame, once it is not W pixels wide any more (or after SECS).
place_until_not_wide() {
  local secs=$1 wide=$2 end=$((SECONDS + $1)) p
  while :; do
    p=$(probe place)
    [ "$(echo "$p" | cut -d' ' -f3)" != "$wide" ] && break
    [ $SECONDS -ge $end ] && break
    sleep 0.2
  done
  printf '%s\n' "$p"
}

# The frame's width and height.
frame_size() { probe place | cut -d' ' -f3,4; }

# A double-click on the middle of the window's caption (Wine draws the
# caption itself, there being no window manager): maximise or restore.
caption_double_click() {
  local x y w
  read -r x y w _ < <(probe place)
  xdotool mousemove $((x + w / 2)) $((y + 10)) sleep 0.2 click --repeat 2 --delay 80 1
}

# Maximised by a double-click on its caption, the window fills the screen;
# at exit vexaw-options.ini keeps the place it had before (window-place)
# and window-maximised=1; the next start opens it maximised, and a
# double-click on the caption takes it back to that place; ended so, the
# file says maximised no more.
case_maximised() {
  local d
  d=$(e2e_work_dir)
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  local x y w h mw mh
  read -r x y w h _ < <(probe place)
  caption_double_click
  read -r _ _ mw mh _ < <(place_until_not_wide 5 "$w")
  [ "${mw:-0}" -ge 1280 ] && [ "${mh:-0}" -ge 1000 ] ||
    { fail "the window was not maximised: ${mw}x$mh"; return; }
  e2e_stop
  expect "options at exit" "$(options_line "$d" window-place; options_line "$d" window-maximised)" \
    "$(printf 'window-place=%s,%s,%s,%s,96\nwindow-maximised=1' "$x" "$y" "$w" "$h")"
  e2e_launch "$d" || { fail "vexaw did not start again"; return; }
  expect "size at the next start" "$(until_equal 5 "$mw $mh" frame_size)" "$mw $mh"
  [ -z "${VEXA_E2E_SHOTS:-}" ] || e2e_screenshot "$VEXA_E2E_SHOTS/maximised.png"
  caption_double_click
  local x2 y2 w2 h2
  read -r x2 y2 w2 h2 _ < <(place_until_not_wide 5 "$mw")
  expect "place after the restore" "$x2 $y2 $w2 $h2" "$x $y $w $h"
  e2e_stop
  expect "maximised line after a restored exit" "$(options_line "$d" window-maximised)" ""
  # Started hidden to the icon, maximised at the last exit: no window until
  # the icon's click, which brings it maximised.
  printf 'window-maximised=1\r\n' >>"$d/vexaw-options.ini"
  (cd "$d" && exec wine "$E2E_EXE" --hidden) >>"$E2E_TMP/vexaw.log" 2>&1 &
  E2E_VEXAW_PID=$!
  E2E_PIDS+=("$E2E_VEXAW_PID")
  tip_until 10 "vexaw — QWERTY Full mode, chord input on" >/dev/null
  probe gone 1 || fail "the hidden start shows the window"
  read -r x y < <(tray_icon_point) || { fail "no notification area"; return; }
  xdotool mousemove "$x" "$y" sleep 0.05 click 1
  probe wait 5 || { fail "the window did not come after a click on the icon"; return; }
  expect "size from the icon" "$(until_equal 5 "$mw $mh" frame_size)" "$mw $mh"
}

# At 200 % display scaling (Wine's LogPixels 192) the window, its fonts, its
# toolbar and its pictures are twice the size, and typing into the box and
# into Notepad works as at 100 %.
case_scaled() {
  e2e_set_dpi 192
  local d
  d=$(e2e_work_dir)
  if e2e_start_ready "$d"; then
    local cw
    read -r _ _ _ _ cw _ < <(probe place)
    expect "client width at 200 %" "$cw" 1008
    probe command 1010
    e2e_play t h e " " l a ~z y " " d ~o ~g .
    expect_text "the lazy dog."
    if e2e_start_notepad "$d"; then
      e2e_play h e l l o " " w o r l d
      expect "notepad text" "$(probe_until 5 "hello world" apptext "$NOTEPAD_TITLE")" "hello world"
    else
      fail "notepad did not open"
    fi
  else
    fail "vexaw is not ready"
  fi
  e2e_set_dpi 96
}

# about_twice WHAT AT100 AT200: fails the case unless AT200 is twice AT100,
# give or take a tenth (rounding and the fonts' own sizes at each scaling).
about_twice() {
  [ "${2:-0}" -gt 0 ] && [ $((10 * ${3:-0})) -ge $((18 * $2)) ] && [ $((10 * ${3:-0})) -le $((22 * $2)) ] ||
    fail "$1: ${3:-none} at 200 %, not twice ${2:-none} at 100 %"
}

# The learning windows follow the display scaling: at 200 % (Wine's
# LogPixels 192) the lookup window, its edit box and the text typed into
# it as chords, and the hint line (as large as its text and chords need)
# are twice their size at 100 %.
case_scaledlearning() {
  local dpi d lookup96 lookup192 hint96 hint192
  for dpi in 96 192; do
    e2e_set_dpi $dpi
    d=$(e2e_work_dir)
    e2e_start_ready "$d" || { fail "vexaw is not ready at $dpi DPI"; break; }
    probe command 1064
    e2e_start_notepad "$d" || { fail "notepad did not open at $dpi DPI"; break; }
    e2e_play t h e n " "
    wait_learn "$HINT_TITLE" || { fail "no hint line at $dpi DPI"; break; }
    printf -v "hint$dpi" '%s' "$(probe learnsize "$HINT_TITLE")"
    open_learn 1062 "$LOOKUP_TITLE" || break
    e2e_play t h e n
    probe_until 5 "then" learnedit "$LOOKUP_TITLE" >/dev/null
    printf -v "lookup$dpi" '%s' "$(probe learnsize "$LOOKUP_TITLE")"
    [ -z "${VEXA_E2E_SHOTS:-}" ] || import -display "$DISPLAY" -window root "$VEXA_E2E_SHOTS/scaled-learning-$dpi.png"
    e2e_stop
    local pid
    for pid in "${CASE_PIDS[@]}"; do kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done
    CASE_PIDS=()
  done
  e2e_set_dpi 96
  # (the lookup's height is left out: twice it is more than this screen has)
  local w1 h1 eh1 tw1 w2 h2 eh2 tw2
  read -r w1 _ eh1 tw1 <<<"${lookup96:-}"
  read -r w2 _ eh2 tw2 <<<"${lookup192:-}"
  about_twice "lookup window's width" "$w1" "$w2"
  about_twice "lookup box's height" "$eh1" "$eh2"
  about_twice "width of \"the\" in the lookup box" "$tw1" "$tw2"
  read -r w1 h1 <<<"${hint96:-}"
  read -r w2 h2 <<<"${hint192:-}"
  about_twice "hint line's width" "$w1" "$w2"
  about_twice "hint line's height" "$h1" "$h2"
}

# ------------------------------------------------- the user's own settings
WORDS_TITLE="VEXA Quickword editor"
KEYS_TITLE="VEXA User keys"
PROGRAMS_TITLE="VEXA Chords off in programs"

# Waits up to $3 seconds (5) for a line $2 in the panel of the window titled
# $1; fails the case when it does not come.
expect_panel_line() {
  local i
  for i in $(seq $((${3:-5} * 5))); do
    learn_lines "$1" | grep -qxF "$2" && return 0
    sleep 0.2
  done
  fail "no line \"$2\" in \"$1\": $(probe learn "$1")"
  return 1
}

# Tools > Quickword editor: "zebra " typed into its box on the PC keys
# through the X server (the first letter switches chord input off, Esc
# back on), hyphen rolled into z on the chord keys chooses that pair (a
# free one), Save. The pair types the word into Wine's notepad at once, and
# again after a restart, from vexa-shortcuts.usr.
case_wordeditor() {
  local d
  d=$(e2e_work_dir)
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  open_learn 1110 "$WORDS_TITLE" || return
  xdotool type --delay 80 "zebra "
  expect "editor box" "$(probe_until 5 "zebra " learnedit "$WORDS_TITLE")" "zebra "
  xdotool key Escape
  expect_status 1 " Lang: English"  # chord input back on
  e2e_play - ~z
  expect "pair chosen" "$(probe_until 5 "- rolled into z  (free)" learnlistn "$WORDS_TITLE" 2)" \
    "- rolled into z  (free)"
  probe learnbutton "$WORDS_TITLE" Save
  expect_panel_line "$WORDS_TITLE" 'Saved: - rolled into z types "zebra " in English now.' || return
  [ -z "${VEXA_E2E_SHOTS:-}" ] || import -display "$DISPLAY" -window "$(e2e_xwin "$WORDS_TITLE")" "$VEXA_E2E_SHOTS/word-editor.png"
  expect "vexaw's own edit box" "$(probe text)" ""
  e2e_start_notepad "$d" || { fail "notepad did not open"; return; }
  e2e_play - ~z
  expect "notepad text" "$(probe_until 5 "zebra " apptext "$NOTEPAD_TITLE")" "zebra "
  expect "user file line 190" "$(sed -n 190p "$d/vexa-shortcuts.usr" | tr -d '\r')" \
    "-z|zebra |-fin- |+swe+ |+ger+ |"
  e2e_stop
  local pid
  for pid in "${CASE_PIDS[@]}"; do kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done
  CASE_PIDS=()
  e2e_start_ready "$d" || { fail "vexaw is not ready after the restart"; return; }
  e2e_start_notepad "$d" || { fail "notepad did not open after the restart"; return; }
  e2e_play - ~z
  expect "notepad text after a restart" "$(probe_until 5 "zebra " apptext "$NOTEPAD_TITLE")" "zebra "
}

# Tools > User keys by pressing them: Shift is refused as a modifier and
# Ctrl+Alt+Space as the switch key, Q W E
# I O P pressed through the X server become chord keys A to F; Save chooses
# the user-defined key set (its box) and writes vexaw.ini's lines 24 to 29;
# chords on the new keys type into vexaw's own box.
case_userkeys() {
  local d
  d=$(e2e_work_dir)
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  open_learn 1111 "$KEYS_TITLE" || return
  xdotool key --delay 150 shift
  expect_panel_line "$KEYS_TITLE" \
    "Left Shift is a modifier: it stays free for shortcuts such as Ctrl+C, so it cannot be a chord key." ||
    return
  xdotool key --delay 150 ctrl+alt+space
  expect_panel_line "$KEYS_TITLE" \
    "Ctrl+Alt+Space is the switch key: it turns chord input off and on, so it cannot be a chord key." ||
    return
  xdotool key --delay 150 q w e i o p
  expect_panel_line "$KEYS_TITLE" "All six chord keys are chosen. Save to type chords on them." || return
  expect_panel_line "$KEYS_TITLE" "A: Q   B: W   C: E      D: I   E: O   F: P" || return
  [ -z "${VEXA_E2E_SHOTS:-}" ] || import -display "$DISPLAY" -window "$(e2e_xwin "$KEYS_TITLE")" "$VEXA_E2E_SHOTS/user-keys.png"
  probe learnbutton "$KEYS_TITLE" Save
  probe box "User-defined Full Mode" 10 >/dev/null || { fail "no box of the user-defined keys"; return; }
  probe dismiss "User-defined Full Mode"
  expect_status 2 "Input: 6 user-def keys"
  expect "vexaw.ini lines 24 to 29" "$(tr -d '\r' <"$d/vexaw.ini" | sed -n '24,29p' | tr '\n' ' ')" \
    "81 87 69 73 79 80 "
  e2e_focus_edit || { fail "cannot focus the edit box"; return; }
  E2E_PCKEY=([A]=q [B]=w [C]=e [D]=i [E]=o [F]=p)
  e2e_play h i
  E2E_PCKEY=([A]=f [B]=d [C]=s [D]=j [E]=k [F]=l)
  expect "vexaw's own edit box" "$(probe_until 5 hi text)" "hi"
}

# Presses Tab (through the X server) in the window titled $1 until the
# control "$2" (vexaprobe learnfocus: "Button Save", "ComboBox ...") has the
# keyboard focus (its name starts so); fails the case when it does not come.
tab_to() {
  local i
  for i in $(seq 10); do
    case "$(probe learnfocus "$1")" in "$2"*) return 0 ;; esac
    xdotool key Tab
    sleep 0.2
  done
  fail "Tab brings no focus to \"$2\" in \"$1\" (at \"$(probe learnfocus "$1")\")"
  return 1
}

# User keys saved while vexaw.ini cannot be written (made immutable): the
# box "File not saved" says why and what follows, the new keys type all the
# same, the file is as it was; the file writable again, vexaw's exit saves
# the keys into it.
case_userkeysnotsaved() {
  local d before
  d=$(e2e_work_dir)
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  before=$(cat "$d/vexaw.ini")
  chattr +i "$d/vexaw.ini" 2>/dev/null
  if (: >>"$d/vexaw.ini") 2>/dev/null; then
    chattr -i "$d/vexaw.ini" 2>/dev/null
    fail "cannot make a file that cannot be written here"
    return
  fi
  open_learn 1111 "$KEYS_TITLE" || { chattr -i "$d/vexaw.ini"; return; }
  xdotool key --delay 150 q w e i o p
  expect_panel_line "$KEYS_TITLE" "All six chord keys are chosen. Save to type chords on them." ||
    { chattr -i "$d/vexaw.ini"; return; }
  probe learnbutton "$KEYS_TITLE" Save
  probe box "User-defined Full Mode" 10 >/dev/null || fail "no box of the user-defined keys"
  probe dismiss "User-defined Full Mode"
  local box
  box=$(probe box "File not saved" 5) || fail "no box \"File not saved\""
  [ -z "${VEXA_E2E_SHOTS:-}" ] || import -display "$DISPLAY" -window root "$VEXA_E2E_SHOTS/user-keys-not-saved.png"
  expect "box" "$(printf '%s' "$box" | sed 's/: .*\.\\n\\n/: REASON.\\n\\n/')" \
    'vexaw.ini could not be saved: REASON.\n\nThe keys are in use now. vexaw tries again to save them when it ends; until a save succeeds, the next start uses the keys saved before.'
  probe dismiss "File not saved"
  expect "boxes after" "$(probe boxes)" ""
  chattr -i "$d/vexaw.ini"
  expect "vexaw.ini as it was" "$(cat "$d/vexaw.ini")" "$before"
  expect_status 2 "Input: 6 user-def keys"
  e2e_focus_edit || { fail "cannot focus the edit box"; return; }
  E2E_PCKEY=([A]=q [B]=w [C]=e [D]=i [E]=o [F]=p)
  e2e_play h i
  E2E_PCKEY=([A]=f [B]=d [C]=s [D]=j [E]=k [F]=l)
  expect "vexaw's own edit box" "$(probe_until 5 hi text)" "hi"
  e2e_stop
  expect "vexaw.ini lines 24 to 29 after the exit" \
    "$(tr -d '\r' <"$d/vexaw.ini" | sed -n '24,29p' | tr '\n' ' ')" "81 87 69 73 79 80 "
}

# Esc in the window titled $1 after Tab: the first Esc switches chord input
# back on (Tab, a PC key, switched it off) and leaves the window open, the
# second closes it ($2 says where the focus is).
esc_twice_closes() {
  xdotool key Escape
  expect_status 1 " Lang: English"
  sleep 0.3
  probe learn "$1" >/dev/null 2>&1 || { fail "the Esc that switched chord input on closed \"$1\""; return 1; }
  xdotool key Escape
  expect_gone "$1" "Esc $2"
}

# Waits up to 5 seconds for the window titled $1 to go; fails the case when
# it stays.
expect_gone() {
  local i
  for i in $(seq 25); do
    probe learn "$1" >/dev/null 2>&1 || return 0
    sleep 0.2
  done
  fail "\"$1\" stays open after $2"
  return 1
}

# Esc closes the windows of the user's own settings wherever their focus is
# (moved there with Tab through the X server; Tab, a PC key, switches chord
# input off, and the Esc that switches it back on is for the chords, as
# everywhere, so the second Esc closes): the Quickword editor from its
# list and from its Save button, the programs window from its Remove
# button, the user keys window while it asks for keys and from a button
# once all six are chosen, and nothing is changed: vexaw.ini is as it was.
# Enter on a focused button presses that button (Add adds the program
# typed).
case_ownwindowsesc() {
  local d ini
  d=$(e2e_work_dir)
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  ini=$(tr -d '\r' <"$d/vexaw.ini" 2>/dev/null)
  open_learn 1110 "$WORDS_TITLE" || return
  tab_to "$WORDS_TITLE" "ComboBox " || return
  esc_twice_closes "$WORDS_TITLE" "on its list" || return
  open_learn 1110 "$WORDS_TITLE" || return
  tab_to "$WORDS_TITLE" "Button Save" || return
  esc_twice_closes "$WORDS_TITLE" "on its Save button" || return

  open_learn 1112 "$PROGRAMS_TITLE" || return
  xdotool type --delay 80 notepad
  xdotool key Escape
  expect_status 1 " Lang: English"  # chord input back on, the window open
  tab_to "$PROGRAMS_TITLE" "Button Add" || return
  xdotool key Escape
  expect_status 1 " Lang: English"
  xdotool key Return
  expect_panel_line "$PROGRAMS_TITLE" "Chord input is off while notepad.exe has the focus." || return
  tab_to "$PROGRAMS_TITLE" "Button Remove" || return
  [ -z "${VEXA_E2E_SHOTS:-}" ] || import -display "$DISPLAY" -window "$(e2e_xwin "$PROGRAMS_TITLE")" "$VEXA_E2E_SHOTS/programs-focus-remove.png"
  esc_twice_closes "$PROGRAMS_TITLE" "on its Remove button" || return

  open_learn 1111 "$KEYS_TITLE" || return
  xdotool key --delay 150 q
  expect_panel_line "$KEYS_TITLE" "A: Q   B: -   C: -      D: -   E: -   F: -" || return
  xdotool key Escape
  expect_gone "$KEYS_TITLE" "Esc while it asks for keys" || return
  open_learn 1111 "$KEYS_TITLE" || return
  xdotool key --delay 150 q w e i o p
  expect_panel_line "$KEYS_TITLE" "All six chord keys are chosen. Save to type chords on them." || return
  tab_to "$KEYS_TITLE" "Button Start over" || return
  esc_twice_closes "$KEYS_TITLE" "on its Start over button" || return
  expect_status 2 "Input: QWERTY Full"
  expect "vexaw.ini" "$(tr -d '\r' <"$d/vexaw.ini" 2>/dev/null)" "$ini"
  e2e_focus_edit || { fail "cannot focus the edit box"; return; }
  e2e_play h i
  expect "vexaw's own edit box" "$(probe_until 5 hi text)" "hi"
}

# Tools > Chords off in programs: "notepad" typed and added (.exe comes
# with it), kept in vexaw-options.ini. With Wine's notepad in front, S D F
# J K L typed through the X server arrive there as letters and the status
# bar names it; vexaw's window brought back in front (the icon menu's Show
# window), the chords type into its own box again.
case_programsoff() {
  local d
  d=$(e2e_work_dir)
  e2e_start_ready "$d" || { fail "vexaw is not ready"; return; }
  open_learn 1112 "$PROGRAMS_TITLE" || return
  xdotool type --delay 80 notepad
  xdotool key Escape
  expect_status 1 " Lang: English"  # chord input back on
  probe learnbutton "$PROGRAMS_TITLE" Add
  expect_panel_line "$PROGRAMS_TITLE" "Chord input is off while notepad.exe has the focus." || return
  [ -z "${VEXA_E2E_SHOTS:-}" ] || import -display "$DISPLAY" -window "$(e2e_xwin "$PROGRAMS_TITLE")" "$VEXA_E2E_SHOTS/programs.png"
  expect "options file" "$(tr -d '\r' <"$d/vexaw-options.ini" | grep chords-off)" \
    "chords-off-1=notepad.exe"
  e2e_start_notepad "$d" || { fail "notepad did not open"; return; }
  expect_status 1 " Off in notepad.exe "
  xdotool key --delay 120 s d f j k l
  expect "notepad text" "$(probe_until 5 sdfjkl apptext "$NOTEPAD_TITLE")" "sdfjkl"
  [ -z "${VEXA_E2E_SHOTS:-}" ] || import -display "$DISPLAY" -window root "$VEXA_E2E_SHOTS/programs-notepad.png"
  probe command 1002
  expect_status 1 " Lang: English"
  e2e_focus_edit || { fail "cannot focus the edit box"; return; }
  e2e_play a b
  expect "vexaw's own edit box" "$(probe_until 5 ab text)" "ab"
  expect "notepad text after" "$(probe apptext "$NOTEPAD_TITLE")" "sdfjkl"
}

# A first start on a German system (LC_ALL=de_DE.UTF-8): German has no
# Quickwords yet, so the language is English and the first-start box says
# so; hyphen rolled into b types a real word, "herself ".
case_germanfirst() {
  local d box
  d=$(mktemp -d "$E2E_TMP/work.XXXXXX")
  e2e_spawn "$d" LC_ALL=de_DE.UTF-8
  box=$(probe box "Running this program first time..." 10) || { fail "no first-start box"; return; }
  expect "first-start box" "$box" \
    'File vexaw.ini for parameters will be created at exit.\n\nThe German Quickwords are placeholders so far, so the language is English. Put words of your own language on pairs with Tools > Quickword editor.\n\nWhile chord input is on, G and H are the left and right mouse buttons in key set 1 (S D F / J K L). To type g and h with them, choose Keyboard > G and H type g and h.\n\nCtrl+Alt+Space switches chord input off and on, from any program.'
  probe dismiss "Running this program first time..."
  probe wait 20 || { fail "no window after the box"; return; }
  expect_status 1 " Lang: English"
  e2e_focus_edit || { fail "cannot focus the edit box"; return; }
  e2e_play - ~b
  expect "vexaw's own edit box" "$(probe_until 5 "herself " text)" "herself "
}

ALL_CASES=(sentence simple quickword offswitch shift robot mouse serial noport settings devicelight
  keyduringoutput notepad seriallost seriallostatrest filesreplaced onelargebox smallboxkept trayicon secondstart
  hiddenstart userguide plainwords ghletters switchkey firststart followedit follownotepad lookup hint practice practiceslip practicesplit readonlyfolder heldfile
  speedtest windowsize maximised scaled scaledlearning wordeditor userkeys userkeysnotsaved ownwindowsesc programsoff germanfirst)

# The cases that take longest, started first when cases run side by side,
# so that no runner is left with a long one at the end.
SLOW_CASES=(followedit follownotepad practice sentence serial firststart seriallost smallboxkept notepad)

# The cases named (all without names), the slow ones first.
slow_first() {
  local all=("$@") c s out=()
  [ ${#all[@]} -gt 0 ] || all=("${ALL_CASES[@]}")
  for s in "${SLOW_CASES[@]}"; do
    for c in "${all[@]}"; do [ "$c" = "$s" ] && out+=("$c"); done
  done
  for c in "${all[@]}"; do [[ " ${SLOW_CASES[*]} " == *" $c "* ]] || out+=("$c"); done
  printf '%s\n' "${out[@]}"
}

main() {
  local jobs=${VEXA_E2E_JOBS:-1}
  [[ $jobs =~ ^[1-9][0-9]*$ ]] || { e2e_say "VEXA_E2E_JOBS must be a number, not \"$jobs\""; exit 1; }
  if [ "$jobs" = 1 ]; then
    e2e_session
    run_cases "$@"
    return
  fi
  e2e_begin
  e2e_need_packages
  e2e_build
  # the serial cases' keyboard, once for all runners
  e2e_build_irkbd >&2 || e2e_say "cannot build irkbd (the serial cases will say so)"
  local order
  mapfile -t order < <(slow_first "$@")
  run_cases_side_by_side "$jobs" "${order[@]}"
}

main "$@"
