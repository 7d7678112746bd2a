#!/usr/bin/env bash
# One table of the per-line costs of symdiff and test on one or more builds
# against GiNaC: instructions per line with the start-up subtracted, first-
# level instruction-cache misses, start-up, and peak RSS.
#
#   bench/canon_table.sh [-p PARALLEL] BUILD_DIR [[LABEL=]BIN_DIR ...]
#
# BUILD_DIR is a build with the benchmarks (-DSYMDIFF_BUILD_BENCH=ON): its
# corpus_gen makes the inputs, its ginac_diff is the peer, and its symdiff
# and test are the first column. Each BIN_DIR (the bin/ of another build,
# such as bench/compare_outputs.sh --ref-build DIR leaves in DIR/bin) adds a
# column, named LABEL or after the directory; the last column gives the
# change of the first against the second.
#
# The inputs are those of bench/corpus.sh (seed 1): the first 10,000 lines
# of the corpus, the first 10,000 of the heavy corpus, and the first 1,000
# long lines, each in both syntaxes. Every program reads its input from the
# file and writes to /dev/null under valgrind --tool=callgrind: symdiff
# against ginac_diff, test against ginac_diff --evaluate, the builds'
# programs with --cache-sim=yes. The start-up (the same program on the one
# line "x") is subtracted from the instructions and from the misses before
# dividing by the lines. Instruction counts do not depend on the load, so
# PARALLEL callgrind runs (default 4) go at a time. The peak RSS is
# /usr/bin/time's %M, the median of 3 runs, on the whole 100,000-line corpus,
# heavy corpus and long lines, one after another before the callgrind runs.
# Prints a markdown table; the load average before and after goes to
# standard error.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "usage: bench/canon_table.sh [-p PARALLEL] BUILD_DIR [[LABEL=]BIN_DIR ...]" >&2
  exit 2
}
parallel=4
if [[ ${1:-} == -p ]]; then
  parallel=${2:?$(usage)}
  shift 2
