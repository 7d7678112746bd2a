// Numeric evaluation: values, domain checks in their order, failures of the
// math library, and SnapToInteger.
#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "checked_math.h"
#include "line_loop.h"
#include "program.h"
#include "test_util.h"

namespace {

using test_util::Parse;
using test_util::Tree;

constexpr double kInf = std::numeric_limits<double>::infinity();
// NaN compares unequal to everything, itself included, so results that should be NaN are tested
// with isnan and not with ==.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

using test_util::Fn;
using test_util::Num;
using test_util::Op;
using test_util::Var;

using test_util::NoneNode;

// Trees are read without simplification, so that each operation reaches the
// evaluator as written. All are evaluated at x = 0.
double ValueAtZero(const char* text) {
  // The parsed tree is a temporary that lives to the end of this statement, long enough for
  // Evaluate to finish. An exception from parsing or from evaluating passes through to the caller.
  return Parse(text, false)->Evaluate(kZero);
}

// Infinities are compared exactly because EXPECT_DOUBLE_EQ allows a few units in the last place
// and would take DBL_MAX for infinity. NaN needs its own branch since no equality check accepts
// it.
void ExpectSameValue(double actual, double expected) {
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(actual)) << actual;
  } else if (std::isinf(expected)) {
    EXPECT_EQ(actual, expected);
  } else {
    EXPECT_DOUBLE_EQ(actual, expected);
  }
}

// Several rows sit just inside a limit whose far side is in the math fault test: exp(709) is about
// 8.2e307 and fits, exp(710) overflows; exp(-708) is about 3.3e-308, still above DBL_MIN, while
// exp(-709) is below it. Powers group from the left, so 2^3^2 is 8^2 = 64. The constants e and pi
// have ten digits, so ln(e) is compared with the log of that number and not with 1.
TEST(Evaluator, Values) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"x", 0},
      {"2*x+1", 1},
      {"cos(x)", 1},
      {"exp(x)", 1},
      {"x-2+3", 1},
      {"x+2-3", -1},
      {"1/2", 0.5},
      {"2^3^2", 64},
      {"(-2)^2", 4},
      {"(-2)^3", -8},
      {"0^2", 0},
      {"tg(0)", 0},
      {"arcsin(1)", std::asin(1.0)},
      {"arccos(-1)", std::acos(-1.0)},
      {"arctg(1)", std::atan(1.0)},
      {"ln(1)", 0},
      {"ln(e)", std::log(2.718281828)},
      {"lg(100)", 2},
      {"abs(-3)", 3},
      {"sin(pi)", std::sin(3.141592654)},
      {"10^308", 1e308},
      {"2^(0-1022)", DBL_MIN},
      {"exp(709)", std::exp(709.0)},
      {"exp(-708)", std::exp(-708.0)},
      {"exp(inf)", kInf},
      {"exp(-inf)", 0},
      {"sin(nan)", kNan},
      {"tg(nan)", kNan},
      {"ln(nan)", kNan},
      {"lg(nan)", kNan},
      {"arcsin(nan)", kNan},
      {"arccos(nan)", kNan},
      {"2^nan", kNan},
      // Only +-pi/2 as written with the held pi are rejected.
      {"tg(3*pi/2)", std::tan(3 * (3.141592654 / 2))},
      {"tg(2*arctg(1))", std::tan(2 * std::atan(1.0))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    double value = 0;
    // ThrownMessage turns an exception into text, so a row that throws is reported under its trace
    // and the loop goes on to the next row.
    EXPECT_EQ(test_util::ThrownMessage([&] { value = ValueAtZero(c.text); }),
              "no exception");
    ExpectSameValue(value, c.value);
  }
}

// One tree is evaluated twice, so a value of x kept from the first call would show in the second:
// 4 - 6 = -2 at 2, then 1 + 3 = 4 at -1.
TEST(Evaluator, VariableTakesX) {
  const Tree tree = Parse("x^2-3*x", false);
  EXPECT_DOUBLE_EQ(tree->Evaluate(2.0), -2.0);
  EXPECT_DOUBLE_EQ(tree->Evaluate(-1.0), 4.0);
}

// A negative base needs a whole exponent: (-2)^3 is among the good values, but (-2)^0.5 fails
// here, and so does a NaN exponent, although 2^nan is simply NaN. In the rows with two faults the
// expected message tells which one was met first.
TEST(Evaluator, DomainErrors) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"1/0", kMsgDivisionByZero},
      {"1/(x-x)", kMsgDivisionByZero},
      {"(-8)^(1/3)", kMsgIncorrectPowering},
      {"(-2)^0.5", kMsgIncorrectPowering},
      {"(0-2)^nan", kMsgIncorrectPowering},
      {"0^(-1)", kMsgIncorrectPowering},
      {"tg(pi/2)", kMsgTgDomain},
      {"tg(-pi/2)", kMsgTgDomain},
      {"arcsin(1.0000001)", kMsgArcsinDomain},
      {"arcsin(-2)", kMsgArcsinDomain},
      {"arccos(-1.0000001)", kMsgArccosDomain},
      {"ln(0)", kMsgLnDomain},
      {"ln(-1)", kMsgLnDomain},
      {"lg(0)", kMsgLgDomain},
      {"lg(-1)", kMsgLgDomain},
      // Left before right, operands before the operation itself.
      {"(1/0)+ln(0)", kMsgDivisionByZero},
      {"ln(0)+(1/0)", kMsgLnDomain},
      {"lg(0)*arcsin(2)", kMsgLgDomain},
      {"ln(0)^(1/0)", kMsgLnDomain},
      {"(1/0)^(0-1)", kMsgDivisionByZero},
      {"0^(ln(0))", kMsgLnDomain},
      {"sin(tg(pi/2))", kMsgTgDomain},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_THROW_MSG(ValueAtZero(c.text), c.message);
  }
}

