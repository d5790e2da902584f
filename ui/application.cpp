#include "ui/application.h"

#include <QLibraryInfo>
#include <QTranslator>

#include <chrono>

#include "platform/display.h"

namespace zep {
namespace {

using namespace std::chrono_literals;

constexpr auto kMessageInterval = 40ms;

// Whoever names a Qt platform other than X11 knows what it needs.
bool HasDisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    return (!platform.isEmpty() && !platform.startsWith("xcb")) || CanReachXServer();
}

}  // namespace

std::unique_ptr<QApplication> CreateApplication(const char* name) {
    if (!HasDisplay()) return nullptr;

    // Qt keeps referring to these.
    static int count = 1;
    static char* arguments[] = {nullptr, nullptr};
    arguments[0] = const_cast<char*>(name);
    auto application = std::make_unique<QApplication>(count, arguments);

    auto* german = new QTranslator(application.get());
    if (german->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(german);
    }
    return application;
}

void ProcessMessages() {
    static std::chrono::steady_clock::time_point due;
    if (std::chrono::steady_clock::now() < due) return;
    QCoreApplication::processEvents();
    due = std::chrono::steady_clock::now() + kMessageInterval;
}

}  // namespace zep
