// The only packaged decoder of this format sits inside libarchive's zip reader. We show that reader an archive of
// one item: a made-up local header, and our input as its data.
#include "engine/extract/ppmd_decoder.h"

#include <archive.h>

#include <array>
#include <memory>
#include <new>

#include "engine/base/engine_errors.h"
#include "engine/zip/zip_records.h"
#include "platform/callback_barrier.h"
#include "platform/memory_stream.h"

namespace zep {
namespace {

constexpr std::size_t kBufferSize = 64 << 10;
constexpr std::uint32_t kEndlessSize = 0xFFFFFFFE;  // the largest that asks for no zip64 field

class TByteSource {
public:
    explicit TByteSource(TStream& input);

    static la_ssize_t Read(archive*, void* source, const void** block) {
        auto& self = *static_cast<TByteSource*>(source);
        return self.Barrier.Run<la_ssize_t>(ARCHIVE_FATAL, [&] { return self.NextBlock(*block); });
    }

    TCallbackBarrier Barrier;
    bool IsExhausted = false;

private:
    la_ssize_t NextBlock(const void*& block);

    TStream& FInput;
    TMemoryStream FHead;
    std::array<std::byte, kBufferSize> FBuffer;
};

TByteSource::TByteSource(TStream& input) : FInput(input) {
    TZipLocalFileHeader header;
    header.SetCompressionMethod(TZipCompressionMethod::cmPPMd);
    header.CompressedSize = kEndlessSize;
    header.FileName = "item";
    header.SaveToStream(FHead);
    FHead.CopyFrom(input, sizeof(std::uint16_t));  // model order, memory size and restore method
    FHead.SetPosition(0);
}

la_ssize_t TByteSource::NextBlock(const void*& block) {
    std::size_t count = FHead.Read(FBuffer);
    if (count == 0) count = FInput.Read(FBuffer);
    IsExhausted = count == 0;
    block = FBuffer.data();
    return static_cast<la_ssize_t>(count);
}

[[noreturn]] void Fail(TByteSource& source, archive* reader) {
    source.Barrier.Rethrow();
    if (source.IsExhausted) throw EArchiveReadError();
    const char* const reason = archive_error_string(reader);
    throw std::runtime_error(Format("Beschädigte PPMd-Daten (%s)", reason != nullptr ? reason : "?"));
}

}  // namespace

void PpmdDecodeToStream(TStream& input, TStream& output) {
    TByteSource source(input);
    const std::unique_ptr<archive, decltype(&archive_read_free)> reader(archive_read_new(), archive_read_free);
    if (!reader) throw std::bad_alloc();
    archive_entry* entry = nullptr;
    if (archive_read_support_format_zip_streamable(reader.get()) != ARCHIVE_OK ||
        archive_read_open(reader.get(), &source, nullptr, TByteSource::Read, nullptr) != ARCHIVE_OK ||
        archive_read_next_header(reader.get(), &entry) != ARCHIVE_OK) {
        Fail(source, reader.get());
    }

    // The last block comes with a complaint about our made-up sizes.
    for (int result = ARCHIVE_OK; result == ARCHIVE_OK;) {
        const void* block = nullptr;
        std::size_t size = 0;
        la_int64_t offset = 0;
        result = archive_read_data_block(reader.get(), &block, &size, &offset);
        source.Barrier.Rethrow();
        if (result < ARCHIVE_WARN && size == 0) Fail(source, reader.get());
        output.WriteBuffer({static_cast<const std::byte*>(block), size});
    }
}

}  // namespace zep
