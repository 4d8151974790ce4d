#!/usr/bin/env bash
# The golden check: the program of this tree must behave exactly as that of
# another revision, seen through everything the simulated system records.
#
#   tests/golden.sh [REVISION]      (default: main)
#
# Builds REVISION (from git, into a scratch folder) and this tree natively,
# then, with each build:
#   - runs every scenario of tests/scenarios with every log kind on
#     (--log=all and each kind shown only when named that both builds know:
#     check, tray, icon, menu, desktop, chart, layout, place, instance,
#     file; no --text, the scenario's
#     other flags and start files kept), and keeps its output, what it said
#     on standard error, its exit status and the files it left behind;
#   - replays every fuzz corpus of tests/fuzz/corpus through its fuzzer's
#     entry point (built with an ordinary main, without libFuzzer), keeping
#     the event log of each input where the fuzzer records one and whether
#     the fuzzer's checks held.
# The scenarios and corpora are those of this tree, run by both builds.
# Prints the difference of every result that differs and a last line
# "golden: N results, N differ"; exits 1 when one differs, 2 when a build
# fails. Set GOLDEN_KEEP=1 to keep the scratch folder (it is printed).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rev=${1:-main}
jobs=${GOLDEN_JOBS:-6}
tmp=$(mktemp -d "${TMPDIR:-/tmp}/vexa-golden.XXXXXX")
if [ -z "${GOLDEN_KEEP:-}" ]; then
  trap 'rm -rf "$tmp"' EXIT
else
  echo "golden: scratch folder $tmp"
fi

# The fuzzers' entry point under an ordinary main: each file named on the
# command line is one input; after each, its event log.
cat >"$tmp/replay.cpp" <<'EOF'
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/sim/sim.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int*, char***);

int main(int argc, char** argv) {
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  for (int i = 1; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SimClearLog();
    LLVMFuzzerTestOneInput(data.data(), data.size());
    std::string log = SimLogText();
    std::printf("== %s: held\n%s", argv[i], log.c_str());
    std::fflush(stdout);
  }
  return 0;
}
EOF

# build TREE OUT: vexa-sim and one replay program per fuzzer.
build() {
  local tree=$1 out=$2 libs=() src name
  cmake -S "$tree" -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXA_BENCH=OFF >"$out.log" 2>&1 &&
    make -C "$out" -j"$jobs" --no-print-directory vexa-sim >>"$out.log" 2>&1 ||
    { tail -30 "$out.log" >&2; return 1; }
  mapfile -t libs < <(find "$out" -maxdepth 1 -name 'lib*.a' | sort)
  for src in "$tree"/tests/fuzz/fuzz_*.cpp; do
    [ -e "$src" ] || continue
    name=$(basename "$src" .cpp)
    g++ -std=c++20 -O1 -g -I"$tree" -o "$out/replay_$name" "$tmp/replay.cpp" "$src" \
      -Wl,--start-group "${libs[@]}" -Wl,--end-group >>"$out.log" 2>&1 ||
      { tail -30 "$out.log" >&2; return 1; }
  done
}

# The kinds of line shown only when named, as both builds know them.
optional_kinds=(check tray icon menu desktop chart layout place instance file)
log_kinds() {
  local kinds=all k
  for k in "${optional_kinds[@]}"; do
    "$tmp/build-base/vexa-sim" --log=all,"$k" /dev/null >/dev/null 2>&1 &&
      "$tmp/build-tree/vexa-sim" --log=all,"$k" /dev/null >/dev/null 2>&1 && kinds+=",$k"
  done
  echo "$kinds"
}

# run_all OUT RESULTS: every scenario and corpus through the build in OUT.
run_all() {
  local out=$1 res=$2 scn rel dir base first flags f work rc corpus name inputs
  mkdir -p "$res"
  while IFS= read -r scn; do
    rel=${scn#"$root/tests/scenarios/"}
    rel=${rel%.scn}
    dir=$(dirname "$scn")
    base=$(basename "$scn" .scn)
    first=$(head -n 1 "$scn")
    flags=()
    if [[ $first == '#!'* ]]; then
      for f in ${first#'#!'}; do
        case $f in --log=* | --text=*) ;; *) flags+=("$f") ;; esac
      done
    fi
    work=$tmp/work
    rm -rf "$work"
    mkdir -p "$work"
    [ -d "$dir/$base.files" ] && cp -a "$dir/$base.files/." "$work/"
    (cd "$work" && "$out/vexa-sim" "${flags[@]}" --log="$kinds" "$scn") \
      >"$res/${rel//\//.}.log" 2>"$res/${rel//\//.}.err"
    rc=$?
    {
      echo "exit $rc"
      (cd "$work" && find . -type f | sort | while IFS= read -r f; do
        echo "file $f $(md5sum <"$f" | cut -c1-32)"
      done)
    } >"$res/${rel//\//.}.end"
  done < <(find "$root/tests/scenarios" -name '*.scn' | sort)
  for corpus in "$root"/tests/fuzz/corpus/*/; do
    name=fuzz_$(basename "$corpus")
    [ -x "$out/replay_$name" ] || { echo "no fuzzer $name" >"$res/$name.corpus"; continue; }
    rm -rf "$tmp/work"
    mkdir -p "$tmp/work"
    mapfile -t inputs < <(find "$corpus" -type f | sort)
    (cd "$tmp/work" && FUZZ_PROGRAM_DEBUG=1 "$out/replay_$name" "${inputs[@]}") \
      >"$res/$name.corpus" 2>&1
    echo "exit $?" >>"$res/$name.corpus"
    sed -i "s|$corpus||" "$res/$name.corpus"
  done
}

base=$tmp/base
mkdir -p "$base"
git -C "$root" archive "$rev" | tar -x -C "$base" || { echo "golden: no revision $rev" >&2; exit 2; }
build "$base" "$tmp/build-base" & pid_base=$!
build "$root" "$tmp/build-tree" & pid_tree=$!
wait $pid_base || { echo "golden: cannot build $rev" >&2; exit 2; }
wait $pid_tree || { echo "golden: cannot build the tree" >&2; exit 2; }
kinds=$(log_kinds)
echo "golden: log kinds $kinds"
run_all "$tmp/build-base" "$tmp/res-base"
run_all "$tmp/build-tree" "$tmp/res-tree"

total=0
differ=0
lines=0
for f in "$tmp"/res-base/*; do
  name=$(basename "$f")
  total=$((total + 1))
  lines=$((lines + $(wc -l <"$f")))
  if ! cmp -s "$f" "$tmp/res-tree/$name"; then
    differ=$((differ + 1))
    diff -u --label "$rev/$name" --label "tree/$name" "$f" "$tmp/res-tree/$name" | head -200
  fi
done
for f in "$tmp"/res-tree/*; do
  [ -e "$tmp/res-base/$(basename "$f")" ] && continue
  total=$((total + 1))
  differ=$((differ + 1))
  echo "only in the tree: $(basename "$f")"
done
echo "golden: $total results ($lines lines), $differ differ from $rev"
[ "$differ" -eq 0 ]
