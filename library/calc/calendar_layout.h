// The calendar's controls and where they stand.
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "library/calc/calendar_panel.h"

namespace zep {

struct TCalendarControls {
    // Builds them inside `client`, which owns them.
    TCalendarControls(QWidget* client, const TLocale& locale);

    TCalendarPanel* c1;    // the month before
    TCalendarPanel* c2;    // the chosen month
    TCalendarPanel* c3;    // the month after
    QLineEdit* Edit1;      // the chosen date
    QPushButton* BitBtn1;  // "Ferien + Feiertage"
    QPushButton* Button2;  // "abbrechen"
    QPushButton* Button1;  // "OK"

    QFrame* p1;            // the holiday editor
    QPlainTextEdit* fer;   // school holidays
    QPlainTextEdit* fei;   // public holidays
    QPushButton* Button3;  // "speichern"
    QPushButton* Button4;  // the editor's "abbrechen"
};

}  // namespace zep
