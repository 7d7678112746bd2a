#!/usr/bin/env bash
# Single lines measured on two builds side by side: symdiff's CPU time for
# each line from a fresh engine (worst_line --measure: the fastest of 5 runs
# inside one process; of those, the fastest of ROUNDS processes) and its
# instructions (callgrind, the start-up subtracted).
#
#   bench/lines_side_by_side.sh [-p PARALLEL] [-r ROUNDS] LINES A_DIR B_DIR
#
# LINES holds one line a line, or worst_line's output (the cost, a tab, the
# line); blank lines and lines that begin with '#' are skipped. A_DIR and
# B_DIR are build directories whose bin/ holds worst_line and symdiff: a
# build with -DSYMDIFF_BUILD_BENCH=ON, or for a commit that is not checked
# out, the directory bench/tools_against.sh makes. The callgrind runs go
# first, PARALLEL (default 4) at a time; then the times, one line after
# another, A and B in turns (ROUNDS times, default 3, A first in odd rounds
# and B in even ones), so that both see the same load. Prints a markdown
# table; the load average before and after goes to standard error.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "usage: bench/lines_side_by_side.sh [-p PARALLEL] [-r ROUNDS] LINES A_DIR B_DIR" >&2
  exit 2
}
parallel=4
rounds=3
while [[ ${1:-} == -p || ${1:-} == -r ]]; do
  case $1 in
    -p) parallel=${2:?$(usage)} ;;
    -r) rounds=${2:?$(usage)} ;;
  esac
  shift 2
done
(($# == 3)) || usage
list=$1
dirs=("$2/bin" "$3/bin")
names=("$(basename "$(cd "$2" && pwd)")" "$(basename "$(cd "$3" && pwd)")")
for dir in "${dirs[@]}"; do
  for tool in worst_line symdiff; do
    if [[ ! -x $dir/$tool ]]; then
      echo "lines_side_by_side.sh: $dir/$tool is missing" >&2
      exit 1
    fi
  done
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The lines, without worst_line's cost column.
grep -v -e '^[[:space:]]*$' -e '^#' "$list" | sed -E 's/^[0-9.]+\t//' >"$work/lines"
mapfile -t lines <"$work/lines"
echo "load before: $(uptime)" >&2

callgrind() {
  local name=$1 line=$2 program=$3
  while (($(jobs -rp | wc -l) >= parallel)); do
    wait -n
  done
  printf '%s\n' "$line" | valgrind --tool=callgrind \
    --callgrind-out-file="$work/cg.$name" "$program" >/dev/null 2>&1 &
}
for s in 0 1; do
  callgrind "$s.startup" x "${dirs[$s]}/symdiff"
  for k in "${!lines[@]}"; do
    callgrind "$s.$k" "${lines[$k]}" "${dirs[$s]}/symdiff"
  done
done
wait
instructions() {
  awk '/^(summary|totals):/ { print $2; exit }' "$work/cg.$1"
}

# ms SIDE LINE: the fastest of 5 runs, in milliseconds, of one line on one
# side.
ms() {
  printf '%s\n' "$2" | "${dirs[$1]}/worst_line" --measure | cut -f 1
}
min() { awk -v a="$1" -v b="$2" 'BEGIN { print (a < b) ? a : b }'; }

printf '| A = %s, B = %s | A ms | B ms | B / A | A instructions | B instructions | B vs A |\n' \
  "${names[0]}" "${names[1]}"
echo "|---|---|---|---|---|---|---|"
start=("$(instructions 0.startup)" "$(instructions 1.startup)")
for k in "${!lines[@]}"; do
  line=${lines[$k]}
  a=1e300
  b=1e300
  for ((r = 0; r < rounds; ++r)); do
    if ((r % 2 == 0)); then
      a=$(min "$a" "$(ms 0 "$line")")
      b=$(min "$b" "$(ms 1 "$line")")
    else
      b=$(min "$b" "$(ms 1 "$line")")
      a=$(min "$a" "$(ms 0 "$line")")
    fi
  done
  ia=$(($(instructions "0.$k") - start[0]))
  ib=$(($(instructions "1.$k") - start[1]))
  shown=${line//|/\\|}
  ((${#shown} <= 72)) || shown="${shown:0:69}..."
  awk -v a="$a" -v b="$b" -v ia="$ia" -v ib="$ib" -v line="$shown" '
    function commas(n, s, out) {
      s = sprintf("%d", n)
      while (length(s) > 3) { out = "," substr(s, length(s) - 2) out; s = substr(s, 1, length(s) - 3) }
      return s out
    }
    BEGIN {
      printf "| `%s` | %.3f | %.3f | %.2f | %s | %s | %+.1f %% |\n",
        line, a, b, b / a, commas(ia), commas(ib), (ib - ia) / ia * 100 }'
done
echo "load after:  $(uptime)" >&2
