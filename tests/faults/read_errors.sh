# A failed read is an error, not the end of input: one diagnostic and exit
# status 1. With an argument, standard input is not read at all.
source "$(dirname "$0")/lib.sh"

run "$program" <"$tmp" >"$tmp/out"
expect "standard input a directory" 1 "$name: read error: Is a directory"$'\n' ""
run "$program" <&- >"$tmp/out"
expect "standard input closed" 1 "$name: read error: Bad file descriptor"$'\n' ""

run "$program" 2 <"$tmp" >"$tmp/out"
expect "argument, standard input a directory" 0 "" "$report"$'\n'
run "$program" 2 <&- >"$tmp/out"
expect "argument, standard input closed" 0 "" "$report"$'\n'

# Both ends failing: the read error comes first and is the only diagnostic.
run "$program" <"$tmp" >&-
expect "standard input a directory, standard output closed" 1 \
  "$name: read error: Is a directory"$'\n'

finish
