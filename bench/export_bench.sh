#!/usr/bin/env bash
# Times Export's work after the click on typescript.js (the pinned npm package typescript_bench.sh fetches)
# or on the file given. Reports and never gates. VELORA_BUILD_DIR and VELORA_BENCH_RUNS as in
# typescript_bench.sh.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
runs="${VELORA_BENCH_RUNS:-5}"
need_programs "$build/bench/velora_export_bench"
if [ -n "${1:-}" ]; then
    input="$1"
else
    command -v node >/dev/null || { echo "missing node: run tools/setup.sh --with-data-tools, or name a file" >&2; exit 2; }
    fetch_args=(typescript)
    [ -n "${VELORA_BENCH_PACKAGES:-}" ] && fetch_args+=(--cache "$VELORA_BENCH_PACKAGES")
    input="$(node "$repo/tools/fetch_package.js" "${fetch_args[@]}")/lib/typescript.js"
fi
echo "file: $input ($(stat -c %s "$input") bytes)" >&2
"$build/bench/velora_export_bench" "$input" "$runs"
