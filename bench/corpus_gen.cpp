// corpus_gen: writes a reproducible corpus of random, syntactically valid
// expression lines for the throughput runs.
//
//   corpus_gen --seed N --lines COUNT [--heavy] [--ginac | --traps]
//
// Every line is at most 255 characters in the programs' own syntax. With
// --heavy the lines come from the same families, each drawn one or two
// levels deeper (more terms, factors, nested calls and larger operands): a
// heavier corpus, on which the peer takes about 2.3 times the instructions
// per line of the ordinary one. With
// --ginac the same expressions come out in GiNaC's syntax, line for line, so
// that the two corpora of one seed hold the same mathematics: tg, arcsin,
// arccos, arctg, ln become tan, asin, acos, atan, log; lg(u) becomes
// log(u)/log(10); e becomes exp(1) and pi becomes Pi; and a power whose base
// is a power gets explicit parentheses, since the programs group a^b^c as
// (a^b)^c. abs is never generated: it has no derivative.
//
// With --traps it writes a different corpus, for comparing two builds' output
// rather than for timing: the lines aim at the places where two
// implementations of the same rules most easily part. They hold -0 beside 0,
// NaN and infinities, constants whose evaluation fails (x/0, ln(0),
// arcsin(2), (0-2)^0.5, tg(pi/2), 0^0, exp(1000)) times x or inside calls and
// powers and followed by sums, long sums of like and unlike terms, towers
// (a^b)^c, derivatives long enough to be cut with "...", blanks, letter case,
// equations, "\r\n" endings, illegal syntax, lines of 255 and of more than
// 255 characters, and now and then a line that begins with 'q' (which ends a
// program's input). The sums after a failing constant are kept short: on long
// ones the programs take seconds per line, and those are measured on their
// own (bench/growth.sh).
//
// The generator has its own random source (splitmix64) and its own range
// reduction, so one seed gives the same corpus with every compiler and
// standard library.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kMaxLineLength = 255;

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  // A whole number in [0, n).
  int Below(int n) {
    return static_cast<int>(Next() % static_cast<std::uint64_t>(n));
  }
  bool Chance(int percent) { return Below(100) < percent; }

 private:
  std::uint64_t state_;
};

// The expression tree of the generator, independent of the library's so that
// the corpus does not depend on the code it measures.
enum class Kind { kVariable, kNumber, kE, kPi, kNegate, kBinary, kCall };

// The functions, by their names in the programs' syntax and in GiNaC's.
struct FunctionName {
  const char* own;
  const char* ginac;
};
constexpr FunctionName kFunctions[] = {
    {"sin", "sin"},     {"cos", "cos"},     {"tg", "tan"},
    {"arcsin", "asin"}, {"arccos", "acos"}, {"arctg", "atan"},
    {"ln", "log"},      {"lg", nullptr},    {"exp", "exp"},
};
constexpr int kFunctionCount = static_cast<int>(std::size(kFunctions));
constexpr int kTg = 2;
constexpr int kArcsin = 3;
constexpr int kArccos = 4;
constexpr int kLn = 6;
constexpr int kLg = 7;
constexpr int kExp = 8;

struct Node {
  Kind kind = Kind::kVariable;
  char op = 0;                  // kBinary: one of + - * / ^
  int function = 0;             // kCall: index into kFunctions
  std::string number;           // kNumber: the text of the number
  std::unique_ptr<Node> left;   // kBinary, kNegate, kCall
  std::unique_ptr<Node> right;  // kBinary
};
using NodePtr = std::unique_ptr<Node>;

NodePtr Leaf(Kind kind) {
  NodePtr node(new Node);
  node->kind = kind;
  return node;
}

NodePtr NumberLeaf(std::string text) {
  NodePtr node = Leaf(Kind::kNumber);
  node->number = std::move(text);
  return node;
}

NodePtr Binary(char op, NodePtr left, NodePtr right) {
  NodePtr node = Leaf(Kind::kBinary);
  node->op = op;
  node->left = std::move(left);
  node->right = std::move(right);
  return node;
}

NodePtr Call(int function, NodePtr argument) {
  NodePtr node = Leaf(Kind::kCall);
  node->function = function;
  node->left = std::move(argument);
  return node;
}

NodePtr Negate(NodePtr operand) {
  NodePtr node = Leaf(Kind::kNegate);
  node->left = std::move(operand);
  return node;
}

