"""SymPy in and out: Expr.to_sympy(), Expr.from_sympy() and Expr._sympy_.

SymPy is imported when one of them is first called, so the package works
without it.

Out: every node of the tree becomes SymPy's own: a whole number an Integer,
a number that is a fraction with a denominator of at most 1024 (0.5, 0.25,
1.5: exactly the double) a Rational, any other number the Float of its
double (53 bits, so that float() gives the double back), the functions
SymPy's (tg is tan, arctg atan, ln log, lg log(., 10), abs Abs). The
library holds e and pi as 2.718281828 and 3.141592654 once it has read them,
so they come out as Floats of those values, not as E and pi.

In: E and pi become the doubles nearest them (math.e, math.pi), closer to
SymPy's exact constants than the library's own e and pi; Integers and
Rationals are written as they are ((1/3), x^(1/2) for sqrt(x)), Floats with
every digit of their double. Anything the grammar has no word for (a second
symbol, I, gamma, a relation...) raises ValueError naming it.
"""

import importlib
import math


def _import_sympy():
    try:
        import sympy
    except ImportError as error:
        raise ImportError(
            "Expr.to_sympy() and Expr.from_sympy() need SymPy, which is not "
            "installed (Debian: apt-get install python3-sympy)"
        ) from error
    return sympy


# The library's functions by SymPy's, and back.
_FUNCTIONS_OUT = {
    "sin": "sin", "cos": "cos", "tg": "tan", "arcsin": "asin", "arccos": "acos",
    "arctg": "atan", "ln": "log", "exp": "exp", "abs": "Abs",
}
_FUNCTIONS_IN = {"sin": "sin", "cos": "cos", "tan": "tg", "asin": "arcsin",
                 "acos": "arccos", "atan": "arctg", "log": "ln", "exp": "exp",
                 "Abs": "abs"}


def _number_out(sympy, value):
    if math.isnan(value):
        return sympy.nan
    if math.isinf(value):
        return sympy.oo if value > 0 else -sympy.oo
    numerator, denominator = value.as_integer_ratio()
    if denominator == 1:
        return sympy.Integer(numerator)
    if denominator <= 1024:
        return sympy.Rational(numerator, denominator)
    return sympy.Float(value)


def to_sympy(self):
    """The expression as a SymPy expression in the symbol x (Symbol("x")).

    Whole numbers and small fractions are exact (x^0.5 is sqrt(x)), other
    numbers are Floats of their double; e and pi, held by the library as
    2.718281828 and 3.141592654, are Floats of those values. sympy.sympify(e)
    gives the same.

    >>> Expr("x^3*tg(x)+x^0.5").to_sympy()
    sqrt(x) + x**3*tan(x)
    """
    sympy = _import_sympy()
    x = sympy.Symbol("x")
    functions = {name: getattr(sympy, theirs) for name, theirs in _FUNCTIONS_OUT.items()}

    def out(node):
        if isinstance(node, float):
            return _number_out(sympy, node)
        if isinstance(node, str):
            return x
        if len(node) == 2:
            name, argument = node
            if name == "lg":
                return sympy.log(out(argument), 10)
            return functions[name](out(argument))
        symbol, left, right = node
        a, b = out(left), out(right)
        if symbol == "+":
            return a + b
        if symbol == "-":
            return a - b
        if symbol == "*":
            return a * b
        if symbol == "/":
            return a / b
        return a**b

    return out(self._tree())


