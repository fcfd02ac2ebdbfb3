#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Sermora and runs every test
# headless. Ends with CTest's summary line.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j 2
