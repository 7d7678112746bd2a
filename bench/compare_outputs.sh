#!/usr/bin/env bash
# Compares the output of both programs, byte for byte, with a reference build
# made from another commit.
#
#   bench/compare_outputs.sh REF_COMMIT [options]
#
# The reference is built from REF_COMMIT in a temporary git worktree (removed
# at exit), Release, tests off. The current tree's programs come from BUILD_DIR
# (default build-compare), configured the same way when it does not exist and
# brought up to date unless --no-build is given. Both builds then run on four
# sets of input, and their standard output and exit status are compared:
#
#   corpus  LINES generated lines (default 1,000,000), half of them the ordinary
#           corpus (corpus_gen --seed S) and half the trap corpus
#           (corpus_gen --seed S --traps: -0, NaN and infinities, failing
#           constants before sums, towers, cut derivatives, lines of 255 and
#           more characters, 'q' lines...), over the seeds of --seeds
#   fuzz    every file of fuzz/seeds, each one whole on standard input
#   e2e     every tests/e2e/*/*.in, each through both programs, and every
#           .args file as the argument (with its .in, if any, as input)
#   hard    the lines of bench/worst_cases.sh --lines, and the families of
#           bench/line_families.sh (x/0-x-x-..., x-1-x-x-x/0 repeated, nestings
#           of every function, long sums, products, quotients, towers, and a
#           failing constant in x*C, sin(C), x^(C), (C)^x before N terms -x) at
#           8, 16, 32, 64 and the most terms or levels that fit in 255
#           characters; one line per run, since the reference needs up to
#           ~25 s on some of them
#
# Standard input form: each set's input goes through each program in files.
# The corpus is cut into runs of --chunk lines; a line that begins with 'q'
# (and is not too long) ends a program's input, so it ends its run, and one
# more line, "x", follows it there to show that nothing after it is read.
# Argument form: each line of the hard set, of the fuzz seeds (up to their
# first newline or NUL) and of the e2e inputs, and a sample of --arg-sample
# corpus lines, is given as the one argument, standard input empty.
#
# Every run has a time budget (--budget seconds, default 120). A run that the
# reference does not finish within it is skipped and listed; one that only the
# current build does not finish counts as a difference. Runs go --jobs at a
# time (default: the number of CPUs), longest first.
#
# The report gives, per set and form, the runs, lines and bytes compared, the
# differing bytes and exit statuses, and the skipped runs; for each differing
# run, the first input line whose output differs (found by running prefixes of
# the run's input) with both outputs for it. Exit status: 0 when nothing
# differs, 1 when anything does, 2 for a usage or build error.
#
# Options:
#   --build DIR        the current tree's build directory (default build-compare)
#   --no-build         take DIR's programs as they are
#   --ref-build DIR    build the reference in DIR and keep it (default: temporary);
#                      a build of the same commit there is reused, one of
#                      another commit is replaced
#   --lines N          generated corpus lines (default 1000000)
#   --seeds LIST       comma-separated seeds (default 1,2,3,4)
#   --chunk N          corpus lines per run (default 20000)
#   --arg-sample N     corpus lines compared in argument form (default 10000)
#   --budget SECONDS   time budget of one run (default 120)
#   --jobs N           runs at a time (default: nproc)
#   --sets LIST        comma-separated subset of corpus,fuzz,e2e,hard
#   --keep DIR         keep the inputs and outputs in DIR (must not exist)
#   --current-args A   leading arguments of the current build's programs in
#                      every run, split at blanks (e.g. "-j 0"); left out
#                      before the options --help and --version, which only
#                      the first argument is
# shellcheck source-path=SCRIPTDIR
set -euo pipefail
# The readers at the end of pipelines read all their input (sed -n 1p, not
# head -n 1): with pipefail, one that stopped early would fail the writer.

usage() {
  {
    echo "usage: bench/compare_outputs.sh REF_COMMIT [options]"
    sed -n '/^# Options:/,/^[^#]/{/^[^#]/d; /shellcheck/d; s/^# \{0,1\}//; p}' "$0"
    echo "(the comment at the top of the script says what is compared)"
  } >&2
  exit 2
}
die() {
  echo "compare_outputs.sh: $*" >&2
  exit 2
}