TEST(Evaluator, BuiltTrees) {
  // The largest double below 2^63, which is 2^63 - 1024. Sine and tangent must still accept it,
  // while 2^63 itself is a math fault.
  const double below_2_63 = std::nextafter(0x1p63, 0.0);
  EXPECT_DOUBLE_EQ(Op(Divide, Num(1), Num(1e-300))->Evaluate(kZero), 1e300);
  // Negative zero equals zero, so it must be refused as a divisor instead of giving minus
  // infinity.
  EXPECT_THROW_MSG(Op(Divide, Num(1), Num(-0.0))->Evaluate(kZero),
                   kMsgDivisionByZero);
  EXPECT_THROW_MSG(Op(Power, Num(-0.0), Num(-1))->Evaluate(kZero),
                   kMsgIncorrectPowering);
  EXPECT_EQ(Op(Power, Num(-0.0), Num(2))->Evaluate(kZero), 0.0);
  EXPECT_TRUE(std::isfinite(Fn(Sin, Num(below_2_63))->Evaluate(kZero)));
  EXPECT_TRUE(std::isfinite(Fn(Tg, Num(-below_2_63))->Evaluate(kZero)));
  // Codes are truncated toward zero.
  EXPECT_DOUBLE_EQ(Op(3.9, Num(2), Num(3))->Evaluate(kZero), 6.0);
  // The code 4.5 becomes 4, division, giving 3 / 2 = 1.5. Rounding instead of truncating would
  // turn the 3.9 above into division too, and 2 / 3 would come out instead of 6.
  EXPECT_DOUBLE_EQ(Op(4.5, Num(3), Num(2))->Evaluate(kZero), 1.5);
  EXPECT_DOUBLE_EQ(Fn(10.7, Num(-2))->Evaluate(kZero), 2.0);
}

// A bad operator or function code is reported only after the operands have been evaluated, so a
// failing operand hides it. A broken left operand is in turn reported before a failing right one.
TEST(Evaluator, BrokenTrees) {
  const struct {
    const char* name;
    std::function<Tree()> build;
    const char* message;
  } cases[] = {
      {"operator 0", [] { return Op(0, Num(1), Num(2)); }, kMsgUnknownOperator},
      {"operator 6", [] { return Op(6, Num(1), Num(2)); }, kMsgUnknownOperator},
      {"operator 6 after its operands",
       [] { return Op(6, Num(1), Parse("ln(0)", false)); }, kMsgLnDomain},
      {"function 0", [] { return Fn(0, Var()); }, kMsgUnknownFunction},
      {"function 11", [] { return Fn(11, Var()); }, kMsgUnknownFunction},
      {"function 11 after its argument",
       [] { return Fn(11, Parse("1/0", false)); }, kMsgDivisionByZero},
      {"none", [] { return NoneNode(); }, kMsgUnknownType},
      {"none on the left",
       [] { return Op(Add, NoneNode(), Parse("ln(0)", false)); },
       kMsgUnknownType},
      {"none on the right",
       [] { return Op(Add, Parse("ln(0)", false), NoneNode()); }, kMsgLnDomain},
      {"none as argument", [] { return Fn(Exp, NoneNode()); }, kMsgUnknownType},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW_MSG(c.build()->Evaluate(kZero), c.message);
  }
}

// Failures inside the math library: poles, range errors and arguments too
// large for the trigonometric functions. They surface as "Math exception"
// with no hook set (the library throws itself) and through the programs'
// handler alike, set as any hook or as one that only throws.
enum class HookSetting { kNone, kHandler, kThrowingHandler };

class EvaluatorMathFaults : public ::testing::TestWithParam<HookSetting> {
 protected:
  void SetUp() override {
    switch (GetParam()) {
      case HookSetting::kNone:
        SetMathFaultHook(nullptr);
        break;
      case HookSetting::kHandler:
        SetMathFaultHook(MathFaultHandler);
        break;
      case HookSetting::kThrowingHandler:
        expr_internal::SetThrowingMathFaultHook(MathFaultHandler);
        break;
    }
  }
  // Clears the hook whichever setter installed it, so that tests run after this one do not inherit
  // it.
  void TearDown() override { SetMathFaultHook(nullptr); }
};

