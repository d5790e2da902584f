#pragma once

#include <functional>
#include <optional>

#include "library/calc/calc_keys.h"
#include "library/calc/evaluator.h"

namespace zep {

// The calculator without its window: keys go in, the texts of two displays come out.
class TCalculator {
public:
    static constexpr int kInitialDecimals = 2;
    static constexpr int kMaxDecimals = 10;

    explicit TCalculator(TLocale locale);

    // Shows the value and makes it an operand, in place of any digits that were being typed.
    void EnterValue(TNumber value);

    // A calculation that fails clears everything and shows "Error!". Only the closing bracket then passes the
    // EMathError on; so does a sum that the memory cannot hold, which changes nothing.
    void Press(TCalcKey key);

    void SetDecimals(int decimals);
    void SetVatRate(double perCent) { FSettings.VatRate = perCent; }

    const Text& Display() const { return FDisplay; }
    const Text& MemoryDisplay() const { return FMemoryDisplay; }
    bool Radians() const { return FSettings.Radians; }

    // The top operand, rounded as it is shown; digits that are still being typed are no part of it.
    // Raises EConvertError for a value beyond a double.
    double AcceptedValue() const;

    std::function<void()> OnBeep;

private:
    void Type(char16_t character);
    void TypePoint();
    void TakeBack();
    void ClearEntry();
    void ClearAll();

    void PushOperator(TOperator op);
    void EvaluateAll();
    void OpenBracket();
    void CloseBracket();
    void ApplyFunction(TFunction function);
    void ChangeMemory(TOperator op);
    void SetMemory(TNumber value);

    void Attempt(const std::function<void()>& calculation);
    void ShowFailure();

    // The number being typed, or else the top operand.
    std::optional<TNumber> Operand() const;
    void PushEntry();
    void PushResult(TNumber result);

    void ShowValue(TNumber value);
    void ShowOperand();
    void ShowMemory();

    TLocale FLocale;
    TEvaluator FEvaluator;
    TFunctionSettings FSettings;
    Text FEntry;
    TNumber FMemory = 0;
    bool FInverse = false;
    int FDecimals = kInitialDecimals;
    Text FDisplay;
    Text FMemoryDisplay;
};

}  // namespace zep
