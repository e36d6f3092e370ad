#!/usr/bin/env bash
# Sets up the build (installing missing Debian packages) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/setup.sh --with-tests
cd build
ctest --output-on-failure -j "$(nproc)" "$@"
