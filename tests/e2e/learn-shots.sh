#!/usr/bin/env bash
# Screenshots of the learning windows under Wine, for the user guide:
# the lookup window with "th" and with "t" typed as chords, the hint line
# beside Wine's notepad after "then " typed letter by letter, the practice
# window during the first lesson (a letter too many marked) and after it,
# the practice window after a Space whose keys went down 60 ms apart, and
# the speed test's result after a minute of its words.
#
#   tests/e2e/learn-shots.sh [DIR]    (default docs/)
#
# Writes learn-lookup.png, learn-lookup-t.png, learn-hint.png,
# learn-practice.png, learn-practice-passed.png, learn-practice-split.png
# and learn-speed.png into DIR. Uses the harness of run.sh (lib.sh).
set -uo pipefail
. "$(dirname "$0")/lib.sh"
out=$(cd "${1:-$E2E_ROOT/docs}" && pwd) || exit 1

e2e_session

# A shot of one window, or of a part of the screen: X Y W H.
shot_window() { import -display "$DISPLAY" -window "$(e2e_xwin "$1")" "$out/$2"; }
shot_area() { import -display "$DISPLAY" -window root -crop "$3x$4+$1+$2" +repage "$out/$5"; }
wait_title() {
  local i
  for i in $(seq 50); do [ -n "$(e2e_xwin "$1")" ] && return 0; sleep 0.1; done
  e2e_fatal "no window \"$1\""
}

start() {
  local d
  d=$(e2e_work_dir)
  e2e_start_ready "$d" || e2e_fatal "vexaw is not ready"
  WORK=$d
}

# The lookup window, "th" typed into it as chords.
start
probe command 1062
wait_title "VEXA Chord lookup"
sleep 0.5
e2e_play t h
sleep 0.8
shot_window "VEXA Chord lookup" learn-lookup.png
e2e_play BACKSPACE
sleep 0.8
shot_window "VEXA Chord lookup" learn-lookup-t.png
e2e_stop

# The hint line under the main window, notepad beside it with the focus.
start
probe command 1064
# (the area from the main window's place and size: notepad at its right,
# the hint line under it)
eval "$(xdotool getwindowgeometry --shell "$(e2e_xwin "$E2E_TITLE")")"
e2e_start_notepad "$WORK" || e2e_fatal "notepad did not open"
xdotool windowmove "$NOTEPAD_XWIN" $((X + WIDTH + 14)) "$Y" windowsize "$NOTEPAD_XWIN" 420 "$HEIGHT"
sleep 0.3
e2e_play t h e n " "
wait_title "VEXA Hint"
sleep 0.5
shot_area $((X - 4)) $((Y - 4)) $((WIDTH + 442)) $((HEIGHT + 80)) learn-hint.png
e2e_stop

# The practice window: the first lesson with a letter too many, then done
# without taking it back.
start
probe command 1063
wait_title "VEXA Practice"
sleep 0.5
target=$(probe learn "VEXA Practice" | sed 's/\\n/\n/g' | sed -n 4p)
[ -n "$target" ] || e2e_fatal "no target line"
half=${target:0:13}
e2e_chars "$half"
e2e_play "${E2E_CHARS[@]}" b
e2e_chars "${target:13:8}"
e2e_play "${E2E_CHARS[@]}"
sleep 0.8
shot_window "VEXA Practice" learn-practice.png
e2e_chars "${target:21}"
e2e_play "${E2E_CHARS[@]}"
sleep 0.8
shot_window "VEXA Practice" learn-practice-passed.png
e2e_stop

# A Space whose keys J, K, L went down 60 ms apart, after the first four
# characters of the line.
start
probe command 1063
wait_title "VEXA Practice"
sleep 0.5
target=$(probe learn "VEXA Practice" | sed 's/\\n/\n/g' | sed -n 4p)
e2e_chars "${target:0:4}"
e2e_play "${E2E_CHARS[@]}"
xdotool keydown j sleep 0.06 keydown k sleep 0.06 keydown l sleep 0.1 keyup j keyup k keyup l
sleep 0.8
shot_window "VEXA Practice" learn-practice-split.png
e2e_stop

# The speed test: its lines typed word by word until the minute is over.
start
probe command 1090
wait_title "VEXA Speed test"
sleep 0.5
begin=$SECONDS
over=0
while [ $over = 0 ] && [ $((SECONDS - begin)) -lt 80 ]; do
  line=$(probe learn "VEXA Speed test" | sed 's/\\n/\n/g' | sed -n 3p)
  for word in $line; do
    e2e_chars "$word "
    e2e_play "${E2E_CHARS[@]}"
    if probe learn "VEXA Speed test" | grep -q 'Time! '; then over=1; break; fi
  done
done
sleep 0.5
shot_window "VEXA Speed test" learn-speed.png
e2e_stop
echo "screenshots in $out"
