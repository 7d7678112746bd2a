"""What the documentation promises: the examples in the docstrings and in
python/README.md give the output shown, the type stub names what the module
has, and the version is the project's."""

import ast
import doctest
import functools
import importlib.metadata
import inspect
import os
import pathlib
import re
import subprocess
import sys

import pytest

import symdiff


def _run_examples(text, name):
    parser = doctest.DocTestParser()
    test = parser.get_doctest(text, {"symdiff": symdiff, **vars(symdiff)}, name, None, 0)
    assert test.examples, f"{name} shows no example"
    runner = doctest.DocTestRunner(optionflags=doctest.NORMALIZE_WHITESPACE)
    runner.run(test)
    result = runner.summarize(verbose=False)
    assert result.failed == 0, f"{result.failed} example(s) of {name} failed"


@pytest.mark.parametrize(
    "name", ["symdiff", "derivative", "value", "Expr", "Expr.failures", "Expr.steps",
             "Expr.to_sympy", "Expr.from_sympy"])
def test_docstring_examples(name):
    if name.endswith("sympy"):
        pytest.importorskip("sympy")
    target = symdiff if name == "symdiff" else functools.reduce(getattr, name.split("."), symdiff)
    _run_examples(inspect.getdoc(target), name)


def test_every_public_name_is_documented():
    for name in symdiff.__all__:
        if name != "__version__":
            assert inspect.getdoc(getattr(symdiff, name)), name
    for name in ("derivative", "evaluate", "failures", "steps"):
        assert inspect.getdoc(getattr(symdiff.Expr, name)), name


def test_readme_sessions(source_dir):
    readme = (source_dir / "python" / "README.md").read_text(encoding="utf-8")
    blocks = re.findall(r"^```pycon\n(.*?)^```", readme, re.M | re.S)
    assert blocks, "python/README.md shows no session"
    _run_examples("\n".join(blocks), "python/README.md")


def _stub_names():
    """The stub's top-level names, each with the names that its class
    defines."""
    stub = pathlib.Path(symdiff.__file__).with_name("__init__.pyi")
    names = {}
    for node in ast.parse(stub.read_text(encoding="utf-8")).body:
        if isinstance(node, ast.ClassDef):
            names[node.name] = {
                item.name if isinstance(item, ast.FunctionDef) else item.target.id
                for item in node.body
                if isinstance(item, (ast.FunctionDef, ast.AnnAssign))
            }
        elif isinstance(node, ast.FunctionDef):
            names[node.name] = set()
        elif isinstance(node, ast.AnnAssign):
            names[node.target.id] = set()
    return names


def test_type_stub_matches_the_module():
    stub = _stub_names()
    assert set(stub) == set(symdiff.__all__)
    public = {name for name in vars(symdiff.Expr) if not name.startswith("_")}
    assert {name for name in stub["Expr"] if not name.startswith("_")} == public
    assert stub["MathError"] - {"__init__"} == set(vars(symdiff.MathError("m")))
    assert (pathlib.Path(symdiff.__file__).with_name("py.typed")).exists()


def test_type_stub_passes_stubtest(tmp_path):
    # mypy's stubtest checks that the stub type-checks and that its names
    # and the Python signatures (MathError) are the module's; pybind11's
    # functions show it no signature. The metaclass of a pybind11 class is
    # pybind11's own, which no stub names; a Step is made by Expr.steps()
    # alone, and has no constructor to show.
    pytest.importorskip("mypy.stubtest")
    allowlist = tmp_path / "allowlist.txt"
    allowlist.write_text("symdiff.Expr\nsymdiff.Step\nsymdiff.Step.__init__\n", encoding="utf-8")
    config = tmp_path / "mypy.ini"
    config.write_text("[mypy]\nstrict = True\n", encoding="utf-8")
    # The package that this test imports, wherever it is, and nothing else.
    package_parent = str(pathlib.Path(symdiff.__file__).resolve().parent.parent)
    environment = dict(os.environ, PYTHONPATH=package_parent)
    done = subprocess.run(
        [sys.executable, "-m", "mypy.stubtest", "symdiff", "--allowlist", str(allowlist),
         "--mypy-config-file", str(config)],
        cwd=tmp_path, env=environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
        text=True, check=False)
    assert done.returncode == 0, done.stdout


def test_type_stub_under_mypy_strict(tmp_path):
    # typing_cases.py holds calls with the types the stub must give them and
    # calls it must refuse, each with a "type: ignore" that --strict reports
    # when nothing is refused.
    pytest.importorskip("mypy")
    cases = pathlib.Path(__file__).with_name("typing_cases.py")
    package_parent = str(pathlib.Path(symdiff.__file__).resolve().parent.parent)
    environment = dict(os.environ, PYTHONPATH=package_parent)
    done = subprocess.run(
        [sys.executable, "-m", "mypy", "--strict", "--no-incremental",
         "--cache-dir", str(tmp_path / "cache"), str(cases)],
        cwd=tmp_path, env=environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
        text=True, check=False)
    assert done.returncode == 0, done.stdout


def test_version_is_the_project_version(source_dir):
    cmake = (source_dir / "CMakeLists.txt").read_text(encoding="utf-8")
    assert symdiff.__version__ == re.search(r"project\(symdiff VERSION ([0-9.]+)", cmake).group(1)


def test_installed_version():
    # The distribution's name, which the public index leaves free; the
    # import name is symdiff.
    try:
        installed = importlib.metadata.version("symdiff-expr")
    except importlib.metadata.PackageNotFoundError:
        pytest.skip("the package is not installed (a build tree)")
    assert installed == symdiff.__version__
