#!/usr/bin/env bash
# The static checks of the tree, one line each and "N passed, N failed":
#   format        every C++ file is as clang-format lays it out (.clang-format)
#   tidy          clang-tidy's checks (.clang-tidy) on the native build: the
#                 program, the simulated system, the tools and the tests
#   tidy-fuzz     the same on the fuzzers (the clang build that has them)
#   tidy-windows  the same on the Windows files, parsed for the mingw target
#   (shellcheck)  ShellCheck on the scripts of tools/, tests/ and cmake/
#                 (.shellcheckrc)
#   layers        no object of the core (engine, input, output), of tables/
#                 or of learn/ needs a symbol of a layer above it, and no
#                 file of a layer includes a header of one above it
#                 (tools/checks/layers.sh, docs/architecture.md)
#   owners        no exported global is written by program code outside
#                 the folder that defines it (tools/checks/owners.sh)
# The compiler warnings (-Wall -Wextra -Wshadow -Wconversion) are checked by
# the builds of tools/test-all.sh, which treat them as errors.
#
#   tools/static-checks.sh [CHECK...]
#
# Configures its own build folders (build-tidy, build-tidy-fuzz,
# build-tidy-win; nothing is compiled there) and build-layers, where the
# program's two object libraries are compiled without optimisation.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
jobs=$(nproc)
log=$(mktemp -d)
trap 'rm -rf "$log"' EXIT

passed=0
failed=0
result() {
  if [ "$2" -eq 0 ]; then
    echo "ok    $1"
    passed=$((passed + 1))
  else
    echo "FAIL  $1"
    sed 's/\x1b\[[0-9;]*m//g' "$log/$1" | grep -E "warning:|error:|^[^ ].*: (note|warning|error)" | head -40
    failed=$((failed + 1))
  fi
}

check_format() {
  git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror >"$log/format" 2>&1
}

# run-clang-tidy over the files of a compile database that match a pattern.
tidy() {
  local build=$1 pattern=$2
  shift 2
  run-clang-tidy -p "$build" -j "$jobs" -quiet "$@" "$pattern" 2>&1 |
    grep -v "^clang-tidy-[0-9]* \|warnings generated\|^Suppressed \|^Use -header-filter" ||
    true
}

# The unit tests' files are checked as one translation unit: each of them
# parses GoogleTest and the standard library, and clang-tidy's matchers walk
# all of that again in every file, which made nine tenths of the check's
# time. Every header the tests include comes first (include guards keep it
# from coming again), then each test file in a namespace of its own, so that
# their file-private names cannot meet; a finding names the test file and
# line as before.
tests_at_once() {
  local out=$1 f i=0
  {
    echo "// Made by tools/static-checks.sh for clang-tidy: every unit test at once."
    for f in tests/test_*.cpp $(sed -n 's/^#include "\(.*\.cpp\)"$/\1/p' tests/test_*.cpp | sort -u); do
      grep -h '^#include' "$f" | grep -v '\.cpp"'
    done | sort -u
    for f in tests/test_*.cpp; do
      i=$((i + 1))
      printf 'namespace tests_at_once_%d {\n#include "%s"  // NOLINT(bugprone-suspicious-include)\n}\n' "$i" "$f"
    done
  } >"$out"
}
# The compile command of a unit test, for FILE in its place.
test_command() {
  python3 - "$1" "$2" <<'PY'
import json, shlex, sys
build, source = sys.argv[1], sys.argv[2]
for e in json.load(open(build + "/compile_commands.json")):
    if "/tests/test_" in e["file"]:
        args = shlex.split(e["command"])[1:]
        keep, skip = [], False
        for a in args:
            if skip:
                skip = False
            elif a in ("-o", "-c"):
                skip = True
            else:
                keep.append(a)
        print(shlex.join(keep))
        break
PY
}

