// The bits of a double and back (std::bit_cast is missing from some of the
// standard libraries the project builds with).
#ifndef SYMDIFF_MATH_BITS_H_
#define SYMDIFF_MATH_BITS_H_

#include <cstdint>
#include <cstring>

namespace symdiff::math {

inline std::uint64_t BitsOf(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

inline double FromBits(std::uint64_t bits) {
  double x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

}  // namespace symdiff::math

#endif  // SYMDIFF_MATH_BITS_H_
