#!/usr/bin/env bash
# Compares two release folders (tools/package.sh's output, e.g. two builds
# of one commit) file by file, byte for byte:
#   tools/package/compare.sh DIR1 DIR2
# Prints one line per file, "same" or "DIFFERS" or "ONLY IN", and for a zip
# that differs the entries that differ (size, CRC, time or mode) and for a
# program the PE time stamps. Exit status 0 when the folders hold the same
# files with the same bytes, 1 otherwise.
set -uo pipefail
export LC_ALL=C TZ=UTC
[ $# -eq 2 ] && [ -d "$1" ] && [ -d "$2" ] || { echo "usage: $0 DIR1 DIR2" >&2; exit 2; }
a=$1 b=$2
names() { (cd "$1" && find . -type f | sed 's|^\./||' | sort); }
# The entries of a zip, one line each as zipinfo lists them (mode, sizes,
# time) and as unzip -v does (size, CRC).
entries() {
  unzip -Z -T "$1" 2>/dev/null | sed -n '/^[-dl][-rwxsStT]\{9\} /p'
  unzip -v "$1" 2>/dev/null | awk '$7 ~ /^[0-9a-f]{8}$/ { print $1, $7, $8 }'
}
pe_stamp() { x86_64-w64-mingw32-objdump -p "$1" 2>/dev/null | sed -n 's/^Time\/Date[[:space:]]*//p' | head -1; }

differ=0
while read -r f; do
  if [ ! -f "$a/$f" ] || [ ! -f "$b/$f" ]; then
    echo "ONLY IN $([ -f "$a/$f" ] && echo "$a" || echo "$b"): $f"
    differ=1
  elif cmp -s "$a/$f" "$b/$f"; then
    echo "same     $f"
  else
    echo "DIFFERS  $f ($(cmp -l "$a/$f" "$b/$f" 2>/dev/null | wc -l) bytes, sizes $(stat -c %s "$a/$f") and $(stat -c %s "$b/$f"))"
    differ=1
    case $f in
      *.zip)
        diff <(entries "$a/$f") <(entries "$b/$f") | sed -n 's/^\([<>]\) /  \1 /p' ;;
      *.exe)
        [ "$(pe_stamp "$a/$f")" = "$(pe_stamp "$b/$f")" ] ||
          echo "  PE time stamps: $(pe_stamp "$a/$f") / $(pe_stamp "$b/$f")" ;;
    esac
  fi
done < <({ names "$a"; names "$b"; } | sort -u)
exit $differ