check_tidy() {
  cmake -S . -B build-tidy -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null 2>&1 || return 1
  local unit=$PWD/build-tidy/tests-at-once.cpp flags
  tests_at_once "$unit"
  # the tests' relaxations of the checks, as for their own files
  cp tests/.clang-tidy build-tidy/.clang-tidy
  flags=$(test_command build-tidy "$unit") || return 1
  [ -n "$flags" ] || return 1
  # beside the other files' run, which keeps the CPUs busy
  local here=$PWD
  (cd build-tidy && eval clang-tidy -quiet "$unit" -- "$flags" -I"$here/tests") >"$log/tidy-tests" 2>&1 &
  tidy build-tidy '^'"$PWD"'/(?!tests/test_)' >"$log/tidy"
  wait $!
  grep -v "warnings generated\|^Suppressed \|^Use -header-filter" "$log/tidy-tests" >>"$log/tidy"
  ! grep -qE "warning:|error:" "$log/tidy"
}

check_tidy_fuzz() {
  CC=clang CXX=clang++ cmake -S . -B build-tidy-fuzz -DVEXA_FUZZ=ON -DVEXA_BENCH=OFF \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null 2>&1 || return 1
  tidy build-tidy-fuzz '/tests/fuzz/' >"$log/tidy-fuzz"
  ! grep -qE "warning:|error:" "$log/tidy-fuzz"
}

# The mingw compiler's C++ library and Windows headers, for clang to parse
# the Windows files with (its own built-in headers stay its own).
mingw_includes() {
  x86_64-w64-mingw32-g++-posix -E -x c++ - -v </dev/null 2>&1 |
    sed -n '/#include <...> search starts here/,/End of search list/p' |
    grep '^ ' | grep -v '/include$\|include-fixed' | sed 's/^ */-isystem/'
}

check_tidy_windows() {
  cmake -S . -B build-tidy-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null 2>&1 || return 1
  local dirs=() args=(-extra-arg=--target=x86_64-w64-mingw32 -extra-arg=-nostdinc++) d
  mapfile -t dirs < <(mingw_includes)
  [ ${#dirs[@]} -gt 0 ] || return 1
  for d in "${dirs[@]}"; do args+=("-extra-arg=$d"); done
  tidy build-tidy-win '/(platform/win32|tests/bench/win32|tests/e2e/probe)/' "${args[@]}" \
    >"$log/tidy-windows"
  ! grep -qE "warning:|error:" "$log/tidy-windows"
}

check_shellcheck() {
  local scripts=()
  mapfile -t scripts < <(git ls-files 'tools/*.sh' 'tests/*.sh' 'cmake/*.sh' .ci/run)
  shellcheck -x -f gcc "${scripts[@]}" >"$log/shellcheck" 2>&1
}

# The object libraries vexa_core and vexa_app, and the compile database,
# for the layers and owners checks.
layers_build() {
  [ -f build-layers/compile_commands.json ] ||
    cmake -S . -B build-layers -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 \
      -DVEXA_BENCH=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null 2>&1 || return 1
  cmake build-layers >/dev/null 2>&1 && make -C build-layers -j"$jobs" vexa_core vexa_app >/dev/null 2>&1
}

check_layers() {
  layers_build || { echo "layers: error: build-layers does not build" >"$log/layers"; return 1; }
  tools/checks/layers.sh build-layers >"$log/layers" 2>&1
}

check_owners() {
  layers_build || { echo "owners: error: build-layers does not build" >"$log/owners"; return 1; }
  tools/checks/owners.sh build-layers >"$log/owners" 2>&1
}

checks=("$@")
[ ${#checks[@]} -gt 0 ] || checks=(format tidy tidy-fuzz tidy-windows shellcheck layers owners)
for c in "${checks[@]}"; do
  case $c in
    format) check_format; result format $? ;;
    tidy) check_tidy; result tidy $? ;;
    tidy-fuzz) check_tidy_fuzz; result tidy-fuzz $? ;;
    tidy-windows) check_tidy_windows; result tidy-windows $? ;;
    shellcheck) check_shellcheck; result shellcheck $? ;;
    layers) check_layers; result layers $? ;;
    owners) check_owners; result owners $? ;;
    *) echo "unknown check: $c"; failed=$((failed + 1)) ;;
  esac
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