class _Builder:
    """The tree of a SymPy expression, node by node: sums and products as
    chains of two operands, a negative term as a subtraction, a negative
    power as a division."""

    def __init__(self, sympy, variable):
        self.sympy = sympy
        self.variable = variable
        self.inverse_log10 = 1 / sympy.log(10)

    def refuse(self, node, what):
        raise ValueError(f"from_sympy: {node} is outside the grammar of an Expr ({what})")

    def tree(self, node):
        sympy = self.sympy
        if node == self.variable:
            return "x"
        if node.is_Symbol:
            self.refuse(node, "a second symbol")
        if node.is_Number:
            return self.number(node)
        if node is sympy.E:
            return math.e
        if node is sympy.pi:
            return math.pi
        if node.is_Add:
            return self.add(node)
        if node.is_Mul:
            return self.mul(node)
        if node.is_Pow:
            return self.power(node.base, node.exp)
        if isinstance(node, sympy.Function):
            name = _FUNCTIONS_IN.get(type(node).__name__)
            if name is None or len(node.args) != 1:
                self.refuse(node, f"the function {type(node).__name__}")
            return (name, self.tree(node.args[0]))
        if node.is_number and node.is_extended_real is False:
            self.refuse(node, "a complex number")
        self.refuse(node, type(node).__name__)

    def number(self, node):
        if node.is_extended_real is False or node is self.sympy.nan:
            self.refuse(node, "no real number")
        return float(node)

    def add(self, node):
        # SymPy's order, the subtracted terms after the others.
        terms = node.as_ordered_terms()
        terms = [term for term in terms if not term.could_extract_minus_sign()] + [
            term for term in terms if term.could_extract_minus_sign()]
        result = None
        for term in terms:
            if term.could_extract_minus_sign():
                result = ("-", 0.0 if result is None else result, self.tree(-term))
            else:
                result = self.tree(term) if result is None else ("+", result, self.tree(term))
        return result

    def mul(self, node):
        coefficient, factors = node.as_coeff_mul()
        if coefficient.is_negative:
            return ("-", 0.0, self.tree(-node))
        above, below = [], []
        if coefficient != 1:
            above.append(self.number(coefficient))
        factors = list(factors)
        logs = [f for f in factors if isinstance(f, self.sympy.log)]
        # log(y)/log(10), which log(y, 10) gives, is lg(y).
        if self.inverse_log10 in factors and logs:
            factors.remove(self.inverse_log10)
            factors.remove(logs[0])
            above.append(("lg", self.tree(logs[0].args[0])))
        for factor in factors:
            if factor.is_Pow and factor.exp.is_Rational and factor.exp.is_negative:
                below.append(self.power(factor.base, -factor.exp))
            else:
                above.append(self.tree(factor))
        result = _chain("*", above) if above else 1.0
        return ("/", result, _chain("*", below)) if below else result

    def power(self, base, exponent):
        if exponent == 1:
            return self.tree(base)
        if exponent.is_Rational and exponent.is_negative:
            return ("/", 1.0, self.power(base, -exponent))
        return ("^", self.tree(base), self.tree(exponent))


def _chain(symbol, operands):
    result = operands[0]
    for operand in operands[1:]:
        result = (symbol, result, operand)
    return result


def from_sympy(expr, x=None):
    """The Expr of a SymPy expression in one symbol.

    The variable is `x` when given, else the one free symbol of `expr`,
    whatever its name. tan is tg, atan arctg, log ln, log(y, 10) lg, Abs
    abs; sqrt and rational powers are written as powers; E and pi become
    the doubles nearest them. A construct the grammar lacks (a second
    symbol, I, gamma, a relation, ...) raises ValueError naming it.

    >>> import sympy
    >>> t = sympy.Symbol("t")
    >>> str(Expr.from_sympy(sympy.sqrt(t) + sympy.log(t, 10)))
    'x^0.5+lg(x)'
    """
    # The compiled module, imported as the package's __init__ has done.
    compiled = importlib.import_module(__package__ + "._symdiff")
    sympy = _import_sympy()
    try:
        node = sympy.sympify(expr, strict=True)
    except sympy.SympifyError as error:
        raise TypeError(
            f"from_sympy() takes a SymPy expression, not {type(expr).__name__}") from error
    if not isinstance(node, sympy.Expr):
        raise ValueError(
            f"from_sympy: {node} is outside the grammar of an Expr ({type(node).__name__})")
    symbols = sorted(node.free_symbols, key=str)
    if x is not None:
        others = [s for s in symbols if s != x]
        variable = x
    else:
        others = symbols[1:]
        variable = symbols[0] if symbols else None
    if others:
        names = ", ".join(str(s) for s in ([variable] if variable is not None else []) + others)
        raise ValueError(
            f"from_sympy: {node} has the symbols {names}; an Expr has one variable, x")
    return compiled._expr_from_tree(_Builder(sympy, variable).tree(node))
