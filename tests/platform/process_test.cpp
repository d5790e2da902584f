#include "platform/process.h"

#include <sys/wait.h>

#include <csignal>

#include "platform/errors.h"
#include "platform/scope_exit.h"
#include "tests/support/sandbox.h"

namespace zep {
namespace {

int RunScript(const Text& script) { return RunAndWait(u"/bin/sh", {u"-c", script}); }

TEST(Process, ParametersAreSplitByTheWindowsRules) {
    const std::pair<TextView, std::vector<Text>> cases[] = {
        {u" \t", {}},
        {u"a \t b", {u"a", u"b"}},
        {uR"("a b" "" c"d e"f)", {u"a b", u"", u"cd ef"}},
        {uR"(a\\b c:\d\ e)", {uR"(a\\b)", uR"(c:\d\)", u"e"}},
        {uR"(a\"b a\\\"b a\\"b c")", {uR"(a"b)", uR"(a\"b)", uR"(a\b c)"}},
        {uR"("a""b c" "open end)", {uR"(a"b c)", u"open end"}},
    };
    for (const auto& [line, parameters] : cases) EXPECT_EQ(SplitParameters(line), parameters) << ToUtf8(line);
}

TEST(Process, TheExitCodeArrivesWhateverBecomesOfSigchld) {
    const TScopeExit restore([] { std::signal(SIGCHLD, SIG_DFL); });
    const sighandler_t reapAll = [](int) {
        const int interrupted = errno;
        while (::waitpid(-1, nullptr, WNOHANG) > 0) {
        }
        errno = interrupted;
    };
    for (const sighandler_t handler : {SIG_DFL, SIG_IGN, reapAll}) {
        std::signal(SIGCHLD, handler);
        EXPECT_EQ(RunScript(u"exit 42"), 42);
        EXPECT_THAT([] { RunAndWait(u"/missing", {}); }, FailsWith<ESystemError>("/missing"));
        EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1) << "a child is left";
        EXPECT_EQ(std::signal(SIGCHLD, SIG_DFL), handler);
    }
}

TEST(Process, AProgramDoesNotInheritIgnoredSignals) {
    const sighandler_t previous = std::signal(SIGPIPE, SIG_IGN);
    EXPECT_EQ(RunScript(u"kill -PIPE $$"), 128 + SIGPIPE);
    std::signal(SIGPIPE, previous);
}

}  // namespace
}  // namespace zep
