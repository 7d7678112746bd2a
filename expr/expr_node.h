// The expression library: one tree node record, its codes and tables, and the
// single error type that every operation throws.
//
// Everything this header declares is the library's interface. Built as a
// shared library, it exports the declarations marked SYMDIFF_EXPR_API and
// nothing else; the constants below need no export, since every user has its
// own copy of the same value.
//
// Ownership: every node is allocated on its own with `new` and owns exactly the
// children its kind uses (an Operator owns `left` and `right`, a Function owns
// `left`). Deleting a node deletes its subtree. Subtrees are never shared; an
// operation that needs an operand twice makes a deep copy. Rewrites happen in
// place and keep the identity of the rewritten node, so a caller's pointer to a
// root stays valid.
//
// Names: everything is declared in namespace symdiff. The same names are also
// made available in the global namespace by using-declarations at the end of
// this header, so that code written against the plain record (ExprNode,
// XMathException, None, Number, Add, Sin, kZero, SimplifyEnabled...) compiles
// as it is. A user whose own names clash with them (an `enum { None }`, say)
// defines SYMDIFF_NO_GLOBAL_NAMES before including this header and writes
// symdiff::ExprNode, symdiff::Number and so on.
//
// Macros: X11's <X11/X.h> defines None as a macro (0L). This header sets such
// a macro aside while it declares the enumerator None and restores it at its
// end, so that it compiles after X11's headers too; code that sees the macro
// writes symdiff::Empty, the same enumerator under a name that no such macro
// takes (only in namespace symdiff, so that it adds no global name). No
// other name declared here is one that X11 defines (Bool, Status,
// True, ...).
#ifndef SYMDIFF_EXPR_EXPR_NODE_H_
#define SYMDIFF_EXPR_EXPR_NODE_H_

#include <cstddef>
#include <exception>
#include <iterator>
#include <memory>
#include <vector>

// Marks what the shared library exports; its sources are compiled with
// hidden visibility, so nothing else leaves it. A static build of the
// library defines it empty and exports nothing.
#ifndef SYMDIFF_EXPR_API
#if defined(__GNUC__)
#define SYMDIFF_EXPR_API __attribute__((visibility("default")))
#else
#define SYMDIFF_EXPR_API
#endif
#endif

#pragma push_macro("None")
#undef None

