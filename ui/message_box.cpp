#include "ui/message_box.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/qt_text.h"

namespace zep {
namespace {

// A box grows with its text, and a long list would push its buttons off the screen.
constexpr qsizetype kLongestText = 800;

int RunBox(QMessageBox::Icon icon, TextView text, TextView caption, QMessageBox::StandardButtons buttons) {
    const QString title = caption.empty() ? QApplication::applicationName() : ToQString(caption);
    QMessageBox box(icon, title, ToQString(text), buttons, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    if (const QString whole = box.text(); whole.size() > kLongestText) {
        box.setText(whole.left(kLongestText) + " …");
        box.setDetailedText(whole);
    }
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
