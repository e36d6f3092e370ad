#!/usr/bin/env bash
# A real 9 MB library, typescript.js (npm typescript 5.9.3, lib/typescript.js): the function scanner against
# a plain line walk over it (Google Benchmark), velora --quit-when-idle on it against the minimal
# one-control window (hyperfine), and the Functions menu's Delete, Search and Export on it (their own clock,
# wall and processor time, from the click to the end of the command). Prints the ratios and times beside their targets. It reports and
# never gates: the exit status is 0 unless a program is missing, crashes, fails or hangs.
#
# Environment:
#   VELORA_BUILD_DIR       build tree holding velora and bench/ (default: <repo>/build)
#   VELORA_BENCH_RUNS      hyperfine runs per program (default 5)
#   VELORA_BENCH_PACKAGES  where the pinned npm package is kept (default: the language data's cache,
#                          ${XDG_CACHE_HOME:-~/.cache}/velora-data)
#   VELORA_BENCH_TIMEOUT   seconds after which one start counts as hung (default 120)
#   VELORA_BENCH_ON_DISPLAY=1  start the programs on $DISPLAY instead of the offscreen platform
set -euo pipefail

source "$(dirname "$0")/comun.sh"
runs=${VELORA_BENCH_RUNS:-5}
limit=${VELORA_BENCH_TIMEOUT:-120}
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "VELORA_BENCH_RUNS must be a positive number" >&2; exit 2; }

velora="$build/velora"
minimal="$build/bench/velora_minimal_window"
scanner="$build/bench/velora_scanner_bench"
functions="$build/bench/velora_functions_bench"
need_programs "$velora" "$minimal" "$scanner" "$functions"
for tool in node npm hyperfine; do
    command -v $tool >/dev/null || {
        echo "missing $tool: run tools/setup.sh --with-tests and tools/setup.sh --with-data-tools" >&2
        exit 2
    }
done
[ -f "$build/corvet.ini" ] || { echo "no program folder data beside $velora: build the velora_data target" >&2; exit 2; }

