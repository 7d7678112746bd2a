"""The error type of symdiff, kept apart so that the compiled module can raise it."""

from typing import Optional


class MathError(ValueError):
    """A failure of the expression library, with its exact message.

    ``str(error)`` and ``error.message`` are the message that the programs
    print, such as ``"Exception: illegal syntax"`` or
    ``"ln(x): x must be in (0;+~)"``.

    ``error.stage`` says what failed: ``"parse"`` (the text; ``symdiff`` and
    ``test`` print ``"Error MESSAGE"``), ``"differentiate"`` (``symdiff``
    prints ``"Derivative cannot be found. MESSAGE"``) or ``"evaluate"``
    (``test`` prints ``"Error MESSAGE"``).

    ``error.index`` is the flat index of the failing point when
    ``Expr.evaluate(xs, strict=True)`` raised it, else None.

    ``error.hint`` says, for a text that does not parse, what was probably
    meant (``"write x^0.5 for sqrt(x)"``), or is None.
    """

    def __init__(
        self,
        message: str,
        stage: Optional[str] = None,
        index: Optional[int] = None,
        hint: Optional[str] = None,
    ) -> None:
        super().__init__(message)
        self.message = message
        self.stage = stage
        self.index = index
        self.hint = hint

    def __reduce__(self):
        return (type(self), (self.message, self.stage, self.index, self.hint))
