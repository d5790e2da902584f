// Successors of many files that take their places together. A replacement that waits for the disk on its own
// costs about a millisecond, which for thousands of small files is most of the work; a batch waits once for all.
//
// The rule of TFileReplacement holds for each file: until its successor is whole on the disk, the old file stays.
// The batch is made durable before the first of its renames, and one whose flush fails renames nothing. A killed
// process leaves the old files and the temporary ones beside them, as a single replacement would.
//
// The one flush is that of each whole file system that the batch writes to, so it also writes out what other
// programs have left there; on file systems where that is not known to reach the disk itself, each successor
// still waits on its own.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_replacement.h"

namespace zep {

class TReplacementBatch {
public:
    // What may wait beside the old files at once. A successor that is larger goes alone.
    static constexpr std::size_t kMostFiles = 1000;
    static constexpr std::int64_t kMostBytes = 64 << 20;

    using TFailure = std::function<void(std::size_t entry, const std::exception& error)>;

    TReplacementBatch() = default;
    TReplacementBatch(const TReplacementBatch&) = delete;
    TReplacementBatch& operator=(const TReplacementBatch&) = delete;

    // Removes the successors that were not committed.
    ~TReplacementBatch();

    std::size_t Count() const { return FSuccessors.size(); }

    // Whether a successor of that size could still join without Commit first.
    bool HasRoomFor(std::int64_t bytes) const;

    // Seals the finished successor and takes it; where the batch's flush does not reach, the successor waits for
    // the disk on its own first. One that is too large for any batch stays the caller's, to be committed alone:
    // then the answer is false. Whoever adds asks HasRoomFor first, so that the renames keep their order. Raises
    // what Seal would.
    bool Add(std::unique_ptr<TFileReplacement>& successor);

    // Waits until every successor is on its disk, renames them in the order in which they came, and makes the
    // renames durable, once for each folder. `failed` hears of each successor that does not take its place, by
    // its number in that order: after a failed flush that is every one. What it raises ends the commit, and the
    // successors that are left go. The batch is empty afterwards.
    void Commit(const TFailure& failed);

private:
    // A handle on each file system that the batch writes to, opened before any of its data was written there:
    // flushing through it reports every write on that file system that has failed since.
    struct TDisk {
        dev_t Device;
        int Handle;        // -1 where the successors wait on their own
        std::string Path;  // the native path that it was opened under, for the file seam
    };

    // Whether the batch's flush covers the successor's file system.
    bool Reaches(const TFileReplacement& successor);
    void Clear() noexcept;

    std::vector<std::unique_ptr<TFileReplacement>> FSuccessors;
    std::vector<TDisk> FDisks;
    std::int64_t FBytes = 0;
};

}  // namespace zep
