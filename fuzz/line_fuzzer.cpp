// libFuzzer target: one input line through both programs' line handlers, plus
// the invariants that the reports alone do not show.
//
// Each input is cut at its first '\n' (a '\r' just before it goes too, as the
// programs' line reader drops "\r\n"), and at its first NUL, which ends the
// text for the programs as well. Lines longer than kMaxLineLength never reach
// a handler (the loop rejects them whole), so the target ignores them; run it
// with -max_len=255.
//
// For every line that parses, it also checks that:
//   - Differentiate leaves its receiver identical to a copy taken before;
//   - printing the tree or its derivative into a buffer of 1 to 64 or 1024
//     characters never writes past the size, always leaves a terminated text,
//     and gives either the whole text or a prefix of it cut with "...";
//   - the derivative owns all its nodes: it prints the same after the parsed
//     tree has been deleted (ASan sees any node shared between the two);
//   - ReportValue and ReportDerivative write one of the programs' report forms,
//     and the one that the library's own results call for;
//   - the parsed tree and the derivative are those of the rule-literal
//     reference (tests/reference), bit for bit, or fail with the same
//     message, wherever the reference finishes within its budget.
// A violation ends the run with __builtin_trap().
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "checked_math.h"
#include "expr_node.h"
#include "line_loop.h"
#include "program.h"
#include "reference.h"

using expr_internal::kMaxLineLength;
using expr_internal::ReportDerivative;
using expr_internal::ReportValue;
using expr_internal::SkipToRightHandSide;

