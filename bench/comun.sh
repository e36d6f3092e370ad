# Sourced by the benchmark scripts: the build tree, the cache of generated inputs, and the checks that what a
# script runs is there. VELORA_BUILD_DIR and VELORA_BENCH_CACHE are described in startup_bench.sh.
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${VELORA_BUILD_DIR:-$repo/build}" 2>/dev/null && pwd) || {
    echo "no build tree at ${VELORA_BUILD_DIR:-$repo/build}: run tools/setup.sh --with-tests first" >&2
    exit 2
}
cache=${VELORA_BENCH_CACHE:-${TMPDIR:-/tmp}/velora-bench}
# The ~50 MB JavaScript file startup_bench.sh generates and the editing benchmarks reuse.
generated_large="$cache/generated-50mb-v1.js"

need_programs() {
    local exe
    for exe in "$@"; do
        [ -x "$exe" ] || { echo "missing $exe: run tools/setup.sh --with-tests first" >&2; exit 2; }
    done
}

need_generated() {
    [ -f "$1" ] || { echo "missing $1: run bench/startup_bench.sh once to generate it" >&2; exit 2; }
}
