#include "library/calc/month_geometry.h"

#include <algorithm>

#include "library/calc/month_sheet.h"

namespace zep {
namespace {

constexpr int kButtonSize = 16;

// Margins are these fractions of what they lie in.
constexpr int kPanelMarginDivisor = 100;
constexpr int kTitleMarginDivisor = 20;
constexpr int kButtonSideDivisor = 30;
constexpr int kButtonTopDivisor = 15;

}  // namespace

TMonthGeometry::TMonthGeometry(QSize size, int frame, bool showDate, bool showWeeks) {
    const int columns = kDaysPerWeek + (showWeeks ? 1 : 0);
    const int headerRows = showDate ? 2 : 1;
    const QSize inner = size - 2 * QSize(frame, frame);
    const int marginX = inner.width() / kPanelMarginDivisor;
    const int marginY = inner.height() / kPanelMarginDivisor;
    FColWidth = (inner.width() - 2 * marginX) / columns;
    FRowHeight = (inner.height() - 2 * marginY) / (headerRows + kWeekRows);

    const int width = columns * FColWidth;
    FHeaderRect = {frame + (inner.width() - width) / 2, frame + marginY, width, headerRows * FRowHeight};
    FGridRect = {FHeaderRect.left() + (showWeeks ? FColWidth : 0), FHeaderRect.top() + FHeaderRect.height(),
                 kDaysPerWeek * FColWidth, kWeekRows * FRowHeight};
}

QRect TMonthGeometry::TitleRect() const {
    const int down = std::max(FHeaderRect.height() / kTitleMarginDivisor * 2, 1);
    const int side = FHeaderRect.width() / kTitleMarginDivisor + kButtonSize + 1;
    return {FHeaderRect.left() + side, FHeaderRect.top() + down, FHeaderRect.width() - 2 * side, FRowHeight};
}

QRect TMonthGeometry::DecButtonRect() const {
    const QPoint offset(FHeaderRect.width() / kButtonSideDivisor, FHeaderRect.height() / kButtonTopDivisor);
    return {FHeaderRect.topLeft() + offset, QSize(kButtonSize, kButtonSize)};
}

QRect TMonthGeometry::IncButtonRect() const {
    QRect mirrored = DecButtonRect();
    mirrored.moveRight(FHeaderRect.right() - (mirrored.left() - FHeaderRect.left()));
    return mirrored;
}

QRect TMonthGeometry::CellRect(int row, int column) const {
    return {FGridRect.left() + column * FColWidth, FGridRect.top() + row * FRowHeight, FColWidth, FRowHeight};
}

QRect TMonthGeometry::CellRect(int cell) const { return CellRect(cell / kDaysPerWeek, cell % kDaysPerWeek); }

bool TMonthGeometry::PointInGrid(QPoint point) const { return FGridRect.adjusted(0, 0, 1, 1).contains(point); }

std::optional<int> TMonthGeometry::CellAt(QPoint point) const {
    const QPoint inside = point - FGridRect.topLeft();
    if (inside.x() <= 0 || inside.x() >= FGridRect.width()) return std::nullopt;
    if (inside.y() <= 0 || inside.y() >= FGridRect.height()) return std::nullopt;
    // The line between two columns belongs to the left one.
    return inside.y() / FRowHeight * kDaysPerWeek + (inside.x() - 1) / FColWidth;
}

}  // namespace zep
