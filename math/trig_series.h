// What sin and cos share between their one-point and four-point paths: the
// error bounds of the sum sin(c + t), cos(c + t) over a table row c, and the
// Taylor coefficients of sin t - t and cos t - 1.
#ifndef SYMDIFF_MATH_TRIG_SERIES_H_
#define SYMDIFF_MATH_TRIG_SERIES_H_

namespace symdiff::math::trig_series {

// The error bound of sin(c + t) and cos(c + t): kSinCosError of the result
// and kCorrectionError of the corrections a (cos t - 1) + b (sin t - t).
inline constexpr double kSinCosError = 0x1p-71;
inline constexpr double kCorrectionError = 0x1.2p-50;

inline constexpr double kS3 = -1.0 / 6;
inline constexpr double kS5 = 1.0 / 120;
inline constexpr double kS7 = -1.0 / 5040;
inline constexpr double kC2 = -0.5;
inline constexpr double kC4 = 1.0 / 24;
inline constexpr double kC6 = -1.0 / 720;

}  // namespace symdiff::math::trig_series

#endif  // SYMDIFF_MATH_TRIG_SERIES_H_