fi
(($# >= 1)) || usage
build=$1
shift
bin=$build/bin
for tool in corpus_gen ginac_diff symdiff test; do
  if [[ ! -x $bin/$tool ]]; then
    echo "canon_table.sh: $bin/$tool is missing (a build with -DSYMDIFF_BUILD_BENCH=ON and libginac-dev)" >&2
    exit 1
  fi
done
for tool in valgrind /usr/bin/time; do
  command -v "$tool" >/dev/null || {
    echo "canon_table.sh: $tool is missing" >&2
    exit 1
  }
done

# The columns: labels and bin/ directories.
labels=("$(basename "$(cd "$build" && pwd)")")
dirs=("$bin")
for arg in "$@"; do
  if [[ $arg == *=* ]]; then
    labels+=("${arg%%=*}")
    dirs+=("${arg#*=}")
  else
    labels+=("$(basename "$(cd "$arg/.." && pwd)")")
    dirs+=("$arg")
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source bench/corpus.sh
make_corpus "$bin" "$work"
head -n 10000 "$work/corpus.txt" >"$work/in.corpus"
head -n 10000 "$work/corpus_ginac.txt" >"$work/in.corpus_ginac"
head -n 10000 "$work/heavy.txt" >"$work/in.heavy"
head -n 10000 "$work/heavy_ginac.txt" >"$work/in.heavy_ginac"
head -n 1000 "$work/long.txt" >"$work/in.long"
head -n 1000 "$work/long_ginac.txt" >"$work/in.long_ginac"
echo x >"$work/in.startup"
cp "$work/in.startup" "$work/in.startup_ginac"
inputs=(corpus heavy long)
declare -A lines=([corpus]=10000 [heavy]=10000 [long]=1000)

echo "load before: $(uptime)" >&2

# Peak RSS in KiB, the median of 3 runs: rss NAME INPUT COMMAND...
rss() {
  local name=$1 input=$2
  shift 2
  for _ in 1 2 3; do
    /usr/bin/time -f '%M' -o "$work/time" "$@" <"$input" >/dev/null
    tail -n 1 "$work/time"
  done | sort -n | sed -n 2p >"$work/rss.$name"
}
for c in "${!dirs[@]}"; do
  for program in symdiff test; do
    for input in "${inputs[@]}"; do
      rss "$c.$program.$input" "$work/$input.txt" "${dirs[$c]}/$program"
    done
    rss "$c.$program.j0" "$work/corpus.txt" "${dirs[$c]}/$program" -j 0
  done
done
rss ginac.corpus "$work/corpus_ginac.txt" "$bin/ginac_diff"

# One callgrind run, in the background once PARALLEL are running:
# callgrind NAME INPUT CACHE_SIM COMMAND...
callgrind() {
  local name=$1 input=$2 cache=$3
  shift 3
  while (($(jobs -rp | wc -l) >= parallel)); do
    wait -n
  done
  valgrind --tool=callgrind --cache-sim="$cache" \
    --callgrind-out-file="$work/cg.$name" "$@" <"$input" >/dev/null 2>"$work/log.$name" &
}
for c in "${!dirs[@]}"; do
  for program in symdiff test; do
    for input in "${inputs[@]}" startup; do
      callgrind "$c.$program.$input" "$work/in.$input" yes "${dirs[$c]}/$program"
    done
  done
done
for input in "${inputs[@]}" startup; do
  callgrind "ginac.symdiff.$input" "$work/in.${input}_ginac" no "$bin/ginac_diff"
  callgrind "ginac.test.$input" "$work/in.${input}_ginac" no "$bin/ginac_diff" --evaluate
done
wait

echo "load after:  $(uptime)" >&2

# An event's total in a callgrind output file: event NAME EVENT.
event() {
  awk -v want="$2" '
    /^events:/ { for (k = 2; k <= NF; ++k) if ($k == want) column = k - 1 }
    /^(summary|totals):/ { total = $(column + 1) }
    END { if (column == "") exit 1; print total }' "$work/cg.$1"
}
# Per line, start-up subtracted: per_line RUN_PREFIX INPUT EVENT [PER]
per_line() {
  local total startup
  total=$(event "$1.$2" "$3")
  startup=$(event "$1.startup" "$3")
  awk -v t="$total" -v s="$startup" -v n="${lines[$2]}" -v per="${4:-1}" \
    'BEGIN { printf "%.0f", (t - s) / n * per }'
}
# A whole number with thousands separators.
commas() {
  awk -v n="$1" 'BEGIN {
    s = sprintf("%d", n); sign = ""
    if (s ~ /^-/) { sign = "-"; s = substr(s, 2) }
    while (length(s) > 3) { out = "," substr(s, length(s) - 2) out; s = substr(s, 1, length(s) - 3) }
    printf "%s%s%s", sign, s, out }'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2fx", a / b }'; }
change() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%+.1f %%", (a - b) / b * 100 }'; }

# The header.
header="| per line, start-up subtracted |"
rule="|---|"
for label in "${labels[@]}"; do
  header+=" $label |"
  rule+="---|"
done
header+=" GiNaC |"
rule+="---|"
for label in "${labels[@]}"; do
  header+=" GiNaC / $label |"
  rule+="---|"
done
if ((${#labels[@]} > 1)); then
  header+=" ${labels[0]} vs ${labels[1]} |"
  rule+="---|"
fi
echo "$header"
echo "$rule"

# A row: row TEXT VALUES... (one per column, then GiNaC's or "").
row() {
  local text=$1
  shift
  local values=("$@") line="| $text |" n=${#labels[@]}
  for ((c = 0; c < n; ++c)); do
    line+=" $(commas "${values[$c]}") |"
  done
  local peer=${values[$n]}
  line+=" ${peer:+$(commas "$peer")} |"
  for ((c = 0; c < n; ++c)); do
    line+=" ${peer:+$(ratio "$peer" "${values[$c]}")} |"
  done
  if ((n > 1)); then
    line+=" $(change "${values[0]}" "${values[1]}") |"
  fi
  echo "$line"
}

declare -A peer_name=([symdiff]="ginac_diff" [test]="ginac_diff --evaluate")
declare -A input_name=([corpus]="corpus" [heavy]="heavy corpus" [long]="long lines")
for program in symdiff test; do
  for input in "${inputs[@]}"; do
    values=()
    for c in "${!dirs[@]}"; do
      values+=("$(per_line "$c.$program" "$input" Ir)")
    done
    values+=("$(per_line "ginac.$program" "$input" Ir)")
    row "$program, ${input_name[$input]} (GiNaC: ${peer_name[$program]})" "${values[@]}"
  done
done
declare -A per_count=([corpus]=10000 [heavy]=10000 [long]=1000)
declare -A per_text=([corpus]="10,000 corpus lines" [heavy]="10,000 heavy lines" [long]="1,000 long lines")
for program in symdiff test; do
  for input in "${inputs[@]}"; do
    values=()
    for c in "${!dirs[@]}"; do
      values+=("$(per_line "$c.$program" "$input" I1mr "${per_count[$input]}")")
    done
    values+=("")
    row "$program, I1 misses per ${per_text[$input]}" "${values[@]}"
  done
done
for program in symdiff test; do
  values=()
  for c in "${!dirs[@]}"; do
    values+=("$(event "$c.$program.startup" Ir)")
  done
  values+=("$(event "ginac.$program.startup" Ir)")
  row "$program, start-up instructions (the line x)" "${values[@]}"
done
for program in symdiff test; do
  for input in "${inputs[@]}" j0; do
    values=()
    for c in "${!dirs[@]}"; do
      values+=("$(cat "$work/rss.$c.$program.$input")")
    done
    if [[ $program == symdiff && $input == corpus ]]; then
      values+=("$(cat "$work/rss.ginac.corpus")")
    else
      values+=("")
    fi
    case $input in
      j0) what="-j 0, corpus" ;;
      *) what=${input_name[$input]} ;;
    esac
    row "$program, peak RSS KiB, $what (whole file)" "${values[@]}"
  done
done
echo
echo "Lines: corpus and heavy corpus 10,000 (seed 1), long lines 1,000; peak RSS" \
  "(median of 3) on 100,000 corpus and heavy lines and $(commas "$(wc -l <"$work/long.txt")") long lines."