// Binding strength of a binary operator; leaves, calls and negations (which
// are always written in parentheses) bind tightest.
int Precedence(const Node& node) {
  if (node.kind != Kind::kBinary) {
    return 4;
  }
  switch (node.op) {
    case '+':
    case '-':
      return 1;
    case '*':
    case '/':
      return 2;
    default:
      return 3;
  }
}

// Writes the tree with the parentheses that give it the same meaning in the
// chosen syntax. Both syntaxes read + - * / with the usual binding; they
// differ only in the grouping of a^b^c.
class Writer {
 public:
  explicit Writer(bool ginac) : ginac_(ginac) {}

  std::string Write(const Node& node) {
    text_.clear();
    Emit(node);
    return text_;
  }

 private:
  void Wrapped(const Node& node, bool wrap) {
    if (wrap) {
      text_ += '(';
    }
    Emit(node);
    if (wrap) {
      text_ += ')';
    }
  }

  void EmitBinary(const Node& node) {
    const int p = Precedence(node);
    const int lp = Precedence(*node.left);
    const int rp = Precedence(*node.right);
    if (node.op == '^') {
      // The programs group a^b^c to the left, so a left power needs no
      // parentheses there; GiNaC's reading is made explicit.
      const bool left_power =
          node.left->kind == Kind::kBinary && node.left->op == '^';
      Wrapped(*node.left, lp < p || (ginac_ && left_power));
      text_ += '^';
      Wrapped(*node.right, rp <= p);
      return;
    }
    Wrapped(*node.left, lp < p);
    text_ += node.op;
    const bool inverse = node.op == '-' || node.op == '/';
    Wrapped(*node.right, rp < p || (inverse && rp == p));
  }

  void EmitCall(const Node& node) {
    if (ginac_ && node.function == kLg) {
      text_ += "log(";
      Emit(*node.left);
      text_ += ")/log(10)";
      return;
    }
    text_ += ginac_ ? kFunctions[node.function].ginac
                    : kFunctions[node.function].own;
    text_ += '(';
    Emit(*node.left);
    text_ += ')';
  }

  void Emit(const Node& node) {
    switch (node.kind) {
      case Kind::kVariable:
        text_ += 'x';
        break;
      case Kind::kNumber:
        text_ += node.number;
        break;
      case Kind::kE:
        text_ += ginac_ ? "exp(1)" : "e";
        break;
      case Kind::kPi:
        text_ += ginac_ ? "Pi" : "pi";
        break;
      case Kind::kNegate:
        // A sign directly after another operator must stand in parentheses.
        text_ += "(-";
        Wrapped(*node.left, Precedence(*node.left) <= 1);
        text_ += ')';
        break;
      case Kind::kBinary:
        EmitBinary(node);
        break;
      case Kind::kCall:
        EmitCall(node);
        break;
    }
  }

  bool ginac_;
  std::string text_;
};

// Builds the random expressions: each line is drawn from one of a few
// families that stand for what users type.
class Generator {
 public:
  // With heavy set, every line is drawn a level or two deeper than an
  // ordinary one (see Line()); an ordinary generator makes the same draws
  // as it always has.
  explicit Generator(std::uint64_t seed, bool heavy = false)
      : random_(seed), heavy_(heavy) {}

  NodePtr Line() {
    const int extra = heavy_ ? Extra() : 0;
    switch (random_.Below(8)) {
      case 0:
        return Polynomial(2 + random_.Below(9) + 2 * extra);
      case 1:
        return Product(2 + random_.Below(5), 1 + extra);
      case 2: {
        NodePtr denominator = Expression(2 + extra);
        return Binary('/', Expression(2 + extra), std::move(denominator));
      }
      case 3:
        return PowerForm(1 + extra);
      case 4:
        return NestedCalls(1 + random_.Below(5) + extra);
      default:
        return Expression(2 + random_.Below(4) + extra);
    }
  }

 private:
  NodePtr Number() {
    static const char* const kDecimals[] = {"0.5",  "1.5", "2.5", "0.25",
                                            "3.75", "10",  "100", "0.1"};
    if (random_.Chance(25)) {
      return NumberLeaf(kDecimals[random_.Below(8)]);
    }
    return NumberLeaf(std::to_string(1 + random_.Below(12)));
  }

  NodePtr Atom() {
    const int roll = random_.Below(100);
    if (roll < 55) {
      return Leaf(Kind::kVariable);
    }
    if (roll < 90) {
      return Number();
    }
    return Leaf(roll < 95 ? Kind::kE : Kind::kPi);
  }

