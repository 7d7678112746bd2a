// corpus_gen: writes a reproducible corpus of random, syntactically valid
// expression lines for the throughput runs.
//
//   corpus_gen --seed N --lines COUNT [--ginac]
//
// Every line is at most 255 characters in the programs' own syntax. With
// --ginac the same expressions come out in GiNaC's syntax, line for line, so
// that the two corpora of one seed hold the same mathematics: tg, arcsin,
// arccos, arctg, ln become tan, asin, acos, atan, log; lg(u) becomes
// log(u)/log(10); e becomes exp(1) and pi becomes Pi; and a power whose base
// is a power gets explicit parentheses, since the programs group a^b^c as
// (a^b)^c. abs is never generated: it has no derivative.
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
constexpr int kLg = 7;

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
  explicit Generator(std::uint64_t seed) : random_(seed) {}

  NodePtr Line() {
    switch (random_.Below(8)) {
      case 0:
        return Polynomial(2 + random_.Below(9));
      case 1:
        return Product(2 + random_.Below(5));
      case 2:
        return Binary('/', Expression(2), Expression(2));
      case 3:
        return PowerForm();
      case 4:
        return NestedCalls(1 + random_.Below(5));
      default:
        return Expression(2 + random_.Below(4));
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
      sum = Binary(random_.Chance(70) ? '+' : '-', std::move(sum), Monomial());
    }
    if (random_.Chance(50)) {
      sum = Binary('+', std::move(sum), Number());
    }
    return sum;
  }

  NodePtr Product(int factors) {
    NodePtr product = Expression(1);
    for (int i = 1; i < factors; ++i) {
      product = Binary(random_.Chance(80) ? '*' : '/', std::move(product),
                       Expression(1));
    }
    return product;
  }

  NodePtr PowerForm() {
    switch (random_.Below(4)) {
      case 0:
        return Binary('^', Varying(1), Exponent());
      case 1:
        return Binary('^', random_.Chance(50) ? Leaf(Kind::kE) : Number(),
                      Varying(1));
      case 2: {
        // A left-grouped tower a^b^c.
        NodePtr tower = Binary('^', Leaf(Kind::kVariable), TowerPart());
        return Binary('^', std::move(tower), TowerPart());
      }
      default:
        return Binary('^', Varying(1), Negate(Exponent()));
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
      return Call(random_.Below(kFunctionCount), Argument(depth - 1));
    }
    if (roll < 30) {
      return Negate(Expression(depth - 1));
    }
    static const char kOperators[] = "++-**/^";
    const char op = kOperators[random_.Below(7)];
    if (op == '^') {
      return Binary('^', Expression(depth - 1),
                    random_.Chance(70) ? Exponent() : Varying(depth - 1));
    }
    return Binary(op, Expression(depth - 1), Expression(depth - 1));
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

  Random random_;
};

int Usage() {
  std::fprintf(stderr, "usage: corpus_gen --seed N --lines COUNT [--ginac]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t seed = 1;
  long lines = 100000;
  bool ginac = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (std::strcmp(argv[i], "--lines") == 0 && i + 1 < argc) {
      lines = std::strtol(argv[++i], nullptr, 10);
    } else if (std::strcmp(argv[i], "--ginac") == 0) {
      ginac = true;
    } else {
      return Usage();
    }
  }
  if (lines < 0) {
    return Usage();
  }

  Generator generator(seed);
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
