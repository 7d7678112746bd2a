"""The module's functions, its errors and Expr: texts, messages, stages and
evaluation over arrays."""

import math
import pickle

import numpy as np
import pytest

import symdiff
from symdiff import Expr, MathError

LINE_TOO_LONG = "Exception: line too long"
ILLEGAL_SYNTAX = "Exception: illegal syntax"


@pytest.mark.parametrize(
    "text, expected",
    [
        ("x^3", "3*x^2"),
        ("y = sin(x)^2", "2*sin(x)*cos(x)"),
        ("a = b = 2*x", "2"),
        ("y =   x^x", "x^x*(1+ln(x))"),
        ("-x^2", "(-2*x)"),
        ("Sin(X)", "cos(x)"),
        ("", "0"),
    ],
)
def test_derivative_text(text, expected):
    assert symdiff.derivative(text) == expected
    assert str(Expr(text).derivative()) == expected


@pytest.mark.parametrize(
    "text, expected",
    [
        ("cos(x)+2^3^2", 65.0),
        ("lg(100)", 2.0),
        ("y = 1 000", 1000.0),
        ("x", 0.0),
        ("inf", math.inf),
        ("0.1+0.2-0.3", 0.0),  # snapped to the whole number
    ],
)
def test_value(text, expected):
    assert symdiff.value(text) == expected


def test_value_is_the_snapped_value_at_zero():
    # 1e-11 is within the snapping distance of 0; evaluate() leaves it be.
    assert symdiff.value("x + 0.00000000001") == 0.0
    assert Expr("x + 0.00000000001").evaluate(0.0) == 1e-11


@pytest.mark.parametrize(
    "function, text, message, stage",
    [
        (symdiff.derivative, "2x", ILLEGAL_SYNTAX, "parse"),
        (symdiff.derivative, "x^-1", ILLEGAL_SYNTAX, "parse"),
        (symdiff.derivative, "(x", "Exception: illegal parenthesis", "parse"),
        (symdiff.derivative, "abs(x)", "Exception: ABS presentes", "differentiate"),
        (symdiff.derivative, "y = 2*abs(x)", "Exception: ABS presentes", "differentiate"),
        (symdiff.value, "sin()", ILLEGAL_SYNTAX, "parse"),
        (symdiff.value, "ln(x)", "ln(x): x must be in (0;+~)", "evaluate"),
        (symdiff.value, "lg(x)", "lg(x): x must be in (0;+~)", "evaluate"),
        (symdiff.value, "1/0", "incorrect powering", "evaluate"),
        (symdiff.value, "(-8)^(1/3)", "incorrect powering", "evaluate"),
        (symdiff.value, "tg(pi/2)", "tg(x): x can't be k*pi/2", "evaluate"),
        (symdiff.value, "arcsin(2)", "arcsin(x): x must be in [-1;1]", "evaluate"),
        (symdiff.value, "arccos(x-2)", "arccos(x): x must be in [-1;1]", "evaluate"),
        (symdiff.value, "exp(1000)", "Math exception", "evaluate"),
        (symdiff.value, "0^0", "Math exception", "evaluate"),
    ],
)
def test_error_messages(function, text, message, stage):
    with pytest.raises(MathError) as caught:
        function(text)
    assert str(caught.value) == message
    assert caught.value.message == message
    assert caught.value.stage == stage
    assert caught.value.index is None


def test_math_error_is_a_value_error_that_pickles():
    with pytest.raises(ValueError):
        symdiff.value("2x")
    error = pickle.loads(pickle.dumps(MathError("incorrect powering", "evaluate", 3)))
    assert (str(error), error.stage, error.index) == ("incorrect powering", "evaluate", 3)
    assert type(error) is MathError


@pytest.mark.parametrize("function", [symdiff.derivative, symdiff.value])
def test_line_length_limit(function):
    # 255 characters are read; one more is refused before parsing, also when
    # the text up to the last '=' would be skipped.
    function("x" + " " * 254)
    for text in ("x" + " " * 255, "y = " + "1+" * 126 + "x"):
        with pytest.raises(MathError) as caught:
            function(text)
        assert (caught.value.message, caught.value.stage) == (LINE_TOO_LONG, "parse")


