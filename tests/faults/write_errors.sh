# A failed write is an error: one diagnostic, exit status 1, and no further
# reading. A broken pipe is one too when SIGPIPE is ignored, and stays the
# signal's death otherwise. Each way of calling the program is tried: an
# argument, standard input, --help and --version.
source "$(dirname "$0")/lib.sh"

no_space="$name: write error: No space left on device"$'\n'
bad_output="$name: write error: Bad file descriptor"$'\n'
broken_pipe="$name: write error: Broken pipe"$'\n'

# Descriptor 5: the write end of a pipe that has no reader left. The FIFO is
# first opened for reading and writing, so that neither open waits.
mkfifo "$tmp/fifo"
exec 4<>"$tmp/fifo" 5>"$tmp/fifo" 4<&-

# call FORM [ENV_OPTION...]: runs the program in FORM, with its signal
# dispositions set by env's options.
call() {
  local form=$1
  shift
  case $form in
    argument) run env "$@" "$program" 2 </dev/null ;;
    stdin) run env "$@" "$program" < <(printf '2\n2\n2\n') ;;
    --help | --version) run env "$@" "$program" "$form" </dev/null ;;
  esac
}

for form in argument stdin --help --version; do
  call "$form" >/dev/full
  expect "$form, standard output /dev/full" 1 "$no_space"
  call "$form" >&-
  expect "$form, standard output closed" 1 "$bad_output"
  call "$form" --ignore-signal=PIPE >&5
  expect "$form, pipe without reader, SIGPIPE ignored" 1 "$broken_pipe"
  call "$form" --default-signal=PIPE >&5
  expect "$form, pipe without reader, SIGPIPE default" $((128 + 13)) ""
done

# Endless input ends at the first failed write.
run "$program" < <(yes 2) >/dev/full
expect "endless input, standard output /dev/full" 1 "$no_space"
run env --ignore-signal=PIPE "$program" < <(yes 2) >&5
expect "endless input, pipe without reader, SIGPIPE ignored" 1 "$broken_pipe"

# A reader that goes away after the first line: it gets that report whole,
# and the program stops at the first write that finds the pipe closed.
timeout "$limit" env --ignore-signal=PIPE "$program" < <(yes 2) 2>"$tmp/err" |
  head -n 1 >"$tmp/out"
status=${PIPESTATUS[0]}
expect "endless input, reader gone after one line, SIGPIPE ignored" 1 \
  "$broken_pipe" "$report"$'\n'
timeout "$limit" env --default-signal=PIPE "$program" < <(yes 2) 2>"$tmp/err" |
  head -n 1 >"$tmp/out"
status=${PIPESTATUS[0]}
expect "endless input, reader gone after one line, SIGPIPE default" \
  $((128 + 13)) "" "$report"$'\n'

finish
