"""Calls meant to break the module: each must raise a Python exception, and
none may end the interpreter (each runs in a child process, where an abort
shows as a signal instead of killing the test runner)."""

import pickle
import subprocess
import sys

import pytest

from symdiff import Expr

# Each case: the code, run after PRELUDE, and the exception it must raise.
TOO_DEEP_STATE = (
    "b'symdiff-tree-1:' + (b'\\x04' + bytes.fromhex('000000000000f03f')) * 3000"
    " + b'\\x02' + bytes(8)")
HOSTILE = [
    # Objects that Expr.__new__ made without a tree.
    ("str(blank)", "TypeError"),
    ("repr(blank)", "TypeError"),
    ("hash(blank)", "TypeError"),
    ("blank == e", "TypeError"),
    ("blank.evaluate(1.0)", "TypeError"),
    ("blank.derivative()", "TypeError"),
    ("blank.to_sympy()", "TypeError"),
    ("pickle.dumps(blank, protocol=0)", "TypeError"),
    ("copyreg._reconstructor(Expr, object, None)", "TypeError"),
    # pybind11's base type, called itself.
    ("Expr.__base__()", "TypeError"),
    ("Expr.__base__.__new__(Expr.__base__)", "TypeError"),
    # Pickled states, crafted or cut.
    ("symdiff._expr_from_state(b'junk')", "ValueError"),
    ("symdiff._expr_from_state('text')", "ValueError"),
    ("symdiff._expr_from_state(e.__getstate__()[0][:-3])", "ValueError"),
    # a function of code 0
    ("symdiff._expr_from_state(b'symdiff-tree-1:\\x04' + bytes(8) + b'\\x02' + bytes(8))",
     "ValueError"),
    ("symdiff._expr_from_state(" + TOO_DEEP_STATE + ")", "ValueError"),
    ("pickle.loads(pickle.dumps(e, protocol=0)[:-5])", "Exception"),
    ("pickle.loads(pickle.dumps(e, protocol=5).replace(b'tree-1', b'tree-9'))", "ValueError"),
    ("blank.__setstate__(('text',))", "ValueError"),
    ("blank.__setstate__('text')", "TypeError"),
    ("blank.__setstate__((b'x', b'y'))", "ValueError"),
    ("symdiff._symdiff._expr_from_tree(('sin', ('gamma', 'x')))", "ValueError"),
    ("symdiff._symdiff._expr_from_tree(('%', 'x', 'x'))", "ValueError"),
    ("symdiff._symdiff._expr_from_tree('y')", "ValueError"),
    ("symdiff._symdiff._expr_from_tree(('sin',))", "ValueError"),
    ("t = 'x'\nfor _ in range(3000): t = ('sin', t)\nsymdiff._symdiff._expr_from_tree(t)",
     "ValueError"),
    # Arguments of the wrong type or range.
    ("e.evaluate([1.0], threads=2.5)", "TypeError"),
    ("e.evaluate([1.0], threads='2')", "TypeError"),
    ("e.evaluate([1.0], threads=10**30)", "ValueError"),
    ("e.evaluate([1.0], threads=-1)", "ValueError"),
    ("e.evaluate([1.0], exact='yes')", "TypeError"),
    ("e.evaluate([1.0], out=np.empty(1, dtype=np.int8))", "TypeError"),
    ("e.evaluate([1.0], out=np.empty(1)[:0])", "ValueError"),
    ("e.evaluate(np.ones(3), out=np.ones(3).view(np.int64))", "TypeError"),
    ("o = np.empty(1)\no.flags.writeable = False\ne.evaluate([1.0], out=o)", "ValueError"),
    ("e.derivative(2**70)", "TypeError"),
    ("e.derivative(-1)", "ValueError"),
    ("e.derivative('2')", "TypeError"),
    ("e.failures(object())", "TypeError"),
    ("Expr(None)", "TypeError"),
    ("Expr(3)", "TypeError"),
    ("Expr('\\ud800')", "UnicodeEncodeError"),
    ("symdiff.derivative('x+\\udcff')", "UnicodeEncodeError"),
    ("symdiff.value(['x'])", "TypeError"),
    ("symdiff.line_report('x\\ud800\\n')", "UnicodeEncodeError"),
    ("symdiff.line_report('x\\n', 'sympy')", "ValueError"),
    ("symdiff.line_report('x\\n', None)", "ValueError"),
    ("Expr.from_sympy(object())", "TypeError"),
    ("Expr('x' + '+x' * 6000)", "symdiff.MathError"),
    ("Expr('(-' * 2400 + 'x' + ')' * 2400)", "symdiff.MathError"),  # too deep
]

PRELUDE = (
    "import copyreg, pickle, numpy as np, symdiff\n"
    "from symdiff import Expr\n"
    "e = Expr('sin(x)+x/3')\n"
    "blank = Expr.__new__(Expr)\n"
)


def _check(code, expected):
    return (
        PRELUDE
        + "try:\n"
        + "".join("    " + line + "\n" for line in code.splitlines())
        + "except BaseException as error:\n"
        + f"    print(type(error).__name__, isinstance(error, {expected}))\n"
        + "else:\n"
        + "    print('no exception')\n"
    )


def test_hostile_calls_raise():
    # One child per call; a failure names every call that went wrong.
    wrong = []
    for code, expected in HOSTILE:
        done = subprocess.run([sys.executable, "-c", _check(code, expected)],
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                              check=False, timeout=120)
        words = done.stdout.split()
        if done.returncode != 0 or len(words) != 2 or words[1] != "True":
            wrong.append((code, done.returncode, done.stdout.strip(), done.stderr[-300:]))
    assert not wrong, wrong


@pytest.mark.parametrize("protocol", range(6))
def test_second_init_and_setstate_change_nothing(protocol):
    # pybind11 ignores __init__ on a made Expr, and __setstate__ makes one
    # only from Expr.__new__: a made Expr never changes.
    e = Expr("x^2")
    e.__init__("x^3")
    assert str(e) == "x^2"
    state = pickle.loads(pickle.dumps(Expr("x^3"), protocol=protocol)).__getstate__()
    e.__setstate__(state)
    assert str(e) == "x^2"