def test_texts_as_bytes_and_with_nul():
    # The text ends at a NUL, as a line of the programs does.
    assert symdiff.derivative(b"x^2") == "2*x"
    assert symdiff.value("1+1\0+5") == 2.0


# sin(sin(...(x)...)) 30 deep: a derivative of some 2,400 characters.
LONG = "sin(" * 30 + "x" + ")" * 30


def test_long_derivative_is_cut_as_printed_and_whole_in_expr():
    cut = symdiff.derivative(LONG)
    whole = str(Expr(LONG).derivative())
    assert len(whole) > 1023
    assert cut.endswith("...") and len(cut) < 1024
    assert whole.startswith(cut[:-3])


def test_expr_str_repr_and_derivative():
    e = Expr("y = x^3 + 2*sin(x)")
    assert str(e) == "x^3+2*sin(x)"
    assert repr(e) == "Expr('x^3+2*sin(x)')"
    second = e.derivative().derivative()
    assert isinstance(second, Expr)
    assert str(second) == "6*x-2*sin(x)"
    with pytest.raises(MathError) as caught:
        Expr("abs(x)+x").derivative()
    assert caught.value.stage == "differentiate"


@pytest.mark.parametrize("text", ["x^3 + 2*sin(x)", "e^x/x", "ln(x)*arcsin(x)", "tg(x)", "x^x"])
def test_evaluate_at_a_number(text):
    e = Expr(text)
    assert e.evaluate(0.5) == e.evaluate(np.float64(0.5)) == e.evaluate(np.float32(0.5))
    assert isinstance(e.evaluate(1), float)
    assert e.evaluate(1) == e.evaluate(1.0)


def test_evaluate_at_a_failing_number_raises():
    with pytest.raises(MathError) as caught:
        Expr("ln(x)").evaluate(-1.0)
    assert (caught.value.message, caught.value.stage) == ("ln(x): x must be in (0;+~)", "evaluate")
    with pytest.raises(TypeError):
        Expr("x").evaluate(1j)


# Points around every failure of the expressions below: poles, domain edges,
# negative bases, overflow, and NaN and infinite inputs.
POINTS = [-1e308, -1000.0, -2.0, -1.0, -0.5, 0.0, 0.5, 1.0, 1.5707963267948966,
          2.0, 800.0, 1e308, math.inf, -math.inf, math.nan]


def _python_loop(e, xs):
    values, failures = [], {}
    for i, x in enumerate(xs):
        try:
            values.append(e.evaluate(x))
        except MathError as error:
            values.append(math.nan)
            failures[i] = error.message
    return np.array(values), failures


@pytest.mark.parametrize(
    "text",
    ["x^3 + 2*sin(x)", "ln(x) + lg(2-x)", "arcsin(x)*arccos(x)", "tg(x)", "1/x",
     "x^0.5", "exp(x)", "x^x", "sin(x)/x"],
)
def test_evaluate_over_an_array_matches_a_python_loop(text):
    e = Expr(text)
    expected, expected_failures = _python_loop(e, POINTS)
    for xs in (POINTS, tuple(POINTS), np.array(POINTS)):
        values = e.evaluate(xs)
        assert values.dtype == np.float64 and values.shape == (len(POINTS),)
        np.testing.assert_array_equal(values, expected)
        assert e.failures(xs) == expected_failures
    assert expected_failures or text == "x^3 + 2*sin(x)"


def test_evaluate_keeps_the_shape_and_reads_any_array():
    e = Expr("x^2")
    grid = np.arange(12.0).reshape(3, 4)
    np.testing.assert_array_equal(e.evaluate(grid), grid**2)
    np.testing.assert_array_equal(e.evaluate(grid[:, ::2]), grid[:, ::2] ** 2)  # strided
    np.testing.assert_array_equal(e.evaluate(np.arange(5)), np.arange(5.0) ** 2)  # ints
    zero_dim = e.evaluate(np.array(3.0))
    assert isinstance(zero_dim, np.ndarray) and zero_dim.shape == () and zero_dim == 9.0
    assert e.evaluate([]).shape == (0,)


