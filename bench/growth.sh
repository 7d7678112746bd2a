#!/usr/bin/env bash
# How the cost of each family of hard lines grows with its number of terms or
# levels, in both programs of one build.
#
#   bench/growth.sh [BUILD_DIR] [options]
#
# The families are those of bench/line_families.sh: x/0-x-x-..., x followed by
# -1-x-x-x/0 repeated, nestings of each function, sums of like terms x+x+...,
# of unlike terms x^1+x^2+... and x^1-x^2-..., products (x+1)*(x+2)*...,
# quotients (x+1)/(x+2)/..., and towers x^x^x... and x^(x^(...)), each at
# 8, 16, 32 and 64 terms or levels and at the most that fit in 255 characters.
#
# For each line and program the table gives:
#   ms    the time of what the program does for the line, the fastest of
#         --repeat runs: measured inside one process by BUILD_DIR/bin/line_cost
#         when the build has it (-DSYMDIFF_BUILD_BENCH=ON), which also gives the
#         heap peak; otherwise the CPU time of the program run with the line
#         as its argument, its start included (perf stat's task clock, or the
#         shell's user + system time where perf does not work)
#   Ir    the instructions of the program run with the line as its argument
#         (valgrind --tool=callgrind, start included), which do not move with
#         the machine's load
#   k     the order of growth from the row above: log(Ir2/Ir1) / log(n2/n1),
#         or from the times (marked t) where Ir is missing
# A line whose first run takes longer than --cap milliseconds gets that one
# run only and no callgrind run (it would take minutes); its Ir shows
# "> cap".
#
# BUILD_DIR defaults to build-bench; any build of the programs will do, such
# as the reference build that bench/compare_outputs.sh --ref-build keeps.
#
# Options:
#   --repeat N        runs per time, the fastest kept (default 5)
#   --cap MS          one run and no callgrind above this time (default 1000)
#   --families LIST   comma-separated subset of the families, named as in
#                     bench/line_families.sh (x/0-x, nest:lg, x^1-x^2, ...)
#   --no-callgrind    times only
#   --jobs N          callgrind runs at a time (default: nproc)
# shellcheck source-path=SCRIPTDIR
set -euo pipefail

usage() {
  {
    echo "usage: bench/growth.sh [BUILD_DIR] [options]"
    sed -n '/^# Options:/,/^[^#]/{/^[^#]/d; /shellcheck/d; s/^# \{0,1\}//; p}' "$0"
    echo "(the comment at the top of the script says what is measured)"
  } >&2
  exit 2
}
die() {
  echo "growth.sh: $*" >&2
  exit 2
}

build='build-bench'
repeat=5
cap=1000
families=''
callgrind=1
jobs=$(nproc)
if (($# > 0)) && [[ $1 != -* ]]; then
  build=$1
  shift
fi
while (($# > 0)); do
  case $1 in
    --repeat) repeat=${2:?}; shift ;;
    --cap) cap=${2:?}; shift ;;
    --families) families=${2:?}; shift ;;
    --no-callgrind) callgrind=0 ;;
    --jobs) jobs=${2:?}; shift ;;
    -h | --help) usage ;;
    *) echo "growth.sh: unknown option '$1'" >&2; usage ;;
  esac
  shift
done
for number in "$repeat" "$cap" "$jobs"; do
  [[ $number =~ ^[0-9]+$ ]] || die "not a whole number: '$number'"
done
((repeat > 0 && jobs > 0)) || die "--repeat and --jobs must be above 0"

build=$(realpath -m "$build")
cd "$(dirname "$0")/.."
bin=$build/bin
for program in symdiff test; do
  [[ -x $bin/$program ]] || die "$bin/$program is missing (build it first)"
done
if ((callgrind)) && ! command -v valgrind >/dev/null; then
  die "valgrind is missing (apt-get install valgrind), or use --no-callgrind"
fi
in_process=0
[[ -x $bin/line_cost ]] && in_process=1
use_perf=0
perf stat -x, -e task-clock -o /dev/null -- true >/dev/null 2>&1 && use_perf=1
export use_perf

