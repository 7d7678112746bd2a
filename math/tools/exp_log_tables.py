#!/usr/bin/env python3
"""Writes math/exp_log_tables.h: the tables of exp, log, log10 and pow.

    /usr/bin/python3 math/tools/exp_log_tables.py | clang-format --assume-filename=x.h > math/exp_log_tables.h

exp: 2^(j/256) for j = 0..255 as hi + lo, hi the value rounded to 22
significant bits (so that hi times a reduced argument of 31 bits is exact)
and lo the double nearest to what remains.

log: for i = 0..256 the mantissa m in [1, 2) nearest to 1 + i/256 is
reduced by a factor c_i near its inverse (for i >= 106, where m is past
sqrt(2), the argument is taken as m/2 times 2 and c_i is near 2/(1 + i/256)).
c_i keeps 20 significant bits, so that m * c_i is exact as a double-double
after one split of m, and c_0 = c_256 = 1, so that near 1 nothing is
subtracted. -log(c_i) is given as hi + lo, hi a multiple of 2^-42, so that
e*ln2_hi + hi is exact for every binary exponent e.
"""
import mpmath

mpmath.mp.prec = 300

EXP_N = 256
LOG_N = 256
LOG_HALF_FROM = 106  # (sqrt(2) - 1) * 256 = 106.04
C_BITS = 20
EXP_HI_BITS = 22
HI_QUANTUM = mpmath.mpf(2) ** -42


def nearest_double(v):
    """The double nearest to v (ties to even), as an mpf."""
    if v == 0:
        return mpmath.mpf(0)
    m, e = mpmath.frexp(v)  # v = m * 2^e, 0.5 <= |m| < 1
    scaled = m * 2**53
    n = int(mpmath.nint(scaled))  # mpmath's nint rounds ties to even
    return mpmath.ldexp(mpmath.mpf(n), int(e) - 53)


def round_bits(v, bits):
    m, e = mpmath.frexp(v)
    n = int(mpmath.nint(m * 2**bits))
    return mpmath.ldexp(mpmath.mpf(n), int(e) - bits)


def hexd(v):
    return float(v).hex() if v != 0 else "0x0p+0"


def exp_table():
    rows = []
    for j in range(EXP_N):
        v = mpmath.power(2, mpmath.mpf(j) / EXP_N)
        hi = round_bits(v, EXP_HI_BITS)
        lo = nearest_double(v - hi)
        rows.append((hi, lo))
    return rows


def log_table():
    rows = []
    for i in range(LOG_N + 1):
        centre = 1 + mpmath.mpf(i) / LOG_N
        if i == 0 or i == LOG_N:
            c = mpmath.mpf(1)
        elif i < LOG_HALF_FROM:
            c = round_bits(1 / centre, C_BITS)
        else:
            c = round_bits(2 / centre, C_BITS)
        minus_log_c = -mpmath.log(c)
        hi = mpmath.nint(minus_log_c / HI_QUANTUM) * HI_QUANTUM
        lo = nearest_double(minus_log_c - hi)
        rows.append((c, hi, lo))
    return rows


def split_constant(v, bits):
    """v as a sum of doubles: the first ones of `bits` significant bits."""
    parts = []
    rest = v
    for b in bits:
        p = round_bits(rest, b) if b < 53 else nearest_double(rest)
        parts.append(p)
        rest -= p
    return parts


def main():
    ln2 = mpmath.log(2)
    print("// The tables of exp, log, log10 and pow. Written by")
    print("// math/tools/exp_log_tables.py; do not edit.")
    print("#ifndef SYMDIFF_MATH_EXP_LOG_TABLES_H_")
    print("#define SYMDIFF_MATH_EXP_LOG_TABLES_H_")
    print()
    print("namespace symdiff::math::exp_log {")
    print()
    # ln2/256 in two parts, the first of 34 bits: k times it is exact for
    # |k| < 2^19.
    c1, c2 = split_constant(ln2 / EXP_N, [34, 53])
    print("// ln(2)/256 = kLn2By256[0] + kLn2By256[1] within 2^-96 of it, the first")
    print("// of 34 significant bits.")
    print(f"inline constexpr double kLn2By256[2] = {{{hexd(c1)}, {hexd(c2)}}};")
    print(f"inline constexpr double kInvLn2By256 = {hexd(nearest_double(EXP_N / ln2))};")
    # ln2 as hi (42 bits, a multiple of 2^-42) + lo.
    l_hi = mpmath.nint(ln2 / HI_QUANTUM) * HI_QUANTUM
    l_lo = nearest_double(ln2 - l_hi)
    print("// ln(2) = kLn2Hi + kLn2Lo, kLn2Hi a multiple of 2^-42.")
    print(f"inline constexpr double kLn2Hi = {hexd(l_hi)};")
    print(f"inline constexpr double kLn2Lo = {hexd(l_lo)};")
    inv_ln10 = 1 / mpmath.log(10)
    i_hi = nearest_double(inv_ln10)
    i_lo = nearest_double(inv_ln10 - i_hi)
    print("// 1/ln(10) = kInvLn10Hi + kInvLn10Lo.")
    print(f"inline constexpr double kInvLn10Hi = {hexd(i_hi)};")
    print(f"inline constexpr double kInvLn10Lo = {hexd(i_lo)};")
    print()
    print(f"inline constexpr int kExpTableSize = {EXP_N};")
    print("// 2^(j/256) = kExpTable[j][0] + kExpTable[j][1], the first of 22 bits.")
    print("inline constexpr double kExpTable[kExpTableSize][2] = {")
    for hi, lo in exp_table():
        print(f"    {{{hexd(hi)}, {hexd(lo)}}},")
    print("};")
    print()
    print(f"inline constexpr int kLogTableSize = {LOG_N + 1};")
    print(f"inline constexpr int kLogHalfFrom = {LOG_HALF_FROM};")
    print("// {c_i, -log(c_i) hi, -log(c_i) lo}.")
    print("inline constexpr double kLogTable[kLogTableSize][3] = {")
    for c, hi, lo in log_table():
        print(f"    {{{hexd(c)}, {hexd(hi)}, {hexd(lo)}}},")
    print("};")
    print()
    print("}  // namespace symdiff::math::exp_log")
    print()
    print("#endif  // SYMDIFF_MATH_EXP_LOG_TABLES_H_")


main()
