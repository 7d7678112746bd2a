// The functions over arrays (vector_math.h). Each lane function below is its
// scalar function's fast path with the fused multiply-add (exp.cpp,
// log.cpp, trig.cpp), the same operations in the same order, so that its
// proven error bound and rounding test hold lane by lane; the lanes also
// check that the argument lies in the range where that path is the one the
// scalar function takes, and report every other lane as failed. A failed
// lane is recomputed by the scalar function, so every point has its bits.
#include "vector_math.h"

#include <cstdint>
#include <limits>

#include "cr_math.h"
#include "exp_log_core.h"
#include "trig_series.h"
#include "trig_tables.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define SYMDIFF_MATH_LANES 1
#include <immintrin.h>
#endif

namespace symdiff::math::vector {
namespace {

void PowPointByPoint(const double* x, const double* y, double* out,
                     std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    out[i] = math::Pow(x[i], y[i]);
  }
}

#if defined(SYMDIFF_MATH_LANES)

#define SYMDIFF_LANES __attribute__((target("avx2,fma")))
#define SYMDIFF_LANES_INLINE \
  __attribute__((target("avx2,fma"), always_inline)) inline

using V = __m256d;
using I = __m256i;
constexpr std::size_t kLanes = 4;

SYMDIFF_LANES_INLINE V Splat(double d) { return _mm256_set1_pd(d); }
SYMDIFF_LANES_INLINE I SplatInt(std::int64_t n) {
  return _mm256_set1_epi64x(n);
}
SYMDIFF_LANES_INLINE V Abs(V x) { return _mm256_andnot_pd(Splat(-0.0), x); }
SYMDIFF_LANES_INLINE V Negate(V x) { return _mm256_xor_pd(x, Splat(-0.0)); }
SYMDIFF_LANES_INLINE V AsDouble(I n) { return _mm256_castsi256_pd(n); }
SYMDIFF_LANES_INLINE I AsInt(V x) { return _mm256_castpd_si256(x); }
// a * b + c with one rounding, where the scalar path uses FusedProduct.
SYMDIFF_LANES_INLINE V Fma(V a, V b, V c) { return _mm256_fmadd_pd(a, b, c); }
// A lane of `when` all ones chooses `yes`.
SYMDIFF_LANES_INLINE V Select(V when, V yes, V no) {
  return _mm256_blendv_pd(no, yes, when);
}
SYMDIFF_LANES_INLINE V Both(V a, V b) { return _mm256_and_pd(a, b); }
SYMDIFF_LANES_INLINE V Either(V a, V b) { return _mm256_or_pd(a, b); }
template <int kPredicate>
SYMDIFF_LANES_INLINE V Compare(V a, V b) {
  return _mm256_cmp_pd(a, b, kPredicate);
}
SYMDIFF_LANES_INLINE V Gather(const double* table, I index) {
  return _mm256_i64gather_pd(table, index, 8);
}
// The four doubles from table + index[k] for each lane k, as four vectors
// (column c holds each lane's table[index[k] + c]): four loads and a
// transposition, cheaper than four gathers.
SYMDIFF_LANES_INLINE void LoadColumns(const double* table, I index, V* c) {
  alignas(32) std::int64_t at[kLanes];
  _mm256_store_si256(reinterpret_cast<I*>(at), index);
  const V r0 = _mm256_loadu_pd(table + at[0]);
  const V r1 = _mm256_loadu_pd(table + at[1]);
  const V r2 = _mm256_loadu_pd(table + at[2]);
  const V r3 = _mm256_loadu_pd(table + at[3]);
  const V t0 = _mm256_unpacklo_pd(r0, r1);
  const V t1 = _mm256_unpackhi_pd(r0, r1);
  const V t2 = _mm256_unpacklo_pd(r2, r3);
  const V t3 = _mm256_unpackhi_pd(r2, r3);
  c[0] = _mm256_permute2f128_pd(t0, t2, 0x20);
  c[1] = _mm256_permute2f128_pd(t1, t3, 0x20);
  c[2] = _mm256_permute2f128_pd(t0, t2, 0x31);
  c[3] = _mm256_permute2f128_pd(t1, t3, 0x31);
}
// The same for two doubles.
SYMDIFF_LANES_INLINE void LoadPairs(const double* table, I index, V* c) {
  alignas(32) std::int64_t at[kLanes];
  _mm256_store_si256(reinterpret_cast<I*>(at), index);
  const V a =
      _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_loadu_pd(table + at[0])),
                           _mm_loadu_pd(table + at[2]), 1);
  const V b =
      _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_loadu_pd(table + at[1])),
                           _mm_loadu_pd(table + at[3]), 1);
  c[0] = _mm256_unpacklo_pd(a, b);
  c[1] = _mm256_unpackhi_pd(a, b);
}
// The rounding test of the scalar paths: hi + (lo - err) and hi + (lo + err)
// round alike; the lanes where they do not are cleared from *good.
SYMDIFF_LANES_INLINE V RoundsSurely(V hi, V lo, V err, V* good) {
  const V up = hi + (lo + err);
  const V down = hi + (lo - err);
  *good = Both(*good, Compare<_CMP_EQ_OQ>(up, down));
  return up;
}

