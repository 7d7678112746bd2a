# -j N, -jN and --jobs N come first: N is 0 (every core) or a number of
# threads up to 256; anything else is a diagnostic and exit status 1, with
# nothing read or written. An argument after them is the expression, as
# without. An argument that begins with -j and holds an '=' is an
# expression: the text up to its last '=' is ignored.
source "$(dirname "$0")/lib.sh"

for args in "-j" "--jobs" "-j abc" "-j -1" "-j 1x" "-j 257" "-j 99999999999" "--jobs="; do
  read -ra words <<<"$args"
  [[ $args == "--jobs=" ]] && words=(--jobs "")
  run "$program" "${words[@]}" < <(printf '2\n') >"$tmp/out"
  expect "$(printf '%q ' "${words[@]}")" 1 \
    "$name: ${words[0]} needs a number of jobs from 0 to 256"$'\n' ""
done

# Glued: -jN is -j N, and a glued N that is no number names -j.
for args in "-jabc" "-j-1" "-j1x" "-j257" "-j 4"; do
  run "$program" "$args" < <(printf '2\n') >"$tmp/out"
  expect "$(printf '%q' "$args")" 1 \
    "$name: -j needs a number of jobs from 0 to 256"$'\n' ""
done
for jobs in 0 1 4 256; do
  run "$program" "-j$jobs" < <(yes 2 | head -n 300) >"$tmp/out"
  expect "-j$jobs on 300 lines" 0 "" "$(yes "$report" | head -n 300)"$'\n'
done
run "$program" -j3 2 </dev/null >"$tmp/out"
expect "-j3 and an argument" 0 "" "$report"$'\n'
run "$program" "-j=2" </dev/null >"$tmp/out"
expect "-j=2 is an expression" 0 "" "$report"$'\n'

run "$program" -j 2 2 </dev/null >"$tmp/out"
expect "-j 2 and an argument" 0 "" "$report"$'\n'
run "$program" --jobs 256 < <(yes 2 | head -n 3000) >"$tmp/out"
expect "--jobs 256 on 3000 lines" 0 "" "$(yes "$report" | head -n 3000)"$'\n'

finish
