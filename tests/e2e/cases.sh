# The case harness of the end-to-end suites (tests/e2e/run.sh and
# tests/e2e/release.sh), sourced after lib.sh: each case is a function
# case_NAME that checks with expect and fail; run_cases runs the cases
# named, or all of ALL_CASES, one line each, then "N passed, N failed";
# run_cases_side_by_side runs them the same way, several at a time.
# shellcheck shell=bash

PASSED=0
FAILED=0
CASE=""
CASE_OK=1
CASE_PIDS=()  # helpers a case started, stopped when it ends
CASE_NOTE=""  # said after the case's name in a failure's line
CASE_SHOT_PREFIX=""  # the screenshot of a failed case: out/e2e/PREFIXNAME.png
CASE_WIDTH=14  # of the case names in the result lines

fail() {
  e2e_say "    $CASE$CASE_NOTE: $*"
  CASE_OK=0
}

# expect NAME ACTUAL EXPECTED
expect() {
  if [ "$2" != "$3" ]; then
    fail "$1: got \"$2\", expected \"$3\""
  fi
}

# expect_status PART TEXT [SECS]: status part PART shows TEXT within SECS
# seconds (3).
expect_status() {
  local got
  got=$(probe_until "${3:-3}" "$2" status "$1")
  expect "status part $1" "$got" "$2"
}

# A setup failure (no Wine, no X server, no build) still ends with the
# summary line, counting the run as one failure.
e2e_on_fatal() {
  echo "$PASSED passed, $((FAILED + 1)) failed"
}

# Runs case_$1; on a failure takes a screenshot and names the open message
# boxes; stops vexaw and the helpers the case started.
run_case() {
  CASE=$1
  CASE_OK=1
  local t0=$SECONDS
  "case_$CASE"
  if [ $CASE_OK = 0 ] && [ -n "$E2E_VEXAW_PID" ]; then
    local out=${VEXA_E2E_OUT:-$E2E_ROOT/out/e2e} shot=$CASE_SHOT_PREFIX$CASE.png
    mkdir -p "$out" && e2e_screenshot "$out/$shot" && e2e_say "    screenshot: $out/$shot"
    local boxes
    boxes=$(probe boxes)
    [ -z "$boxes" ] || e2e_say "    open message boxes: $boxes"
  fi
  e2e_stop
  local pid
  for pid in "${CASE_PIDS[@]}"; do
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    e2e_forget "$pid"
  done
  CASE_PIDS=()
  if [ $CASE_OK = 1 ]; then
    PASSED=$((PASSED + 1))
    printf "ok    %-${CASE_WIDTH}s (%ds)\n" "$CASE" $((SECONDS - t0))
  else
    FAILED=$((FAILED + 1))
    printf "FAIL  %-${CASE_WIDTH}s (%ds)\n" "$CASE" $((SECONDS - t0))
  fi
}

# run_cases [CASE...]: the cases named, or all of ALL_CASES; the summary
# line; fails when a case failed.
run_cases() {
  local cases=("$@")
  [ ${#cases[@]} -gt 0 ] || cases=("${ALL_CASES[@]}")
  local c
  for c in "${cases[@]}"; do
    declare -F "case_$c" >/dev/null || { e2e_say "no case \"$c\""; FAILED=$((FAILED + 1)); continue; }
    run_case "$c"
  done
  echo "$PASSED passed, $FAILED failed"
  [ $FAILED -eq 0 ]
}

# run_cases_side_by_side JOBS [CASE...]: the cases as run_cases runs them,
# JOBS at a time. Each of JOBS runners has an X server, a copy of the Wine
# prefix and a Wine server of its own, as a whole session has, and takes
# the next case that no runner has taken yet, so that the cases spread over
# the runners as they end. The lines of a case are printed together when it
# ends; then the summary line over all runners. A runner that cannot start
# (no X server, no Wine) counts as one failure, and a case that no runner
# finished as another. The caller has begun the session (e2e_begin), made
# sure of the packages and built the programs; the runners do the rest.
run_cases_side_by_side() {
  local jobs=$1
  shift
  local cases=("$@") known=() c
  [ ${#cases[@]} -gt 0 ] || cases=("${ALL_CASES[@]}")
  for c in "${cases[@]}"; do
    if declare -F "case_$c" >/dev/null; then known+=("$c"); else e2e_say "no case \"$c\""; FAILED=$((FAILED + 1)); fi
  done
  local shared=$E2E_TMP/side-by-side
  mkdir -p "$shared/taken" "$shared/done" || e2e_fatal "cannot create $shared"
  # the base prefix once, before the runners copy it
  e2e_wine_env
  e2e_make_base_prefix
  local i pid
  for ((i = 0; i < jobs && i < ${#known[@]}; i++)); do
    e2e_runner "$shared" "${known[@]}" &
    E2E_RUNNERS+=($!)
  done
  for pid in "${E2E_RUNNERS[@]}"; do wait "$pid"; done
  E2E_RUNNERS=()
  local ok
  for c in "${known[@]}"; do
    if [ -f "$shared/done/$c" ]; then
      read -r ok <"$shared/done/$c"
      if [ "$ok" = 1 ]; then PASSED=$((PASSED + 1)); else FAILED=$((FAILED + 1)); fi
    else
      printf "FAIL  %-${CASE_WIDTH}s (not finished: its runner ended)\n" "$c"
      FAILED=$((FAILED + 1))
    fi
  done
  FAILED=$((FAILED + $(find "$shared" -maxdepth 1 -name 'fatal.*' | wc -l)))
  echo "$PASSED passed, $FAILED failed"
  [ $FAILED -eq 0 ]
}

# One runner of run_cases_side_by_side, run in the background (a subshell):
# its temporary folder, X server and Wine prefix, removed at its end.
e2e_runner() {
  local shared=$1 c
  shift
  # shellcheck disable=SC2034  # lib.sh's session state, this runner's own
  E2E_PIDS=() E2E_RUNNERS=() E2E_RUN_PREFIX="" E2E_VEXAW_PID="" E2E_XWIN=""
  E2E_TMP=$(mktemp -d "$shared/runner.XXXXXX") || exit 1
  trap e2e_end EXIT
  trap 'exit 130' INT TERM HUP
  # shellcheck disable=SC2317  # called by e2e_fatal
  e2e_on_fatal() { : >"$shared/fatal.$BASHPID"; }
  e2e_start_x
  e2e_start_wine
  for c in "$@"; do
    mkdir "$shared/taken/$c" 2>/dev/null || continue
    run_case "$c" >"$E2E_TMP/case.out" 2>&1
    echo "$CASE_OK" >"$shared/done/$c"
    { flock 9; cat "$E2E_TMP/case.out"; } 9>>"$shared/print.lock"
  done
  exit 0
}