// A nonzero result below DBL_MIN counts as a failure even where a subnormal could hold it exactly,
// as with 2^(0-1074). In the last text the left operand fails first, so the message is the math
// one and not that of ln(0).
TEST_P(EvaluatorMathFaults, ReportMathException) {
  const char* const texts[] = {
      "0^0",      "exp(1000)",  "exp(-1000)", "exp(710)",        "exp(-709)",
      "10^400",   "(-10)^401",  "10^(0-400)", "2^(0-1074)",      "2^(0-1023)",
      "0.5^1100", "sin(2^63)",  "cos(2^63)",  "tg(2^63)",        "sin(-(2^63))",
      "sin(inf)", "cos(0-inf)", "tg(inf)",    "exp(1000)+ln(0)",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    EXPECT_THROW_MSG(ValueAtZero(text), kMsgMath);
  }
  // 0^0 fails whatever the signs of the zeros.
  for (const double base : {0.0, -0.0}) {
    // C's pow returns 1 for a zero exponent, so a plain call without a check would let these four
    // pairs through.
    for (const double exponent : {0.0, -0.0}) {
      SCOPED_TRACE(std::to_string(base) + "^" + std::to_string(exponent));
      EXPECT_THROW_MSG(Op(Power, Num(base), Num(exponent))->Evaluate(kZero),
                       kMsgMath);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Hook, EvaluatorMathFaults,
    ::testing::Values(HookSetting::kNone, HookSetting::kHandler,
                      HookSetting::kThrowingHandler),
    [](const ::testing::TestParamInfo<HookSetting>& param_info) {
      switch (param_info.param) {
        case HookSetting::kNone:
          return "NoHook";
        case HookSetting::kHandler:
          return "Handler";
        case HookSetting::kThrowingHandler:
          return "ThrowingHandler";
      }
      // Reached only by a value outside the enumerators; the lambda still has to return something
      // on that path.
      return "";
    });

// Shared by the two hook tests below, so each sets it to zero before installing the counting hook.
int hook_calls = 0;
void ReturningHook(const char* /*description*/) { ++hook_calls; }

// A hook that returns does not let the failed call go on.
TEST(EvaluatorMathHook, ReturningHookStillFails) {
  hook_calls = 0;
  SetMathFaultHook(ReturningHook);
  const std::string message =
      test_util::ThrownMessage([] { ValueAtZero("exp(1000)"); });
  // The hook is removed before the checks, which then run with nothing left installed.
  SetMathFaultHook(nullptr);
  EXPECT_EQ(message, kMsgMath);
  // The text is parsed without simplification, so no folding attempt adds a second call.
  EXPECT_EQ(hook_calls, 1);
}

// A hook set after one that only throws hears of the failing calls again,
// also where the engine catches what it throws: once for exp(1000), which
// the simplification tries to fold and the evaluation then remembers.
TEST(EvaluatorMathHook, HookAfterThrowingHookIsCalled) {
  double value = 0.0;
  expr_internal::SetThrowingMathFaultHook(MathFaultHandler);
  EXPECT_EQ(expr_internal::ValueOf("exp(1000)", value).message, kMsgMath);
  // Without this the second ValueOf could answer from the remembered failure, and the counting
  // hook would never be called.
  expr_internal::ForgetEarlierLines();
  hook_calls = 0;
  SetMathFaultHook(ReturningHook);
  const expr_internal::LineFailure failure =
      expr_internal::ValueOf("exp(1000)", value);
  SetMathFaultHook(nullptr);
  expr_internal::ForgetEarlierLines();
  EXPECT_EQ(failure.message, kMsgMath);
  EXPECT_EQ(hook_calls, 1);
}

// The rows bracket the tolerance: a distance of 1e-11 from a whole number snaps, a distance of
// 1e-7 does not. Values that are not snapped must come back unchanged, hence the exact comparison.
TEST(SnapToInteger, Cases) {
  const struct {
    double v;
    double snapped;
  } cases[] = {
      {2.99999999999, 3},
      {5.00000000001, 5},
      {-2.99999999999, -3},
      {-5.00000000001, -5},
      {0.99999999999, 1},
      {0.00000000001, 0},
      {2.9999999, 2.9999999},
      {0.5, 0.5},
      {-0.5, -0.5},
      {7, 7},
      {-3, -3},
      {0, 0},
      {1e300, 1e300},
      {kInf, kInf},
      {-kInf, -kInf},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(SnapToInteger(c.v), c.snapped);
  }
  // The ceiling of a small negative number is a negative zero.
  const double snapped = SnapToInteger(-0.00000000001);
  // This passes for either zero, since -0.0 == 0.0; only the signbit checks tell them apart.
  EXPECT_EQ(snapped, 0.0);
  EXPECT_TRUE(std::signbit(snapped));
  EXPECT_FALSE(std::signbit(SnapToInteger(0.00000000001)));
  EXPECT_TRUE(std::isnan(SnapToInteger(kNan)));
}

}  // namespace