namespace symdiff {

// What a node is. Stored in ExprNode::kind as a plain int.
enum NodeKind : int {
  None = 0,      // not yet filled, or the target of a failed copy; owns nothing
  Empty = None,  // the same, for code that sees a macro None (X11's)
  Number = 1,    // `value` is the number; owns nothing
  Variable = 2,  // the variable x; `value` carries no meaning
  Operator = 3,  // `value` is an OperatorCode; owns `left` and `right`
  Function = 4,  // `value` is a FunctionCode; owns `left`, the argument
};

// Operator codes, stored in `value` as whole-number doubles. The numeric order
// matters: codes below 3 are additive, 3 and 4 multiplicative, 5 the power.
enum OperatorCode : int {
  Add = 1,
  Subtract = 2,
  Multiply = 3,
  Divide = 4,
  Power = 5,
};

// The last operator code: the codes from Add to it are the operators.
inline constexpr int kLastOperator = Power;
constexpr bool IsOperatorCode(int code) {
  return code >= Add && code <= kLastOperator;
}

// Function codes, stored in `value` as whole-number doubles.
enum FunctionCode : int {
  Sin = 1,
  Cos = 2,
  Tg = 3,
  Arcsin = 4,
  Arccos = 5,
  Arctg = 6,
  Ln = 7,
  Lg = 8,
  Exp = 9,
  Abs = 10,
};

// The last function code: the codes from Sin to it are the functions. A new
// function takes the next code and moves this one (docs/design.md, "To add a
// function").
inline constexpr int kLastFunction = Abs;
constexpr bool IsFunctionCode(int code) {
  return code >= Sin && code <= kLastFunction;
}

// Symbol of operator code c at index c (ORDER OperatorCode).
inline constexpr char kOperatorSymbols[] = "n+-*/^f";
static_assert(sizeof(kOperatorSymbols) == kLastOperator + 3);

// Name of function code c at index c (ORDER FunctionCode).
inline constexpr const char* kFunctionNames[] = {
    "",      "sin", "cos", "tg",  "arcsin", "arccos",
    "arctg", "ln",  "lg",  "exp", "abs",
};
static_assert(std::size(kFunctionNames) == kLastFunction + 1);

// The zero of all sign tests, and the x at which `test` evaluates.
inline constexpr double kZero = 0.0;

// Gates ExprNode::Simplify: while it is 0, simplification does nothing.
// Exported, so that a program and the shared library share one switch. Each
// operation reads it once, when it starts. Writing it while another thread
// runs an operation is a data race.
SYMDIFF_EXPR_API inline int SimplifyEnabled = 1;

// The values the names e and pi stand for: ten significant digits, not the
// full-precision constants.
inline constexpr double kE = 2.718281828;
inline constexpr double kPi = 3.141592654;

// The fixed message texts, one per failure.
inline constexpr char kMsgMath[] = "Math exception";
inline constexpr char kMsgCloningNull[] = "Exception: cloning null object";
inline constexpr char kMsgBufferTooSmall[] = "Buffer is too small";
inline constexpr char kMsgDivisionByZero[] = "division by zero";
inline constexpr char kMsgIncorrectPowering[] = "incorrect powering";
inline constexpr char kMsgTgDomain[] = "tg(x): x can't be k*pi/2";
inline constexpr char kMsgArcsinDomain[] = "arcsin(x): x must be in [-1;1]";
inline constexpr char kMsgArccosDomain[] = "arccos(x): x must be in [-1;1]";
inline constexpr char kMsgLnDomain[] = "ln(x): x must be in (0;+~)";
inline constexpr char kMsgLgDomain[] = "lg(x): x must be in (0;+~)";
inline constexpr char kMsgAbsPresent[] = "Exception: ABS presentes";
inline constexpr char kMsgUnknownOperator[] = "Exception: unknown operator";
inline constexpr char kMsgUnknownType[] = "Exception: unknown type";
inline constexpr char kMsgUnknownFunction[] = "Exception: unknown function";
inline constexpr char kMsgIllegalParenthesis[] =
    "Exception: illegal parenthesis";
inline constexpr char kMsgIllegalSyntax[] = "Exception: illegal syntax";
inline constexpr char kMsgTooLong[] = "Exception: expression too long";
inline constexpr char kMsgTooDeep[] = "Exception: expression too deep";
inline constexpr char kMsgTooComplex[] = "Exception: expression too complex";

// Every message above: the library throws no other.
inline constexpr const char* kMessages[] = {
    kMsgMath,           kMsgCloningNull,       kMsgBufferTooSmall,
    kMsgDivisionByZero, kMsgIncorrectPowering, kMsgTgDomain,
    kMsgArcsinDomain,   kMsgArccosDomain,      kMsgLnDomain,
    kMsgLgDomain,       kMsgAbsPresent,        kMsgUnknownOperator,
    kMsgUnknownType,    kMsgUnknownFunction,   kMsgIllegalParenthesis,
    kMsgIllegalSyntax,  kMsgTooLong,           kMsgTooDeep,
    kMsgTooComplex,
};

// The library's limits, so that no text and no tree runs the call stack out
// or takes unbounded time. The parse constructor takes texts of at most
// kMaxTextLength characters and throws kMsgTooLong for longer ones. No
// operation builds or walks a tree deeper than kMaxDepth levels (a leaf is
// one level): it throws kMsgTooDeep instead. No operation returns a tree of
// more than kMaxTreeNodes nodes, nor works for more than a few seconds: it
// throws kMsgTooComplex instead. Deleting a tree works at any depth.
inline constexpr std::size_t kMaxTextLength = 10000;
inline constexpr std::size_t kMaxDepth = 2000;
inline constexpr std::size_t kMaxTreeNodes = 4000000;

// The library's one error type: a fixed message of at most 63 characters.
// It is a std::exception too, whose what() is the message.
struct SYMDIFF_EXPR_API XMathException : std::exception {
  // Copies `text`, cut at 63 characters; a null text gives the empty message.
  explicit XMathException(const char* text);

