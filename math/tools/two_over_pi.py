#!/usr/bin/env python3
"""Writes math/two_over_pi.h: the bits of 2/pi after the binary point, in
64-bit words, most significant first, for the reduction of large
trigonometric arguments.

    /usr/bin/python3 math/tools/two_over_pi.py | clang-format --assume-filename=x.h > math/two_over_pi.h
"""
import mpmath

WORDS = 40  # 2,560 bits: a double's exponent reaches 1023, and the
            # reduction keeps some 300 bits more than that window needs

mpmath.mp.prec = 64 * WORDS + 128
fraction = 2 / mpmath.pi  # 0.6366..., no whole part
bits = int(mpmath.floor(fraction * mpmath.mpf(2) ** (64 * WORDS)))
words = [(bits >> (64 * (WORDS - 1 - i))) & (2**64 - 1) for i in range(WORDS)]

print("// The bits of 2/pi after the binary point, 64 a word, most significant")
print("// first: 2/pi = 0.w0 w1 w2 ... in binary. Written by")
print("// math/tools/two_over_pi.py; do not edit.")
print("#ifndef SYMDIFF_MATH_TWO_OVER_PI_H_")
print("#define SYMDIFF_MATH_TWO_OVER_PI_H_")
print()
print("#include <cstdint>")
print()
print("namespace symdiff::math {")
print()
print(f"inline constexpr int kTwoOverPiWords = {WORDS};")
print("inline constexpr std::uint64_t kTwoOverPiBits[kTwoOverPiWords] = {")
for i in range(0, WORDS, 2):
    line = ", ".join(f"0x{w:016X}" for w in words[i:i + 2])
    print(f"    {line},")
print("};")
print()
print("}  // namespace symdiff::math")
print()
print("#endif  // SYMDIFF_MATH_TWO_OVER_PI_H_")
