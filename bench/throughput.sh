#!/usr/bin/env bash
# Throughput of both programs, and of the GiNaC peer, on one seeded corpus, and
# the start-up cost of a single argument.
#
#   bench/throughput.sh [BUILD_DIR] [LINES] [SEED] [RUNS]
#
# BUILD_DIR defaults to build-bench in the source tree; it is configured and
# built (Release, benchmarks on) when its programs are missing. Each program
# reads the whole corpus with its output sent to /dev/null, under
# /usr/bin/time -v; the fastest of RUNS runs (default 3) is reported as lines/s,
# with the peak RSS of that run.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-bench}
lines=${2:-100000}
seed=${3:-1}
runs=${4:-3}
bin=$build/bin

if [[ ! -x /usr/bin/time ]]; then
  echo "throughput.sh: /usr/bin/time is missing; install the 'time' package (apt-get install time)" >&2
  exit 1
fi
if [[ ! -x $bin/symdiff || ! -x $bin/test || ! -x $bin/corpus_gen ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSYMDIFF_BUILD_BENCH=ON >/dev/null
  cmake --build "$build" >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source bench/corpus.sh
make_corpus "$bin" "$work" "$seed" "$lines"

# Runs "$@" on a corpus RUNS times; prints "<seconds> <peak KiB>" of the
# fastest run.
measure() {
  local corpus=$1
  shift
  local best="" best_rss=""
  for ((i = 0; i < runs; ++i)); do
    /usr/bin/time -v -o "$work/time.txt" "$@" <"$corpus" >/dev/null
    local wall rss
    wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {
      n = split($2, p, ":"); s = 0
      for (k = 1; k <= n; ++k) s = s * 60 + p[k]
      print s }' "$work/time.txt")
    rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time.txt")
    if [[ -z $best ]] || awk -v a="$wall" -v b="$best" 'BEGIN {exit !(a < b)}'; then
      best=$wall
      best_rss=$rss
    fi
  done
  echo "$best $best_rss"
}

report() {
  local name=$1 seconds=$2 rss=$3
  awk -v n="$name" -v s="$seconds" -v r="$rss" -v l="$lines" 'BEGIN {
    printf "%-10s %9.0f lines/s  %7.2f s  peak RSS %6.1f MiB\n", n, l / s, s, r / 1024 }'
}

echo "corpus: $lines lines, seed $seed, best of $runs runs"
read -r symdiff_s symdiff_rss < <(measure "$work/corpus.txt" "$bin/symdiff")
report symdiff "$symdiff_s" "$symdiff_rss"
read -r test_s test_rss < <(measure "$work/corpus.txt" "$bin/test")
report test "$test_s" "$test_rss"
if [[ -x $bin/ginac_diff ]]; then
  read -r ginac_s ginac_rss < <(measure "$work/corpus_ginac.txt" "$bin/ginac_diff")
  report GiNaC "$ginac_s" "$ginac_rss"
  awk -v a="$symdiff_s" -v b="$ginac_s" 'BEGIN {
    printf "ratio      symdiff lines/s / GiNaC lines/s = %.2f\n", b / a }'
else
  echo "GiNaC       skipped: ginac_diff was not built (install libginac-dev and reconfigure)"
fi

# Start-up: one argument against a process that does nothing.
if command -v hyperfine >/dev/null; then
  hyperfine -N --warmup 100 --runs 1000 --export-csv "$work/startup.csv" \
    "$bin/symdiff x" /bin/true >/dev/null 2>&1
  awk -F, 'NR == 2 {a = $2} NR == 3 {b = $2} END {
    printf "start-up   symdiff x %.3f ms, /bin/true %.3f ms, ratio %.2f (hyperfine, 1000 runs)\n",
      a * 1000, b * 1000, a / b }' "$work/startup.csv"
else
  loop() {
    local start end
    start=$(date +%s%N)
    for ((i = 0; i < 1000; ++i)); do "$@" >/dev/null; done
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
  }
  symdiff_ns=$(loop "$bin/symdiff" x)
  true_ns=$(loop /bin/true)
  awk -v a="$symdiff_ns" -v b="$true_ns" 'BEGIN {
    printf "start-up   symdiff x %.3f ms, /bin/true %.3f ms, ratio %.2f (loop of 1000 runs; install hyperfine for a finer figure)\n",
      a / 1e6, b / 1e6, a / b }'
fi
