"""Speed of the Python module symdiff.

    python3 python/bench/benchmark.py --build BUILD
        [--points 1000000] [--lines 2000] [--seed 1] [--runs 5] [--threads 4]

BUILD is a build tree with the benchmarks (-DSYMDIFF_BUILD_BENCH=ON), whose
bin/corpus_gen writes the corpus and whose bin/symdiff is timed on it too.

1. Expr.evaluate over POINTS points, against the same expression written with
   NumPy's own vectorised functions, against a Python loop over
   Expr.evaluate(x) and against a Python loop over the math module; and the
   same points split between THREADS threads, which evaluate without the GIL.
2. symdiff.derivative over LINES lines of the seeded corpus, against SymPy's
   diff on the same expressions (the corpus in GiNaC's syntax, which SymPy
   reads with ^ as the power), with SymPy's parsing and printing timed apart,
   and against the program symdiff reading the same lines.

Every figure is the best of RUNS runs (the SymPy runs: of min(RUNS, 3), each
from an empty SymPy cache).
Nothing is asserted; the figures go to docs/performance.md.
"""

import argparse
import concurrent.futures
import math
import os
import subprocess
import sys
import time

import numpy as np

import symdiff

# Each expression in the library's syntax, in NumPy and in the math module.
EXPRESSIONS = [
    (
        "3*x^4 - 2*x^3 + x - 7",
        lambda x: 3 * x**4 - 2 * x**3 + x - 7,
        lambda x: 3 * x**4 - 2 * x**3 + x - 7,
    ),
    (
        "x^3 + 2*sin(x) - ln(x^2+1)/x + exp(x/10)",
        lambda x: x**3 + 2 * np.sin(x) - np.log(x**2 + 1) / x + np.exp(x / 10),
        lambda x: x**3 + 2 * math.sin(x) - math.log(x**2 + 1) / x + math.exp(x / 10),
    ),
]


def best_of(runs, work, before=None):
    """The fastest of `runs` calls of work(), in seconds, and its result;
    before(), when given, runs untimed before each call."""
    best, result = math.inf, None
    for _ in range(runs):
        if before is not None:
            before()
        start = time.perf_counter()
        result = work()
        best = min(best, time.perf_counter() - start)
    return best, result


def evaluate_in_threads(e, xs, threads, pool):
    chunks = np.array_split(xs, threads)
    return np.concatenate(list(pool.map(e.evaluate, chunks)))


def bench_evaluate(points, runs, threads):
    xs = np.linspace(0.5, 10.0, points)
    loop_points = xs.tolist()
    print(f"## Expr.evaluate over {points:,} points in [0.5, 10], best of {runs} runs")
    print()
    print("| Expression | Way | Time | ns/point | vs Expr.evaluate |")
    print("|---|---|---|---|---|")
    with concurrent.futures.ThreadPoolExecutor(threads) as pool:
        for text, numpy_form, math_form in EXPRESSIONS:
            e = symdiff.Expr(text)
            ways = [
                ("`Expr.evaluate(xs)`", lambda: e.evaluate(xs)),
                (f"`Expr.evaluate` on {threads} threads",
                 lambda: evaluate_in_threads(e, xs, threads, pool)),
                ("NumPy, vectorised", lambda: numpy_form(xs)),
                ("Python loop over `Expr.evaluate(x)`",
                 lambda: [e.evaluate(x) for x in loop_points]),
                ("Python loop over `math`", lambda: [math_form(x) for x in loop_points]),
            ]
            reference = None
            for name, work in ways:
                seconds, values = best_of(runs, work)
                values = np.asarray(values)
                if reference is None:
                    reference, own = values, seconds
                # The same values, up to the rounding of a differently
                # ordered computation.
                worst = np.max(np.abs(values - reference) / np.maximum(1.0, np.abs(reference)))
                if worst > 1e-12:
                    print(f"{name}: values differ by {worst:.2e}", file=sys.stderr)
                print(f"| `{text}` | {name} | {seconds * 1e3:,.1f} ms | "
                      f"{seconds / points * 1e9:,.1f} | {seconds / own:,.2f} |")
    print()


