#!/usr/bin/env bash
# Release checks: the files of tools/package.sh used as a Windows user uses
# them, under Wine on a private X server (the harness of lib.sh):
#
#   zip-win64         unzipped into a fresh folder: the four files, the
#                     reference as committed, the guide self-contained; the
#                     program started there types a sentence, shows its
#                     version, and keeps vexaw.ini in that folder
#   zip-win32         the same files with the 32-bit program (not started:
#                     this Wine has no 32-bit side)
#   symbols           the programs of both zips carry no debug sections and
#                     no symbol table; the symbols zip has the file each
#                     names, with its checksum and build id, and it places
#                     WinMain in platform/win32/winmain.cpp
#   install           silent install into a fresh prefix: program files in
#                     %LOCALAPPDATA%\Programs\vexaw, the Start-menu shortcut,
#                     no sign-in shortcut, no Run key; vexaw started from the
#                     shortcut's target in its working folder types a
#                     sentence into its box and into Notepad, and vexaw.ini
#                     lands in %APPDATA%\vexaw
#   upgrade           the installer run again while vexaw runs, with the
#                     sign-in shortcut: vexaw is closed, settings and the
#                     user's Quickword file are kept and used
#   uninstall         program files and both shortcuts gone, the user's
#                     files (vexaw.ini, vexaw-options.ini, vexa-shortcuts.usr,
#                     vexa-practice.txt) kept
#   broken-zip        a zip without its user guide fails the zip checks
#   broken-installer  an installer whose shortcut starts vexaw in the
#                     program folder fails the installer checks
#
#   tests/e2e/release.sh [CASE...]
#
# Uses the release in $VEXA_RELEASE_DIR (default out/release), built by
# tools/package.sh with its build folder $VEXA_RELEASE_BUILD (default
# build-release); runs tools/package.sh first when there is none. Prints one
# line per case and "N passed, N failed".
set -uo pipefail
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/cases.sh"

RELEASE_DIR=${VEXA_RELEASE_DIR:-$E2E_ROOT/out/release}
RELEASE_BUILD=${VEXA_RELEASE_BUILD:-$E2E_ROOT/build-release}
VERSION=$(head -1 "$E2E_ROOT/VERSION" | tr -d ' \r\n')
ZIP64=$RELEASE_DIR/vexaw-$VERSION-win64.zip
ZIP32=$RELEASE_DIR/vexaw-$VERSION-win32.zip
SETUP=$RELEASE_DIR/vexaw-$VERSION-win64-setup.exe
SYMBOLS=$RELEASE_DIR/vexaw-$VERSION-symbols.zip
ZIP_FILES="LICENSE.txt quickwords.html user-guide.html vexaw.exe"
FIRST_RUN="Running this program first time..."

CASE_SHOT_PREFIX=release-
CASE_WIDTH=17

