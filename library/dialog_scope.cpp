#include "library/dialog_scope.h"

#include <QThread>

#include <chrono>

#include "platform/display.h"
#include "platform/errors.h"
#include "platform/host_settings.h"
#include "platform/message_loop.h"
#include "ui/application.h"

namespace zep {
namespace {

constexpr std::chrono::milliseconds kMessageInterval(20);

// The object is never destroyed: at the host's exit, the parts of Qt that its destructor needs may be gone.
void StartQt() {
    const TLocaleKeeper locale;
    const TSignalBlock signalsOfQtThreads;
    // A session manager would wait for answers that nobody gives between two dialogs.
    QCoreApplication::setAttribute(Qt::AA_DisableSessionManager);
    [[maybe_unused]] const QApplication* kept = CreateApplication("kvr32d").release();
}

// Where one of these does not hold, Qt would end the process.
bool CanShowWidgets() {
    const auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!application || application->thread() != QThread::currentThread()) return false;
    if (QApplication::platformName() != "xcb") return true;
    return IsStillConnected(application->nativeInterface<QNativeInterface::QX11Application>()->connection());
}

}  // namespace

TDialogScope::TDialogScope() {
    if (!QCoreApplication::instance()) StartQt();
    if (!CanShowWidgets()) throw ESystemError("Es ist keine Anzeige erreichbar");

    FHostQuitsWithLastWindow = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);

    FMessageTimer = std::make_unique<QTimer>();
    OnSignal(FMessageTimer.get(), &QTimer::timeout, [] { RunPendingMessages(); });
    FMessageTimer->start(kMessageInterval);
}

TDialogScope::~TDialogScope() {
    // No event loop follows that would take the closed windows off the screen.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::sync();
    QApplication::setQuitOnLastWindowClosed(FHostQuitsWithLastWindow);
}

}  // namespace zep