# The package is fetched with npm and checked against the pinned integrity, once; nothing of it enters
# the repository.
fetch_args=(typescript)
[ -n "${VELORA_BENCH_PACKAGES:-}" ] && fetch_args+=(--cache "$VELORA_BENCH_PACKAGES")
package=$(node "$repo/tools/fetch_package.js" "${fetch_args[@]}")
input="$package/lib/typescript.js"
[ -s "$input" ] || { echo "the typescript package has no lib/typescript.js" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/velora-bench-ts.XXXXXX")
trap 'rm -rf "$work"' EXIT
echo "file: $input ($(stat -c %s "$input") bytes, $(wc -l <"$input") lines)" >&2

# --- the scanner against the line walk ----------------------------------------------------------------------
"$scanner" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_out="$work/scanner.json" --benchmark_out_format=json "$input" >&2
# Median real and CPU time of each benchmark, in milliseconds. CPU time is printed beside: on a machine
# that is busy with other work it moves far less than real time.
read -r walk_ms scan_ms index_ms walk_cpu scan_cpu < <(node -e '
    // The spread of a counter that never changes is written as NaN, which JSON does not know.
    const text = require("fs").readFileSync(process.argv[1], "utf8").replace(/\bNaN\b/g, "null");
    const runs = JSON.parse(text).benchmarks;
    const median = (name, field) => runs.find((b) => b.run_name === name && b.aggregate_name === "median")[field];
    console.log(["lineWalk", "scan", "scanAndIndex"].map((n) => median(n, "real_time"))
        .concat(["lineWalk", "scan"].map((n) => median(n, "cpu_time"))).join(" "));' "$work/scanner.json")

# --- Delete and Search -------------------------------------------------------------------------------------
QT_QPA_PLATFORM=offscreen "$functions" "$input" "$runs" >"$work/functions.txt" || {
    echo "velora_functions_bench failed:" >&2
    cat "$work/functions.txt" >&2
    exit 1
}

# --- velora against the minimal window ----------------------------------------------------------------------
# A private world, and for every run a fresh copy of the shipped program folder, so no run reads what an
# earlier one wrote, and the user's own settings are never touched.
mkdir -p "$work/home" "$work/config" "$work/data" "$work/cache" "$work/run"
chmod 700 "$work/run"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
export XDG_RUNTIME_DIR="$work/run" VELORA_HOME="$work/program"
if [ "${VELORA_BENCH_ON_DISPLAY:-0}" = 1 ] && [ -n "${DISPLAY:-}" ]; then
    platform="display $DISPLAY"
else
    export QT_QPA_PLATFORM=offscreen
    platform=offscreen
fi
fresh="rm -rf '$work/program' && mkdir '$work/program' && cp '$build'/*.ini '$build'/*.ctl '$build'/*.pal '$work/program'/"
echo "platform: $platform   runs: $runs (+1 warm-up each)" >&2
# A start that waits on a message box never ends by itself: timeout turns that into a failed run.
hyperfine --warmup 1 --runs "$runs" --prepare "$fresh" --export-json "$work/start.json" --style basic \
    -n minimal "timeout $limit '$minimal' --quit-when-idle '$input'" \
    -n velora "timeout $limit '$velora' --quit-when-idle '$input'" >&2 || {
    echo "a start failed or hung (no exit within ${limit}s); run it by hand to see why:" >&2
    echo "  VELORA_HOME=<copy of the program folder> $velora --quit-when-idle $input" >&2
    exit 1
}
read -r minimal_ms velora_ms < <(node -e '
    const results = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8")).results;
    const median = (name) => results.find((r) => r.command === name).median * 1000;
    console.log(median("minimal"), median("velora"));' "$work/start.json")

# --- report -------------------------------------------------------------------------------------------------
row() { printf '%-30s %12s %12s %7s %7s  %s\n' "$@"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
ms() { awk -v v="$1" 'BEGIN { printf "%.1f", v }'; }
verdict() { awk -v r="$1" -v t="$2" 'BEGIN { print (r <= t) ? "PASS" : "FAIL" }'; }
echo
row comparison "yardstick ms" "measured ms" ratio target result
r=$(ratio "$scan_ms" "$walk_ms")
row "scanner / line walk" "$(ms "$walk_ms")" "$(ms "$scan_ms")" "$r" 3 "$(verdict "$r" 3)"
r=$(ratio "$scan_cpu" "$walk_cpu")
row "scanner / line walk, CPU time" "$(ms "$walk_cpu")" "$(ms "$scan_cpu")" "$r" 3 "$(verdict "$r" 3)"
r=$(ratio "$index_ms" "$walk_ms")
row "scan and index / line walk" "$(ms "$walk_ms")" "$(ms "$index_ms")" "$r" - "(for reference)"
r=$(ratio "$velora_ms" "$minimal_ms")
row "velora / minimal window" "$(ms "$minimal_ms")" "$(ms "$velora_ms")" "$r" 2 "$(verdict "$r" 2)"
echo
# Each line of the functions benchmark, its medians beside the target of 100 ms of work after the click.
# The target is judged on processor time: wall time also counts the waits of a busy machine. Indented
# lines are parts of the command above them, shown for reference.
awk '/ ms median/ {
        at = match($0, / +[0-9.]+ ms median/)
        name = substr($0, 1, at - 1)
        split(substr($0, at), f, " ")
        wall = f[1]; cpu = f[7]
        verdict = (name ~ /^ /) ? "" : ((cpu + 0 <= 100) ? "PASS" : "FAIL")
        printf "%-44s %9s ms wall %9s ms CPU   target 100 ms  %s\n", name, wall, cpu, verdict
        next
     }
     { print }' "$work/functions.txt"
exit 0
