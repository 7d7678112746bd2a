# The bench corpus, for every bench script (sourced, not run):
#
#   source "$(dirname "$0")/corpus.sh"
#   make_corpus BIN_DIR DIR [SEED [LINES]]
#
# writes into DIR, with BIN_DIR/corpus_gen:
#   corpus.txt        LINES generated lines (default 100,000, seed 1)
#   corpus_ginac.txt  the same lines in GiNaC's syntax
#   long.txt          the corpus lines joined with '+' into lines of 150 to
#                     255 characters, each line in parentheses
#   long_ginac.txt    the same joins of the GiNaC lines
#   heavy.txt         LINES heavier lines of the same families (--heavy, the
#                     same seed), on which GiNaC takes about 2.3 times the
#                     instructions of a corpus line
#   heavy_ginac.txt   the same heavy lines in GiNaC's syntax
make_corpus() {
  local bin=$1 dir=$2 seed=${3:-1} lines=${4:-100000}
  "$bin/corpus_gen" --seed "$seed" --lines "$lines" >"$dir/corpus.txt"
  "$bin/corpus_gen" --seed "$seed" --lines "$lines" --ginac >"$dir/corpus_ginac.txt"
  "$bin/corpus_gen" --seed "$seed" --lines "$lines" --heavy >"$dir/heavy.txt"
  "$bin/corpus_gen" --seed "$seed" --lines "$lines" --heavy --ginac >"$dir/heavy_ginac.txt"
  paste -d '\t' "$dir/corpus.txt" "$dir/corpus_ginac.txt" | awk -F'\t' -v dir="$dir" '{
    if (a == "") { a = "(" $1 ")"; b = "(" $2 ")" } else {
      na = a "+(" $1 ")"; nb = b "+(" $2 ")"
      if (length(na) > 255) {
        if (length(a) >= 150) { print a >(dir "/long.txt"); print b >(dir "/long_ginac.txt") }
        a = "(" $1 ")"; b = "(" $2 ")"
      } else { a = na; b = nb } } }'
}
