# SIGINT and SIGTERM in the middle of a stream end the program by the signal,
# and every report written before it is complete.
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

for signal in INT TERM; do
  : >"$tmp/out"
  # env resets the signals, which a shell without job control ignores for
  # the commands it starts in the background.
  env --default-signal=INT,TERM "$program" < <(yes 2) >"$tmp/out" 2>"$tmp/err" &
  pid=$!
  if wait_for_output 100000; then
    kill -s "$signal" "$pid"
  else
    kill -s KILL "$pid"
  fi
  status=0
  wait "$pid" || status=$?
  # Whole reports only: the output is as many reports as it has line breaks.
  lines=$(wc -l <"$tmp/out")
  yes "$report" | head -n "$lines" >"$tmp/expected"
  read_whole expected "$tmp/expected"
  expect "SIG$signal during endless input" $((128 + $(kill -l "$signal"))) "" \
    "$expected"
done

finish
