// A binary floating-point number of 320 bits, for the accurate path: the
// value (-1)^negative * 0.m * 2^exponent with m the limbs as one integer,
// most significant limb last, its top bit set unless the number is zero.
//
// Every operation truncates its result to 320 bits (an error below one unit
// in the last place, 2^-319 relative), except that additions and products
// whose exact result fits are exact. The exponent is a 64-bit integer: no
// operation overflows or underflows in the range the functions use.
#ifndef SYMDIFF_MATH_MULTI_PRECISION_H_
#define SYMDIFF_MATH_MULTI_PRECISION_H_

#include <cstdint>

namespace symdiff::math {

class MpFloat {
 public:
  static constexpr int kLimbs = 5;
  static constexpr int kBits = 64 * kLimbs;

  MpFloat() = default;  // zero

  // The double x exactly; x finite.
  static MpFloat FromDouble(double x);
  // v * 2^scale exactly.
  static MpFloat FromInteger(std::uint64_t v, std::int64_t scale = 0);
  // The integer limbs[0] + limbs[1]*2^64 + ... (count limbs) times
  // 2^scale, truncated to 320 bits.
  static MpFloat FromLimbs(const std::uint64_t* limbs, int count,
                           std::int64_t scale);

  bool IsZero() const { return limbs_[kLimbs - 1] == 0; }
  bool IsNegative() const { return negative_; }
  // For a nonzero number, the e with 2^(e-1) <= |x| < 2^e.
  std::int64_t Exponent() const { return exponent_; }
  // A double near x (within a relative 2^-52), for starting values and
  // range checks; x must lie within the range of doubles.
  double Approximate() const;
  // x rounded to the nearest double, ties to even, once: to the precision
  // of subnormals where the value is below 2^-1022, to an infinity above
  // the largest double.
  double ToDouble() const;

  MpFloat operator-() const;
  MpFloat Scaled(std::int64_t k) const;  // x * 2^k, exactly

  friend MpFloat operator+(const MpFloat& a, const MpFloat& b);
  friend MpFloat operator-(const MpFloat& a, const MpFloat& b) {
    return a + (-b);
  }
  friend MpFloat operator*(const MpFloat& a, const MpFloat& b);
  friend MpFloat operator/(const MpFloat& a, const MpFloat& b);
  MpFloat MultipliedBy(std::uint64_t k) const;
  MpFloat DividedBy(std::uint64_t k) const;  // k > 0
  MpFloat Reciprocal() const;                // x != 0
  MpFloat SquareRoot() const;                // x >= 0

  // -1, 0 or 1 as |a| is below, equal to or above |b|.
  static int CompareMagnitudes(const MpFloat& a, const MpFloat& b);

 private:
  // Shifts the limbs left until the top bit is set, with one guard limb
  // below them, then drops the guard.
  static MpFloat Normalized(const std::uint64_t* wide, int count,
                            std::int64_t exponent, bool negative);

  std::uint64_t limbs_[kLimbs] = {};
  std::int64_t exponent_ = 0;
  bool negative_ = false;
};

}  // namespace symdiff::math

#endif  // SYMDIFF_MATH_MULTI_PRECISION_H_
