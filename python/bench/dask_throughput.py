"""Throughput of the Dask recipe (python/examples/dask_recipe.py) on a
LocalCluster of 1, 2 and 4 worker processes, one thread each.

    python3 python/bench/dask_throughput.py --build BUILD [--lines 200000]
        [--points 20000000] [--workers 1 2 4] [--runs 3]

BUILD/bin/corpus_gen writes the corpus (seed 1) and BUILD/bin/symdiff reads
it for the comparison. Each figure is the median of RUNS runs on a warm
cluster; the cluster's start is not timed. The outputs are checked against
the program's and against one evaluate() in this process.
"""

import argparse
import importlib.util
import os
import pathlib
import statistics
import subprocess
import tempfile
import time

import dask.array as da
import numpy as np
from dask.distributed import Client, LocalCluster

import symdiff

HERE = pathlib.Path(__file__).resolve().parent


def load_recipe():
    path = HERE.parent / "examples" / "dask_recipe.py"
    spec = importlib.util.spec_from_file_location("dask_recipe", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def median_of(runs, work):
    times, result = [], None
    for _ in range(runs):
        start = time.perf_counter()
        result = work()
        times.append(time.perf_counter() - start)
    return statistics.median(times), result


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", required=True)
    parser.add_argument("--lines", type=int, default=200_000)
    parser.add_argument("--points", type=int, default=20_000_000)
    parser.add_argument("--workers", type=int, nargs="+", default=[1, 2, 4])
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    recipe = load_recipe()
    bin_dir = pathlib.Path(args.build) / "bin"
    with tempfile.TemporaryDirectory() as work:
        corpus = pathlib.Path(work) / "corpus.txt"
        corpus.write_bytes(subprocess.run(
            [str(bin_dir / "corpus_gen"), "--seed", "1", "--lines", str(args.lines)],
            stdout=subprocess.PIPE, check=True).stdout)
        data = corpus.read_bytes()
        program_s, expected = median_of(args.runs, lambda: subprocess.run(
            [str(bin_dir / "symdiff")], input=data, stdout=subprocess.PIPE, check=True).stdout)
        e = symdiff.Expr("sin(x)^2+cos(x)*exp(x)/2")
        # The points are made on the workers: only the Expr travels there.
        chunks = args.points // 16
        darray = da.linspace(0.5, 10.0, args.points, chunks=chunks)
        xs = darray.compute()
        one_s, here = median_of(args.runs, lambda: e.evaluate(xs, threads=1))
        print(f"load {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores; "
              f"{args.lines:,} lines ({len(data):,} bytes), {args.points:,} points")
        print()
        print("| Way | Workers | Lines: time | Lines/s | Points: time | Points/s |")
        print("|---|---|---|---|---|---|")
        print(f"| the program `symdiff`; one `evaluate(xs, threads=1)` | - | "
              f"{program_s:.2f} s | {args.lines / program_s:,.0f} | {one_s:.2f} s | "
              f"{args.points / one_s:,.0f} |")
        for workers in args.workers:
            cluster = LocalCluster(n_workers=workers, threads_per_worker=1, processes=True,
                                   dashboard_address=None, silence_logs=40)
            with Client(cluster):
                blocksize = max(len(data) // (4 * workers), 1 << 16)
                recipe.program_output(str(corpus), "symdiff", blocksize)  # warm
                lines_s, out = median_of(args.runs, lambda: recipe.program_output(
                    str(corpus), "symdiff", blocksize))
                points_s, values = median_of(args.runs, lambda: recipe.evaluate_array(
                    e, darray, threads=1).compute())
                assert out == expected and values.tobytes() == here.tobytes()
                print(f"| Dask `LocalCluster` | {workers} | {lines_s:.2f} s | "
                      f"{args.lines / lines_s:,.0f} | {points_s:.2f} s | "
                      f"{args.points / points_s:,.0f} |")
            cluster.close()


if __name__ == "__main__":
    main()
