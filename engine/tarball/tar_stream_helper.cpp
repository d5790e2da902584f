#include "engine/tarball/tar_stream_helper.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <new>

#include "engine/base/engine_errors.h"
#include "engine/extract/bit_bucket_stream.h"
#include "platform/native_path.h"

namespace zep {
namespace {

constexpr std::size_t kBlockSize = 64 << 10;
constexpr std::int64_t kWorthSkipping = 256 << 10;   // the data of an entry whose headers are read twice to skip it
constexpr std::int64_t kHeadersToReread = 64 << 10;  // at most, to that end; pax records are seldom long

class TDataWriter final : public TStream {
public:
    using TWrite = std::function<std::size_t(std::span<const std::byte>)>;

    explicit TDataWriter(TWrite write) : FWrite(std::move(write)) {}
    std::size_t Write(std::span<const std::byte> data) override { return FWrite(data); }

private:
    TWrite FWrite;
};

// The library keeps a hard link's size only where the archive holds data for it; elsewhere the size is zero.
TEntryKind KindOf(archive_entry* entry) {
    if (archive_entry_filetype(entry) == AE_IFDIR) return TEntryKind::Folder;
    if (archive_entry_hardlink(entry)) return archive_entry_size(entry) > 0 ? TEntryKind::File : TEntryKind::HardLink;
    return archive_entry_filetype(entry) == AE_IFREG ? TEntryKind::File : TEntryKind::Other;
}

// An entry's own name and the one that a hard link gives are read alike.
Text NameOf(const char* name) { return PathFromNative(name ? name : ""); }

TEntryHeader HeaderOf(archive_entry* entry) {
    return {NameOf(archive_entry_pathname(entry)), KindOf(entry), archive_entry_size(entry), archive_entry_mtime(entry),
            archive_entry_mode(entry)};
}

// Freeing alone would pad an unfinished item to its full size, and after a failure it would leak what only closing
// lets go of.
int AbandonWriter(archive* handle) {
    archive_write_fail(handle);
    archive_write_close(handle);
    return archive_write_free(handle);
}

}  // namespace

TTarStreamHelper::TTarStreamHelper(TStream& stream, TFraming framing, TAccess access)
    : TArchiveStreamHelper(stream), FFraming(framing), FAccess(access), FBlock(kBlockSize) {}

void TTarStreamHelper::ReadHeader() { ReadFrom(0, 0); }

// The entry whose first header begins at `position` is to be found as the one of that index.
void TTarStreamHelper::ReadFrom(std::int64_t position, int index) {
    FStream.SetPosition(position);
    FOrigin = position;
    FIndex = index - 1;
    FDataAhead = false;
    // The first read takes no more than the entry spans, as that entry may be all that is wanted.
    FNextRead = index + 1 < std::ssize(FStarts) ? std::min(FStarts[index + 1].Position - position, std::ssize(FBlock))
                                                : std::ssize(FBlock);
    if (FFraming == TFraming::None) return;
    Open(archive_read_new(), archive_read_free);
    Checked(archive_read_support_format_tar(FHandle.get()));
    Checked(archive_read_open2(FHandle.get(), this, nullptr, ReadBlock,
                               FAccess == TAccess::Random ? SkipBlock : nullptr, nullptr));
}

// A compressed stream has its checksum at the very end.
void TTarStreamHelper::ReadTail() { TBitBucketStream().CopyRestFrom(FStream); }

bool TTarStreamHelper::FindFirstItem() {
    ReadHeader();
    return FindNextItem();
}

bool TTarStreamHelper::FindNextItem() {
    Header = {};
    LinkTarget.clear();
    if (FFraming == TFraming::None) return ++FIndex == 0;
    if (std::exchange(FDataAhead, false)) ReadPastData();
    const int result = archive_read_next_header(FHandle.get(), &FEntry);
    // A warning says that a name does not fit the locale; we take its bytes as they are.
    if (result != ARCHIVE_WARN && Checked(result) == ARCHIVE_EOF) {
        FIndex = -1;
        return false;
    }
    Header = HeaderOf(FEntry);
    LinkTarget = NameOf(archive_entry_hardlink(FEntry));
    // Every entry before this one is known, as reading begins only at the start or at a known entry.
    if (++FIndex == std::ssize(FStarts) && FAccess == TAccess::Random) {
        FStarts.push_back({FOrigin + archive_read_header_position(FHandle.get()), Digest()});
    }
    FDataAhead = MayHoldHoles() && !IsSkippable();
    return true;
}

// The library skips a sparse entry by the length of its data regions. That is all that GNU's forms store, but Solaris
// stores the holes too, as zeros, and the next header would be looked for among them. Reading the data goes by what is
// stored, in every form.
void TTarStreamHelper::ReadPastData() {
    const void* block = nullptr;
    std::size_t size = 0;
    la_int64_t offset = 0;
    while (Checked(archive_read_data_block(FHandle.get(), &block, &size, &offset)) != ARCHIVE_EOF) {
    }
}

// Solaris gives a sparse file's regions in a pax record. A file that is nothing but a hole has no data region, and
// the library then reports no sparse file; but pax records, once the archive has shown one, it always reports.
bool TTarStreamHelper::MayHoldHoles() const {
    return archive_entry_sparse_count(FEntry) > 0 ||
           archive_format(FHandle.get()) == ARCHIVE_FORMAT_TAR_PAX_INTERCHANGE;
}

// Skipping goes by the data regions that the library knows of. A pax entry without any is stored as a plain one,
// unless a record that the library does not report names its holes, as Solaris's does for a file that is nothing but a
// hole: its headers, from the first to its data, are read anew to look for such a record, where the stream allows it
// and the data is worth skipping. A name that merely looks like a record's key costs a read, never an entry; and one
// that GNU's records make sparse is read past as any sparse entry is, which costs little, as GNU stores no holes.
bool TTarStreamHelper::IsSkippable() {
    if (FAccess == TAccess::Sequential || archive_entry_sparse_count(FEntry) > 0 || Header.Size < kWorthSkipping) {
        return false;
    }
    const std::int64_t start = FStarts[FIndex].Position;
    const std::int64_t size = FOrigin + archive_filter_bytes(FHandle.get(), 0) - start;
    if (size > kHeadersToReread) return false;
    std::string headers(size, '\0');
    const std::int64_t resume = FStream.Position();
    try {
        FStream.SetPosition(start);
        FStream.ReadBuffer(std::as_writable_bytes(std::span(headers)));
        FStream.SetPosition(resume);
    } catch (...) {
        FIndex = -1;  // the library's reading cannot go on from here
        throw;
    }
    return headers.find("SUN.holesdata") == std::string::npos && headers.find("GNU.sparse.") == std::string::npos;
}

bool TTarStreamHelper::SeekItem(int index) {
    bool found = index >= 0 && (IsJustAhead(index) || Enter(index));
    while (found && FIndex < index) found = FindNextItem();
    return found;
}

// Reading on reads all that lies in between, where beginning anew reads a block.
bool TTarStreamHelper::IsJustAhead(int index) {
    return FIndex >= 0 && FIndex < index &&
           (index >= std::ssize(FStarts) || FStarts[index].Position <= FStream.Position() + std::ssize(FBlock));
}

// A header may change how the entries after it read, as a pax global header can: an entry that reads otherwise from
// its own first header, or not at all, is read from the start.
bool TTarStreamHelper::Enter(int index) {
    if (index < std::ssize(FStarts)) {
        const TEntryStart start = FStarts[index];
        try {
            ReadFrom(start.Position, index);
            if (FindNextItem() && Digest() == start.Digest) return true;
        } catch (const ETarInvalid&) {
        }
    }
    return FindFirstItem();
}

// Of all that the current entry's headers say and that its reading goes by.
std::size_t TTarStreamHelper::Digest() const {
    std::size_t digest = std::hash<Text>()(Header.Name);
    const std::size_t parts[] = {std::hash<Text>()(LinkTarget),
                                 static_cast<std::size_t>(Header.Kind),
                                 static_cast<std::size_t>(Header.Size),
                                 static_cast<std::size_t>(Header.ModifiedAt),
                                 Header.Mode,
                                 static_cast<std::size_t>(archive_entry_sparse_count(FEntry))};
    for (const std::size_t part : parts) digest ^= part + 0x9e3779b97f4a7c15 + (digest << 6) + (digest >> 2);
    return digest;
}

// The library hands over a sparse file's data regions with their offsets, and the holes are left to the target.
void TTarStreamHelper::ExtractItemData(TStream& target) {
    if (FFraming == TFraming::None) return target.CopyRestFrom(FStream);
    std::int64_t end = 0;  // of what the target has
    const void* block = nullptr;
    std::size_t size = 0;
    la_int64_t offset = 0;
    while (Checked(archive_read_data_block(FHandle.get(), &block, &size, &offset)) != ARCHIVE_EOF) {
        if (offset < end) throw ETarInvalid();
        target.WriteZeros(offset - end);
        target.WriteBuffer({static_cast<const std::byte*>(block), size});
        end = offset + static_cast<std::int64_t>(size);
    }
    FDataAhead = false;
    // A sparse file may end in a hole. A plain one is as long as its data, though GNU's header may claim more in the
    // field that gives a sparse file's size: then the size found here holds. A stream that was cut short has raised.
    if (MayHoldHoles()) {
        target.WriteZeros(Header.Size - end);
    } else {
        Header.Size = std::min(Header.Size, end);
    }
}

int TTarStreamHelper::GetItemCount() {
    int count = 0;
    for (bool found = FindFirstItem(); found; found = FindNextItem()) ++count;
    return count;
}

void TTarStreamHelper::WriteArchiveHeader() {
    if (FFraming == TFraming::None) return;
    Open(archive_write_new(), AbandonWriter);
    // This dialect takes names and sizes of any length, and does not pass the names through the locale.
    Checked(archive_write_set_format_gnutar(FHandle.get()));
    Checked(archive_write_set_bytes_per_block(FHandle.get(), 0));
    Checked(archive_write_open(FHandle.get(), this, nullptr, WriteBlock, nullptr));
}

void TTarStreamHelper::WriteArchiveItem(TStream& source) {
    const TEntry entry(archive_entry_new(), archive_entry_free);
    if (!entry) throw std::bad_alloc();
    archive_entry_set_filetype(entry.get(), Header.Kind == TEntryKind::Folder ? AE_IFDIR : AE_IFREG);
    archive_entry_set_perm(entry.get(), Header.Mode);
    archive_entry_set_size(entry.get(), Header.Size);
    archive_entry_set_mtime(entry.get(), Header.ModifiedAt, 0);
    WriteEntry(entry, Header.Name, [&](TStream& data) { data.CopyFrom(source, Header.Size); });
}

void TTarStreamHelper::CopyItem(TTarStreamHelper& source, TextView name) {
    const TEntry entry(source.FEntry ? archive_entry_clone(source.FEntry) : archive_entry_new(), archive_entry_free);
    if (!entry) throw std::bad_alloc();
    WriteEntry(entry, name, [&](TStream& data) { source.ExtractItemData(data); });
}

void TTarStreamHelper::WriteEntry(const TEntry& entry, TextView name,
                                  const std::function<void(TStream& data)>& writeData) {
    if (FFraming == TFraming::None) {
        if (++FIndex > 0) throw EEngineException("Ein Archiv dieser Art fasst nur eine Datei");
        return writeData(FStream);
    }
    archive_entry_copy_pathname(entry.get(), ToUtf8(name).c_str());
    Checked(archive_write_header(FHandle.get(), entry.get()));
    TDataWriter data(
        [&](auto bytes) { return Checked(archive_write_data(FHandle.get(), bytes.data(), bytes.size())); });
    writeData(data);
}

void TTarStreamHelper::WriteArchiveTail() {
    if (FFraming == TFraming::Tar) Checked(archive_write_close(FHandle.get()));
}

std::ptrdiff_t TTarStreamHelper::ReadBlock(archive*, void* helper, const void** block) {
    auto& self = *static_cast<TTarStreamHelper*>(helper);
    *block = self.FBlock.data();
    const auto size = static_cast<std::size_t>(std::exchange(self.FNextRead, std::ssize(self.FBlock)));
    return self.FBarrier.Run<std::ptrdiff_t>(ARCHIVE_FATAL,
                                             [&] { return self.FStream.Read(std::span(self.FBlock).first(size)); });
}

// Never beyond the stream's end: the library then reads on, and finds the stream cut short as reading would. A stream
// that fails skips nothing, and the read that follows reports the failure.
std::int64_t TTarStreamHelper::SkipBlock(archive*, void* helper, std::int64_t request) {
    auto& self = *static_cast<TTarStreamHelper*>(helper);
    return self.FBarrier.Run<std::int64_t>(0, [&] {
        const std::int64_t position = self.FStream.Position();
        const std::int64_t skipped = std::clamp<std::int64_t>(self.FStream.Size() - position, 0, request);
        self.FStream.SetPosition(position + skipped);
        return skipped;
    });
}

std::ptrdiff_t TTarStreamHelper::WriteBlock(archive*, void* helper, const void* block, std::size_t size) {
    auto& self = *static_cast<TTarStreamHelper*>(helper);
    return self.FBarrier.Run<std::ptrdiff_t>(ARCHIVE_FATAL, [&] {
        self.FStream.WriteBuffer({static_cast<const std::byte*>(block), size});
        return size;
    });
}

void TTarStreamHelper::Open(archive* handle, int (*release)(archive*)) {
    if (!handle) throw std::bad_alloc();
    FHandle = {handle, release};
}

std::ptrdiff_t TTarStreamHelper::Checked(std::ptrdiff_t result) {
    if (result >= ARCHIVE_OK) return result;
    FIndex = -1;
    FBarrier.Rethrow();
    throw ETarInvalid();
}

}  // namespace zep
