"""Evaluation over arrays: NumPy's input rules, out= and dtypes, the exact
mode against the library's own evaluation bit for bit, the fast mode within
its bound, threads."""

import math

import numpy as np
import pytest

from symdiff import Expr, MathError

# The fast mode's documented bound: the largest relative difference from the
# exact values at points whose exact value is finite and not 0.
FAST_BOUND = 1e-9

# Points around the failures: poles, domain edges, overflow, the specials.
EDGES = [-1e308, -1000.0, -2.0, -1.0, -0.5, -0.0, 0.0, 0.5, 1.0, 1.5707963267948966,
         2.0, 700.0, 710.0, 1e308, math.inf, -math.inf, math.nan]


@pytest.mark.parametrize(
    "xs, error, words",
    [
        (None, TypeError, "not None"),
        ("2", TypeError, "not str"),
        (b"2", TypeError, "not bytes"),
        (bytearray(b"2"), TypeError, "not bytearray"),
        (1j, TypeError, "complex128"),
        ([1.0, 2j], TypeError, "complex128"),
        (np.array([1, 2], dtype=np.complex64), TypeError, "complex64"),
        (np.array([1.0, None]), TypeError, "object"),
        (["a"], TypeError, "<U1"),
        (np.ma.masked_array([1.0, 2j], mask=[0, 1]), TypeError, "complex128"),
        ([[1.0], [2.0, 3.0]], ValueError, ""),  # ragged, as NumPy refuses it
    ],
)
def test_input_rules(xs, error, words):
    e = Expr("x^2")
    for call in (e.evaluate, e, e.failures):
        with pytest.raises(error) as caught:
            call(xs)
        assert words in str(caught.value)


@pytest.mark.parametrize(
    "out, error, words",
    [
        ([0.0, 0.0, 0.0], ValueError, "ndarray"),
        (np.empty(4), ValueError, "shape"),
        (np.empty((3, 1)), ValueError, "shape"),
        (np.empty(6)[::2], ValueError, "C-contiguous"),
        (np.empty(3, dtype=np.int64), TypeError, "same_kind"),  # as NumPy refuses it
        (np.empty(3, dtype=bool), TypeError, "same_kind"),
    ],
)
def test_out_rules(out, error, words):
    with pytest.raises(error) as caught:
        Expr("x^2").evaluate([1.0, 2.0, 3.0], out=out)
    assert words in str(caught.value)
    with pytest.raises(TypeError):
        np.add(np.ones(3), 1.0, out=np.empty(3, dtype=np.int64))


@pytest.mark.parametrize("in_dtype", [np.float64, np.float32, np.int32])
@pytest.mark.parametrize("out_dtype", [np.float64, np.float32])
def test_out_casts_as_numpy_does(in_dtype, out_dtype):
    # NumPy's same_kind rule: float64 values go into float32 as into
    # float64, rounded once, as np.copyto(out, values) rounds them.
    e = Expr("sin(x)+x^3")
    xs = np.linspace(-3.0, 3.0, 50_001).astype(in_dtype)
    out = np.empty(xs.shape, dtype=out_dtype)
    assert e.evaluate(xs, out=out) is out
    expected = np.empty_like(out)
    np.copyto(expected, e.evaluate(xs.astype(np.float64)), casting="same_kind")
    assert out.tobytes() == expected.tobytes()
    if in_dtype == out_dtype == np.float32:
        assert out.tobytes() == e.evaluate(xs).tobytes()


@pytest.mark.parametrize("text", ["x+1", "sin(x)+x^2", "ln(x)*x"])
@pytest.mark.parametrize("shift", [1, 300, 4097, -1, -300, -4097])
@pytest.mark.parametrize("threads", [1, 4])
def test_out_overlapping_the_input_gives_numpy_results(text, shift, threads):
    # A shifted view of the input as out, either way round, as NumPy's
    # np.add(b[:-1], 1, out=b[1:]) takes it: every value is that of the
    # input before any was written.
    e = Expr(text)
    size = 200_001
    data = np.linspace(-2.0, 5.0, size)
    expected = data.copy()
    if shift > 0:
        source, target = data[:-shift], data[shift:]
        expected[shift:] = e(expected[:-shift])
    else:
        source, target = data[-shift:], data[:shift]
        expected[:shift] = e(expected[-shift:])
    assert np.shares_memory(source, target)
    e.evaluate(source, out=target, threads=threads)
    assert data.tobytes() == expected.tobytes()
    if text == "x+1" and shift == 1:
        b = np.zeros(4097)
        e(b[:-1], out=b[1:])
        c = np.zeros(4097)
        np.add(c[:-1], 1.0, out=c[1:])
        assert b.tobytes() == c.tobytes()


