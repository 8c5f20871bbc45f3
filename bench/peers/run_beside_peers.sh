#!/bin/bash
# The Trend's dynamic redraw beside the peer benchmarks in one pass: per configuration the peers'
# live variants (QCustomPlot, Qwt), the raw QPainter floor and trend_peer_bench, pinned to one
# CPU, then one Markdown table of microseconds per frame with the Trend's ratios.
#   usage: run_beside_peers.sh PEERS_BUILD_DIR TREND_PEER_BENCH [frames] [cpu] [aa]
# PEERS_BUILD_DIR is the build folder of a copy of the shared bench-peers folder; the RESULT
# lines go to stderr, the table to stdout.
set -euo pipefail
peers=$1
trend=$2
frames=${3:-200}
cpu=${4:-3}
aa=${5:-1}
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"

us() { sed -n 's/.*us_per_frame=\([0-9.]*\).*/\1/p'; }
run() { taskset -c "$cpu" "$@" | tee /dev/stderr | us; }

# On a processor with AVX-512 the Trend also runs without its 512-bit road ("narrow"), as it
# draws on one without: the last two columns.
wide=0
grep -qw avx512bw /proc/cpuinfo && grep -qw avx512vl /proc/cpuinfo && wide=1
echo "| series x points | QCustomPlot live | Qwt live | raw floor | Trend dynamic redraw | Trend / raw floor | Trend / QCustomPlot | Trend / Trend at 1 k points | Trend without AVX-512 | that / QCustomPlot |"
echo "|---|---|---|---|---|---|---|---|---|---|"
declare -A first # the Trend's frame at 1,000 points, per series count
# The long rings with fewer frames (a peer's frame there takes up to a few seconds, every run
# still warms up over 20 frames); the last row is the Trend with its statistics on beside the
# same peers.
for cfg in "1 1000" "5 1000" "20 1000" "5 10000" "5 100000" "5 1000000" "10 1000000" \
    "10 1000000 stats"; do
    set -- $cfg
    n=$frames t=$frames
    if [ "$2" -ge 1000000 ]; then n=1; elif [ "$2" -ge 100000 ]; then n=2; fi
    [ "$2" -ge 100000 ] && t=$(( frames / 10 > 10 ? frames / 10 : 10 ))
    if [ "${3:-}" != stats ]; then
        qcp=$(run "$peers/qcp_bench" 800 600 $1 $2 "$n" "$aa" live)
        qwt=$(run "$peers/qwt_bench" 800 600 $1 $2 "$n" "$aa" live)
        raw=$(run "$peers/raw_bench" 800 600 $1 $2 "$n" "$aa" image)
    fi
    tr=$(run "$trend" 800 600 $1 $2 "$t" "$aa" ${3:-dynamic})
    [ "$2" = 1000 ] && first[$1]=$tr
    nw=""
    [ $wide = 1 ] && [ "${3:-}" != stats ] && nw=$(run "$trend" 800 600 $1 $2 "$t" "$aa" narrow)
    awk -v s="$1" -v p="$2" -v k="${3:+, statistics on}" -v q="$qcp" -v w="$qwt" -v r="$raw" \
        -v t="$tr" -v f="${first[$1]:-}" -v n="$nw" 'BEGIN {
        printf "| %s x %s%s | %.0f | %.0f | %.0f | %.0f | %.2f | %.2f | %s | %s | %s |\n", s, p, k, q, w,
            r, t, t / r, t / q, f == "" ? "" : sprintf("%.2f", t / f),
            n == "" ? "" : sprintf("%.0f", n), n == "" ? "" : sprintf("%.2f", n / q) }'
done
