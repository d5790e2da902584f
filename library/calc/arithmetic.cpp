#include "library/calc/arithmetic.h"

#include <cmath>
#include <numbers>

#include "platform/errors.h"

namespace zep {
namespace {

constexpr TNumber kDmPerEuro = 1.95583L;
constexpr TNumber kHundredPerCent = 100;
constexpr TNumber kHalfTurnInDegrees = 180;
constexpr TNumber kPi = std::numbers::pi_v<TNumber>;

constexpr const char* kNothingToInvert = "Invalid Inverse";
constexpr const char* kNothingToTax = "Fehler Brutto-Netto";

TNumber Finite(TNumber result) {
    if (std::isnan(result)) throw EMathError("Ungültige Rechenoperation");
    if (std::isinf(result)) throw EMathError("Das Ergebnis ist zu groß");
    return result;
}

TNumber Quotient(TNumber a, TNumber b) {
    if (b == 0) throw EMathError("Division by Zero");
    return a / b;
}

TNumber SquareRootOf(TNumber x) {
    if (x < 0) throw EMathError("Square Root of Negative");
    return std::sqrt(x);
}

TNumber Needed(std::optional<TNumber> operand, const char* failure) {
    if (!operand) throw EMathError(failure);
    return *operand;
}

TNumber Unchecked(TNumber a, TOperator op, TNumber b) {
    using enum TOperator;
    switch (op) {
        case Add: return a + b;
        case Subtract: return a - b;
        case Multiply: return a * b;
        case Divide: return Quotient(a, b);
        case Percent: return a * b / kHundredPerCent;
        case Power: return std::pow(a, b);
        case Root: return std::pow(a, Quotient(1, b));
    }
    throw EAssertionFailed("Calculate: unknown operator");
}

TNumber Unchecked(TFunction function, std::optional<TNumber> operand, const TFunctionSettings& settings) {
    const TNumber x = operand.value_or(0);
    const TNumber angleUnit = settings.Radians ? 1 : kPi / kHalfTurnInDegrees;
    const TNumber grossPerNet = 1 + settings.VatRate / kHundredPerCent;

    using enum TFunction;
    switch (function) {
        case Square: return x * x;
        case SquareRoot: return SquareRootOf(x);
        case Log: return std::log10(x);
        case PowerOfTen: return std::pow(10.0L, x);
        case Ln: return std::log(x);
        case Exp: return std::exp(x);
        case Sin: return std::sin(x * angleUnit);
        case ArcSin: return std::asin(x) / angleUnit;
        case Cos: return std::cos(x * angleUnit);
        case ArcCos: return std::acos(x) / angleUnit;
        case Tan: return std::tan(x * angleUnit);
        case ArcTan: return std::atan(x) / angleUnit;
        case Reciprocal: return Quotient(1, Needed(operand, kNothingToInvert));
        case DmToEuro: return Needed(operand, kNothingToInvert) / kDmPerEuro;
        case EuroToDm: return Needed(operand, kNothingToInvert) * kDmPerEuro;
        case GrossToNet: return Quotient(Needed(operand, kNothingToTax), grossPerNet);
        case NetToGross: return Needed(operand, kNothingToTax) * grossPerNet;
    }
    throw EAssertionFailed("Calculate: unknown function");
}

}  // namespace

TNumber Calculate(TNumber a, TOperator op, TNumber b) { return Finite(Unchecked(a, op, b)); }

TNumber Calculate(TFunction function, std::optional<TNumber> operand, const TFunctionSettings& settings) {
    return Finite(Unchecked(function, operand, settings));
}

}  // namespace zep
