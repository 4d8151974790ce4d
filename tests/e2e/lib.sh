# shellcheck shell=bash
# Shared pieces of the end-to-end harness (sourced by run.sh and demo.sh).
#
# Runs vexaw.exe under Wine on a private X server (Xvfb) and plays the PC
# keyboard through the X server with real timing, so that Wine's low-level
# keyboard hook sees the key events exactly as it would from a user.
#
# Environment (all optional):
#   VEXA_WINEPREFIX       cached base Wine prefix, created once
#                         (default ~/.cache/vexaw/wineprefix)
#   VEXA_E2E_WIN_BUILD    cross build directory (default build-e2e-win)
#   VEXA_E2E_NATIVE_BUILD native build directory for irkbd (default build-e2e-native)
#   VEXA_E2E_EXE          run this vexaw.exe instead of building one
#   VEXA_E2E_PREBUILT     1: the cross build directory is built already (the
#                         test command's, which builds it first); its
#                         programs are taken as they are
#   VEXA_E2E_KEEP         1: keep the temporary directory after the run
#   VEXA_E2E_OUT          where screenshots of failed cases go (default out/e2e)
#
# Every process started here is recorded and stopped by its PID at exit.

# Wine and the prefix cache want a home directory.
if [ -z "${HOME:-}" ]; then
  HOME=$(getent passwd "$(id -u)" | cut -d: -f6)
  export HOME=${HOME:-/tmp}
fi

E2E_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
E2E_WIN_BUILD=${VEXA_E2E_WIN_BUILD:-$E2E_ROOT/build-e2e-win}
E2E_NATIVE_BUILD=${VEXA_E2E_NATIVE_BUILD:-$E2E_ROOT/build-e2e-native}
E2E_BASE_PREFIX=${VEXA_WINEPREFIX:-$HOME/.cache/vexaw/wineprefix}
E2E_TITLE="VEXA Monitor/Driver v.0.71"

E2E_PIDS=()       # processes to stop at exit
E2E_RUNNERS=()    # runners of cases side by side (cases.sh), stopped first
E2E_TMP=""        # temporary directory of this run
E2E_VEXAW_PID=""  # the running vexaw.exe (wine loader process)
E2E_XWIN=""       # its X window
E2E_X_PRIO=()     # the X server's priority and the key player's
E2E_KEY_PRIO=()   # (e2e_key_priority)

# Drops a process that has ended from the list, so that its number, which
# the system may give to another process, is never signalled.
e2e_forget() {
  local keep=() p
  for p in "${E2E_PIDS[@]}"; do [ "$p" = "$1" ] || keep+=("$p"); done
  E2E_PIDS=("${keep[@]}")
}

e2e_say() { printf '%s\n' "$*" >&2; }
e2e_fatal() {
  e2e_say "FAIL: $*"
  declare -F e2e_on_fatal >/dev/null && e2e_on_fatal
  exit 1
}