root=$(cd "$(dirname "$0")/.." && pwd)
build='build-compare'
do_build=1
ref_build=''
lines=1000000
seeds=1,2,3,4
chunk=20000
arg_sample=10000
budget=120
jobs=$(nproc)
sets=corpus,fuzz,e2e,hard
keep=''
current_args=''

[[ $# -ge 1 ]] || usage
case $1 in -h | --help) usage ;; esac
ref_commit=$1
shift
while (($# > 0)); do
  case $1 in
    --build) build=${2:?}; shift ;;
    --no-build) do_build=0 ;;
    --ref-build) ref_build=${2:?}; shift ;;
    --lines) lines=${2:?}; shift ;;
    --seeds) seeds=${2:?}; shift ;;
    --chunk) chunk=${2:?}; shift ;;
    --arg-sample) arg_sample=${2:?}; shift ;;
    --budget) budget=${2:?}; shift ;;
    --jobs) jobs=${2:?}; shift ;;
    --sets) sets=${2:?}; shift ;;
    --keep) keep=${2:?}; shift ;;
    --current-args) current_args=${2:?}; shift ;;
    -h | --help) usage ;;
    *) echo "compare_outputs.sh: unknown option '$1'" >&2; usage ;;
  esac
  shift
done
for number in "$lines" "$chunk" "$arg_sample" "$budget" "$jobs"; do
  [[ $number =~ ^[0-9]+$ ]] || die "not a whole number: '$number'"
done
((chunk > 0 && budget > 0 && jobs > 0)) || die "--chunk, --budget and --jobs must be above 0"
[[ $seeds =~ ^[0-9]+(,[0-9]+)*$ ]] || die "--seeds takes numbers separated by commas"
for set in ${sets//,/ }; do
  case $set in corpus | fuzz | e2e | hard) ;; *) die "unknown set '$set'" ;; esac
done
want() { [[ ,$sets, == *,$1,* ]]; }

# Paths given relative to the caller's directory; the script then works from
# the source tree's root.
build=$(realpath -m "$build")
[[ -z $ref_build ]] || ref_build=$(realpath -m "$ref_build")
[[ -z $keep ]] || keep=$(realpath -m "$keep")
cd "$root"
ref_sha=$(git rev-parse --verify --quiet "$ref_commit^{commit}") ||
  die "not a commit: '$ref_commit'"
command -v timeout >/dev/null || die "timeout (coreutils) is missing"
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)

if [[ -n $keep ]]; then
  [[ ! -e $keep ]] || die "--keep: $keep exists already"
  mkdir -p "$keep"
  work=$keep
else
  work=$(mktemp -d)
