// A real X11 desktop of one test's own.
#pragma once

#include <sys/types.h>

#include <string>

#include "tests/support/sandbox.h"

namespace zep {

// A command that runs beside the test, and is ended with this object.
class TBackgroundProgram {
public:
    explicit TBackgroundProgram(const std::string& command);
    TBackgroundProgram(const TBackgroundProgram&) = delete;
    TBackgroundProgram& operator=(const TBackgroundProgram&) = delete;
    ~TBackgroundProgram();

    pid_t Id() const { return FId; }

private:
    pid_t FId;
};

// Xvfb on a free display, with openbox. DISPLAY names it, and Qt programs use it. Needs a sandbox.
class TDesktop {
public:
    TDesktop();

    pid_t ServerId() const { return FServer.Id(); }

private:
    TBackgroundProgram FServer;
    TEnvironmentScope FDisplay;
    TEnvironmentScope FPlatform{"QT_QPA_PLATFORM", "xcb"};
    TBackgroundProgram FWindowManager;
};

}  // namespace zep