# ------------------------------------------------------------------ packages
# Installs the Debian packages the harness needs, only those that are missing.
e2e_need_packages() {
  local -A need=([wine]=wine [/usr/lib/wine/wine64]=wine64 [Xvfb]=xvfb [xdotool]=xdotool
                 [socat]=socat [convert]=imagemagick [xwininfo]=x11-utils
                 [x86_64-w64-mingw32-g++-posix]=mingw-w64 [cmake]=cmake [make]=make [g++]=g++
                 [python3]=python3 [/usr/share/i18n/locales/de_DE]=locales)
  local missing=() cmd
  for cmd in "${!need[@]}"; do
    if [[ $cmd == /* ]]; then [ -e "$cmd" ] && continue
    else command -v "$cmd" >/dev/null 2>&1 && continue; fi
    missing+=("${need[$cmd]}")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  e2e_say "installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq >/dev/null &&
    $sudo apt-get install -y -qq "${missing[@]}" >/dev/null ||
    e2e_fatal "cannot install ${missing[*]} (apt-get failed)"
}

# ------------------------------------------------------------------ builds
e2e_build() {
  local log=$E2E_TMP/build.log targets=(vexaprobe)
  [ -n "${VEXA_E2E_EXE:-}" ] || targets+=(vexaw)
  [ "${VEXA_E2E_PREBUILT:-0}" = 1 ] ||
    { cmake -S "$E2E_ROOT" -B "$E2E_WIN_BUILD" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
        -DCMAKE_BUILD_TYPE=Release &&
      make -C "$E2E_WIN_BUILD" -j"$(nproc)" --no-print-directory "${targets[@]}"; } >"$log" 2>&1 ||
    { tail -30 "$log" >&2; e2e_fatal "the Windows cross build failed"; }
  E2E_EXE=${VEXA_E2E_EXE:-$E2E_WIN_BUILD/vexaw.exe}
  E2E_PROBE_EXE=$E2E_WIN_BUILD/vexaprobe.exe
  [ -f "$E2E_EXE" ] || e2e_fatal "no $E2E_EXE"
  [ -f "$E2E_PROBE_EXE" ] || e2e_fatal "no $E2E_PROBE_EXE"
}

# irkbd comes from the native build; it is a standalone POSIX program, so
# when the native project cannot be configured here (its test libraries
# missing) it is compiled on its own into the same directory.
e2e_build_irkbd() {
  local log=$E2E_TMP/build-native.log
  E2E_IRKBD=$E2E_NATIVE_BUILD/irkbd
  { cmake -S "$E2E_ROOT" -B "$E2E_NATIVE_BUILD" -DVEXA_BENCH=OFF &&
    make -C "$E2E_NATIVE_BUILD" --no-print-directory irkbd; } >"$log" 2>&1 && return 0
  mkdir -p "$E2E_NATIVE_BUILD" &&
    g++ -std=c++20 -O2 -Wall -o "$E2E_IRKBD" "$E2E_ROOT/tools/irkbd/irkbd.cpp" >>"$log" 2>&1 && return 0
  tail -30 "$log" >&2
  return 1
}

# ------------------------------------------------------------------ session
# Temporary directory, cleanup trap, X server and a private Wine prefix.

# A whole session: the temporary directory, the packages, the build, the X
# server and the Wine prefix.
e2e_session() {
  e2e_begin
  e2e_need_packages
  e2e_build
  e2e_start_x
  e2e_start_wine
}

e2e_begin() {
  E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/vexaw-e2e.XXXXXX") || e2e_fatal "cannot create a temporary directory"
  trap e2e_end EXIT
  trap 'e2e_say "interrupted"; exit 130' INT TERM HUP
}

e2e_end() {
  local pid
  # Runners clean up after themselves when told to end; they get the time
  # to stop their own X server and Wine server.
  for pid in "${E2E_RUNNERS[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${E2E_RUNNERS[@]}"; do
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  E2E_RUNNERS=()
  if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
    # The private prefix's server and every Wine process of this run.
    wineserver -k >/dev/null 2>&1
  fi
  for pid in "${E2E_PIDS[@]}"; do
    kill "$pid" 2>/dev/null
  done
  for pid in "${E2E_PIDS[@]}"; do
    for _ in 1 2 3 4 5 6 7 8 9 10; do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  E2E_PIDS=()
  if [ -n "${E2E_RUN_PREFIX:-}" ] && [ -d "$E2E_RUN_PREFIX" ]; then
    rm -rf "$E2E_RUN_PREFIX"
  fi
  if [ -n "$E2E_TMP" ] && [ -d "$E2E_TMP" ]; then
    if [ "${VEXA_E2E_KEEP:-0}" = 1 ]; then e2e_say "kept $E2E_TMP"; else rm -rf "$E2E_TMP"; fi
  fi
}

# The X server and the key player have the time they ask for before the
# other processes of a run, as a user's hands and display have it before
# the programs: another run's Wine processes or a build beside the tests
# must not stretch the gaps between the keys of a chord (a chord rolled
# into another is told from two chords by those gaps). Where this user may
# (root), the X server runs at nice -10 and xdotool, which sleeps between
# its keys, at the lowest real-time priority; elsewhere both run as they are.
e2e_key_priority() {
  E2E_X_PRIO=() E2E_KEY_PRIO=()
  [ "$(nice -n -10 nice 2>/dev/null)" = -10 ] && E2E_X_PRIO=(nice -n -10)
  chrt -f 1 true 2>/dev/null && E2E_KEY_PRIO=(chrt -f 1)
}

# xdotool with the key player's priority (e2e_key_priority), for what
# presses and releases keys.
e2e_keys() { "${E2E_KEY_PRIO[@]}" xdotool "$@"; }

# Starts Xvfb on a free display (it picks the number itself) with the X
# auto-repeat pushed out of reach, so that a held key is one key-down.
e2e_start_x() {
  local fifo=$E2E_TMP/displayfd
  : >"$fifo"
  e2e_key_priority
  "${E2E_X_PRIO[@]}" Xvfb -displayfd 7 -nolisten tcp -ardelay 60000 -arinterval 60000 -screen 0 "${VEXA_E2E_SCREEN:-1280x1024}x24" \
    7>"$fifo" >"$E2E_TMP/xvfb.log" 2>&1 &
  local pid=$!
  E2E_PIDS+=("$pid")
  local n
  for _ in $(seq 100); do
    n=$(tr -dc 0-9 <"$fifo")
    [ -n "$n" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$n" ]; then
    tail -5 "$E2E_TMP/xvfb.log" >&2
    e2e_fatal "cannot start the X server (Xvfb)"
  fi
  export DISPLAY=:$n
  xdotool getmouselocation >/dev/null 2>&1 || e2e_fatal "the X server on $DISPLAY does not answer"
}

e2e_wine_env() {
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  unset WINEARCH
}

# The base prefix is made once and kept: wineboot, no window manager
# decorations (Managed=N), and no pointer acceleration.
e2e_make_base_prefix() {
  [ -f "$E2E_BASE_PREFIX/.vexaw-ready" ] && return 0
  local new="$E2E_BASE_PREFIX.new.$$"
  mkdir -p "$(dirname "$E2E_BASE_PREFIX")" || e2e_fatal "cannot create $(dirname "$E2E_BASE_PREFIX")"
  rm -rf "$new"
  e2e_say "creating the Wine prefix $E2E_BASE_PREFIX (once)"
  # shellcheck disable=SC2030  # the new prefix is this subshell's only
  (
    export WINEPREFIX=$new
    wineboot -i >"$E2E_TMP/wineboot.log" 2>&1 &&
      wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f &&
      wine reg add 'HKCU\Control Panel\Mouse' /v MouseSpeed /t REG_SZ /d 0 /f &&
      wine reg add 'HKCU\Control Panel\Mouse' /v MouseThreshold1 /t REG_SZ /d 0 /f &&
      wine reg add 'HKCU\Control Panel\Mouse' /v MouseThreshold2 /t REG_SZ /d 0 /f
    local rc=$?
    wineserver -w
    exit $rc
  ) >>"$E2E_TMP/wineboot.log" 2>&1 || {
    tail -10 "$E2E_TMP/wineboot.log" >&2
    rm -rf "$new"
    e2e_fatal "cannot create a Wine prefix (wineboot failed)"
  }
  [ -f "$new/system.reg" ] || { rm -rf "$new"; e2e_fatal "wineboot made no prefix"; }
  touch "$new/.vexaw-ready"
  if [ -f "$E2E_BASE_PREFIX/.vexaw-ready" ]; then
    rm -rf "$new"  # another run made it meanwhile
    return 0
  fi
  rm -rf "$E2E_BASE_PREFIX"
  mv -T "$new" "$E2E_BASE_PREFIX" || e2e_fatal "cannot move the new prefix into place"
}

# Each run works on its own copy of the base prefix (hard links for the big
# read-only files, real copies of the registry), with its own Wine server.
e2e_start_wine() {
  e2e_wine_env
  e2e_make_base_prefix
  # Copies left by runs that were killed before they could clean up.
  find "$(dirname "$E2E_BASE_PREFIX")" -maxdepth 1 -name "$(basename "$E2E_BASE_PREFIX").run.*" \
    -mmin +720 -exec rm -rf {} + 2>/dev/null
  E2E_RUN_PREFIX=$(mktemp -d "$E2E_BASE_PREFIX.run.XXXXXX") || e2e_fatal "cannot create a run prefix"
  rmdir "$E2E_RUN_PREFIX"
  cp -al "$E2E_BASE_PREFIX" "$E2E_RUN_PREFIX" 2>/dev/null || {
    rm -rf "$E2E_RUN_PREFIX"
    cp -a "$E2E_BASE_PREFIX" "$E2E_RUN_PREFIX" || e2e_fatal "cannot copy the Wine prefix"
  }
  local f
  for f in "$E2E_RUN_PREFIX"/*.reg; do
    rm -f "$f" && cp "$E2E_BASE_PREFIX/$(basename "$f")" "$f"
  done
  # shellcheck disable=SC2031  # set here for good, not in the subshell above
  export WINEPREFIX=$E2E_RUN_PREFIX
  local out
  out=$(wine "$E2E_PROBE_EXE" cursor 2>&1) ||
    e2e_fatal "cannot run a program under Wine: $out"
  wine "$E2E_PROBE_EXE" noaccel >/dev/null 2>&1
}

# Wine's display scaling for the programs started from now on: DPI 96 is
# 100 %, 192 is 200 % (the LogPixels values of its registry).
e2e_set_dpi() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  wine reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
    /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
}

# ------------------------------------------------------------------ probe
probe() { wine "$E2E_PROBE_EXE" "$@" 2>>"$E2E_TMP/probe.log"; }

# until_equal SECS WANT COMMAND...: runs COMMAND until it prints WANT, for
# at most SECS seconds; prints the last answer.
until_equal() {
  local secs=$1 want=$2; shift 2
  local got end=$((SECONDS + secs))
  while :; do
    got=$("$@")
    [ "$got" = "$want" ] && break
    [ $SECONDS -ge $end ] && break
    sleep 0.2
  done
  printf '%s\n' "$got"
}

# probe_until SECS WANT ARGS...: runs "probe ARGS..." until it prints WANT,
# for at most SECS seconds; prints the last answer.
probe_until() { until_equal "$1" "$2" probe "${@:3}"; }

# ------------------------------------------------------------------ vexaw
# Writes a settings file: language, key set, PC keyboard, Simple mode,
# serial input and port.
e2e_write_ini() {
  local file=$1 lang=${2:-1} set=${3:-1} pckbd=${4:-1} simple=${5:-0} com=${6:-0} port=${7:-COM1}
  local usmode=1
  [ "$pckbd" = 1 ] || usmode=0
  printf '%s\r\n' \
    "Params:_COMnum_Spare_Spare_Spare_Spare_Lang_QwertySet_PCkbd_NatLang_...WinX_WinY_...USmode_SimpleMode_COMmode_...VK_codes_for_A-F" \
    "$port" 123456789 123456789 123456789 "$lang" "$set" "$pckbd" "$lang" 0 0 0 0 100 100 20061115 \
    0 0 0 0 "$usmode" "$simple" "$com" 84 71 66 79 75 77 0 0 0 0 0 >"$file"
}

# A new working directory for vexaw with a settings file; the arguments
# are e2e_write_ini's after the file (without them: English, key set 1,
# US/UK, Full mode, no serial input). Prints its path.
# shellcheck disable=SC2120  # the arguments are optional
e2e_work_dir() {
  local d
  d=$(mktemp -d "$E2E_TMP/work.XXXXXX") || return 1
  e2e_write_ini "$d/vexaw.ini" "$@"
  printf '%s' "$d"
}

# Starts vexaw.exe in working directory $1 (its window comes later; a
# message box during the start keeps it back until the box is closed), with
# the environment variables given after it (VAR=VALUE ...).
e2e_spawn() {
  local dir=$1
  shift
  (cd "$dir" && exec env "$@" wine "$E2E_EXE") >>"$E2E_TMP/vexaw.log" 2>&1 &
  E2E_VEXAW_PID=$!
  E2E_PIDS+=("$E2E_VEXAW_PID")
}

# Starts vexaw.exe in working directory $1 (environment variables after it,
# as e2e_spawn takes them) and waits for its window. The window is not yet
# focused.
e2e_launch() {
  e2e_spawn "$@"
  probe wait 20 || { e2e_say "vexaw.exe did not open its window: $(probe boxes)"; return 1; }
}

# The X window titled exactly $1, or nothing.
e2e_xwin() { xdotool search --name "^${1//./\\.}\$" 2>/dev/null | head -1; }

# Focuses the main window and clicks into the newest edit box, after
# emptying it, so that what is typed next is all the box holds.
e2e_focus_edit() {
  E2E_XWIN=$(e2e_xwin "$E2E_TITLE")
  [ -n "$E2E_XWIN" ] || { e2e_say "no X window titled \"$E2E_TITLE\""; return 1; }
  xdotool windowfocus --sync "$E2E_XWIN" 2>/dev/null
  probe clear || return 1
  local x y
  read -r x y < <(probe editpos) || return 1
  xdotool mousemove "$x" "$y" sleep 0.05 click 1
  sleep 0.3
}

# Starts vexaw and gets it ready for typing; fails when a message box is
# open (the settings file written beforehand means none is expected).
e2e_start_ready() {
  e2e_launch "$1" || return 1
  sleep 0.5
  local boxes
  boxes=$(probe boxes)
  if [ -n "$boxes" ]; then
    e2e_say "unexpected message box at start: $boxes"
    return 1
  fi
  e2e_focus_edit
}

# Ends vexaw through its window (WM_CLOSE) and waits for the process; kills
# it only if it does not go within the time.
e2e_stop() {
  [ -n "$E2E_VEXAW_PID" ] || return 0
  probe close >/dev/null 2>&1
  local i
  for i in $(seq 50); do
    kill -0 "$E2E_VEXAW_PID" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$E2E_VEXAW_PID" 2>/dev/null; then
    e2e_say "vexaw.exe did not end after WM_CLOSE; killing it"
    kill "$E2E_VEXAW_PID" 2>/dev/null
  fi
  wait "$E2E_VEXAW_PID" 2>/dev/null
  e2e_forget "$E2E_VEXAW_PID"
  E2E_VEXAW_PID=""
}

# Starts Wine's notepad in directory $1 (environment variables after it,
# VAR=VALUE ...) and gives it the focus; sets NOTEPAD_XWIN to its X window
# and NOTEPAD_TITLE to its title (a German notepad is the "Editor"). A
# case of run.sh stops it at its end (CASE_PIDS).
# shellcheck disable=SC2034  # NOTEPAD_XWIN and NOTEPAD_TITLE are for the caller
e2e_start_notepad() {
  local dir=$1
  shift
  (cd "$dir" && exec env "$@" wine notepad) >>"$E2E_TMP/notepad.log" 2>&1 &
  E2E_PIDS+=($!)
  CASE_PIDS+=($!)
  local w="" i
  for i in $(seq 100); do
    w=$(xdotool search --name "Notepad|Editor" 2>/dev/null | head -1)
    [ -n "$w" ] && break
    sleep 0.1
  done
  [ -n "$w" ] || return 1
  NOTEPAD_XWIN=$w
  xdotool windowfocus --sync "$w" 2>/dev/null
  sleep 0.5
  NOTEPAD_TITLE=$(xdotool getwindowname "$w")
}

# Locales for the programs under Wine, compiled once from the system's
# locale sources into a folder of their own (LOCPATH), so that LANG names a
# locale that exists without changing the system's.
e2e_locales() {
  E2E_LOCALES=$E2E_TMP/locales
  local l
  mkdir -p "$E2E_LOCALES" || return 1
  for l in "$@"; do
    [ -d "$E2E_LOCALES/$l.UTF-8" ] && continue
    localedef -i "$l" -f UTF-8 "$E2E_LOCALES/$l.UTF-8" >>"$E2E_TMP/localedef.log" 2>&1 ||
      { e2e_say "cannot compile the locale $l: $(tail -1 "$E2E_TMP/localedef.log")"; return 1; }
  done
}

e2e_screenshot() {
  [ -n "$E2E_XWIN" ] || return 1
  import -display "$DISPLAY" -window "$E2E_XWIN" "$1" 2>/dev/null ||
    import -display "$DISPLAY" -window root "$1" 2>/dev/null
}

# ------------------------------------------------------------------ chords
# The PC keys of key set 1 for the chord keys A to F.
declare -A E2E_PCKEY=([A]=f [B]=d [C]=s [D]=j [E]=k [F]=l)

# The chord keys of each character, as drawn on the letters chart.
declare -A E2E_CHORD=(
  [a]=A [b]=B [c]=C [d]=D [e]=E [f]=F
  [g]=DE [h]=ADE [i]=BDE [j]=CDE
  [k]=EF [l]=AEF [m]=BEF [n]=CEF
  [o]=AB [p]=ABD [q]=ABE [r]=ABF
  [s]=BC [t]=BCD [u]=BCE [v]=BCF
  [w]=DF [x]=ADF [y]=BDF [z]=CDF
  [" "]=DEF [.]=BF [,]=CE [!]=CD [?]=AF [-]=AE ["'"]=BD
  [SHIFT]=BE [123]=ABCDEF [ENTER]=ABDEF [BACKSPACE]=ABC [SYMB]=ACDF
  [å]=ACD [ä]=ACE [ö]=ACF
)

# The symbols plane's characters: the chord after SYMB that gives each.
declare -A E2E_SYMB=(
  [1]=A [2]=B [3]=C [4]=D [5]=E [6]=F [0]=DE [7]=ADE [8]=BDE [9]=CDE
  ["#"]=EF ["&"]=BEF ["@"]=CEF ["+"]=AB ["%"]=ABD ["="]=ABE ["*"]=BC ['$']=BCD
  ["("]=DF ["["]=ADF ["<"]=BDF ["{"]=CDF [")"]=AC ["]"]=ACD [">"]=ACE ["}"]=ACF
  [":"]=BF [";"]=CE ["|"]=CD ["_"]=AE ['"']=BD
)

# PC keys (space separated) of a chord given as chord-key letters.
e2e_pckeys() {
  local keys=$1 out="" i
  for ((i = 0; i < ${#keys}; i++)); do out+="${E2E_PCKEY[${keys:i:1}]} "; done
  printf '%s' "${out% }"
}

# Builds an xdotool command chain in E2E_XDO that types the given chords.
# Each argument is a character or a chord name of E2E_CHORD; a leading "~"
# rolls that chord into the previous one: its keys go down while the
# previous chord is still held, and the previous chord's keys come up
# shortly after. Holds vary between 100 and 150 ms; the keys of a chord go
# down 12 ms apart and come up 8 ms apart.
e2e_chain() {
  local holds=(0.12 0.10 0.14 0.11 0.15 0.13) n=0 prev="" arg roll keys k
  E2E_XDO=()
  for arg in "$@"; do
    roll=0
    if [[ $arg == "~"?* ]]; then roll=1; arg=${arg:1}; fi
    if [[ $arg == "="?* ]]; then keys=${arg:1}; else keys=${E2E_CHORD[$arg]:-}; fi
    [ -n "$keys" ] || { e2e_say "no chord for \"$arg\""; return 1; }
    local pc
    pc=$(e2e_pckeys "$keys")
    if [ $roll = 1 ] && [ -n "$prev" ]; then
      for k in $pc; do
        [[ " $prev " == *" $k "* ]] && { e2e_say "cannot roll \"$arg\" into a chord with the same key $k"; return 1; }
      done
      for k in $pc; do E2E_XDO+=(keydown "$k" sleep 0.006); done
      E2E_XDO+=(sleep 0.01)
      for k in $prev; do E2E_XDO+=(keyup "$k" sleep 0.005); done
      E2E_XDO+=(sleep "${holds[n % 6]}")
    else
      if [ -n "$prev" ]; then
        for k in $prev; do E2E_XDO+=(keyup "$k" sleep 0.005); done
        E2E_XDO+=(sleep 0.08)
      fi
      for k in $pc; do E2E_XDO+=(keydown "$k" sleep 0.006); done
      E2E_XDO+=(sleep "${holds[n % 6]}")
    fi
    prev=$pc
    n=$((n + 1))
  done
  if [ -n "$prev" ]; then
    for k in $prev; do E2E_XDO+=(keyup "$k" sleep 0.005); done
  fi
  E2E_XDO+=(sleep 0.1)
}

# Types chords (see e2e_chain) on the focused window through the X server.
# xdotool runs in the background so that a signal stops the run at once.
e2e_play() {
  e2e_chain "$@" || return 1
  "${E2E_KEY_PRIO[@]}" xdotool "${E2E_XDO[@]}" &
  local pid=$! rc
  E2E_PIDS+=("$pid")
  wait "$pid"
  rc=$?
  e2e_forget "$pid"
  return $rc
}

# The chords of a text as e2e_play takes them, in E2E_CHARS: a letter or a
# sign of the letters plane as it is, a capital as SHIFT and its letter, a
# sign of the symbols plane as SYMB and the chord that gives it there.
e2e_text_chords() {
  local s=$1 i c lower
  E2E_CHARS=()
  for ((i = 0; i < ${#s}; i++)); do
    c=${s:i:1}
    lower=${c,,}
    [ "$c" = Å ] && lower=å
    [ "$c" = Ä ] && lower=ä
    [ "$c" = Ö ] && lower=ö
    if [ "$lower" != "$c" ]; then
      E2E_CHARS+=(SHIFT "$lower")
    elif [ "$c" = / ]; then
      E2E_CHARS+=("=BCDE")
    elif [ -n "${E2E_CHORD[$c]:-}" ]; then
      E2E_CHARS+=("$c")
    elif [ -n "${E2E_SYMB[$c]:-}" ]; then
      E2E_CHARS+=(SYMB "=${E2E_SYMB[$c]}")
    else
      e2e_say "no chord for \"$c\""
      return 1
    fi
  done
}

# Splits a text into one argument per character, for e2e_play.
e2e_chars() {
  local s=$1 i
  E2E_CHARS=()
  for ((i = 0; i < ${#s}; i++)); do E2E_CHARS+=("${s:i:1}"); done
}
