#pragma once

#include "library/calc/calc_layout.h"
#include "library/calc/calculator.h"
#include "library/calc/compact_dialog.h"

namespace zep {

// The calculator's window.
class TCalc final : public TCompactDialog {
public:
    explicit TCalc(const TLocale& locale = UserLocale());

    // Starts from `value` and runs until the window closes. Gives 0 and the accepted result in `value`, or else -1.
    // It is also -1, after a message, when the tax rate is unusable or the result does not fit a double.
    int Execute(double& value);

private:
    bool eventFilter(QObject* control, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    void FormCreate();
    void FormKeyPress(char16_t character);
    void KeyClick(TCalcKey key);
    void decimalsChange();
    void wisbtnClick();
    void ShowState();

    TLocale FLocale;
    TCalculator FCalculator;
    TCalcControls FControls;
};

}  // namespace zep
