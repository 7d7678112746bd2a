// The tidy text of a tree: the tree is read bottom-up into sums of terms,
// each a coefficient times a product of powers of factors, gathered as they
// are built, and the sum at the root is written out.
#include "tidy.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "compat.h"
#include "cr_math.h"
#include "expr_node.h"
#include "node_internal.h"

namespace {

// What a factor is, which decides its place in a product: x first, then
// function calls, then sums in parentheses, then powers whose exponent is no
// number.
enum FactorRank : int { kVariable = 0, kCall = 1, kGroup = 2, kPower = 3 };

// How numbers are written: as Print writes them, or with every digit that
// reads back as the same double.
enum class Digits { kPrinted, kAll };

// One factor of a term: a base raised to the numeric `exponent`. The base is
// the factor's text, ready to stand before "^", both ways: `base` with the
// numbers as Print writes them, `key` with all their digits, which tells
// bases apart.
struct Factor {
  std::string base;
  std::string key;
  int rank;
  double exponent;

  const std::string& Text(Digits digits) const {
    return digits == Digits::kAll ? key : base;
  }
};

struct Term {
  double coefficient = 1.0;
  std::vector<Factor> factors;  // in order of (rank, base), bases distinct
};

// A sum of terms, no two with the same factors, none with coefficient 0.
using Sum = std::vector<Term>;

// The tree holds a number that no text gives (an infinity, a NaN): the tidy
// text is then Print's text.
struct NoText {};

bool IsWhole(double value) {
  return std::isfinite(value) && std::floor(value) == value;
}

// A number as Print writes it, without its parentheses, or with all its
// digits (the shortest that read back as `value`).
std::string NumberText(double value, Digits digits = Digits::kPrinted) {
  char text[kFixedTextSize];
  if (digits == Digits::kAll) {
    const auto written =
        expr_internal::ToCharsShortestFixed(text, text + sizeof(text), value);
    return std::string(text, written.ptr);
  }
  FormatFixed(value, text);
  return TrimZeros(text);
}

// Puts the factors in order and multiplies those with the same base.
void SortFactors(Term& term) {
  std::stable_sort(term.factors.begin(), term.factors.end(),
                   [](const Factor& a, const Factor& b) {
                     if (a.rank != b.rank) {
                       return a.rank < b.rank;
                     }
                     return a.key < b.key;
                   });
  std::vector<Factor> merged;
  for (Factor& factor : term.factors) {
    if (!merged.empty() && merged.back().key == factor.key) {
      merged.back().exponent += factor.exponent;
    } else {
      merged.push_back(std::move(factor));
    }
  }
  std::erase_if(merged, [](const Factor& f) { return f.exponent == 0; });
  term.factors = std::move(merged);
}

// The factors of a term as one key, for gathering like terms.
std::string KeyOf(const Term& term) {
  std::string key;
  for (const Factor& factor : term.factors) {
    key += factor.key;
    key += '\x01';
    char bits[sizeof(double)];
    std::memcpy(bits, &factor.exponent, sizeof(bits));
    key.append(bits, sizeof(bits));
    key += '\x02';
  }
  return key;
}

// Adds up the terms with the same factors, in the place of the first one,
// and drops those whose coefficient is 0.
Sum Gather(Sum terms) {
  std::map<std::string, std::size_t> index;
  Sum gathered;
  for (Term& term : terms) {
    const auto [at, inserted] = index.emplace(KeyOf(term), gathered.size());
    if (inserted) {
      gathered.push_back(std::move(term));
    } else {
      gathered[at->second].coefficient += term.coefficient;
    }
  }
  for (const Term& term : gathered) {
    if (!std::isfinite(term.coefficient)) {
      throw NoText{};
    }
    for (const Factor& factor : term.factors) {
      if (!std::isfinite(factor.exponent)) {
        throw NoText{};
      }
    }
  }
  std::erase_if(gathered, [](const Term& t) { return t.coefficient == 0; });
  return gathered;
}

Sum NumberSum(double value) {
  if (!std::isfinite(value)) {
    throw NoText{};
  }
  if (value == 0) {
    return {};
  }
  return {Term{value, {}}};
}

Sum FactorSum(Factor factor) { return {Term{1.0, {std::move(factor)}}}; }

// The number that `sum` is, if it is one.
bool IsNumberSum(const Sum& sum, double& value) {
  if (sum.empty()) {
    value = 0;
    return true;
  }
  if (sum.size() == 1 && sum[0].factors.empty()) {
    value = sum[0].coefficient;
    return true;
  }
  return false;
}

// The text of `sum`. A sum `within` another text (a call's argument, a sum
// in parentheses, an operand of "^") that would begin with a minus begins
// with its first term that has none instead: (1-x), not (-x+1).
std::string TextOf(const Sum& sum, Digits digits, bool within = true);

// Whether the text of `sum` can stand as an operand of "^" without
// parentheses: x, a call, a number that is not negative.
bool IsAtom(const Sum& sum) {
  double value = 0;
  if (IsNumberSum(sum, value)) {
    return value >= 0;
  }
  return sum.size() == 1 && sum[0].coefficient == 1 &&
         sum[0].factors.size() == 1 && sum[0].factors[0].exponent == 1 &&
         sum[0].factors[0].rank <= kCall;
}

std::string OperandText(const Sum& sum, Digits digits) {
  return IsAtom(sum) ? TextOf(sum, digits) : "(" + TextOf(sum, digits) + ")";
}

// A factor whose base is `prefix`, the text of `sum` and `suffix`.
Factor FactorAround(const char* prefix, const Sum& sum, const char* suffix,
                    int rank) {
  return Factor{prefix + TextOf(sum, Digits::kPrinted) + suffix,
                prefix + TextOf(sum, Digits::kAll) + suffix, rank, 1.0};
}

// `sum` as one factor: itself where it is a single factor, else the sum in
// parentheses.
Factor AsFactor(const Sum& sum) {
  if (sum.size() == 1 && sum[0].coefficient == 1 &&
      sum[0].factors.size() == 1) {
    return sum[0].factors[0];
  }
  return FactorAround("(", sum, ")", kGroup);
}

Sum AddSums(Sum a, Sum b) {
  for (Term& term : b) {
    a.push_back(std::move(term));
  }
  return Gather(std::move(a));
}

Sum Scale(Sum sum, double factor) {
  for (Term& term : sum) {
    term.coefficient *= factor;
  }
  return Gather(std::move(sum));
}

// Whether a number multiplies into the terms of a sum: a whole number or
// its inverse does (3*(x+1) is 3*x+3); another stays in front of the sum,
// which is shorter (0.31831*(x+sin(x))).
bool Distributes(double value) {
  const double magnitude = std::fabs(value);
  return IsWhole(magnitude) || IsWhole(1.0 / magnitude);
}

Sum MultiplySums(Sum a, Sum b) {
  double value = 0;
  if (IsNumberSum(b, value)) {
    std::swap(a, b);
  }
  if (IsNumberSum(a, value)) {
    if (b.size() > 1 && !Distributes(value)) {
      return Gather({Term{value, {AsFactor(b)}}});
    }
    return Scale(std::move(b), value);
  }
  // A sum of several terms times anything but a number is one factor.
  Term term;
  for (const Sum* side : {&a, &b}) {
    if (side->size() == 1) {
      const Term& only = side->front();
      term.coefficient *= only.coefficient;
      term.factors.insert(term.factors.end(), only.factors.begin(),
                          only.factors.end());
    } else {
      term.factors.push_back(AsFactor(*side));
    }
  }
  SortFactors(term);
  return Gather({std::move(term)});
}

// The largest whole exponent that multiplies into the factors of a power's
// base: (x*sin(x))^3 is x^3*sin(x)^3, while (exp(x)/x^8)^625 stays as it is,
// since exp(x)^625 and x^5000 overflow where the quotient's power does not.
constexpr double kMostSpreadExponent = 32;

Sum PowerOf(Sum base, Sum exponent) {
  double n = 0;
  if (IsNumberSum(exponent, n)) {
    double b = 0;
    if (IsNumberSum(base, b)) {
      const double value = symdiff::math::Pow(b, n);
      if (std::isfinite(value)) {
        return NumberSum(value);
      }
    } else if (IsWhole(n) && std::fabs(n) <= kMostSpreadExponent &&
               base.size() == 1) {
      // (c*f^p)^n is c^n*f^(p*n) for a whole n, wherever the left side has
      // a value.
      Term term = base.front();
      const double coefficient = symdiff::math::Pow(term.coefficient, n);
      if (std::isfinite(coefficient) && coefficient != 0) {
        term.coefficient = coefficient;
        for (Factor& factor : term.factors) {
          factor.exponent *= n;
        }
        SortFactors(term);
        return Gather({std::move(term)});
      }
    } else if (base.size() > 1 ||
               (base[0].coefficient == 1 && base[0].factors.size() == 1 &&
                base[0].factors[0].exponent == 1)) {
      Factor factor = AsFactor(base);
      factor.exponent = n;
      return FactorSum(std::move(factor));
    }
  }
  return FactorSum(Factor{OperandText(base, Digits::kPrinted) + "^" +
                              OperandText(exponent, Digits::kPrinted),
                          OperandText(base, Digits::kAll) + "^" +
                              OperandText(exponent, Digits::kAll),
                          kPower, 1.0});
}

Sum SumOf(const ExprNode* node, std::size_t depth) {
  if (depth > kMaxDepth) {
    ThrowMath(kMsgTooDeep);
  }
  if (node == nullptr) {
    ThrowMath(kMsgUnknownType);
  }
  switch (node->kind) {
    case Number:
      return NumberSum(node->value);
    case Variable:
      return FactorSum(Factor{"x", "x", kVariable, 1.0});
    case Operator: {
      const int code = CodeOf(node->value);
      if (code < Add || code > Power) {
        ThrowMath(kMsgUnknownOperator);
      }
      Sum left = SumOf(node->left, depth + 1);
      Sum right = SumOf(node->right, depth + 1);
      switch (code) {
        case Add:
          return AddSums(std::move(left), std::move(right));
        case Subtract:
          return AddSums(std::move(left), Scale(std::move(right), -1.0));
        case Multiply:
          return MultiplySums(std::move(left), std::move(right));
        case Divide:
          return MultiplySums(std::move(left),
                              PowerOf(std::move(right), NumberSum(-1.0)));
        default:
          return PowerOf(std::move(left), std::move(right));
      }
    }
    case Function: {
      const int code = CodeOf(node->value);
      if (code < Sin || code > Abs) {
        ThrowMath(kMsgUnknownFunction);
      }
      const Sum argument = SumOf(node->left, depth + 1);
      const std::string name = kFunctionNames[code];
      return FactorSum(
          FactorAround((name + "(").c_str(), argument, ")", kCall));
    }
    default:
      ThrowMath(kMsgUnknownType);
  }
}

// The degree of a term in x.
double DegreeOf(const Term& term) {
  for (const Factor& factor : term.factors) {
    if (factor.rank == kVariable) {
      return factor.exponent;
    }
  }
  return 0;
}

// A factor with the exponent's sign dropped.
std::string PowerText(const Factor& factor, Digits digits) {
  const double exponent = std::fabs(factor.exponent);
  const std::string& text = factor.Text(digits);
  if (exponent == 1) {
    return text;
  }
  return (factor.rank == kPower ? "(" + text + ")" : text) + "^" +
         NumberText(exponent, digits);
}

// A term without its sign.
std::string TermText(const Term& term, Digits digits) {
  std::vector<std::string> above;
  std::vector<std::string> below;
  const double magnitude = std::fabs(term.coefficient);
  // A coefficient 1/n, n whole, of a product is written as a division by n.
  const double whole = std::round(1.0 / magnitude);
  if (!term.factors.empty() && magnitude < 1 && whole >= 2 &&
      1.0 / whole == magnitude) {
    below.push_back(NumberText(whole, digits));
  } else if (magnitude != 1 || term.factors.empty()) {
    above.push_back(NumberText(magnitude, digits));
  }
  for (const Factor& factor : term.factors) {
    (factor.exponent > 0 ? above : below).push_back(PowerText(factor, digits));
  }
  std::string text;
  for (const std::string& part : above) {
    text += text.empty() ? "" : "*";
    text += part;
  }
  if (text.empty()) {
    text = "1";
  }
  if (!below.empty()) {
    std::string denominator;
    for (const std::string& part : below) {
      denominator += denominator.empty() ? "" : "*";
      denominator += part;
    }
    text += "/";
    text += below.size() > 1 ? "(" + denominator + ")" : denominator;
  }
  return text;
}

std::string TextOf(const Sum& sum, Digits digits, bool within) {
  if (sum.empty()) {
    return "0";
  }
  std::vector<const Term*> order;
  for (const Term& term : sum) {
    order.push_back(&term);
  }
  std::stable_sort(order.begin(), order.end(),
                   [](const Term* a, const Term* b) {
                     const double da = DegreeOf(*a);
                     const double db = DegreeOf(*b);
                     if (da != db) {
                       return da > db;
                     }
                     return !a->factors.empty() && b->factors.empty();
                   });
  if (within && order.front()->coefficient < 0) {
    const auto positive =
        std::find_if(order.begin(), order.end(),
                     [](const Term* term) { return term->coefficient > 0; });
    if (positive != order.end()) {
      std::rotate(order.begin(), positive, positive + 1);
    }
  }
  std::string text;
  for (const Term* term : order) {
    if (term->coefficient < 0) {
      text += "-";
    } else if (!text.empty()) {
      text += "+";
    }
    text += TermText(*term, digits);
  }
  return text;
}

}  // namespace

std::string TidyOf(const ExprNode& root, bool all_digits) {
  Sum sum;
  try {
    sum = SumOf(&root, 1);
  } catch (const NoText&) {
    return WholeTextOf(root);
  }
  return TextOf(sum, all_digits ? Digits::kAll : Digits::kPrinted, false);
}

std::string WholeTextOf(const ExprNode& root) {
  for (unsigned size = 1024;; size *= 2) {
    const std::unique_ptr<char[]> buffer(new char[size]);
    buffer[0] = '\0';
    try {
      root.Print(buffer.get(), size);
      return buffer.get();
    } catch (const XMathException& error) {
      if (std::strcmp(error.message, kMsgBufferTooSmall) != 0 ||
          size > std::numeric_limits<unsigned>::max() / 2) {
        throw;
      }
    }
  }
}
