// The C-library stand-ins for bit_cast and the floating-point to_chars and
// from_chars, which the WebAssembly build uses, against the standard
// functions that the native build uses: they must give the same bytes.
#include "compat.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fallback = expr_internal::fallback;

#if defined(__cpp_lib_to_chars)

std::string StandardFixed(double value, int precision) {
  char text[400];
  const auto result = std::to_chars(text, text + sizeof(text), value,
                                    std::chars_format::fixed, precision);
  EXPECT_EQ(result.ec, std::errc());
  return std::string(text, result.ptr);
}

std::string FallbackFixed(double value, int precision) {
  char text[400];
  const auto result =
      fallback::ToCharsFixed(text, text + sizeof(text), value, precision);
  EXPECT_EQ(result.ec, std::errc());
  return std::string(text, result.ptr);
}

// Exact ties round to even, the largest doubles write all 309 digits, and
// tiny ones round to zero with their sign.
TEST(Compat, FixedEdgeCases) {
  const double values[] = {
      0.0,        -0.0,        0.5,        1.5,      2.5,     -2.5,
      0.0078125,  0.0000005,   1e-7,       -1e-7,    0.1,     123456.0000005,
      1e15 + 0.3, 0x1p53,      DBL_MAX,    -DBL_MAX, DBL_MIN, DBL_TRUE_MIN,
      1e22,       2.718281828, 3.141592654};
  for (const double value : values) {
    for (const int precision : {0, 1, 6, 17, 40}) {
      SCOPED_TRACE(testing::Message() << value << " to " << precision);
      EXPECT_EQ(FallbackFixed(value, precision),
                StandardFixed(value, precision));
    }
  }
}

// Doubles of every magnitude, from random bit patterns.
TEST(Compat, FixedRandomDoubles) {
  std::mt19937_64 random(14);
  for (int i = 0; i < 100000; ++i) {
    const double value = fallback::BitCast<double>(random());
    if (!std::isfinite(value)) {
      continue;
    }
    ASSERT_EQ(FallbackFixed(value, 6), StandardFixed(value, 6)) << value;
  }
}

// The shortest fixed form that reads back: the same text as the standard's,
// for round and awkward numbers and doubles of every magnitude.
TEST(Compat, ShortestFixed) {
  const auto text = [](double value, bool standard) {
    char out[1200];
    const auto result = standard ? std::to_chars(out, out + sizeof(out), value,
                                                 std::chars_format::fixed)
                                 : fallback::ToCharsShortestFixed(
                                       out, out + sizeof(out), value);
    EXPECT_EQ(result.ec, std::errc());
    return std::string(out, result.ptr);
  };
  std::vector<double> values = {
      0.0,     -0.0,         0.1,         0.3,         1.0 / 3,
      2.5,     1e15 + 0.3,   0x1p53,      1e22,        DBL_MAX,
      DBL_MIN, DBL_TRUE_MIN, 2.718281828, 3.141592654, -0.0000005};
  std::mt19937_64 random(28);
  while (values.size() < 3000) {
    const double value = fallback::BitCast<double>(random());
    if (std::isfinite(value) && std::fabs(value) > 1e-30 &&
        std::fabs(value) < 1e30) {
      values.push_back(value);
    }
  }
  for (const double value : values) {
    ASSERT_EQ(text(value, false), text(value, true)) << value;
  }
}

