#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (only those
# missing). Safe to run again.
set -euo pipefail
pkgs=(g++ cmake make pkg-config libgtest-dev libgmock-dev libbenchmark-dev
      xkb-data libx11-data libxkbcommon-dev
      clang libclang-rt-14-dev clang-tidy clang-tools clang-format shellcheck
      mingw-w64 wine wine64 xvfb xdotool socat imagemagick x11-utils locales
      nsis cmark-gfm zip unzip)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi
