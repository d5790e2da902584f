// Reads or writes the items of an archive one after the other, on a stream that it does not own.
#pragma once

#include "platform/stream.h"

namespace zep {

class TArchiveStreamHelper {
public:
    explicit TArchiveStreamHelper(TStream& stream) : FStream(stream) {}
    TArchiveStreamHelper(const TArchiveStreamHelper&) = delete;
    TArchiveStreamHelper& operator=(const TArchiveStreamHelper&) = delete;
    virtual ~TArchiveStreamHelper() = default;

    // Goes before the first item, and behind the last.
    virtual void ReadHeader() = 0;
    virtual void ReadTail() = 0;

    // Each makes an item the current one, or answers false.
    virtual bool FindFirstItem() = 0;
    virtual bool FindNextItem() = 0;
    virtual bool SeekItem(int index) = 0;

    virtual void ExtractItemData(TStream& target) = 0;
    virtual int GetItemCount() = 0;

    virtual void WriteArchiveHeader() = 0;
    virtual void WriteArchiveItem(TStream& source) = 0;
    virtual void WriteArchiveTail() = 0;

protected:
    TStream& FStream;
};

}  // namespace zep
