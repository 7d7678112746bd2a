from typing import Optional, Union, overload

import numpy as np
import numpy.typing as npt

__version__: str

# A text is a str, or bytes taken as they are.
_Text = Union[str, bytes]

class MathError(ValueError):
    message: str
    stage: Optional[str]
    index: Optional[int]
    def __init__(
        self, message: str, stage: Optional[str] = ..., index: Optional[int] = ...
    ) -> None: ...

class Expr:
    def __init__(self, text: _Text) -> None: ...
    def derivative(self) -> Expr: ...
    # A single number gives a float; anything else, an array.
    @overload
    def evaluate(self, x: float, *, strict: bool = ...) -> float: ...  # type: ignore[misc]
    @overload
    def evaluate(
        self, x: npt.ArrayLike, *, strict: bool = ...
    ) -> npt.NDArray[np.float64]: ...
    def failures(self, xs: npt.ArrayLike) -> dict[int, str]: ...

def derivative(text: _Text) -> str: ...
def value(text: _Text) -> float: ...
