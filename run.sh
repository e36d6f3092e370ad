#!/usr/bin/env bash
# Sets up the build (installing missing Debian packages) and starts Velora.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/setup.sh
exec ./build/velora "$@"