// The lane function F over the array: four points at a time, the failed
// lanes and the last points (fewer than four) by the scalar function.
template <V (*F)(V, V*), double (*kScalar)(double)>
SYMDIFF_LANES void Lanes(const double* in, double* out, std::size_t count) {
  std::size_t i = 0;
  for (; i + kLanes <= count; i += kLanes) {
    const V x = _mm256_loadu_pd(in + i);
    V good = AsDouble(SplatInt(-1));
    const V y = F(x, &good);
    _mm256_storeu_pd(out + i, y);
    const int failed = ~_mm256_movemask_pd(good) & 0xF;
    if (failed != 0) [[unlikely]] {
      alignas(32) double xs[kLanes];
      _mm256_store_pd(xs, x);
      for (std::size_t k = 0; k < kLanes; ++k) {
        if ((failed >> k) & 1) {
          out[i + k] = kScalar(xs[k]);
        }
      }
    }
  }
  for (; i < count; ++i) {
    out[i] = kScalar(in[i]);
  }
}

// The same for a function of two arrays.
template <V (*F)(V, V, V*), double (*kScalar)(double, double)>
SYMDIFF_LANES void BinaryLanes(const double* a, const double* b, double* out,
                               std::size_t count) {
  std::size_t i = 0;
  for (; i + kLanes <= count; i += kLanes) {
    const V x = _mm256_loadu_pd(a + i);
    const V y = _mm256_loadu_pd(b + i);
    V good = AsDouble(SplatInt(-1));
    const V r = F(x, y, &good);
    _mm256_storeu_pd(out + i, r);
    const int failed = ~_mm256_movemask_pd(good) & 0xF;
    if (failed != 0) [[unlikely]] {
      alignas(32) double xs[kLanes];
      alignas(32) double ys[kLanes];
      _mm256_store_pd(xs, x);
      _mm256_store_pd(ys, y);
      for (std::size_t k = 0; k < kLanes; ++k) {
        if ((failed >> k) & 1) {
          out[i + k] = kScalar(xs[k], ys[k]);
        }
      }
    }
  }
  for (; i < count; ++i) {
    out[i] = kScalar(a[i], b[i]);
  }
}

// exp_log_core.h's ExpScaled with the fused multiply-add: exp(xh + xl) =
// (hi + lo) 2^k, n = 256 k + j. With a low part (pow's), the reduction
// takes it off as ExpScaled<true, true> does.
struct ScaledLanes {
  V hi;
  V lo;
  I n;
};

template <bool kWithLow>
SYMDIFF_LANES_INLINE ScaledLanes ExpScaledLanes(V xh, V xl, V good) {
  namespace el = exp_log;
  const V shift = Splat(0x1.8p52);
  const V shifted = xh * Splat(el::kInvLn2By256) + shift;
  const V kd = shifted - shift;
  const I n = _mm256_sub_epi64(AsInt(shifted), AsInt(shift));
  const V round40 = Splat(0x1.8p12);
  const V r1 = xh - kd * Splat(el::kLn2By256[0]);
  V u = kd * Splat(el::kLn2By256[1]);
  if constexpr (kWithLow) {
    u = u + Negate(xl);
  }
  const V ra = (r1 + round40) - round40;
  const V rb = (r1 - ra) - u;
  const V rh = r1 - u;
  const V rh2 = rh * rh;
  const V poly = rh2 * (rh2 * Splat(1.0 / 720) +
                        (rh * Splat(1.0 / 120) + Splat(1.0 / 24))) +
                 (rh * Splat(1.0 / 6) + Splat(0.5));
  const V q = rh2 * poly + rb;
  // Lanes out of range may hold any n: the mask keeps the index inside the
  // table.
  const I j = _mm256_and_si256(_mm256_and_si256(n, SplatInt(255)), AsInt(good));
  const I row = _mm256_slli_epi64(j, 1);
  V pair[2];
  LoadPairs(&el::kExpTable[0][0], row, pair);
  const V th = pair[0];
  const V tl = pair[1];
  const V th_ra = th * ra;
  const V s_hi = th + th_ra;
  const V s_lo = th_ra - (s_hi - th);
  const V c = s_lo + (tl * ra + tl);
  return {s_hi, (th + tl) * q + c, n};
}

// FinishScaled for results whose k lies in (-1022, 1000]: the rounding
// test with the bound err_rel |hi| widened as TestBound widens it, then the
// scaling by 2^k in one exact product.
SYMDIFF_LANES_INLINE V FinishScaledLanes(const ScaledLanes& v, V err_rel,
                                         V* good) {
  namespace el = exp_log;
  const V err =
      ((err_rel + Splat(el::kLoRounding)) * Splat(el::kTestMargin)) * Abs(v.hi);
  const V m = RoundsSurely(v.hi, v.lo, err, good);
  // n = 256 k + j with k > -1023: (n + 1023 * 256) >> 8 is k + 1023, the
  // biased exponent of 2^k.
  const I biased =
      _mm256_srli_epi64(_mm256_add_epi64(v.n, SplatInt(1023 << 8)), 8);
  return m * AsDouble(_mm256_slli_epi64(biased, 52));
}