fi
ref_src=$work/ref-src
# shellcheck disable=SC2317  # called by the trap
cleanup() {
  if [[ -d $ref_src ]]; then
    git -C "$root" worktree remove --force "$ref_src" >/dev/null 2>&1 || true
  fi
  git -C "$root" worktree prune >/dev/null 2>&1 || true
  [[ -n $keep ]] || rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

start_all=$(date +%s)
stamp() { echo "[$(($(date +%s) - start_all)) s] $*"; }

# --- the two builds ----------------------------------------------------------
configure_and_build() {
  local src=$1 dir=$2
  if [[ ! -f $dir/CMakeCache.txt ]]; then
    cmake -S "$src" -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
      -DSYMDIFF_BUILD_TESTS=OFF >"$work/cmake.log" 2>&1 ||
      { cat "$work/cmake.log" >&2; die "configuring $dir failed"; }
  fi
  cmake --build "$dir" >"$work/cmake.log" 2>&1 ||
    { tail -n 40 "$work/cmake.log" >&2; die "building $dir failed"; }
}

stamp "reference: $ref_commit ($ref_sha)"
[[ -n $ref_build ]] || ref_build=$work/ref-build
# A kept reference build is reused when it was made from the same commit.
if [[ -f $ref_build/compare-ref-commit && $(cat "$ref_build/compare-ref-commit") == "$ref_sha" &&
  -x $ref_build/bin/symdiff && -x $ref_build/bin/test ]]; then
  stamp "reference: reusing $ref_build"
else
  if [[ -e $ref_build ]]; then
    [[ -f $ref_build/CMakeCache.txt || -z $(ls -A "$ref_build") ]] ||
      die "--ref-build: $ref_build exists and is not a build directory"
    rm -rf "$ref_build"
  fi
  git -C "$root" worktree add --detach "$ref_src" "$ref_sha" >/dev/null 2>&1 ||
    die "git worktree add failed for $ref_sha"
  configure_and_build "$ref_src" "$ref_build"
  echo "$ref_sha" >"$ref_build/compare-ref-commit"
  git -C "$root" worktree remove --force "$ref_src" >/dev/null 2>&1 || true
fi
if ((do_build)); then
  stamp "current tree: building $build"
  configure_and_build "$root" "$build"
fi
export ref_bin=$ref_build/bin cur_bin=$build/bin
for bin in "$ref_bin" "$cur_bin"; do
  for program in symdiff test; do
    [[ -x $bin/$program ]] || die "$bin/$program is missing"
  done
done
# The corpus is the current tree's: build its generator on its own.
"${CXX:-c++}" -std=c++20 -O2 -o "$work/corpus_gen" bench/corpus_gen.cpp ||
  die "compiling bench/corpus_gen.cpp failed"
stamp "builds ready"

# --- the inputs --------------------------------------------------------------
# Each run is one line of $work/jobs: SET FORM ID, with its input in
# $work/in/SET/ID (stdin: the input itself; args: one argument per line;
# case: the argument as a whole, and ID.stdin as input when it exists).
mkdir -p "$work/in" "$work/out/ref" "$work/out/cur"
: >"$work/jobs.hard"
: >"$work/jobs.rest"
: >"$work/names"

# The number of lines that a file holds, a last line without "\n" included.
count_lines() {
  awk 'END { print NR }' "$1"
}
# Lines per part when a file is split into --jobs parts.
per_part() {
  local n
  n=$(count_lines "$1")
  echo $(((n + jobs - 1) / jobs > 0 ? (n + jobs - 1) / jobs : 1))
}

if want corpus; then
  mkdir -p "$work/in/corpus" "$work/corpus"
  read -ra seed_list <<<"${seeds//,/ }"
  per_file=$(((lines + 2 * ${#seed_list[@]} - 1) / (2 * ${#seed_list[@]})))
  for seed in "${seed_list[@]}"; do
    for mode in plain traps; do
      flag=()
      [[ $mode == traps ]] && flag=(--traps)
      name=$mode-$seed
      "$work/corpus_gen" --seed "$seed" --lines "$per_file" "${flag[@]}" >"$work/corpus/$name"
      # Cut into runs: after --chunk lines, or after a line that ends the
      # input (it begins with 'q' and has at most 255 characters before an
      # optional '\r'), which is followed by the line "x".
      LC_ALL=C awk -v chunk="$chunk" -v dir="$work/in/corpus" -v name="$name" \
        -v work="$work" -v desc="corpus_gen --seed $seed${flag[*]:+ ${flag[*]}}" '
        function close_run(sentinel) {
          if (sentinel) print "x" > file
          close(file)
          printf "corpus stdin %s\t%s, lines %d-%d\n", id, desc, first, NR >> (work "/names")
          print n > (file ".lines")
          close(file ".lines")
          n = 0
        }
        {
          if (n == 0) { id = sprintf("%s.%05d", name, ++k); file = dir "/" id; first = NR }
          print > file; n++
          line = $0; sub(/\r$/, "", line)
          if (substr(line, 1, 1) == "q" && length(line) <= 255) close_run(1)
          else if (n >= chunk) close_run(0)
        }
        END { if (n > 0) close_run(0) }' "$work/corpus/$name"
    done
  done
  for file in "$work/in/corpus"/*.lines; do
    file=${file%.lines}
    echo "corpus stdin ${file##*/}" >>"$work/jobs.rest"
  done
  # The argument sample: every k-th corpus line, in --jobs parts.
  if ((arg_sample > 0)); then
    total=$(cat "$work/corpus"/* | wc -l)
    step=$(((total + arg_sample - 1) / arg_sample))
    ((step > 0)) || step=1
    for name in "$work/corpus"/*; do
      awk -v step="$step" -v name="${name##*/}" '(NR - 1) % step == 0 { printf "%s\t%d\t%s\n", name, NR, $0 }' "$name"
    done | sed -n "1,${arg_sample}p" >"$work/corpus-args"
    split -l "$(per_part "$work/corpus-args")" -d -a 3 "$work/corpus-args" "$work/in/corpus/args."
    for file in "$work/in/corpus"/args.*; do
      [[ -s $file ]] || { rm -f "$file"; continue; }
      cut -f 1,2 "$file" | sed 's/\t/ line /; s/^/corpus args '"${file##*/}"'\t/' >>"$work/names.args"
      cut -f 3- "$file" >"$file.tmp" && mv "$file.tmp" "$file"
      echo "corpus args ${file##*/}" >>"$work/jobs.rest"
      printf 'corpus args %s\t%s\n' "${file##*/}" "a part of the corpus sample" >>"$work/names"
    done
  fi
fi

if want fuzz; then
  mkdir -p "$work/in/fuzz"
  shopt -s nullglob
  seeds_found=(fuzz/seeds/*)
  shopt -u nullglob
  ((${#seeds_found[@]} > 0)) || die "no files in fuzz/seeds"
  for seed_file in "${seeds_found[@]}"; do
    name=${seed_file##*/}
    cp "$seed_file" "$work/in/fuzz/$name"
    echo "fuzz stdin $name" >>"$work/jobs.rest"
    printf 'fuzz stdin %s\t%s\n' "$name" "$seed_file" >>"$work/names"
    # Up to the first newline or NUL: all of it that an argument can carry.
    argument=$(tr '\000' '\n' <"$seed_file" | sed -n 1p)
    printf '%s\n' "$argument" >>"$work/in/fuzz/args.all"
    printf '%s\n' "$seed_file" >>"$work/fuzz-arg-names"
  done
  split -l "$(per_part "$work/fuzz-arg-names")" -d -a 3 "$work/in/fuzz/args.all" "$work/in/fuzz/args."
  split -l "$(per_part "$work/fuzz-arg-names")" -d -a 3 "$work/fuzz-arg-names" "$work/fuzz-arg-names."
  rm "$work/in/fuzz/args.all"
  for file in "$work/in/fuzz"/args.*; do
    part=${file##*args.}
    [[ -s $file ]] || { rm -f "$file"; continue; }
    sed 's/^/fuzz args args.'"$part"'\t/' "$work/fuzz-arg-names.$part" >>"$work/names.args"
    echo "fuzz args ${file##*/}" >>"$work/jobs.rest"
    printf 'fuzz args %s\t%s\n' "${file##*/}" "a part of the seeds' first lines" >>"$work/names"
  done
fi

if want e2e; then
  mkdir -p "$work/in/e2e"
  for input in tests/e2e/*/*.in; do
    name=$(echo "${input#tests/e2e/}" | tr / _)
    cp "$input" "$work/in/e2e/$name"
    echo "e2e stdin $name" >>"$work/jobs.rest"
    printf 'e2e stdin %s\t%s\n' "$name" "$input" >>"$work/names"
    # Each of its lines as an argument too.
    awk '{ sub(/\r$/, ""); print }' "$input" >>"$work/in/e2e/args.lines"
    awk -v f="$input" '{ printf "%s line %d\n", f, NR }' "$input" >>"$work/e2e-arg-names"
  done
  sed 's/^/e2e args args.lines\t/' "$work/e2e-arg-names" >>"$work/names.args"
  echo "e2e args args.lines" >>"$work/jobs.rest"
  printf 'e2e args args.lines\t%s\n' "every line of every .in" >>"$work/names"
  for args in tests/e2e/*/*.args; do
    name=$(echo "${args#tests/e2e/}" | tr / _)
    # As the e2e runner passes it: the file without one final line break.
    IFS= read -r -d '' argument <"$args" || true
    if [[ $argument == *$'\n' ]]; then
      argument=${argument%$'\n'}
      argument=${argument%$'\r'}
    fi
    printf '%s' "$argument" >"$work/in/e2e/$name"
    [[ ! -f ${args%.args}.in ]] || cp "${args%.args}.in" "$work/in/e2e/$name.stdin"
    echo "e2e case $name" >>"$work/jobs.rest"
    printf 'e2e case %s\t%s\n' "$name" "$args" >>"$work/names"
  done
fi

if want hard; then
  mkdir -p "$work/in/hard"
  # shellcheck source=line_families.sh
  source bench/line_families.sh
  {
    bench/worst_cases.sh --lines | awk '{ printf "worst_cases.sh line %d\t%s\n", NR, $0 }'
    families=("${growth_families[@]}")
    for constant in "${failing_constants[@]}"; do
      for context in "${failing_contexts[@]}"; do
        families+=("fail:$context:$constant")
      done
    done
    for family in "${families[@]}"; do
      for n in $(family_sizes "$family"); do
        printf '%s %s\t%s\n' "$family" "$n" "$(family_line "$family" "$n")"
      done
    done
  } >"$work/hard-lines"
  # Longest lines first: they are the slowest ones.
  k=0
  while IFS=$'\t' read -r label line; do
    k=$((k + 1))
    id=$(printf 'h%03d' "$k")
    printf '%s\n' "$line" >"$work/in/hard/$id"
    printf '%s' "$line" >"$work/in/hard/$id.arg"
    printf '%d\t%s\n' "${#line}" "$id" >>"$work/hard-order"
    printf 'hard stdin %s\t%s\n' "$id" "$label" >>"$work/names"
    printf 'hard case %s.arg\t%s\n' "$id" "$label" >>"$work/names"
  done <"$work/hard-lines"
  sort -k1,1nr -k2 "$work/hard-order" | while IFS=$'\t' read -r _ id; do
    echo "hard stdin $id"
    echo "hard case $id.arg"
  done >>"$work/jobs.hard"
fi
[[ -f $work/names.args ]] || : >"$work/names.args"

# --- the runs ----------------------------------------------------------------
# run_one BIN PROGRAM FORM INPUT OUTPUT: one run, into OUTPUT.{out,err,status}.
# shellcheck disable=SC2317  # called through xargs
run_one() {
  local bin=$1 program=$2 form=$3 input=$4 output=$5 status=0 extra=()
  [[ $bin != "$cur_bin" ]] || read -ra extra <<<"$current_args"
  case $form in
    stdin)
      timeout -k 5 "$budget" "$bin/$program" "${extra[@]}" <"$input" >"$output.out" 2>"$output.err" || status=$?
      echo "$status" >"$output.status"
      ;;
    case)
      # The file holds the argument exactly; ID.stdin, if any, is the input.
      local argument='' stdin=/dev/null
      IFS= read -r -d '' argument <"$input" || true
      [[ ! -f $input.stdin ]] || stdin=$input.stdin
      case $argument in --help | --version) extra=() ;; esac
      timeout -k 5 "$budget" "$bin/$program" "${extra[@]}" "$argument" <"$stdin" >"$output.out" 2>"$output.err" || status=$?
      echo "$status" >"$output.status"
      ;;
    args)
      # One run per line; each output is followed by a record separator.
      local line
      : >"$output.out"
      : >"$output.err"
      : >"$output.status"
      local options=("${extra[@]}")
      while IFS= read -r line || [[ -n $line ]]; do
        status=0
        extra=("${options[@]}")
        case $line in --help | --version) extra=() ;; esac
        timeout -k 5 "$budget" "$bin/$program" "${extra[@]}" "$line" </dev/null >>"$output.out" 2>>"$output.err" || status=$?
        printf '\036\n' >>"$output.out"
        echo "$status" >>"$output.status"
      done <"$input"
      ;;
  esac
}

