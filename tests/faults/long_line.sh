# A line of 100 MB is read with bounded memory and rejected whole as too
# long, without and with a line end after it.
source "$(dirname "$0")/lib.sh"

size=100000000
# The peak resident memory of the program, in KiB; holding the line would
# take about 98,000 KiB.
max_rss=40000

long_line() { head -c "$size" /dev/zero | tr '\0' x; }

for tail in "" $'\n2\n'; do
  run /usr/bin/time -f %M -o "$tmp/rss" "$program" \
    < <(long_line && printf '%s' "$tail") >"$tmp/out"
  expected="Error Exception: line too long"
  [[ -z $tail ]] || expected+="$report"$'\n'
  case="a line of $size characters$([[ -n $tail ]] && echo ', then the line 2')"
  expect "$case" 0 "" "$expected"
  rss=$(tail -n 1 "$tmp/rss")
  if ((rss > max_rss)); then
    echo "FAIL  $case: peak resident memory $rss KiB, more than $max_rss KiB"
    failures=$((failures + 1))
  else
    echo "      peak resident memory $rss KiB"
  fi
done

finish
