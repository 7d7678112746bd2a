// Trees as LaTeX: the names, fractions, e, the parentheses that precedence
// needs and no others, and the errors of a broken tree; and a round trip
// that reads the LaTeX back as text and evaluates it.
#include "latex.h"

#include <cmath>
#include <string>
#include <string_view>

#include "test_lines.h"
#include "test_util.h"

namespace {

using test_util::Fn;
using test_util::NoneNode;
using test_util::Num;
using test_util::Op;
using test_util::Parse;
using test_util::Tree;
using test_util::Var;

struct Case {
  const char* text;
  const char* latex;
};

// Trees as the parser builds them, before simplification.
TEST(Latex, ParsedTrees) {
  const Case cases[] = {
      {"x^2+3*x-1", R"(x^{2}+3 \cdot x-1)"},
      {"-x", R"(-x)"},
      {"-(x+1)", R"(-\left(x+1\right))"},
      {"-(-x)", R"(-\left(-x\right))"},
      {"x-(x+1)", R"(x-\left(x+1\right))"},
      {"x-(-x)", R"(x-\left(-x\right))"},
      {"x+(-x)", R"(x+\left(-x\right))"},
      {"x+-2", R"(x+\left(-2\right))"},
      {"x-(2-3)", R"(x-\left(2-3\right))"},
      {"x-2+3", R"(x-2+3)"},
      {"-2*x+1", R"(-2 \cdot x+1)"},
      {"(x+1)*(x-1)", R"(\left(x+1\right) \cdot \left(x-1\right))"},
      {"x*(-x)", R"(x \cdot \left(-x\right))"},
      {"x*(-2)", R"(x \cdot \left(-2\right))"},
      {"(-x)*x", R"(-x \cdot x)"},
      // Quotients and the powers -1 that stand for them.
      {"x/2", R"(\frac{x}{2})"},
      {"(x+1)/(x-1)", R"(\frac{x+1}{x-1})"},
      {"x/(2*x)", R"(\frac{x}{2 \cdot x})"},
      {"x^(-1)", R"(\frac{1}{x})"},
      {"x*(x+1)^(-1)", R"(\frac{x}{x+1})"},
      {"2*x*(x+1)^(-1)*x^(-1)",
       R"(\frac{2 \cdot x}{\left(x+1\right) \cdot x})"},
      {"(x+1)^(-1)*(-x)", R"(\frac{-x}{x+1})"},
      {"x-(x+1)^(-1)*2", R"(x-\frac{2}{x+1})"},
      {"x^(-2)", R"(x^{-2})"},
      {"(x/2)^2", R"(\left(\frac{x}{2}\right)^{2})"},
      {"x^(1/2)", R"(x^{\frac{1}{2}})"},
      // Powers: the base grouped when it is an operator.
      {"(x^2)^3", R"(\left(x^{2}\right)^{3})"},
      {"2^3^2", R"(\left(2^{3}\right)^{2})"},
      {"2^(x^2)", R"(2^{x^{2}})"},
      {"x^(-x)", R"(x^{-x})"},
      {"(-2)^x", R"(\left(-2\right)^{x})"},
      {"sin(x)^2", R"(\sin\left(x\right)^{2})"},
      // Names, and the numbers e and pi as the parser holds them.
      {"e^x", R"(e^{x})"},
      {"pi*x", R"(\pi \cdot x)"},
      {"2.718282^x", R"(2.718282^{x})"},
      {"tg(x)+ARCTG(x)",
       R"(\operatorname{tg}\left(x\right)+\operatorname{arctg}\left(x\right))"},
      {"sin(x)*cos(x)*ln(x)*lg(x)*exp(x)*arcsin(x)*arccos(x)",
       R"(\sin\left(x\right) \cdot \cos\left(x\right) \cdot \ln\left(x\right))"
       R"( \cdot \lg\left(x\right) \cdot \exp\left(x\right) \cdot )"
       R"(\arcsin\left(x\right) \cdot \arccos\left(x\right))"},
      {"abs(x-1)", R"(\left|x-1\right|)"},
      {"sin(-x)", R"(\sin\left(-x\right))"},
      // Numbers as the text printer writes them.
      {"0.1234567*x", R"(0.123457 \cdot x)"},
      {"1e20", R"(100000000000000000000)"},
      {"inf", R"(\infty)"},
      {"nan", R"(\mathrm{nan})"},
      {"-inf+x", R"(-\infty+x)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(LatexOf(*Parse(c.text, false)), c.latex);
  }
}

// Derivatives as the programs print them, simplified.
TEST(Latex, Derivatives) {
  const Case cases[] = {
      {"x^3-3*x", R"(-3+3 \cdot x^{2})"},
      {"e^x", R"(1 \cdot e^{x})"},
      {"ln(x)", R"(\frac{1}{x})"},
      {"lg(x)", R"(\frac{0.434294}{x})"},
      {"tg(x)", R"(\cos\left(x\right)^{-2})"},
      {"arctg(x)", R"(\frac{1}{1+x^{2}})"},
      {"arcsin(x)", R"(\left(1-x^{2}\right)^{-0.5})"},
      {"exp(-x)", R"(-\exp\left(-x\right))"},
      {"x/(x+1)", R"(\frac{1}{1+x}-x \cdot \left(1+x\right)^{-2})"},
      {"1/x", R"(-x^{-2})"},
      {"x^x", R"(x^{x} \cdot \left(1+\ln\left(x\right)\right))"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Tree derivative(Parse(c.text)->Differentiate());
    EXPECT_EQ(LatexOf(*derivative), c.latex);
  }
}

// Shapes that no text gives: negative numbers and -0 in every place, and
// division nodes.
TEST(Latex, BuiltTrees) {
  struct BuiltCase {
    Tree tree;
    const char* latex;
  };
  BuiltCase cases[] = {
      {Num(-1.5), "-1.5"},
      {Num(-0.0000001), "-0"},
      {Op(Add, Var(), Num(-0.0)), R"(x+\left(-0\right))"},
      {Op(Multiply, Num(-2), Var()), R"(-2 \cdot x)"},
      {Op(Add, Var(), Op(Multiply, Num(-2), Var())),
       R"(x+\left(-2\right) \cdot x)"},
      {Op(Power, Var(), Num(-0.5)), R"(x^{-0.5})"},
      {Op(Divide, Op(Add, Var(), Num(1)), Op(Multiply, Num(2), Var())),
       R"(\frac{x+1}{2 \cdot x})"},
      {Op(Multiply, Var(), Op(Divide, Num(1), Var())),
       R"(x \cdot \frac{1}{x})"},
      {Op(Power, Op(Divide, Var(), Num(2)), Num(2)),
       R"(\left(\frac{x}{2}\right)^{2})"},
      {Op(Power, Num(kE), Op(Multiply, Num(kPi), Var())), R"(e^{\pi \cdot x})"},
      {Op(Subtract, Var(), Num(-std::nan(""))),
       R"(x-\left(-\mathrm{nan}\right))"},
  };
  for (const BuiltCase& c : cases) {
    SCOPED_TRACE(c.latex);
    EXPECT_EQ(LatexOf(*c.tree), c.latex);
  }
}

TEST(Latex, BrokenTrees) {
  EXPECT_THROW_MSG(LatexOf(*NoneNode()), kMsgUnknownType);
  EXPECT_THROW_MSG(LatexOf(*Op(Add, Var(), Tree())), kMsgUnknownType);
  EXPECT_THROW_MSG(LatexOf(*Op(Multiply, Var(), Op(Multiply, Var(), Tree()))),
                   kMsgUnknownType);
  EXPECT_THROW_MSG(LatexOf(*Op(7, Var(), Var())), kMsgUnknownOperator);
  EXPECT_THROW_MSG(LatexOf(*Fn(11, Var())), kMsgUnknownFunction);
  EXPECT_THROW_MSG(LatexOf(*Fn(std::nan(""), Var())), kMsgUnknownFunction);
}

// Deeper than the library's limit, along calls and along a chain of
// products: an error, not a stack overflow.
TEST(Latex, TooDeep) {
  Tree calls = Var();
  Tree product = Var();
  for (std::size_t i = 0; i < kMaxDepth + 10; ++i) {
    calls = Fn(Sin, std::move(calls));
    product = Op(Multiply, std::move(product), Var());
  }
  EXPECT_THROW_MSG(LatexOf(*calls), kMsgTooDeep);
  EXPECT_THROW_MSG(LatexOf(*product), kMsgTooDeep);
}

// Reads the LaTeX that LatexOf writes back as the library's text: \frac{a}{b}
// as ((a)/(b)), a^{b} as a^(b), \left( \right) as parentheses, and the
// names without their backslashes.
class LatexReader {
 public:
  explicit LatexReader(std::string_view latex) : latex_(latex) {}

  std::string Text() {
    std::string text = Until('\0');
    EXPECT_EQ(at_, latex_.size()) << "unread: " << latex_.substr(at_);
    return text;
  }

 private:
  bool Take(std::string_view word) {
    if (latex_.substr(at_, word.size()) == word) {
      at_ += word.size();
      return true;
    }
    return false;
  }

  std::string Braced() {
    EXPECT_TRUE(Take("{")) << "at " << at_ << " of " << latex_;
    return Until('}');
  }

  std::string Until(char end) {
    static const struct {
      const char* latex;
      const char* text;
    } kWords[] = {
        {"\\left(", "("},
        {"\\right)", ")"},
        {"\\left|", "abs("},
        {"\\right|", ")"},
        {" \\cdot ", "*"},
        {"\\operatorname{tg}", "tg"},
        {"\\operatorname{arctg}", "arctg"},
        {"\\arcsin", "arcsin"},
        {"\\arccos", "arccos"},
        {"\\sin", "sin"},
        {"\\cos", "cos"},
        {"\\ln", "ln"},
        {"\\lg", "lg"},
        {"\\exp", "exp"},
        {"\\pi", "pi"},
        {"\\infty", "inf"},
        {"\\mathrm{nan}", "nan"},
    };
    std::string text;
    while (at_ < latex_.size() && latex_[at_] != end) {
      bool found = false;
      for (const auto& word : kWords) {
        if (Take(word.latex)) {
          text += word.text;
          found = true;
          break;
        }
      }
      if (found) {
        continue;
      }
      if (Take("\\frac")) {
        const std::string over = Braced();
        const std::string under = Braced();
        text += "((" + over + ")/(" + under + "))";
      } else if (Take("^")) {
        text += "^(" + Braced() + ")";
      } else {
        EXPECT_TRUE(std::string_view("0123456789.+-xe").find(latex_[at_]) !=
                    std::string_view::npos)
            << "unexpected " << latex_.substr(at_);
        text += latex_[at_++];
      }
    }
    if (end != '\0') {
      EXPECT_TRUE(Take(std::string(1, end))) << latex_;
    }
    return text;
  }

  std::string_view latex_;
  std::size_t at_ = 0;
};

// The value of `tree` at `x`, or the message of its failure.
std::string ValueAt(const ExprNode& tree, double x) {
  try {
    const double value = tree.Evaluate(x);
    return std::isnan(value) ? "nan" : std::to_string(value);
  } catch (const XMathException& error) {
    return error.message;
  }
}

// Two values within the tolerance, or two failures: a fraction puts the
// factors in another order, so that another failure may be met first.
bool Close(const std::string& a, const std::string& b) {
  if (a == b) {
    return true;
  }
  char* end_a = nullptr;
  char* end_b = nullptr;
  const double u = std::strtod(a.c_str(), &end_a);
  const double v = std::strtod(b.c_str(), &end_b);
  if (*end_a != '\0' || *end_b != '\0') {
    return *end_a != '\0' && *end_b != '\0';
  }
  return std::fabs(u - v) <= 1e-4 * std::fmax(1.0, std::fabs(u));
}

// Read back as text, the LaTeX of a tree (the project's inputs, random lines
// and their derivatives) is the formula that the printed text is: the same
// values or failures at a few points. The printed text is the reference,
// since both hold the numbers with six decimals; e and pi, which the LaTeX
// keeps exact, make the small differences that the tolerance allows.
TEST(Latex, ReadsBackAsThePrintedFormula) {
  std::vector<std::string> lines = test_lines::LinesOfProjectInputs();
  test_lines::LineGenerator generator(21);
  for (int i = 0; i < 1500; ++i) {
    lines.push_back(generator.Next());
  }
  int checked = 0;
  for (const std::string& line : lines) {
    Tree tree;
    try {
      tree = Parse(line.c_str());
    } catch (const XMathException&) {
      continue;
    }
    Tree derivative;
    try {
      derivative.reset(tree->Differentiate());
    } catch (const XMathException&) {
    }
    for (const ExprNode* root : {tree.get(), derivative.get()}) {
      if (root == nullptr) {
        continue;
      }
      std::vector<char> buffer(kMaxTextLength + 1, '\0');
      try {
        root->Print(buffer.data(), static_cast<unsigned>(buffer.size()));
      } catch (const XMathException&) {
        continue;  // longer than a text can be
      }
      const std::string printed = buffer.data();
      const std::string latex = LatexOf(*root);
      const std::string read = LatexReader(latex).Text();
      SCOPED_TRACE(line + " -> " + printed + " -> " + latex + " -> " + read);
      Tree from_text;
      try {
        from_text = Parse(printed.c_str());
      } catch (const XMathException&) {
        continue;  // a -0 after an operator, which the text leaves bare
      }
      Tree from_latex;
      ASSERT_NO_THROW(from_latex = Parse(read.c_str()));
      for (const double x : {0.5, 1.7, -0.3}) {
        const std::string expected = ValueAt(*from_text, x);
        const std::string value = ValueAt(*from_latex, x);
        EXPECT_TRUE(Close(expected, value))
            << x << ": " << expected << " vs " << value;
      }
      ++checked;
    }
  }
  EXPECT_GT(checked, 1000);
}

}  // namespace
