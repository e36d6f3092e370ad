#!/usr/bin/env bash
# Times a script of one very long line in the editor (default 10 MB; the first argument sets megabytes).
# Expects ./build from tools/setup.sh; VELORA_BUILD_DIR means what it means in startup_bench.sh.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
need_programs "$build/bench/velora_longline_bench"
cd "${TMPDIR:-/tmp}"
/usr/bin/time -f 'whole process   %M KiB peak' \
    env QT_QPA_PLATFORM=offscreen "$build/bench/velora_longline_bench" "${1:-10}" "${2:-9}"
