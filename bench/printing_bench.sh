#!/usr/bin/env bash
# Print preview of typescript.js (fetched as typescript_bench.sh fetches it): the time to lay it out against
# a loop that only measures its lines, and the peak memory of an editing control holding the file with and
# without its print document. Reports and never gates.
# Environment: VELORA_BUILD_DIR and VELORA_BENCH_PACKAGES as in typescript_bench.sh; VELORA_BENCH_RUNS (3).
set -euo pipefail
source "$(dirname "$0")/comun.sh"
bench="$build/bench/velora_printing_bench"
need_programs "$bench"
command -v node >/dev/null || { echo "missing node: run tools/setup.sh --with-data-tools" >&2; exit 2; }
fetch_args=(typescript)
[ -n "${VELORA_BENCH_PACKAGES:-}" ] && fetch_args+=(--cache "$VELORA_BENCH_PACKAGES")
package=$(node "$repo/tools/fetch_package.js" "${fetch_args[@]}")
input="$package/lib/typescript.js"
[ -s "$input" ] || { echo "the typescript package has no lib/typescript.js" >&2; exit 2; }
echo "file: $input ($(stat -c %s "$input") bytes)"

export QT_QPA_PLATFORM=offscreen
"$bench" "$input" "${VELORA_BENCH_RUNS:-3}" time
editor_kib=$(/usr/bin/time -f %M "$bench" "$input" 1 editor 2>&1 >/dev/null | tail -1)
preview_kib=$(/usr/bin/time -f %M "$bench" "$input" 1 preview 2>&1 >/dev/null | tail -1)
echo "peak memory: editor $editor_kib KiB, editor and print document $preview_kib KiB," \
     "ratio $(awk "BEGIN { printf \"%.2f\", $preview_kib / $editor_kib }") (target 1.50 or less)"
