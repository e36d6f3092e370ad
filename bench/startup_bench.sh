#!/usr/bin/env bash
# Start-up and large-file benchmark: velora --quit-when-idle against the minimal one-control window, for an
# empty start and for a generated 50 MB JavaScript file. Prints medians side by side with the targets.
# It reports and never gates: the exit status is 0 unless a run crashes, hangs or cannot start.
#
# Environment:
#   VELORA_BUILD_DIR       build tree holding velora and bench/velora_minimal_window (default: <repo>/build)
#   VELORA_BENCH_RUNS      timed runs per case and program (default 5)
#   VELORA_BENCH_CACHE     where the generated file is kept between runs (default: ${TMPDIR:-/tmp}/velora-bench)
#   VELORA_BENCH_TIMEOUT   seconds before a run counts as hung (default 300)
#   VELORA_BENCH_ON_DISPLAY=1  use $DISPLAY instead of the offscreen platform
# Options:
#   --minimal-only         time only the minimal window (while velora cannot run yet)
set -euo pipefail

source "$(dirname "$0")/comun.sh"
runs=${VELORA_BENCH_RUNS:-5}
limit=${VELORA_BENCH_TIMEOUT:-300}
minimal_only=0
[ "${1:-}" = "--minimal-only" ] && minimal_only=1

velora="$build/velora"
minimal="$build/bench/velora_minimal_window"
need_programs "$minimal" $([ $minimal_only = 1 ] || echo "$velora")
[ -x /usr/bin/time ] || { echo "missing /usr/bin/time: run tools/setup.sh --with-tests" >&2; exit 2; }
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "VELORA_BENCH_RUNS must be a positive number" >&2; exit 2; }