  // c*x^n, with some of the parts left out.
  NodePtr Monomial() {
    NodePtr term = Leaf(Kind::kVariable);
    if (random_.Chance(70)) {
      term = Binary('^', std::move(term),
                    NumberLeaf(std::to_string(2 + random_.Below(6))));
    }
    if (random_.Chance(70)) {
      term = Binary('*', Number(), std::move(term));
    }
    return term;
  }

  NodePtr Polynomial(int terms) {
    NodePtr sum = Monomial();
    for (int i = 1; i < terms; ++i) {
      NodePtr term = Monomial();
      const char op = random_.Chance(70) ? '+' : '-';
      sum = Binary(op, std::move(sum), std::move(term));
    }
    if (random_.Chance(50)) {
      sum = Binary('+', std::move(sum), Number());
    }
    return sum;
  }

  NodePtr Product(int factors, int depth) {
    NodePtr product = Expression(depth);
    for (int i = 1; i < factors; ++i) {
      NodePtr factor = Expression(depth);
      const char op = random_.Chance(80) ? '*' : '/';
      product = Binary(op, std::move(product), std::move(factor));
    }
    return product;
  }

  NodePtr PowerForm(int depth) {
    switch (random_.Below(4)) {
      case 0: {
        NodePtr exponent = Exponent();
        return Binary('^', Varying(depth), std::move(exponent));
      }
      case 1: {
        NodePtr exponent = Varying(depth);
        return Binary('^', random_.Chance(50) ? Leaf(Kind::kE) : Number(),
                      std::move(exponent));
      }
      case 2: {
        // A left-grouped tower a^b^c.
        NodePtr tower = Binary('^', Leaf(Kind::kVariable), TowerPart());
        return Binary('^', std::move(tower), TowerPart());
      }
      default: {
        NodePtr exponent = Negate(Exponent());
        return Binary('^', Varying(depth), std::move(exponent));
      }
    }
  }

  NodePtr NestedCalls(int depth) {
    NodePtr inner = random_.Chance(50) ? Monomial() : Varying(1);
    for (int i = 0; i < depth; ++i) {
      inner = Call(random_.Below(kFunctionCount), std::move(inner));
    }
    return inner;
  }

  NodePtr Expression(int depth) {
    if (depth <= 0 || random_.Chance(20)) {
      return Atom();
    }
    const int roll = random_.Below(100);
    if (roll < 25) {
      NodePtr argument = Argument(depth - 1);
      return Call(random_.Below(kFunctionCount), std::move(argument));
    }
    if (roll < 30) {
      return Negate(Expression(depth - 1));
    }
    static const char kOperators[] = "++-**/^";
    const char op = kOperators[random_.Below(7)];
    NodePtr right = op != '^'            ? Expression(depth - 1)
                    : random_.Chance(70) ? Exponent()
                                         : Varying(depth - 1);
    return Binary(op, Expression(depth - 1), std::move(right));
  }

  // A small exponent: towers of numbers would measure big-number arithmetic
  // in the peer rather than differentiation.
  NodePtr Exponent() {
    static const char* const kExponents[] = {"2", "3", "4", "5", "0.5", "1.5"};
    return NumberLeaf(kExponents[random_.Below(6)]);
  }

  NodePtr TowerPart() {
    return random_.Chance(50) ? Leaf(Kind::kVariable) : Exponent();
  }

  // An expression that holds x.
  NodePtr Varying(int depth) {
    for (int attempt = 0; attempt < 8; ++attempt) {
      NodePtr candidate = Expression(depth);
      if (HoldsVariable(*candidate)) {
        return candidate;
      }
    }
    return Leaf(Kind::kVariable);
  }

  // Mostly an argument in x; now and then a constant such as ln(3).
  NodePtr Argument(int depth) {
    return random_.Chance(85) ? Varying(depth) : Expression(depth);
  }

  static bool HoldsVariable(const Node& node) {
    switch (node.kind) {
      case Kind::kVariable:
        return true;
      case Kind::kNumber:
      case Kind::kE:
      case Kind::kPi:
        return false;
      case Kind::kBinary:
        return HoldsVariable(*node.left) || HoldsVariable(*node.right);
      case Kind::kNegate:
      case Kind::kCall:
        return HoldsVariable(*node.left);
    }
    return false;
  }

