// Starts other programs: directly, never through a shell, with our environment, current folder and inheritable
// handles. It works whatever the process does about SIGCHLD, and changes nothing about that.
// A program that cannot be started raises ESystemError.
#pragma once

#include <vector>

#include "platform/text.h"

namespace zep {

// Splits at blanks and tabs by the Windows rules: quotes group, "" within them is a quote, and backslashes are
// literal except before a quote, where each pair is one backslash and an odd one makes the quote literal.
std::vector<Text> SplitParameters(TextView line);

// The program is a path; it is not searched for. Gives its exit code, or 128 and the number of the fatal signal.
int RunAndWait(TextView program, const std::vector<Text>& parameters);

// Hands an existing file to the desktop's viewer for its kind, and does not wait.
void OpenInDesktopViewer(TextView file);

}  // namespace zep
