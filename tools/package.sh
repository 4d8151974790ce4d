#!/usr/bin/env bash
# Builds the release of vexaw from the source tree, from scratch:
#
#   out/release/vexaw-VERSION-win64.zip         the 64-bit program, portable
#   out/release/vexaw-VERSION-win32.zip         the 32-bit program, portable
#   out/release/vexaw-VERSION-win64-setup.exe   per-user installer (64-bit)
#   out/release/vexaw-VERSION-symbols.zip       the programs' symbols, for
#                                               crash reports
#   out/release/SHA256SUMS
#
# Each zip holds vexaw.exe, user-guide.html (docs/user-guide.md rendered),
# quickwords.html (the Quickword reference, written by tools/wordref from
# the program's tables) and LICENSE.txt; the symbols zip holds
# win64/vexaw.exe.debug and win32/vexaw.exe.debug, the symbol files the
# programs name (cmake/release.cmake). VERSION comes from the file VERSION;
# the build id in the file version from git.
#
# Two builds of one commit give the same files, byte for byte: the programs
# as cmake/release.cmake builds them, every file of the zips and the
# installer dated at the time of the last commit (SOURCE_DATE_EPOCH), the
# guide's pictures without time chunks.
#
# Environment: VEXA_RELEASE_DIR (default out/release) for the results,
# VEXA_RELEASE_BUILD (default build-release) for the builds; both are made
# anew at every run. VEXA_RELEASE_WIN64_BUILD, VEXA_RELEASE_WIN32_BUILD and
# VEXA_RELEASE_NATIVE_BUILD name build folders made already (the test
# command's, configured for the same targets) to take vexaw.exe and wordref
# from instead of building them again; they are brought up to date first.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash tools/setup-deps.sh
export LC_ALL=C TZ=UTC

version=$(head -1 VERSION | tr -d ' \r\n')
out=${VEXA_RELEASE_DIR:-$root/out/release}
build=${VEXA_RELEASE_BUILD:-$root/build-release}
jobs=$(nproc)
[ -z "$(git status --porcelain 2>/dev/null)" ] ||
  echo "note: the tree has changes that are not committed; the build id names the last commit"
# The time of the last commit dates the release files and is the programs'
# PE time stamp (cmake/commit-time.sh takes it from here too).
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null) || SOURCE_DATE_EPOCH=0
export SOURCE_DATE_EPOCH

rm -rf "$build" "$out"
mkdir -p "$build/stage" "$out"
log=$build/build.log
: >"$log"
fail() { echo "package: $*" >&2; tail -30 "$log" >&2; exit 1; }

# make_in DIR TARGET CMAKE-ARGS...: TARGET made in DIR, configured there
# first with CMAKE-ARGS when DIR is a new folder.
make_in() {
  local dir=$1 target=$2
  shift 2
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S . -B "$dir" "$@" >>"$log" 2>&1 || return 1
  fi
  make -C "$dir" -j"$jobs" --no-print-directory "$target" >>"$log" 2>&1
}

echo "building vexaw $version"
declare -A dirs=([x86_64]=${VEXA_RELEASE_WIN64_BUILD:-$build/x86_64}
                 [i686]=${VEXA_RELEASE_WIN32_BUILD:-$build/i686}
                 [native]=${VEXA_RELEASE_NATIVE_BUILD:-$build/native})
for arch in x86_64 i686; do
  make_in "${dirs[$arch]}" vexaw -DCMAKE_TOOLCHAIN_FILE="cmake/mingw-w64-$arch.cmake" \
    -DCMAKE_BUILD_TYPE=Release || fail "the $arch build of vexaw.exe failed"
done
# The reference is written by the generator from the program's own tables;
# the copy in docs/ must be the same page (the tests check that too).
make_in "${dirs[native]}" wordref -DCMAKE_BUILD_TYPE=Release -DVEXA_BENCH=OFF ||
  fail "the native build of wordref failed"
"${dirs[native]}/wordref" "$build/stage/quickwords.html" || fail "wordref failed"
cmp -s "$build/stage/quickwords.html" docs/quickwords.html ||
  fail "docs/quickwords.html is not what wordref writes now: run tools/wordref/regenerate.sh"
tools/package/render-guide.sh docs/user-guide.md "$build/stage/user-guide.html" >>"$log" 2>&1 ||
  fail "the user guide could not be rendered"
sed 's/\r$//; s/$/\r/' LICENSE >"$build/stage/LICENSE.txt"

fileversion=$(sed -n 's/^#define VEXA_FILEVERSION \([0-9,]*\)$/\1/p' \
  "${dirs[x86_64]}/generated/vexaw-version.h" | tr , .)
[ -n "$fileversion" ] || fail "no file version in the build"
printf 'VERSION=%q\nFILEVERSION=%q\n' "$version" "$fileversion" >"$build/release.vars"

# Every file that goes into a zip or the installer: its mode set and its
# time the commit's, whatever the umask and the clock said.
# release_file SOURCE DEST MODE
release_file() {
  cp "$1" "$2" && chmod "$3" "$2" && touch -d "@$SOURCE_DATE_EPOCH" "$2"
}
# zip_release ZIP DIR FILE...: the files of DIR in the order given, without
# folder entries or the extra fields of Unix attributes.
zip_release() {
  local zip=$1 dir=$2
  shift 2
  (cd "$dir" && zip -q -X -D -9 "$zip" "$@")
}
docs=(user-guide.html quickwords.html LICENSE.txt)
for f in "${docs[@]}"; do touch -d "@$SOURCE_DATE_EPOCH" "$build/stage/$f"; done
for pair in x86_64:win64 i686:win32; do
  arch=${pair%%:*} kind=${pair##*:} name=vexaw-$version-$kind
  dir=$build/$name
  mkdir -p "$dir" "$build/symbols/$kind"
  release_file "${dirs[$arch]}/vexaw.exe" "$dir/vexaw.exe" 755
  release_file "${dirs[$arch]}/vexaw.exe.debug" "$build/symbols/$kind/vexaw.exe.debug" 644
  for f in "${docs[@]}"; do release_file "$build/stage/$f" "$dir/$f" 644; done
  zip_release "$out/$name.zip" "$dir" vexaw.exe "${docs[@]}" || fail "zip $name failed"
done
zip_release "$out/vexaw-$version-symbols.zip" "$build/symbols" \
  win64/vexaw.exe.debug win32/vexaw.exe.debug || fail "zip of the symbols failed"
release_file "${dirs[x86_64]}/vexaw.exe" "$build/stage/vexaw.exe" 755
tools/package/installer.sh "$build" "$out/vexaw-$version-win64-setup.exe" >>"$log" 2>&1 ||
  fail "makensis failed"
(cd "$out" && sha256sum -- *.zip *.exe >SHA256SUMS)

echo "release files in ${out#"$root"/}:"
(cd "$out" && for f in *; do printf '  %-36s %8s bytes\n' "$f" "$(stat -c %s "$f")"; done)