  // The levels a heavy line is drawn deeper than an ordinary one: one or
  // two, chosen so that the peer's cost per line comes to about 311,000
  // instructions (callgrind), well above the ordinary corpus's.
  int Extra() { return 1 + (random_.Chance(kHeavyTwoLevels) ? 1 : 0); }
  static constexpr int kHeavyTwoLevels = 84;  // percent

  Random random_;
  bool heavy_;
};

// Builds the lines of the trap corpus (--traps). Each family returns the text
// of one line without its line break; Line() keeps the lines within
// kMaxLineLength except those of the families that are meant to be longer.
class TrapGenerator {
 public:
  explicit TrapGenerator(std::uint64_t seed)
      : random_(seed), ordinary_(seed ^ 0x5deece66dULL), writer_(false) {}

  std::string Line() {
    for (;;) {
      const int roll = random_.Below(1000);
      if (roll < 1) {
        return QuitLine();
      }
      if (roll < 11) {
        return OverlongLine();
      }
      if (roll < 21) {
        return BoundaryLine();
      }
      std::string text;
      if (roll < 260) {
        text = Write(*FailingThenSum());
      } else if (roll < 350) {
        text = Write(*OddValueForm(true));
      } else if (roll < 440) {
        text = Write(*OddValueForm(false));
      } else if (roll < 540) {
        text = LongSum();
      } else if (roll < 620) {
        text = Write(*Tower());
      } else if (roll < 700) {
        text = Write(*LongDerivative());
      } else if (roll < 780) {
        text = Spelling();
      } else {
        text = Write(*Sprinkled());
      }
      // A '\r' before the line break is not part of the line.
      const bool crlf = !text.empty() && text.back() == '\r';
      if (text.size() - (crlf ? 1 : 0) <= kMaxLineLength) {
        return text;
      }
    }
  }

 private:
  std::string Write(const Node& node) { return writer_.Write(node); }

  // A leaf written as the given text: a number, or any text that stands on
  // its own as an operand, such as a call or a group in parentheses.
  static NodePtr Text(std::string text) { return NumberLeaf(std::move(text)); }

  NodePtr Group(const Node& node) {
    std::string text = "(";
    text += Writer(false).Write(node);
    text += ')';
    return Text(std::move(text));
  }

  template <std::size_t N>
  const char* Pick(const char* const (&choices)[N]) {
    return choices[random_.Below(static_cast<int>(N))];
  }

  int AnyFunction() { return random_.Below(kFunctionCount); }

  // A call of a random function; the argument is drawn first. Where one
  // expression makes two draws, their order is fixed by such helpers or by
  // locals: the order in which a call's arguments are evaluated differs
  // between compilers.
  NodePtr AnyCall(NodePtr argument) {
    const int function = AnyFunction();
    return Call(function, std::move(argument));
  }

  // A random call of a random call of an x-holding argument.
  NodePtr DoubleCall() { return AnyCall(AnyCall(Inner())); }

  // x, a number, or a small term in x.
  NodePtr SmallTerm() {
    static const char* const kTerms[] = {
        "x",      "1",     "2",   "x^2",   "2*x",  "3*x^2", "sin(x)",
        "cos(x)", "e",     "pi",  "0.5",   "x^3",  "x*x",   "ln(x)",
        "e^x",    "x^0.5", "x/2", "(0-x)", "10*x", "x^x",   "tg(x)"};
    return Text(Pick(kTerms));
  }

  // A constant whose evaluation fails, so that folding must leave it and its
  // constant ancestors as they are.
  NodePtr FailingConstant() {
    switch (random_.Below(16)) {
      case 0:
        return Binary('/', NumberLeaf("1"), NumberLeaf("0"));
      case 1:
        return Binary('/', NumberLeaf("0"), NumberLeaf("0"));
      case 2:
        return Call(kLn, NumberLeaf("0"));
      case 3:
        return Call(kLg, NumberLeaf("0"));
      case 4:
        return Call(kLn, Negate(NumberLeaf("1")));
      case 5:
        return Call(kArcsin, NumberLeaf("2"));
      case 6:
        return Call(kArccos, Binary('-', NumberLeaf("0"), NumberLeaf("3")));
      case 7:
        return Binary('^', Binary('-', NumberLeaf("0"), NumberLeaf("2")),
                      NumberLeaf("0.5"));
      case 8:
        return Binary('^', Negate(NumberLeaf("8")),
                      Binary('/', NumberLeaf("1"), NumberLeaf("3")));
      case 9:
        return Call(kTg, Binary('/', Leaf(Kind::kPi), NumberLeaf("2")));
      case 10:
        return Binary('^', NumberLeaf("0"), NumberLeaf("0"));
      case 11:
        return Call(kExp, NumberLeaf("1000"));
      case 12:
        return Call(kExp, Negate(NumberLeaf("1000")));
      case 13:
        return Binary('^', NumberLeaf("0"), Negate(NumberLeaf("1")));
      case 14:
        return Binary('^', NumberLeaf("10"), NumberLeaf("400"));
      default:
        return AnyCall(FailingConstant());
    }
  }