# shellcheck source=line_families.sh
source bench/line_families.sh
if [[ -n $families ]]; then
  IFS=, read -ra chosen <<<"$families"
  for family in "${chosen[@]}"; do
    [[ " ${growth_families[*]} " == *" $family "* ]] || die "unknown family '$family'"
  done
else
  chosen=("${growth_families[@]}")
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export bin work

# Row R of the table: the line in line.R, its family and N in rows. Row 0,
# the empty line, is the cost of starting a program, which the orders of
# growth leave out.
printf '\n' >"$work/line.0"
row=0
for family in "${chosen[@]}"; do
  for n in $(family_sizes "$family"); do
    row=$((row + 1))
    family_line "$family" "$n" >"$work/line.$row"
    printf '%d\t%s\t%d\n' "$row" "$family" "$n" >>"$work/rows"
  done
done

# The fastest of COUNT CPU times (ms) of PROGRAM on a line: perf's task
# clock where perf works, else the shell's user + system time, which the
# kernel may count in whole ticks.
# shellcheck disable=SC2317  # called through xargs
process_ms() {
  local program=$1 line_file=$2 count=$3 best='' line t i
  line=$(cat "$line_file")
  for ((i = 0; i < count; ++i)); do
    if ((use_perf)); then
      perf stat -x, -e task-clock -o "$line_file.perf" -- "$bin/$program" "$line" >/dev/null 2>&1 || true
      t=$(awk -F, '/task-clock/ { printf "%.3f", $1 }' "$line_file.perf")
    else
      t=$({ TIMEFORMAT='%3U %3S'; time "$bin/$program" "$line" >/dev/null 2>&1; } 2>&1 |
        awk '{ printf "%.3f", ($1 + $2) * 1000 }')
    fi
    if [[ -z $best ]] || awk -v a="$t" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$t; fi
  done
  echo "$best"
}

# One measurement of row R, repeated COUNT times: "sd_ms sd_heap t_ms t_heap"
# into cost.R (heaps "-" without line_cost).
# shellcheck disable=SC2317  # called through xargs
measure() {
  local r=$1 count=$2
  if [[ -x $bin/line_cost ]]; then
    "$bin/line_cost" --repeat "$count" <"$work/line.$r" | cut -f 1-4 >"$work/cost.$r"
  else
    printf '%s\t-\t%s\t-\n' "$(process_ms symdiff "$work/line.$r" "$count")" \
      "$(process_ms test "$work/line.$r" "$count")" >"$work/cost.$r"
  fi
}
export -f process_ms measure

# First one run of every line, in parallel, to find the slow ones; then the
# repeats, one line at a time, for the lines within the cap.
# shellcheck disable=SC2016  # expanded by the inner shell
{ echo 0; cut -f 1 "$work/rows"; } | xargs -P "$jobs" -L 1 bash -c 'measure "$1" 1' _
: >"$work/slow"
measure 0 "$repeat"
while IFS=$'\t' read -r r _ _; do
  read -r sd_ms _ t_ms _ <"$work/cost.$r"
  if awk -v a="$sd_ms" -v b="$t_ms" -v c="$cap" 'BEGIN { exit !(a > c || b > c) }'; then
    echo "$r" >>"$work/slow"
  elif ((repeat > 1)); then
    measure "$r" "$repeat"
  fi
done <"$work/rows"

# Instructions, in parallel: they do not depend on the load.
# shellcheck disable=SC2317  # called through xargs
count_instructions() {
  local r=$1 program=$2 line
  line=$(cat "$work/line.$r")
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$bin/$program" "$line" \
    2>&1 >/dev/null | awk '/Collected :/ { print $NF }' >"$work/ir.$r.$program"
}
export -f count_instructions
if ((callgrind)); then
  {
    echo "0 symdiff"
    echo "0 test"
    while IFS=$'\t' read -r r _ _; do
      grep -qx "$r" "$work/slow" && continue
      echo "$r symdiff"
      echo "$r test"
    done <"$work/rows"
  } | xargs -P "$jobs" -L 1 bash -c 'count_instructions "$@"' _
