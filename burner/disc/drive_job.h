#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>

#include "burner/disc/disc_libraries.h"

namespace zep {

inline bool IsBusy(burn_drive* drive) { return burn_drive_get_status(drive, nullptr) != BURN_DRIVE_IDLE; }

// A write or an erase, which libburn runs on a thread of its own. That thread may go on using the drive after the
// drive has reported idle, for half a second when a write has failed, and libburn offers no way to wait for it.
// So a job is over only when the thread that appeared with it has gone.
class TDriveJob {
public:
    TDriveJob(burn_drive* drive, const std::function<void()>& start);
    TDriveJob(const TDriveJob&) = delete;
    TDriveJob& operator=(const TDriveJob&) = delete;

    // Cancels a job that still runs, and waits for its end.
    ~TDriveJob();

    bool IsRunning();

private:
    burn_drive* FDrive;
    std::set<std::filesystem::path> FThreads;
    std::chrono::steady_clock::time_point FLastBusy = std::chrono::steady_clock::now();
};

}  // namespace zep
