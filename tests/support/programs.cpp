#include "tests/support/programs.h"

#include <sys/wait.h>

#include <cstdlib>
#include <sstream>

#include "platform/native_path.h"
#include "tests/support/sandbox.h"

namespace zep {
namespace {

namespace fs = std::filesystem;

constexpr int kSecondsForAProgram = 120;

std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    for (const char letter : word) quoted += letter == '\'' ? "'\\''" : std::string(1, letter);
    return quoted + '\'';
}

TOutcome Run(const std::string& command) {
    const TTemporaryFolder folder;
    const fs::path output = NativePath(folder.Path()) + "/output";
    const fs::path errors = NativePath(folder.Path()) + "/errors";
    const int status =
        std::system(("(" + command + "\n) </dev/null >" + Quoted(output) + " 2>" + Quoted(errors)).c_str());
    TOutcome outcome;
    outcome.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    outcome.Output = ContentOf(output);
    outcome.Errors = ContentOf(errors);
    return outcome;
}

}  // namespace

fs::path BuildFolder() { return ZEP_BUILD_FOLDER; }

std::string Shell(const std::string& command) {
    const TOutcome outcome = Run(command);
    if (outcome.ExitCode != 0) {
        throw std::runtime_error(Format("%s ended with %d: %s%s", command.c_str(), outcome.ExitCode,
                                        outcome.Errors.c_str(), outcome.Output.substr(0, 2000).c_str()));
    }
    return outcome.Output;
}

TOutcome RunWithRobot(const std::vector<std::string>& command, const std::vector<std::string>& steps) {
    const TTemporaryFolder folder;
    const fs::path report = NativePath(folder.Path()) + "/report";
    PutFile(report, "");

    std::string script;
    for (const std::string& step : steps) script += step + '\n';
    std::string line = "QT_PLUGIN_PATH=" + Quoted(BuildFolder() / "tests/plugins") + " QT_QPA_GENERIC_PLUGINS=robot" +
                       " ROBOT_STEPS=" + Quoted(script) + " ROBOT_REPORT=" + Quoted(report) +
                       Format(" timeout --signal=KILL %d ", kSecondsForAProgram) +
                       Quoted(BuildFolder() / "bin" / command.front());
    for (std::size_t i = 1; i < command.size(); ++i) line += ' ' + Quoted(command[i]);
    TOutcome outcome = Run(line);

    std::size_t stepsTaken = 0;
    std::istringstream records(ContentOf(report));
    const auto next = [&records] {
        std::string field;
        std::getline(records, field, '\0');
        return field;
    };
    for (std::string kind = next(); !kind.empty(); kind = next()) {
        if (kind == "step") ++stepsTaken;
        if (kind == "read") outcome.Readings.push_back(next());
        if (kind == "box") outcome.Boxes.push_back({next(), next()});
    }
    if (stepsTaken < steps.size()) {
        ADD_FAILURE() << "never got to do \"" << steps[stepsTaken]
                      << "\"; boxes: " << testing::PrintToString(outcome.Boxes) << '\n'
                      << outcome.Errors;
    }
    EXPECT_LT(outcome.ExitCode, 99) << "crashed or hung:\n" << outcome.Errors;
    return outcome;
}

}  // namespace zep
