// The size of a message box as it is shown: room for its caption in a window manager's title bar, whose font Qt does
// not know, and for its whole text.
#include "ui/message_box.h"

#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <functional>

#include "tests/support/sandbox.h"
#include "ui/application.h"

namespace zep {
namespace {

// What message_box.h promises for the caption: its width in the application's font in bold, and nine lines of that
// font for the title bar's buttons, though never more than half the screen.
int CaptionNeeds(const QString& caption) {
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics title(font);
    const int half = QApplication::primaryScreen()->availableGeometry().width() / 2;
    return std::min(title.horizontalAdvance(caption) + 9 * title.height(), half);
}

struct TShownBox {
    QString Caption;
    int Width = 0;
    int QtsOwnWidth = 0;  // of the same box as QMessageBox alone sizes it
    bool TextFits = false;
};

bool TextFits(const QMessageBox& box) {
    const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    if (!label || !box.rect().contains(label->geometry())) return false;
    if (label->wordWrap()) return label->heightForWidth(label->width()) <= label->height();
    return label->sizeHint().width() <= label->width() && label->sizeHint().height() <= label->height();
}

// Runs the call that shows a box, and measures the box once it is up.
TShownBox Measure(const std::function<void()>& show) {
    TShownBox shown;
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        QMessageBox twin(box->icon(), box->windowTitle(), box->text(), box->standardButtons());
        twin.setTextFormat(box->textFormat());
        if (!box->detailedText().isEmpty()) twin.setDetailedText(box->detailedText());
        twin.show();
        shown = {box->windowTitle(), box->width(), twin.width(), TextFits(*box)};
        twin.hide();
        box->buttons().first()->click();
    });
    reader.start(10);
    show();
    return shown;
}

class MessageBox : public TSandboxTest {
    std::unique_ptr<QApplication> FApplication = CreateApplication("Test");
};

TEST_F(MessageBox, LeavesRoomForItsCaptionInATitleBarAndForItsTextButNoMore) {
    const Text path = u"/home/anna/" + Text(30, u'x') + u"/ein Ordner mit einem langen Namen/" + Text(60, u'y');
    const std::function<void()> calls[] = {
        [] { ShowMessage(u"Fertig!", u"Daten gesichert"); },
        [] { AskYesNo(u"a.z", u"überschreiben?"); },
        [] { ShowError(u"Datensicherung nicht durchgeführt", u"FEHLER"); },
        [&] { AskOkCancel(path, u"Insert floppy"); },
        [] { ShowMessage(Text(3000, u'a') + u" Ende"); },
        [] { ShowError(u"kurz", u"Verzeichnis zum extrahieren nicht gefunden"); },
    };
    const QFont usual = QApplication::font();
    QFont larger = usual;
    larger.setPointSize(14);
    for (const QFont& font : {usual, larger}) {
        QApplication::setFont(font);
        for (const auto& call : calls) {
            const TShownBox box = Measure(call);
            SCOPED_TRACE((box.Caption + " in " + font.toString()).toStdString());
            EXPECT_EQ(box.Width, std::max(box.QtsOwnWidth, CaptionNeeds(box.Caption)));
            EXPECT_TRUE(box.TextFits);
        }
    }
}

}  // namespace
}  // namespace zep
