#pragma once

#include "engine/archive/archive_item.h"
#include "engine/base/file_info.h"
#include "engine/tarball/tar_stream_helper.h"

namespace zep {

// An item of a tar archive, or the one file of a gzip or bzip2 archive. Its stored attributes are a Unix mode, and
// its time is exact to the second.
class TTarItem final : public TArchiveItem {
public:
    static constexpr int kNotStored = -1;

    bool IsDirectory() const override { return Kind == TEntryKind::Folder; }
    std::uint32_t NativeFileAttributes() const override { return AttributesFromUnixMode(ExternalFileAttributes()); }
    TDateTime LastModTimeAsDateTime() const override { return FModifiedAt; }

    void SetLastModTimeAsDateTime(TDateTime dateTime) override {
        TArchiveItem::SetLastModTimeAsDateTime(dateTime);
        FModifiedAt = dateTime;
    }

    // Takes over all but the name.
    void Describe(const TEntryHeader& header) {
        Kind = header.Kind;
        SetUncompressedSize(header.Size);
        SetCompressedSize(header.Size);
        SetExternalFileAttributes(header.Mode);
        SetLastModTimeAsDateTime(DateTimeOf(LocalTimeOf(header.ModifiedAt)));
    }

    TEntryKind Kind = TEntryKind::File;
    int StoredIndex = kNotStored;  // its place in the archive's stream

private:
    TDateTime FModifiedAt = 0;
};

}  // namespace zep
