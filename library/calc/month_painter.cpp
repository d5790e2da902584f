#include "library/calc/month_painter.h"

#include <qdrawutil.h>

#include <QFontDatabase>
#include <QPainter>
#include <QWidget>

#include "library/calc/compact_dialog.h"
#include "ui/qt_text.h"

namespace zep {
namespace {

constexpr QColor kSilver(0xC0, 0xC0, 0xC0);
constexpr QColor kTeal(0x00, 0x80, 0x80);
constexpr QColor kButtonFace(0xE6, 0xE6, 0xE6);
constexpr QColor kButtonShadow(0x90, 0x90, 0x90);
constexpr QColor kButtonHighlight(0xFF, 0xFF, 0xFF);

constexpr int kRuleAboveGrid = 4;
constexpr QSize kCellPadding(2, 0);
constexpr int kNamesRow = -1;
constexpr int kWeeksColumn = -1;

class TMonthPainter {
public:
    TMonthPainter(QWidget& panel, const TMonthSheet& sheet, const TMonthStyle& style, const TMonthGeometry& geometry)
        : FPainter(&panel), FSheet(sheet), FStyle(style), FGeometry(geometry), FPlain(panel.font()), FBold(FPlain) {
        FBold.setBold(true);
    }

    void DrawPanel(QRect rect) {
        FPainter.fillRect(rect, kSilver);
        FPainter.fillRect(FGeometry.GridRect(), kButtonFace);
        if (FStyle.SingleBorder) {
            qDrawPlainRect(&FPainter, rect, Qt::black);
            rect = Inset(rect, 1);
        }
        if (FStyle.BevelOuter != TBevel::None) {
            DrawBevel(rect, FStyle.BevelOuter, FStyle.BevelWidth);
            rect = Inset(rect, FStyle.BevelWidth);
        }
        if (FStyle.BevelInner != TBevel::None) {
            DrawBevel(Inset(rect, FStyle.BorderWidth), FStyle.BevelInner, FStyle.BevelWidth);
        }
    }

    void DrawTitle() {
        FPainter.fillRect(FGeometry.TitleRect(), kButtonFace);
        DrawText(FGeometry.TitleRect(), ToQString(FSheet.Title()), FBold, Qt::black);
    }

    void DrawDayNames() {
        if (FSheet.ShowWeeks) {
            DrawText(NameRect(kWeeksColumn), FSheet.GermanDate ? "KW" : "CW", FPlain, kTeal);
        }
        const auto names = FSheet.DayNames();
        QFont font = FBold;  // one size for all, which the widest name decides
        for (const TDayCell& name : names) {
            font = FittedFont(font, ToQString(name.Caption), FGeometry.CellRect(0).size() - kCellPadding);
        }
        for (int column = 0; column < kDaysPerWeek; ++column) {
            DrawCell(NameRect(column), names[column], font);
        }

        const QRect& header = FGeometry.HeaderRect();
        const QRect rule(header.left(), FGeometry.GridRect().top() - kRuleAboveGrid, header.width(), 1);
        FPainter.fillRect(rule, kButtonHighlight);
        FPainter.fillRect(rule.translated(0, 1), kButtonShadow);
    }

    void DrawDays(bool withSelection) {
        const auto cells = FSheet.FillGrid();
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (withSelection && cell == FSheet.CurrentCell()) {
                DrawSelection(FGeometry.CellRect(cell), cells[cell]);
            } else {
                DrawCell(FGeometry.CellRect(cell), cells[cell], FPlain);
            }
        }
    }

    void DrawWeekNumbers() {
        int row = 0;
        for (const int week : FSheet.WeekNumbers()) {
            DrawText(FGeometry.CellRect(row++, kWeeksColumn), QString::number(week), FPlain, kTeal);
        }
    }

private:
    static QRect Inset(const QRect& rect, int width) { return rect.adjusted(width, width, -width, -width); }

    // Raised a little, to keep clear of the rule below.
    QRect NameRect(int column) const { return FGeometry.CellRect(kNamesRow, column).translated(0, -1); }

    QColor ColorOf(TDayKind kind) const {
        switch (kind) {
            case TDayKind::Saturday: return FStyle.ColSaturday;
            case TDayKind::Sunday: return FStyle.ColSunday;
            case TDayKind::Holiday: return FStyle.ColHoliday;
            case TDayKind::Marked: return FStyle.ColMarked;
            case TDayKind::OtherMonth: return kButtonShadow;
            case TDayKind::Workday: break;
        }
        return Qt::black;
    }

    void DrawSelection(const QRect& rect, const TDayCell& cell) {
        DrawCell(rect, cell, FBold);
        DrawBevel(rect, TBevel::Lowered, 1);
    }

    void DrawBevel(const QRect& rect, TBevel bevel, int width) {
        QPalette shades;
        shades.setColor(QPalette::Light, kButtonHighlight);
        shades.setColor(QPalette::Dark, kButtonShadow);
        qDrawShadePanel(&FPainter, rect, shades, bevel == TBevel::Lowered, width);
    }

    void DrawCell(const QRect& rect, const TDayCell& cell, const QFont& font) {
        DrawText(rect, ToQString(cell.Caption), font, ColorOf(cell.Kind));
    }

    void DrawText(const QRect& rect, const QString& text, const QFont& font, const QColor& color) {
        constexpr int kFlags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip;
        QFont fitted = FittedFont(font, text, rect.size() - kCellPadding);
        // A font made of pictures, such as MS Sans Serif, has no bold, and Qt makes none. Windows makes it by drawing
        // each letter twice, a pixel apart, and a pixel wider.
        const bool overstruck = fitted.bold() && !QFontDatabase::isScalable(fitted.family());
        if (overstruck) fitted.setLetterSpacing(QFont::AbsoluteSpacing, 1);
        FPainter.setFont(fitted);
        FPainter.setPen(color);
        FPainter.drawText(rect, kFlags, text);
        if (overstruck) FPainter.drawText(rect.translated(1, 0), kFlags, text);
    }

    QPainter FPainter;
    const TMonthSheet& FSheet;
    const TMonthStyle& FStyle;
    const TMonthGeometry& FGeometry;
    QFont FPlain;
    QFont FBold;
};

}  // namespace

int TMonthStyle::FrameWidth() const {
    const auto widthOf = [this](TBevel bevel) { return bevel == TBevel::None ? 0 : BevelWidth; };
    return (SingleBorder ? 1 : 0) + widthOf(BevelOuter) + BorderWidth + widthOf(BevelInner);
}

void PaintMonth(QWidget& panel, const TMonthSheet& sheet, const TMonthStyle& style, const TMonthGeometry& geometry) {
    TMonthPainter painter(panel, sheet, style, geometry);
    painter.DrawPanel(panel.rect());
    if (style.ShowDate) painter.DrawTitle();
    painter.DrawDayNames();
    painter.DrawDays(panel.isEnabled());
    if (sheet.ShowWeeks) painter.DrawWeekNumbers();
}

}  // namespace zep
