// A plain implementation of the simplification passes, term combination, the
// parse constructor's simplification and the derivative rules, written step
// by step as the rules read: whole operands are copied where the rules copy
// them, every node is a public ExprNode, and nothing is remembered or
// shared. It is slow on purpose and serves the tests and the fuzzer as the
// measure of the library's engine.
#ifndef SYMDIFF_TESTS_REFERENCE_REFERENCE_H_
#define SYMDIFF_TESTS_REFERENCE_REFERENCE_H_

#include <memory>

#include "expr_node.h"

namespace reference {

using Tree = std::unique_ptr<ExprNode>;

// Thrown when the work budget runs out; the trees involved stay complete
// and can be deleted.
struct BudgetExceeded {};

// Limits the node visits of the passes until the next call; a negative
// budget is no limit (the default). With `milliseconds` above 0, the time
// they may take is limited too, which makes giving up depend on the machine.
void SetBudget(long visits, long milliseconds = 0);

// The four passes and their driver, in place on the subtree at `node`.
void Simplify(ExprNode* node);
void Normalize(ExprNode* node);
void FoldConstants(ExprNode* node);
void CombineTerms(ExprNode* node);
void Denormalize(ExprNode* node);

// The parse constructor's tree: the text parsed without simplification,
// then every node simplified bottom-up, as each construction does.
Tree Parse(const char* text);

// ExprNode::Differentiate by its rules, simplifying every level.
Tree Differentiate(const ExprNode* node);

// Node identity aside, the same tree: kinds, the bits of every value (so
// that a NaN matches itself and -0 does not match 0) and the children that
// each kind owns.
bool SameTree(const ExprNode* a, const ExprNode* b);

}  // namespace reference

#endif  // SYMDIFF_TESTS_REFERENCE_REFERENCE_H_