// A decimal comma in the process's locale changes neither direction.
TEST(Compat, DecimalCommaLocale) {
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  bool found = false;
  for (const char* name :
       {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8"}) {
    found = found || std::setlocale(LC_ALL, name) != nullptr;
  }
  if (!found) {
    GTEST_SKIP() << "no locale with a decimal comma installed";
  }
  const std::string written = FallbackFixed(0.25, 6);
  double value = 0.0;
  const std::string text = "2.5";
  const auto read = fallback::FromChars(text.data(), text.data() + 3, value);
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(written, "0.250000");
  EXPECT_EQ(read.ptr, text.data() + 3);
  EXPECT_EQ(value, 2.5);
}

TEST(Compat, FixedTooLarge) {
  char text[8];
  const auto result = fallback::ToCharsFixed(text, text + 8, 12.5, 6);
  EXPECT_EQ(result.ec, std::errc::value_too_large);
  EXPECT_EQ(result.ptr, text + 8);
  const auto fits = fallback::ToCharsFixed(text, text + 8, 1.5, 5);
  EXPECT_EQ(fits.ec, std::errc());
  EXPECT_EQ(std::string(text, fits.ptr), "1.50000");
}

// Both read the same characters and give the same double bit for bit (a NaN
// of the same sign), or the same error.
void ExpectSameRead(const std::string& text) {
  SCOPED_TRACE(text);
  double expected = -1.0;
  double actual = -1.0;
  const char* first = text.data();
  const char* last = first + text.size();
  const auto standard = std::from_chars(first, last, expected);
  const auto stand_in = fallback::FromChars(first, last, actual);
  EXPECT_EQ(stand_in.ec, standard.ec);
  EXPECT_EQ(stand_in.ptr - first, standard.ptr - first);
  if (std::isnan(expected)) {  // a NaN's payload is never shown, its sign is
    EXPECT_TRUE(std::isnan(actual));
    EXPECT_EQ(std::signbit(actual), std::signbit(expected));
  } else {
    EXPECT_EQ(fallback::BitCast<std::uint64_t>(actual),
              fallback::BitCast<std::uint64_t>(expected));
  }
}

// Overflow and underflow to zero are range errors, subnormal values are not;
// the read stops where a number ends, before hexadecimal digits, a second
// point or a bare exponent letter; a '+' or a blank in front is no number.
TEST(Compat, ReadEdgeCases) {
  // Texts between bars: decimals, range limits, where a read stops, names,
  // and texts that are no number at all.
  const std::string texts =
      "0|000|1|.5|5.|1e5|1E+5|1e-5|-1.5|-.5|9007199254740993|"
      "0.30000000000000001665|123456789012345678901234567890|2.718281828|"
      "1e400|-1e400|1e-400|0e-400|4e-320|-4e-320|2.2250738585072011e-308|"
      "1.7976931348623157e308|1.7976931348623159e308|"
      "1e|1e+|1.2.3|0x10|1-2|1,5|1 |infx|nan(|nan(123)|"
      "inf|-inf|INFINITY|nan|-nan|"
      "|.|e5|-|--1|-e5|+1| 1";
  std::size_t start = 0;
  for (std::size_t bar; (bar = texts.find('|', start)) != std::string::npos;
       start = bar + 1) {
    ExpectSameRead(texts.substr(start, bar - start));
  }
  ExpectSameRead(texts.substr(start));
}

// Long random decimals and the shortest texts of random doubles.
TEST(Compat, ReadRandomDecimals) {
  std::mt19937_64 random(14);
  for (int i = 0; i < 50000; ++i) {
    std::string text;
    const std::uint64_t digits = 1 + random() % 40;
    const std::uint64_t point = random() % (digits + 1);  // digits: no point
    for (std::uint64_t d = 0; d < digits; ++d) {
      if (d == point) {
        text += '.';
      }
      text += static_cast<char>('0' + random() % 10);
    }
    if (random() % 2 == 0) {
      text += random() % 2 == 0 ? "e-" : "e";
      text += std::to_string(random() % 340);
    }
    ExpectSameRead(text);
    const double value = std::abs(fallback::BitCast<double>(random()));
    if (std::isfinite(value)) {
      char shortest[64];
      const auto result =
          std::to_chars(shortest, shortest + sizeof(shortest), value);
      ExpectSameRead(std::string(shortest, result.ptr));
    }
    if (HasFailure()) {
      return;
    }
  }
}

#endif  // __cpp_lib_to_chars

#if defined(__cpp_lib_bit_cast)
TEST(Compat, BitCast) {
  for (const double value : {0.0, -0.0, 1.0, -DBL_TRUE_MIN,
                             std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(fallback::BitCast<std::uint64_t>(value),
              std::bit_cast<std::uint64_t>(value));
  }
}
#endif  // __cpp_lib_bit_cast

}  // namespace
