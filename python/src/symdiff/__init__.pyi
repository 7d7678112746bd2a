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
    hint: Optional[str]
    def __init__(
        self,
        message: str,
        stage: Optional[str] = ...,
        index: Optional[int] = ...,
        hint: Optional[str] = ...,
    ) -> None: ...

class Expr:
    def __init__(self, text: _Text) -> None: ...
    def derivative(self, n: int = ...) -> Expr: ...
    def latex(self) -> str: ...
    def tidy(self) -> str: ...
    def _repr_latex_(self) -> str: ...
    # A single number gives a float; float32 input a float32 array; a
    # masked array a masked array; any other array-like of real numbers a
    # float64 array, or `out`.
    @overload
    def evaluate(  # type: ignore[misc]
        self,
        x: float,
        *,
        strict: bool = ...,
        exact: bool = ...,
        threads: Optional[int] = ...,
        out: None = ...,
    ) -> float: ...
    @overload
    def evaluate(  # type: ignore[misc]
        self,
        x: np.ma.MaskedArray,
        *,
        strict: bool = ...,
        exact: bool = ...,
        threads: Optional[int] = ...,
        out: None = ...,
    ) -> np.ma.MaskedArray: ...
    @overload
    def evaluate(  # type: ignore[misc]
        self,
        x: npt.NDArray[np.float32],
        *,
        strict: bool = ...,
        exact: bool = ...,
        threads: Optional[int] = ...,
        out: None = ...,
    ) -> npt.NDArray[np.float32]: ...
    @overload
    def evaluate(
        self,
        x: npt.ArrayLike,
        *,
        strict: bool = ...,
        exact: bool = ...,
        threads: Optional[int] = ...,
        out: Optional[npt.NDArray[np.float64]] = ...,
    ) -> npt.NDArray[np.float64]: ...
    # e(xs, ...) is e.evaluate(xs, ...).
    __call__ = evaluate
    def failures(self, xs: npt.ArrayLike, *, exact: bool = ...) -> dict[int, str]: ...
    def __eq__(self, other: object) -> bool: ...
    def __hash__(self) -> int: ...
    def __copy__(self) -> Expr: ...
    def __deepcopy__(self, memo: object) -> Expr: ...
    def __getstate__(self) -> tuple[bytes]: ...
    def __setstate__(self, state: tuple[bytes]) -> None: ...

def derivative(text: _Text) -> str: ...
def value(text: _Text) -> float: ...
def line_report(line: _Text, program: str = ...) -> Optional[bytes]: ...