# --- the large file ---------------------------------------------------------------------------------------
# Deterministic (fixed seed, exact integer generator), so every run and every machine times the same text.
# The version in the name throws the cached copy away whenever the generator changes.
large="$generated_large"
generate_large() {
    mkdir -p "$cache"
    local part="$large.part.$$"
    LC_ALL=C awk -v target=$((50 * 1024 * 1024)) '
    function rnd(n) { seed = (seed * 16807) % 2147483647; return seed % n }
    function pick(list,   a, k) { k = split(list, a, " "); return a[rnd(k) + 1] }
    function out(s) { print s; bytes += length(s) + 1 }
    function ident() { return pick(verbs) pick(nouns) "_" n }
    function doc(name) {
        out("/**")
        out(" * " pick("Computes Builds Checks Formats Loads Merges Parses Sorts") " the " tolower(pick(nouns)) \
            " used by " name " when the " tolower(pick(nouns)) " changes.")
        if (rnd(3) == 0) out(" * Keeps the old value when the new one is not valid; see issue #" (1000 + rnd(9000)) ".")
        out(" * @param {Object} " pick(params) " the source record")
        out(" * @param {number} [" pick(params) "=" rnd(100) "] how many entries to look at")
        out(" * @returns {" pick("string number boolean Array Object") "}")
        out(" */")
    }
    function plainFunction(   name, a, b, i, k) {
        name = ident(); a = pick(params); b = pick(params) "2"
        doc(name)
        out("function " name "(" a ", " b ") {")
        out("    // amounts are kept in cents so that repeated sums do not drift")
        out("    var total = 0, label = \"" pick(labels) " #" n ": \";")
        out("    if (!" a " || !" a ".items) {")
        out("        throw new TypeError(\x27" name ": expected a record with items, got \x27 + typeof " a ");")
        out("    }")
        out("    for (var i = 0; i < " a ".items.length; i++) {")
        out("        total += " a ".items[i].price * (" a ".items[i].qty || 1);")
        out("    }")
        k = rnd(4)
        for (i = 0; i < k; i++)
            out("    if (" b " && " b "." pick(nouns2) " > " rnd(50) "." rnd(10) ") total = Math.round(total * 0." (50 + rnd(49)) ");")
        if (rnd(5) == 0) out("    var pattern = /^[A-Z]{2}-\\d{" (2 + rnd(6)) "}(?:\\.\\d+)?$/i;  // e.g. AB-1234.5")
        if (rnd(7) == 0) out("    var note = \"Precio (€): \" + (total / 100).toFixed(2) + \" (año " (2000 + rnd(25)) ")\";")
        out("    return label + (total / 100).toFixed(2) + \x27 \x27 + (" b " && " b ".currency || \"EUR\");")
        out("}")
        out("")
    }
    function objectLiteral(   name, i, k) {
        name = tolower(pick(nouns)) "Config" n
        out("// Defaults for the " tolower(pick(nouns)) " screen; the server may override any of them.")
        out("var " name " = {")
        k = 3 + rnd(8)
        for (i = 0; i < k; i++)
            out("    " pick(nouns2) i ": " (rnd(2) ? "\"" pick(labels) " " rnd(1000) "\"" : rnd(100000)) ",")
        out("    onChange: function (event) { return event && event.target ? event.target.value : null; },")
        out("    enabled: " (rnd(2) ? "true" : "false"))
        out("};")
        out("")
    }
    function arrowAndTemplate(   name, a) {
        name = ident(); a = pick(params)
        out("const " name " = (" a ", ...rest) => {")
        out("    /* A template keeps the markup readable; values are escaped by the caller. */")
        out("    const html = `<li class=\"" tolower(pick(nouns)) "\" data-id=\"${rest.length}\">${" a "}</li>`;")
        out("    return rest.length ? html + rest.map(String).join(\x27, \x27) : html;")
        out("};")
        out("")
    }
    function classBlock(   name, i, k) {
        name = pick(nouns) "Store" n
        out("class " name " extends EventTarget {")
        out("    constructor(options = {}) {")
        out("        super();")
        out("        this.items = new Map();")
        out("        this.limit = options.limit ?? " (10 + rnd(990)) ";")
        out("    }")
        k = 1 + rnd(4)
        for (i = 0; i < k; i++) {
            out("    " tolower(pick(verbs)) pick(nouns) "(key, value) {")
            out("        if (this.items.size >= this.limit) this.items.delete(this.items.keys().next().value);")
            out("        this.items.set(key, value);")
            out("        this.dispatchEvent(new CustomEvent(\x27" tolower(pick(verbs)) "\x27, { detail: { key } }));")
            out("    }")
        }
        out("}")
        out("")
    }
    BEGIN {
        seed = 20240601
        verbs = "get set build load save parse format check update render merge sort filter compute"
        nouns = "Order Customer Invoice Item Price Tax Address Report Page Row Column Cell Table Menu Tab Node"
        nouns2 = "total count limit discount weight width height offset ratio index"
        params = "order record options data source target entry list node row"
        labels = "Total Subtotal Customer Invoice Report Summary Balance"
        out("/* Generated benchmark input: ordinary JavaScript of many small functions. */")
        out("\x27use strict\x27;")
        out("")
        while (bytes < target) {
            n++
            r = rnd(10)
            if (r < 6) plainFunction(); else if (r < 8) objectLiteral(); else if (r < 9) arrowAndTemplate(); else classBlock()
        }
    }' >"$part"
    mv "$part" "$large"
}
if [ ! -s "$large" ]; then
    echo "generating $large ..." >&2
    generate_large
fi

