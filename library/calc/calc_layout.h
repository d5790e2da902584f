// The calculator's controls and where they stand.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <map>

#include "library/calc/calc_keys.h"

namespace zep {

struct TCalcControls {
    // Builds them inside `client`, which owns them.
    TCalcControls(QWidget* client, const TLocale& locale);

    QLineEdit* fo;  // holds the keyboard focus, out of sight
    QLabel* ValueDisplay;
    QLabel* memorydisplay;
    QSpinBox* decimals;
    QPushButton* ExitBtn;  // accept
    QPushButton* Button1;  // reject
    QPushButton* wisbtn;   // show or hide `wiss`
    QFrame* wiss;          // the memory and the scientific keys
    std::map<TCalcKey, QPushButton*> Keys;
};

// Both choose the size of the letters so that the whole text shows.
void SetDisplayText(QLabel* display, const QString& text);
void SetKeyCaption(QPushButton* key, const QString& caption);

}  // namespace zep