  // The message.
  const char* what() const noexcept override;

  char message[64];
};

// The hook through which the checked math calls report a failure. A handler
// is expected to throw; when none is set, or the handler returns, the call
// throws XMathException "Math exception" itself. Constant folding, which
// keeps a subtree whose evaluation fails, calls the hook too, and catches an
// XMathException that the handler throws. Results are remembered within one
// operation, so the hook hears of a failing call once for each distinct
// subtree in which it fails, not once for every time the rules evaluate it.
// Setting the hook while another thread runs an operation is a data race.
using MathFaultHook = void (*)(const char* description);
SYMDIFF_EXPR_API void SetMathFaultHook(MathFaultHook hook);

// Replaces a value within 1e-10 of a whole number by that number. Infinite
// and NaN values come back unchanged.
SYMDIFF_EXPR_API double SnapToInteger(double v);

// Strips trailing zeros, and then a trailing point, from a formatted number
// in place; the first character is never stripped. Returns `text`.
SYMDIFF_EXPR_API char* TrimZeros(char* text);

// Room that FormatFixed needs: the largest double has 309 integer digits.
inline constexpr std::size_t kFixedTextSize = 330;

// Writes `value` as "%.6f" would, but with an infinity written "infinity" or
// "-infinity" and a NaN "nan" or "-nan" by its sign bit: the text of test's
// "=VALUE" report. `out` must hold kFixedTextSize characters. Returns the
// length written, terminator excluded.
SYMDIFF_EXPR_API std::size_t FormatFixed(double value, char* out);

// The tree node. A plain record: the four fields below, in this order, and
// member operations that recurse over the tree.
struct SYMDIFF_EXPR_API ExprNode {
  ExprNode* left;   // Operator: left operand. Function: the argument.
  ExprNode* right;  // Operator: right operand. Other kinds: unused.
  int kind;         // a NodeKind
  double value;     // Number: the number. Operator, Function: the code.

  // Stores the four parts unchanged; the node takes ownership of the children
  // its kind uses. Leaves are built with both children null.
  ExprNode(int kind, ExprNode* left, ExprNode* right, double value);
  // Deep copy of `source` (see CopyFrom). Throws "Exception: cloning null
  // object" when `source`, or a child that its kind uses, is null.
  explicit ExprNode(const ExprNode* source);
  // Parses `text` into a simplified tree (parser.cpp). Throws the parser's
  // errors; on failure nothing of the partly built tree remains.
  explicit ExprNode(const char* text);
  ~ExprNode();

  ExprNode(const ExprNode&) = delete;
  ExprNode& operator=(const ExprNode&) = delete;

  // Makes this node a deep copy of `source` and returns it. The node's
  // previous children are neither read nor freed. On failure the node is left
  // of kind None, owning nothing, and the error propagates.
  ExprNode* CopyFrom(const ExprNode* source);

  // 1 when the subtree holds no Variable node, else 0.
  int IsConstant() const;
  // 1 when both subtrees are structurally identical (exact values), else 0.
  int Equals(const ExprNode* other) const;

  // Appends the tree's text to the NUL-terminated text in `buffer`, which has
  // room for `size` characters, terminator included (printer.cpp). Never
  // writes past `size`. Throws "Buffer is too small" with the text ending in
  // "..." when it does not fit.
  char* Print(char* buffer, unsigned size) const;

  // The value of the subtree at the given x, with domain checks
  // (evaluator.cpp).
  double Evaluate(double x) const;

  // Simplifies the subtree in place and returns this node (simplifier.cpp):
  // the four passes below, in their order. Does nothing while
  // SimplifyEnabled is 0.
  ExprNode* Simplify();