// exp.cpp's ExpOf, for -700 <= x <= 690, where k lies in (-1022, 1000].
SYMDIFF_LANES_INLINE V ExpLanes(V x, V* good) {
  *good = Both(*good, Both(Compare<_CMP_GE_OQ>(x, Splat(-700.0)),
                           Compare<_CMP_LE_OQ>(x, Splat(690.0))));
  const ScaledLanes v = ExpScaledLanes<false>(x, Splat(0.0), *good);
  return FinishScaledLanes(v, Splat(exp_log::kExpError), good);
}

// Whether x is positive, normal and finite.
SYMDIFF_LANES_INLINE V PositiveNormal(V x) {
  return Both(
      Compare<_CMP_GE_OQ>(x, Splat(0x1p-1022)),
      Compare<_CMP_LT_OQ>(x, Splat(std::numeric_limits<double>::infinity())));
}

// exp_log_core.h's LogParts with the fused multiply-add, for positive
// normal finite x (the lanes of `good`; the others read row 0).
struct LogLanesResult {
  V hi;
  V lo;
  V cubic;
};

SYMDIFF_LANES_INLINE LogLanesResult LogPartsLanes(V x, V good) {
  namespace el = exp_log;
  const I bits = AsInt(x);
  const I mant = _mm256_and_si256(bits, SplatInt((std::int64_t{1} << 52) - 1));
  I i = _mm256_srli_epi64(
      _mm256_add_epi64(mant, SplatInt(std::int64_t{1} << 43)), 44);
  i = _mm256_and_si256(i, AsInt(good));  // inside the table in every lane
  const I half = _mm256_and_si256(
      _mm256_cmpgt_epi64(i, SplatInt(el::kLogHalfFrom - 1)), SplatInt(1));
  const I t_bits = _mm256_or_si256(
      mant, _mm256_slli_epi64(_mm256_sub_epi64(SplatInt(1023), half), 52));
  const V t = AsDouble(t_bits);
  const I row = _mm256_add_epi64(_mm256_slli_epi64(i, 1), i);  // 3 i
  V pair[2];
  LoadPairs(&el::kLogTable[0][0], row, pair);
  const V c = pair[0];
  const V log_c_hi = pair[1];
  const V log_c_lo = Gather(&el::kLogTable[0][2], row);
  const V pc_hi = t * c;
  const V rl = Fma(t, c, Negate(pc_hi));
  const V rh = pc_hi - Splat(1.0);
  const V rh2 = rh * rh;
  const V sq_lo = Fma(rh, rh, Negate(rh2));
  const V v = (rh2 * rh) * (rh2 * (rh2 * (rh * Splat(-0.125) + Splat(1.0 / 7)) +
                                   (rh * Splat(-1.0 / 6) + Splat(0.2))) +
                            (rh * Splat(-0.25) + Splat(1.0 / 3)));
  const V one_minus_rh = Splat(1.0) - rh;
  const V small = Splat(-0.5) * sq_lo +
                  rl * (rh2 * rh2 + (one_minus_rh * rh2 + one_minus_rh));
  // The exponent e as a double, exactly: the biased exponent's bits put
  // below 2^52 and the 2^52 taken off.
  const I biased = _mm256_srli_epi64(bits, 52);
  const V biased_d =
      AsDouble(_mm256_or_si256(biased, AsInt(Splat(0x1p52)))) - Splat(0x1p52);
  const V half_d =
      AsDouble(_mm256_or_si256(half, AsInt(Splat(0x1p52)))) - Splat(0x1p52);
  const V ed = (biased_d - Splat(1023.0)) + half_d;
  const V a = ed * Splat(el::kLn2Hi) + log_c_hi;
  const V b = ed * Splat(el::kLn2Lo) + log_c_lo;
  const V head_hi = a + rh;
  const V head_lo = rh - (head_hi - a);
  const V half_sq = Splat(-0.5) * rh2;
  const V lead_hi = head_hi + half_sq;
  const V lead_lo = half_sq - (lead_hi - head_hi);
  return {lead_hi, ((head_lo + lead_lo) + (small + b)) + v, v};
}

// The widened bound of a relative error, as TestBound makes it.
SYMDIFF_LANES_INLINE V TestBound(V hi, double err_rel) {
  namespace el = exp_log;
  return Splat((err_rel + el::kLoRounding) * el::kTestMargin) * Abs(hi);
}

// log.cpp's LogOf, for positive normal finite x.
SYMDIFF_LANES_INLINE V LogLanes(V x, V* good) {
  *good = Both(*good, PositiveNormal(x));
  const LogLanesResult l = LogPartsLanes(x, *good);
  return RoundsSurely(l.hi, l.lo, TestBound(l.hi, exp_log::kLogError), good);
}

