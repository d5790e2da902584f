#include "platform/user.h"
#include "ui/application.h"
#include "viewer/pagora_form.h"

int main() {
    // The browser's sandbox cannot start for root. Everyone else keeps it.
    if (zep::UserIsRoot()) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return zep::RunProgram<zep::TPagora>("Pagora", zep::TPagora::kNoWindow);
}
