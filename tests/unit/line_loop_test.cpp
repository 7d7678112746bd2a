// The per-line functions of the programs' shared loop: where the expression
// starts on a line, and the report written for it.
#include "line_loop.h"

#include <string>

#include "test_util.h"

namespace {

TEST(SkipToRightHandSide, Cases) {
  const struct {
    const char* line;
    std::size_t offset;  // where the expression starts
  } cases[] = {
      {"x^2", 0},    {"y = x^2", 4}, {"y=x^2", 2},    {"a = b = 2*x", 8},
      {"y =", 3},    {"=", 1},       {"", 0},         {"   x", 3},
      {"y =   ", 6}, {"y =\tx", 3},  {"y = \t x", 4}, {"f(x) = (x = 1)", 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(SkipToRightHandSide(c.line), c.line + c.offset);
  }
}

struct ReportCase {
  const char* line;
  const char* report;
};

TEST(ReportValue, Lines) {
  const ReportCase cases[] = {
      {"x", "=0.000000\n"},
      {"2", "=2.000000\n"},
      {"", "=0.000000\n"},
      {"y = 2*x+1", "=1.000000\n"},
      {"a = b = cos(x)", "=1.000000\n"},
      {"pi", "=3.141593\n"},
      {"3.99999999999", "=4.000000\n"},
      {"-0.00000000001", "=-0.000000\n"},
      {"2^3^2", "=64.000000\n"},
      {"1e20", "=100000000000000000000.000000\n"},
      {"inf", "=infinity\n"},
      {"-inf", "=-infinity\n"},
      {"y =\t5", "=5.000000\n"},
      // Error reports end without a line break.
      {"(x", "Error Exception: illegal parenthesis"},
      {"y =\tx", "Error Exception: illegal syntax"},
      {"2x", "Error Exception: illegal syntax"},
      {"ln(x)", "Error ln(x): x must be in (0;+~)"},
      {"arcsin(x+2)", "Error arcsin(x): x must be in [-1;1]"},
      {"1/0", "Error incorrect powering"},
      {"exp(1000)", "Error Math exception"},
  };
  for (const ReportCase& c : cases) {
    SCOPED_TRACE(c.line);
    std::string report;
    ReportValue(c.line, report);
    EXPECT_EQ(report, c.report);
  }
}

// Reports are appended, so a report after an error continues its line.
TEST(ReportValue, AppendsAfterError) {
  std::string report;
  ReportValue("(x", report);
  ReportValue("2", report);
  EXPECT_EQ(report, "Error Exception: illegal parenthesis=2.000000\n");
}

TEST(ReportDerivative, Lines) {
  const ReportCase cases[] = {
      {"x", "<Derivative> 1\n"},
      {"7", "<Derivative> 0\n"},
      {"y = pi", "<Derivative> 0\n"},
      {"x^3", "<Derivative> 3*x^2\n"},
      {"(x", "Error Exception: illegal parenthesis"},
      {"sin x", "Error Exception: illegal syntax"},
      {"abs(x)", "Derivative cannot be found. Exception: ABS presentes"},
      {"x+sin(abs(x))", "Derivative cannot be found. Exception: ABS presentes"},
  };
  for (const ReportCase& c : cases) {
    SCOPED_TRACE(c.line);
    std::string report;
    ReportDerivative(c.line, report);
    EXPECT_EQ(report, c.report);
  }
}

// A derivative too long for the 1024-character output buffer is shown cut,
// with no error report.
TEST(ReportDerivative, LongDerivativeIsCut) {
  std::string line = "x";
  for (int i = 0; i < 40; ++i) {
    line = "sin(" + line + ")";
  }
  std::string report;
  ReportDerivative(line.c_str(), report);
  const std::string head = "<Derivative> ";
  ASSERT_GT(report.size(), head.size() + 4);
  EXPECT_EQ(report.substr(0, head.size()), head);
  EXPECT_EQ(report.substr(report.size() - 4), "...\n");
  EXPECT_LE(report.size(), head.size() + 1023 + 1);
}

}  // namespace