# differing_bytes A B: bytes that differ where both have one, plus the
# difference of the lengths.
# shellcheck disable=SC2317  # called through xargs
differing_bytes() {
  local a b common
  a=$(stat -c %s "$1")
  b=$(stat -c %s "$2")
  common=$(cmp -l "$1" "$2" 2>/dev/null | wc -l)
  echo $((common + (a > b ? a - b : b - a)))
}

# run_job SET FORM ID: both programs of the reference, then of the current
# build, on one input; appends one line per program to stats/SET.FORM.ID:
#   SET FORM PROGRAM LINES BYTES DIFF_BYTES DIFF_STATUS SKIPPED DIFF_ERR REF_MS CUR_MS
# A reference run that exceeds the budget is skipped, and the current
# build's run with it.
# shellcheck disable=SC2317  # called through xargs
run_job() {
  local set=$1 form=$2 id=$3 program input start ref cur lines shown_form
  local bytes runs diff_bytes diff_status diff_err ref_ms cur_ms
  input=$work/in/$set/$id
  shown_form=$form
  [[ $form != case ]] || shown_form=args
  case $form in
    stdin | args)
      # A corpus run's count leaves out the "x" after a 'q' that ends it.
      if [[ -f $input.lines ]]; then lines=$(cat "$input.lines"); else lines=$(awk 'END { print NR }' "$input"); fi
      ;;
    case) lines=1 ;;
  esac
  mkdir -p "$work/out/ref/$set" "$work/out/cur/$set"
  for program in symdiff test; do
    ref=$work/out/ref/$set/$id.$program
    cur=$work/out/cur/$set/$id.$program
    start=$(date +%s%N)
    run_one "$ref_bin" "$program" "$form" "$input" "$ref"
    ref_ms=$((($(date +%s%N) - start) / 1000000))
    if [[ $form != args ]] && grep -qx 124 "$ref.status"; then
      printf '%s\t%s\t%s\t0\t0\t0\t0\t1\t0\t%s\t-\n' "$set" "$shown_form" "$program" "$ref_ms"
      continue
    fi
    start=$(date +%s%N)
    run_one "$cur_bin" "$program" "$form" "$input" "$cur"
    cur_ms=$((($(date +%s%N) - start) / 1000000))
    bytes=$(stat -c %s "$ref.out")
    runs=$(wc -l <"$ref.status")
    [[ $form != args ]] || bytes=$((bytes - 2 * runs))
    diff_bytes=$(differing_bytes "$ref.out" "$cur.out")
    diff_status=$(paste -d ' ' "$ref.status" "$cur.status" | awk '$1 != $2 { n++ } END { print n + 0 }')
    diff_err=0
    cmp -s "$ref.err" "$cur.err" || diff_err=1
    printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\t0\t%s\t%s\t%s\n' "$set" "$shown_form" "$program" \
      "$lines" "$bytes" "$diff_bytes" "$diff_status" "$diff_err" "$ref_ms" "$cur_ms"
  done >"$work/stats/$set.$form.$id"
}
export work budget current_args
export -f run_one run_job differing_bytes