# C:\x\y in the run's prefix as a path of this system.
unix_path() {
  local p=${1//\\//}
  case $p in
    [Cc]:/*) printf '%s/drive_c/%s' "$WINEPREFIX" "${p:3}" ;;
    *) winepath -u "$1" 2>/dev/null ;;
  esac
}
lower() { printf '%s' "$1" | tr '[:upper:]' '[:lower:]'; }
files_in() { (cd "$1" 2>/dev/null && find . -mindepth 1 -maxdepth 1 | sed 's|^\./||' | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//'); }
value_of() { sed -n "s/^$1=//p" <<<"$2" | tr -d '\r'; }
ini_value() { tr -s ' \r\n\t' '\n' <"$1" | sed -n "${2}p"; }

# Starts vexaw.exe (a Windows or Unix path) in working folder $2 and waits
# for its window, confirming the first-start box when $3 is "first".
start_vexaw() {
  E2E_EXE=$1
  e2e_spawn "$2"
  if [ "${3:-}" = first ]; then
    local box
    box=$(probe box "$FIRST_RUN" 15) || { fail "no \"$FIRST_RUN\" box at the first start"; return 1; }
    expect "first-start box" "$box" "File vexaw.ini for parameters will be created at exit.\\n\\nWhile chord input is on, G and H are the left and right mouse buttons in key set 1 (S D F / J K L). To type g and h with them, choose Keyboard > G and H type g and h.\\n\\nCtrl+Alt+Space switches chord input off and on, from any program."
    probe dismiss "$FIRST_RUN"
  fi
  probe wait 20 || { fail "vexaw did not open its window: $(probe boxes)"; return 1; }
  sleep 0.5
  expect "message boxes" "$(probe boxes)" ""
}

# What a new user does first: US/UK keyboard (English comes with it), then
# types a sentence into the window's box.
choose_us_and_type() {
  probe command 1051
  probe box "VEXA - PC kbd layout" 5 >/dev/null || fail "no PC keyboard layout box"
  probe dismiss "VEXA - PC kbd layout"
  expect_status 0 " PC kbd: US/UK"
  expect_status 1 " Lang: English"
  type_sentence "$1"
}

type_sentence() {
  e2e_focus_edit || { fail "cannot click into the edit box"; return 1; }
  e2e_chars "$1"
  e2e_play "${E2E_CHARS[@]}"
  local got
  got=$(probe_until 5 "$1" text)
  expect "typed text" "$got" "$1"
}

# Starts Wine's Notepad and types a sentence into it as chords, with vexaw
# running in the background: the text must arrive in Notepad.
type_into_notepad() {
  local title="Untitled - Notepad" w="" i pid
  (exec wine notepad) >>"$E2E_TMP/notepad.log" 2>&1 &
  pid=$!
  E2E_PIDS+=("$pid")
  for i in $(seq 75); do
    w=$(e2e_xwin "$title")
    [ -n "$w" ] && break
    sleep 0.2
  done
  if [ -z "$w" ]; then
    fail "Notepad did not open"
  else
    xdotool windowfocus --sync "$w" 2>/dev/null
    local x y
    read -r x y < <(xdotool getwindowgeometry "$w" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')
    xdotool mousemove $((x + 100)) $((y + 100)) click 1
    sleep 0.3
    e2e_chars "$1"
    e2e_play "${E2E_CHARS[@]}"
    expect "text in Notepad" "$(probe_until 5 "$1" apptext "$title")" "$1"
  fi
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  e2e_forget "$pid"
}

# ------------------------------------------------------------------ checks

# The exe's version resource and manifest, as Windows reads them.
check_exe_resources() {
  local exe=$1 v m
  v=$(probe version "$exe") || { fail "no version resource in $exe"; return; }
  local want=$VERSION
  [[ $want == *.*.* ]] || want=$want.0
  [[ $(value_of file "$v") =~ ^${want//./\\.}\.[0-9]+$ ]] || fail "file version $(value_of file "$v"), expected $want.BUILD"
  [[ $(value_of FileVersion "$v") == "$(value_of file "$v") ("* ]] || fail "file version text \"$(value_of FileVersion "$v")\""
  expect "product version" "$(value_of product "$v")" "0.71.0.0"
  expect "product version text" "$(value_of ProductVersion "$v")" "0.71"
  m=$(probe manifest "$exe") || { fail "no manifest in $exe"; return; }
  grep -q 'requestedExecutionLevel level="asInvoker"' <<<"$m" || fail "the manifest does not ask for asInvoker"
  expect "supportedOS entries" "$(grep -c '<supportedOS Id=' <<<"$m")" 4
  grep -q '{35138b9a-5d96-4fbd-8e2d-a2440225f93a}' <<<"$m" && grep -q '{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}' <<<"$m" ||
    fail "the manifest does not name Windows 7 and Windows 10/11"
  grep -q '<dpiAwareness [^>]*>PerMonitorV2, PerMonitor</dpiAwareness>' <<<"$m" ||
    fail "the manifest does not declare the program aware of each screen's scaling (per-monitor v2)"
  grep -q '<dpiAware [^>]*>true/pm</dpiAware>' <<<"$m" ||
    fail "the manifest has no per-monitor fallback for Windows 8.1 (true/pm)"
}

# The files of a zip, unzipped into $1; no program run.
check_zip_files() {
  local zip=$1 d=$2
  mkdir -p "$d" && unzip -q "$zip" -d "$d" || { fail "cannot unzip $zip"; return 1; }
  local ok=$CASE_OK
  expect "files in $(basename "$zip")" "$(files_in "$d")" "$ZIP_FILES"
  if [ -f "$d/LICENSE.txt" ]; then
    grep -q "^MIT License" "$d/LICENSE.txt" || fail "LICENSE.txt is not the MIT licence"
    [ "$(grep -c $'\r$' "$d/LICENSE.txt")" = "$(wc -l <"$d/LICENSE.txt")" ] || fail "LICENSE.txt has no CR LF line ends"
  fi
  [ ! -f "$d/quickwords.html" ] || cmp -s "$d/quickwords.html" "$E2E_ROOT/docs/quickwords.html" ||
    fail "quickwords.html is not docs/quickwords.html"
  if [ -f "$d/user-guide.html" ]; then
    grep -q '<title>vexaw user guide</title>' "$d/user-guide.html" || fail "user-guide.html is not the user guide"
    local outside
    outside=$(grep -o 'src="[^"]*"' "$d/user-guide.html" | grep -v '^src="data:' | head -3)
    [ -z "$outside" ] || fail "user-guide.html needs files beside it: $outside"
  fi
  [ "$CASE_OK" = "$ok" ]
}

# A zip: its files, then the program started in the unzipped folder.
check_zip() {
  local d
  d=$(mktemp -d "$E2E_TMP/unzipped.XXXXXX")
  if ! check_zip_files "$1" "$d"; then
    fail "not started: the zip is not complete"
    return
  fi
  check_exe_resources "$d/vexaw.exe"
  start_vexaw "$d/vexaw.exe" "$d" first || return
  choose_us_and_type "typed from the zip."
  probe command 1061
  local about build exe
  about=$(probe box "About..." 5) || fail "no About box"
  # the version with its build as the file carries it, and the program's
  # file in the unzipped folder (backslashes doubled, as the probe prints)
  build=$(value_of FileVersion "$(probe version "$d/vexaw.exe")")
  exe=$(winepath -w "$d/vexaw.exe" 2>/dev/null)
  expect "About box" "$about" "VEXA Monitor/Driver\\n\\n - Version $VERSION - \\n\\n22 April 2008\\n\\nvexaw $build\\nFree software under the MIT licence (LICENSE.txt beside the program).\\nMade by the vexaw developers; this copy runs from\\n${exe//\\/\\\\}"
  probe dismiss "About..."
  e2e_stop
  [ -f "$d/vexaw.ini" ] || { fail "no vexaw.ini in the unzipped folder after Exit"; return; }
  expect "vexaw.ini language, PC keyboard" "$(ini_value "$d/vexaw.ini" 6) $(ini_value "$d/vexaw.ini" 8)" "1 1"
  [ -f "$d/vexa-shortcuts.dat" ] || fail "no vexa-shortcuts.dat in the unzipped folder"
}

# A probe started while Wine is still busy with the installer's own start
# can fail at once; each folder is asked for up to three times.
folder_of() {
  local try
  for try in 1 2 3; do
    probe folder "$1" && return 0
    [ "$try" = 3 ] || sleep 1
  done
  return 1
}
# The user's folders in the run's prefix.
user_folders() {
  APPDATA_W=$(folder_of appdata) && LOCAL_W=$(folder_of localappdata) &&
    PROGRAMS_W=$(folder_of programs) && STARTUP_W=$(folder_of startup) ||
    { fail "the probe cannot name the user's folders"; return 1; }
  INSTDIR_W="$LOCAL_W\\Programs\\vexaw"
  INSTDIR=$(unix_path "$INSTDIR_W")
  SETTINGS_W="$APPDATA_W\\vexaw"
  SETTINGS=$(unix_path "$SETTINGS_W")
  MENU_LNK=$(unix_path "$PROGRAMS_W\\vexaw.lnk")
  STARTUP_LNK=$(unix_path "$STARTUP_W\\vexaw.lnk")
}

# A shortcut starts the installed vexaw.exe in the settings folder, with the
# arguments $3 (none without it); sets LNK_TARGET and LNK_DIR.
check_shortcut() {
  local what=$1 lnk=$2 args=${3:-} info
  [ -f "$lnk" ] || { fail "no $what shortcut ($lnk)"; return 1; }
  info=$(probe shortcut "$(winepath -w "$lnk" 2>/dev/null)") || { fail "cannot read the $what shortcut"; return 1; }
  LNK_TARGET=$(value_of target "$info")
  LNK_DIR=$(value_of dir "$info")
  expect "$what shortcut target" "$(lower "$LNK_TARGET")" "$(lower "$INSTDIR_W\\vexaw.exe")"
  expect "$what shortcut working folder" "$(lower "$LNK_DIR")" "$(lower "$SETTINGS_W")"
  expect "$what shortcut arguments" "$(value_of args "$info")" "$args"
}

run_key_entries() {
  wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Run' 2>/dev/null | grep -i vexaw
}

# A first installation into the prefix, then the first start through the
# Start-menu shortcut.
check_install() {
  local setup=$1
  wine "$setup" /S >>"$E2E_TMP/setup.log" 2>&1 || fail "the installer ended with exit status $?"
  user_folders || return
  expect "program files" "$(files_in "$INSTDIR")" "LICENSE.txt quickwords.html uninstall.exe user-guide.html vexaw.exe"
  [ -n "${RELEASE_EXE:-}" ] && ! cmp -s "$INSTDIR/vexaw.exe" "$RELEASE_EXE" && fail "the installed vexaw.exe is not the zip's"
  [ -d "$SETTINGS" ] || fail "no settings folder $SETTINGS_W"
  expect "settings folder before the first start" "$(files_in "$SETTINGS")" ""
  [ ! -e "$STARTUP_LNK" ] || fail "a sign-in shortcut without being asked for"
  expect "Run key entries" "$(run_key_entries)" ""
  local entry
  local try
  # wine reg, like the probe, can fail at once while Wine is busy: asked up to three times
  for try in 1 2 3; do
    entry=$(wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\vexaw' /v DisplayVersion 2>/dev/null)
    [[ $entry == *"$VERSION"* ]] && break
    sleep 1
  done
  [[ $entry == *"$VERSION"* ]] || fail "no uninstall entry with the version"
  check_shortcut Start-menu "$MENU_LNK" || return
  # What the Start menu does: the target, started in the working folder.
  local workdir
  workdir=$(unix_path "$LNK_DIR")
  [ -d "$workdir" ] || { fail "the shortcut's working folder does not exist"; return; }
  start_vexaw "$LNK_TARGET" "$workdir" first || return
  choose_us_and_type "installed and typed."
  type_into_notepad "and into notepad."
  e2e_stop
  [ -f "$SETTINGS/vexaw.ini" ] || fail "vexaw.ini is not in $SETTINGS_W"
  [ ! -e "$INSTDIR/vexaw.ini" ] || fail "vexaw.ini was written into the program folder"
  [ -f "$SETTINGS/vexa-shortcuts.dat" ] || fail "vexa-shortcuts.dat is not in $SETTINGS_W"
}

case_zip-win64() {
  check_zip "$ZIP64"
  RELEASE_EXE=$E2E_TMP/win64-vexaw.exe
  unzip -p "$ZIP64" vexaw.exe >"$RELEASE_EXE" 2>/dev/null
}

# The 32-bit zip: the same files, and an i386 program with the same resources.
case_zip-win32() {
  local d
  d=$(mktemp -d "$E2E_TMP/unzipped.XXXXXX")
  check_zip_files "$ZIP32" "$d" || return
  local f
  for f in LICENSE.txt quickwords.html user-guide.html; do
    unzip -p "$ZIP64" "$f" | cmp -s - "$d/$f" || fail "$f differs from the 64-bit zip's"
  done
  local pe machine
  pe=$(od -An -t u4 -j 60 -N 4 "$d/vexaw.exe" | tr -d ' ')
  machine=$(od -An -t x2 -j $((pe + 4)) -N 2 "$d/vexaw.exe" | tr -d ' ')
  expect "machine of the 32-bit vexaw.exe" "$machine" "014c"
  check_exe_resources "$d/vexaw.exe"
}

# The release programs without their debug information, which is in the
# symbols zip: for each, the file the program names (.gnu_debuglink) with
# the checksum it names, the same build id (the CodeView record that crash
# dumps name the module by), and the symbols that place WinMain in its
# source file, named as the tree names it.
case_symbols() {
  local d=$E2E_TMP/symbols kind tools exe dbg
  mkdir -p "$d" && unzip -q -d "$d" "$SYMBOLS" || { fail "cannot unzip $(basename "$SYMBOLS")"; return; }
  for kind in win64:x86_64 win32:i686; do
    tools=${kind#*:}-w64-mingw32 kind=${kind%:*}
    exe=$d/$kind-vexaw.exe dbg=$d/$kind/vexaw.exe.debug
    unzip -p "$RELEASE_DIR/vexaw-$VERSION-$kind.zip" vexaw.exe >"$exe" 2>/dev/null
    [ -s "$exe" ] && [ -f "$dbg" ] || { fail "$kind: no vexaw.exe or no vexaw.exe.debug"; continue; }
    expect "$kind debug sections" "$("$tools-objdump" -h "$exe" | awk '$2 ~ /^\.debug/ { print $2 }' | tr '\n' ' ')" ""
    expect "$kind symbol table" "$("$tools-objdump" -t "$exe" | grep -cv '^$\|file format\|^SYMBOL TABLE:$\|^no symbols$')" 0
    "$tools-objcopy" --dump-section .gnu_debuglink="$d/$kind.link" "$exe" "$d/$kind.out" >/dev/null 2>&1
    [ -s "$d/$kind.link" ] || { fail "$kind: vexaw.exe names no symbol file"; continue; }
    expect "$kind symbol file and checksum" "$(python3 -c '
import struct, sys, zlib
link = open(sys.argv[1], "rb").read()
print(link.split(b"\0")[0].decode(), "%08x" % struct.unpack("<I", link[-4:])[0])' "$d/$kind.link")" \
      "vexaw.exe.debug $(python3 -c 'import sys, zlib; print("%08x" % zlib.crc32(open(sys.argv[1], "rb").read()))' "$dbg")"
    local id
    id=$("$tools-objdump" -p "$exe" | grep -o 'RSDS signature [0-9a-f]*')
    [ -n "$id" ] || fail "$kind: vexaw.exe has no build id"
    expect "$kind build id of the symbols" "$("$tools-objdump" -p "$dbg" | grep -o 'RSDS signature [0-9a-f]*')" "$id"
    local addr place
    addr=$("$tools-nm" "$dbg" | awk '$2 == "T" && ($3 == "WinMain" || $3 == "_WinMain@16") { print $1 }')
    place=$("$tools-addr2line" -f -e "$dbg" "0x$addr" | tail -1)
    [[ $place == ./*platform/win32/winmain.cpp:[0-9]* ]] || fail "$kind: WinMain at $addr is \"$place\""
  done
}

case_install() { check_install "$SETUP"; }

# The installer again, over the installed one, while vexaw runs, this time
# with the sign-in shortcut; the user has made a Quickword file of their own.
case_upgrade() {
  user_folders || return
  [ -f "$SETTINGS/vexaw.ini" ] && [ -f "$SETTINGS/vexa-shortcuts.dat" ] || { fail "nothing installed"; return; }
  # as the guide says: copy the output file to .usr and edit a word (line
  # 166: hyphen then b, "herself " built in)
  sed '166s/^\([^|]*\)|[^|]*|/\1|upgraded |/' "$SETTINGS/vexa-shortcuts.dat" >"$SETTINGS/vexa-shortcuts.usr"
  local ini_sum usr_sum
  usr_sum=$(md5sum <"$SETTINGS/vexa-shortcuts.usr")
  start_vexaw "$INSTDIR_W\\vexaw.exe" "$SETTINGS" || return
  ini_sum=$(md5sum <"$SETTINGS/vexaw.ini")
  wine "$SETUP" /S /STARTUP=1 >>"$E2E_TMP/setup.log" 2>&1 || fail "the upgrade ended with exit status $?"
  local i
  for i in $(seq 50); do kill -0 "$E2E_VEXAW_PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$E2E_VEXAW_PID" 2>/dev/null && fail "the installer did not close the running vexaw"
  e2e_stop
  expect "program files" "$(files_in "$INSTDIR")" "LICENSE.txt quickwords.html uninstall.exe user-guide.html vexaw.exe"
  expect "vexaw.ini after the upgrade" "$(md5sum <"$SETTINGS/vexaw.ini")" "$ini_sum"
  expect "vexa-shortcuts.usr after the upgrade" "$(md5sum <"$SETTINGS/vexa-shortcuts.usr")" "$usr_sum"
  check_shortcut Start-menu "$MENU_LNK"
  # the start at sign-in is a quiet one, hidden to the icon
  check_shortcut sign-in "$STARTUP_LNK" --hidden || return
  expect "Run key entries" "$(run_key_entries)" ""
  # the settings and the user's word are in use: no first-start box, US/UK
  # and English, hyphen then b types "upgraded "
  start_vexaw "$LNK_TARGET" "$(unix_path "$LNK_DIR")" || return
  expect_status 0 " PC kbd: US/UK"
  expect_status 1 " Lang: English"
  e2e_focus_edit || { fail "cannot click into the edit box"; return; }
  e2e_play - ~b
  expect "Quickword from vexa-shortcuts.usr" "$(probe_until 5 "upgraded " text)" "upgraded "
  e2e_stop
}

case_uninstall() {
  user_folders || return
  [ -f "$INSTDIR/uninstall.exe" ] || { fail "nothing installed"; return; }
  local ini_sum usr_sum
  ini_sum=$(md5sum <"$SETTINGS/vexaw.ini")
  usr_sum=$(md5sum <"$SETTINGS/vexa-shortcuts.usr" 2>/dev/null)
  # the user's options and practice progress are the user's files too
  printf '; vexaw options\r\nchart-keys=1\r\n' >"$SETTINGS/vexaw-options.ini"
  printf 'passed 1\r\n' >"$SETTINGS/vexa-practice.txt"
  local opt_sum prog_sum
  opt_sum=$(md5sum <"$SETTINGS/vexaw-options.ini")
  prog_sum=$(md5sum <"$SETTINGS/vexa-practice.txt")
  wine "$INSTDIR_W\\uninstall.exe" /S >>"$E2E_TMP/setup.log" 2>&1 || fail "the uninstaller ended with exit status $?"
  # the uninstaller runs on from a copy of itself, so its end is awaited:
  # the output copy of the word tables is the last file it deletes
  local i
  for i in $(seq 100); do
    [ -e "$INSTDIR" ] || [ -e "$MENU_LNK" ] || [ -e "$STARTUP_LNK" ] || [ -e "$SETTINGS/vexa-shortcuts.dat" ] || break
    sleep 0.2
  done
  [ ! -e "$INSTDIR" ] || fail "the program folder is still there: $(files_in "$INSTDIR")"
  [ ! -e "$MENU_LNK" ] || fail "the Start-menu shortcut is still there"
  [ ! -e "$STARTUP_LNK" ] || fail "the sign-in shortcut is still there"
  wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\vexaw' >/dev/null 2>&1 &&
    fail "the uninstall entry is still there"
  expect "settings folder after uninstalling" "$(files_in "$SETTINGS")" \
    "vexa-practice.txt vexa-shortcuts.usr vexaw-options.ini vexaw.ini"
  expect "vexaw.ini after uninstalling" "$(md5sum <"$SETTINGS/vexaw.ini" 2>/dev/null)" "$ini_sum"
  expect "vexa-shortcuts.usr after uninstalling" "$(md5sum <"$SETTINGS/vexa-shortcuts.usr" 2>/dev/null)" "$usr_sum"
  expect "vexaw-options.ini after uninstalling" "$(md5sum 2>/dev/null <"$SETTINGS/vexaw-options.ini")" "$opt_sum"
  expect "vexa-practice.txt after uninstalling" "$(md5sum 2>/dev/null <"$SETTINGS/vexa-practice.txt")" "$prog_sum"
}

# Runs a check on a broken package: the case passes when the check fails.
expect_check_to_fail() {
  local what=$1
  shift
  # its failures are said as expected ones
  CASE_NOTE=" (as it should)"
  CASE_OK=1
  "$@"
  local caught=$((1 - CASE_OK))
  CASE_NOTE=""
  CASE_OK=1
  [ "$caught" = 1 ] || fail "the checks pass with $what"
}

case_broken-zip() {
  local broken=$E2E_TMP/vexaw-broken.zip
  cp "$ZIP64" "$broken" && zip -q -d "$broken" user-guide.html || { fail "cannot make the broken zip"; return; }
  expect_check_to_fail "a zip without user-guide.html" check_zip "$broken"
}

case_broken-installer() {
  local broken=$E2E_TMP/vexaw-broken-setup.exe
  # $INSTDIR is the installer's own variable, not the shell's
  # shellcheck disable=SC2016
  "$E2E_ROOT/tools/package/installer.sh" "$RELEASE_BUILD" "$broken" -DWORKDIR='$INSTDIR' \
    >"$E2E_TMP/broken-installer.log" 2>&1 || { tail -5 "$E2E_TMP/broken-installer.log" >&2; fail "cannot build the broken installer"; return; }
  # a user who never had vexaw: the settings of the earlier cases go aside
  user_folders || return
  [ ! -e "$SETTINGS" ] || mv "$SETTINGS" "$SETTINGS.earlier"
  RELEASE_EXE="" expect_check_to_fail "an installer whose shortcut starts vexaw in the program folder" \
    check_install "$broken"
}

ALL_CASES=(zip-win64 zip-win32 symbols install upgrade uninstall broken-zip broken-installer)

main() {
  e2e_begin
  e2e_need_packages
  command -v unzip >/dev/null && command -v zip >/dev/null && command -v makensis >/dev/null ||
    bash "$E2E_ROOT/tools/setup-deps.sh" >&2 || e2e_fatal "cannot install zip, unzip and nsis"
  if [ ! -f "$SETUP" ] || [ ! -f "$ZIP64" ] || [ ! -f "$ZIP32" ]; then
    e2e_say "no release in $RELEASE_DIR: running tools/package.sh"
    VEXA_RELEASE_DIR=$RELEASE_DIR VEXA_RELEASE_BUILD=$RELEASE_BUILD "$E2E_ROOT/tools/package.sh" >&2 ||
      e2e_fatal "tools/package.sh failed"
  fi
  # only the probe is built; the program under test is the release's
  VEXA_E2E_EXE=$SETUP e2e_build
  e2e_start_x
  e2e_start_wine
  # shortcuts made in the prefix must not become menu entries of this system
  export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
  run_cases "$@"
}

main "$@"
