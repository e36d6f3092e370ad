#!/usr/bin/env bash
# FTP over loopback: the client's download and upload of one large file, and its listing of a folder of
# 10,000 entries, each held against the curl command line on the same pyftpdlib server in the same run.
# Expects ./build from tools/setup.sh --with-tests; VELORA_BUILD_DIR, VELORA_BENCH_CACHE and VELORA_BENCH_RUNS
# mean what they mean in startup_bench.sh. VELORA_BENCH_FTP_MB sets the file's size (500 by default).
set -euo pipefail
source "$(dirname "$0")/comun.sh"
runs="${VELORA_BENCH_RUNS:-3}"
megabytes="${VELORA_BENCH_FTP_MB:-500}"
need_programs "$build/bench/velora_ftp_bench" /usr/bin/python3
command -v curl >/dev/null || { echo "missing curl" >&2; exit 2; }

work=$(mktemp -d)
server_pid=""
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/root/up" "$work/root/many" "$work/local" "$work/curl"
head -c "$((megabytes * 1024 * 1024))" /dev/urandom > "$work/root/big.bin"
for i in $(seq 1 10000); do : > "$work/root/many/entry-$i.txt"; done

/usr/bin/python3 "$repo/tests/data/ftp/ftpserver.py" --root "$work/root" --log /dev/null > "$work/port" &
server_pid=$!
for _ in $(seq 50); do [ -s "$work/port" ] && break; sleep 0.1; done
port=$(head -1 "$work/port")
url="ftp://ana:secret@127.0.0.1:$port"

now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.4f", b - a }'; }
curl_down=() curl_up=() curl_list=() ours_down=() ours_up=() ours_list=()
# Interleaved, so that whatever else the machine does weighs on both alike.
for _ in $(seq "$runs"); do
    t=$(now); curl -sS -o "$work/curl/big.bin" "$url/big.bin"; curl_down+=("$(since "$t")")
    t=$(now); curl -sS -T "$work/curl/big.bin" "$url/up/big.bin"; curl_up+=("$(since "$t")")
    t=$(now); curl -sS -X MLSD -o /dev/null "$url/many/"; curl_list+=("$(since "$t")")
    read -r d u l < <("$build/bench/velora_ftp_bench" "$port" big.bin "$work/local" /many/ 1)
    ours_down+=("$d") ours_up+=("$u") ours_list+=("$l")
done
median_of() { printf '%s\n' "$@" | sort -g | sed -n "$(( ($# + 1) / 2 ))p"; }

report() { # what, bytes, ours, curl's, allowed ratio, "throughput" or "time"
    awk -v what="$1" -v bytes="$2" -v ours="$3" -v theirs="$4" -v allowed="$5" -v kind="$6" 'BEGIN {
        if (kind == "throughput")
            printf "%-9s ours %7.1f MB/s  curl %7.1f MB/s  ratio %.3f (at least %s)\n", what,
                   bytes / ours / 1048576, bytes / theirs / 1048576, theirs / ours, allowed
        else
            printf "%-9s ours %7.3f s     curl %7.3f s     ratio %.3f (at most %s)\n", what, ours, theirs,
                   ours / theirs, allowed
    }'
}
bytes=$((megabytes * 1024 * 1024))
report download "$bytes" "$(median_of "${ours_down[@]}")" "$(median_of "${curl_down[@]}")" 0.9 throughput
report upload "$bytes" "$(median_of "${ours_up[@]}")" "$(median_of "${curl_up[@]}")" 0.9 throughput
report listing 0 "$(median_of "${ours_list[@]}")" "$(median_of "${curl_list[@]}")" 2 time
