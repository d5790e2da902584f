#pragma once

#include "library/calc/calendar_layout.h"
#include "library/calc/compact_dialog.h"
#include "library/calc/date_text.h"
#include "library/calc/holiday_file.h"

namespace zep {

// The calendar's window: three months to pick a date from, and the editor of the holidays.
class TCalender final : public TCompactDialog {
public:
    explicit TCalender(const TLocale& locale = UserLocale());

    // Starts at `date`, or at today when that is no date, and runs until the window closes. "OK" gives 0 and a
    // valid date of at most 10 characters. "abbrechen" gives -1 and closing the window 0; both leave `date` alone.
    int Execute(Text& date);

private:
    bool eventFilter(QObject* control, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    void ParseDateText(TextView text);
    void ShowHolidays(TBadLines badLines);
    void ShowEditor(bool visible);

    void c2DateChange();
    void Edit1Exit(Qt::FocusReason reason);
    void Edit1KeyUp(int key);
    void Button1Click();
    void Button2Click();
    void Button3Click();

    TCalendarControls FControls;
    TDateNotation FNotation;
    THolidayFile FSchoolHolidays{u"KVRCALFER.ini", u"fer"};
    THolidayFile FPublicHolidays{u"KVRCALFEI.ini", u"m"};
    int FResult = 0;
};

}  // namespace zep
