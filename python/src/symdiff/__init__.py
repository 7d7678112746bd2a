"""symdiff: derivatives and values of expressions in one variable, x.

The expression library of the programs ``symdiff`` and ``test``, with the
same texts and messages::

    >>> import symdiff
    >>> symdiff.derivative("y = x^3")
    '3*x^2'
    >>> symdiff.value("cos(x)+2^3^2")
    65.0
    >>> e = symdiff.Expr("x^3 + 2*sin(x)")
    >>> str(e.derivative())
    '3*x^2+2*cos(x)'
    >>> e.evaluate([0.0, 1.0, 2.0])
    array([0.        , 2.68294197, 9.81859485])

Every failure raises MathError, a ValueError, with the library's message.
"""

from ._errors import MathError
from . import _symdiff, _sympy
from ._symdiff import Expr, Step, __version__, derivative, line_report, value

Expr.__module__ = __name__
derivative.__module__ = __name__
value.__module__ = __name__
line_report.__module__ = __name__
MathError.__module__ = __name__

# SymPy in and out; SymPy itself is imported on the first call.
Expr.to_sympy = _sympy.to_sympy
Expr._sympy_ = _sympy.to_sympy
Expr.from_sympy = staticmethod(_sympy.from_sympy)


def _expr_from_state(state):
    """The Expr of a pickle: Expr.__reduce__ names this function, with the
    bytes of the tree, for every pickle protocol."""
    return _symdiff._expr_from_state(state)

__all__ = ["Expr", "MathError", "Step", "__version__", "derivative", "line_report", "value"]
