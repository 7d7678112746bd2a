#!/usr/bin/env bash
# The cost of hand-built hard lines, each as long as a line may be (at most
# 255 characters): functions nested as deep as they fit, long products and
# quotients of distinct factors, towers of powers, sums of many like and
# unlike terms, unlike terms with failing constants before a run of -x.
#
#   bench/worst_cases.sh [BUILD_DIR]          table of every line
#   bench/worst_cases.sh --lines              the lines only, one a line
#
# For each line and each program it reports the time and heap peak measured
# inside one process by line_cost (fastest of 5 runs), and the wall time and
# peak RSS of the program run once with the line as its argument, under
# /usr/bin/time -v. The target is 10 ms and 64 MiB for every line.
set -euo pipefail
cd "$(dirname "$0")/.."

max=255

# Wraps the innermost text in the given function names, cycling through them,
# for as long as the line stays within $max characters.
nest() {
  local line=$1
  shift
  local names=("$@") k=0
  while :; do
    local name=${names[k % ${#names[@]}]}
    local next="$name($line)"
    ((${#next} <= max)) || break
    line=$next
    k=$((k + 1))
  done
  echo "$line"
}

# Joins terms made by the callback "term N" with the separator for as long as
# the line stays within $max characters.
chain() {
  local separator=$1 term=$2
  local line k=1
  line=$($term 1)
  while :; do
    k=$((k + 1))
    local next
    next="$line$separator$($term "$k")"
    ((${#next} <= max)) || break
    line=$next
  done
  echo "$line"
}

# x^(x^(x^...)) with explicit parentheses.
right_tower() {
  local line=x
  while :; do
    local next="x^($line)"
    ((${#next} <= max)) || break
    line=$next
  done
  echo "$line"
}

functions=(sin cos tg arcsin arccos arctg ln lg exp)
same_x() { echo x; }
power_term() { echo "x^$1"; }
linear_factor() { echo "(x+$1)"; }
scaled_term() { echo "$1*x"; }
function_term() { echo "${functions[($1 - 1) % 9]}(x)"; }
function_square() { echo "${functions[($1 - 1) % 9]}(x)^2"; }
like_power() { echo "x^2"; }
sin_power() { echo "sin(x)^$1"; }
product_term() { echo "x*sin(x)"; }

lines() {
  nest x sin
  nest x cos
  nest x exp
  nest x ln
  nest x lg
  nest x tg
  nest x arcsin
  nest x arctg
  nest x "${functions[@]}"
  nest "x^2+1" exp sin
  chain '*' linear_factor
  chain '/' linear_factor
  chain '*' function_term
  chain '/' function_term
  chain '*' sin_power
  chain '*' same_x
  chain '^' same_x
  right_tower
  chain '+' same_x
  chain '+' like_power
  chain '+' product_term
  chain '+' scaled_term
  chain '+' power_term
  chain '-' power_term
  chain '+' function_term
  chain '+' function_square
  # Unlike terms and failing constants, then a run of -x.
  echo 'cos(x)-ln(00/(-1))*x-x^3-tg(x)-x^2^x-2-x*x^x-(1/x)-x-x-((x-x/0)-1)-x/x/x^x^2-2^(x+x/0)-sin(x)-x^x/x-tg(x^2)-lg(x)-ln(-x)-x^x^x-x-x-x*x-ln(x)-x-(1/x)^x-x-3^x-x^lg(x)-x-x-x-x-ln(())-x-x^x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x'
}

if [[ ${1:-} == --lines ]]; then
  lines
  exit 0
fi

build=${1:-build-bench}
bin=$build/bin
if [[ ! -x /usr/bin/time ]]; then
  echo "worst_cases.sh: /usr/bin/time is missing; install the 'time' package (apt-get install time)" >&2
  exit 1
fi
if [[ ! -x $bin/line_cost ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSYMDIFF_BUILD_BENCH=ON >/dev/null
  cmake --build "$build" >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
lines >"$work/lines.txt"
"$bin/line_cost" --repeat 5 <"$work/lines.txt" >"$work/cost.txt"

# Wall time (ms) and peak RSS (MiB) of one run of a program on one argument.
run_once() {
  /usr/bin/time -v -o "$work/time.txt" "$@" >/dev/null
  awk -F': ' '
    /Elapsed \(wall clock\)/ {
      n = split($2, p, ":"); s = 0
      for (k = 1; k <= n; ++k) s = s * 60 + p[k]
      wall = s * 1000 }
    /Maximum resident set size/ { rss = $2 / 1024 }
    END { printf "%.0f\t%.1f\n", wall, rss }' "$work/time.txt"
}

printf '%-9s %-9s %-8s %-9s %-9s %-9s %-8s %-9s %s\n' \
  sd_ms sd_heapK sd_run_ms sd_rssM t_ms t_heapK t_run_ms t_rssM "len line"
while IFS=$'\t' read -r sd_ms sd_heap t_ms t_heap length line; do
  IFS=$'\t' read -r sd_wall sd_rss < <(run_once "$bin/symdiff" "$line")
  IFS=$'\t' read -r t_wall t_rss < <(run_once "$bin/test" "$line")
  printf '%-9s %-9s %-8s %-9s %-9s %-9s %-8s %-9s %s %.60s\n' \
    "$sd_ms" "$sd_heap" "$sd_wall" "$sd_rss" "$t_ms" "$t_heap" "$t_wall" \
    "$t_rss" "$length" "$line"
done <"$work/cost.txt"
