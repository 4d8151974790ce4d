#!/usr/bin/env bash
# The native benchmarks of this tree beside other revisions, in one run:
#
#   tests/bench/compare.sh [-c CPU] [-r ROUNDS] [-f FILTER] REV...
#
# Builds vexa-bench (Release) of each revision (from git, into a scratch
# folder) and of the tree, then runs the builds in turn, ROUNDS times
# (default 5), each pinned to CPU (default the last one) with taskset, and
# prints per benchmark the median of the rounds' times in ns, the tree's
# ratio to each revision, and the number of rounds. Only the benchmarks
# whose names match FILTER (a regular expression, default all) and that
# every build has are compared.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cpu=$(($(nproc) - 1))
rounds=5
filter=.
while getopts c:r:f: o; do
  case $o in
    c) cpu=$OPTARG ;;
    r) rounds=$OPTARG ;;
    f) filter=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
tmp=$(mktemp -d "${TMPDIR:-/tmp}/vexa-bench.XXXXXX")
trap 'rm -rf "$tmp"' EXIT

names=()
trees=()
for rev in "$@"; do
  mkdir -p "$tmp/src-$rev"
  git -C "$root" archive "$rev" | tar -x -C "$tmp/src-$rev" || { echo "no revision $rev" >&2; exit 2; }
  names+=("$rev")
  trees+=("$tmp/src-$rev")
done
names+=(tree)
trees+=("$root")

for i in "${!trees[@]}"; do
  out=$tmp/build$i
  { cmake -S "${trees[$i]}" -B "$out" -DCMAKE_BUILD_TYPE=Release -DVEXA_BENCH=ON &&
    make -C "$out" -j"${BENCH_JOBS:-6}" vexa-bench; } >"$out.log" 2>&1 ||
    { tail -20 "$out.log" >&2; echo "cannot build ${names[$i]}" >&2; exit 2; }
done

for _ in $(seq "$rounds"); do
  for i in "${!trees[@]}"; do
    taskset -c "$cpu" "$tmp/build$i/vexa-bench" --benchmark_filter="$filter" \
      --benchmark_color=false >"$tmp/run.out" 2>"$tmp/run.err" ||
      echo "${names[$i]}: a run ended early: $(tail -1 "$tmp/run.err")" >&2
    # "BM_Name   12.3 ns   12.3 ns   1000 ...": the CPU time, in ns
    awk -v b="$i" '$1 ~ /^BM_/ && NF >= 5 {
        t = $4; if ($5 == "us") t *= 1000; else if ($5 == "ms") t *= 1e6
        print $1, b, t }' "$tmp/run.out" >>"$tmp/times"
  done
done

awk -v n="${#trees[@]}" -v names="${names[*]}" '
  { v[$1, $2, ++c[$1, $2]] = $3; seen[$1] = 1; if (!($1 in order)) { order[$1] = ++k; list[k] = $1 } }
  function median(name, b,   m, i, j, t, a) {
    m = c[name, b]
    for (i = 1; i <= m; ++i) a[i] = v[name, b, i]
    for (i = 1; i <= m; ++i) for (j = i + 1; j <= m; ++j) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
    return m % 2 ? a[(m + 1) / 2] : (a[m / 2] + a[m / 2 + 1]) / 2
  }
  END {
    split(names, nm, " ")
    printf "%-44s", "ns (median)"
    for (b = 0; b < n; ++b) printf " %12s", nm[b + 1]
    for (b = 0; b < n - 1; ++b) printf " %10s", "tree/" substr(nm[b + 1], 1, 5)
    print ""
    for (q = 1; q <= k; ++q) {
      name = list[q]; all = 1
      for (b = 0; b < n; ++b) if (!((name, b, 1) in v)) all = 0
      if (!all) continue
      printf "%-44s", name
      for (b = 0; b < n; ++b) { m[b] = median(name, b); printf " %12.1f", m[b] }
      for (b = 0; b < n - 1; ++b) printf " %10.2f", m[n - 1] / m[b]
      print ""
    }
  }' "$tmp/times"
echo "rounds: $rounds, CPU $cpu"
