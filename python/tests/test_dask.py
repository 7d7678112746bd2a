"""The Dask recipe (python/examples/dask_recipe.py) on a LocalCluster of two
worker processes, so that every Expr and line travels by pickle: the
programs' output byte for byte, and the values of one evaluate()."""

import importlib.util
import os
import pathlib
import re
import subprocess
import sys

import numpy as np
import pytest

import symdiff
from conftest import run_program

dask = pytest.importorskip("dask")
distributed = pytest.importorskip("dask.distributed")


@pytest.fixture(scope="module")
def recipe(source_dir):
    path = source_dir / "python" / "examples" / "dask_recipe.py"
    spec = importlib.util.spec_from_file_location("dask_recipe", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


@pytest.fixture(scope="module")
def client():
    cluster = distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                       dashboard_address=None, silence_logs=40)
    with distributed.Client(cluster) as connected:
        yield connected
    cluster.close()


@pytest.fixture(scope="module")
def corpus(tmp_path_factory, corpus_gen):
    """Generated lines with failing, long, CRLF and final lines among them,
    and a file that a "q" line ends early."""
    text = subprocess.run([str(corpus_gen), "--seed", "21", "--lines", "6000"],
                          stdout=subprocess.PIPE, check=True).stdout
    lines = text.split(b"\n")
    for k in range(0, len(lines), 97):
        lines[k] = b"ln(0)+" + lines[k] + b"\r"
    lines[5] = b"x+" * 200 + b"x"
    whole = tmp_path_factory.mktemp("corpus") / "lines.txt"
    whole.write_bytes(b"\n".join(lines) + b"2x")
    ended = whole.with_name("ended.txt")
    ended.write_bytes(b"\n".join(lines[:3000] + [b"quit"] + lines[3000:]))
    return [whole, ended]


@pytest.mark.parametrize("program", ["symdiff", "test"])
def test_bag_gives_the_programs_output(recipe, client, corpus, program_dir, program):
    assert len(client.scheduler_info()["workers"]) == 2
    for path in corpus:
        expected = run_program(program_dir / program, stdin=path.read_bytes())
        # Small blocks: many partitions, each split at a line's end.
        assert recipe.program_output(str(path), program, blocksize="16KiB") == expected


def test_map_blocks_gives_one_evaluations_bits(recipe, client):
    import dask.array as da

    for text in ["sin(x)^2+cos(x)*exp(x)/2", "ln(x)*x^0.5-1/(x-3)"]:
        e = symdiff.Expr(text)
        xs = da.linspace(-2.0, 10.0, 200_001, chunks=25_000)
        here = e.evaluate(xs.compute())
        assert recipe.evaluate_array(e, xs).compute().tobytes() == here.tobytes()
        fast = recipe.evaluate_array(e, xs, exact=False).compute()
        assert fast.tobytes() == e.evaluate(xs.compute(), exact=False).tobytes()
        assert np.isnan(here).any() == ("ln" in text)


def test_readme_snippet_runs_as_a_script(source_dir, corpus, program_dir, tmp_path):
    # The README's Dask snippet, as a user would save and run it: the bag
    # computes in a pool of processes that import the script again.
    readme = (source_dir / "python" / "README.md").read_text(encoding="utf-8")
    [snippet] = [block for block in re.findall(r"^```python\n(.*?)^```", readme, re.M | re.S)
                 if "__main__" in block]
    script = tmp_path / "snippet.py"
    script.write_text(snippet, encoding="utf-8")
    path = corpus[0]
    package_parent = str(pathlib.Path(symdiff.__file__).resolve().parent.parent)
    environment = dict(os.environ, PYTHONPATH=package_parent)
    done = subprocess.run([sys.executable, str(script), str(path)], cwd=tmp_path, env=environment,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=False,
                          timeout=600)
    assert done.returncode == 0, done.stderr.decode(errors="replace")[-2000:]
    assert done.stdout == run_program(program_dir / "symdiff", stdin=path.read_bytes())
    expected = np.max(symdiff.Expr("x^3 + 2*sin(x)").evaluate(np.linspace(0.5, 10.0, 10_000_000)))
    assert float(done.stderr.decode().split()[-1]) == float(expected)
