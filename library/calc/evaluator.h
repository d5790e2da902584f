#pragma once

#include <optional>
#include <vector>

#include "library/calc/arithmetic.h"

namespace zep {

// Evaluates operands and operators as they arrive, by precedence and brackets; equal operators go from left to
// right. Whatever applies an operator may raise EMathError, also for a missing operand.
class TEvaluator {
public:
    std::optional<TNumber> Top() const;

    void PushOperand(TNumber value) { FOperands.push_back(value); }

    // For a value that was computed from the top operand. It takes that one's place as the right operand of a
    // pending operator, which would otherwise lose sight of its left one; anywhere else it is a new operand.
    void PushDerivedOperand(TNumber value);

    void PushOperator(TOperator op);
    void OpenBracket() { FOperators.push_back({std::nullopt, FOperands.size()}); }
    void CloseBracket();

    // Closes all brackets, and keeps nothing but the result.
    void EvaluateAll();

private:
    struct TPending {
        std::optional<TOperator> Operator;  // none for an open bracket
        std::size_t OperandsBefore;
    };

    static bool HigherPrecedence(TOperator op, const TPending& top);
    bool TopIsRightOperand() const;
    void ApplyTopOperator();

    std::vector<TNumber> FOperands;
    std::vector<TPending> FOperators;
};

}  // namespace zep
