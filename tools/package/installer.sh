#!/usr/bin/env bash
# Builds the installer from the files tools/package.sh staged:
#   tools/package/installer.sh BUILD OUTFILE [MAKENSIS-ARGS...]
# BUILD is package.sh's build folder (its stage/ and release.vars); extra
# arguments go to makensis (-DWORKDIR=... chooses another working folder for
# the shortcuts, which the release checks use to build a broken installer).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$1 outfile=$2
shift 2
# shellcheck source=/dev/null
. "$build/release.vars"
makensis -V2 -NOCD \
  -DVERSION="$VERSION" -DFILEVERSION="$FILEVERSION" -DSTAGE="$build/stage" \
  -DOUTFILE="$outfile" -DICON="$root/resources/vexaw.ico" "$@" \
  "$root/tools/package/vexaw.nsi"
