#!/usr/bin/env bash
# Builds the core library, the tests that need only it and the corpus replays with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitize/ (gcc, so nothing beyond the test packages is needed) and
# runs them; with --all, the UI library, the program and every test as well. Any report fails the run.
# Other arguments go to ctest (e.g. -R tst_inifile).
set -euo pipefail
cd "$(dirname "$0")/.."

scope=core
ctest_args=()
for arg in "$@"; do
    if [ "$arg" = "--all" ]; then
        scope=all
    else
        ctest_args+=("$arg")
    fi
done

bash tools/setup.sh --test-packages
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
if [ "$scope" = core ]; then
    cmake --build build-sanitize -j "$(nproc)" --target velora_core_checks
    ctest_args=(-L core "${ctest_args[@]}")
else
    # The benchmarks are left out: the test run never starts them.
    cmake --build build-sanitize -j "$(nproc)" --target tests/all fuzz/all
fi

# Leaks are checked too; what the system's own libraries keep for the process's life is listed in
# tools/lsan.supp, never anything of ours.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd build-sanitize
ctest --output-on-failure -j "$(nproc)" "${ctest_args[@]}"
