#include "library/calc/calendar_form.h"

#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

#include "platform/errors.h"
#include "ui/guard.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"

namespace zep {
namespace {

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

void SetLines(QPlainTextEdit* memo, const std::vector<Text>& lines) {
    QStringList texts;
    for (const Text& line : lines) texts << ToQString(line);
    memo->setPlainText(texts.join('\n'));
}

std::vector<Text> LinesOf(const QPlainTextEdit* memo) {
    std::vector<Text> lines = Split(ToText(memo->toPlainText()), u'\n');
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

}  // namespace

TCalender::TCalender(const TLocale& locale)
    : TCompactDialog("Calender", "Kalender", Qt::Dialog), FControls(Client(), locale), FNotation(locale) {
    FControls.c2->OnDateChange = [this](TCalendarPanel&) { c2DateChange(); };
    FControls.Edit1->installEventFilter(this);
    OnClick(FControls.Button1, [this] { Button1Click(); });
    OnClick(FControls.Button2, [this] { Button2Click(); });
    OnClick(FControls.BitBtn1, [this] { ShowEditor(true); });
    OnClick(FControls.Button3, [this] { Button3Click(); });
    OnClick(FControls.Button4, [this] { ShowEditor(false); });

    SizeToContents();
    move(screen()->availableGeometry().center() - rect().center());
}

int TCalender::Execute(Text& date) {
    SetLines(FControls.fer, FSchoolHolidays.Lines());
    SetLines(FControls.fei, FPublicHolidays.Lines());
    ShowHolidays(TBadLines::Skip);
    try {
        ParseDateText(date);
    } catch (const EConvertError&) {
        c2DateChange();  // picking a date is how the user mends a bad one
    }
    FControls.Edit1->selectAll();
    FControls.Edit1->setFocus();

    if (exec() == Accepted) date = ToText(FControls.Edit1->text());
    return FResult;
}

bool TCalender::eventFilter(QObject* /*control*/, QEvent* event) {
    if (event->type() == QEvent::FocusOut) Edit1Exit(static_cast<QFocusEvent*>(event)->reason());
    if (event->type() == QEvent::KeyRelease) Edit1KeyUp(static_cast<QKeyEvent*>(event)->key());
    return false;
}

// There is no default button, because Enter in the date field has a job of its own.
void TCalender::keyPressEvent(QKeyEvent* event) {
    auto* focusedButton = qobject_cast<QPushButton*>(focusWidget());
    if (IsEnter(event->key()) && focusedButton) focusedButton->click();
    if (event->key() == Qt::Key_Escape) (FControls.p1->isVisible() ? FControls.Button4 : FControls.Button2)->click();
}

void TCalender::ParseDateText(TextView text) {
    FControls.c2->SetDate(FNotation.Parse(text).value_or(FControls.c2->Date()));
}

void TCalender::ShowHolidays(TBadLines badLines) {
    const THolidayList schoolHolidays = ExpandHolidayList(LinesOf(FControls.fer), badLines);
    const THolidayList publicHolidays = ExpandHolidayList(LinesOf(FControls.fei), badLines);
    for (TCalendarPanel* panel : {FControls.c1, FControls.c2, FControls.c3}) {
        panel->SetHolidays(schoolHolidays);
        panel->SetMarkdays(publicHolidays);
        panel->update();
    }
}

void TCalender::ShowEditor(bool visible) {
    FControls.p1->setVisible(visible);
    SizeToContents();
}

void TCalender::c2DateChange() {
    const TDate date = FControls.c2->Date();
    FControls.Edit1->setText(ToQString(FNotation.ToText(date)));

    const TDate before = AddDays(date, -date.Day);
    const TDate after = AddDays({date.Year, date.Month, DaysInMonth(date.Month, date.Year)}, 1);
    FControls.c1->SetMonth(before.Month);
    FControls.c1->SetYear(before.Year);
    FControls.c3->SetMonth(after.Month);
    FControls.c3->SetYear(after.Year);
}

void TCalender::Edit1Exit(Qt::FocusReason reason) {
    // The user has not finished with the field when another window comes up. "OK" reads it anyway, and "abbrechen"
    // must work whatever it holds.
    if (!isVisible() || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
    const bool closing = FControls.Button1->hasFocus() || FControls.Button2->hasFocus();
    if (closing && reason == Qt::MouseFocusReason) return;
    try {
        ParseDateText(ToText(FControls.Edit1->text()));
    } catch (const std::exception& error) {
        // A box that opened in the middle of a change of focus would tear the mouse click apart.
        QTimer::singleShot(0, this, [message = FromUtf8(error.what())] { ShowError(message); });
    }
}

void TCalender::Edit1KeyUp(int key) {
    if (IsEnter(key)) FControls.c2->setFocus();
}

void TCalender::Button1Click() {
    ParseDateText(ToText(FControls.Edit1->text()));
    accept();
}

void TCalender::Button2Click() {
    FResult = -1;
    reject();
}

void TCalender::Button3Click() {
    ShowEditor(false);
    ShowHolidays(TBadLines::Raise);
    FSchoolHolidays.Save(LinesOf(FControls.fer));
    FPublicHolidays.Save(LinesOf(FControls.fei));
}

}  // namespace zep