// log.cpp's Log10Of, for positive normal finite x: log times 1/ln(10) in
// double-double.
SYMDIFF_LANES_INLINE V Log10Lanes(V x, V* good) {
  namespace el = exp_log;
  *good = Both(*good, PositiveNormal(x));
  const LogLanesResult l = LogPartsLanes(x, *good);
  const V ln_hi = l.hi + l.lo;
  const V ln_lo = l.lo - (ln_hi - l.hi);
  const V p_hi = ln_hi * Splat(el::kInvLn10Hi);
  const V p_lo = Fma(ln_hi, Splat(el::kInvLn10Hi), Negate(p_hi));
  const V lo =
      p_lo + (ln_hi * Splat(el::kInvLn10Lo) + ln_lo * Splat(el::kInvLn10Hi));
  return RoundsSurely(p_hi, lo, TestBound(p_hi, el::kLogError + 0x1p-100),
                      good);
}

// pow.cpp's PowOf for positive normal finite x and 2^-64 <= |y| < 2^62
// (its PowOfNormal), where y log(x) lies in [-700, 690].
SYMDIFF_LANES_INLINE V PowLanes(V x, V y, V* good) {
  namespace el = exp_log;
  const V ay = Abs(y);
  *good = Both(*good, Both(PositiveNormal(x),
                           Both(Compare<_CMP_GE_OQ>(ay, Splat(0x1p-64)),
                                Compare<_CMP_LT_OQ>(ay, Splat(0x1p62)))));
  const LogLanesResult l = LogPartsLanes(x, *good);
  // ProductWithLog with the fused multiply-add.
  const V p_hi = y * l.hi;
  const V p_lo = Fma(y, l.hi, Negate(p_hi));
  const V q_hi = y * l.lo;
  const V q_lo = Fma(y, l.lo, Negate(q_hi));
  const V s_hi = p_hi + q_hi;
  const V s_lo = q_hi - (s_hi - p_hi);
  const V z_hi = s_hi;
  const V z_lo = s_lo + (p_lo + q_lo);
  *good = Both(*good, Both(Compare<_CMP_GE_OQ>(z_hi, Splat(-700.0)),
                           Compare<_CMP_LE_OQ>(z_hi, Splat(690.0))));
  const V err_rel =
      Abs(z_hi) * Splat(0x1p-81) + (Abs(y * l.cubic) * Splat(0x1.0001p-50) +
                                    Splat(el::kExpError + 0x1p-1000));
  const ScaledLanes v = ExpScaledLanes<true>(z_hi, z_lo, *good);
  return FinishScaledLanes(v, err_rel, good);
}

