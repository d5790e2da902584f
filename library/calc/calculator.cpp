#include "library/calc/calculator.h"

#include <utility>

#include "platform/errors.h"

namespace zep {
namespace {

constexpr TextView kEmptyDisplay = u"0";
constexpr TextView kFailureDisplay = u"Error!";

// INV lasts for one key, and these do not count.
bool KeepsInverse(TCalcKey key) {
    using enum TCalcKey;
    return key == Inverse || key == Clear || key == AllClear || key == ChangeSign || key == LeftBracket ||
           key == RightBracket || key == AngleMode;
}

// These use up INV only with a result: after a failure, as after the all-clear, the next try still has it.
bool KeepsInverseThroughFailure(TCalcKey key) {
    using enum TCalcKey;
    return key == Log || key == Ln || key == Sin || key == Cos || key == Tan;
}

}  // namespace

TCalculator::TCalculator(TLocale locale) : FLocale(std::move(locale)), FDisplay(kEmptyDisplay) { ShowMemory(); }

void TCalculator::EnterValue(TNumber value) {
    FEntry.clear();
    FEvaluator.PushOperand(value);
    ShowValue(value);
}

void TCalculator::Press(TCalcKey key) {
    const bool inverse = FInverse;
    if (!KeepsInverse(key) && !KeepsInverseThroughFailure(key)) FInverse = false;

    using enum TCalcKey;
    switch (key) {
        case Point: return TypePoint();
        case BackSpace: return TakeBack();
        case Clear: return ClearEntry();
        case AllClear: return ClearAll();
        case ChangeSign: return PushResult(0 - Operand().value_or(0));

        case Add: return PushOperator(TOperator::Add);
        case Subtract: return PushOperator(TOperator::Subtract);
        case Multiply: return PushOperator(TOperator::Multiply);
        case Divide: return PushOperator(TOperator::Divide);
        case Percent: return PushOperator(TOperator::Percent);
        case Power: return PushOperator(inverse ? TOperator::Root : TOperator::Power);
        case LeftBracket: return OpenBracket();
        case RightBracket: return CloseBracket();
        case Equals: return EvaluateAll();

        case Square: return ApplyFunction(inverse ? TFunction::SquareRoot : TFunction::Square);
        case SquareRoot: return ApplyFunction(inverse ? TFunction::Square : TFunction::SquareRoot);
        case Log: return ApplyFunction(inverse ? TFunction::PowerOfTen : TFunction::Log);
        case Ln: return ApplyFunction(inverse ? TFunction::Exp : TFunction::Ln);
        case Sin: return ApplyFunction(inverse ? TFunction::ArcSin : TFunction::Sin);
        case Cos: return ApplyFunction(inverse ? TFunction::ArcCos : TFunction::Cos);
        case Tan: return ApplyFunction(inverse ? TFunction::ArcTan : TFunction::Tan);
        case Reciprocal: return ApplyFunction(TFunction::Reciprocal);
        case DmToEuro: return ApplyFunction(TFunction::DmToEuro);
        case EuroToDm: return ApplyFunction(TFunction::EuroToDm);
        case GrossToNet: return ApplyFunction(TFunction::GrossToNet);
        case NetToGross: return ApplyFunction(TFunction::NetToGross);

        case MemoryClear: return SetMemory(0);
        case MemoryRecall: return EnterValue(FMemory);
        case MemoryAdd: return ChangeMemory(TOperator::Add);
        case MemorySubtract: return ChangeMemory(TOperator::Subtract);

        case Inverse: FInverse = !FInverse; return;
        case AngleMode: FSettings.Radians = !FSettings.Radians; return;
        default: return Type(u'0' + static_cast<int>(key));
    }
}

void TCalculator::SetDecimals(int decimals) {
    FDecimals = decimals;
    ShowOperand();
}

double TCalculator::AcceptedValue() const {
    // Rounded before it becomes a double, or 2,675 would be shown as 2,68 and handed back as 2,67.
    const TNumber top = FEvaluator.Top().value_or(0);
    const std::optional<double> rounded = TextToFloat<double>(NumberToFixedText(top, FDecimals, FLocale), FLocale);
    if (!rounded) throw EConvertError("Das Ergebnis liegt außerhalb des Zahlenbereichs und wird nicht übernommen.");
    return *rounded;
}

void TCalculator::Type(char16_t character) {
    FEntry += character;
    ShowOperand();
}

void TCalculator::TypePoint() {
    if (FEntry.find(FLocale.DecimalSeparator) == Text::npos) {
        Type(FLocale.DecimalSeparator);
    } else if (OnBeep) {
        OnBeep();
    }
}

void TCalculator::TakeBack() {
    if (FEntry.empty()) return;
    FEntry.pop_back();
    ShowValue(ParseNumberText(FEntry, FLocale));
}

void TCalculator::ClearEntry() {
    FEntry.clear();
    FDisplay = kEmptyDisplay;
}

void TCalculator::ClearAll() {
    FEvaluator = {};
    ClearEntry();
}

void TCalculator::PushOperator(TOperator op) {
    PushEntry();
    Attempt([&] { FEvaluator.PushOperator(op); });
}

void TCalculator::EvaluateAll() {
    PushEntry();
    Attempt([&] { FEvaluator.EvaluateAll(); });
}

void TCalculator::OpenBracket() {
    FEntry.clear();
    FEvaluator.OpenBracket();
    ShowOperand();
}

void TCalculator::CloseBracket() {
    PushEntry();
    try {
        FEvaluator.CloseBracket();
        ShowOperand();
    } catch (const EMathError&) {
        ShowFailure();
        throw;
    }
}

void TCalculator::ApplyFunction(TFunction function) {
    Attempt([&] {
        PushResult(Calculate(function, Operand(), FSettings));
        FInverse = false;
    });
}

void TCalculator::ChangeMemory(TOperator op) { SetMemory(Calculate(FMemory, op, Operand().value_or(0))); }

void TCalculator::SetMemory(TNumber value) {
    FMemory = value;
    ShowMemory();
}

void TCalculator::Attempt(const std::function<void()>& calculation) {
    try {
        calculation();
        ShowOperand();
    } catch (const EMathError&) {
        ShowFailure();
    }
}

void TCalculator::ShowFailure() {
    ClearAll();
    FDisplay = kFailureDisplay;
}

std::optional<TNumber> TCalculator::Operand() const {
    return FEntry.empty() ? FEvaluator.Top() : ParseNumberText(FEntry, FLocale);
}

void TCalculator::PushEntry() {
    if (!FEntry.empty()) FEvaluator.PushOperand(ParseNumberText(std::exchange(FEntry, {}), FLocale));
}

void TCalculator::PushResult(TNumber result) {
    if (FEntry.empty()) {
        FEvaluator.PushDerivedOperand(result);
        ShowValue(result);
    } else {
        EnterValue(result);
    }
}

void TCalculator::ShowValue(TNumber value) { FDisplay = NumberToDisplayText(value, FDecimals, FLocale); }

void TCalculator::ShowOperand() {
    if (const std::optional<TNumber> operand = Operand()) {
        ShowValue(*operand);
    } else {
        FDisplay = kEmptyDisplay;
    }
}

void TCalculator::ShowMemory() { FMemoryDisplay = NumberToDisplayText(FMemory, FDecimals, FLocale); }

}  // namespace zep
