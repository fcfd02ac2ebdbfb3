#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of Sermora in the build folder given as first
# argument (default: build) and prints its path. Install it with
#   sudo apt install ./build/sermora_1.02_amd64.deb
# which also brings in the packages it depends on.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
bash scripts/setup.sh
bash scripts/build.sh "$dir" -DSERMORA_PACKAGE=ON
rm -f "$dir"/sermora_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
ls "$dir"/sermora_*.deb
