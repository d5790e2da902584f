#pragma once

#include <QWidget>

namespace zep {

// A program's main window. Its constructor builds the controls and cannot fail; what can, belongs in FormCreate.
class TForm : public QWidget {
public:
    // Runs FormCreate, shows the window (centred, unless it has chosen a place), and has FormActivate follow.
    void Open();

    int ExitCode = 0;

protected:
    explicit TForm(const char* name) { setObjectName(name); }

    // Both run once, behind the guard: the first before the window shows, the second from its message loop.
    virtual void FormCreate() {}
    virtual void FormActivate() {}

    // Makes this a window that the user cannot resize; it is larger than asked only where its texts need that.
    void SetFixedClientSize(QSize size);
};

// "<program> Version:<file version> <copyright>", from the running program's version block.
QString VersionCaption(const QString& program);

}  // namespace zep
