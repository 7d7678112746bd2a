// libFuzzer target for the library's public interface with texts of any
// length, far beyond the programs' 255 characters, and trees deeper than the
// library's limit: every operation must finish or throw XMathException with
// one of the library's messages, never crash, leak or write out of bounds.
// The evaluator for many points must agree with Evaluate at every point, bit
// for bit or message for message. The help for refused texts must find a
// fault, inside the text, exactly where the parser refuses one with "illegal
// syntax" (up to the nesting that it looks into).
//
// The input is the text up to its first NUL. Its first byte also sets how
// many calls of sin are wrapped around the parsed tree by hand (up to 2,550,
// past kMaxDepth), so that the depth limit is reached from both sides.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "expr_node.h"
#include "latex.h"
#include "point_evaluator.h"
#include "syntax_hints.h"

namespace {

using Tree = std::unique_ptr<ExprNode>;

void Check(bool condition) {
  if (!condition) {
    __builtin_trap();
  }
}

void CheckMessage(const XMathException& error) {
  Check(std::find(std::begin(kMessages), std::end(kMessages),
                  std::string_view(error.message)) != std::end(kMessages));
}

// Runs one operation, which may fail only with a known message.
template <typename Operation>
void Try(Operation operation) {
  try {
    operation();
  } catch (const XMathException& error) {
    CheckMessage(error);
  }
}

// What an evaluation gave: the value's bits, or the message it failed with.
struct Outcome {
  std::uint64_t bits = 0;
  std::string message;

  bool operator==(const Outcome&) const = default;
};

template <typename Evaluation>
Outcome OutcomeOf(Evaluation evaluation) {
  Outcome outcome;
  try {
    const double value = evaluation();
    std::memcpy(&outcome.bits, &value, sizeof(value));
  } catch (const XMathException& error) {
    CheckMessage(error);
    outcome.message = error.message;
  }
  return outcome;
}

// The walks over a tree; with `rewrites`, the derivative and the passes too,
// which on trees near the depth limit cost seconds under the sanitizers and
// are left to the unwrapped trees.
void Exercise(const ExprNode& tree, bool rewrites) {
  static char buffer[1 << 16];
  for (const unsigned size : {1U, 11U, 1024U, unsigned{sizeof(buffer)}}) {
    buffer[0] = '\0';
    Try([&] { tree.Print(buffer, size); });
    Check(std::memchr(buffer, '\0', size) != nullptr);
  }
  const expr_internal::PointEvaluator evaluator(tree);
  expr_internal::PointEvaluator::Workspace workspace =
      evaluator.MakeWorkspace();
  // One point at a time, and all of them as one block.
  constexpr double kXs[] = {0.0, 0.5, -2.0, 1e300};
  double values[std::size(kXs)];
  expr_internal::PointEvaluator::FaultCode faults[std::size(kXs)];
  evaluator.Evaluate(kXs, std::size(kXs), values, faults);
  for (std::size_t k = 0; k < std::size(kXs); ++k) {
    const Outcome expected = OutcomeOf([&] { return tree.Evaluate(kXs[k]); });
    Check(expected ==
          OutcomeOf([&] { return evaluator.ValueAt(kXs[k], workspace); }));
    Check(expected == OutcomeOf([&] {
            if (faults[k] != 0) {
              throw XMathException(
                  expr_internal::PointEvaluator::MessageOf(faults[k]));
            }
            return values[k];
          }));
  }
  Try([&] { LatexOf(tree); });
  Try([&] { Check(tree.Equals(&tree) == tree.Equals(&tree)); });
  Try([&] { tree.IsConstant(); });
  Try([&] { Tree copy(new ExprNode(&tree)); });
  if (!rewrites) {
    return;
  }
  Try([&] { Tree(tree.Differentiate()); });
  using Pass = ExprNode* (ExprNode::*)();
  for (const Pass pass :
       {&ExprNode::Simplify, &ExprNode::Normalize, &ExprNode::FoldConstants,
        &ExprNode::CombineTerms, &ExprNode::Denormalize}) {
    Try([&] {
      Tree copy(new ExprNode(&tree));
      ((*copy).*pass)();
    });
  }
}

// How deep the text's parentheses nest.
std::size_t Nesting(const std::string& text) {
  std::size_t depth = 0;
  std::size_t deepest = 0;
  for (const char c : text) {
    if (c == '(') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ')' && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data),
                         strnlen(reinterpret_cast<const char*>(data), size));
  const std::size_t wraps = size > 0 ? std::size_t{data[0]} * 10 : 0;
  for (const int simplify : {1, 0}) {
    SimplifyEnabled = simplify;
    Tree tree;
    try {
      tree.reset(new ExprNode(text.c_str()));
    } catch (const XMathException& error) {
      CheckMessage(error);
      const SyntaxHelp help = HelpFor(text, error.message);
      Check(!help.has_position || help.position + help.length <= text.size());
      if (std::string_view(error.message) == kMsgIllegalSyntax &&
          Nesting(text) <= 500) {
        Check(!help.hint.empty());
      }
      continue;
    }
    Check(HelpFor(text, kMsgIllegalSyntax).hint.empty());
    Exercise(*tree, true);
    for (std::size_t k = 0; k < wraps; ++k) {
      tree.reset(new ExprNode(Function, tree.release(), nullptr, Sin));
    }
    Exercise(*tree, false);
  }
  SimplifyEnabled = 1;
  return 0;
}
