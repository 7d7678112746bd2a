"""Expr.tidy(): the library's tidy text, beside str(), which stays the
programs' text."""

import numpy as np
import pytest

from symdiff import Expr


@pytest.mark.parametrize(
    "text, order, plain, tidy",
    [
        ("x^3*sin(x)", 2, "3*(2*x*sin(x)+x^2*cos(x)+x^2*cos(x))-x^3*sin(x)",
         "-x^3*sin(x)+6*x^2*cos(x)+6*x*sin(x)"),
        ("x+x", 0, "x*2", "2*x"),
        ("x/3", 0, "0.333333*x", "x/3"),
        ("ln(x)", 1, "x^(-1)", "1/x"),
    ],
)
def test_tidy_beside_the_plain_text(text, order, plain, tidy):
    e = Expr(text).derivative(order)
    assert str(e) == plain
    assert e.tidy() == tidy


@pytest.mark.parametrize("text", ["x^3*sin(x)", "ln(x)/(1+x^2)", "exp(2*x)*(x+1)^3"])
def test_tidy_has_the_same_values(text):
    xs = np.linspace(0.1, 3.0, 50)
    for order in range(4):
        e = Expr(text).derivative(order)
        np.testing.assert_allclose(Expr(e.tidy())(xs), e(xs), rtol=1e-5)
