#!/usr/bin/env bash
# Fuzzes one reader: tools/fuzz.sh TARGET [SECONDS] (60 by default). Builds the target with clang, libFuzzer
# and the address and undefined-behaviour sanitizers into build-fuzz/, starting from the seed corpus in
# fuzz/corpus/TARGET. New inputs it finds go to build-fuzz/corpus/TARGET; a failing input is left in
# build-fuzz/crashes/ — once its fault is mended, copy it into fuzz/corpus/TARGET so every test run
# replays it.
set -euo pipefail
cd "$(dirname "$0")/.."

target="${1:-}"
seconds="${2:-60}"
if [ -z "$target" ] || [ ! -d "fuzz/corpus/$target" ]; then
    echo "usage: tools/fuzz.sh TARGET [SECONDS]; targets: $(ls fuzz/corpus | tr '\n' ' ')" >&2
    exit 64
fi

bash tools/setup.sh --fuzz-tools
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DVELORA_LIBFUZZER=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target "fuzz_$target"

mkdir -p "build-fuzz/corpus/$target" build-fuzz/crashes
export QT_QPA_PLATFORM=offscreen
# Qt itself is not instrumented and keeps a few allocations for the process's life.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
"build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix=build-fuzz/crashes/ "build-fuzz/corpus/$target" "fuzz/corpus/$target"
