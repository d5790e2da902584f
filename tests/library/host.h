#pragma once

#include <string>
#include <vector>

#include "tests/support/programs.h"
#include "tests/support/sandbox.h"

namespace zep {

// For tests that start test_host.c. Qt's dialogs remember things, which must stay in the sandbox.
class THostTest : public TSandboxTest {
protected:
    static std::string HostFile() { return BuildFolder() / "tests/library/test_host"; }

    static TOutcome RunHost(std::vector<std::string> commands, const std::vector<std::string>& steps = {}) {
        commands.insert(commands.begin(), HostFile());
        TOutcome outcome = RunWithRobot(commands, steps);
        EXPECT_EQ(outcome.ExitCode, 0) << outcome.Errors;
        return outcome;
    }

private:
    TEnvironmentScope FSettings{"XDG_CONFIG_HOME", Root / "settings"};
};

}  // namespace zep
