# The case harness of the end-to-end suites (tests/e2e/run.sh and
# tests/e2e/release.sh), sourced after lib.sh: each case is a function
# case_NAME that checks with expect and fail; run_cases runs the cases
# named, or all of ALL_CASES, one line each, then "N passed, N failed".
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
