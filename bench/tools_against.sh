#!/usr/bin/env bash
# Builds this tree's in-process measuring tools (worst_line, line_cost)
# against another build's library, so that a search or a measurement can be
# run on a commit that is not checked out.
#
#   bench/tools_against.sh REF_BUILD COMMIT OUT_DIR
#
# REF_BUILD is a Release build of COMMIT, a commit of this repository's own
# history (its libsymdiff-expr.a and bin/, as bench/compare_outputs.sh
# --ref-build leaves one). The library's internal headers and the line
# loop's sources are this project's own at COMMIT (git archive), the tools'
# sources those of this tree. OUT_DIR/bin then holds worst_line and
# line_cost, and links to REF_BUILD's symdiff and test, so that OUT_DIR can
# stand for a build directory in bench/lines_side_by_side.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

ref=${1:?usage: bench/tools_against.sh REF_BUILD COMMIT OUT_DIR}
commit=${2:?usage: bench/tools_against.sh REF_BUILD COMMIT OUT_DIR}
out=${3:?usage: bench/tools_against.sh REF_BUILD COMMIT OUT_DIR}
ref=$(cd "$ref" && pwd)
if [[ ! -f $ref/libsymdiff-expr.a ]]; then
  echo "tools_against.sh: $ref/libsymdiff-expr.a is missing" >&2
  exit 1
fi

mkdir -p "$out/bin"
src=$(mktemp -d)
trap 'rm -rf "$src"' EXIT
git archive "$commit" expr programs/common | tar -x -C "$src"

flags=(-std=c++20 -O3 -DNDEBUG -pthread -I"$src/programs/common" -I"$src/expr")
loop=("$src"/programs/common/{loop,line_loop,parallel_loop,program}.cpp)
for tool in worst_line line_cost; do
  c++ "${flags[@]}" "bench/$tool.cpp" "${loop[@]}" "$ref/libsymdiff-expr.a" \
    -o "$out/bin/$tool"
done
ln -sf "$ref/bin/symdiff" "$out/bin/symdiff"
ln -sf "$ref/bin/test" "$out/bin/test"
echo "tools_against.sh: $out/bin/{worst_line,line_cost} against $commit ($ref)"
