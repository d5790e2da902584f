#include "platform/replacement_batch.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <unordered_set>

#include "platform/errors.h"
#include "platform/file_seam.h"
#include "platform/native_path.h"
#include "platform/path.h"
#include "platform/scope_exit.h"

namespace zep {
namespace {

// The file systems on which syncfs makes every file's data and name durable, and reports each failed write since
// the handle was opened. Elsewhere it may leave out the data (that of user-space file systems) or the drive's own
// cache (FAT), so each successor there waits on its own, as a single replacement does.
constexpr std::int64_t kFlushedWhole[] = {
    0xEF53,      // ext2, ext3, ext4
    0x58465342,  // XFS
    0x9123683E,  // Btrfs
    0xF2F52010,  // F2FS
    0x01021994,  // tmpfs, which has nothing to flush
};

}  // namespace

TReplacementBatch::~TReplacementBatch() { Clear(); }

bool TReplacementBatch::HasRoomFor(std::int64_t bytes) const {
    return FSuccessors.empty() || (FSuccessors.size() < kMostFiles && FBytes + bytes <= kMostBytes);
}

bool TReplacementBatch::Add(std::unique_ptr<TFileReplacement>& successor) {
    const std::int64_t bytes = successor->Stream().Position();
    if (bytes > kMostBytes) return false;
    if (Reaches(*successor)) {
        successor->SealWithoutWaiting();
    } else {
        successor->Seal();
    }
    FBytes += bytes;
    FSuccessors.push_back(std::move(successor));
    return true;
}

// The handle must be older than every write of the batch to its file system, and the successor that comes first
// there was opened before any of them.
bool TReplacementBatch::Reaches(const TFileReplacement& successor) {
    const std::optional<dev_t> device = successor.Device();
    if (!device) return false;
    const auto known = std::ranges::find(FDisks, *device, &TDisk::Device);
    if (known != FDisks.end()) return known->Handle >= 0;

    const std::optional<std::int64_t> type = successor.FileSystemType();
    const bool covered = type && std::ranges::find(kFlushedWhole, *type) != std::end(kFlushedWhole);
    FDisks.push_back({*device, covered ? successor.DuplicateHandle() : -1, NativePath(successor.FTemporary)});
    return FDisks.back().Handle >= 0;
}

void TReplacementBatch::Commit(const TFailure& failed) {
    std::unordered_set<std::string> folders;  // where the renames went
    const TScopeExit empty([&] {
        for (const std::string& folder : folders) TFileReplacement::FlushFolder(folder);
        Clear();
    });

    for (const TDisk& disk : FDisks) {
        if (disk.Handle < 0) continue;
        if (FileCall(TFileOperation::Flush, disk.Path, [&] { return ::syncfs(disk.Handle); }) == 0) continue;
        const int reason = errno;
        for (std::size_t entry = 0; entry < FSuccessors.size(); ++entry) {
            failed(entry, FSuccessors[entry]->FlushFailure(reason));
        }
        return;
    }

    for (std::size_t entry = 0; entry < FSuccessors.size(); ++entry) {
        TFileReplacement& successor = *FSuccessors[entry];
        try {
            successor.Rename();
        } catch (const std::exception& error) {
            failed(entry, error);
            continue;
        }
        folders.insert(NativePath(FolderPart(successor.FTarget)));
    }
}

void TReplacementBatch::Clear() noexcept {
    for (const TDisk& disk : FDisks) {
        if (disk.Handle >= 0) ::close(disk.Handle);
    }
    FDisks.clear();
    FSuccessors.clear();
    FBytes = 0;
}

}  // namespace zep
