// Writing a tree as LaTeX: the formula of the text printer, typeset.
#include "latex.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "expr_node.h"
#include "node_internal.h"

namespace {

// LaTeX names of the functions (ORDER FunctionCode); abs is written with
// bars instead.
constexpr const char* kLatexFunctionNames[] = {
    "",
    "\\sin",
    "\\cos",
    "\\operatorname{tg}",
    "\\arcsin",
    "\\arccos",
    "\\operatorname{arctg}",
    "\\ln",
    "\\lg",
    "\\exp",
    "",
};
static_assert(std::size(kLatexFunctionNames) == std::size(kFunctionNames));

// A number as the text printer writes it, with e, pi, the infinities and
// NaN named; a negative one starts with '-'.
std::string NumberLatex(double value) {
  if (value == kE) {
    return "e";
  }
  if (value == kPi) {
    return "\\pi";
  }
  if (std::isinf(value)) {
    return value < 0 ? "-\\infty" : "\\infty";
  }
  if (std::isnan(value)) {
    return std::signbit(value) ? "-\\mathrm{nan}" : "\\mathrm{nan}";
  }
  char text[kFixedTextSize];
  FormatFixed(value, text);
  return TrimZeros(text);
}

bool IsNegation(const ExprNode* node) {
  return expr_internal::IsOperator(node, Subtract) && node->left != nullptr &&
         node->left->kind == Number && node->left->value == kZero;
}

// A sum or a difference other than a negation: what a factor, or the right
// operand of a difference, needs parentheses around.
bool IsAdditive(const ExprNode* node) {
  return (expr_internal::IsOperator(node, Add) ||
          expr_internal::IsOperator(node, Subtract)) &&
         !IsNegation(node);
}

// b^(-1), the library's way of writing 1/b: the exponent the number -1 or
// the negation 0-1.
bool IsReciprocal(const ExprNode* node) {
  if (!expr_internal::IsOperator(node, Power) || node->right == nullptr) {
    return false;
  }
  const ExprNode* exponent = node->right;
  return expr_internal::IsNumber(exponent, -1.0) ||
         (IsNegation(exponent) && exponent->right != nullptr &&
          expr_internal::IsNumber(exponent->right, 1.0));
}

class LatexWriter {
 public:
  // `marks`: a call of kDerivativeMark is the derivative not yet taken,
  // \frac{d}{dx}\left(u\right).
  explicit LatexWriter(bool marks) : marks_(marks) {}

  // An operand of a product or a fraction, with its depth in the tree.
  struct Factor {
    const ExprNode* node;
    std::size_t depth;
  };

  std::string Take() { return std::move(out_); }

  // Writes `node`. `leading` says whether its text may start with a minus
  // sign as it stands (at the start of a formula, a group, a fraction's
  // part, an exponent, or as the left operand of + - *); elsewhere a
  // leading minus goes into parentheses.
  void Write(const ExprNode* node, bool leading, std::size_t depth) {
    Check(node, depth);
    switch (node->kind) {
      case Variable:
        out_ += 'x';
        break;
      case Number:
        WriteNumber(node->value, leading);
        break;
      case Operator:
        WriteOperator(node, leading, depth);
        break;
      case Function:
        WriteCall(node, depth);
        break;
      default:
        ThrowMath(kMsgUnknownType);
    }
  }

 private:
  // The errors of the text printer for a tree that is not complete.
  void Check(const ExprNode* node, std::size_t depth) const {
    if (depth > kMaxDepth) {
      ThrowMath(kMsgTooDeep);
    }
    if (node == nullptr) {
      ThrowMath(kMsgUnknownType);
    }
    if (node->kind == Operator) {
      if (node->left == nullptr || node->right == nullptr) {
        ThrowMath(kMsgUnknownType);
      }
      const int code = CodeOf(node->value);
      if (!IsOperatorCode(code)) {
        ThrowMath(kMsgUnknownOperator);
      }
    } else if (node->kind == Function) {
      const int code = CodeOf(node->value);
      if (!IsFunctionCode(code) &&
          !(marks_ && code == expr_internal::kDerivativeMark)) {
        ThrowMath(kMsgUnknownFunction);
      }
    }
  }

  void WriteNumber(double value, bool leading) {
    const std::string text = NumberLatex(value);
    if (text[0] == '-' && !leading) {
      Group(text);
    } else {
      out_ += text;
    }
  }

  void Group(const std::string& text) {
    out_ += "\\left(";
    out_ += text;
    out_ += "\\right)";
  }

  void WriteGrouped(const ExprNode* node, std::size_t depth) {
    out_ += "\\left(";
    Write(node, true, depth);
    out_ += "\\right)";
  }

  void WriteBraced(const ExprNode* node, std::size_t depth) {
    out_ += '{';
    Write(node, true, depth);
    out_ += '}';
  }