// trig.cpp's pieces with the fused multiply-add, for the arguments that
// its Cody-Waite reduction takes on its first branch (or with k = 0),
// where the rest needs no Payne-Hanek.
namespace trig_lanes {

namespace tt = trig_tables;

// The error bound's constants and the Taylor coefficients, those of the
// one-point path.
using namespace math::trig_series;

// Fold: |x| = k pi/2 + r_hi + r_lo, r_hi = c + t with c = j/256, the row
// of c in the table (inside it in every lane) and the corrections.
struct Folded {
  I quadrant;
  I row;
  V t;
  V r_lo;
  V sin_rest;
  V cos_rest;
};

// Below 2^-26 (sin) or 2^-27 (cos and tan) the functions return early.
template <bool kSin>
SYMDIFF_LANES_INLINE Folded Fold(V ax, V* good) {
  constexpr double kLowest = kSin ? 0x1p-26 : 0x1p-27;
  *good = Both(*good, Both(Compare<_CMP_GE_OQ>(ax, Splat(kLowest)),
                           Compare<_CMP_LT_OQ>(ax, Splat(0x1p20))));
  // ReduceModerate.
  const V shift = Splat(0x1.8p52);
  const V shifted = ax * Splat(tt::kTwoOverPi) + shift;
  const V k = shifted - shift;
  // k is a whole number below 2^20: the low bits of `shifted` count it.
  const I quadrant = _mm256_and_si256(AsInt(shifted), SplatInt(3));
  const V a = ax - k * Splat(tt::kHalfPi1);
  const V b = k * Splat(tt::kHalfPi2);
  const V large = Compare<_CMP_GE_OQ>(Abs(a), Splat(0x1p-13));
  const V k_zero = Compare<_CMP_EQ_OQ>(k, Splat(0.0));
  *good = Both(*good, Either(large, k_zero));
  const V minus_b = Negate(b);
  const V s_hi = a + minus_b;
  const V s_lo = minus_b - (s_hi - a);
  const V rest = (s_lo - k * Splat(tt::kHalfPi3)) - k * Splat(tt::kHalfPi4);
  V r_hi = s_hi + rest;
  V r_lo = rest - (r_hi - s_hi);
  // k = 0 and a small: the argument itself.
  const V tiny = _mm256_andnot_pd(large, k_zero);
  r_hi = Select(tiny, ax, r_hi);
  r_lo = Select(tiny, Splat(0.0), r_lo);
  // Expand.
  const V round = Splat(0x1.8p52);
  const V j_shifted = r_hi * Splat(tt::kSinCosStep) + round;
  const V j = j_shifted - round;
  const V t = r_hi - j * Splat(1.0 / tt::kSinCosStep);
  const V t2 = t * t;
  I row = _mm256_add_epi64(_mm256_sub_epi64(AsInt(j_shifted), AsInt(round)),
                           SplatInt(tt::kSinCosLimit));
  row = _mm256_and_si256(row, AsInt(*good));
  return {quadrant,
          row,
          t,
          r_lo,
          t * t2 * (Splat(kS3) + t2 * (Splat(kS5) + t2 * Splat(kS7))),
          t2 * (Splat(kC2) + t2 * (Splat(kC4) + t2 * Splat(kC6)))};
}

// SinOrCos and Combine: sin r where `odd` is 0, cos r where it is 1 (the
// row's columns 0-1 sin c, 2-3 cos c, 4-5 -sin c), with the corrections
// that set the error bound.
struct Sum {
  V hi;
  V lo;
  V corrections;
};

SYMDIFF_LANES_INLINE Sum SinOrCos(const Folded& f, I odd) {
  const I first =
      _mm256_add_epi64(_mm256_add_epi64(_mm256_slli_epi64(f.row, 2),
                                        _mm256_slli_epi64(f.row, 1)),
                       _mm256_slli_epi64(odd, 1));
  const double* table = &tt::kSinCos[0][0];
  V column[4];
  LoadColumns(table, first, column);
  const V a0 = column[0];
  const V a1 = column[1];
  const V b0 = column[2];
  const V b1 = column[3];
  // Combine, with t_head = t and t_lo = r_lo.
  const V t = f.t;
  const V p_hi = b0 * t;
  const V p_lo = Fma(b0, t, Negate(p_hi));
  const V bt_lo = p_lo + b0 * f.r_lo;
  const V sum_hi = a0 + p_hi;
  const V sum_lo = p_hi - (sum_hi - a0);
  const V small = ((sum_lo + a1) + bt_lo) + (b1 * t - a0 * t * f.r_lo);
  const V big = (a0 + a1) * f.cos_rest + (b0 + b1) * f.sin_rest;
  const V tail = small + big;
  const V y_hi = sum_hi + tail;
  return {y_hi, tail - (y_hi - sum_hi), big};
}

// RoundWithin: y rounded where every value within e of it rounds alike.
SYMDIFF_LANES_INLINE V RoundWithin(V hi, V lo, V e, V* good) {
  const V margin = e * Splat(0x1.00001p0);
  const V below = hi + (lo - margin);
  const V above = hi + (lo + margin);
  *good = Both(*good, Compare<_CMP_EQ_OQ>(below, above));
  return below;
}

SYMDIFF_LANES_INLINE V ErrorOf(const Sum& s) {
  return Splat(kSinCosError) * Abs(s.hi) +
         Splat(kCorrectionError) * Abs(s.corrections);
}

// The sign bit of a lane of `flags` (1 or 0).
SYMDIFF_LANES_INLINE V SignOf(I flags) {
  return AsDouble(_mm256_slli_epi64(flags, 63));
}

// SinOf: sin(k pi/2 + r) = sin r, cos r, -sin r, -cos r, its sign flipped
// for x < 0.
SYMDIFF_LANES_INLINE V Sin(V x, V* good) {
  const Folded f = Fold<true>(Abs(x), good);
  const I odd = _mm256_and_si256(f.quadrant, SplatInt(1));
  const Sum y = SinOrCos(f, odd);
  const V result = RoundWithin(y.hi, y.lo, ErrorOf(y), good);
  const V negative = _mm256_xor_pd(_mm256_and_pd(x, Splat(-0.0)),
                                   SignOf(_mm256_srli_epi64(f.quadrant, 1)));
  return _mm256_xor_pd(result, negative);
}

// CosOf: cos(k pi/2 + r) = cos r, -sin r, -cos r, sin r.
SYMDIFF_LANES_INLINE V Cos(V x, V* good) {
  const Folded f = Fold<false>(Abs(x), good);
  const I odd =
      _mm256_xor_si256(_mm256_and_si256(f.quadrant, SplatInt(1)), SplatInt(1));
  const Sum y = SinOrCos(f, odd);
  const V result = RoundWithin(y.hi, y.lo, ErrorOf(y), good);
  const I negative = _mm256_and_si256(
      _mm256_xor_si256(f.quadrant, _mm256_srli_epi64(f.quadrant, 1)),
      SplatInt(1));
  return _mm256_xor_pd(result, SignOf(negative));
}

// TanOf: tan(k pi/2 + r) = tan r for even k, -1/tan r for odd k, the
// quotient of the two sums by trig_common.h's Divide with the fused
// multiply-add, and the relative errors of both added.
SYMDIFF_LANES_INLINE V Tan(V x, V* good) {
  const Folded f = Fold<false>(Abs(x), good);
  const I odd = _mm256_and_si256(f.quadrant, SplatInt(1));
  const Sum n = SinOrCos(f, odd);
  const Sum d = SinOrCos(f, _mm256_xor_si256(odd, SplatInt(1)));
  const V reciprocal = Splat(1.0) / d.hi;
  const V q = n.hi * reciprocal;
  const V p_hi = q * d.hi;
  const V p_lo = Fma(q, d.hi, Negate(p_hi));
  const V rest = (((n.hi - p_hi) - p_lo) + n.lo) - q * d.lo;
  const V tail = rest * reciprocal;
  const V y_hi = q + tail;
  const V y_lo = tail - (y_hi - q);
  const V ay = Abs(y_hi);
  const V e = Splat(2 * kSinCosError + 0x1p-76) * ay +
              Splat(kCorrectionError) *
                  (Abs(n.corrections) + ay * Abs(d.corrections)) *
                  Abs(reciprocal);
  const V result = RoundWithin(y_hi, y_lo, e, good);
  const V negative = _mm256_xor_pd(_mm256_and_pd(x, Splat(-0.0)), SignOf(odd));
  return _mm256_xor_pd(result, negative);
}

// inverse_trig.cpp's pieces with the fused multiply-add.
// TaylorNear: f(w + w_lo) from the table's series at c = j/256.
template <int kPoints>
SYMDIFF_LANES_INLINE Sum TaylorNear(const double (&table)[kPoints][12], V w,
                                    V w_lo, V good) {
  const V round = Splat(0x1.8p52);
  const V j_shifted = w * Splat(256.0) + round;
  const V j = j_shifted - round;
  const V h = w - j * Splat(1.0 / 256);
  I row = _mm256_sub_epi64(AsInt(j_shifted), AsInt(round));
  row = _mm256_and_si256(row, AsInt(good));  // inside the table in every lane
  row = _mm256_add_epi64(_mm256_slli_epi64(row, 3), _mm256_slli_epi64(row, 2));
  const double* base = &table[0][0];
  V c[12];
  for (int k = 0; k < 12; k += 4) {
    LoadColumns(base + k, row, c + k);
  }
  const V bh_hi = c[2] * h;
  const V bh_lo = Fma(c[2], h, Negate(bh_hi));
  const V s_hi = c[0] + bh_hi;
  const V s_lo = bh_hi - (s_hi - c[0]);
  const V h2 = h * h;
  const V rest =
      h2 * (((c[4] + c[5] * h) + (c[6] + c[7] * h) * h2) +
            ((c[8] + c[9] * h) + (c[10] + c[11] * h) * h2) * (h2 * h2));
  const V small = ((s_lo + c[1]) + bh_lo) +
                  (c[3] * h + ((c[2] + c[3]) + Splat(2.0) * c[4] * h) * w_lo);
  const V tail = small + rest;
  const V y_hi = s_hi + tail;
  return {y_hi, tail - (y_hi - s_hi), rest};
}

// AddToConstant(c, -t) for c = pi/2 or pi, with t scaled by `scale` (1 or
// 2, exactly as Twice).
SYMDIFF_LANES_INLINE Sum ConstantMinus(double c_hi, double c_lo, V t_hi,
                                       V t_lo) {
  const V minus_hi = Negate(t_hi);
  const V s_hi = Splat(c_hi) + minus_hi;
  const V s_lo = minus_hi - (s_hi - Splat(c_hi));
  return {s_hi, s_lo + (Splat(c_lo) + Negate(t_lo)), Splat(0.0)};
}

// Rounded: the bound kTaylorError |y| + kRestError scale |rest|.
SYMDIFF_LANES_INLINE V RoundSeries(V hi, V lo, V rest, V rest_bound, V* good) {
  constexpr double kTaylorError = 0x1p-75;
  const V e = Splat(kTaylorError) * Abs(hi) + rest_bound * Abs(rest);
  return RoundWithin(hi, lo, e, good);
}

constexpr double kRestError = 0x1p-49;

// AtanOf for 2^-27 <= |x| <= 2^54: the series at |x| up to 1, pi/2 minus
// the series at 1/|x| above.
SYMDIFF_LANES_INLINE V Atan(V x, V* good) {
  const V u = Abs(x);
  *good = Both(*good, Both(Compare<_CMP_GE_OQ>(u, Splat(0x1p-27)),
                           Compare<_CMP_LE_OQ>(u, Splat(0x1p54))));
  const V near = Compare<_CMP_LE_OQ>(u, Splat(1.0));
  const V v = Splat(1.0) / u;
  const V p_hi = v * u;
  const V p_lo = Fma(v, u, Negate(p_hi));
  const V v_lo = ((Splat(1.0) - p_hi) - p_lo) * v;
  const V w = Select(near, u, v);
  const V w_lo = Select(near, Splat(0.0), v_lo);
  const Sum t = TaylorNear(tt::kAtan, w, w_lo, *good);
  const Sum far = ConstantMinus(tt::kHalfPiHi, tt::kHalfPiLo, t.hi, t.lo);
  const V result =
      RoundSeries(Select(near, t.hi, far.hi), Select(near, t.lo, far.lo),
                  t.corrections, Splat(kRestError), good);
  return _mm256_xor_pd(result, _mm256_and_pd(x, Splat(-0.0)));
}

// The argument of the series for asin and acos: |x| itself up to 0.7;
// above, SquareRoot's sqrt((1 - a)/2) of AsinOfHalfVersine (lanes of
// other arguments compute what they may and are not used).
SYMDIFF_LANES_INLINE Sum AsinSeries(V a, V near, V good) {
  const V z = (Splat(1.0) - a) * Splat(0.5);
  const V s = _mm256_sqrt_pd(z);
  const V half_reciprocal = Splat(0.5) / z;
  const V sq_hi = s * s;
  const V sq_lo = Fma(s, s, Negate(sq_hi));
  const V rest = (z - sq_hi) - sq_lo;
  const V tail = rest * (s * half_reciprocal);
  const V w_hi = s + tail;
  const V w_lo = tail - (w_hi - s);
  return TaylorNear(tt::kAsin, Select(near, a, w_hi),
                    Select(near, Splat(0.0), w_lo), good);
}

// AsinOf for 2^-26 <= |x| < 1: the series at |x| up to 0.7, pi/2 minus twice
// the series at the half versine above.
SYMDIFF_LANES_INLINE V Asin(V x, V* good) {
  const V a = Abs(x);
  *good = Both(*good, Both(Compare<_CMP_GE_OQ>(a, Splat(0x1p-26)),
                           Compare<_CMP_LT_OQ>(a, Splat(1.0))));
  const V near = Compare<_CMP_LE_OQ>(a, Splat(0.7));
  const Sum t = AsinSeries(a, near, *good);
  const Sum far = ConstantMinus(tt::kHalfPiHi, tt::kHalfPiLo, Splat(2.0) * t.hi,
                                Splat(2.0) * t.lo);
  const V result = RoundSeries(
      Select(near, t.hi, far.hi), Select(near, t.lo, far.lo), t.corrections,
      Select(near, Splat(kRestError), Splat(kRestError * 2)), good);
  return _mm256_xor_pd(result, _mm256_and_pd(x, Splat(-0.0)));
}

// AcosOf for |x| < 1: pi/2 -+ the series at |x| up to 0.7; above, twice
// the series at the half versine, from pi for x < 0.
SYMDIFF_LANES_INLINE V Acos(V x, V* good) {
  const V a = Abs(x);
  *good = Both(*good, Compare<_CMP_LT_OQ>(a, Splat(1.0)));
  const V negative = Compare<_CMP_LT_OQ>(x, Splat(0.0));
  const V near = Compare<_CMP_LE_OQ>(a, Splat(0.7));
  const Sum t = AsinSeries(a, near, *good);
  // pi/2 + t for x < 0, pi/2 - t otherwise: AddToConstant of t or of -t.
  const V sign = _mm256_and_pd(negative, Splat(-0.0));
  const Sum near_sum =
      ConstantMinus(tt::kHalfPiHi, tt::kHalfPiLo, _mm256_xor_pd(t.hi, sign),
                    _mm256_xor_pd(t.lo, sign));
  const V twice_hi = Splat(2.0) * t.hi;
  const V twice_lo = Splat(2.0) * t.lo;
  const Sum from_pi = ConstantMinus(tt::kPiHi, tt::kPiLo, twice_hi, twice_lo);
  const V far_hi = Select(negative, from_pi.hi, twice_hi);
  const V far_lo = Select(negative, from_pi.lo, twice_lo);
  return RoundSeries(Select(near, near_sum.hi, far_hi),
                     Select(near, near_sum.lo, far_lo), t.corrections,
                     Select(near, Splat(kRestError), Splat(kRestError * 2)),
                     good);
}

}  // namespace trig_lanes

