#!/usr/bin/env bash
# The programs with -j against themselves without it and against GiNaC's
# driver, on one core and, where GNU parallel is installed, through
# `parallel --pipepart` on every core, output through a pipe, on the
# corpus, its long lines and the heavy corpus; the scaling over 1, 2, 4, 8
# and all cores; start-up and a coprocess's round trip per line, with and
# without -j, also for a reference build.
#
#   bench/jobs.sh BUILD_DIR [REF_BIN_DIR] [ROUNDS] [BIG_LINES]
#
# BUILD_DIR is a build with the benchmarks (-DSYMDIFF_BUILD_BENCH=ON: its
# corpus_gen and, where libginac-dev is installed, ginac_diff). REF_BIN_DIR
# holds the symdiff and test of another build, for the start-up and the
# round trip "before", and for -j 0 on the corpus and the heavy corpus
# (bench/compare_outputs.sh --ref-build DIR leaves one in DIR/bin). The runs
# are interleaved: each round runs every case once, and the table gives the
# median of ROUNDS rounds (default 5) of the wall time and of the peak RSS,
# then the ratios to GiNaC's. BIG_LINES (default 10,000,000) is the size of
# the big file of the scaling curve; 0 leaves it out.
set -euo pipefail
cd "$(dirname "$0")/.."

bin=${1:?usage: bench/jobs.sh BUILD_DIR [REF_BIN_DIR] [ROUNDS] [BIG_LINES]}/bin
ref=${2:-}
rounds=${3:-5}
big=${4:-10000000}
cores=$(nproc)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source bench/corpus.sh
make_corpus "$bin" "$work"
((big == 0)) || "$bin/corpus_gen" --seed 5 --lines "$big" >"$work/big.txt"

# The coprocess: one line written, its one-line report read, 2,000 times;
# prints the microseconds per line.
cat >"$work/coprocess.py" <<'EOF'
import os, subprocess, sys, time
lines = [b"x^%d*sin(x)+ln(x^2+%d)\n" % (i % 50, i) for i in range(2000)]
p = subprocess.Popen(sys.argv[1:], stdin=subprocess.PIPE, stdout=subprocess.PIPE, bufsize=0)
start = time.perf_counter()
for line in lines:
    os.write(p.stdin.fileno(), line)
    reply = b""
    while not reply.endswith(b"\n"):
        reply += os.read(p.stdout.fileno(), 65536)
elapsed = time.perf_counter() - start
p.stdin.close()
p.wait()
print("%.2f" % (elapsed / len(lines) * 1e6))
EOF

# case_run NAME INPUT COMMAND...: one run of COMMAND on INPUT, its output through
# a pipe; appends "NAME seconds KiB" to the results.
# The wall time is the pipeline's, to the microsecond; the peak RSS is the
# program's.
case_run() {
  local name=$1 input=$2 start end
  shift 2
  start=$EPOCHREALTIME
  /usr/bin/time -f '%M' -o "$work/time" "$@" <"$input" | cat >/dev/null
  end=$EPOCHREALTIME
  echo "$name $(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f", b - a }') $(tail -n 1 "$work/time")" >>"$work/results"
}

# startup NAME COMMAND...: 300 runs of COMMAND, seconds per run.
startup() {
  local name=$1 start end
  shift
  start=$(date +%s%N)
  for ((i = 0; i < 300; ++i)); do "$@" >/dev/null; done
  end=$(date +%s%N)
  echo "$name $(awk -v t=$((end - start)) 'BEGIN { printf "%.6f", t / 300 / 1e9 }') 0" >>"$work/results"
}

jobs_list=(1 2 4 8 0)
echo "load before: $(uptime)"
for ((round = 1; round <= rounds; ++round)); do
  for program in symdiff test; do
    case_run "corpus.$program" "$work/corpus.txt" "$bin/$program"
    case_run "corpus.$program.j0" "$work/corpus.txt" "$bin/$program" -j 0
  done
  case_run heavy.symdiff "$work/heavy.txt" "$bin/symdiff"
  case_run heavy.symdiff.j0 "$work/heavy.txt" "$bin/symdiff" -j 0
  if [[ -n $ref ]]; then
    case_run corpus.ref.j0 "$work/corpus.txt" "$ref/symdiff" -j 0
    case_run heavy.ref.j0 "$work/heavy.txt" "$ref/symdiff" -j 0
  fi
  if [[ -x $bin/ginac_diff ]]; then
    for input in corpus long heavy; do
      case_run "$input.ginac" "$work/${input}_ginac.txt" "$bin/ginac_diff"
      # One block a job, in order: the fastest of the block sizes tried.
      if command -v parallel >/dev/null; then
        case_run "$input.ginac.parallel" /dev/null parallel --pipepart \
          -a "$work/${input}_ginac.txt" --block -1 -k -j "$cores" "$bin/ginac_diff"
      fi
    done
  fi
  case_run long.symdiff "$work/long.txt" "$bin/symdiff"
  case_run long.symdiff.j0 "$work/long.txt" "$bin/symdiff" -j 0
  for jobs in "${jobs_list[@]}"; do
    case_run "scaling.corpus.j$jobs" "$work/corpus.txt" "$bin/symdiff" -j "$jobs"
    ((big == 0)) || case_run "scaling.big.j$jobs" "$work/big.txt" "$bin/symdiff" -j "$jobs"
  done
  startup start_s.symdiff "$bin/symdiff" x
  startup start_s.symdiff.j0 "$bin/symdiff" -j 0 x
  echo "roundtrip_us.symdiff $(/usr/bin/python3 "$work/coprocess.py" "$bin/symdiff") 0" >>"$work/results"
  echo "roundtrip_us.symdiff.j0 $(/usr/bin/python3 "$work/coprocess.py" "$bin/symdiff" -j 0) 0" >>"$work/results"
  if [[ -n $ref ]]; then
    startup start_s.ref "$ref/symdiff" x
    echo "roundtrip_us.ref $(/usr/bin/python3 "$work/coprocess.py" "$ref/symdiff") 0" >>"$work/results"
  fi
done
echo "load after: $(uptime)"
echo "cores: $cores (-j 0)"
# The median of each case's figures: seconds (microseconds per line for the
# round trips) and peak KiB (for the parallel cases, GNU parallel's own);
# then how many times faster than GiNaC -j 0 and -j 8 are.
/usr/bin/python3 - "$work/results" <<'EOF'
import collections, statistics, sys
runs = collections.defaultdict(list)
for line in open(sys.argv[1]):
    name, value, kib = line.split()
    runs[name].append((float(value), int(kib)))
for name in sorted(runs):
    values = runs[name]
    print("%-24s %12.6g  %8d KiB  (%d runs)" % (
        name, statistics.median(v for v, _ in values),
        statistics.median(k for _, k in values), len(values)))
def median(name):
    return statistics.median(v for v, _ in runs[name]) if name in runs else None
for input in ("corpus", "long", "heavy"):
    for peer in ("ginac", "ginac.parallel"):
        for ours in ("symdiff", "symdiff.j0", "ref.j0") + (("scaling.corpus.j8",) if input == "corpus" else ()):
            name = ours if ours.startswith("scaling") else "%s.%s" % (input, ours)
            a, b = median("%s.%s" % (input, peer)), median(name)
            if a and b:
                print("%-24s %6.2fx %s" % (name, a / b, "%s.%s" % (input, peer)))
EOF
