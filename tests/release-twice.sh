#!/usr/bin/env bash
# Two builds of one commit give the same release (tools/package.sh):
#
#   same        the two release folders hold the same files, byte for byte
#               (tools/package/compare.sh names each file that differs)
#   told-apart  the second release with one file of a zip dated a day
#               earlier is told apart from the first, and the comparison
#               names that zip and that file
#
#   tests/release-twice.sh DIR1 DIR2
#
# DIR1 and DIR2 are two release folders of tools/package.sh, built apart
# (the test command builds the second from scratch in another folder).
# Prints one line per check and "N passed, N failed".
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export LC_ALL=C TZ=UTC
[ $# -eq 2 ] && [ -d "$1" ] && [ -d "$2" ] || { echo "usage: $0 DIR1 DIR2" >&2; echo "0 passed, 1 failed"; exit 1; }
first=$(cd "$1" && pwd) second=$(cd "$2" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
passed=0 failed=0
result() {
  if [ "$2" = ok ]; then
    echo "ok    $1"; passed=$((passed + 1))
  else
    echo "FAIL  $1: $2"; failed=$((failed + 1))
  fi
}

if "$root/tools/package/compare.sh" "$first" "$second" >"$tmp/same" 2>&1; then
  result same ok
else
  grep -v '^same ' "$tmp/same"
  result same "the two builds differ"
fi

# The zip is made again as tools/package.sh makes it (same files in the
# same order), with the guide dated a day earlier.
zip=$(cd "$second" && find . -maxdepth 1 -name "*-win64.zip" | sed "s|^\./||" | head -1)
if [ -z "$zip" ]; then
  result told-apart "no win64 zip in $second"
else
  mkdir -p "$tmp/changed" "$tmp/unpacked"
  cp -r "$second"/. "$tmp/changed"/
  mapfile -t order < <(unzip -Z1 "$second/$zip")
  (cd "$tmp/unpacked" && unzip -q "$second/$zip" &&
    touch -d "@$(($(stat -c %Y user-guide.html) - 86400))" user-guide.html &&
    rm "$tmp/changed/$zip" && zip -q -X -D -9 "$tmp/changed/$zip" "${order[@]}")
  "$root/tools/package/compare.sh" "$first" "$tmp/changed" >"$tmp/apart" 2>&1
  rc=$?
  if [ $rc -ne 1 ]; then
    result told-apart "the comparison said $rc, not 1 (differs)"
  elif ! grep -q "^DIFFERS  $zip " "$tmp/apart" || ! grep -q "^  [<>] .* user-guide.html$" "$tmp/apart"; then
    cat "$tmp/apart"
    result told-apart "the comparison did not name $zip and user-guide.html"
  else
    result told-apart ok
  fi
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
