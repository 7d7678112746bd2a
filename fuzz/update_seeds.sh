#!/usr/bin/env bash
# Refreshes the e2e part of the seed corpus: every line of the end-to-end
# inputs (tests/e2e/*/*.in and *.args) becomes one seed file named after its
# hash, so rerunning adds only new lines. Seeds of the syntax's own forms live
# beside them as syntax-*.
set -euo pipefail
cd "$(dirname "$0")/.."
shopt -s nullglob
count=0
for input in tests/e2e/*/*.in tests/e2e/*/*.args; do
  while IFS= read -r line || [[ -n "$line" ]]; do
    line=${line%$'\r'}
    ((${#line} <= 255)) || continue
    name=fuzz/seeds/e2e-$(printf '%s' "$line" | sha1sum | cut -c1-12)
    if [[ ! -e "$name" ]]; then
      printf '%s' "$line" >"$name"
      count=$((count + 1))
    fi
  done <"$input"
done
echo "added $count seeds"
