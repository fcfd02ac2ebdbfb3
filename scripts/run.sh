#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Sermora and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build
exec build/bin/sermora
