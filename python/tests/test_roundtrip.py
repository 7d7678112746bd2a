"""An Expr as a Python value: pickle and copy give the same tree, repr reads
back, equality and hashing by structure, derivative(n), calling."""

import copy
import math
import pickle

import numpy as np
import pytest

import symdiff
from symdiff import Expr, MathError

# Every pickle protocol, the text-based 0 and 1 too.
PROTOCOLS = range(pickle.HIGHEST_PROTOCOL + 1)
POINTS = np.array([-3.0, -1.0, -0.5, 0.0, 0.5, 1.0, 2.0, 7.5, math.inf])


def _same(a, b):
    assert a == b and hash(a) == hash(b) and str(a) == str(b)
    assert a.evaluate(POINTS).tobytes() == b.evaluate(POINTS).tobytes()
    assert a.failures(POINTS) == b.failures(POINTS)


def test_pickle_copy_and_repr_round_trips(e2e_exprs):
    unreadable = 0
    for e in e2e_exprs:
        pickled = [pickle.loads(pickle.dumps(e, protocol=p)) for p in PROTOCOLS]
        for other in pickled + [copy.copy(e), copy.deepcopy(e)]:
            _same(e, other)
        text = repr(e)
        if text.startswith("<symdiff.Expr "):
            unreadable += 1
            continue
        _same(e, eval(text, {"Expr": Expr}))
    assert unreadable < len(e2e_exprs) // 10


def test_pickled_derivatives_differentiate_alike():
    e = Expr("sin(" * 10 + "x" + ")" * 10).derivative()
    again = pickle.loads(pickle.dumps(e, protocol=pickle.HIGHEST_PROTOCOL))
    assert str(again.derivative()) == str(e.derivative())
    assert len(str(e)) > 255


@pytest.mark.parametrize(
    "tree_text, repr_text",
    [
        ("x/3", "Expr('(0.3333333333333333*x)')"),
        ("x^2/7-1", "Expr('((-1)+(0.14285714285714285*(x^2)))')"),
        ("y = 2*x+sin(x)", "Expr('2*x+sin(x)')"),
        ("inf+x", "Expr('infinity+x')"),
    ],
)
def test_repr_says_every_digit(tree_text, repr_text):
    assert repr(Expr(tree_text)) == repr_text


def test_trees_no_text_gives_are_shown_in_angle_brackets():
    # A -0 and a NaN in the tree: no text of the library reads as either.
    for text in ("x*(0-0)", "(0-inf)*0+x"):
        e = Expr(text)
        if "-0" in repr(pickle.dumps(e)) or "nan" in str(e):
            assert repr(e).startswith("<symdiff.Expr ")


def test_equality_is_structure_to_the_bit():
    assert Expr("x^2") == Expr("y = x^2") and Expr("x^2") != Expr("x^3")
    assert Expr("x+1") != "x+1" and len({Expr("x^2"), Expr("x ^ 2"), Expr("x")}) == 2
    assert Expr("x+1") == Expr("1+x") or str(Expr("x+1")) != str(Expr("1+x"))


def test_corrupt_pickles_are_refused():
    e = Expr("sin(x)+2")
    state = e.__getstate__()
    for bad in [(b"junk",), (state[0][:-1],), (state[0] + b"\x01",), ("text",), ()]:
        with pytest.raises(ValueError):
            Expr.__new__(Expr).__setstate__(bad)


def test_long_texts_derivative_n_and_calls():
    text = str(Expr("sin(" * 20 + "x" + ")" * 20).derivative())
    assert 255 < len(text) <= 10000
    assert Expr(text) == Expr(text)
    with pytest.raises(MathError) as caught:
        symdiff.derivative(text)
    assert caught.value.message == "Exception: line too long"
    with pytest.raises(MathError) as caught:
        Expr("x+" * 5000 + "x")
    assert caught.value.message == "Exception: expression too long"
    e = Expr("x^4")
    assert [str(e.derivative(n)) for n in range(5)] == ["x^4", "4*x^3", "12*x^2", "24*x", "24"]
    assert e.derivative(0) == e and e.derivative(2) == e.derivative().derivative()
    with pytest.raises(ValueError):
        e.derivative(-1)
    assert e(2.0) == 16.0 and e([1.0, 2.0]).tolist() == [1.0, 16.0]