namespace {

using reference::SameTree;
using Tree = std::unique_ptr<ExprNode>;

// Work allowed to the rule-literal reference per input: a fraction of a
// second here. The few lines that need more (a failing constant before a
// long sum makes the reference simplify derivatives of 100,000 nodes at
// every level) are not compared with it.
constexpr long kReferenceVisits = 100'000;
constexpr long kReferenceMilliseconds = 250;

constexpr std::size_t kProgramOutputSize = 1024;  // the symdiff output buffer
constexpr std::size_t kLargestSmallBuffer = 64;
constexpr std::size_t kWholeTextSize = 1 << 20;  // room for any whole text
constexpr std::size_t kRoomThreshold = 10;  // the room each node starts with
constexpr char kCanary = '\x5a';
constexpr std::string_view kCutMark = "...";

void Check(bool condition) {
  if (!condition) {
    __builtin_trap();
  }
}

bool IsKnownMessage(std::string_view message) {
  return std::find(std::begin(kMessages), std::end(kMessages), message) !=
         std::end(kMessages);
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Every Operator has two children, every Function an argument, and the leaves
// are numbers and the variable.
bool IsComplete(const ExprNode* node) {
  switch (node->kind) {
    case Number:
    case Variable:
      return true;
    case Operator:
      return node->left != nullptr && node->right != nullptr &&
             IsComplete(node->left) && IsComplete(node->right);
    case Function:
      return node->left != nullptr && IsComplete(node->left);
    default:
      return false;
  }
}

// The characters that a printed tree is made of.
bool IsPrintedText(std::string_view text) {
  for (const char c : text) {
    const bool allowed = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
                         std::strchr(".+-*/^()", c) != nullptr;
    if (!allowed) {
      return false;
    }
  }
  return true;
}

// The result of printing a tree into a buffer of `size` characters.
struct Printed {
  std::string text;
  bool cut = false;  // failed with "Buffer is too small"
};

// Prints into a buffer of `size` characters followed by a canary byte and
// checks that the canary survives and that the text is terminated within size.
Printed PrintChecked(const ExprNode& tree, std::size_t size) {
  static char buffer[kWholeTextSize + 1];
  // Garbage where the text goes, so that a missing terminator shows.
  std::memset(buffer, 'x', std::min(size, kProgramOutputSize));
  buffer[0] = '\0';
  buffer[size] = kCanary;
  Printed result;
  try {
    tree.Print(buffer, static_cast<unsigned>(size));
  } catch (const XMathException& error) {
    Check(std::strcmp(error.message, kMsgBufferTooSmall) == 0);
    result.cut = true;
  }
  Check(buffer[size] == kCanary);
  const void* end = std::memchr(buffer, '\0', size);
  Check(end != nullptr);
  result.text.assign(
      buffer, static_cast<std::size_t>(static_cast<const char*>(end) - buffer));
  return result;
}

// A print into a small buffer gives the whole text when it succeeds, and a
// prefix of it followed by as much of "..." as fits when it is cut. It is only
// cut when some node started with less than the room threshold left, which
// the whole text must then have reached.
void CheckPrintAgainstWhole(const Printed& small, const Printed& whole,
                            std::size_t size) {
  if (whole.cut) {
    return;  // nothing to compare with
  }
  if (!small.cut) {
    Check(small.text == whole.text);
    return;
  }
  Check(whole.text.size() + kRoomThreshold > size);
  const std::size_t mark = std::min(kCutMark.size(), size - 1);
  Check(small.text.size() >= mark);
  const std::size_t kept = small.text.size() - mark;
  Check(std::string_view(small.text).substr(kept) == kCutMark.substr(0, mark));
  Check(whole.text.compare(0, kept, small.text, 0, kept) == 0);
}

// Prints `tree` at every small size and at the programs' size; returns the
// text at the programs' size, as symdiff would show it.
std::string CheckPrints(const ExprNode& tree) {
  const Printed whole = PrintChecked(tree, kWholeTextSize);
  Check(IsPrintedText(whole.text));
  for (std::size_t size = 1; size <= kLargestSmallBuffer; ++size) {
    CheckPrintAgainstWhole(PrintChecked(tree, size), whole, size);
  }
  const Printed shown = PrintChecked(tree, kProgramOutputSize);
  CheckPrintAgainstWhole(shown, whole, kProgramOutputSize);
  return shown.text;
}

// "=" and a "%.6f" number, infinity, -infinity, nan or -nan, then "\n".
bool IsValueReport(std::string_view report) {
  if (report.size() < 3 || report.front() != '=' || report.back() != '\n') {
    return false;
  }
  std::string_view number = report.substr(1, report.size() - 2);
  if (number == "infinity" || number == "-infinity" || number == "nan" ||
      number == "-nan") {
    return true;
  }
  if (number.front() == '-') {
    number.remove_prefix(1);
  }
  const std::size_t point = number.find('.');
  if (point == 0 || point == std::string_view::npos ||
      number.size() - point - 1 != 6) {
    return false;
  }
  for (std::size_t i = 0; i < number.size(); ++i) {
    if (i != point && !(number[i] >= '0' && number[i] <= '9')) {
      return false;
    }
  }
  return true;
}

bool IsErrorReport(std::string_view report, std::string_view prefix) {
  return StartsWith(report, prefix) &&
         IsKnownMessage(report.substr(prefix.size()));
}

void CheckValueReport(const char* line, const ExprNode* tree,
                      const std::string& parse_error) {
  std::string report;
  ReportValue(line, report);
  if (tree == nullptr) {
    Check(report == "Error " + parse_error);
    return;
  }
  Check(IsValueReport(report) || IsErrorReport(report, "Error "));
  std::string expected;
  try {
    const double value = SnapToInteger(tree->Evaluate(kZero));
    char text[kFixedTextSize];
    FormatFixed(value, text);
    expected = std::string("=") + text + "\n";
  } catch (const XMathException& error) {
    expected = std::string("Error ") + error.message;
  }
  Check(report == expected);
}

void CheckDerivativeReport(const char* line, const std::string& expected) {
  std::string report;
  ReportDerivative(line, report);
  Check(report == expected);
  constexpr std::string_view kDerivative = "<Derivative> ";
  if (StartsWith(report, kDerivative)) {
    const std::string_view text =
        std::string_view(report).substr(kDerivative.size());
    Check(!text.empty() && text.back() == '\n' &&
          text.size() <= kProgramOutputSize);
    Check(IsPrintedText(text.substr(0, text.size() - 1)));
  } else {
    Check(IsErrorReport(report, "Derivative cannot be found. ") ||
          IsErrorReport(report, "Error "));
  }
}

// The reference's result must be `actual`, or its failure `error`; it is
// not compared where the reference runs out of its budget.
template <typename Operation>
void CheckAgainstReference(Operation operation, const ExprNode* actual,
                           const std::string& error) {
  reference::SetBudget(kReferenceVisits, kReferenceMilliseconds);
  try {
    const Tree expected = operation();
    reference::SetBudget(-1);
    Check(actual != nullptr && SameTree(expected.get(), actual));
  } catch (const XMathException& failure) {
    reference::SetBudget(-1);
    Check(actual == nullptr && error == failure.message);
  } catch (const reference::BudgetExceeded&) {
    reference::SetBudget(-1);
  }
}

// Parses, differentiates and prints the line as the programs do, checking
// the invariants on the way; returns the report that symdiff should write.
std::string CheckLibrary(const char* line, Tree& tree,
                         std::string& parse_error) {
  try {
    tree.reset(new ExprNode(SkipToRightHandSide(line)));
  } catch (const XMathException& error) {
    Check(IsKnownMessage(error.message));
    parse_error = error.message;
    return "Error " + parse_error;
  }
  Check(IsComplete(tree.get()));
  CheckPrints(*tree);
  CheckAgainstReference(
      [&] { return reference::Parse(SkipToRightHandSide(line)); }, tree.get(),
      "");

  const Tree before(new ExprNode(tree.get()));
  const int equal_before = tree->Equals(before.get());
  Tree derivative;
  std::string derivative_error;
  try {
    SimplifyEnabled = 1;
    derivative.reset(tree->Differentiate());
  } catch (const XMathException& error) {
    Check(IsKnownMessage(error.message));
    derivative_error = error.message;
  }
  Check(SameTree(tree.get(), before.get()));
  Check(tree->Equals(before.get()) == equal_before);
  CheckAgainstReference([&] { return reference::Differentiate(tree.get()); },
                        derivative.get(), derivative_error);
  if (derivative == nullptr) {
    return "Derivative cannot be found. " + derivative_error;
  }

  Check(IsComplete(derivative.get()));
  const std::string shown = CheckPrints(*derivative);
  // The derivative shares no node with the receiver: replace the receiver by
  // a copy, freeing all its nodes, and print the derivative again.
  tree.reset(new ExprNode(before.get()));
  Check(PrintChecked(*derivative, kProgramOutputSize).text == shown);
  return "<Derivative> " + shown + "\n";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  // The hook as both programs set it at start-up: marked as one that only
  // throws, so that a failure caught at once is recorded without a call.
  expr_internal::SetThrowingMathFaultHook(MathFaultHandler);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const char* text = reinterpret_cast<const char*>(data);
  std::size_t length = 0;
  while (length < size && text[length] != '\n' && text[length] != '\0') {
    ++length;
  }
  if (length < size && text[length] == '\n' && length > 0 &&
      text[length - 1] == '\r') {
    --length;
  }
  if (length > kMaxLineLength) {
    return -1;  // never handled; keep it out of the corpus
  }
  char line[kMaxLineLength + 1];
  std::memcpy(line, text, length);
  line[length] = '\0';

  Tree tree;
  std::string parse_error;
  const std::string expected_derivative = CheckLibrary(line, tree, parse_error);
  CheckValueReport(line, tree.get(), parse_error);
  CheckDerivativeReport(line, expected_derivative);
  return 0;
}
