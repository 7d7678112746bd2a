# SIGINT, SIGTERM and SIGHUP in the middle of a stream end the program by the
# signal, and every report written before it is complete; an ignored signal
# stays ignored, and a signal ends a program that waits for input.
source "$(dirname "$0")/lib.sh"

# Whether $tmp/out has reached SIZE bytes within the time limit.
wait_for_output() {
  local size=$1 tries
  for ((tries = 0; tries < limit * 100; tries++)); do
    (($(stat -c %s "$tmp/out") >= size)) && return 0
    sleep 0.01
  done
  return 1
}

# ended: waits for the program $pid, killed with SIGKILL if it has not
# ended within the time limit, and sets $status.
ended() {
  local tries
  for ((tries = 0; tries < limit * 100; tries++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.01
  done
  kill -s KILL "$pid" 2>/dev/null
  status=0
  # The shell's note of the signal that ended the program is left out.
  { wait "$pid"; } 2>/dev/null || status=$?
}

# endless IGNORED SIGNAL...: sends each SIGNAL in turn to the program reading
# endless input, after more output each time, with the signals IGNORED (a
# comma-separated list, or empty) ignored, and sets $expected to as many
# reports as the output has line breaks.
endless() {
  local ignored=$1 signal size=100000
  shift
  : >"$tmp/out"
  # env resets the signals, which a shell without job control ignores for
  # the commands it starts in the background.
  env --default-signal=INT,TERM,HUP ${ignored:+"--ignore-signal=$ignored"} \
    "$program" < <(yes 2) >"$tmp/out" 2>"$tmp/err" &
  pid=$!
  for signal in "$@"; do
    if wait_for_output "$size"; then
      kill -s "$signal" "$pid"
    else
      kill -s KILL "$pid"
    fi
    size=$(($(stat -c %s "$tmp/out") + 100000))
  done
  ended
  lines=$(wc -l <"$tmp/out")
  yes "$report" | head -n "$lines" >"$tmp/expected"
  read_whole expected "$tmp/expected"
}

# Whole reports only, and the status of the signal.
for signal in INT TERM HUP; do
  endless "" "$signal"
  expect "SIG$signal during endless input" $((128 + $(kill -l "$signal"))) "" \
    "$expected"
done
endless INT INT TERM
expect "SIGINT ignored, then SIGTERM during endless input" $((128 + 15)) "" \
  "$expected"

# A program blocked in a read of input that has not come ends at once. The
# FIFO is held open for writing here, so the input never ends.
mkfifo "$tmp/in"
exec 6<>"$tmp/in"
echo 2 >&6
: >"$tmp/out"
env --default-signal=TERM "$program" <"$tmp/in" >"$tmp/out" 2>"$tmp/err" &
pid=$!
if wait_for_output $((${#report} + 1)); then
  kill -s TERM "$pid"
else
  kill -s KILL "$pid"
fi
ended
exec 6>&-
expect "SIGTERM while waiting for input" $((128 + 15)) "" "$report"$'\n'

finish