def test_masked_arrays_keep_their_mask():
    e = Expr("ln(x)")
    xs = np.ma.masked_array([[1.0, -1.0], [0.0, 2.0]], mask=[[0, 1], [0, 0]])
    values = e.evaluate(xs)
    assert isinstance(values, np.ma.MaskedArray) and values.mask.tolist() == xs.mask.tolist()
    assert values.data[0, 0] == 0.0 and np.isnan(values.data[1, 0])
    xs.mask[0, 0] = True  # the result's mask is its own
    assert not values.mask[0, 0]
    domain = "ln(x): x must be in (0;+~)"
    assert e.failures(xs) == {2: domain}
    with pytest.raises(MathError) as caught:
        e.evaluate(xs, strict=True)
    assert caught.value.index == 2
    e.evaluate(np.ma.masked_array([1.0, -1.0], mask=[0, 1]), strict=True)
    with pytest.raises(ValueError):
        e.evaluate(xs, out=np.empty((2, 2)))


def test_out_dtypes_and_scalars():
    e = Expr("x^2+1")
    out = np.empty((2, 2))
    grid = np.array([[1.0, 2.0], [3.0, 4.0]])
    assert e.evaluate(grid, out=out) is out
    np.testing.assert_array_equal(out, grid**2 + 1)
    e.evaluate(grid, out=grid)  # in place
    np.testing.assert_array_equal(grid, out)
    # float32 in, float32 out: computed in double, rounded once.
    single = np.array([0.1, 3.3], dtype=np.float32)
    values = e.evaluate(single)
    assert values.dtype == np.float32
    np.testing.assert_array_equal(values, (single.astype(np.float64) ** 2 + 1).astype(np.float32))
    for xs in ([1, 2], np.array([True, False]), np.arange(3, dtype=np.uint8), np.float16([2])):
        assert e.evaluate(xs).dtype == np.float64
    assert isinstance(e(np.float32(2.0)), float) and e(2) == 5.0
    assert isinstance(e.evaluate(np.array(2.0)), np.ndarray)


def test_exact_mode_is_evaluate_bit_for_bit(e2e_exprs):
    xs = np.array(EDGES + list(np.linspace(-12.0, 12.0, 301)))
    for e in e2e_exprs:
        expected = np.empty_like(xs)
        failed = {}
        for i, x in enumerate(xs):
            try:
                expected[i] = e.evaluate(float(x))  # the library's own walk
            except MathError as error:
                expected[i], failed[i] = math.nan, error.message
        values = e.evaluate(xs)
        assert values.tobytes() == expected.tobytes(), str(e)
        assert e.failures(xs) == failed, str(e)


def test_threads_give_the_bits_of_one_thread():
    e = Expr("ln(x)*sin(x)^2+x/(x-3)+(x-1)^0.5")
    xs = np.linspace(-5.0, 5.0, 400_001)
    xs[123_457] = 3.0
    one = e.evaluate(xs, threads=1)
    for threads in (None, 2, 5, 64, np.int64(3), 10**6):  # any whole number
        assert e.evaluate(xs, threads=threads).tobytes() == one.tobytes()
        assert e.evaluate(xs, exact=False, threads=threads).tobytes() == \
            e.evaluate(xs, exact=False, threads=1).tobytes()
    with pytest.raises(MathError) as caught:
        e.evaluate(xs, strict=True, threads=4)
    assert caught.value.index == int(np.argmax(np.isnan(one)))
    for bad, error in [(0, ValueError), (-1, ValueError), (2**63, ValueError),
                       (2.5, TypeError), ("2", TypeError), (np.float64(2.0), TypeError)]:
        with pytest.raises(error, match="threads must be None or a whole number"):
            e.evaluate(xs, threads=bad)


@pytest.mark.parametrize(
    "text",
    ["3*x^4-2*x^3+x-7", "sin(x)^2+cos(x)*exp(x)/2", "x^3+2*sin(x)-ln(x^2+1)/x+exp(x/10)",
     "tg(x)*arctg(x)+arcsin(x/20)-arccos(x/30)+lg(x^2+1)", "x^x+(x+1)^(-3)+x^0.5+x^17"],
)
def test_fast_mode_within_its_bound_and_failing_where_exact_fails(text):
    e = Expr(text)
    xs = np.concatenate([np.linspace(-20.0, 20.0, 100_001), EDGES])
    exact, fast = e.evaluate(xs), e.evaluate(xs, exact=False)
    assert np.array_equal(np.isnan(exact), np.isnan(fast))
    checked = np.isfinite(exact) & (exact != 0)
    worst = np.max(np.abs(fast[checked] - exact[checked]) / np.abs(exact[checked]))
    assert worst <= FAST_BOUND
    assert e.failures(xs, exact=False) == e.failures(xs)
