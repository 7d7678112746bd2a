/*
 * Implements arithmetic on 320-bit floating-point values by working on wider integer arrays and
 * normalizing them at the end. Conversions into the format, sums, products and quotients by an
 * integer all finish in Normalized, which restores the set top bit that comparison, the zero test
 * and the rounding to double rely on. Reciprocal and SquareRoot start from a double estimate and
 * refine it with the sums and products defined here, and general division multiplies by a
 * reciprocal. Values are immutable to callers and no state is shared, so calls can come in any
 * order.
 */
#include "multi_precision.h"

#include <cmath>
#include <cstring>

namespace symdiff::math {
namespace {

// Holds a limb product plus two more limbs without overflow: (2^64 - 1)^2 + 2 (2^64 - 1) = 2^128 -
// 1.
__extension__ typedef unsigned __int128 Wide;

constexpr int kLimbs = MpFloat::kLimbs;

// The 64 bits [offset, offset + 64) of the integer held in count limbs,
// least significant first; bits outside the integer are zero.
std::uint64_t BitsAt(const std::uint64_t* limbs, int count,
                     std::int64_t offset) {
  const auto limb_at = [&](std::int64_t i) -> std::uint64_t {
    return i >= 0 && i < count ? limbs[i] : 0;
  };
  // Rounds toward minus infinity, where plain division would round toward zero, so that shift
  // stays in 0..63. For offset -1, word is -1 and shift 63: the result is limb 0 moved up one bit
  // with a zero below it.
  const std::int64_t word = offset >= 0 ? offset / 64 : -((-offset + 63) / 64);
  const int shift = static_cast<int>(offset - word * 64);
  // A separate case because the shift by 64 - shift would be by 64, which is undefined for a
  // 64-bit operand.
  if (shift == 0) return limb_at(word);
  return (limb_at(word) >> shift) | (limb_at(word + 1) << (64 - shift));
}

// The builtin is undefined for zero, so v must be nonzero.
int LeadingZeros(std::uint64_t v) { return __builtin_clzll(v); }

}  // namespace

// Takes the value 0.wide * 2^exponent, with the binary point above limb count - 1. For the integer
// 1 in one limb with exponent 64, shift is 63, the top limb becomes 2^63 and the exponent 1, which
// reads 0.5 * 2^1. When count is below kLimbs, the offsets go negative and BitsAt fills the low
// limbs with zeros.
MpFloat MpFloat::Normalized(const std::uint64_t* wide, int count,
                            std::int64_t exponent, bool negative) {
  int top = count - 1;
  while (top >= 0 && wide[top] == 0) --top;
  MpFloat r;
  // Zero has a single form, exponent 0 and no sign, whatever the arguments were.
  if (top < 0) return r;
  const std::int64_t shift =
      static_cast<std::int64_t>(count - 1 - top) * 64 + LeadingZeros(wide[top]);
  // Limb i of the result is the 64 bits of (wide << shift) at 64 * (count -
  // kLimbs + i).
  for (int i = 0; i < kLimbs; ++i) {
    r.limbs_[i] =
        BitsAt(wide, count,
               static_cast<std::int64_t>(count - kLimbs + i) * 64 - shift);
  }
  r.exponent_ = exponent - shift;
  r.negative_ = negative;
  return r;
}

MpFloat MpFloat::FromLimbs(const std::uint64_t* limbs, int count,
                           std::int64_t scale) {
  return Normalized(limbs, count, scale + 64 * static_cast<std::int64_t>(count),
                    false);
}

MpFloat MpFloat::FromInteger(std::uint64_t v, std::int64_t scale) {
  return FromLimbs(&v, 1, scale);
}

MpFloat MpFloat::FromDouble(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  std::int64_t scale = -1074;
  // A zero exponent field means a subnormal or zero, which has no implicit leading bit. Otherwise
  // 1075 is the bias 1023 plus the 52 fraction bits: 1.0 has biased 1023 and becomes 2^52 * 2^-52.
  if (biased != 0) {
    mantissa |= std::uint64_t{1} << 52;
    scale = biased - 1075;
  }
  MpFloat r = FromInteger(mantissa, scale);
  r.negative_ = (bits >> 63) != 0 && !r.IsZero();
  return r;
}

double MpFloat::Approximate() const {
  if (IsZero()) return 0.0;
  const double top = static_cast<double>(limbs_[kLimbs - 1]);
  const double v = std::ldexp(top, static_cast<int>(exponent_ - 64));
  return negative_ ? -v : v;
}

double MpFloat::ToDouble() const {
  const std::uint64_t sign = negative_ ? std::uint64_t{1} << 63 : 0;
  std::uint64_t bits = 0;
  const std::int64_t e = exponent_ - 1;  // 2^e <= |x| < 2^(e+1)
  const std::uint64_t top = limbs_[kLimbs - 1];
  bool rest_nonzero = false;
  for (int i = 0; i < kLimbs - 1; ++i) rest_nonzero |= limbs_[i] != 0;
  // Zero has to be tested first: its exponent_ of 0 gives e = -1, which would pass for an ordinary
  // value. Below 2^-1075 a value is under half the smallest subnormal.
  if (IsZero() || e < -1075) {
    bits = 0;
  } else if (e > 1023) {
    bits = std::uint64_t{0x7FF} << 52;
  } else if (e == -1075) {
    // Between 2^-1075 and 2^-1074: half the smallest subnormal rounds to
    // even, that is to zero; anything above it to the smallest subnormal.
    bits = (top == std::uint64_t{1} << 63 && !rest_nonzero) ? 0 : 1;
  } else {
    // Subnormals lose one bit for each binade: 52 bits at e = -1023, down to 1 at e = -1074.
    // Precision thus stays in 1..53, which keeps the shifts below within 10..63.
    const int precision = e >= -1022 ? 53 : static_cast<int>(1075 + e);
    std::uint64_t m = top >> (64 - precision);
    const bool round = ((top >> (63 - precision)) & 1) != 0;
    const bool sticky =
        (top & ((std::uint64_t{1} << (63 - precision)) - 1)) != 0 ||
        rest_nonzero;
    if (round && (sticky || (m & 1) != 0)) ++m;
    if (precision < 53) {
      bits = m;  // a subnormal, or 2^-1022 if the rounding carried
    } else {
      // A carry to 2^53 steps into the next binade, or to infinity.
      bits = (static_cast<std::uint64_t>(e + 1023) << 52) +
             (m - (std::uint64_t{1} << 52));
    }
  }
  bits |= sign;
  double r;
  std::memcpy(&r, &bits, sizeof r);
  return r;
}

MpFloat MpFloat::operator-() const {
  MpFloat r = *this;
  // Keeps zero unsigned, so negating it changes nothing.
  r.negative_ = !negative_ && !IsZero();
  return r;
}

MpFloat MpFloat::Scaled(std::int64_t k) const {
  MpFloat r = *this;
  if (!IsZero()) r.exponent_ += k;
  return r;
}

int MpFloat::CompareMagnitudes(const MpFloat& a, const MpFloat& b) {
  if (a.IsZero() || b.IsZero()) {
    return a.IsZero() ? (b.IsZero() ? 0 : -1) : 1;
  }
  // Exponents decide first only because both mantissas have their top bit set.
  if (a.exponent_ != b.exponent_) return a.exponent_ < b.exponent_ ? -1 : 1;
  for (int i = kLimbs - 1; i >= 0; --i) {
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
  }
  return 0;
}

MpFloat operator+(const MpFloat& a, const MpFloat& b) {
  if (a.IsZero()) return b;
  if (b.IsZero()) return a;
  // With the larger magnitude first, the subtraction below ends without a borrow and the result
  // takes big's sign. Equal magnitudes of opposite sign leave all limbs zero, which Normalized
  // turns into plain zero.
  const bool a_larger = MpFloat::CompareMagnitudes(a, b) >= 0;
  const MpFloat& big = a_larger ? a : b;
  const MpFloat& small = a_larger ? b : a;
  const std::int64_t distance = big.exponent_ - small.exponent_;
  // Past this distance the smaller operand lies wholly below the two guard limbs, so y would be
  // all zeros.
  if (distance > MpFloat::kBits + 128) return big;
  // Two guard limbs below the larger operand's limbs and one carry limb
  // above them: wide = 0.w * 2^(big.exponent_ + 64).
  constexpr int kWide = kLimbs + 3;
  std::uint64_t x[kWide] = {};
  std::uint64_t y[kWide] = {};
  for (int i = 0; i < kLimbs; ++i) x[i + 2] = big.limbs_[i];
  // Lines small up with x: at distance 0 its limb 0 lands in y[2], and larger distances move it
  // down. The top limb of y stays zero to leave room for the carry.
  for (int i = 0; i < kWide - 1; ++i) {
    y[i] = BitsAt(small.limbs_, kLimbs,
                  static_cast<std::int64_t>(i - 2) * 64 + distance);
  }
  std::uint64_t w[kWide];
  if (big.negative_ == small.negative_) {
    Wide carry = 0;
    for (int i = 0; i < kWide; ++i) {
      carry += static_cast<Wide>(x[i]) + y[i];
      w[i] = static_cast<std::uint64_t>(carry);
      carry >>= 64;
    }
  } else {
    std::uint64_t borrow = 0;
    for (int i = 0; i < kWide; ++i) {
      const Wide d = static_cast<Wide>(x[i]) - y[i] - borrow;
      w[i] = static_cast<std::uint64_t>(d);
      // A negative difference wraps modulo 2^128, which sets the high half; that is the borrow
      // into the next limb.
      borrow = (d >> 64) != 0 ? 1 : 0;
    }
  }
  return MpFloat::Normalized(w, kWide, big.exponent_ + 64, big.negative_);
}

MpFloat operator*(const MpFloat& a, const MpFloat& b) {
  if (a.IsZero() || b.IsZero()) return MpFloat();
  std::uint64_t w[2 * kLimbs] = {};
  for (int i = 0; i < kLimbs; ++i) {
    Wide carry = 0;
    for (int j = 0; j < kLimbs; ++j) {
      carry += static_cast<Wide>(a.limbs_[i]) * b.limbs_[j] + w[i + j];
      w[i + j] = static_cast<std::uint64_t>(carry);
      carry >>= 64;
    }
    // Row i is the first to reach this limb, so it is assigned, not added to.
    w[i + kLimbs] = static_cast<std::uint64_t>(carry);
  }
  return MpFloat::Normalized(w, 2 * kLimbs, a.exponent_ + b.exponent_,
                             a.negative_ != b.negative_);
}

MpFloat MpFloat::MultipliedBy(std::uint64_t k) const {
  std::uint64_t w[kLimbs + 1];
  Wide carry = 0;
  for (int i = 0; i < kLimbs; ++i) {
    carry += static_cast<Wide>(limbs_[i]) * k;
    w[i] = static_cast<std::uint64_t>(carry);
    carry >>= 64;
  }
  w[kLimbs] = static_cast<std::uint64_t>(carry);
  // The extra limb on top moves the binary point up by 64 bits, hence the exponent. With k = 0
  // every limb is zero and the result is plain zero.
  return Normalized(w, kLimbs + 1, exponent_ + 64, negative_);
}

MpFloat MpFloat::DividedBy(std::uint64_t k) const {
  // Long division, one limb of quotient below the dividend's last.
  std::uint64_t w[kLimbs + 1];
  Wide remainder = 0;
  for (int i = kLimbs; i >= 0; --i) {
    // The remainder is below k, so part is below k * 2^64 and each quotient fits one limb. The top
    // limb is at least 2^63, so the quotient has at most 64 leading zeros and the extra limb still
    // leaves 320 significant bits.
    const Wide part = (remainder << 64) | (i > 0 ? limbs_[i - 1] : 0);
    w[i] = static_cast<std::uint64_t>(part / k);
    remainder = part % k;
  }
  return Normalized(w, kLimbs + 1, exponent_, negative_);
}

MpFloat MpFloat::Reciprocal() const {
  // Newton's iteration y += y (1 - f y) on the mantissa f in [1/2, 1),
  // from a double's reciprocal: 53, 106, 212 and then over 320 bits.
  MpFloat f = *this;
  // Dropping the exponent keeps the double estimate in range however large or small x is; the last
  // line puts it back negated. For x = 8, f is 1/2 with exponent 4, y is 2, and 2 * 2^-4 = 1/8.
  f.exponent_ = 0;
  f.negative_ = false;
  const MpFloat one = FromInteger(1);
  MpFloat y = FromDouble(1.0 / f.Approximate());
  for (int i = 0; i < 3; ++i) y = y + y * (one - f * y);
  y.negative_ = negative_;
  return y.Scaled(-exponent_);
}

MpFloat operator/(const MpFloat& a, const MpFloat& b) {
  return a * b.Reciprocal();
}

MpFloat MpFloat::SquareRoot() const {
  if (IsZero()) return MpFloat();
  // x = f * 2^(2h) with f in [1/2, 2); y converges to 1/sqrt(f) by
  // y += y (1 - f y^2) / 2.
  const std::int64_t h =
      exponent_ >= 0 ? exponent_ / 2 : -((-exponent_ + 1) / 2);
  MpFloat f = *this;
  f.exponent_ = exponent_ - 2 * h;
  const MpFloat one = FromInteger(1);
  MpFloat y = FromDouble(1.0 / std::sqrt(f.Approximate()));
  for (int i = 0; i < 3; ++i) y = y + (y * (one - f * y * y)).Scaled(-1);
  // Since y is near 1/sqrt(f), f * y is near sqrt(f) and no division is needed. For x = 4, h is 1,
  // f and y are 1, and the result is 2.
  return (f * y).Scaled(h);
}

}  // namespace symdiff::math
