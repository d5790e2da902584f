#include "ui/form.h"

#include <QLayout>
#include <QScreen>
#include <QTimer>

#include "platform/command_line.h"
#include "platform/version_info.h"
#include "ui/guard.h"
#include "ui/qt_text.h"

namespace zep {

void TForm::Open() {
    RunGuarded([this] { FormCreate(); });
    if (!testAttribute(Qt::WA_Moved)) move(screen()->availableGeometry().center() - rect().center());
    show();
    QTimer::singleShot(0, this, [this] { RunGuarded([this] { FormActivate(); }); });
}

void TForm::SetFixedClientSize(QSize size) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Until the window shows, no layout learns by itself that a control was hidden.
    for (QWidget* control : findChildren<QWidget*>()) control->updateGeometry();
    for (QLayout* part : findChildren<QLayout*>()) part->invalidate();
    setFixedSize(size.expandedTo(layout()->totalMinimumSize()));
}

QString VersionCaption(const QString& program) {
    TVersionInfo info;
    ReadVersionInfo(ProgramFile(), info);
    return program + " Version:" + ToQString(info.FileVersion + u' ' + info.LegalCopyright);
}

}  // namespace zep
