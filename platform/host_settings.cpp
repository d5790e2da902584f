#include "platform/host_settings.h"

#include <clocale>

namespace zep {

TLocaleKeeper::TLocaleKeeper() : FLocale(std::setlocale(LC_ALL, nullptr)) {}

TLocaleKeeper::~TLocaleKeeper() { std::setlocale(LC_ALL, FLocale.c_str()); }

TSignalBlock::TSignalBlock() {
    sigset_t all;
    ::sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &FPrevious);
}

TSignalBlock::~TSignalBlock() { ::pthread_sigmask(SIG_SETMASK, &FPrevious, nullptr); }

}  // namespace zep