  // A failing constant times x, inside a call or in a power.
  NodePtr FailingPart() {
    NodePtr constant = FailingConstant();
    switch (random_.Below(9)) {
      case 0:
        return Binary('*', Leaf(Kind::kVariable), std::move(constant));
      case 1:
        return Binary('*', std::move(constant), Leaf(Kind::kVariable));
      case 2:
        return AnyCall(std::move(constant));
      case 3:
        return AnyCall(Binary('*', std::move(constant), Leaf(Kind::kVariable)));
      case 4:
        return Binary('^', std::move(constant), Leaf(Kind::kVariable));
      case 5:
        return Binary('^', Leaf(Kind::kVariable), std::move(constant));
      case 6:
        return Binary('^',
                      Binary('+', Leaf(Kind::kVariable), std::move(constant)),
                      NumberLeaf("2"));
      case 7:
        return Binary('/', Leaf(Kind::kVariable), std::move(constant));
      default:
        return Binary('/', Leaf(Kind::kVariable), NumberLeaf("0"));
    }
  }

  // A failing part followed (or preceded) by a short sum; now and then the
  // group -1-x-x-x/0 repeated after x.
  NodePtr FailingThenSum() {
    if (random_.Chance(10)) {
      NodePtr sum = Leaf(Kind::kVariable);
      const int repeats = 1 + random_.Below(4);
      for (int i = 0; i < repeats; ++i) {
        sum = Binary('-', std::move(sum), NumberLeaf("1"));
        sum = Binary('-', std::move(sum), Leaf(Kind::kVariable));
        sum = Binary('-', std::move(sum), Leaf(Kind::kVariable));
        sum = Binary('-', std::move(sum),
                     random_.Chance(70)
                         ? Binary('/', Leaf(Kind::kVariable), NumberLeaf("0"))
                         : FailingPart());
      }
      return sum;
    }
    const int terms = random_.Below(21);
    const int position = random_.Chance(70) ? 0 : random_.Below(terms + 1);
    NodePtr sum = position == 0 ? FailingPart() : SmallTerm();
    for (int i = 1; i <= terms; ++i) {
      NodePtr term = i == position ? FailingPart() : SmallTerm();
      const char op = random_.Chance(75) ? '-' : '+';
      sum = Binary(op, std::move(sum), std::move(term));
    }
    return sum;
  }

  // -0 and values that print as 0 or (-0), or NaN and the infinities.
  NodePtr OddConstant(bool zero) {
    static const char* const kZeros[] = {"0*(0-1)",
                                         "(0-1)*0",
                                         "0/(0-2)",
                                         "(0-0)",
                                         "(-0)",
                                         "0*(-1)",
                                         "(-0.0000001)",
                                         "0.0000001",
                                         "(0-0.0000004)",
                                         "(-0.0000005)",
                                         "0.0000005",
                                         "(0.1^200*(0-0.1^200))",
                                         "0",
                                         "0.0",
                                         "00",
                                         "(-2)*0",
                                         "sin(0*(0-1))",
                                         "arctg((-0))",
                                         "(0-1)^3*0",
                                         "(0-0.1^400)"};
    static const char* const kNonFinite[] = {
        "nan",      "NaN",       "NAN",        "inf",      "INF",
        "Infinity", "infinity",  "(-nan)",     "(0-nan)",  "(-inf)",
        "(0-inf)",  "(inf-inf)", "(0*inf)",    "inf*0",    "(inf/inf)",
        "nan*0",    "1e400",     "(1e308*10)", "nan^0",    "1^nan",
        "inf^0",    "0^inf",     "exp(inf)",   "ln(inf)",  "arctg(inf)",
        "sin(inf)", "tg(nan)",   "(0-1e400)",  "(-1e400)", "2^1024"};
    return Text(zero ? Pick(kZeros) : Pick(kNonFinite));
  }

