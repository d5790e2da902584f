#include "burner/disc/drive_job.h"

#include <algorithm>

#include "burner/disc/progress_channel.h"

namespace zep {
namespace {

namespace fs = std::filesystem;

// A thread that outlives the work by this much is somebody else's, born at the same moment.
constexpr std::chrono::seconds kLongestAftermath(10);

std::set<fs::path> ThreadsOfProcess() {
    std::error_code ignored;
    return {fs::directory_iterator("/proc/self/task", ignored), fs::directory_iterator()};
}

bool IsAlive(const fs::path& thread) {
    std::error_code ignored;
    return fs::exists(thread, ignored);
}

}  // namespace

TDriveJob::TDriveJob(burn_drive* drive, const std::function<void()>& start) : FDrive(drive) {
    const std::set<fs::path> before = ThreadsOfProcess();
    start();
    FThreads = ThreadsOfProcess();
    for (const fs::path& thread : before) FThreads.erase(thread);
}

TDriveJob::~TDriveJob() {
    if (IsBusy(FDrive)) burn_drive_cancel(FDrive);
    while (IsRunning()) PauseBetweenPolls();
}

bool TDriveJob::IsRunning() {
    const auto now = std::chrono::steady_clock::now();
    if (!IsBusy(FDrive)) return now - FLastBusy < kLongestAftermath && std::ranges::any_of(FThreads, IsAlive);
    FLastBusy = now;
    return true;
}

}  // namespace zep
