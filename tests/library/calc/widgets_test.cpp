// What the robot cannot see: the month panel's own interface, its colours, and whether texts fit.
#include <QFontDatabase>
#include <QFontInfo>
#include <QMouseEvent>
#include <QScrollBar>

#include "library/calc/calc_form.h"
#include "library/calc/calendar_form.h"
#include "tests/library/calc/fixtures.h"
#include "tests/support/sandbox.h"
#include "ui/application.h"
#include "ui/form_font.h"

namespace zep {
namespace {

using testing::ElementsAre;

class Widgets : public TSandboxTest {
    std::unique_ptr<QApplication> FApplication = CreateApplication("Test");
};

bool HasColor(const QImage& picture, const QRect& area, const QColor& color) {
    constexpr int kTolerance = 100;  // smoothing mixes the ground into thin strokes
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            const int distance = std::max({std::abs(pixel.red() - color.red()), std::abs(pixel.green() - color.green()),
                                           std::abs(pixel.blue() - color.blue())});
            if (distance < kTolerance) return true;
        }
    }
    return false;
}

TEST(MonthGeometry, DividesThePanelIntoEqualCells) {
    const TMonthGeometry geometry({160, 160}, TMonthStyle().FrameWidth(), true, true);
    EXPECT_EQ(geometry.GridRect(), QRect(23, 42, 7 * 19, 6 * 19));
    EXPECT_EQ(geometry.TitleRect(), QRect(28, 6, 104, 19));
    EXPECT_EQ(geometry.DecButtonRect(), QRect(9, 6, 16, 16));
    EXPECT_EQ(geometry.IncButtonRect(), QRect(135, 6, 16, 16));
    EXPECT_EQ(geometry.CellAt({23, 50}), std::nullopt);
    EXPECT_EQ(geometry.CellAt({42, 60}), 0);
    EXPECT_EQ(geometry.CellAt({43, 61}), 8);
    EXPECT_EQ(geometry.CellAt({155, 155}), 41);
    EXPECT_EQ(geometry.CellAt({155, 156}), std::nullopt);
    EXPECT_EQ(TMonthGeometry({160, 160}, 3, false, false).GridRect(), QRect(6, 25, 7 * 21, 6 * 21));
}

TEST_F(Widgets, ThePanelsSettersCutTheDayAndReportOnlyWhatTheyTake) {
    TCalendarPanel panel(German());
    panel.SetDate({2024, 1, 31});
    std::vector<TDate> reports;
    panel.OnDateChange = [&](TCalendarPanel& sender) { reports.push_back(sender.Date()); };

    panel.SetMonth(2);
    panel.SetDay(30);
    panel.SetMonth(13);
    panel.SetYear(10000);
    panel.SetYear(2023);
    panel.SetDay(1);
    EXPECT_THAT(reports, ElementsAre(TDate{2024, 2, 29}, TDate{2023, 2, 28}, TDate{2023, 2, 1}));
}

TEST_F(Widgets, ThePanelPassesOnDoubleClicksOnItsDaysOnly) {
    TCalendarPanel panel(German());
    int count = 0;
    panel.OnDblClick = [&](TCalendarPanel&) { ++count; };
    for (const QPoint point : {QPoint(80, 10), QPoint(80, 80)}) {
        QMouseEvent event(QEvent::MouseButtonDblClick, point, point, Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(&panel, &event);
    }
    EXPECT_EQ(count, 1);
}

TEST_F(Widgets, AllThreeMonthsShowTheHolidaysInTheirColors) {
    PutFile(DriveC / "windows/KVRCALFER.ini", "kein-Datum\r\n10.12.-20.2.\r\n");
    PutFile(DriveC / "windows/KVRCALFEI.ini", "25.12.\r\n15.1.2025\r\n12.2.\r\n");
    TCalender form(German());
    QMetaObject::invokeMethod(&form, &QDialog::reject, Qt::QueuedConnection);
    Text date = u"1.1.2025";
    form.Execute(date);

    const struct {
        const char* Panel;
        int Cell;
        QColor Color;
    } cases[] = {
        {"c1", 14, Qt::black}, {"c1", 12, Qt::red},   {"c1", 15, Qt::blue},  {"c1", 30, Qt::green},
        {"c2", 15, Qt::blue},  {"c2", 16, Qt::green}, {"c3", 16, Qt::green}, {"c3", 27, Qt::red},
    };
    const TMonthGeometry geometry({160, 160}, 3, true, true);
    for (const auto& row : cases) {
        const QImage picture = form.findChild<QWidget*>(row.Panel)->grab().toImage();
        EXPECT_TRUE(HasColor(picture, geometry.CellRect(row.Cell), row.Color)) << row.Panel << ' ' << row.Cell;
    }
}

// They run in a host's process, which keeps its own fonts.
TEST_F(Widgets, BothFormsWearTheirFontAndLeaveTheHostsAlone) {
    const QFont host = QApplication::font();
    ASSERT_FALSE(QFontDatabase::hasFamily(kMsSansSerif));
    {
        const TFormFonts fonts;
        const TCalc calculator(German());
        const TCalender calendar(German());
        if (!QFontDatabase::hasFamily(kMsSansSerif)) GTEST_SKIP() << "fonts-wine is not installed";
        for (const QWidget* form : std::initializer_list<const QWidget*>{&calculator, &calendar}) {
            EXPECT_EQ(QFontInfo(form->font()).family().toStdString(), kMsSansSerif) << qPrintable(form->objectName());
        }
        EXPECT_EQ(QApplication::font(), host);
    }
    EXPECT_EQ(QApplication::font(), host);
    EXPECT_FALSE(QFontDatabase::hasFamily(kMsSansSerif));
}

TEST_F(Widgets, TextsFitInAnyFont) {
    for (const int stretch : {QFont::Unstretched, QFont::ExtraExpanded}) {
        QFont font("DejaVu Sans", 20);
        font.setStretch(stretch);
        QApplication::setFont(font);
        TCalc calculator(German());
        TCalender calendar(German());
        SetDisplayText(calculator.findChild<QLabel*>("ValueDisplay"), "-8,88888888E4000");
        const auto* memo = calendar.findChild<QPlainTextEdit*>("fer");
        EXPECT_LT(memo->fontMetrics().horizontalAdvance("23.12.2026-10.10.2027"),
                  memo->width() - memo->verticalScrollBar()->sizeHint().width());

        for (const QWidget* form : std::initializer_list<QWidget*>{&calculator, &calendar}) {
            for (const QWidget* control : form->findChildren<QWidget*>()) {
                const QString text = control->property("text").toString();
                const bool partOfSpinBox = qobject_cast<QSpinBox*>(control->parent()) != nullptr;
                if (text.isEmpty() || partOfSpinBox) continue;
                const QSize needed = control->fontMetrics().size(Qt::TextSingleLine, text);
                EXPECT_LE(needed.width(), control->contentsRect().width()) << qPrintable(text);
                EXPECT_LE(needed.height(), control->contentsRect().height()) << qPrintable(text);
                EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry())) << qPrintable(text);
            }
        }
    }
}

}  // namespace
}  // namespace zep
