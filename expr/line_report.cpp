#include "line_report.h"

#include <cstring>

#include "engine.h"
#include "expr_node.h"

namespace expr_internal {

namespace {

// Parses the text after the last '=' of `line` into the engine; on failure
// records it and returns false.
bool Parse(Engine& engine, const char* line, NodeId& tree,
           LineFailure& failure) {
  try {
    tree = engine.Parse(SkipToRightHandSide(line));
    return true;
  } catch (const XMathException& error) {
    failure.stage = LineStage::kParse;
    failure.message = error.message;
    return false;
  }
}

// Prints the derivative of the expression of `line` into `output`; on
// failure records it and returns false.
bool Differentiate(const char* line, char (&output)[kDerivativeTextSize],
                   LineFailure& failure) {
  const ThreadEngine lease;
  Engine& engine = *lease;
  NodeId tree = kNoNode;
  if (!Parse(engine, line, tree, failure)) {
    return false;
  }
  try {
    const NodeId derivative = engine.Differentiate(tree);
    PrintCut(engine.graph(), derivative, output, sizeof(output));
    return true;
  } catch (const XMathException& error) {
    failure.stage = LineStage::kDifferentiate;
    failure.message = error.message;
    return false;
  }
}

// What a failure's report begins with.
const char* PrefixOf(const LineFailure& failure) {
  return failure.stage == LineStage::kDifferentiate ? kNoDerivativePrefix
                                                    : kErrorPrefix;
}

}  // namespace

bool IsTooLong(const char* text) { return std::strlen(text) > kMaxLineLength; }

const char* SkipToRightHandSide(const char* text) {
  const char* start = std::strrchr(text, '=');
  start = start != nullptr ? start + 1 : text;
  while (*start == ' ') {
    ++start;
  }
  return start;
}

LineFailure DerivativeOf(const char* line, std::string& text) {
  LineFailure failure;
  char output[kDerivativeTextSize];
  text.clear();
  if (Differentiate(line, output, failure)) {
    text = output;
  }
  return failure;
}

LineFailure ValueOf(const char* line, double& value) {
  const ThreadEngine lease;
  Engine& engine = *lease;
  LineFailure failure;
  NodeId tree = kNoNode;
  if (!Parse(engine, line, tree, failure)) {
    return failure;
  }
  try {
    const Evaluation evaluation = engine.EvaluateAtZero(tree);
    if (evaluation.Failed()) {
      // A failed math-library call has been told to the hook where it was
      // made; whatever the hook does, "Math exception" is its message.
      failure.stage = LineStage::kEvaluate;
      failure.message = FaultMessage(evaluation.code);
      return failure;
    }
    value = SnapToInteger(evaluation.value);
  } catch (const XMathException& error) {  // too deep
    failure.stage = LineStage::kEvaluate;
    failure.message = error.message;
  }
  return failure;
}

void ReportDerivative(const char* line, std::string& report) {
  LineFailure failure;
  char output[kDerivativeTextSize];
  if (!Differentiate(line, output, failure)) {
    report += PrefixOf(failure);
    report += failure.message;
    return;
  }
  report += kDerivativePrefix;
  report += output;
  report += '\n';
}

void ReportValue(const char* line, std::string& report) {
  double value = 0.0;
  const LineFailure failure = ValueOf(line, value);
  if (failure.Failed()) {
    report += PrefixOf(failure);
    report += failure.message;
    return;
  }
  char text[kFixedTextSize + 2];  // '=', the value, the line break
  text[0] = '=';
  const std::size_t length = FormatFixed(value, text + 1);
  text[length + 1] = '\n';
  report.append(text, length + 2);
}

void ReportText(LineReport handle, const char* text, std::string& report) {
  if (IsTooLong(text)) {
    report += kLineTooLongReport;
  } else {
    handle(text, report);
  }
}

void ForgetEarlierLines() { ThreadEngine::Forget(); }

}  // namespace expr_internal
