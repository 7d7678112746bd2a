#!/usr/bin/env bash
# The plain programs against the GiNaC peer, one core each, output to a file:
# the 100,000-line corpus (seed 1), the 100,000-line heavy corpus (seed 1,
# corpus_gen --heavy) and the corpus's long lines (joined with '+' into lines
# of 150 to 255 characters), for symdiff against ginac_diff and for test
# against ginac_diff --evaluate.
#
#   bench/targets.sh [BUILD_DIR] [RUNS] [BEFORE_BIN]
#
# BUILD_DIR defaults to build-bench (configured and built, Release with the
# benchmarks, when its programs are missing); it must hold ginac_diff. The
# runs are interleaved: each round runs every program once, in the same
# order, and the median of RUNS rounds (default 5) is reported. BEFORE_BIN,
# if given, is a bin/ directory of another build whose symdiff and test are
# timed in the same rounds. The load average is printed before and after.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-bench}
runs=${2:-5}
before=${3:-}
bin=$build/bin

if [[ ! -x $bin/symdiff || ! -x $bin/test || ! -x $bin/corpus_gen ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSYMDIFF_BUILD_BENCH=ON >/dev/null
  cmake --build "$build" >/dev/null
fi
if [[ ! -x $bin/ginac_diff ]]; then
  echo "targets.sh: $bin/ginac_diff is missing (install libginac-dev and reconfigure)" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source bench/corpus.sh
make_corpus "$bin" "$work"

# name|input|command...
cases=(
  "symdiff corpus|corpus.txt|$bin/symdiff"
  "test corpus|corpus.txt|$bin/test"
  "GiNaC corpus|corpus_ginac.txt|$bin/ginac_diff"
  "GiNaC evaluate corpus|corpus_ginac.txt|$bin/ginac_diff --evaluate"
  "symdiff heavy|heavy.txt|$bin/symdiff"
  "test heavy|heavy.txt|$bin/test"
  "GiNaC heavy|heavy_ginac.txt|$bin/ginac_diff"
  "GiNaC evaluate heavy|heavy_ginac.txt|$bin/ginac_diff --evaluate"
  "symdiff long|long.txt|$bin/symdiff"
  "test long|long.txt|$bin/test"
  "GiNaC long|long_ginac.txt|$bin/ginac_diff"
  "GiNaC evaluate long|long_ginac.txt|$bin/ginac_diff --evaluate"
)
if [[ -n $before ]]; then
  cases+=(
    "before symdiff corpus|corpus.txt|$before/symdiff"
    "before test corpus|corpus.txt|$before/test"
    "before symdiff heavy|heavy.txt|$before/symdiff"
    "before test heavy|heavy.txt|$before/test"
    "before symdiff long|long.txt|$before/symdiff"
    "before test long|long.txt|$before/test"
  )
fi

echo "load before: $(uptime)"
for ((round = 0; round < runs; ++round)); do
  for k in "${!cases[@]}"; do
    IFS='|' read -r _ input command <<<"${cases[$k]}"
    start=$(date +%s.%N)
    # shellcheck disable=SC2086  # the command is split into its words
    $command <"$work/$input" >"$work/out.txt"
    end=$(date +%s.%N)
    echo "$k $(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }')" >>"$work/times.txt"
  done
done
echo "load after:  $(uptime)"

median() {
  awk -v k="$1" '$1 == k { print $2 }' "$work/times.txt" | sort -n |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
declare -A seconds
for k in "${!cases[@]}"; do
  IFS='|' read -r name _ <<<"${cases[$k]}"
  seconds[$name]=$(median "$k")
  printf '%-24s %8.3f s  (median of %d)\n' "$name" "${seconds[$name]}" "$runs"
done
ratio() {
  awk -v a="${seconds[$2]}" -v b="${seconds[$3]}" -v n="$1" 'BEGIN { printf "%-40s %6.2fx\n", n, b / a }'
}
ratio "symdiff / GiNaC, corpus" "symdiff corpus" "GiNaC corpus"
ratio "symdiff / GiNaC, heavy corpus" "symdiff heavy" "GiNaC heavy"
ratio "symdiff / GiNaC, long lines" "symdiff long" "GiNaC long"
ratio "test / GiNaC, corpus" "test corpus" "GiNaC corpus"
ratio "test / GiNaC evaluate, corpus" "test corpus" "GiNaC evaluate corpus"
ratio "test / GiNaC evaluate, heavy corpus" "test heavy" "GiNaC evaluate heavy"
ratio "test / GiNaC evaluate, long lines" "test long" "GiNaC evaluate long"
if [[ -n $before ]]; then
  ratio "symdiff now / before, corpus" "symdiff corpus" "before symdiff corpus"
  ratio "symdiff now / before, heavy corpus" "symdiff heavy" "before symdiff heavy"
  ratio "symdiff now / before, long lines" "symdiff long" "before symdiff long"
  ratio "test now / before, corpus" "test corpus" "before test corpus"
  ratio "test now / before, heavy corpus" "test heavy" "before test heavy"
fi
