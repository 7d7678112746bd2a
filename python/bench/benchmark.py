"""Speed of the Python module symdiff.

    python3 python/bench/benchmark.py --build BUILD
        [--points 1000000] [--lines 2000] [--seed 1] [--runs 5] [--threads 4]
        [--skip-derivatives]

BUILD is a build tree with the benchmarks (-DSYMDIFF_BUILD_BENCH=ON), whose
bin/corpus_gen writes the corpus and whose bin/symdiff is timed on it too.

1. Expr.evaluate over POINTS points in [0.5, 10], exact and fast, on one
   thread and on THREADS, against numexpr (its default, and with its
   optimisations off, the one mode with the C library's bits, which are
   no longer exact mode's) on as many
   threads, and against NumPy's own vectorised functions; with the largest
   relative difference of each way from the exact values and the number of
   values that differ in any bit.
2. symdiff.derivative over LINES lines of the seeded corpus, against SymPy's
   diff on the same expressions (the corpus in GiNaC's syntax, which SymPy
   reads with ^ as the power), with SymPy's parsing and printing timed apart,
   and against the program symdiff reading the same lines.

Each evaluation figure is the median of RUNS runs, each derivative figure the
best of RUNS runs (the SymPy runs: of min(RUNS, 3), each from an empty SymPy
cache). Nothing is asserted; the runs go to bench/results/, the current
figures to docs/performance.md.
"""

import argparse
import math
import os
import re
import statistics
import subprocess
import sys
import time

import numpy as np

import symdiff


def nested_sin_derivative(depth):
    """The text of the derivative of sin(sin(...(x)...)), `depth` deep."""
    return str(symdiff.Expr("sin(" * depth + "x" + ")" * depth).derivative())


# The expressions over arrays, in the library's syntax.
EXPRESSIONS = [
    "3*x^4-2*x^3+x-7",
    "sin(x)^2+cos(x)*exp(x)/2",
    "x^3+2*sin(x)-ln(x^2+1)/x+exp(x/10)",
    nested_sin_derivative(8),
]


def numexpr_form(text):
    """The library's syntax as numexpr and NumPy read it."""
    text = text.replace("^", "**")
    for own, theirs in [("arctg", "arctan"), ("tg", "tan"), ("ln", "log"), ("lg", "log10")]:
        text = re.sub(r"\b%s\(" % own, theirs + "(", text)
    return text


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


def median_of(runs, work):
    """The median of `runs` timed calls of work(), in seconds, and its result."""
    times, result = [], None
    for _ in range(runs):
        start = time.perf_counter()
        result = work()
        times.append(time.perf_counter() - start)
    return statistics.median(times), result


def bench_evaluate(points, runs, threads):
    import numexpr

    xs = np.linspace(0.5, 10.0, points)
    print(f"## Expr.evaluate over {points:,} points in [0.5, 10], median of {runs} runs")
    print()
    print(f"numexpr {numexpr.__version__}; fast mode: {symdiff._symdiff._fast_math}; "
          f"load {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores")
    print()
    print("| Expression | Way | Threads | Time | vs numexpr, optimisations off | "
          "max rel. diff. from exact | values differing |")
    print("|---|---|---|---|---|---|---|")
    namespace = {name: getattr(np, name) for name in
                 ("sin", "cos", "tan", "arcsin", "arccos", "arctan", "log", "log10", "exp")}
    for text in EXPRESSIONS:
        e = symdiff.Expr(text)
        theirs = numexpr_form(text)
        exact = e.evaluate(xs, threads=1)

        def with_numexpr(count, optimization):
            def work():
                numexpr.set_num_threads(count)
                return numexpr.evaluate(theirs, local_dict={"x": xs},
                                        optimization=optimization)
            return work

        ways = []
        for count in sorted({1, threads}):
            ways += [
                ("numexpr, optimisations off", count, with_numexpr(count, "none")),
                ("`evaluate(xs)` (exact)", count, lambda c=count: e.evaluate(xs, threads=c)),
                ("numexpr default", count, with_numexpr(count, "aggressive")),
                ("`evaluate(xs, exact=False)`", count,
                 lambda c=count: e.evaluate(xs, exact=False, threads=c)),
            ]
        ways.append(("NumPy", 1, lambda: eval(theirs, namespace, {"x": xs})))
        reference = {}
        shown = text if len(text) < 60 else f"d/dx of 8 nested sin ({len(text)} characters)"
        for name, count, work in ways:
            seconds, values = median_of(runs, work)
            if name.startswith("numexpr, opt"):
                reference[count] = seconds
            finite = np.isfinite(exact) & (exact != 0)
            worst = np.max(np.abs(values[finite] - exact[finite]) / np.abs(exact[finite]))
            differing = int(np.count_nonzero(values.view(np.uint64) != exact.view(np.uint64)))
            print(f"| `{shown}` | {name} | {count} | {seconds * 1e3:,.1f} ms | "
                  f"{seconds / reference[count]:,.2f} | {worst:.1e} | {differing:,} |")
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
    parser.add_argument("--skip-derivatives", action="store_true")
    args = parser.parse_args()
    print(f"symdiff {symdiff.__version__} from {symdiff.__file__}; NumPy {np.__version__}; "
          f"Python {sys.version.split()[0]}")
    print()
    bench_evaluate(args.points, args.runs, args.threads)
    if args.skip_derivatives:
        return
    bin_dir = os.path.join(args.build, "bin")
    bench_derivative(os.path.join(bin_dir, "corpus_gen"), os.path.join(bin_dir, "symdiff"),
                     args.seed, args.lines, args.runs)


if __name__ == "__main__":
    main()
