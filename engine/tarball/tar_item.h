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

    // Where the data to extract lies in the archive's stream.
    int DataIndex() const { return Kind == TEntryKind::HardLink ? LinkedIndex : StoredIndex; }

    TEntryKind Kind = TEntryKind::File;
    int StoredIndex = kNotStored;  // its place in the archive's stream

    // Of a hard link. Once the archive has followed it, its uncompressed size is that of the data it shares.
    Text LinkTarget;
    int LinkedIndex = kNotStored;  // the StoredIndex of the entry whose data it shares
    std::string LinkFault;         // why there is none, in a message that names the link

private:
    TDateTime FModifiedAt = 0;
};

}  // namespace zep
