#include "tests/library/desktop.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "tests/support/eventually.h"

namespace zep {
namespace {

std::string AwaitLine(const char* file) {
    if (!Eventually([&] { return std::filesystem::exists(file) && ContentOf(file).ends_with('\n'); })) {
        throw std::runtime_error(std::string("nothing came in ") + file);
    }
    const std::string line = ContentOf(file);
    return line.substr(0, line.size() - 1);
}

}  // namespace

TBackgroundProgram::TBackgroundProgram(const std::string& command) {
    const std::string line = "exec >/dev/null 2>&1; exec " + command;
    FId = ::fork();
    if (FId < 0) throw std::runtime_error("cannot start " + command);
    if (FId == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);  // also when the test crashes
        ::execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
        ::_exit(1);
    }
}

TBackgroundProgram::~TBackgroundProgram() {
    ::kill(FId, SIGTERM);
    ::waitpid(FId, nullptr, 0);
}

TDesktop::TDesktop()
    : FServer("Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 3>display-number"),
      FDisplay("DISPLAY", ':' + AwaitLine("display-number")),
      FWindowManager("env HOME=. XDG_CACHE_HOME=. openbox --sm-disable --startup \"sh -c 'echo >manager-runs'\"") {
    AwaitLine("manager-runs");
}

}  // namespace zep
