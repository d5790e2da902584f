#include "ui/message_box.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

#include "ui/qt_text.h"

namespace zep {
namespace {

// A box grows with its text, and a long list would push its buttons off the screen.
constexpr qsizetype kLongestText = 800;

// QMessageBox leaves room for its caption in Qt's own title font and 50 pixels besides, which is too little for a
// window manager's title bar: that also holds the window's icon and buttons, and its font is one that Qt does not
// know. Desktops take it from the setting that gives the application's font, and mostly show it in bold at about that
// size (openbox's default theme: 8 pt bold, where Qt's font has 9 pt), so the caption is measured in the application's
// font in bold. Openbox, like most window managers, centres the caption over the whole bar, which therefore needs the
// caption and twice its wider end: three buttons (minimise, maximise, close), each with its gap taken as one and a half
// lines of that font. The icon at the other end is narrower, and the frame lies outside the box's width. Under
// openbox's default theme, "Daten gesichert" needs a box of 210 pixels at 100 dpi and gets 234; at 144 dpi it needs
// 288 and gets 350.
constexpr int kButtonsAtTheWiderEnd = 3;
constexpr double kLinesPerButton = 1.5;

// Beyond half the screen, or this, a caption is cut after all. Qt never makes a box wider than 1000 pixels, nor than
// the screen less 480 pixels where that leaves more than half of it, and a box that Qt made narrower than its layout
// asks would clip its text or buttons.
constexpr int kWidestBox = 1000;

int WidthForCaption(const QMessageBox& box) {
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    const int needed = title.horizontalAdvance(box.windowTitle()) +
                       qRound(2 * kButtonsAtTheWiderEnd * kLinesPerButton * title.height());
    return std::min({needed, box.screen()->availableGeometry().width() / 2, kWidestBox});
}

// QMessageBox fixes its own size whenever it is shown, as its layout's minimum width or more. An empty item of the
// width that the caption needs, across the box, makes the box at least that wide, and wraps the text when that is
// wide enough for Qt to want it so.
void MakeRoomForCaption(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    const QMargins margins = grid->contentsMargins();
    const int width = WidthForCaption(box) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

int RunBox(QMessageBox::Icon icon, TextView text, TextView caption, QMessageBox::StandardButtons buttons) {
    const QString title = caption.empty() ? QApplication::applicationName() : ToQString(caption);
    QMessageBox box(icon, title, ToQString(text), buttons, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    if (const QString whole = box.text(); whole.size() > kLongestText) {
        box.setText(whole.left(kLongestText) + " …");
        box.setDetailedText(whole);
    }
    MakeRoomForCaption(box);
    return box.exec();
}

}  // namespace

void ShowMessage(TextView text, TextView caption) { RunBox(QMessageBox::Information, text, caption, QMessageBox::Ok); }

void ShowError(TextView text, TextView caption) { RunBox(QMessageBox::Critical, text, caption, QMessageBox::Ok); }

bool AskYesNo(TextView text, TextView caption) {
    return RunBox(QMessageBox::Question, text, caption, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool AskOkCancel(TextView text, TextView caption) {
    return RunBox(QMessageBox::Question, text, caption, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

}  // namespace zep