  // One to four pieces, each an odd constant in a context, joined by
  // random operators.
  NodePtr OddValueForm(bool zero) {
    static const char kOperators[] = "+-*/^+-";
    NodePtr form = OddPiece(zero);
    const int pieces = random_.Below(4);
    for (int i = 0; i < pieces; ++i) {
      const char op = kOperators[random_.Below(7)];
      NodePtr right = random_.Chance(60) ? OddPiece(zero) : SmallTerm();
      form = Binary(op, std::move(form), std::move(right));
    }
    return form;
  }

  NodePtr OddPiece(bool zero) {
    NodePtr value = OddConstant(zero);
    switch (random_.Below(12)) {
      case 0:
        return Binary('*', Leaf(Kind::kVariable), std::move(value));
      case 1:
        return Binary('*', std::move(value), Leaf(Kind::kVariable));
      case 2:
        return Binary('+', Leaf(Kind::kVariable), std::move(value));
      case 3:
        return Binary('-', std::move(value), Leaf(Kind::kVariable));
      case 4:
        return Binary('^', Leaf(Kind::kVariable), std::move(value));
      case 5:
        return Binary('^', std::move(value), Leaf(Kind::kVariable));
      case 6:
        return AnyCall(std::move(value));
      case 7:
        return AnyCall(Binary('*', std::move(value), Leaf(Kind::kVariable)));
      case 8:
        return Binary('/', Leaf(Kind::kVariable), std::move(value));
      case 9:
        return Binary('^', std::move(value), NumberLeaf("2"));
      case 10:
        return Binary('*', Binary('+', Leaf(Kind::kVariable), SmallTerm()),
                      std::move(value));
      default:
        return value;
    }
  }

  // A sum or difference of up to 255 characters: the same few terms again
  // and again, powers of x in order, or a random mix.
  std::string LongSum() {
    static const char* const kBases[] = {"x",        "x^2",   "sin(x)",
                                         "x*sin(x)", "e^x",   "ln(x)",
                                         "x^x",      "x^0.5", "cos(x)^2"};
    static const char* const kCoefficients[] = {"",    "2*", "3*", "0.5*",
                                                "10*", "1*", "0*"};
    const int style = random_.Below(3);
    const int sign = random_.Below(3);  // all '+', all '-', or mixed
    const std::size_t target =
        static_cast<std::size_t>(60 + random_.Below(196));
    const char* bases[3] = {Pick(kBases), Pick(kBases), Pick(kBases)};
    std::string line;
    for (int k = 1;; ++k) {
      std::string term;
      if (style == 0) {
        term = Pick(kCoefficients);
        term += bases[random_.Below(3)];
      } else if (style == 1) {
        term = "x^";
        term += std::to_string(k);
      } else {
        term = Writer(false).Write(*SmallTerm());
      }
      const char op = sign == 0   ? '+'
                      : sign == 1 ? '-'
                                  : "+-"[random_.Below(2)];
      std::string next = line.empty() ? term : line + op + term;
      if (next.size() > target) {
        return line.empty() ? next : line;
      }
      line = std::move(next);
    }
  }

  NodePtr TowerBase() {
    static const char* const kBases[] = {
        "x", "2",   "e",         "(x+1)", "sin(x)", "(-1)", "0",
        "1", "nan", "(0*(0-1))", "x^2",   "(0-x)",  "0.5",  "(2*x)"};
    return Text(Pick(kBases));
  }

  NodePtr TowerExponent() {
    static const char* const kExponents[] = {
        "2",      "3",     "0.5", "(-1)",  "x",      "0",    "1",
        "(-0.5)", "(1/3)", "e",   "pi",    "(x^2)",  "(-2)", "1.5",
        "10",     "(0-0)", "inf", "(x+1)", "sin(x)", "(-x)"};
    return Text(Pick(kExponents));
  }

  // (a^b)^c...: grouped to the left (written bare or in explicit
  // parentheses), or to the right in parentheses.
  NodePtr Tower() {
    const int levels = 1 + random_.Below(6);
    const int style = random_.Below(3);
    NodePtr tower = TowerBase();
    if (style == 2) {
      tower = TowerExponent();
      for (int i = 0; i < levels; ++i) {
        tower = Binary('^', TowerBase(), Group(*tower));
      }
      return tower;
    }
    for (int i = 0; i < levels; ++i) {
      tower =
          Binary('^', style == 1 && i > 0 ? Group(*tower) : std::move(tower),
                 TowerExponent());
    }
    if (random_.Chance(30)) {
      const char op = random_.Chance(50) ? '*' : '+';
      tower = Binary(op, std::move(tower), SmallTerm());
    }
    return tower;
  }

