#include "platform/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "platform/errors.h"
#include "platform/file_status.h"
#include "platform/host_settings.h"
#include "platform/native_path.h"
#include "platform/scope_exit.h"

namespace zep {
namespace {

constexpr int kExitCodeOfSignals = 128;

enum class TLaunch { PathAndWait, SearchAndLeave };

struct TReport {
    int ErrorCode = 0;
    int WaitStatus = 0;
};

// The program starts with no signal blocked or ignored, whatever its parent prefers for itself.
int Spawn(pid_t& program, char* const* words, TLaunch launch) {
    sigset_t none;
    sigset_t all;
    ::sigemptyset(&none);
    ::sigfillset(&all);
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    ::posix_spawnattr_setsigmask(&attributes, &none);
    ::posix_spawnattr_setsigdefault(&attributes, &all);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    const auto spawn = launch == TLaunch::PathAndWait ? ::posix_spawn : ::posix_spawnp;
    return spawn(&program, words[0], nullptr, &attributes, words, environ);
}

// A process that ignores SIGCHLD, or reaps every child in a handler, never learns an exit code. So the program is the
// child of a go-between, which reports through a pipe. Being a copy of a process with threads, it must not allocate.
[[noreturn]] void ActAsGoBetween(char* const* words, TLaunch launch, int pipe) {
    ::signal(SIGCHLD, SIG_DFL);
    TReport report;
    pid_t program = 0;
    report.ErrorCode = Spawn(program, words, launch);

    // Our copies would keep the parent's files and connections open for as long as the program runs.
    ::dup2(pipe, 0);
    ::closefrom(1);
    if (report.ErrorCode == 0 && launch == TLaunch::PathAndWait) ::waitpid(program, &report.WaitStatus, 0);
    ::_exit(::write(0, &report, sizeof report) < 0);
}

pid_t StartGoBetween(std::vector<std::string>& command, TLaunch launch, int pipe) {
    std::vector<char*> words(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i) words[i] = command[i].data();

    const TSignalBlock block;
    const pid_t process = ::_Fork();  // unlike fork, it runs none of the host's handlers
    if (process == 0) ActAsGoBetween(words.data(), launch, pipe);
    return process;
}

TReport Launch(std::vector<std::string> command, TLaunch launch) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return {errno};
    const TScopeExit closeReadingEnd([&] { ::close(ends[0]); });
    const pid_t goBetween = StartGoBetween(command, launch, ends[1]);
    const int reason = errno;
    ::close(ends[1]);
    if (goBetween < 0) return {reason};

    TReport report;
    if (TEMP_FAILURE_RETRY(::read(ends[0], &report, sizeof report)) != sizeof report) report = {ECHILD};
    TEMP_FAILURE_RETRY(::waitpid(goBetween, nullptr, 0));
    return report;
}

int WaitStatusOf(const std::vector<std::string>& command, TLaunch launch) {
    const TReport report = Launch(command, launch);
    if (report.ErrorCode != 0) {
        throw ESystemError("Programm kann nicht gestartet werden", FromUtf8(command.front()), report.ErrorCode);
    }
    return report.WaitStatus;
}

// Takes one parameter off the front of the line.
Text TakeParameter(TextView& line) {
    Text parameter;
    bool quoted = false;
    while (!line.empty() && (quoted || (line.front() != u' ' && line.front() != u'\t'))) {
        const std::size_t backslashes = std::min(line.find_first_not_of(u'\\'), line.size());
        if (!line.substr(backslashes).starts_with(u'"')) {
            const std::size_t count = std::max<std::size_t>(backslashes, 1);
            parameter += line.substr(0, count);
            line.remove_prefix(count);
            continue;
        }
        parameter.append(backslashes / 2, u'\\');
        line.remove_prefix(backslashes + 1);
        if (backslashes % 2 != 0) {
            parameter += u'"';
        } else if (quoted && line.starts_with(u'"')) {
            parameter += u'"';
            line.remove_prefix(1);
        } else {
            quoted = !quoted;
        }
    }
    return parameter;
}

}  // namespace

std::vector<Text> SplitParameters(TextView line) {
    std::vector<Text> parameters;
    for (std::size_t start; (start = line.find_first_not_of(u" \t")) != TextView::npos;) {
        line.remove_prefix(start);
        parameters.push_back(TakeParameter(line));
    }
    return parameters;
}

int RunAndWait(TextView program, const std::vector<Text>& parameters) {
    std::vector<std::string> command = {NativePath(program)};
    for (const Text& parameter : parameters) command.push_back(ToUtf8(parameter));
    const int status = WaitStatusOf(command, TLaunch::PathAndWait);
    return WIFEXITED(status) ? WEXITSTATUS(status) : kExitCodeOfSignals + WTERMSIG(status);
}

void OpenInDesktopViewer(TextView file) {
    if (!FileExists(file)) throw ESystemError("Datei kann nicht geöffnet werden", file, ENOENT);
    // An absolute path cannot pass for an option or an address.
    WaitStatusOf({"xdg-open", NativePath(FullPath(file))}, TLaunch::SearchAndLeave);
}

}  // namespace zep
