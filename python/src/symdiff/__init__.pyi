from typing import Any, Callable, Literal, Optional, Sequence, TypeVar, Union, overload

import numpy as np
import numpy.typing as npt

__version__: str

_Out = TypeVar("_Out", npt.NDArray[np.float64], npt.NDArray[np.float32])

# A text is a str, or bytes taken as they are.
_Text = Union[str, bytes]

# What evaluate() reads: real numbers, alone (a float; a NumPy scalar) or
# in arrays and sequences of them; no str or complex numbers. (bytes, a
# sequence of ints to a type checker, gets through; the module refuses it.)
_RealScalar = Union[float, np.floating[Any], np.integer[Any], np.bool_]
_RealArray = npt.NDArray[Union[np.floating[Any], np.integer[Any], np.bool_]]
_RealArrayLike = Union[
    _RealArray,
    Sequence[_RealScalar],
    Sequence[Sequence[_RealScalar]],
    Sequence[_RealArray],
]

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

class Step:
    @property
    def rule(self) -> str: ...
    @property
    def part(self) -> str: ...
    @property
    def part_latex(self) -> str: ...
    @property
    def before(self) -> str: ...
    @property
    def after(self) -> str: ...
    @property
    def before_latex(self) -> str: ...
    @property
    def after_latex(self) -> str: ...
    @property
    def depth(self) -> int: ...

class Expr:
    def __init__(self, text: _Text) -> None: ...
    def derivative(self, n: int = ...) -> Expr: ...
    def steps(self) -> list[Step]: ...
    def latex(self) -> str: ...
    def tidy(self) -> str: ...
    def _repr_latex_(self) -> str: ...
    # A single number gives a float; float32 input a float32 array; a
    # masked array a masked array; any other array-like of real numbers a
    # float64 array, or `out`.
    @overload
    def evaluate(  # type: ignore[misc]
        self,
        x: _RealScalar,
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
        x: _RealArrayLike,
        *,
        strict: bool = ...,
        exact: bool = ...,
        threads: Optional[int] = ...,
        out: None = ...,
    ) -> npt.NDArray[np.float64]: ...
    # out= takes what NumPy's same_kind rule lets float64 values into: a
    # float32 or float64 array, and is returned.
    @overload
    def evaluate(
        self,
        x: Union[_RealScalar, _RealArrayLike],
        *,
        strict: bool = ...,
        exact: bool = ...,
        threads: Optional[int] = ...,
        out: _Out,
    ) -> _Out: ...
    # e(xs, ...) is e.evaluate(xs, ...).
    __call__ = evaluate
    def failures(
        self, xs: Union[_RealScalar, _RealArrayLike], *, exact: bool = ...
    ) -> dict[int, str]: ...
    # SymPy in and out; SymPy has no types, so its expressions are Any.
    def to_sympy(self) -> Any: ...
    def _sympy_(self) -> Any: ...
    @staticmethod
    def from_sympy(expr: Any, x: Any = ...) -> Expr: ...
    def __eq__(self, other: object) -> bool: ...
    def __hash__(self) -> int: ...
    def __copy__(self) -> Expr: ...
    def __deepcopy__(self, memo: object) -> Expr: ...
    def __getstate__(self) -> tuple[bytes]: ...
    def __setstate__(self, state: tuple[bytes]) -> None: ...
    def __reduce__(self) -> tuple[Callable[[bytes], Expr], tuple[bytes]]: ...

def derivative(text: _Text) -> str: ...
def value(text: _Text) -> float: ...
def line_report(line: _Text, program: Literal["symdiff", "test"] = ...) -> Optional[bytes]: ...