fi

# The table.
while IFS=$'\t' read -r r family n; do
  read -r sd_ms sd_heap t_ms t_heap <"$work/cost.$r"
  slow=0
  grep -qx "$r" "$work/slow" && slow=1
  sd_ir=-
  t_ir=-
  if ((slow)); then
    sd_ir=">cap"
    t_ir=">cap"
  elif ((callgrind)); then
    sd_ir=$(cat "$work/ir.$r.symdiff")
    t_ir=$(cat "$work/ir.$r.test")
  fi
  chars=$(wc -c <"$work/line.$r")
  printf '%s\t%s\t%s\t%d\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$family" "$(family_unit "$family")" \
    "$n" $((chars - 1)) "$sd_ms" "$sd_ir" "$sd_heap" "$t_ms" "$t_ir" "$t_heap" "$slow"
done <"$work/rows" >"$work/table"

if ((in_process)); then
  echo "Build $build; ms: in-process time (line_cost), fastest of $repeat runs; heap: peak KiB held during the line"
else
  clock="perf stat's task-clock"
  ((use_perf)) || clock="user + system time from the shell (perf stat does not work here; the kernel may count whole ticks)"
  echo "Build $build; ms: CPU time of the program run with the line as its argument (start included; $clock), fastest of $repeat runs; no line_cost in this build, so no heap figures"
fi
read -r base_sd_ms _ base_t_ms _ <"$work/cost.0"
base_sd_ir=0
base_t_ir=0
if ((callgrind)); then
  base_sd_ir=$(cat "$work/ir.0.symdiff")
  base_t_ir=$(cat "$work/ir.0.test")
fi
echo "Ir: callgrind instructions of the program run with the line as its argument"
echo "k: order of growth from the row above, log(c2/c1) / log(n2/n1), where c is Ir (or, marked t, ms) less that of the empty line (symdiff $base_sd_ir Ir, $base_sd_ms ms; test $base_t_ir Ir, $base_t_ms ms)"
echo "Rows marked * took more than $cap ms in their first run: one run, no callgrind."
echo
awk -F'\t' -v bsi="$base_sd_ir" -v bti="$base_t_ir" -v bsm="$base_sd_ms" -v btm="$base_t_ms" '
  function grow(v1, v2, n1, n2) {
    if (v1 + 0 <= 0 || v2 + 0 <= 0 || n1 == n2) return "-"
    return sprintf("%.2f", log(v2 / v1) / log(n2 / n1))
  }
  function order(ir1, ir2, bi, ms1, ms2, bm, n1, n2) {
    if (ir1 ~ /^[0-9]+$/ && ir2 ~ /^[0-9]+$/) return grow(ir1 - bi, ir2 - bi, n1, n2)
    k = grow(ms1 - bm, ms2 - bm, n1, n2)
    return k == "-" ? k : k " t"
  }
  function millions(ir) {
    return ir ~ /^[0-9]+$/ ? sprintf("%.2f M", ir / 1e6) : ir
  }
  BEGIN {
    print "| Family | N | Chars | symdiff ms | symdiff Ir | k | symdiff heap KiB | test ms | test Ir | k | test heap KiB |"
    print "|---|---|---|---|---|---|---|---|---|---|---|"
  }
  {
    family = $1; n = $3
    sd_k = "-"; t_k = "-"
    if (family == last) {
      sd_k = order(last_sd_ir, $6, bsi, last_sd_ms, $5, bsm, last_n, n)
      t_k = order(last_t_ir, $9, bti, last_t_ms, $8, btm, last_n, n)
    }
    name = family == last ? "" : "`" family "` (" $2 ")"
    printf "| %s | %d%s | %d | %s | %s | %s | %s | %s | %s | %s | %s |\n", name, n,
      $11 ? " *" : "", $4, $5, millions($6), sd_k, $7, $8, millions($9), t_k, $10
    last = family; last_n = n; last_sd_ir = $6; last_sd_ms = $5; last_t_ir = $9; last_t_ms = $8
  }' "$work/table"