  // An x-holding argument for a call.
  NodePtr Inner() {
    static const char* const kInner[] = {
        "x",   "x^2",     "x^x",   "2*x+1", "x*sin(x)",
        "e^x", "x/(x+1)", "x^3-x", "ln(x)", "(x+1)^x"};
    return Text(Pick(kInner));
  }

  // Expressions whose derivatives run past the 1024 characters of the
  // output buffer, or come close to it.
  NodePtr LongDerivative() {
    switch (random_.Below(4)) {
      case 0: {
        NodePtr product = AnyCall(Inner());
        const int factors = 3 + random_.Below(8);
        for (int i = 1; i < factors; ++i) {
          const char op = random_.Chance(75) ? '*' : '/';
          product = Binary(op, std::move(product), DoubleCall());
        }
        return product;
      }
      case 1: {
        NodePtr nest = Inner();
        const int depth = 6 + random_.Below(15);
        for (int i = 0; i < depth; ++i) {
          nest = AnyCall(std::move(nest));
        }
        return nest;
      }
      case 2: {
        NodePtr power = AnyCall(Inner());
        const int levels = 2 + random_.Below(4);
        for (int i = 0; i < levels; ++i) {
          power = Binary('^', std::move(power), AnyCall(Inner()));
        }
        return power;
      }
      default: {
        NodePtr sum = DoubleCall();
        const int terms = 2 + random_.Below(7);
        for (int i = 0; i < terms; ++i) {
          const char op = "+-*/"[random_.Below(4)];
          sum = Binary(op, std::move(sum), DoubleCall());
        }
        return sum;
      }
    }
  }

  // An ordinary line whose numbers are replaced, one in three, by a failing
  // constant, a zero of either sign, NaN or an infinity.
  NodePtr Sprinkled() {
    NodePtr line = ordinary_.Line();
    Sprinkle(line);
    return line;
  }

  void Sprinkle(NodePtr& node) {
    if (node->kind == Kind::kNumber || node->kind == Kind::kE ||
        node->kind == Kind::kPi) {
      if (random_.Chance(33)) {
        const int roll = random_.Below(3);
        node = roll == 0 ? FailingConstant() : OddConstant(roll == 1);
      }
      return;
    }
    if (node->left != nullptr) {
      Sprinkle(node->left);
    }
    if (node->right != nullptr) {
      Sprinkle(node->right);
    }
  }

  // An ordinary line in another spelling (blanks, letter case, text before
  // '=', a "\r\n" ending), a number in an unusual form, or a line that does
  // not parse.
  std::string Spelling() {
    static const char* const kFixed[] = {"x^-1",
                                         "x*-2",
                                         "x--2",
                                         "--x",
                                         "*x",
                                         "x*",
                                         "2x",
                                         "sin x",
                                         "sinh(x)",
                                         "sin()",
                                         "1e-3",
                                         "1e+3",
                                         "(x",
                                         ")x(",
                                         "x)+(x",
                                         "sin(x)(x)",
                                         "",
                                         "()",
                                         " ",
                                         "sin(())",
                                         "abs(x)",
                                         "abs(x-2)",
                                         "abs(0-2)*x",
                                         "x+abs(3)",
                                         "0x1A",
                                         "nan(1)",
                                         "y",
                                         "Quit",
                                         "Q",
                                         "\t2",
                                         "x\t",
                                         "=",
                                         "x=",
                                         "e",
                                         "E",
                                         "PI",
                                         "X",
                                         "1e3*x",
                                         "1E2^x",
                                         ".5*x",
                                         "5.*x",
                                         "007*x",
                                         "1 000*x",
                                         "x+-2",
                                         "x-(-x)",
                                         "3.14159265358979*x",
                                         "123456789012345678*x",
                                         "9007199254740993",
                                         "0.1234565*x",
                                         "1e308*x",
                                         "x^1e3",
                                         "2^3^2",
                                         "-x^2",
                                         "+x",
                                         "x+2-3",
                                         "x*2/3",
                                         "x/2*3",
                                         "((x))",
                                         "x==1",
                                         "y=x^2=x",
                                         "s i n (x)",
                                         "Sin(X)^2",
                                         "ARCTG(x)",
                                         "e^x",
                                         "x^e",
                                         "pi^x",
                                         "x^pi",
                                         "lg(10)*x"};
    switch (random_.Below(4)) {
      case 0:
        return Pick(kFixed);
      case 1:
        return Blanks(Write(*ordinary_.Line()));
      case 2:
        return Cases(Write(*ordinary_.Line()));
      default: {
        static const char* const kPrefixes[] = {
            "y=", "y = ", "f(x)=", "a=b=", "=", "x^2=1="};
        std::string line = Pick(kPrefixes);
        line += Write(*ordinary_.Line());
        if (random_.Chance(50)) {
          line += '\r';
        }
        return line;
      }
    }
  }

