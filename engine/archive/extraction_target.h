// The one way by which an item of any format reaches the disk.
#pragma once

#include <optional>

#include "engine/archive/archive_item.h"
#include "platform/file_replacement.h"

namespace zep {

// The file that an item is decoded into. Unless it is committed, the disk is left as it was: a new file is
// removed again, and a file or link that has the name is not touched before Commit puts the new file in its place.
class TExtractionTarget {
public:
    // Raises EFCreateError.
    explicit TExtractionTarget(TextView path);
    TExtractionTarget(const TExtractionTarget&) = delete;
    TExtractionTarget& operator=(const TExtractionTarget&) = delete;
    ~TExtractionTarget();

    TFileStream& Stream() { return FReplacement ? FReplacement->Stream() : *FNewFile; }

    // Whether Commit would do away with something, which doubtful data must never do.
    bool Replaces() const { return FReplacement.has_value(); }

    // Closes and keeps the file. It gets the item's date and read-only flag as far as the file system allows.
    void Commit(const TArchiveItem& item);

private:
    Text FPath;
    std::optional<TFileStream> FNewFile;  // nothing can be lost here, so it is written in place and not flushed
    std::optional<TFileReplacement> FReplacement;
    bool FCommitted = false;
};

// Makes the folder of a folder item, with the item's date.
void ExtractFolder(const TArchiveItem& item, TextView path);

}  // namespace zep
