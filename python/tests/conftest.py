"""Shared fixtures: where the programs, the source tree and the corpus
generator are, and the programs' reports rebuilt from the module.

The tests that compare the module with the programs need the programs and
the source tree; CTest and CI name them in the environment:

    SYMDIFF_PROGRAM_DIR  directory with the built programs symdiff and test
    SYMDIFF_SOURCE_DIR   the source tree (tests/e2e, python/README.md, CMakeLists.txt)
    SYMDIFF_CORPUS_GEN   the corpus generator bench/corpus_gen, when built

A test whose inputs are not named is skipped, and says so.
"""

import math
import os
import pathlib
import subprocess

import pytest

import symdiff

# A line of more than this many characters is refused as too long.
MAX_LINE_LENGTH = 255


def _path_from_environment(name):
    value = os.environ.get(name)
    if not value:
        pytest.skip(f"{name} is not set")
    path = pathlib.Path(value)
    if not path.exists():
        pytest.fail(f"{name}={value} does not exist")
    return path


@pytest.fixture(scope="session")
def program_dir():
    return _path_from_environment("SYMDIFF_PROGRAM_DIR")


@pytest.fixture(scope="session")
def source_dir():
    return _path_from_environment("SYMDIFF_SOURCE_DIR")


@pytest.fixture(scope="session")
def corpus_gen():
    return _path_from_environment("SYMDIFF_CORPUS_GEN")


def run_program(program, argument=None, stdin=b""):
    """The standard output of `program`, checked for exit status 0."""
    command = [str(program)] if argument is None else [str(program), argument]
    done = subprocess.run(
        command, input=stdin, stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=False
    )
    assert done.returncode == 0, done.stderr
    return done.stdout


def format_fixed(value):
    """A value as the programs print it: "%.6f", with "infinity" and "nan"."""
    if math.isnan(value):
        return "-nan" if math.copysign(1.0, value) < 0 else "nan"
    if math.isinf(value):
        return "infinity" if value > 0 else "-infinity"
    return "%.6f" % value


def derivative_report(text):
    """What symdiff writes for one expression, made from symdiff.derivative."""
    try:
        return ("<Derivative> " + symdiff.derivative(text) + "\n").encode()
    except symdiff.MathError as error:
        assert error.stage in ("parse", "differentiate"), error.stage
        prefix = "Error " if error.stage == "parse" else "Derivative cannot be found. "
        return (prefix + error.message).encode()


def value_report(text):
    """What test writes for one expression, made from symdiff.value."""
    try:
        return ("=" + format_fixed(symdiff.value(text)) + "\n").encode()
    except symdiff.MathError as error:
        assert error.stage in ("parse", "evaluate"), error.stage
        return ("Error " + error.message).encode()


REPORTS = {"symdiff": derivative_report, "test": value_report}


def input_lines(data):
    """The lines that the programs read from `data`: each ends at a "\\n",
    which a "\\r" before it joins; the text after the last "\\n" is a line
    when it is not empty, a final "\\r" included."""
    *ended, last = data.split(b"\n")
    lines = [line[:-1] if line.endswith(b"\r") else line for line in ended]
    if last:
        lines.append(last)
    return lines


def stdin_reports(report, data):
    """A program's whole output for standard input `data`, made from the
    module: one report per line until a line that begins with "q"; a line of
    more than MAX_LINE_LENGTH characters is refused, even one that begins
    with "q"."""
    out = b""
    for line in input_lines(data):
        if len(line) > MAX_LINE_LENGTH:
            out += b"Error Exception: line too long"
        elif line.startswith(b"q"):
            break
        else:
            out += report(line)
    return out


def e2e_texts(source):
    """Every line of the end-to-end inputs, decoded, the long ones too."""
    texts = []
    for path in sorted((source / "tests" / "e2e").glob("*/*")):
        if path.suffix in (".in", ".args"):
            texts += [line.decode("latin-1") for line in input_lines(path.read_bytes())]
    return texts


@pytest.fixture(scope="session")
def e2e_exprs(source_dir):
    """The Exprs of every end-to-end line that parses, their derivatives
    where they have one, and the long derivatives of nested calls."""
    exprs = []
    for text in e2e_texts(source_dir):
        try:
            e = symdiff.Expr(text)
        except symdiff.MathError:
            continue
        exprs.append(e)
        try:
            exprs.append(e.derivative())
        except symdiff.MathError:
            pass
    for name in ("sin", "tg", "ln", "exp"):
        nested = symdiff.Expr(f"{name}(" * 12 + "x" + ")" * 12)
        exprs.append(nested.derivative(2))
    assert len(exprs) > 200
    return exprs