  std::string Blanks(const std::string& text) {
    std::string out;
    for (const char c : text) {
      if (random_.Chance(15)) {
        out += random_.Chance(90) ? ' ' : '\t';
      }
      out += c;
    }
    return out;
  }

  std::string Cases(std::string text) {
    for (char& c : text) {
      if (c >= 'a' && c <= 'z' && random_.Chance(40)) {
        c = static_cast<char>(c - 'a' + 'A');
      }
    }
    return text;
  }

  // A line that begins with 'q': it ends the input.
  std::string QuitLine() {
    static const char* const kQuits[] = {"q",  "quit", "q x+1",
                                         "qq", "q\r",  "q=x"};
    return Pick(kQuits);
  }

  // A line of more than kMaxLineLength characters, rejected whole (even one
  // that begins with 'q').
  std::string OverlongLine() {
    std::string line = Write(*ordinary_.Line());
    switch (random_.Below(4)) {
      case 0:
        line.resize(kMaxLineLength + 1, ' ');
        break;
      case 1:
        line.insert(0, 1, 'q');
        line.resize(
            kMaxLineLength + 1 + static_cast<std::size_t>(random_.Below(300)),
            ' ');
        break;
      case 2:
        while (line.size() <= kMaxLineLength) {
          line += "+x";
        }
        break;
      default:
        line.resize(kMaxLineLength + 1, ' ');
        line += '\r';
        break;
    }
    return line;
  }

  // A line of exactly kMaxLineLength characters, or one short of it, padded
  // with blanks, with or without "\r\n".
  std::string BoundaryLine() {
    std::string line = Write(*ordinary_.Line());
    line.resize(kMaxLineLength - static_cast<std::size_t>(random_.Below(2)),
                ' ');
    if (random_.Chance(30)) {
      line += '\r';
    }
    return line;
  }

  Random random_;
  Generator ordinary_;
  Writer writer_;
};

int Usage() {
  std::fprintf(stderr,
               "usage: corpus_gen --seed N --lines COUNT [--heavy] [--ginac | "
               "--traps]\n");
  return 2;
}

// The trap corpus: one line per draw, in the programs' syntax only.
int WriteTraps(std::uint64_t seed, long lines) {
  TrapGenerator generator(seed);
  std::string out;
  for (long n = 0; n < lines; ++n) {
    out += generator.Line();
    out += '\n';
    if (out.size() > (1 << 16)) {
      std::fwrite(out.data(), 1, out.size(), stdout);
      out.clear();
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t seed = 1;
  long lines = 100000;
  bool ginac = false;
  bool traps = false;
  bool heavy = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (std::strcmp(argv[i], "--lines") == 0 && i + 1 < argc) {
      lines = std::strtol(argv[++i], nullptr, 10);
    } else if (std::strcmp(argv[i], "--ginac") == 0) {
      ginac = true;
    } else if (std::strcmp(argv[i], "--traps") == 0) {
      traps = true;
    } else if (std::strcmp(argv[i], "--heavy") == 0) {
      heavy = true;
    } else {
      return Usage();
    }
  }
  if (lines < 0 || (ginac && traps) || (heavy && traps)) {
    return Usage();
  }
  if (traps) {
    return WriteTraps(seed, lines);
  }

  Generator generator(seed, heavy);
  Writer own(false);
  Writer peer(true);
  std::string out;
  for (long n = 0; n < lines;) {
    const NodePtr line = generator.Line();
    // Both forms are written for every draw, so that a seed gives the same
    // expressions in either syntax; a draw too long in either is dropped.
    const std::string own_text = own.Write(*line);
    const std::string peer_text = peer.Write(*line);
    if (own_text.size() > kMaxLineLength ||
        peer_text.size() > 4 * kMaxLineLength) {
      continue;
    }
    out += ginac ? peer_text : own_text;
    out += '\n';
    ++n;
    if (out.size() > (1 << 16)) {
      std::fwrite(out.data(), 1, out.size(), stdout);
      out.clear();
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
