// The one way by which an item of any format reaches the disk.
#pragma once

#include <memory>
#include <optional>

#include "engine/archive/archive_item.h"
#include "platform/file_replacement.h"
#include "platform/replacement_batch.h"

namespace zep {

// The file that an item is decoded into. Unless it is committed, the disk is left as it was: a new file is
// removed again, and a file or link that has the name is not touched before Commit puts the new file in its place.
class TExtractionTarget {
public:
    // Raises EFCreateError. A file that exists gives way through the batch, if there is one: then its successor
    // takes its place only when the batch is committed.
    explicit TExtractionTarget(TextView path, TReplacementBatch* batch = nullptr);
    TExtractionTarget(const TExtractionTarget&) = delete;
    TExtractionTarget& operator=(const TExtractionTarget&) = delete;
    ~TExtractionTarget();

    // Until Commit.
    TFileStream& Stream() { return FReplacement ? FReplacement->Stream() : *FNewFile; }

    // Whether Commit would do away with something, which doubtful data must never do. Until Commit.
    bool Replaces() const { return FReplacement != nullptr; }

    // Closes and keeps the file. It gets the item's date and read-only flag as far as the file system allows.
    void Commit(const TArchiveItem& item);

private:
    Text FPath;
    std::optional<TFileStream> FNewFile;  // nothing can be lost here, so it is written in place and not flushed
    std::unique_ptr<TFileReplacement> FReplacement;
    TReplacementBatch* FBatch;
    bool FCommitted = false;
};

// Makes the folder of a folder item, with the item's date.
void ExtractFolder(const TArchiveItem& item, TextView path);

}  // namespace zep
