"""Running out of memory: MemoryError, and the thread's later results are
those of a fresh thread. An Expr that was never initialized is a TypeError."""

import os
import subprocess
import sys
import textwrap

import pytest

from symdiff import Expr


@pytest.mark.parametrize(
    "call",
    [str, repr, Expr.derivative, lambda e: e.evaluate(1.0),
     lambda e: e.failures([1.0])],
)
def test_uninitialized_expr_is_a_type_error(call):
    with pytest.raises(TypeError, match="not initialized"):
        call(Expr.__new__(Expr))


# Run in a process of its own: it lowers the address-space limit step by step
# until the big derivative fits, on a fresh thread each time, and after every
# MemoryError checks the same thread's results against a fresh thread's.
_SWEEP = textwrap.dedent(
    r"""
    import resource, threading, symdiff

    BIG = "lg(" * 60 + "x" + ")" * 60
    CHECKS = ["1+2", "x+2", "x+1", "sin(x)^2*ln(x+1)/(x-2)", "x^x+lg(x)", BIG]

    def attempt(call, line):
        try:
            return repr(call(line))
        except symdiff.MathError as error:
            return "MathError: " + str(error)

    def results():
        out = []
        for line in CHECKS:
            for call in (symdiff.derivative, symdiff.value,
                         lambda text: str(symdiff.Expr(text))):
                out.append(attempt(call, line))
        return out

    def on_thread(body):
        box = []
        thread = threading.Thread(target=lambda: box.append(body()))
        thread.start()
        thread.join()
        return box[0]

    def mapped():
        with open("/proc/self/statm") as statm:
            return int(statm.read().split()[0]) * resource.getpagesize()

    expected = on_thread(results)
    soft, hard = resource.getrlimit(resource.RLIMIT_AS)
    failures = 0
    for step in range(64):
        def run():
            global failures
            limit = mapped() + step * 65536
            resource.setrlimit(resource.RLIMIT_AS, (limit, hard))
            try:
                symdiff.derivative(BIG)
                done = True
            except MemoryError:
                done = False
            finally:
                resource.setrlimit(resource.RLIMIT_AS, (soft, hard))
            if not done:
                failures += 1
                assert results() == expected, step
            return done
        if on_thread(run):
            break
    assert failures > 0, "no allocation failed"
    print("ok", failures)
    """
)


@pytest.mark.skipif(not sys.platform.startswith("linux"), reason="Linux limits")
def test_memory_error_then_fresh_results():
    # Large blocks mapped on their own and returned at once, so that each
    # one the library allocates meets the limit.
    environment = dict(
        os.environ, MALLOC_ARENA_MAX="1", MALLOC_MMAP_THRESHOLD_="16384",
        MALLOC_TRIM_THRESHOLD_="0",
    )
    done = subprocess.run(
        [sys.executable, "-c", _SWEEP], capture_output=True, text=True,
        timeout=300, env=environment,
    )
    assert done.returncode == 0, done.stderr
    assert done.stdout.startswith("ok")
