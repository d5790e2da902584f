// Keeps our work from disturbing the process around it, which in the library is the host's.
#pragma once

#include <csignal>
#include <string>

namespace zep {

// Puts the process's locale back as it found it.
class TLocaleKeeper {
public:
    TLocaleKeeper();
    TLocaleKeeper(const TLocaleKeeper&) = delete;
    TLocaleKeeper& operator=(const TLocaleKeeper&) = delete;
    ~TLocaleKeeper();

private:
    std::string FLocale;
};

// Holds back all signals from this thread. Threads and processes that start meanwhile inherit that for good, and so
// never take a signal that was meant for the host.
class TSignalBlock {
public:
    TSignalBlock();
    TSignalBlock(const TSignalBlock&) = delete;
    TSignalBlock& operator=(const TSignalBlock&) = delete;
    ~TSignalBlock();

private:
    sigset_t FPrevious{};
};

}  // namespace zep
