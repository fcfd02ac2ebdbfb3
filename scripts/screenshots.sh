#!/usr/bin/env bash
# Renders every window of Sermora to PNG files in docs/screenshots/, on a
# virtual X display. Builds the renderer first, in the build folder given as
# first argument (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$dir" --target sermora_screenshots
# The renderer needs a real (virtual) screen, not the headless test platform.
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1280x1024x24" "$dir/bin/sermora_screenshots" docs/screenshots
