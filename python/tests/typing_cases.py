"""Calls that the type stub must type as shown, and calls that it must
refuse: test_docs.py runs mypy --strict on this file, whose unused
"type: ignore" comments are errors there, so each refused call is checked
to be refused. Not a test module: it is only type-checked."""

from typing import Any, Optional

import numpy as np
import numpy.typing as npt
from typing_extensions import assert_type

from symdiff import Expr, MathError, derivative, line_report, value

e = Expr("x^2")
grid: npt.NDArray[np.float64] = np.linspace(0.0, 1.0, 5)
single: npt.NDArray[np.float32] = grid.astype(np.float32)
complex_grid: npt.NDArray[np.complex128] = grid + 1j

assert_type(e(1.0), float)
assert_type(e(np.float64(1.0)), float)
assert_type(e(np.float32(1.0)), float)
assert_type(e(np.int64(3)), float)
assert_type(e(2), float)
assert_type(e.evaluate(grid), npt.NDArray[np.float64])
assert_type(e.evaluate(single), npt.NDArray[np.float32])
assert_type(e([1.0, 2.0]), npt.NDArray[np.float64])
assert_type(e([[1, 2], [3, 4]], threads=2), npt.NDArray[np.float64])
assert_type(e(grid, out=single), npt.NDArray[np.float32])
assert_type(e(grid, out=grid), npt.NDArray[np.float64])
assert_type(e.failures(grid), dict[int, str])
assert_type(e.derivative(2), Expr)
assert_type(Expr.from_sympy(e.to_sympy()), Expr)
assert_type(line_report("x\n", "test"), Optional[bytes])
assert_type(derivative(b"x^2"), str)
assert_type(value("x"), float)
error = MathError("m")
assert_type(error.stage, Optional[str])
reduced: Any = e.__reduce__()

e.evaluate("2")  # type: ignore[arg-type]
e.evaluate(1j)  # type: ignore[call-overload]
e.evaluate(complex_grid)  # type: ignore[arg-type]
e.evaluate(grid, out=np.empty(5, dtype=np.int64))  # type: ignore[type-var]
e.evaluate(grid, threads=2.5)  # type: ignore[call-overload]
line_report("x", "sympy")  # type: ignore[arg-type]
Expr(3)  # type: ignore[arg-type]
