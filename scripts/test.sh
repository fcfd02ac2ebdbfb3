#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a fresh Debian 12 machine, builds Sermora and runs every test
# headless three times: first a plain build in build/ (followed by the
# checks of the install and the Debian package), then a Release build as
# part of another project in build-release/, then a build with
# AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer in
# build-asan/. Every build treats warnings as errors. Stops at the first
# run that fails; ends with the summary line of the last CTest run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen

bash scripts/build.sh build -DSERMORA_WERROR=ON -DSERMORA_PACKAGE=ON
ctest --test-dir build --output-on-failure -j 2

# Once more as a part of another project (add_subdirectory) and in Release
# (-O3), as a distribution builds it: both ways must build without a
# warning and pass.
cmake -S tests/subproject -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DSERMORA_WERROR=ON >/dev/null
cmake --build build-release -j 2
ctest --test-dir build-release --output-on-failure -j 2

# Installs into a temporary prefix and as a Debian package, and starts the
# installed program headless (scripts/check-install.sh).
bash scripts/check-install.sh build

# The first error of any sanitizer ends the test program with a report and
# a failure status, a leak at its exit as well.
bash scripts/build.sh build-asan -DSERMORA_WERROR=ON -DSERMORA_SANITIZE=ON
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j 2
