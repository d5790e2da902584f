// Draws a month. Its colours are its own, whatever the desktop's theme, because the colours of the days need a
// light ground.
#pragma once

#include <QColor>

#include "library/calc/month_geometry.h"
#include "library/calc/month_sheet.h"

class QWidget;

namespace zep {

enum class TBevel { None, Lowered, Raised };

struct TMonthStyle {
    bool ShowDate = false;  // the title row with the month buttons
    QColor ColHoliday = Qt::black;
    QColor ColSunday = Qt::black;
    QColor ColSaturday = Qt::black;
    QColor ColMarked = Qt::black;

    // The frame, from the outside in.
    bool SingleBorder = false;
    TBevel BevelOuter = TBevel::Raised;
    int BorderWidth = 1;
    TBevel BevelInner = TBevel::Lowered;
    int BevelWidth = 1;

    int FrameWidth() const;
};

// For the panel's paint event. A disabled panel shows no selection.
void PaintMonth(QWidget& panel, const TMonthSheet& sheet, const TMonthStyle& style, const TMonthGeometry& geometry);

}  // namespace zep
