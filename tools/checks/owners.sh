#!/usr/bin/env bash
# One owner for each global: no exported global of the program is written
# by program code outside the folder that defines it (engine/, input/,
# output/, tables/, learn/, shell/, platform/). Other folders change it
# through a function of the owner. Tests and tools may set any state.
#
#   tools/checks/owners.sh BUILD_DIR
#
# Reads the program's sources through clang's syntax tree (clang-query, on
# BUILD_DIR/compile_commands.json). A write is an assignment (also +=, ...,
# and a struct assigned whole, which is an operator call), ++ or --, a
# non-const member function called on it, the address taken, a binding to a
# non-const reference, or an array passed on as a pointer to non-const
# (strcpy, memcpy, snprintf into it). Globals in an unnamed namespace, static ones and constants are
# private to their file and not counted. Prints one "FILE:LINE: error: ..."
# line per write from outside; exit 1 when there is one.
set -uo pipefail
build=${1:?usage: owners.sh BUILD_DIR}
root=$(cd "$(dirname "$0")/../.." && pwd)
query=$(command -v clang-query || command -v clang-query-14) ||
  { echo "owners: error: clang-query is missing (Debian package clang-tools)"; exit 1; }
[ -f "$build/compile_commands.json" ] ||
  { echo "owners: error: no $build/compile_commands.json"; exit 1; }
sources=()
mapfile -t sources < <(cd "$root" && git ls-files ':(glob)engine/*.cpp' ':(glob)input/*.cpp' \
  ':(glob)output/*.cpp' ':(glob)tables/*.cpp' ':(glob)learn/*.cpp' ':(glob)shell/*.cpp' \
  ':(glob)platform/*.cpp' ':(glob)platform/sim/*.cpp' | sed "s|^|$root/|")

matchers=$(mktemp)
trap 'rm -f "$matchers"' EXIT
cat >"$matchers" <<'QUERY'
set output dump
let gv varDecl(hasGlobalStorage(), unless(isStaticLocal()), unless(hasType(isConstQualified())), hasDeclContext(translationUnitDecl())).bind("v")
let ref declRefExpr(to(gv))
let target ignoringParenImpCasts(anyOf(ref, memberExpr(hasObjectExpression(ignoringParenImpCasts(ref))), arraySubscriptExpr(hasBase(ignoringParenImpCasts(ref))), arraySubscriptExpr(hasBase(ignoringParenImpCasts(arraySubscriptExpr(hasBase(ignoringParenImpCasts(ref))))))))
let array ignoringParenImpCasts(expr(hasType(arrayType()), anyOf(ref, arraySubscriptExpr(hasBase(ignoringParenImpCasts(ref))))))
let mutptr hasType(pointerType(pointee(unless(isConstQualified()))))
match binaryOperator(isAssignmentOperator(), hasLHS(target))
match cxxOperatorCallExpr(isAssignmentOperator(), hasArgument(0, target))
match cxxOperatorCallExpr(hasAnyOverloadedOperatorName("++", "--"), hasArgument(0, target))
match cxxMemberCallExpr(on(target), callee(cxxMethodDecl(unless(isConst()))))
match unaryOperator(hasAnyOperatorName("++", "--", "&"), hasUnaryOperand(target))
match varDecl(hasType(references(unless(isConstQualified()))), hasInitializer(target))
match callExpr(forEachArgumentWithParam(target, parmVarDecl(hasType(references(unless(isConstQualified()))))))
match callExpr(forEachArgumentWithParam(array, parmVarDecl(mutptr)))
match varDecl(mutptr, hasInitializer(array))
match binaryOperator(hasOperatorName("="), hasLHS(mutptr), hasRHS(array))
QUERY

# The folder of a file of the tree ("" outside it: a system header).
"$query" -p "$build" --extra-arg=-Wno-everything -f "$matchers" "${sources[@]}" 2>&1 | awk -v root="$root/" '
  function folder(path) {
    if (index(path, root) != 1) return ""
    path = substr(path, length(root) + 1)
    sub("/.*", "", path)
    return path
  }
  /^Binding for "root":/ { getline; where = $0; next }
  /^Binding for "v":/ {
    getline
    decl = $0
    if (!match(where, /<\/[^:]*:[0-9]+/)) next
    at = substr(where, RSTART + 1, RLENGTH - 1)
    file = at; sub(/:[0-9]+$/, "", file)
    if (!match(decl, /<\/[^:]*:/)) next
    declfile = substr(decl, RSTART + 1, RLENGTH - 2)
    name = decl
    sub(/^.*> (col:[0-9]+|line:[0-9]+:[0-9]+) (used |referenced )?/, "", name)
    sub(/ .*/, "", name)
    writer = folder(file); owner = folder(declfile)
    if (writer != "" && owner != "" && writer != owner) {
      line = substr(at, length(root) + 1)
      if (!(line SUBSEP name in seen)) {
        seen[line, name] = 1
        printf "%s: error: writes %s, owned by %s/\n", line, name, owner
        bad = 1
      }
    }
  }
  /error:/ && !/Binding/ { print; bad = 1 }
  END { exit bad }'
