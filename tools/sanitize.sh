#!/usr/bin/env bash
# Builds the program, its tests and the corpus replays with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-sanitize/ (gcc, so nothing beyond the test packages is needed) and runs them. Any report
# fails the run. Arguments go to ctest (e.g. -R tst_IniFile).
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh --with-tests >/dev/null
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-sanitize -j "$(nproc)"

# Leaks are checked too; what the system's own libraries keep for the process's life is listed in
# tools/lsan.supp, never anything of ours.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd build-sanitize
ctest --output-on-failure -j "$(nproc)" "$@"
