# Helpers of the fault tests. Each test script is run as
#   bash tests/faults/SCRIPT.sh PROGRAM NAME [JOBS]
# with the program to try and the name its diagnostics begin with ("symdiff"
# or "test"). It sources this file, runs its cases, checks each with
# `expect`, and ends with `finish`. Every run of a program is bounded by a
# time limit, so a program that hangs fails its case instead of the test.
set -uo pipefail
program=$1
name=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# A third argument N runs every case with "-j N" before the program's
# arguments; --help and --version stay first, where they are options.
if (($# > 2)); then
  printf '#!/bin/sh\ncase $1 in --help | --version) exec %q "$@" ;; esac\nexec %q -j %q "$@"\n' \
    "$program" "$program" "$3" >"$tmp/program"
  chmod +x "$tmp/program"
  program=$tmp/program
fi
failures=0
limit=60  # seconds for one run; the slowest run takes about a second

# The report for the line 2.
case $name in
  symdiff) report='<Derivative> 0' ;;
  test) report='=2.000000' ;;
  *) echo "unknown program name $name" >&2; exit 2 ;;
esac

# run COMMAND...: runs COMMAND under the time limit, with its standard error
# in $tmp/err and its exit status in $status.
run() {
  status=0
  timeout "$limit" "$@" 2>"$tmp/err" || status=$?
}

# read_whole VARIABLE FILE: sets VARIABLE to the whole content of FILE, a
# final line break included.
read_whole() {
  local -n whole=$1
  whole=$(cat "$2" && echo .)
  whole=${whole%.}
}

# expect CASE STATUS STDERR [STDOUT]: the last run must have ended with
# STATUS and written exactly STDERR to standard error and, if given, STDOUT
# to $tmp/out.
expect() {
  local case=$1 want_status=$2 want_err=$3 err out problems=()
  read_whole err "$tmp/err"
  [[ $status == "$want_status" ]] || problems+=("exit status $status, expected $want_status")
  [[ $err == "$want_err" ]] || problems+=("$(printf 'standard error %q, expected %q' "$err" "$want_err")")
  if (($# > 3)); then
    read_whole out "$tmp/out"
    [[ $out == "$4" ]] || problems+=("$(printf 'standard output %q, expected %q' "$out" "$4")")
  fi
  if ((${#problems[@]} == 0)); then
    echo "ok    $case"
  else
    echo "FAIL  $case"
    printf '      %s\n' "${problems[@]}"
    failures=$((failures + 1))
  fi
}

finish() {
  if ((failures > 0)); then
    echo "$failures case(s) failed"
    exit 1
  fi
}
