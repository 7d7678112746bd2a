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
from ._symdiff import Expr, Step, __version__, derivative, line_report, value

Expr.__module__ = __name__
derivative.__module__ = __name__
value.__module__ = __name__
line_report.__module__ = __name__
MathError.__module__ = __name__

__all__ = ["Expr", "MathError", "Step", "__version__", "derivative", "line_report", "value"]
