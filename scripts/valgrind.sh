#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Sermora plainly in build/ and runs scripted sessions of the whole
# program under valgrind memcheck: every window opened, both tables
# filled, a noun declined, both quizzes run to their evaluation, the help
# opened. Fails on any invalid read or write, any use of uninitialised
# memory and anything definitely lost; tests/valgrind.supp names the
# one-time allocations of Qt and the system libraries that are not ours.
#
#   bash scripts/valgrind.sh [walk steps]   (default 200)
#
# Runs headless (offscreen), then once more on a virtual X display, where
# Qt's X11, D-Bus and accessibility code takes part as on a desktop.
set -euo pipefail
cd "$(dirname "$0")/.."
steps=${1:-200}
bash scripts/setup.sh valgrind
bash scripts/build.sh build

memcheck=(valgrind --tool=memcheck --leak-check=full --errors-for-leak-kinds=definite
          --error-exitcode=1 --suppressions=tests/valgrind.supp --num-callers=40)

echo "== scripted session, offscreen"
QT_QPA_PLATFORM=offscreen "${memcheck[@]}" build/bin/tst_monkey scriptedSession
echo "== random walk of $steps steps, offscreen"
QT_QPA_PLATFORM=offscreen SERMORA_MONKEY_STEPS=$steps SERMORA_MONKEY_SEED=1 \
  "${memcheck[@]}" build/bin/tst_monkey walk
echo "== scripted session, virtual X display"
xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb \
  "${memcheck[@]}" build/bin/tst_monkey scriptedSession
echo "valgrind: no errors"
