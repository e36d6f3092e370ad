#!/usr/bin/env bash
# Times listing a folder of 20,000 files into the file explorer's list against a plain QDir::entryInfoList
# loop (see listing_bench.cpp). The folder is made once in the cache. Expects ./build from tools/setup.sh;
# VELORA_BUILD_DIR, VELORA_BENCH_CACHE and VELORA_BENCH_RUNS mean what they mean in startup_bench.sh.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
runs="${VELORA_BENCH_RUNS:-5}"
folder="${1:-$cache/listing-20000-v1}"
need_programs "$build/bench/velora_listing_bench"
env QT_QPA_PLATFORM=offscreen "$build/bench/velora_listing_bench" "$folder" "$runs"
# The same on 100,000 files, for how long the window goes without painting while a huge folder lists.
env QT_QPA_PLATFORM=offscreen "$build/bench/velora_listing_bench" "$cache/listing-100000-v1" 1 100000