mkdir -p "$work/stats"
njobs=$(cat "$work/jobs.hard" "$work/jobs.rest" | wc -l)
stamp "running $njobs inputs, $jobs at a time, budget $budget s per run"
cat "$work/jobs.hard" "$work/jobs.rest" |
  xargs -P "$jobs" -L 1 bash -c 'run_job "$@"' _
stamp "runs done"

# --- the differences ---------------------------------------------------------
# A shortened, visible form of a text for the report.
show() {
  LC_ALL=C awk -v max=300 '{ text = text (NR > 1 ? "\\n" : "") $0 } END {
    gsub(/\r/, "\\r", text); gsub(/\t/, "\\t", text); gsub(/\036/, "", text)
    if (length(text) > max) text = substr(text, 1, max) "[... " length(text) " characters]"
    print "\"" text "\"" }'
}

# prefix_differs INPUT PROGRAM K: whether the first K lines of INPUT give
# different output; leaves them and both outputs in $work/bisect.
prefix_differs() {
  local dir=$work/bisect
  mkdir -p "$dir"
  head -n "$3" "$1" >"$dir/in"
  timeout -k 5 "$budget" "$ref_bin/$2" <"$dir/in" >"$dir/ref" 2>/dev/null || true
  local extra=()
  read -ra extra <<<"$current_args"
  timeout -k 5 "$budget" "$cur_bin/$2" "${extra[@]}" <"$dir/in" >"$dir/cur" 2>/dev/null || true
  ! cmp -s "$dir/ref" "$dir/cur"
}

