#pragma once

#include "platform/text.h"

namespace zep {

// Has processes take turns that read a file of the folder, change it and replace it, so that none undoes another's
// change. The file itself cannot carry the lock, since it gives way to a new one. Where there is no lock to be had,
// or not within some seconds, the work goes ahead without.
class TFolderLock {
public:
    explicit TFolderLock(TextView folder);
    TFolderLock(const TFolderLock&) = delete;
    TFolderLock& operator=(const TFolderLock&) = delete;
    ~TFolderLock();

private:
    int FHandle;
};

}  // namespace zep