// x^n for n = -1, 2, 3, 4 and 2^-120 <= |x| <= 2^120, where no product of the
// double-double arithmetic below overflows or underflows. x^-1 and x^2 are
// one rounded quotient and one rounded product, correctly rounded by
// themselves. x^2 = h + l exactly; x^3 =
// x h + x l = p + p_lo + x l, with x l rounded (2^-106 |p|) and the sum of
// the lows rounded (2^-105 |p|); x^4 = h^2 + 2 h l + l^2 = p + p_lo + 2 h
// l, l^2 (2^-106 |p|) left out, 2 h l rounded (2^-105 |p|) and the sum
// (2^-104.4 |p|): within 2^-103 |p| either way. The test's bound, 2^-100
// |p|, leaves room for its own roundings of lo +- err (2^-104.8 |p|), so a
// lane that passes holds the correctly rounded power; exact midpoints fail.
template <int kPower>
SYMDIFF_LANES_INLINE V WholePowerLanes(V x, V* good) {
  const V ax = Abs(x);
  *good = Both(*good, Both(Compare<_CMP_GE_OQ>(ax, Splat(0x1p-120)),
                           Compare<_CMP_LE_OQ>(ax, Splat(0x1p120))));
  if constexpr (kPower == -1) {
    return Splat(1.0) / x;
  }
  const V h = x * x;
  if constexpr (kPower == 2) {
    return h;
  }
  const V l = Fma(x, x, Negate(h));
  V p;
  V lo;
  if constexpr (kPower == 3) {
    p = x * h;
    lo = Fma(x, h, Negate(p)) + x * l;
  } else {
    p = h * h;
    lo = Fma(h, h, Negate(p)) + (h + h) * l;
  }
  return RoundsSurely(p, lo, Splat(0x1p-100) * Abs(p), good);
}