  // A new tree, owned by the caller, that is the derivative of this one with
  // respect to x (differentiator.cpp). The receiver is not changed.
  ExprNode* Differentiate() const;

  // The steps of the operations above, one at a time. They exist for tests
  // and for code written against the record's full set of members; the
  // operations above are what a user calls.
  //
  // The four simplification passes, each rewriting the subtree in place and
  // returning this node: Normalize removes subtraction and division,
  // FoldConstants evaluates constant subtrees, CombineTerms gathers like
  // terms and factors, Denormalize writes negative coefficients back as
  // subtraction.
  ExprNode* Normalize();
  ExprNode* FoldConstants();
  ExprNode* CombineTerms();
  ExprNode* Denormalize();
  // Appends deep copies of the leaves of the maximal chain of `code`
  // operators rooted at this node, left to right. The tree is not changed.
  void CollectOperands(std::vector<std::unique_ptr<ExprNode>>& operands,
                       int code) const;
  // Parser steps on the node under construction (parser.cpp). PrepareText
  // checks and strips parentheses and blanks in place; ParseText fills the
  // node from the prepared text, which it cuts into pieces.
  ExprNode* PrepareText(char* text);
  ExprNode* ParseText(char* text);
};

}  // namespace symdiff

#ifndef SYMDIFF_NO_GLOBAL_NAMES
// The names of the record in the global namespace (see "Names" above).
using symdiff::Function;
using symdiff::NodeKind;
using symdiff::None;
using symdiff::Number;
using symdiff::Operator;
using symdiff::Variable;

using symdiff::Add;
using symdiff::Divide;
using symdiff::Multiply;
using symdiff::OperatorCode;
using symdiff::Power;
using symdiff::Subtract;

using symdiff::Abs;
using symdiff::Arccos;
using symdiff::Arcsin;
using symdiff::Arctg;
using symdiff::Cos;
using symdiff::Exp;
using symdiff::FunctionCode;
using symdiff::Lg;
using symdiff::Ln;
using symdiff::Sin;
using symdiff::Tg;

using symdiff::IsFunctionCode;
using symdiff::IsOperatorCode;
using symdiff::kLastFunction;
using symdiff::kLastOperator;

using symdiff::kE;
using symdiff::kFunctionNames;
using symdiff::kOperatorSymbols;
using symdiff::kPi;
using symdiff::kZero;
using symdiff::SimplifyEnabled;

using symdiff::kMessages;
using symdiff::kMsgAbsPresent;
using symdiff::kMsgArccosDomain;
using symdiff::kMsgArcsinDomain;
using symdiff::kMsgBufferTooSmall;
using symdiff::kMsgCloningNull;
using symdiff::kMsgDivisionByZero;
using symdiff::kMsgIllegalParenthesis;
using symdiff::kMsgIllegalSyntax;
using symdiff::kMsgIncorrectPowering;
using symdiff::kMsgLgDomain;
using symdiff::kMsgLnDomain;
using symdiff::kMsgMath;
using symdiff::kMsgTgDomain;
using symdiff::kMsgTooComplex;
using symdiff::kMsgTooDeep;
using symdiff::kMsgTooLong;
using symdiff::kMsgUnknownFunction;
using symdiff::kMsgUnknownOperator;
using symdiff::kMsgUnknownType;

using symdiff::kMaxDepth;
using symdiff::kMaxTextLength;
using symdiff::kMaxTreeNodes;

using symdiff::ExprNode;
using symdiff::FormatFixed;
using symdiff::kFixedTextSize;
using symdiff::MathFaultHook;
using symdiff::SetMathFaultHook;
using symdiff::SnapToInteger;
using symdiff::TrimZeros;
using symdiff::XMathException;
#endif  // SYMDIFF_NO_GLOBAL_NAMES

#pragma pop_macro("None")

#endif  // SYMDIFF_EXPR_EXPR_NODE_H_
