"""The module against the built programs, byte for byte: each program's
whole output, rebuilt from derivative() and value() and their MathError, for
every end-to-end input and for a generated corpus."""

import os
import pathlib
import re
import subprocess

import pytest

import symdiff

from conftest import REPORTS, run_program, stdin_reports

E2E_PROGRAMS = ("symdiff", "test")
CORPUS_SEED = 13
CORPUS_LINES = 20000
OPTIONS = (b"--help", b"--version")


def _e2e_cases():
    """(program, case file) of every end-to-end case with input, from the
    source tree named in the environment; the list is empty without it."""
    root = os.environ.get("SYMDIFF_SOURCE_DIR")
    if not root:
        return []
    cases = []
    for program in E2E_PROGRAMS:
        directory = pathlib.Path(root) / "tests" / "e2e" / program
        names = sorted({path.stem for path in directory.glob("*.in")} |
                       {path.stem for path in directory.glob("*.args")})
        for name in names:
            args_file = directory / (name + ".args")
            if args_file.exists() and _argument(args_file) in OPTIONS:
                continue  # the program's options are no expressions
            cases.append(pytest.param(program, directory / name, id=f"{program}.{name}"))
    return cases


def _argument(args_file):
    """The one argument of a case, as the end-to-end runner passes it: the
    file's text without its final line break."""
    return re.sub(rb"\r?\n$", b"", args_file.read_bytes())


@pytest.mark.parametrize("program, case", _e2e_cases())
def test_e2e_inputs(program_dir, program, case):
    report = REPORTS[program]
    args_file = case.with_suffix(".args")
    in_file = case.with_suffix(".in")
    stdin = in_file.read_bytes() if in_file.exists() else b""
    if args_file.exists():
        argument = _argument(args_file)
        expected = run_program(program_dir / program, argument, stdin)
        assert report(argument) == expected
    else:
        expected = run_program(program_dir / program, None, stdin)
        assert stdin_reports(report, stdin) == expected


def test_e2e_cases_found(source_dir):
    # A moved directory must not turn the comparison above into no test.
    assert len(_e2e_cases()) >= 30


@pytest.fixture(scope="module")
def corpus(corpus_gen):
    command = [str(corpus_gen), "--seed", str(CORPUS_SEED), "--lines", str(CORPUS_LINES)]
    text = subprocess.run(command, stdout=subprocess.PIPE, check=True).stdout
    assert text.count(b"\n") == CORPUS_LINES
    return text


def _mangled(corpus):
    """The corpus lines turned into failures and edge cases of every kind:
    cut in the middle (syntax and parenthesis errors), inside abs() (no
    derivative), as the right-hand side of an equation, and padded with
    blanks to the longest line allowed and one beyond."""
    lines = []
    for number, line in enumerate(corpus.splitlines()):
        kind = number % 5
        if kind == 0:
            line = line[: len(line) // 2]
        elif kind == 1:
            line = b"abs(" + line + b")"
        elif kind == 2:
            line = b"y = " + line
        elif kind == 3:
            line = line.ljust(255 + number % 2)
        lines.append(line)
    return b"".join(line + b"\n" for line in lines if not line.startswith(b"q"))


@pytest.mark.parametrize("mangle", [False, True], ids=["corpus", "mangled"])
@pytest.mark.parametrize("program", E2E_PROGRAMS)
def test_corpus(program_dir, corpus, program, mangle):
    lines = _mangled(corpus) if mangle else corpus
    expected = run_program(program_dir / program, None, lines)
    actual = stdin_reports(REPORTS[program], lines)
    if actual != expected:
        # Name the first line that differs rather than two huge texts.
        for line in lines.splitlines():
            one = run_program(program_dir / program, None, line + b"\n")
            assert REPORTS[program](line) == one, line
    assert actual == expected


@pytest.mark.parametrize(
    "program, case",
    [case for case in _e2e_cases() if case.values[1].with_suffix(".in").exists()])
def test_e2e_inputs_line_by_line(program_dir, program, case):
    # The reports of line_report, joined up to the line that ends the input.
    data = case.with_suffix(".in").read_bytes()
    *ended, last = data.split(b"\n")
    out = b""
    for line in [line + b"\n" for line in ended] + ([last] if last else []):
        report = symdiff.line_report(line, program)
        if report is None:
            break
        out += report
    assert out == run_program(program_dir / program, None, data)
