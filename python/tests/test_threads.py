"""Concurrent use from threads. Parsing, differentiation, printing and
evaluation over arrays run without the GIL, so these threads are inside the
library at the same time; every result must equal the one computed alone."""

import threading
import time

import numpy as np

import symdiff
from symdiff import Expr, MathError

THREADS = 8

# Lines with every kind of result: derivatives, cut derivatives, values,
# domain errors, math-library failures and syntax errors.
LINES = [
    "x^3 + 2*sin(x)", "x^x", "ln(x)*arcsin(x)", "tg(x)/x", "exp(1000)", "0^0",
    "1/0", "2x", "(x", "abs(x)", "y = lg(x^2+1)", "sin(" * 30 + "x" + ")" * 30,
    "arccos(x-2)", "e^x*pi", "(-8)^(1/3)", "x^(-1)",
]


def _outcome(function, *args):
    """The result of a call as a text, or the message and stage of its
    MathError; texts compare NaN results equal, too."""
    try:
        return repr(function(*args))
    except MathError as error:
        return (error.message, error.stage)


def _run_together(work):
    """Runs work(i) on THREADS threads released together; returns the results
    by thread, re-raising what a thread raised."""
    barrier = threading.Barrier(THREADS)
    results = [None] * THREADS
    errors = []

    def body(i):
        try:
            barrier.wait()
            results[i] = work(i)
        except BaseException as error:  # reported in the main thread
            errors.append(error)

    threads = [threading.Thread(target=body, args=(i,)) for i in range(THREADS)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    if errors:
        raise errors[0]
    return results


def _line_outcomes(lines):
    outcomes = []
    for line in lines:
        outcomes.append(_outcome(symdiff.derivative, line))
        outcomes.append(_outcome(symdiff.value, line))
        try:
            e = Expr(line)
        except MathError as error:
            outcomes.append(error.message)
            continue
        outcomes += [str(e), _outcome(lambda: str(e.derivative())), _outcome(e.evaluate, 0.5)]
    return outcomes


def _rotated(lines, i):
    return lines[i:] + lines[:i]


def test_lines_from_many_threads():
    # Each thread takes the lines from its own starting point, so that
    # different operations overlap.
    lines = LINES * 20
    expected = [_line_outcomes(_rotated(lines, i)) for i in range(THREADS)]
    results = _run_together(lambda i: _line_outcomes(_rotated(lines, i)))
    assert results == expected


def test_one_expr_evaluated_by_many_threads():
    # Points on both sides of the domain, so that failures are thrown and
    # caught on every thread at once.
    shared = Expr("ln(x) + arcsin(x/1000) + x^0.5 + tg(x)")
    xs = np.linspace(-1500.0, 1500.0, 200_001)
    expected = shared.evaluate(xs)
    expected_failures = shared.failures(xs)
    assert 0 < len(expected_failures) < len(xs)

    def work(i):
        own = Expr("ln(x) + arcsin(x/1000) + x^0.5 + tg(x)")
        return shared.evaluate(xs), own.evaluate(xs[::-1])[::-1], shared.failures(xs)

    for values, own_values, failures in _run_together(work):
        np.testing.assert_array_equal(values, expected)
        np.testing.assert_array_equal(own_values, expected)
        assert failures == expected_failures


def test_array_evaluation_lets_other_threads_run():
    # While one thread evaluates a large array, the main thread goes on
    # running Python code. Were the GIL held, the main thread would stand
    # still for the whole evaluation.
    e = Expr("sin(x)^2 + cos(x)^2 + ln(x^2+1) + exp(x/1000)")
    xs = np.linspace(0.0, 1.0, 100_000)
    start = time.perf_counter()
    e.evaluate(xs)
    per_point = (time.perf_counter() - start) / len(xs)
    # Enough points for about half a second, but no more than 10 million.
    xs = np.linspace(0.0, 1.0, int(min(1e7, max(1e6, 0.5 / per_point))))

    started = threading.Event()
    span = {}

    def evaluate():
        started.set()
        begin = time.perf_counter()
        e.evaluate(xs)
        span["seconds"] = time.perf_counter() - begin

    worker = threading.Thread(target=evaluate)
    longest_pause = 0.0
    last = time.perf_counter()
    worker.start()
    started.wait()  # without the GIL released, this returns after evaluate()
    while worker.is_alive():
        now = time.perf_counter()
        longest_pause = max(longest_pause, now - last)
        last = now
    worker.join()
    assert longest_pause < span["seconds"] / 2, (longest_pause, span["seconds"])


def test_shared_expr_evaluated_with_threads_inside_each_call():
    # Each call shares its blocks among threads of its own, while other
    # Python threads evaluate the same Expr, exact and fast, and build its
    # evaluator for the first time together.
    xs = np.linspace(-4.0, 4.0, 200_001)
    texts = ["ln(x)*sin(x)^2+x/(x-3)", "exp(x)*x^3-arctg(x)"]
    alone = {(t, exact): Expr(t).evaluate(xs, exact=exact, threads=1).tobytes()
             for t in texts for exact in (True, False)}
    shared = [Expr(t) for t in texts]

    def work(i):
        e = shared[i % 2]
        exact = i % 4 < 2
        return [e.evaluate(xs, exact=exact, threads=3).tobytes() for _ in range(2)], \
            (texts[i % 2], exact)

    for values, key in _run_together(work):
        assert values == [alone[key]] * 2
