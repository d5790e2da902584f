// Headers and data of a tar stream, by way of libarchive. Damage raises ETarInvalid; the stream's own errors pass
// through. Where the stream can be read anywhere, the data of an entry that is passed over is skipped, unless it may
// hold holes, and going back to an item, or far ahead, begins reading at the item's first header; behind a
// decompressor, all is read, and going back reads the stream again from its start.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/archive/stream_helper.h"
#include "platform/callback_barrier.h"
#include "platform/text.h"

struct archive;
struct archive_entry;

namespace zep {

enum class TFraming {
    Tar,
    None,  // the whole stream is the data of one item, which has no header
};

enum class TAccess {
    Sequential,  // on from the start only, as a decompressor reads
    Random,      // from any position, as a file is read
};

// A hard link has no data of its own: it names an earlier entry, whose data it shares. One that does carry data,
// as pax allows, is a file.
enum class TEntryKind { File, Folder, HardLink, Other };

struct TEntryHeader {
    Text Name;
    TEntryKind Kind = TEntryKind::File;
    std::int64_t Size = 0;
    std::int64_t ModifiedAt = 0;  // Unix time
    std::uint32_t Mode = 0;
};

class TTarStreamHelper final : public TArchiveStreamHelper {
public:
    TTarStreamHelper(TStream& stream, TFraming framing, TAccess access = TAccess::Sequential);

    void ReadHeader() override;
    void ReadTail() override;
    bool FindFirstItem() override;
    bool FindNextItem() override;
    bool SeekItem(int index) override;
    void ExtractItemData(TStream& target) override;
    int GetItemCount() override;

    void WriteArchiveHeader() override;
    void WriteArchiveItem(TStream& source) override;
    void WriteArchiveTail() override;

    // Writes the current item of `source` under that name, with all else that its header holds.
    void CopyItem(TTarStreamHelper& source, TextView name);

    // Of the item that was found, or of the one to write. Without framing, finding leaves it empty. Extracting the
    // data of a plain entry gives it the size that the data shows.
    TEntryHeader Header;
    Text LinkTarget;  // of the hard link that was found: the name that it gives, as stored

private:
    using TEntry = std::unique_ptr<archive_entry, void (*)(archive_entry*)>;

    // Where an entry's first header begins, and a digest of what reading from the start found there.
    struct TEntryStart {
        std::int64_t Position;
        std::size_t Digest;
    };

    static std::ptrdiff_t ReadBlock(archive* handle, void* helper, const void** block);
    static std::int64_t SkipBlock(archive* handle, void* helper, std::int64_t request);
    static std::ptrdiff_t WriteBlock(archive* handle, void* helper, const void* block, std::size_t size);

    void ReadFrom(std::int64_t position, int index);
    void ReadPastData();
    bool MayHoldHoles() const;
    bool IsSkippable();
    bool Enter(int index);
    bool IsJustAhead(int index);
    std::size_t Digest() const;
    void Open(archive* handle, int (*release)(archive*));
    std::ptrdiff_t Checked(std::ptrdiff_t result);
    void WriteEntry(const TEntry& entry, TextView name, const std::function<void(TStream& data)>& writeData);

    TFraming FFraming;
    TAccess FAccess;
    TBytes FBlock;
    TCallbackBarrier FBarrier;
    std::unique_ptr<archive, int (*)(archive*)> FHandle{nullptr, nullptr};
    archive_entry* FEntry = nullptr;   // the handle's
    int FIndex = -1;                   // of the current item
    bool FDataAhead = false;           // the current item may hold holes, and its data has not been read to the end
    std::int64_t FOrigin = 0;          // where the handle began to read
    std::int64_t FNextRead = 0;        // the size of the block that the handle gets next
    std::vector<TEntryStart> FStarts;  // of the entries found so far, with random access
};

}  // namespace zep
