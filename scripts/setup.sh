#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing Sermora
# need. Quick when everything is there already; works as root or via sudo.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools libqt6sql6-sqlite
  qt6-svg-dev libqt6svg6
  qt6-charts-dev libqt6opengl6-dev
  qt6-translations-l10n
  libgl-dev
  libbenchmark-dev
  fonts-liberation2
  xvfb xauth
  poppler-utils
  desktop-file-utils appstream dpkg-dev file
)

# "setup.sh fuzz" adds the compiler and runtime of the fuzz targets.
if [ "${1:-}" = fuzz ]; then
  packages+=(clang-14 libclang-rt-14-dev)
fi

# "setup.sh valgrind" adds the memory checker of scripts/valgrind.sh.
if [ "${1:-}" = valgrind ]; then
  packages+=(valgrind)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
else
  as_root=(sudo)
fi

echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