# For a stdin run: the first input line whose output differs, found by
# bisecting on prefixes of the input (each line's output follows the earlier
# lines' outputs, so a prefix of the input gives a prefix of the output).
first_differing_stdin() {
  local input=$1 program=$2 low=1 high k ref_before=0 cur_before=0
  high=$(awk 'END { print NR }' "$input")
  if ! prefix_differs "$input" "$program" "$high"; then
    echo "  rerun, the whole input gives the same output: only an exit status, standard error or a timeout differed"
    return
  fi
  while ((low < high)); do
    k=$(((low + high) / 2))
    if prefix_differs "$input" "$program" "$k"; then high=$k; else low=$((k + 1)); fi
  done
  k=$low
  if ((k > 1)); then
    prefix_differs "$input" "$program" $((k - 1)) || true
    ref_before=$(stat -c %s "$work/bisect/ref")
    cur_before=$(stat -c %s "$work/bisect/cur")
  fi
  prefix_differs "$input" "$program" "$k" || true
  echo "  first differing input line: line $k of this run: $(sed -n "${k}p" "$input" | show)"
  echo "    reference: $(tail -c +$((ref_before + 1)) "$work/bisect/ref" | show)"
  echo "    current:   $(tail -c +$((cur_before + 1)) "$work/bisect/cur" | show)"
}

