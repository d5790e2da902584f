#pragma once

#include <QTimer>

#include <memory>

namespace zep {

// Makes Qt ready for the dialogs of one export, inside a process that is not ours; they must end before it does.
// The first scope creates the application object, unless the host has one. While a scope lives, Qt's event loop
// also runs the platform's message loop, so that telephony goes on behind an open dialog.
class TDialogScope {
public:
    // Raises ESystemError where no dialog can be shown.
    TDialogScope();
    TDialogScope(const TDialogScope&) = delete;
    TDialogScope& operator=(const TDialogScope&) = delete;
    ~TDialogScope();

private:
    std::unique_ptr<QTimer> FMessageTimer;  // no Qt object may be older than the application
    bool FHostQuitsWithLastWindow;
};

}  // namespace zep