  void WriteOperator(const ExprNode* node, bool leading, std::size_t depth) {
    const std::size_t below = depth + 1;
    switch (CodeOf(node->value)) {
      case Add:
        Write(node->left, leading, below);
        out_ += '+';
        Write(node->right, false, below);
        break;
      case Subtract:
        WriteDifference(node, leading, below);
        break;
      case Multiply:
        WriteProduct(node, leading, below);
        break;
      case Divide:
        WriteFraction({{node->left, below}}, {{node->right, below}});
        break;
      case Power:
        if (IsReciprocal(node)) {
          WriteFraction({}, {{node->left, below}});
        } else {
          WritePower(node, below);
        }
        break;
    }
  }

  // 0-R is "-R"; a-b wraps a sum or a difference on its right.
  void WriteDifference(const ExprNode* node, bool leading, std::size_t below) {
    if (IsNegation(node)) {
      if (!leading) {
        out_ += "\\left(";
      }
      out_ += '-';
      WriteOperand(node->right, IsAdditive(node->right), below);
      if (!leading) {
        out_ += "\\right)";
      }
      return;
    }
    Write(node->left, leading, below);
    out_ += '-';
    WriteOperand(node->right, IsAdditive(node->right), below);
  }

  void WriteOperand(const ExprNode* node, bool wrap, std::size_t depth) {
    if (wrap) {
      WriteGrouped(node, depth);
    } else {
      Write(node, false, depth);
    }
  }

  // A chain of products: the factors in order, or, when some of them are
  // reciprocals, a fraction of the others over their bases.
  void WriteProduct(const ExprNode* node, bool leading, std::size_t below) {
    std::vector<Factor> factors;
    Collect(node->left, below, factors);
    Collect(node->right, below, factors);
    std::vector<Factor> over;
    std::vector<Factor> under;
    for (const Factor& factor : factors) {
      if (IsReciprocal(factor.node)) {
        under.push_back({factor.node->left, factor.depth + 1});
      } else {
        over.push_back(factor);
      }
    }
    if (under.empty()) {
      WriteFactors(factors, leading);
    } else {
      WriteFraction(over, under);
    }
  }

  // Appends the factors of the chain of products at `node`, left to right.
  void Collect(const ExprNode* node, std::size_t depth,
               std::vector<Factor>& factors) {
    Check(node, depth);
    if (expr_internal::IsOperator(node, Multiply)) {
      Collect(node->left, depth + 1, factors);
      Collect(node->right, depth + 1, factors);
    } else {
      factors.push_back({node, depth});
    }
  }

  // Factors joined by \cdot, sums and differences in parentheses where
  // there are several; an empty list is the product 1.
  void WriteFactors(const std::vector<Factor>& factors, bool leading) {
    if (factors.empty()) {
      out_ += '1';
    } else if (factors.size() == 1) {
      Write(factors[0].node, leading, factors[0].depth);
      return;
    }
    for (std::size_t i = 0; i < factors.size(); ++i) {
      if (i > 0) {
        out_ += " \\cdot ";
      }
      if (IsAdditive(factors[i].node)) {
        WriteGrouped(factors[i].node, factors[i].depth);
      } else {
        Write(factors[i].node, leading && i == 0, factors[i].depth);
      }
    }
  }

  void WriteFraction(const std::vector<Factor>& over,
                     const std::vector<Factor>& under) {
    out_ += "\\frac{";
    WriteFactors(over, true);
    out_ += "}{";
    WriteFactors(under, true);
    out_ += '}';
  }

  // The base in parentheses when it is an operator or a negative number.
  void WritePower(const ExprNode* node, std::size_t below) {
    const ExprNode* base = node->left;
    if (base->kind == Operator) {
      WriteGrouped(base, below);
    } else {
      Write(base, false, below);
    }
    out_ += '^';
    WriteBraced(node->right, below);
  }

  void WriteCall(const ExprNode* node, std::size_t depth) {
    const int code = CodeOf(node->value);
    if (code == expr_internal::kDerivativeMark) {
      out_ += "\\frac{d}{dx}";
      WriteGrouped(node->left, depth + 1);
      return;
    }
    if (code == Abs) {
      out_ += "\\left|";
      Write(node->left, true, depth + 1);
      out_ += "\\right|";
      return;
    }
    out_ += kLatexFunctionNames[code];
    WriteGrouped(node->left, depth + 1);
  }

  std::string out_;
  bool marks_;
};

}  // namespace

std::string LatexOf(const ExprNode& root) {
  LatexWriter writer(false);
  writer.Write(&root, true, 1);
  return writer.Take();
}

std::string LatexOfWorking(const ExprNode& root) {
  LatexWriter writer(true);
  writer.Write(&root, true, 1);
  return writer.Take();
}
