// The report of one line: what symdiff and test write for one expression
// text, the limits a line and a printed derivative have, and the words the
// reports begin with. The programs, the Python module and the page all make
// their reports here, so that the three say the same thing.
//
// Each call works on this thread's engine, which remembers what earlier
// lines of the thread worked out; threads never share one.
#ifndef SYMDIFF_EXPR_LINE_REPORT_H_
#define SYMDIFF_EXPR_LINE_REPORT_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace expr_internal {

// One line holds at most this many characters, terminator excluded.
inline constexpr std::size_t kMaxLineLength = 255;

// The room a printed derivative has, terminator included: a longer text is
// cut and ends in "...".
inline constexpr unsigned kDerivativeTextSize = 1024;

// What the reports begin with.
inline constexpr char kErrorPrefix[] = "Error ";
inline constexpr char kDerivativePrefix[] = "<Derivative> ";
inline constexpr char kNoDerivativePrefix[] = "Derivative cannot be found. ";

// The message for a text longer than kMaxLineLength, and its report.
inline constexpr char kLineTooLongMessage[] = "Exception: line too long";
inline constexpr char kLineTooLongReport[] = "Error Exception: line too long";
static_assert(std::string_view(kLineTooLongReport) ==
                  std::string_view("Error Exception: line too long") &&
              std::string_view(kLineTooLongReport)
                      .substr(sizeof(kErrorPrefix) - 1) == kLineTooLongMessage);

// Whether `text` is longer than a line may be.
bool IsTooLong(const char* text);

// The rules of a line of input, which the programs' loops and the Python
// module share. A line ends at a "\n" (`broken`) or at the end of the input;
// a '\r' just before the "\n" belongs to the line end, any other '\r' to
// the line. Given the `length` characters of a line up to its "\n", of which
// `text` holds the first kMaxLineLength + 1 at least, this is the length of
// the line itself.
inline std::size_t LineLength(const char* text, std::size_t length,
                              bool broken) {
  if (broken && length > 0 && length <= kMaxLineLength + 1 &&
      text[length - 1] == '\r') {
    return length - 1;
  }
  return length;
}

// What a line of input is: too long (rejected whole with
// kLineTooLongReport, even when it begins with 'q'), the end of the input
// (a line that begins with 'q', which gets no report), or an expression.
enum class LineKind { kTooLong, kQuit, kExpression };

// The kind of a line of `length` characters, line end excluded, of which
// `text` holds the first one at least.
inline LineKind ClassifyLine(const char* text, std::size_t length) {
  if (length > kMaxLineLength) {
    return LineKind::kTooLong;
  }
  return length > 0 && text[0] == 'q' ? LineKind::kQuit : LineKind::kExpression;
}

// The text after the last '=' of `text`, blanks (spaces only) skipped.
const char* SkipToRightHandSide(const char* text);

// Where the work on a line stopped.
enum class LineStage { kDone, kParse, kDifferentiate, kEvaluate };

// How the work on a line failed: the stage and the library's message.
struct LineFailure {
  LineStage stage = LineStage::kDone;
  std::string message;

  bool Failed() const { return stage != LineStage::kDone; }
};

// The derivative of the expression of `line` (the text after its last '='),
// printed into `text` as symdiff prints it, cut at kDerivativeTextSize;
// or, with `text` left empty, the failure.
LineFailure DerivativeOf(const char* line, std::string& text);

// The value at x = 0 of the expression of `line`, snapped to a whole number
// within 1e-10, into `value`; or the failure. A failed math-library call
// gives "Math exception".
LineFailure ValueOf(const char* line, double& value);

// Appends to `report` what a program writes for one expression text.
using LineReport = void (*)(const char* line, std::string& report);

// symdiff: "<Derivative> %s\n" or "Derivative cannot be found. %s", and
// "Error %s" when the text does not parse.
void ReportDerivative(const char* line, std::string& report);
// test: "=%.6f\n" with the snapped value at x = 0, or "Error %s".
void ReportValue(const char* line, std::string& report);

// Appends the report for the whole text `text`, as for a program's argument:
// a text longer than kMaxLineLength is rejected whole.
void ReportText(LineReport handle, const char* text, std::string& report);

// Forgets what this thread's engine remembers of earlier lines, and frees
// its memory, so that a measurement sees one line on its own.
void ForgetEarlierLines();

}  // namespace expr_internal

#endif  // SYMDIFF_EXPR_LINE_REPORT_H_
