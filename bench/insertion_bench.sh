#!/usr/bin/env bash
# Times one tag insertion into the ~50 MB JavaScript file that startup_bench.sh generates (run that once
# first). Expects ./build from tools/setup.sh; VELORA_BUILD_DIR, VELORA_BENCH_CACHE and VELORA_BENCH_RUNS
# mean what they mean there.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${VELORA_BUILD_DIR:-$here/../build}"
cache="${VELORA_BENCH_CACHE:-${TMPDIR:-/tmp}/velora-bench}"
runs="${VELORA_BENCH_RUNS:-3}"
file="${1:-$cache/generated-50mb-v1.js}"
[ -f "$file" ] || { echo "missing $file: run bench/startup_bench.sh once to generate it" >&2; exit 2; }
[ -x "$build/bench/velora_insertion_bench" ] || { echo "missing velora_insertion_bench: run tools/setup.sh" >&2; exit 2; }
env QT_QPA_PLATFORM=offscreen "$build/bench/velora_insertion_bench" "$file" "$runs"