def read_corpus(corpus_gen, seed, lines, ginac):
    command = [corpus_gen, "--seed", str(seed), "--lines", str(lines)]
    if ginac:
        command.append("--ginac")
    return subprocess.run(command, stdout=subprocess.PIPE, check=True,
                          text=True).stdout.splitlines()


def bench_derivative(corpus_gen, program, seed, lines, runs):
    import sympy
    from sympy.parsing.sympy_parser import (convert_xor, parse_expr,
                                            standard_transformations)

    own = read_corpus(corpus_gen, seed, lines, ginac=False)
    ginac = read_corpus(corpus_gen, seed, lines, ginac=True)
    x = sympy.Symbol("x")
    names = {"x": x, "Pi": sympy.pi}
    transformations = standard_transformations + (convert_xor,)

    def derivatives():
        failed = 0
        for line in own:
            try:
                symdiff.derivative(line)
            except symdiff.MathError:
                failed += 1
        return failed

    def parse_all():
        return [parse_expr(line, local_dict=names, transformations=transformations)
                for line in ginac]

    symdiff_s, failed = best_of(runs, derivatives)
    corpus_text = "".join(line + "\n" for line in own).encode()
    program_s, _ = best_of(runs, lambda: subprocess.run(
        [program], input=corpus_text, stdout=subprocess.DEVNULL, check=True))
    # SymPy caches results; every run starts from an empty cache, as the
    # first differentiation of a line would.
    sympy_runs = min(runs, 3)
    clear = sympy.core.cache.clear_cache
    parse_s, parsed = best_of(sympy_runs, parse_all, clear)
    diff_s, derived = best_of(sympy_runs, lambda: [sympy.diff(f, x) for f in parsed], clear)
    print_s, _ = best_of(sympy_runs, lambda: [str(d) for d in derived], clear)

    def rate(seconds):
        return f"{lines / seconds:,.0f} lines/s"

    print(f"## Derivatives of the corpus (corpus_gen --seed {seed} --lines {lines})")
    print()
    print("| Way | Time | Rate | vs symdiff.derivative |")
    print("|---|---|---|---|")
    print(f"| `symdiff.derivative(line)` (parse, differentiate, simplify, print; "
          f"{failed} lines fail) | {symdiff_s:,.3f} s | {rate(symdiff_s)} | 1.00 |")
    for name, seconds in [
        ("the program `symdiff`, the lines on its standard input", program_s),
        ("SymPy `diff` alone, on parsed expressions", diff_s),
        ("SymPy `parse_expr` + `diff` + `str`", parse_s + diff_s + print_s),
        ("SymPy `parse_expr` alone", parse_s),
        ("SymPy `str` of the derivatives alone", print_s),
    ]:
        print(f"| {name} | {seconds:,.3f} s | {rate(seconds)} | {seconds / symdiff_s:,.1f} |")
    print()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", required=True,
                        help="a build tree with the benchmarks: BUILD/bin/corpus_gen and symdiff")
    parser.add_argument("--points", type=int, default=1_000_000)
    parser.add_argument("--lines", type=int, default=2000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--threads", type=int, default=4)
    args = parser.parse_args()
    print(f"symdiff {symdiff.__version__} from {symdiff.__file__}; NumPy {np.__version__}; "
          f"Python {sys.version.split()[0]}")
    print()
    bench_evaluate(args.points, args.runs, args.threads)
    bin_dir = os.path.join(args.build, "bin")
    bench_derivative(os.path.join(bin_dir, "corpus_gen"), os.path.join(bin_dir, "symdiff"),
                     args.seed, args.lines, args.runs)


if __name__ == "__main__":
    main()
