#include "library/calc/calendar_layout.h"

#include <QScrollBar>

#include <algorithm>
#include <initializer_list>

#include "library/calc/compact_dialog.h"

namespace zep {
namespace {

constexpr QColor kBlue(0x00, 0x00, 0xFF);
constexpr QColor kRed(0xFF, 0x00, 0x00);
constexpr QColor kLime(0x00, 0xFF, 0x00);
constexpr QColor kPurple(0x80, 0x00, 0x80);

constexpr int kTextPadding = 14;
constexpr int kEditorMargin = 8;
constexpr int kExamplePixels = 12;

constexpr const char* kLongestEntry = "20.12.2000-30.12.2000";

constexpr const char* kExample =
    "1.1.                      gilt jedes \n"
    "Jahr\n"
    "17.3.1999                 gilt nur 1999\n"
    "8.4.1999-9.6.1999         von - bis\n"
    "8.4.-16.5                 gilt jedes \n"
    "Jahr \n"
    " Jahre müssen 4-stellig eingegeben \n"
    "werden\n"
    " statt dem . können Sie auch , \n"
    "verwenden\n"
    " \n"
    " ";

TCalendarPanel* PlaceMonth(QWidget* client, const char* name, int left, const TLocale& locale) {
    auto* panel = PlaceControl<TCalendarPanel>(client, name, {left, 0, 160, 160}, locale);
    panel->SetStyle(
        {.ShowDate = true, .ColHoliday = kBlue, .ColSunday = kRed, .ColSaturday = kRed, .ColMarked = kLime});
    panel->SetUseLongDate(true);
    panel->SetGermanDate(true);
    panel->SetShowWeeks(true);
    return panel;
}

QPushButton* PlaceButton(QWidget* parent, const char* name, const QRect& bounds, const QString& caption) {
    auto* button = PlaceControl<QPushButton>(parent, name, bounds, caption);
    button->setAutoDefault(false);
    return button;
}

// Nothing stands to the right of a column of buttons, so it can grow until its longest caption fits.
void WidenColumn(std::initializer_list<QPushButton*> buttons) {
    int width = 0;
    for (const QPushButton* button : buttons) {
        const int needed = button->fontMetrics().horizontalAdvance(button->text()) + kTextPadding;
        width = std::max({width, button->width(), needed});
    }
    for (QPushButton* button : buttons) button->resize(width, button->height());
}

QLabel* PlaceHeading(QWidget* editor, const char* name, QPoint place, const QString& caption) {
    auto* label = PlaceControl<QLabel>(editor, name, {place, QSize()}, caption);
    label->adjustSize();
    return label;
}

QPlainTextEdit* PlaceMemo(QWidget* editor, const char* name, const QRect& bounds) {
    auto* memo = PlaceControl<QPlainTextEdit>(editor, name, bounds);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setTabChangesFocus(true);
    memo->document()->setDocumentMargin(1);
    return memo;
}

QSize RoomForText(const QPlainTextEdit* memo) {
    return memo->size() - QSize(memo->verticalScrollBar()->sizeHint().width() + kEditorMargin, 0);
}

// A range that is broken over two lines would read as two entries.
QPlainTextEdit* PlaceHolidayMemo(QWidget* editor, const char* name, const QRect& bounds) {
    QPlainTextEdit* memo = PlaceMemo(editor, name, bounds);
    memo->setFont(FittedFont(memo->font(), kLongestEntry, RoomForText(memo)));
    return memo;
}

void PlaceExample(QWidget* editor) {
    QPlainTextEdit* memo = PlaceMemo(editor, "Memo1", {288, 24, 297, 105});
    memo->setReadOnly(true);
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setPlainText(kExample);

    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    memo->setPalette(palette);

    QFont font("Courier New");
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(kExamplePixels);
    for (const QString& line : QString(kExample).split('\n')) font = FittedFont(font, line, RoomForText(memo));
    memo->setFont(font);
}

void PlaceEditor(QWidget* client, TCalendarControls& controls) {
    QFrame* editor = controls.p1 = PlacePanel(client, "p1", {0, 168, 681, 137}, QFrame::Raised);
    editor->hide();
    SetTextColor(PlaceHeading(editor, "Label1", {8, 8}, "Ferien"), kBlue);
    controls.fer = PlaceHolidayMemo(editor, "fer", {8, 24, 129, 110});
    SetTextColor(PlaceHeading(editor, "Label2", {152, 8}, "Feiertage"), kPurple);
    controls.fei = PlaceHolidayMemo(editor, "fei", {152, 24, 129, 110});
    PlaceHeading(editor, "Label3", {288, 8}, "Beispiel");
    PlaceExample(editor);

    controls.Button3 = PlaceButton(editor, "Button3", {592, 24, 65, 22}, "speichern");
    controls.Button4 = PlaceButton(editor, "Button4", {592, 48, 65, 22}, "abbrechen");
    WidenColumn({controls.Button3, controls.Button4});
    editor->resize(std::max(editor->width(), editor->childrenRect().right() + kEditorMargin), editor->height());
}

}  // namespace

TCalendarControls::TCalendarControls(QWidget* client, const TLocale& locale)
    : c1(PlaceMonth(client, "c1", 0, locale)),
      c2(PlaceMonth(client, "c2", 168, locale)),
      c3(PlaceMonth(client, "c3", 336, locale)),
      Edit1(PlaceControl<QLineEdit>(client, "Edit1", {504, 0, 65, 21})),
      BitBtn1(PlaceButton(client, "BitBtn1", {504, 72, 90, 25}, "Ferien + Feiertage")),
      Button2(PlaceButton(client, "Button2", {504, 104, 90, 25}, "abbrechen")),
      Button1(PlaceButton(client, "Button1", {504, 136, 90, 25}, "OK")) {
    c1->setEnabled(false);
    c3->setEnabled(false);
    SetTextColor(BitBtn1, kBlue);
    WidenColumn({BitBtn1, Button2, Button1});
    Edit1->resize(BitBtn1->width(), Edit1->height());  // ample for a date, which is shorter than that caption
    PlaceEditor(client, *this);
}

}  // namespace zep
