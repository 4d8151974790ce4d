#!/usr/bin/env bash
# Renders the user guide for Windows users: one HTML file that opens in any
# browser with nothing else beside it.
#   tools/package/render-guide.sh docs/user-guide.md OUT.html
# Markdown (with tables) through cmark-gfm; every picture the guide shows is
# put into the page itself (BMP pictures converted to PNG first), so the page
# has no files of its own to lose; links to quickwords.html stay links, the
# reference lies beside the guide in the release.
set -euo pipefail
md=$1 out=$2
dir=$(cd "$(dirname "$md")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
title=$(sed -n 's/^# //p' "$md" | head -1)
cmark-gfm --unsafe -e table -e autolink "$md" >"$tmp/body.html"
# Each src="FILE" becomes a data: URI of the picture.
{ grep -o 'src="[^":]*"' "$tmp/body.html" || true; } | sort -u | sed 's/^src="//; s/"$//' | while read -r src; do
  file=$dir/$src
  [ -f "$file" ] || { echo "render-guide: no picture $file" >&2; exit 1; }
  case "$src" in
    # without the time chunks ImageMagick would stamp on the new picture,
    # so that the page is the same at every build
    *.bmp) convert "$file" -define png:exclude-chunks=date,time "png:$tmp/pic.png"
           file=$tmp/pic.png; type=png ;;
    *.png) type=png ;;
    *) echo "render-guide: cannot put $src into the page" >&2; exit 1 ;;
  esac
  printf '%s\t%s\n' "$src" "data:image/$type;base64,$(base64 -w0 "$file")"
done >"$tmp/pictures" || exit 1
perl -e '
  open(my $p, "<", $ARGV[0]) or die; my %uri;
  while (<$p>) { chomp; my ($src, $data) = split /\t/; $uri{$src} = $data; }
  local $/; open(my $b, "<", $ARGV[1]) or die; my $html = <$b>;
  $html =~ s/src="([^":]*)"/exists $uri{$1} ? "src=\"$uri{$1}\"" : "src=\"$1\""/ge;
  # headings get the ids that the guide links to (as the repository shows them)
  $html =~ s{<(h[1-6])>(.*?)</\1>}{
    my ($h, $inner) = ($1, $2); (my $id = lc $inner) =~ s/<[^>]*>//g;
    $id =~ s/&[a-z]+;//g; $id =~ s/[^a-z0-9 _-]//g; $id =~ tr/ /-/;
    "<$h id=\"$id\">$inner</$h>" }ge;
  print $html;' "$tmp/pictures" "$tmp/body.html" >"$tmp/inlined.html"
{
  cat <<HEAD
<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>$title</title>
<style>
body{font-family:"Segoe UI",Arial,sans-serif;line-height:1.5;max-width:48em;margin:1.5em auto;padding:0 1em;color:#1b1b1b}
h1,h2,h3{line-height:1.2}h2{margin-top:2em;border-bottom:1px solid #ccc;padding-bottom:.2em}
table{border-collapse:collapse;margin:.8em 0}th,td{border:1px solid #bbb;padding:.25em .6em;text-align:left;vertical-align:top}
th{background:#eef}code,pre{font-family:Consolas,"Courier New",monospace;background:#f4f4f4}
pre{padding:.6em;overflow-x:auto}code{padding:0 .2em}kbd{border:1px solid #999;border-radius:3px;padding:0 .3em;background:#f8f8f8;font-family:inherit}
img{max-width:100%}blockquote{border-left:4px solid #99c;margin-left:0;padding-left:1em;color:#333}
</style>
</head>
<body>
HEAD
  cat "$tmp/inlined.html"
  printf '</body>\n</html>\n'
} >"$out"
