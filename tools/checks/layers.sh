#!/usr/bin/env bash
# The layers of the program, checked on its object files: no object needs a
# symbol that only a layer above it defines. From the bottom:
#   platform/*.cpp (the services' shared pieces)  <  tables/
#   <  the core: engine/, input/, output/ (calls among them allowed)
#   <  learn/  <  shell/
# The backends (platform/sim, platform/win32) call the program through
# platform/program.h and are not checked here.
#
# What leaves no symbol (a constant, an inline function, a template or a
# macro of a header above) is found by the sources' #include lines: no file
# of a layer includes a header of a layer above it.
#
#   tools/checks/layers.sh BUILD_DIR
#
# BUILD_DIR holds the compiled object libraries vexa_core and vexa_app.
# Prints one "FILE: error: ..." line per symbol needed from above and one
# "FILE:LINE: error: ..." line per header included from above; exit 1 when
# there is one.
set -uo pipefail
build=${1:?usage: layers.sh BUILD_DIR}
root=$(cd "$(dirname "$0")/../.." && pwd)
rank_of='
  function rank(folder) {
    if (folder == "platform") return 0
    if (folder == "tables") return 1
    if (folder == "engine" || folder == "input" || folder == "output") return 2
    if (folder == "learn") return 3
    if (folder == "shell") return 4
    return -1
  }'
objs=()
mapfile -t objs < <(find "$build/CMakeFiles/vexa_core.dir" "$build/CMakeFiles/vexa_app.dir" \
  -name '*.o' 2>/dev/null | sort)
[ ${#objs[@]} -gt 0 ] || { echo "layers: error: no objects of vexa_core or vexa_app in $build"; exit 1; }

# One line per object: "D folder file symbol" for each symbol it defines
# (strong ones only: inline functions of headers are defined everywhere)
# and "U folder file symbol" for each it needs.
for o in "${objs[@]}"; do
  rel=${o#*.dir/}
  rel=${rel%.o}
  nm -P "$o" | awk -v f="$rel" '
    { folder = f; sub("/.*", "", folder) }
    $2 ~ /^[TDBRG]$/ { print "D", folder, f, $1 }
    $2 == "U" { print "U", folder, f, $1 }'
done | awk "$rank_of"'
  $1 == "D" { owner[$4] = $2; next }
  { need[++n] = $0 }
  END {
    bad = 0
    for (i = 1; i <= n; ++i) {
      split(need[i], w, " ")
      if (!(w[4] in owner)) continue
      if (rank(owner[w[4]]) > rank(w[2])) {
        cmd = "c++filt " w[4]; cmd | getline name; close(cmd)
        printf "%s: error: needs %s, defined in %s/ (a layer above %s/)\n", w[3], name, owner[w[4]], w[2]
        bad = 1
      }
    }
    exit bad
  }'
symbols=$?

# The #include lines of the layers' own files (the backends' folders
# below platform/ are not a layer).
files=()
mapfile -t files < <(cd "$root" && git ls-files ':(glob)engine/*' ':(glob)input/*' ':(glob)output/*' \
  ':(glob)tables/*' ':(glob)learn/*' ':(glob)shell/*' ':(glob)platform/*.h' ':(glob)platform/*.cpp')
(cd "$root" && grep -nH '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]*/' "${files[@]}") | awk "$rank_of"'
  {
    file = $0; sub(/:.*/, "", file)
    at = $0; sub(/^[^:]*:/, "", at); line = at; sub(/:.*/, "", line)
    header = $0; sub(/^[^"]*"/, "", header); sub(/".*/, "", header)
    from = file; sub("/.*", "", from)
    to = header; sub("/.*", "", to)
    if (rank(from) >= 0 && rank(to) > rank(from)) {
      printf "%s:%s: error: includes %s, a header of %s/ (a layer above %s/)\n", file, line, header, to, from
      bad = 1
    }
  }
  END { exit bad }'
includes=$?
[ "$symbols" -eq 0 ] && [ "$includes" -eq 0 ]
