#!/usr/bin/env bash
# Builds the release of vexaw from the source tree, from scratch:
#
#   out/release/vexaw-VERSION-win64.zip         the 64-bit program, portable
#   out/release/vexaw-VERSION-win32.zip         the 32-bit program, portable
#   out/release/vexaw-VERSION-win64-setup.exe   per-user installer (64-bit)
#   out/release/SHA256SUMS
#
# Each zip holds vexaw.exe, user-guide.html (docs/user-guide.md rendered),
# quickwords.html (the Quickword reference, written by tools/wordref from
# the program's tables) and LICENSE.txt. VERSION comes from the file
# VERSION; the build id in the file version from git.
#
# Environment: VEXA_RELEASE_DIR (default out/release) for the results,
# VEXA_RELEASE_BUILD (default build-release) for the builds; both are made
# anew at every run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash tools/setup-deps.sh

version=$(head -1 VERSION | tr -d ' \r\n')
out=${VEXA_RELEASE_DIR:-$root/out/release}
build=${VEXA_RELEASE_BUILD:-$root/build-release}
jobs=$(nproc)
[ -z "$(git status --porcelain 2>/dev/null)" ] ||
  echo "note: the tree has changes that are not committed; the build id names the last commit"

rm -rf "$build" "$out"
mkdir -p "$build/stage" "$out"
log=$build/build.log
: >"$log"
fail() { echo "package: $*" >&2; tail -30 "$log" >&2; exit 1; }

echo "building vexaw $version"
for arch in x86_64 i686; do
  cmake -S . -B "$build/$arch" -DCMAKE_TOOLCHAIN_FILE="cmake/mingw-w64-$arch.cmake" \
    -DCMAKE_BUILD_TYPE=Release >>"$log" 2>&1 &&
    make -C "$build/$arch" -j"$jobs" --no-print-directory vexaw >>"$log" 2>&1 ||
    fail "the $arch build of vexaw.exe failed"
done
# The reference is written by the generator from the program's own tables;
# the copy in docs/ must be the same page (the tests check that too).
cmake -S . -B "$build/native" -DCMAKE_BUILD_TYPE=Release -DVEXA_BENCH=OFF >>"$log" 2>&1 &&
  make -C "$build/native" -j"$jobs" --no-print-directory wordref >>"$log" 2>&1 ||
  fail "the native build of wordref failed"
"$build/native/wordref" "$build/stage/quickwords.html" || fail "wordref failed"
cmp -s "$build/stage/quickwords.html" docs/quickwords.html ||
  fail "docs/quickwords.html is not what wordref writes now: run tools/wordref/regenerate.sh"
tools/package/render-guide.sh docs/user-guide.md "$build/stage/user-guide.html" >>"$log" 2>&1 ||
  fail "the user guide could not be rendered"
sed 's/\r$//; s/$/\r/' LICENSE >"$build/stage/LICENSE.txt"

fileversion=$(sed -n 's/^#define VEXA_FILEVERSION \([0-9,]*\)$/\1/p' \
  "$build/x86_64/generated/vexaw-version.h" | tr , .)
[ -n "$fileversion" ] || fail "no file version in the build"
printf 'VERSION=%q\nFILEVERSION=%q\n' "$version" "$fileversion" >"$build/release.vars"

# Release files carry the time of the last commit, so that two builds of one
# commit give the same zips.
stamp=$(git log -1 --format=%cd --date=format:%Y%m%d%H%M.%S 2>/dev/null || date +%Y%m%d%H%M.%S)
files=(vexaw.exe user-guide.html quickwords.html LICENSE.txt)
for pair in x86_64:win64 i686:win32; do
  arch=${pair%%:*} name=vexaw-$version-${pair##*:}
  dir=$build/$name
  mkdir -p "$dir"
  cp "$build/$arch/vexaw.exe" "$dir/vexaw.exe"
  cp "$build/stage/user-guide.html" "$build/stage/quickwords.html" "$build/stage/LICENSE.txt" "$dir/"
  touch -t "$stamp" "${files[@]/#/$dir/}"
  (cd "$dir" && zip -q -X -9 "$out/$name.zip" "${files[@]}") || fail "zip $name failed"
done
cp "$build/x86_64/vexaw.exe" "$build/stage/vexaw.exe"
tools/package/installer.sh "$build" "$out/vexaw-$version-win64-setup.exe" >>"$log" 2>&1 ||
  fail "makensis failed"
(cd "$out" && sha256sum -- *.zip *.exe >SHA256SUMS)

echo "release files in ${out#"$root"/}:"
(cd "$out" && for f in *; do printf '  %-36s %8s bytes\n' "$f" "$(stat -c %s "$f")"; done)
