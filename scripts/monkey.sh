#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Sermora plainly in build/ and walks the whole program at random,
# headless, checking after every step what must always hold.
#
#   bash scripts/monkey.sh [steps] [seed]   (defaults 3000 and 1)
#
# The same seed replays the same walk; a failure names the seed, the step
# and the actions that led there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build
QT_QPA_PLATFORM=offscreen SERMORA_MONKEY_STEPS=${1:-3000} SERMORA_MONKEY_SEED=${2:-1} \
  build/bin/tst_monkey walk
