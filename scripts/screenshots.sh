#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders every window of Sermora to PNG files in docs/screenshots/, and
# once more with every size doubled (QT_SCALE_FACTOR=2, as on a
# high-resolution screen) in docs/screenshots/scale2/, on a virtual X
# display. Builds the renderer first, in the build folder given as first
# argument (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$dir" --target sermora_screenshots
# The renderer needs a real (virtual) screen, not the headless test platform.
unset QT_QPA_PLATFORM
unset QT_SCALE_FACTOR
xvfb-run -a -s "-screen 0 1280x1024x24" "$dir/bin/sermora_screenshots" docs/screenshots
QT_SCALE_FACTOR=2 xvfb-run -a -s "-screen 0 2560x2048x24" \
  "$dir/bin/sermora_screenshots" docs/screenshots/scale2