template <int kPower>
double ScalarPower(double x) {
  return math::Pow(x, kPower);
}

SYMDIFF_LANES void PowWithLanes(const double* x, const double* y, double* out,
                                std::size_t count) {
  if (count == 0) {
    return;
  }
  const double power = y[0];
  bool same = power == -1 || power == 2 || power == 3 || power == 4;
  for (std::size_t i = 1; i < count && same; ++i) {
    same = y[i] == power;
  }
  if (!same) {
    BinaryLanes<PowLanes, math::Pow>(x, y, out, count);
  } else if (power == -1) {
    Lanes<WholePowerLanes<-1>, ScalarPower<-1>>(x, out, count);
  } else if (power == 2) {
    Lanes<WholePowerLanes<2>, ScalarPower<2>>(x, out, count);
  } else if (power == 3) {
    Lanes<WholePowerLanes<3>, ScalarPower<3>>(x, out, count);
  } else {
    Lanes<WholePowerLanes<4>, ScalarPower<4>>(x, out, count);
  }
}

using Unary = void (*)(const double*, double*, std::size_t);
using Binary = void (*)(const double*, const double*, double*, std::size_t);

bool DetectLanes() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
}
const bool kHasLanes = DetectLanes();

#endif  // SYMDIFF_MATH_LANES

