// One entry of an archive, whatever its format. A format overrides the accessors to keep its own headers in step.
#pragma once

#include <cstdint>

#include "engine/base/engine_types.h"
#include "platform/clock.h"
#include "platform/text.h"

namespace zep {

class TArchiveItem {
public:
    TArchiveItem() = default;
    TArchiveItem(const TArchiveItem&) = delete;
    TArchiveItem& operator=(const TArchiveItem&) = delete;
    virtual ~TArchiveItem() = default;

    // The stored name. An item that is in a list is renamed through the list.
    virtual const Text& FileName() const { return FFileName; }
    virtual void SetFileName(TextView name) { FFileName = name; }

    virtual std::int64_t CompressedSize() const { return FCompressedSize; }
    virtual void SetCompressedSize(std::int64_t size) { FCompressedSize = size; }
    virtual std::int64_t UncompressedSize() const { return FUncompressedSize; }
    virtual void SetUncompressedSize(std::int64_t size) { FUncompressedSize = size; }
    virtual std::uint32_t CRC32() const { return FCRC32; }
    virtual void SetCRC32(std::uint32_t crc) { FCRC32 = crc; }
    virtual bool IsEncrypted() const { return FIsEncrypted; }
    virtual void SetIsEncrypted(bool encrypted) { FIsEncrypted = encrypted; }

    // As stored, and as the kAttr bits that they mean here.
    virtual std::uint32_t ExternalFileAttributes() const { return FExternalFileAttributes; }
    virtual void SetExternalFileAttributes(std::uint32_t attributes) { FExternalFileAttributes = attributes; }
    virtual std::uint32_t NativeFileAttributes() const;
    virtual bool IsDirectory() const { return false; }

    // The two DOS words, and the moment that they stand for.
    virtual std::uint16_t LastModFileDate() const { return FLastModFileDate; }
    virtual void SetLastModFileDate(std::uint16_t date) { FLastModFileDate = date; }
    virtual std::uint16_t LastModFileTime() const { return FLastModFileTime; }
    virtual void SetLastModFileTime(std::uint16_t time) { FLastModFileTime = time; }
    virtual TDateTime LastModTimeAsDateTime() const;
    virtual void SetLastModTimeAsDateTime(TDateTime dateTime);

    // The folder part of DiskFileName.
    Text DiskPath() const;

    // A drive or server in the mask is ignored.
    bool MatchesStoredName(TextView mask) const;
    bool MatchesStoredNameEx(TextView maskList) const;
    bool MatchesDiskName(TextView mask) const;

    TArchiveAction Action = TArchiveAction::aaNone;
    Text DiskFileName;  // the file that the item was or will be made from
    bool Tagged = false;

protected:
    Text FFileName;
    std::int64_t FCompressedSize = 0;
    std::int64_t FUncompressedSize = 0;

private:
    std::uint32_t FCRC32 = 0;
    std::uint32_t FExternalFileAttributes = 0;
    std::uint16_t FLastModFileDate = 0;
    std::uint16_t FLastModFileTime = 0;
    bool FIsEncrypted = false;
};

}  // namespace zep
