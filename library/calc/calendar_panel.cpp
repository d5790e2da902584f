#include "library/calc/calendar_panel.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>

#include "ui/controls.h"
#include "ui/guard.h"

namespace zep {
namespace {

constexpr QSize kInitialSize(160, 160);
constexpr QSize kArrowSize(8, 8);

std::optional<TDateStep> StepForKey(int key) {
    using enum TDateStep;
    switch (key) {
        case Qt::Key_Left: return DayBack;
        case Qt::Key_Right: return DayForward;
        case Qt::Key_Up: return WeekBack;
        case Qt::Key_Down: return WeekForward;
        case Qt::Key_PageUp: return MonthBack;
        case Qt::Key_PageDown: return MonthForward;
        case Qt::Key_End: return YearBack;
        case Qt::Key_Home: return YearForward;
        default: return std::nullopt;
    }
}

}  // namespace

TCalendarPanel::TCalendarPanel(const TLocale& locale)
    : FSheet(locale),
      FDecButton(NewMonthButton("FDecButton", "decmonth", TDateStep::MonthBack)),
      FIncButton(NewMonthButton("FIncButton", "incmonth", TDateStep::MonthForward)) {
    setFocusPolicy(Qt::StrongFocus);
    resize(kInitialSize);
    PlaceMonthButtons();
}

void TCalendarPanel::SetDay(int day) {
    const TDate date{Date().Year, Date().Month, day};
    if (IsValidDate(date)) SetDate(date);
}

void TCalendarPanel::SetMonth(int month) {
    if (month >= 1 && month <= kMonthsPerYear) ShowMonth(month, Date().Year);
}

void TCalendarPanel::SetYear(int year) { ShowMonth(Date().Month, year); }

void TCalendarPanel::SetDate(const TDate& date) {
    if (!FSheet.SetDate(date)) return QApplication::beep();
    update();
    DoDateChange();
}

void TCalendarPanel::paintEvent(QPaintEvent* /*event*/) { PaintMonth(*this, FSheet, FStyle, Geometry()); }

void TCalendarPanel::resizeEvent(QResizeEvent* /*event*/) { PlaceMonthButtons(); }

void TCalendarPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) PlaceMonthButtons();
    QWidget::changeEvent(event);
}

void TCalendarPanel::keyPressEvent(QKeyEvent* event) {
    if (const std::optional<TDateStep> step = StepForKey(event->key())) {
        RunGuarded([&] { Step(*step); });
    } else {
        QWidget::keyPressEvent(event);
    }
}

void TCalendarPanel::mousePressEvent(QMouseEvent* event) {
    const std::optional<int> cell = Geometry().CellAt(event->pos());
    if (!cell || !FSheet.SelectCell(*cell)) return;
    update();
    RunGuarded([this] { DoDateChange(); });
}

void TCalendarPanel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (OnDblClick && Geometry().PointInGrid(event->pos())) RunGuarded([this] { OnDblClick(*this); });
}

TMonthGeometry TCalendarPanel::Geometry() const {
    return {size(), FStyle.FrameWidth(), FStyle.ShowDate, FSheet.ShowWeeks};
}

TCalButton* TCalendarPanel::NewMonthButton(const char* name, const char* picture, TDateStep step) {
    auto* button = NewControl<TCalButton>(name, this);
    button->setIcon(Picture(picture));
    button->setIconSize(kArrowSize);
    button->setFocusPolicy(Qt::NoFocus);
    OnClick(button, [this, step] { Step(step); });
    return button;
}

void TCalendarPanel::PlaceMonthButtons() {
    const auto place = [this](TCalButton* button, const QRect& bounds, const QString& hint) {
        button->setGeometry(bounds);
        button->setAccessibleName(hint);
        button->setToolTip(FShowButtonHints ? hint : QString());
        button->setVisible(FStyle.ShowDate && isEnabled());
    };
    place(FDecButton, Geometry().DecButtonRect(), FSheet.GermanDate ? "Letzter Monat" : "Previous Month");
    place(FIncButton, Geometry().IncButtonRect(), FSheet.GermanDate ? "Nächster Monat" : "Next Month");
}

void TCalendarPanel::ShowMonth(int month, int year) {
    SetDate({year, month, std::min(Date().Day, DaysInMonth(month, year))});
}

void TCalendarPanel::Step(TDateStep step) {
    if (!FSheet.Step(step)) QApplication::beep();
    update();
    DoDateChange();
}

void TCalendarPanel::DoDateChange() {
    if (OnDateChange) OnDateChange(*this);
}

}  // namespace zep
