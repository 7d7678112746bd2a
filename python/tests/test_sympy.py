"""SymPy in and out: Expr.to_sympy(), Expr.from_sympy() and sympify(e), over
a table of constructs and the generated corpus, and the constructs that the
grammar lacks."""

import math
import subprocess
import sys

import numpy as np
import pytest

from symdiff import Expr, MathError

sympy = pytest.importorskip("sympy")
x, t = sympy.symbols("x t")

CORPUS_LINES = 2000
CORPUS_SEED = 20270101


@pytest.mark.parametrize(
    "text, expected",
    [
        ("tg(x)+arctg(x)", sympy.tan(x) + sympy.atan(x)),
        ("arcsin(x)*arccos(x)", sympy.asin(x) * sympy.acos(x)),
        ("ln(x)-lg(x)", sympy.log(x) - sympy.log(x, 10)),
        ("exp(x)+abs(x)", sympy.exp(x) + sympy.Abs(x)),
        ("x^0.5+x^1.5", sympy.sqrt(x) + x ** sympy.Rational(3, 2)),  # exact halves
        ("x^3/4", x**3 / 4),
        ("2^x-x^(-2)", 2**x - 1 / x**2),
        ("x/3", sympy.Float(1 / 3) * x),  # not exact in a double: the double
        ("pi*x+e", sympy.Float(3.141592654) * x + sympy.Float(2.718281828)),  # held values
    ],
)
def test_to_sympy_maps_every_node(text, expected):
    e = Expr(text)
    assert e.to_sympy() == expected
    assert sympy.sympify(e) == expected  # through _sympy_, no string fallback
    assert e.to_sympy().free_symbols <= {x}


@pytest.mark.parametrize(
    "expr, text",
    [
        (sympy.tan(t) + sympy.atan(t), "tg(x)+arctg(x)"),
        (sympy.asin(t) - sympy.acos(t), "arcsin(x)-arccos(x)"),
        (sympy.log(t, 10), "lg(x)"),
        (sympy.log(t) + sympy.exp(t) + sympy.Abs(t), "exp(x)+ln(x)+abs(x)"),  # in SymPy's order
        (sympy.sqrt(t), "x^0.5"),
        (t ** sympy.Rational(-1, 3), "1/x^0.333333"),
        (sympy.diff(x**3), "3*x^2"),
        (x - 1, "x-1"),
        (-x, "(-x)"),
        (sympy.Integer(5), "5"),
    ],
)
def test_from_sympy_writes_the_grammar(expr, text):
    assert str(Expr.from_sympy(expr)) == text


def test_constants_and_numbers_in():
    # E and pi become the doubles nearest them; Rationals and Floats their
    # doubles.
    e = Expr.from_sympy(sympy.E + sympy.pi * t + sympy.Rational(1, 3) + sympy.Float("0.1"))
    assert e(0.0) == pytest.approx(math.e + 1 / 3 + 0.1, rel=1e-15)
    assert e(1.0) == pytest.approx(math.e + math.pi + 1 / 3 + 0.1, rel=1e-15)
    assert Expr.from_sympy(sympy.oo + t)(1.0) == math.inf
    # Out and in again: the same doubles, the held e and pi among them.
    held = Expr("pi*x^2+e/x")
    assert Expr.from_sympy(held.to_sympy())(2.0) == held(2.0)


@pytest.mark.parametrize(
    "expr, words",
    [
        (x + t, "the symbols t, x"),
        (sympy.gamma(x), "the function gamma"),
        (sympy.I * x, "a complex number"),
        (x ** sympy.I, "a complex number"),
        (sympy.zoo * x, "complex"),
        (sympy.nan + x, "no real number"),
        (sympy.cot(x), "the function cot"),
        (sympy.Eq(x, 1), "Equality"),
        (sympy.Piecewise((x, x > 0), (0, True)), "Piecewise"),
    ],
)
def test_outside_the_grammar_raises_naming_it(expr, words):
    with pytest.raises(ValueError) as caught:
        Expr.from_sympy(expr)
    assert words in str(caught.value)


def test_from_sympy_takes_expressions_and_names_the_variable():
    with pytest.raises(TypeError):
        Expr.from_sympy("x**2")  # no string parsing: SymPy's sympify would eval it
    with pytest.raises(TypeError):
        Expr.from_sympy(object())
    with pytest.raises(ValueError, match="symbols x, t"):
        Expr.from_sympy(t**2 + x, x=x)
    assert str(Expr.from_sympy(t**2)) == str(Expr.from_sympy(t**2 + 0 * x, x=t)) == "x^2"


def test_without_sympy_the_error_says_so():
    code = (
        "import sys; sys.modules['sympy'] = None\n"
        "from symdiff import Expr\n"
        "for call in (lambda: Expr('x').to_sympy(), lambda: Expr.from_sympy(1)):\n"
        "    try:\n"
        "        call()\n"
        "    except ImportError as error:\n"
        "        assert 'python3-sympy' in str(error), error\n"
        "    else:\n"
        "        raise AssertionError('no ImportError')\n"
        "print(Expr('x^2').derivative())\n"
    )
    done = subprocess.run([sys.executable, "-c", code], stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, text=True, check=False)
    assert done.returncode == 0, done.stderr
    assert done.stdout == "2*x\n"


def _conditioned_close(e, xs, values, other):
    """Whether `other` equals the values of `e` within what rounding can
    move them: a relative 1e-9, widened by how far e moves when x moves by
    a relative 2^-40 (a sum SymPy reordered, a tangent near its pole)."""
    with np.errstate(all="ignore"):
        spread = np.maximum(np.abs(e(xs * (1 + 2.0**-40)) - values),
                            np.abs(e(xs * (1 - 2.0**-40)) - values))
    spread = np.where(np.isfinite(spread), spread, np.inf)
    return np.abs(other - values) <= 1e-9 * np.maximum(1.0, np.abs(values)) + 1e4 * spread


def test_round_trip_on_the_corpus(corpus_gen):
    command = [str(corpus_gen), "--seed", str(CORPUS_SEED), "--lines", str(CORPUS_LINES)]
    lines = subprocess.run(command, stdout=subprocess.PIPE, check=True).stdout.decode()
    rng = np.random.default_rng(CORPUS_SEED)
    checked = 0
    for line in lines.splitlines():
        try:
            e = Expr(line)
        except MathError:
            continue
        xs = np.concatenate([rng.uniform(-3.0, 3.0, 24), rng.uniform(0.0, 1.0, 8)])
        values = e(xs)
        real = np.isfinite(values)
        if not real.any():
            continue
        checked += 1
        s = e.to_sympy()
        assert s.free_symbols <= {x}, line
        back = Expr.from_sympy(s)
        again = back(xs)
        # The Expr of SymPy's expression is SymPy's expression, node by node:
        # the same values but for the last bits.
        with np.errstate(all="ignore"):
            theirs = np.broadcast_to(sympy.lambdify(x, s, "numpy")(xs), xs.shape)
        both = np.isfinite(again) & np.isfinite(theirs)
        close = _conditioned_close(back, xs[both], again[both], theirs[both])
        assert close.all(), (line, str(s), xs[both][~close])
        # And the values of the line, where it has them, within rounding of
        # SymPy's rewriting.
        close = _conditioned_close(e, xs[real], values[real], again[real])
        assert close.all(), (line, str(s), xs[real][~close], values[real][~close])
    assert checked > CORPUS_LINES * 3 // 4
