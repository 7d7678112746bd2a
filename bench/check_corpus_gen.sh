#!/usr/bin/env bash
# Checks that corpus_gen writes the same lines for a seed as it always has:
# the SHA-256 of its output for each line of arguments in
# bench/corpus_gen_digests.txt.
#
#   bench/check_corpus_gen.sh BIN_DIR
#
# BIN_DIR holds corpus_gen. Prints each mismatch with the digest found, and
# exits with 1 if there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

bin=${1:?usage: bench/check_corpus_gen.sh BIN_DIR}
status=0
while IFS=$'\t' read -r digest arguments; do
  [[ -z $digest || $digest == \#* ]] && continue
  # shellcheck disable=SC2086  # the arguments are words
  found=$("$bin/corpus_gen" $arguments | sha256sum | cut -d ' ' -f 1)
  if [[ $found != "$digest" ]]; then
    echo "check_corpus_gen.sh: corpus_gen $arguments: $found, expected $digest" >&2
    status=1
  fi
done <bench/corpus_gen_digests.txt
exit "$status"
