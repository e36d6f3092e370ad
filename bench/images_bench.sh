#!/usr/bin/env bash
# The image browser listing a folder of 1,234 real-sized pictures (JPEG photos of 1 to 4 megapixels, BMPs,
# GIFs, and PNGs its pattern leaves out), against a tight loop that reads each listed file at thumbnail size
# with QImageReader. Expects ./build from tools/setup.sh; VELORA_BUILD_DIR, VELORA_BENCH_CACHE and
# VELORA_BENCH_RUNS (default 3) mean what they mean in startup_bench.sh. The pictures are generated once.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
runs="${VELORA_BENCH_RUNS:-3}"
exe="$build/bench/velora_images_bench"
need_programs "$exe"
folder="$cache/pictures-1234-v1"
if [ ! -f "$folder/.done" ]; then
    echo "generating $folder (once)..."
    rm -rf "$folder"
    QT_QPA_PLATFORM=offscreen "$exe" generate "$folder"
    touch "$folder/.done"
fi

platform=offscreen
[ "${VELORA_BENCH_ON_DISPLAY:-}" = 1 ] && platform=xcb
world=$(mktemp -d)
trap 'rm -rf "$world"' EXIT
mkdir -m 700 "$world/run"
run() {
    env HOME="$world" XDG_CONFIG_HOME="$world/config" XDG_DATA_HOME="$world/data" XDG_RUNTIME_DIR="$world/run" \
        QT_QPA_PLATFORM="$platform" \
        "$exe" "$1" "$folder"
}

loop_ms=() loop_kb=() browser_ms=() browser_kb=()
# One untimed warm-up of each, so that both start from the same page cache.
run loop >/dev/null
run browser >/dev/null
for ((i = 0; i < runs; i++)); do
    line=$(run loop); echo "$line"
    loop_ms+=("$(sed -E 's/^loop ([0-9]+) ms.*/\1/' <<<"$line")")
    loop_kb+=("$(sed -E 's/.* ([0-9]+) kB peak.*/\1/' <<<"$line")")
    line=$(run browser); echo "$line"
    grep -q 'caption "Image Browser : Images: 1,234"' <<<"$line" || { echo "wrong caption" >&2; exit 1; }
    browser_ms+=("$(sed -E 's/^browser ([0-9]+) ms.*/\1/' <<<"$line")")
    browser_kb+=("$(sed -E 's/.* ([0-9]+) kB peak.*/\1/' <<<"$line")")
done

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
lm=$(median "${loop_ms[@]}") lk=$(median "${loop_kb[@]}") bm=$(median "${browser_ms[@]}") bk=$(median "${browser_kb[@]}")
echo
printf 'median time:   browser %s ms, loop %s ms, ratio %.2f (target <= 1.5)\n' "$bm" "$lm" "$(awk -v a="$bm" -v b="$lm" 'BEGIN { print a / b }')"
printf 'median memory: browser %s kB, loop %s kB, ratio %.2f (target <= 1.5)\n' "$bk" "$lk" "$(awk -v a="$bk" -v b="$lk" 'BEGIN { print a / b }')"
