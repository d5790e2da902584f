// What the calculator's operators and functions compute. A result is finite, or there is an EMathError.
#pragma once

#include <optional>
#include <stdexcept>

#include "library/calc/number_text.h"

namespace zep {

class EMathError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class TOperator : char {
    Add = '+',
    Subtract = '-',
    Multiply = '*',
    Divide = '/',
    Percent = '%',  // b per cent of a
    Power = '^',
    Root = '@',  // the b-th root of a
};

TNumber Calculate(TNumber a, TOperator op, TNumber b);

enum class TFunction {
    Square,
    SquareRoot,
    Log,
    PowerOfTen,
    Ln,
    Exp,
    Sin,
    ArcSin,
    Cos,
    ArcCos,
    Tan,
    ArcTan,
    Reciprocal,
    DmToEuro,
    EuroToDm,
    GrossToNet,
    NetToGross,
};

struct TFunctionSettings {
    bool Radians = false;
    double VatRate = 0;  // per cent
};

// The reciprocal and the conversions fail without an operand; the others take 0.
TNumber Calculate(TFunction function, std::optional<TNumber> operand, const TFunctionSettings& settings);

}  // namespace zep
