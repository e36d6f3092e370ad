#!/usr/bin/env bash
# Keystrokes in the ~50 MB JavaScript file that startup_bench.sh generates (run that once first), with
# recovery copies kept and without. Expects ./build from tools/setup.sh; VELORA_BUILD_DIR, VELORA_BENCH_CACHE
# and VELORA_BENCH_RUNS mean what they mean there.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
runs="${VELORA_BENCH_RUNS:-3}"
file="${1:-$generated_large}"
need_generated "$file"
need_programs "$build/bench/velora_recovery_bench"
/usr/bin/time -f 'whole process   %e s wall, %M KiB peak' \
    env QT_QPA_PLATFORM=offscreen "$build/bench/velora_recovery_bench" "$file" "$runs"