def test_strict_evaluation_raises_at_the_first_failing_point():
    e = Expr("ln(x)")
    with pytest.raises(MathError) as caught:
        e.evaluate(np.array([[1.0, 2.0], [-1.0, 0.0]]), strict=True)
    assert (caught.value.message, caught.value.stage, caught.value.index) == (
        "ln(x): x must be in (0;+~)", "evaluate", 2)
    domain = "ln(x): x must be in (0;+~)"
    assert e.failures([[1.0, 2.0], [-1.0, 0.0]]) == {2: domain, 3: domain}
    np.testing.assert_array_equal(e.evaluate([1.0, 2.0], strict=True), [0.0, math.log(2.0)])


def test_nan_is_a_value_and_no_failure():
    e = Expr("x+1")
    assert math.isnan(e.evaluate(math.nan))
    assert e.failures([math.nan]) == {}


@pytest.mark.parametrize(
    "text, words",
    [("sqrt(x)", "x^0.5"), ("x**2", "^"), ("tan(x)", "tg(x)"), ("log(x)", "ln(x)"),
     ("1e-3", "0.001"), ("x^-1", "x^(-1)"), ("2x", "2*x"), ("y = (x", "never closed")],
)
def test_parse_errors_carry_a_hint(text, words):
    for function in (symdiff.derivative, symdiff.value, Expr):
        with pytest.raises(MathError) as caught:
            function(text)
        assert caught.value.stage == "parse" and words in caught.value.hint
    hinted = pickle.loads(pickle.dumps(caught.value))
    assert hinted.hint == caught.value.hint


def test_errors_past_parsing_have_no_hint():
    for call in (lambda: symdiff.value("ln(x)"), lambda: symdiff.derivative("abs(x)"),
                 lambda: Expr("ln(x)").evaluate([-1.0], strict=True)):
        with pytest.raises(MathError) as caught:
            call()
        assert caught.value.hint is None


def test_latex_for_notebooks():
    e = Expr("x^2/(1+x)+sin(x)")
    assert e.latex() == Expr(str(e)).latex()
    assert "\\frac{x^{2}}{1+x}" in e.latex() and "\\sin\\left(x\\right)" in e.latex()
    assert e._repr_latex_() == "$" + e.latex() + "$"


def test_steps_join_up_and_end_at_the_derivative(e2e_exprs):
    checked = 0
    for e in e2e_exprs:
        try:
            derivative = e.derivative()
        except MathError as error:
            with pytest.raises(MathError) as caught:
                e.steps()
            assert (caught.value.message, caught.value.stage) == (error.message, "differentiate")
            continue
        steps = e.steps()
        assert steps[0].before == f"d/dx({e})"
        assert steps[-1].after == str(derivative)
        assert steps[-1].after_latex == derivative.latex()
        for earlier, later in zip(steps, steps[1:]):
            assert later.before == earlier.after
            assert later.before_latex == earlier.after_latex
        assert all(step.rule and step.part and step.depth >= 0 for step in steps)
        checked += 1
    assert checked > len(e2e_exprs) // 2


@pytest.mark.parametrize(
    "call, name",
    [(Expr, "Expr"), (symdiff.derivative, "derivative"), (symdiff.value, "value"),
     (symdiff.line_report, "line_report")],
)
def test_texts_without_utf8_raise_unicode_errors(call, name):
    # A lone surrogate, as a file read with errors="surrogateescape" gives.
    text = "x+" + "\udcff".encode("utf-8", "surrogatepass").decode("utf-8", "surrogatepass")
    with pytest.raises(UnicodeEncodeError) as caught:
        call(text)
    error = caught.value
    assert (error.encoding, error.start, error.end) == ("utf-8", 2, 3)
    assert f"{name}() reads a text as UTF-8" in str(error)
    # Its bytes are read, and reach the parser.
    try:
        report = call(text.encode("utf-8", "surrogateescape"))
    except MathError as refused:
        assert refused.message == ILLEGAL_SYNTAX
    else:
        assert report == b"Error " + ILLEGAL_SYNTAX.encode()
