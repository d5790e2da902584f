#pragma once

#include <QRect>

#include <optional>

namespace zep {

// Where the pieces of a month panel lie, in the panel's pixels. Cells count from 0, row by row.
class TMonthGeometry {
public:
    TMonthGeometry(QSize size, int frame, bool showDate, bool showWeeks);

    const QRect& HeaderRect() const { return FHeaderRect; }  // the title and the names of the days
    const QRect& GridRect() const { return FGridRect; }

    QRect TitleRect() const;
    QRect DecButtonRect() const;
    QRect IncButtonRect() const;

    // Row -1 holds the names of the days, and column -1 the week numbers.
    QRect CellRect(int row, int column) const;
    QRect CellRect(int cell) const;

    // The grid's edges count as part of it, but belong to no cell.
    bool PointInGrid(QPoint point) const;
    std::optional<int> CellAt(QPoint point) const;

private:
    int FColWidth;
    int FRowHeight;
    QRect FHeaderRect;
    QRect FGridRect;
};

}  // namespace zep