# The output of run K of an argument-form output file.
record() {
  LC_ALL=C awk -v RS='\036\n' -v k="$2" 'NR == k { printf "%s", $0 }' "$1"
}

# For an argument-form run: the first argument whose output or status differs.
first_differing_arg() {
  local set=$1 id=$2 ref=$3 cur=$4 k input=$work/in/$1/$2
  k=$(LC_ALL=C awk -v RS='\036\n' 'NR == FNR { a[FNR] = $0; n = FNR; next }
    { m = FNR; if (!(FNR in a) || a[FNR] != $0) { print FNR; found = 1; exit } }
    END { if (!found && m < n) print m + 1 }' "$ref.out" "$cur.out")
  [[ -n $k ]] || k=$(paste -d ' ' "$ref.status" "$cur.status" | awk '$1 != $2 && !k { k = NR } END { if (k) print k }')
  [[ -n $k ]] || { echo "  only standard error differs"; return; }
  echo "  first differing argument: number $k of this run: $(sed -n "${k}p" "$input" | show)" \
    "($(awk -F'\t' -v key="$set args $id" -v k="$k" '$1 == key && ++n == k { print $2; exit }' "$work/names.args"))"
  echo "    reference: $(record "$ref.out" "$k" | show), exit $(sed -n "${k}p" "$ref.status")"
  echo "    current:   $(record "$cur.out" "$k" | show), exit $(sed -n "${k}p" "$cur.status")"
}

label_of() {
  awk -F'\t' -v key="$1 $2 $3" '$1 == key { print $2; exit }' "$work/names"
}

: >"$work/report-diffs"
: >"$work/report-skipped"
while read -r set form id; do
  while IFS=$'\t' read -r _ _ program _ _ diff_bytes diff_status skipped diff_err ref_ms cur_ms; do
    if ((skipped)); then
      printf '  %-7s %s %s %s (%s): the reference took more than %s s\n' \
        "$program" "$set" "$form" "$id" "$(label_of "$set" "$form" "$id")" "$budget" >>"$work/report-skipped"
      continue
    fi
    ((diff_bytes > 0 || diff_status > 0 || diff_err > 0)) || continue
    ref=$work/out/ref/$set/$id.$program
    cur=$work/out/cur/$set/$id.$program
    {
      echo "$program, $set $form $id ($(label_of "$set" "$form" "$id")): $diff_bytes differing bytes," \
        "$diff_status differing exit statuses$( ((diff_err == 0)) || echo ", standard error differs")" \
        "(reference $ref_ms ms, current $cur_ms ms)"
      case $form in
        stdin) first_differing_stdin "$work/in/$set/$id" "$program" ;;
        args) first_differing_arg "$set" "$id" "$ref" "$cur" ;;
        case)
          echo "    argument: $(show <"$work/in/$set/$id")"
          echo "    reference: $(show <"$ref.out"), exit $(cat "$ref.status")"
          echo "    current:   $(show <"$cur.out"), exit $(cat "$cur.status")"
          ;;
      esac
    } >>"$work/report-diffs"
  done <"$work/stats/$set.$form.$id"
