#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/native_path.h"

namespace zep {
namespace {

constexpr std::chrono::milliseconds kPause(2);
constexpr int kMostTries = std::chrono::seconds(10) / kPause;

}  // namespace

TFolderLock::TFolderLock(TextView folder)
    : FHandle(::open(NativePath(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    for (int tries = 0; tries < kMostTries && ::flock(FHandle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
         ++tries) {
        std::this_thread::sleep_for(kPause);
    }
}

TFolderLock::~TFolderLock() {
    if (FHandle < 0) return;
    ::flock(FHandle, LOCK_UN);  // a process that was forked meanwhile holds a copy of the handle
    ::close(FHandle);
}

}  // namespace zep
