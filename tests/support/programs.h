// Starts other processes: the independent programs that judge our work, and our own with a robot as their user.
#pragma once

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace zep {

std::filesystem::path BuildFolder();

// Runs a shell command and gives what it printed. Throws, with its messages, unless it ends with 0.
std::string Shell(const std::string& command);

struct TBox {
    std::string Caption;
    std::string Message;

    bool operator==(const TBox&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const TBox& box) {
        return out << '[' << box.Caption << "] " << box.Message;
    }
};

struct TOutcome {
    int ExitCode = 0;  // 128 and the number for a signal
    std::string Output;
    std::string Errors;
    std::vector<TBox> Boxes;            // every message box that came up
    std::vector<std::string> Readings;  // what the `read` steps saw
};

// Runs a command, whose first word is one of our programs or a path, while the robot takes the steps that
// robot.cpp describes. The test fails when steps are left over or the program does not end.
TOutcome RunWithRobot(const std::vector<std::string>& command, const std::vector<std::string>& steps = {});

}  // namespace zep
