#include "library/calc/evaluator.h"

#include <algorithm>

namespace zep {
namespace {

enum class TPrecedence { Sum, Product, Power };

TPrecedence PrecedenceOf(TOperator op) {
    if (op == TOperator::Add || op == TOperator::Subtract) return TPrecedence::Sum;
    if (op == TOperator::Multiply || op == TOperator::Divide) return TPrecedence::Product;
    return TPrecedence::Power;
}

}  // namespace

std::optional<TNumber> TEvaluator::Top() const {
    if (FOperands.empty()) return std::nullopt;
    return FOperands.back();
}

void TEvaluator::PushDerivedOperand(TNumber value) {
    if (TopIsRightOperand()) FOperands.pop_back();
    PushOperand(value);
}

void TEvaluator::PushOperator(TOperator op) {
    while (!FOperators.empty() && !HigherPrecedence(op, FOperators.back())) ApplyTopOperator();
    FOperators.push_back({op, FOperands.size()});
}

void TEvaluator::CloseBracket() {
    while (!FOperators.empty() && FOperators.back().Operator) ApplyTopOperator();
    if (!FOperators.empty()) FOperators.pop_back();
}

void TEvaluator::EvaluateAll() {
    while (!FOperators.empty()) ApplyTopOperator();
    if (!FOperands.empty()) FOperands.erase(FOperands.begin(), FOperands.end() - 1);
}

bool TEvaluator::HigherPrecedence(TOperator op, const TPending& top) {
    return !top.Operator || PrecedenceOf(op) > PrecedenceOf(*top.Operator);
}

bool TEvaluator::TopIsRightOperand() const {
    const auto hasOperand = [this](const TPending& pending) { return FOperands.size() > pending.OperandsBefore; };
    // The per-cent sign follows its operand and waits for no other, so the operator before it decides.
    const auto deciding = std::find_if(FOperators.rbegin(), FOperators.rend(), [&](const TPending& pending) {
        return pending.Operator != TOperator::Percent || hasOperand(pending);
    });
    return deciding != FOperators.rend() && hasOperand(*deciding);
}

void TEvaluator::ApplyTopOperator() {
    const std::optional<TOperator> op = FOperators.back().Operator;
    FOperators.pop_back();
    if (!op) return;
    if (FOperands.size() < 2) throw EMathError("Es fehlt ein Operand");

    const TNumber result = Calculate(FOperands[FOperands.size() - 2], *op, FOperands.back());
    // A percentage leaves its base to the operator before it: 200 + 10 % is 200 + 20.
    if (op != TOperator::Percent) FOperands.pop_back();
    FOperands.back() = result;
}

}  // namespace zep
