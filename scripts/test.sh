#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Sermora and runs every test
# headless twice: first a plain build in build/ (followed by the checks of
# the install and the Debian package), then a build with
# AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer in
# build-asan/. Stops at the first run that fails; ends with the summary
# line of the last CTest run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen

bash scripts/build.sh build
ctest --test-dir build --output-on-failure -j 2

# Installs into a temporary prefix and as a Debian package, and starts the
# installed program headless (scripts/check-install.sh).
bash scripts/check-install.sh build

# The first error of any sanitizer ends the test program with a report and
# a failure status, a leak at its exit as well.
bash scripts/build.sh build-asan -DSERMORA_SANITIZE=ON
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j 2