template <double (*F)(double)>
void PointByPoint(const double* in, double* out, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    out[i] = F(in[i]);
  }
}

}  // namespace

#if defined(SYMDIFF_MATH_LANES)
#define SYMDIFF_CHOOSE(lanes, scalar) \
  if (kHasLanes) {                    \
    lanes;                            \
  } else {                            \
    scalar;                           \
  }
#else
#define SYMDIFF_CHOOSE(lanes, scalar) scalar;
#endif

void Exp(const double* in, double* out, std::size_t count) {
  SYMDIFF_CHOOSE((Lanes<ExpLanes, math::Exp>(in, out, count)),
                 (PointByPoint<math::Exp>(in, out, count)))
}

void Log(const double* in, double* out, std::size_t count) {
  SYMDIFF_CHOOSE((Lanes<LogLanes, math::Log>(in, out, count)),
                 (PointByPoint<math::Log>(in, out, count)))
}

void Log10(const double* in, double* out, std::size_t count) {
  SYMDIFF_CHOOSE((Lanes<Log10Lanes, math::Log10>(in, out, count)),
                 (PointByPoint<math::Log10>(in, out, count)))
}

void Sin(const double* in, double* out, std::size_t count) {
  SYMDIFF_CHOOSE((Lanes<trig_lanes::Sin, math::Sin>(in, out, count)),
                 (PointByPoint<math::Sin>(in, out, count)))
}

void Tan(const double* in, double* out, std::size_t count) {
  SYMDIFF_CHOOSE((Lanes<trig_lanes::Tan, math::Tan>(in, out, count)),
                 (PointByPoint<math::Tan>(in, out, count)))
}

void Asin(const double* in, double* out, std::size_t count) {
  SYMDIFF_CHOOSE((Lanes<trig_lanes::Asin, math::Asin>(in, out, count)),
                 (PointByPoint<math::Asin>(in, out, count)))
}

void Acos(const double* in, double* out, std::size_t count) {
  SYMDIFF_CHOOSE((Lanes<trig_lanes::Acos, math::Acos>(in, out, count)),
                 (PointByPoint<math::Acos>(in, out, count)))
}

void Atan(const double* in, double* out, std::size_t count) {
  SYMDIFF_CHOOSE((Lanes<trig_lanes::Atan, math::Atan>(in, out, count)),
                 (PointByPoint<math::Atan>(in, out, count)))
}

void Cos(const double* in, double* out, std::size_t count) {
  SYMDIFF_CHOOSE((Lanes<trig_lanes::Cos, math::Cos>(in, out, count)),
                 (PointByPoint<math::Cos>(in, out, count)))
}

void Pow(const double* x, const double* y, double* out, std::size_t count) {
  SYMDIFF_CHOOSE((PowWithLanes(x, y, out, count)),
                 (PowPointByPoint(x, y, out, count)))
}

bool HasLanes() {
#if defined(SYMDIFF_MATH_LANES)
  return kHasLanes;
#else
  return false;
#endif
}

}  // namespace symdiff::math::vector
