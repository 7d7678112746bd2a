// Stand-ins for the parts of the C++20 library that some standard libraries
// lack: std::bit_cast, and the floating-point std::from_chars and
// std::to_chars, fixed with a precision or shortest (the libc++ of the
// WebAssembly toolchain has none of them). Where
// the standard functions exist they are used unchanged; elsewhere the
// versions in namespace `fallback` give the same results through the C
// library. Not part of the public interface.
#ifndef SYMDIFF_EXPR_COMPAT_H_
#define SYMDIFF_EXPR_COMPAT_H_

#include <locale.h>

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <system_error>
#include <type_traits>
#include <version>

#if defined(__cpp_lib_bit_cast)
#include <bit>
#endif

namespace expr_internal {

// The "C" locale, for the C library's conversions whatever the process's
// locale is: made once, on first use. Making it can fail only for want of
// memory, which throws std::bad_alloc (and the next use tries again).
inline locale_t CLocale() {
  static const locale_t c_locale = [] {
    const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    if (locale == locale_t{}) {
      throw std::bad_alloc();
    }
    return locale;
  }();
  return c_locale;
}

namespace fallback {

template <typename To, typename From>
To BitCast(const From& from) {
  static_assert(sizeof(To) == sizeof(From));
  static_assert(std::is_trivially_copyable_v<To> &&
                std::is_trivially_copyable_v<From>);
  To to;
  std::memcpy(&to, &from, sizeof(To));
  return to;
}

// snprintf writes the exact decimal expansion, rounded to nearest with ties
// to even, as to_chars does; it needs room for its terminator as well, and
// the "C" locale for its decimal point.
inline std::to_chars_result ToCharsFixed(char* first, char* last, double value,
                                         int precision) {
  struct CLocaleScope {
    CLocaleScope() : previous(uselocale(CLocale())) {}
    ~CLocaleScope() { uselocale(previous); }
    locale_t previous;
  } c_locale_scope;
  char text[400];
  int length = std::snprintf(text, sizeof(text), "%.*f", precision, value);
  std::string long_text;
  if (length >= static_cast<int>(sizeof(text))) {
    long_text.resize(static_cast<std::size_t>(length) + 1);
    length = std::snprintf(long_text.data(), long_text.size(), "%.*f",
                           precision, value);
  }
  if (length < 0 || length > last - first) {
    return {last, std::errc::value_too_large};
  }
  std::memcpy(first, long_text.empty() ? text : long_text.data(),
              static_cast<std::size_t>(length));
  return {first + length, std::errc()};
}

// strtod takes hexadecimal numbers, a '+' and leading white space as well,
// and may read past `last`: it gets a copy of the characters that can belong
// to what from_chars reads, an optional '-' and then a decimal number, or an
// infinity or NaN by name.
inline std::from_chars_result FromChars(const char* first, const char* last,
                                        double& value) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  const auto letter = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  };
  const char* stop = first;
  if (stop != last && *stop == '-') {
    ++stop;
  }
  if (stop != last && (digit(*stop) || *stop == '.')) {
    while (stop != last && (digit(*stop) || *stop == '.' || *stop == 'e' ||
                            *stop == 'E' || *stop == '+' || *stop == '-')) {
      ++stop;
    }
  } else if (stop != last && letter(*stop)) {
    while (stop != last && (digit(*stop) || letter(*stop) || *stop == '_' ||
                            *stop == '(' || *stop == ')')) {
      ++stop;
    }
  } else {
    return {first, std::errc::invalid_argument};
  }
  const std::string text(first, stop);
  char* end = nullptr;
  errno = 0;
  const double number = strtod_l(text.c_str(), &end, CLocale());
  const char* const past = first + (end - text.c_str());
  if (past == first) {
    return {first, std::errc::invalid_argument};
  }
  // A tiny number that still has a subnormal value is no range error.
  if (errno == ERANGE &&
      (number == 0 || number > DBL_MAX || number < -DBL_MAX)) {
    return {past, std::errc::result_out_of_range};
  }
  value = number;
  return {past, std::errc()};
}

// The decimals grow until the text reads back: at most the 1074 of the
// smallest subnormal.
inline std::to_chars_result ToCharsShortestFixed(char* first, char* last,
                                                 double value) {
  for (int precision = 0;; ++precision) {
    const std::to_chars_result written =
        ToCharsFixed(first, last, value, precision);
    if (written.ec != std::errc{} || precision >= 1074) {
      return written;
    }
    double read = 0;
    const std::from_chars_result back = FromChars(first, written.ptr, read);
    if (back.ec == std::errc{} && read == value) {
      return written;
    }
  }
}

}  // namespace fallback

// The object representation of `from` as a `To`.
template <typename To, typename From>
To BitCast(const From& from) {
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<To>(from);
#else
  return fallback::BitCast<To>(from);
#endif
}

// Writes `value`, a finite number, into [first, last) as "%.*f" with
// `precision` decimals would, exactly rounded, without a terminator. On
// success the result points past the last character written; when the text
// does not fit it is `last` with std::errc::value_too_large.
inline std::to_chars_result ToCharsFixed(char* first, char* last, double value,
                                         int precision) {
#if defined(__cpp_lib_to_chars)
  return std::to_chars(first, last, value, std::chars_format::fixed, precision);
#else
  return fallback::ToCharsFixed(first, last, value, precision);
#endif
}

// Writes `value`, a finite number, into [first, last) in fixed notation with
// the fewest decimals that read back as `value`, as std::to_chars with
// std::chars_format::fixed and no precision does. Same results as above.
inline std::to_chars_result ToCharsShortestFixed(char* first, char* last,
                                                 double value) {
#if defined(__cpp_lib_to_chars)
  return std::to_chars(first, last, value, std::chars_format::fixed);
#else
  return fallback::ToCharsShortestFixed(first, last, value);
#endif
}

// Reads the number at the start of [first, last) into `value` as
// std::from_chars does: an optional '-', then a decimal number (digits, an
// optional point and fraction, an optional exponent), correctly rounded, or
// "inf", "infinity" or "nan" in any letter case; the "C" locale applies
// whatever the process's. A number that overflows, or underflows to zero,
// gives std::errc::result_out_of_range, and a text that does not start with a
// number std::errc::invalid_argument; `value` is then unchanged.
inline std::from_chars_result FromChars(const char* first, const char* last,
                                        double& value) {
#if defined(__cpp_lib_to_chars)
  return std::from_chars(first, last, value);
#else
  return fallback::FromChars(first, last, value);
#endif
}

}  // namespace expr_internal

#endif  // SYMDIFF_EXPR_COMPAT_H_
