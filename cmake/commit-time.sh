#!/bin/sh
# Runs a command that writes vexaw.exe (the link, the objcopy steps after
# it) with SOURCE_DATE_EPOCH set to the time of the source folder's last
# commit: the linker and objcopy write it as the PE time stamp, so one
# commit gives one stamp. A SOURCE_DATE_EPOCH set from outside is kept;
# outside a checkout the stamp is 0.
#   sh cmake/commit-time.sh SOURCE_DIR COMMAND...
src=$1
shift
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$src" log -1 --format=%ct 2>/dev/null) || SOURCE_DATE_EPOCH=""
  [ -n "$SOURCE_DATE_EPOCH" ] || SOURCE_DATE_EPOCH=0
fi
export SOURCE_DATE_EPOCH
exec "$@"
