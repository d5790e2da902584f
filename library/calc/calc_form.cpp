#include "library/calc/calc_form.h"

#include <QApplication>
#include <QKeyEvent>

#include "library/calc/vat_rate.h"
#include "platform/scope_exit.h"
#include "ui/guard.h"
#include "ui/qt_text.h"

namespace zep {
namespace {

constexpr QPoint kPlaceOnScreen(239, 83);
constexpr char16_t kEscape = 27;

char16_t CharacterOf(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Backspace: return u'\b';
        case Qt::Key_Return:
        case Qt::Key_Enter: return u'\r';
        case Qt::Key_Escape: return kEscape;
        default: return event.text().isEmpty() ? u'\0' : event.text().front().unicode();
    }
}

}  // namespace

TCalc::TCalc(const TLocale& locale)
    : TCompactDialog("Calc", "Taschenrechner", Qt::Tool),
      FLocale(locale),
      FCalculator(locale),
      FControls(Client(), locale) {
    FCalculator.OnBeep = QApplication::beep;
    for (const auto& [key, button] : FControls.Keys) OnClick(button, [this, key = key] { KeyClick(key); });
    OnSignal(FControls.decimals, &QSpinBox::valueChanged, [this] { decimalsChange(); });
    OnClick(FControls.wisbtn, [this] { wisbtnClick(); });
    OnClick(FControls.ExitBtn, [this] { accept(); });
    OnClick(FControls.Button1, [this] { reject(); });
    FControls.fo->installEventFilter(this);
    FControls.decimals->installEventFilter(this);

    SizeToContents();
    move(kPlaceOnScreen);
}

int TCalc::Execute(double& value) {
    if (!RunGuarded([this] { FormCreate(); })) return -1;
    FCalculator.EnterValue(value);
    ShowState();
    if (exec() != Accepted) return -1;
    return RunGuarded([&] { value = FCalculator.AcceptedValue(); }) ? 0 : -1;
}

// The form sees each key before the control that has the focus.
bool TCalc::eventFilter(QObject* /*control*/, QEvent* event) {
    if (event->type() == QEvent::KeyPress) FormKeyPress(CharacterOf(*static_cast<QKeyEvent*>(event)));
    return false;
}

// Return and Esc have done their work by now; a dialog's usual answers to them must not follow.
void TCalc::keyPressEvent(QKeyEvent* event) { event->accept(); }

void TCalc::FormCreate() { FCalculator.SetVatRate(ReadVatRate(FLocale)); }

void TCalc::FormKeyPress(char16_t character) {
    if (character == kEscape) {
        FControls.ExitBtn->click();
    } else if (const std::optional<TCalcKey> key = KeyForCharacter(character, FLocale)) {
        FControls.Keys.at(*key)->click();
    }
}

void TCalc::KeyClick(TCalcKey key) {
    const TScopeExit alsoAfterAFailure([this] { ShowState(); });
    FCalculator.Press(key);
}

void TCalc::decimalsChange() {
    FCalculator.SetDecimals(FControls.decimals->value());
    ShowState();
}

void TCalc::wisbtnClick() {
    FControls.wiss->setVisible(FControls.wiss->isHidden());
    SizeToContents();
}

void TCalc::ShowState() {
    SetDisplayText(FControls.ValueDisplay, ToQString(FCalculator.Display()));
    SetDisplayText(FControls.memorydisplay, ToQString(FCalculator.MemoryDisplay()));
    SetKeyCaption(FControls.Keys.at(TCalcKey::AngleMode), FCalculator.Radians() ? "rad" : "deg");
    FControls.fo->setFocus();
}

}  // namespace zep
