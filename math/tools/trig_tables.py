#!/usr/bin/env python3
"""Writes math/trig_tables.h: the constants and tables of the trigonometric
functions and their inverses, each value the nearest double-double to the
exact one (computed here with 320 bits).

    /usr/bin/python3 math/tools/trig_tables.py | clang-format --assume-filename=x.h > math/trig_tables.h
"""
import mpmath

mpmath.mp.prec = 320

SINCOS_STEP = 256  # sin and cos at j/256: the rest of the argument is below 2^-9
SINCOS_LIMIT = 205  # |j| up to 205: pi/4 is 201.06/256, with room for a quotient off by one
ATAN_STEP = 256  # Taylor series of atan at j/256 on [0, 1]: |h| <= 2^-9
ATAN_POINTS = ATAN_STEP + 1
ASIN_STEP = 256  # Taylor series of asin at j/256 on [0, 0.7]: |h| <= 2^-9
ASIN_POINTS = 181  # j up to 180: 0.7 is 179.2/256
TAYLOR_DEGREE = 9  # the terms of degree 10 and more are below 2^-78


def nearest(value, bits):
    """value rounded to the nearest number of `bits` significant bits."""
    if value == 0:
        return mpmath.mpf(0)
    exponent = int(mpmath.floor(mpmath.log(abs(value), 2)))
    scale = mpmath.mpf(2) ** (bits - 1 - exponent)
    return mpmath.nint(value * scale) / scale


def hexfloat(value):
    return float(value).hex()


def double_double(value):
    hi = nearest(value, 53)
    lo = nearest(value - hi, 53)
    # The doubles must be the exact binary values printed.
    assert mpmath.mpf(float(hi)) == hi and mpmath.mpf(float(lo)) == lo
    return hi, lo


def taylor_table(out, name, function, step, points):
    """The Taylor series of `function` at c = j/step to degree TAYLOR_DEGREE,
    checked to leave out less than 2^-78 of the result for |h| <= 1/(2 step)."""
    out.append(f"inline constexpr int k{name}Step = {step};")
    out.append(f"inline constexpr int k{name}Points = {points};")
    out.append(f"// {name.lower()}(c + h) = A + B h + a2 h^2 + ... + a9 h^9 at c = j/{step},")
    out.append(f"// |h| <= 1/{2 * step}: {{A hi, A lo, B head of 27 bits, B rest, a2, ..., a9}}.")
    out.append(f"inline constexpr double k{name}[k{name}Points][{4 + TAYLOR_DEGREE - 1}] = {{")
    h = 1 / mpmath.mpf(2 * step) * (1 + mpmath.mpf(2) ** -20)
    for j in range(points):
        c = mpmath.mpf(j) / step
        coefficients = mpmath.taylor(function, c, TAYLOR_DEGREE + 6)
        low = abs(function(c - h)) if j > 0 else h * (1 - h)  # the least result
        dropped = sum(abs(a) * h**k for k, a in enumerate(coefficients)
                      if k > TAYLOR_DEGREE)
        assert dropped < low * mpmath.mpf(2) ** -78, (name, j, dropped / low)
        a_hi, a_lo = double_double(coefficients[0])
        b_head = nearest(coefficients[1], 27)
        b_rest = nearest(coefficients[1] - b_head, 53)
        row = [a_hi, a_lo, b_head, b_rest] + [
            nearest(a, 53) for a in coefficients[2:TAYLOR_DEGREE + 1]]
        out.append("    {" + ", ".join(hexfloat(v) for v in row) + "},")
    out.append("};")
    out.append("")


def main():
    half_pi = mpmath.pi / 2
    # pi/2 in pieces of 33, 33, 33 and 53 bits: a whole k below 2^20 times
    # one of the first three is exact.
    pieces = []
    rest = half_pi
    for bits in (33, 33, 33, 53):
        piece = nearest(rest, bits)
        pieces.append(piece)
        rest -= piece
    assert abs(rest) < mpmath.mpf(2) ** -150

    out = []
    out.append("// Constants and tables of sin, cos, tan, asin, acos and atan: each")
    out.append("// value the nearest double or double-double (hi + lo) to the exact one.")
    out.append("// Written by math/tools/trig_tables.py; do not edit.")
    out.append("#ifndef SYMDIFF_MATH_TRIG_TABLES_H_")
    out.append("#define SYMDIFF_MATH_TRIG_TABLES_H_")
    out.append("")
    out.append("namespace symdiff::math::trig_tables {")
    out.append("")
    out.append(f"inline constexpr double kTwoOverPi = {hexfloat(2 / mpmath.pi)};")
    hi, lo = double_double(half_pi)
    out.append(f"inline constexpr double kHalfPiHi = {hexfloat(hi)};")
    out.append(f"inline constexpr double kHalfPiLo = {hexfloat(lo)};")
    hi, lo = double_double(mpmath.pi)
    out.append(f"inline constexpr double kPiHi = {hexfloat(hi)};")
    out.append(f"inline constexpr double kPiLo = {hexfloat(lo)};")
    out.append("// pi/2 = kHalfPi1 + kHalfPi2 + kHalfPi3 + kHalfPi4 + (below 2^-150); the")
    out.append("// first three have 33 significant bits.")
    for i, piece in enumerate(pieces):
        out.append(f"inline constexpr double kHalfPi{i + 1} = {hexfloat(piece)};")
    out.append("")
    out.append(f"inline constexpr int kSinCosStep = {SINCOS_STEP};")
    out.append(f"inline constexpr int kSinCosLimit = {SINCOS_LIMIT};")
    out.append("// sin c, cos c and -sin c at c = j/256, j = -kSinCosLimit .. kSinCosLimit")
    out.append("// (row j + kSinCosLimit), each as a head of 27 significant bits (whose")
    out.append("// product with a 26-bit double is exact) and the nearest double to the")
    out.append("// rest: {sin head, sin rest, cos head, cos rest, -sin head, -sin rest}.")
    out.append("inline constexpr double kSinCos[2 * kSinCosLimit + 1][6] = {")
    for j in range(-SINCOS_LIMIT, SINCOS_LIMIT + 1):
        c = mpmath.mpf(j) / SINCOS_STEP
        row = []
        for value in (mpmath.sin(c), mpmath.cos(c)):
            head = nearest(value, 27)
            rest = nearest(value - head, 53)
            assert mpmath.mpf(float(head)) == head and mpmath.mpf(float(rest)) == rest
            row += [head, rest]
        row += [-row[0], -row[1]]
        out.append("    {" + ", ".join(hexfloat(v) for v in row) + "},")
    out.append("};")
    out.append("")
    taylor_table(out, "Asin", mpmath.asin, ASIN_STEP, ASIN_POINTS)
    taylor_table(out, "Atan", mpmath.atan, ATAN_STEP, ATAN_POINTS)
    out.append("}  // namespace symdiff::math::trig_tables")
    out.append("")
    out.append("#endif  // SYMDIFF_MATH_TRIG_TABLES_H_")
    print("\n".join(out))


main()
