// Arguments for checking the library's mathematical functions: drawn across
// each function's whole range and the edges where implementations go wrong,
// from a seeded generator that uses only exact operations, so that every
// build (native, WebAssembly) draws the same bits.
#ifndef SYMDIFF_TESTS_MATH_MATH_ARGUMENTS_H_
#define SYMDIFF_TESTS_MATH_MATH_ARGUMENTS_H_

#include <cstdint>
#include <string>
#include <vector>

namespace symdiff::math_check {

enum class Function {
  kExp,
  kLog,
  kLog10,
  kPow,
  kSin,
  kCos,
  kTan,
  kAsin,
  kAcos,
  kAtan
};
inline constexpr Function kAllFunctions[] = {
    Function::kExp,  Function::kLog, Function::kLog10, Function::kPow,
    Function::kSin,  Function::kCos, Function::kTan,   Function::kAsin,
    Function::kAcos, Function::kAtan};

const char* NameOf(Function f);
bool FunctionNamed(const std::string& name, Function* f);

struct Argument {
  double x;
  double y;  // pow's exponent; 0 for the others
};

// The index-th drawn argument of f for a seed: the same on every build.
Argument DrawArgument(Function f, std::uint64_t seed, std::uint64_t index);

// The arguments listed in dir/<name>.txt (one per line, or "x y" for pow,
// in C's %a form; '#' starts a comment), and the hard cases known from the
// literature; an unreadable file is no error, a malformed line is.
bool ListedArguments(Function f, const std::string& dir,
                     std::vector<Argument>* out, std::string* error);

// f at a, by the library's public functions or by its accurate path.
double Evaluate(Function f, Argument a, bool accurate);

}  // namespace symdiff::math_check

#endif  // SYMDIFF_TESTS_MATH_MATH_ARGUMENTS_H_