done < <(cat "$work/jobs.hard" "$work/jobs.rest")
cat "$work/stats"/* >"$work/stats.all"

# --- the report --------------------------------------------------------------
echo
echo "reference $ref_commit ($ref_sha) against the current tree ($(git rev-parse --short HEAD)$(git diff --quiet HEAD -- . 2>/dev/null || echo ', with uncommitted changes'))"
echo "reference build: $ref_build; current build: $build"
echo
printf '%-7s %-6s %-8s %10s %12s %10s %8s %8s %7s\n' set form program lines bytes "diff bytes" "diff exit" "diff err" skipped
awk -F'\t' '{
    key = $1 "\t" $2 "\t" $3
    if (!(key in seen)) { seen[key] = 1; order[++n] = key }
    lines[key] += $4; bytes[key] += $5; db[key] += $6; ds[key] += $7; sk[key] += $8; de[key] += $9
    tl += $4; tb += $5; tdb += $6; tds += $7; tsk += $8; tde += $9
  }
  END {
    for (i = 1; i <= n; ++i) {
      k = order[i]; split(k, p, "\t")
      printf "%-7s %-6s %-8s %10d %12d %10d %8d %8d %7d\n", p[1], p[2], p[3], lines[k], bytes[k], db[k], ds[k], de[k], sk[k]
    }
    printf "%-7s %-6s %-8s %10d %12d %10d %8d %8d %7d\n", "total", "", "", tl, tb, tdb, tds, tde, tsk
  }' <(for set in corpus fuzz e2e hard; do
    for form in stdin args; do
      for program in symdiff test; do
        awk -F'\t' -v s="$set" -v f="$form" -v p="$program" '$1 == s && $2 == f && $3 == p' "$work/stats.all"
      done
    done
  done)
echo "(lines: input lines per program; in argument form, arguments. bytes: the reference's standard output.)"

echo
echo "slowest reference runs (ms, reference and current build):"
for file in "$work/stats"/*; do
  name=${file##*/}
  set=${name%%.*}
  name=${name#*.}
  awk -F'\t' -v set="$set" -v form="${name%%.*}" -v id="${name#*.}" \
    '{ printf "%s\t%s\t%s\t%s\t%s\t%s\n", $10, $11, $3, set, form, id }' "$file"
done | sort -t$'\t' -k1,1nr >"$work/slowest"
sed -n 1,5p "$work/slowest" | while IFS=$'\t' read -r ref_ms cur_ms program set form id; do
  printf '  %8s %8s  %-7s %s %s %s (%s)\n' "$ref_ms" "$cur_ms" "$program" "$set" "$form" "$id" \
    "$(label_of "$set" "$form" "$id")"
done

status=0
if [[ -s $work/report-skipped ]]; then
  echo
  echo "skipped runs ($(wc -l <"$work/report-skipped")): not compared"
  cat "$work/report-skipped"
fi
echo
if [[ -s $work/report-diffs ]]; then
  echo "DIFFERENCES:"
  cat "$work/report-diffs"
  status=1
else
  echo "no differences: 0 differing bytes, 0 differing exit statuses"
fi
stamp "total runtime"
exit "$status"
