#pragma once

#include <QToolButton>
#include <QWidget>

#include <functional>

#include "library/calc/month_painter.h"

namespace zep {

using TCalButton = QToolButton;

// A control that shows one month, at first today's, and lets the user move its date by key, mouse and two month
// buttons. What it refuses, it answers with a beep.
class TCalendarPanel final : public QWidget {
public:
    explicit TCalendarPanel(const TLocale& locale);

    const TDate& Date() const { return FSheet.Date(); }

    // A day or month out of range is ignored. A new month or year cuts the day to the month's length.
    void SetDay(int day);
    void SetMonth(int month);
    void SetYear(int year);
    void SetDate(const TDate& date);

    void SetStyle(const TMonthStyle& style) { Change(FStyle, style); }
    void SetGermanDate(bool german) { Change(FSheet.GermanDate, german); }
    void SetShowWeeks(bool show) { Change(FSheet.ShowWeeks, show); }
    void SetUseLongDate(bool use) { Change(FSheet.UseLongDate, use); }
    void SetDayWidth(TDayWidth width) { Change(FSheet.DayWidth, width); }
    void SetShowButtonHints(bool show) { Change(FShowButtonHints, show); }

    // These two show at the next repaint.
    void SetHolidays(const THolidayList& list) { FSheet.Holidays = list; }
    void SetMarkdays(const THolidayList& list) { FSheet.Markdays = list; }

    std::function<void(TCalendarPanel& Sender)> OnDateChange;  // by key, mouse, month button or setter
    std::function<void(TCalendarPanel& Sender)> OnDblClick;    // on the grid of days

private:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    template <class TValue>
    void Change(TValue& setting, const TValue& value) {
        setting = value;
        PlaceMonthButtons();
        update();
    }

    TMonthGeometry Geometry() const;
    TCalButton* NewMonthButton(const char* name, const char* picture, TDateStep step);
    void PlaceMonthButtons();
    void ShowMonth(int month, int year);
    void Step(TDateStep step);
    void DoDateChange();

    TMonthSheet FSheet;
    TMonthStyle FStyle;
    bool FShowButtonHints = false;
    TCalButton* FDecButton;
    TCalButton* FIncButton;
};

}  // namespace zep