# --- a private world for every program run ----------------------------------------------------------------
work=$(mktemp -d "${TMPDIR:-/tmp}/velora-bench-run.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/config" "$work/data" "$work/cache" "$work/run"
chmod 700 "$work/run"
program_folder="$work/program"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
export XDG_RUNTIME_DIR="$work/run" VELORA_HOME="$work/program"
if [ "${VELORA_BENCH_ON_DISPLAY:-0}" = 1 ] && [ -n "${DISPLAY:-}" ]; then
    platform="display $DISPLAY"
else
    export QT_QPA_PLATFORM=offscreen
    platform=offscreen
fi

# Each velora run starts from the shipped program folder, so a setting one run writes cannot speed up the next.
[ $minimal_only = 1 ] || [ -f "$build/corvet.ini" ] || {
    echo "no program folder data beside $velora: build the velora_data target" >&2
    exit 2
}
fresh_program_folder() {
    rm -rf "$program_folder"
    mkdir -p "$program_folder"
    cp "$build"/*.ini "$build"/*.ctl "$build"/*.pal "$program_folder"/
}

# Prints "<wall ms> <peak RSS KiB>". /usr/bin/time gives the peak; its %e has only 10 ms steps, so the
# wall time comes from bash's microsecond clock around the same call.
measure() {
    local log="$work/time.log" out="$work/out.log" start end status
    if [ "$1" = "$velora" ]; then fresh_program_folder || return 1; fi
    start=$EPOCHREALTIME
    set +e
    timeout "$limit" /usr/bin/time -f '%e %M' -o "$log" "$@" >"$out" 2>&1
    status=$?
    set -e
    end=$EPOCHREALTIME
    if [ $status -eq 124 ]; then
        echo "run hung (no exit within ${limit}s): $*" >&2
        return 1
    elif [ $status -gt 128 ]; then
        { echo "run crashed (signal $((status - 128))): $*"; tail -n 20 "$out"; } >&2
        return 1
    elif [ $status -ne 0 ]; then
        { echo "run failed (status $status): $*"; tail -n 20 "$out"; } >&2
        return 1
    fi
    awk -v s="$start" -v e="$end" 'END { printf "%.0f %s\n", (e - s) * 1000, $2 }' "$log"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# --- runs ---------------------------------------------------------------------------------------------------
declare -A times mems
cases=("empty" "50MB")
programs=(minimal)
[ $minimal_only = 1 ] || programs+=(velora)
# Sets cmd to the command line of one program for one case.
command_for() {
    local exe=$minimal
    [ "$1" = velora ] && exe=$velora
    cmd=("$exe" --quit-when-idle)
    [ "$2" = empty ] || cmd+=("$large")
}

# Other work on the machine stretches wall times unevenly; say so rather than let a verdict look firm.
busy_percent() {
    local a b
    a=$(head -1 /proc/stat); sleep 0.5; b=$(head -1 /proc/stat)
    awk -v a="$a" -v b="$b" 'BEGIN {
        n = split(a, x); split(b, y)
        for (i = 2; i <= n; i++) { d = y[i] - x[i]; total += d; if (i == 5 || i == 6) idle += d }
        printf "%d", total ? 100 * (total - idle) / total : 0 }'
}
echo "build: $build   platform: $platform   runs: $runs (+1 warm-up)   file: $(stat -c %s "$large") bytes" >&2
busy=$(busy_percent)
[ "$busy" -lt 25 ] || echo "note: the CPUs were ${busy}% busy before the runs; times will scatter" >&2
for c in "${cases[@]}"; do
    for p in "${programs[@]}"; do
        # Warm-up: puts the libraries and the file in the page cache for both programs alike.
        command_for $p $c
        measure "${cmd[@]}" >/dev/null || exit 1
    done
    # Interleaved, so a background load that comes and goes falls on both programs.
    for ((i = 1; i <= runs; i++)); do
        for p in "${programs[@]}"; do
            command_for $p $c
            result=$(measure "${cmd[@]}") || exit 1
            read -r ms kib <<<"$result"
            times[$c,$p]+="$ms "
            mems[$c,$p]+="$kib "
            echo "  $c $p run $i: ${ms} ms, $((kib / 1024)) MiB" >&2
        done
    done
done

# --- report -------------------------------------------------------------------------------------------------
row() { printf '%-7s %-9s %10s %12s %8s %8s  %s\n' "$@"; }
median_of() { tr ' ' '\n' <<<"$1" | grep . | median; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
verdict() { awk -v r="$1" -v t="$2" 'BEGIN { print (r <= t) ? "PASS" : "FAIL" }'; }
echo
row case measure minimal velora ratio target result
for c in "${cases[@]}"; do
    mt=$(median_of "${times[$c,minimal]}")
    mm=$(median_of "${mems[$c,minimal]}")
    if [ $minimal_only = 1 ]; then
        row "$c" "time ms" "$mt" - - - -
        row "$c" "peak MiB" "$(mib "$mm")" - - - -
        continue
    fi
    vt=$(median_of "${times[$c,velora]}")
    vm=$(median_of "${mems[$c,velora]}")
    # The large file may cost more time than the yardstick, but hardly more memory: one copy of the text.
    memory_target=1.5
    [ "$c" = empty ] || memory_target=1.2
    time_ratio=$(ratio "$vt" "$mt")
    memory_ratio=$(ratio "$vm" "$mm")
    row "$c" "time ms" "$mt" "$vt" "$time_ratio" 1.5 "$(verdict "$time_ratio" 1.5)"
    row "$c" "peak MiB" "$(mib "$mm")" "$(mib "$vm")" "$memory_ratio" $memory_target "$(verdict "$memory_ratio" $memory_target)"
done
exit 0
