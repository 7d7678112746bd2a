# A client that talks to the program through pipes: each report arrives as
# soon as its line has been sent. An error report has no line break, so the
# client follows a line by the line 0, whose report ends the reply.
source "$(dirname "$0")/lib.sh"

case $name in
  symdiff) zero='<Derivative> 0' ;;
  test) zero='=0.000000' ;;
esac

coproc program_pipes { exec "$program" 2>"$tmp/err"; }
pid=$program_pipes_PID
# ask LINE...: sends the lines and reads one line of reply, without its line
# break, into $reply. The time limit turns a reply that never comes into a
# failure.
ask() {
  reply='(no reply)'
  printf '%s\n' "$@" >&"${program_pipes[1]}"
  IFS= read -r -t "$limit" reply <&"${program_pipes[0]}"
}
ask 2
replies=$reply$'\n'
ask 2x 0
replies+=$reply$'\n'
to_program=${program_pipes[1]}
exec {to_program}>&-  # the end of input
status=0
wait "$pid" || status=$?
printf '%s' "$replies" >"$tmp/out"
expect "one line at a time, an error followed by the line 0" 0 "" \
  "$report"$'\n'"Error Exception: illegal syntax$zero"$'\n'

finish
