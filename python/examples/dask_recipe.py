"""symdiff past one machine, on Dask: the programs' reports for the lines of
large files with dask.bag, and an Expr over a large array with dask.array.

    python3 python/examples/dask_recipe.py FILE [--program symdiff|test]
        [--workers 2] [--scheduler ADDRESS]

prints the program's output for FILE, made by the workers of a Dask
cluster (a LocalCluster of WORKERS processes, or the scheduler at ADDRESS),
byte for byte what `symdiff <FILE` or `test <FILE` prints.
"""

import argparse
import sys

import dask.array as da
import dask.bag as db
import numpy as np

import symdiff


def reports_of_lines(lines, program):
    """The reports of a partition's lines joined, and whether a line of it
    ends the input: one item for the whole partition, so that the workers
    send back a few large items rather than one a line."""
    report = symdiff.line_report
    out = []
    for line in lines:
        text = report(line.encode("latin-1"), program)
        if text is None:
            return [(b"".join(out), True)]
        out.append(text)
    return [(b"".join(out), False)]


def report_bag(paths, program="symdiff", blocksize="64MiB"):
    """A bag over the lines of the files, each partition made into its
    reports, in the order of the lines. The lines are read as latin-1, which
    keeps every byte, and split at "\\n" alone, as the programs split them
    ("\\r\\n" is the line's own ending)."""
    lines = db.read_text(paths, blocksize=blocksize, linedelimiter="\n", encoding="latin-1")
    return lines.map_partitions(reports_of_lines, program)


def program_output(path, program="symdiff", blocksize="64MiB"):
    """The program's whole output for the file: the reports up to the first
    line that ends the input (a line beginning with "q"). Works on the
    default scheduler, a dask.distributed Client's when there is one."""
    out = []
    for reports, ended in report_bag(path, program, blocksize).compute():
        out.append(reports)
        if ended:
            break
    return b"".join(out)


def evaluate_array(expr, xs, **options):
    """expr over a dask array, block by block: each block goes to
    Expr.evaluate (exact by default), so the values are those of one
    evaluate() over the whole array, bit for bit. The Expr travels to the
    workers by pickle."""
    return xs.map_blocks(lambda block: expr.evaluate(block, **options), dtype=np.float64)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("file")
    parser.add_argument("--program", default="symdiff", choices=["symdiff", "test"])
    parser.add_argument("--workers", type=int, default=2)
    parser.add_argument("--scheduler")
    parser.add_argument("--blocksize", default="64MiB")
    args = parser.parse_args()
    from dask.distributed import Client, LocalCluster

    if args.scheduler:
        client = Client(args.scheduler)
    else:
        client = Client(LocalCluster(n_workers=args.workers, threads_per_worker=1,
                                     processes=True, dashboard_address=None))
    with client:
        sys.stdout.buffer.write(program_output(args.file, args.program, args.blocksize))
        e = symdiff.Expr("sin(x)^2+cos(x)*exp(x)/2")
        xs = da.linspace(0.5, 10.0, 1_000_000, chunks=250_000)
        assert np.array_equal(evaluate_array(e, xs).compute(), e.evaluate(xs.compute()))


if __name__ == "__main__":
    main()
