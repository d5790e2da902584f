#include "engine/extract/item_decoding.h"

#include <array>

#include "engine/base/engine_errors.h"
#include "engine/deflate/inflate.h"
#include "engine/extract/bzip2_streams.h"
#include "engine/extract/lzma_decoder.h"
#include "engine/extract/output_stream.h"
#include "engine/extract/ppmd_decoder.h"
#include "engine/extract/unzip_helper.h"
#include "engine/extract/wavpack_decoder.h"

namespace zep {
namespace {

using enum TZipCompressionMethod;

constexpr unsigned kMethodMask = 0x7F;

void ExtractLegacy(const TZipItem& item, TStream& input, TStream& output) {
    TUnzipHelper helper(input, output);
    helper.CompressionMethod = item.CompressionMethod();
    helper.UnCompressedSize = item.UncompressedSize();
    helper.DictionarySize = item.DictionarySize();
    helper.ShannonFanoTreeCount = item.ShannonFanoTreeCount();
    helper.Execute();
}

void ExtractDeflated(const TZipItem& item, TStream& input, TStream& output) {
    TDeflateHelper helper;
    helper.IncludeOption(TDeflateOption::OptionNoChecksum);  // the output stream sums the bytes
    if (item.CompressionMethod() == cmEnhancedDeflated) helper.IncludeOption(TDeflateOption::OptionDeflate64);
    helper.StreamSize = item.CompressedSize();
    Inflate(input, output, &helper);
}

void ExtractBzip2(const TZipItem& item, TStream& input, TStream& output) {
    TBZDecompressionStream decompressed(input);
    output.CopyFrom(decompressed, item.UncompressedSize());
    output.CopyRestFrom(decompressed);  // the output refuses any surplus
}

void ExtractLzma(const TZipItem& item, TStream& input, TStream& output) {
    constexpr std::size_t kPropertiesSizeOffset = 2;  // behind the version of the writer's SDK
    std::array<std::byte, kPropertiesSizeOffset + sizeof(std::uint16_t)> head;
    input.ReadBuffer(head);
    TBytes properties(LoadLittleEndian<std::uint16_t>(&head[kPropertiesSizeOffset]));
    input.ReadBuffer(properties);
    LzmaDecodeToStream(properties, input, item.UncompressedSize(), output);
}

void Decompress(const TZipItem& item, TStream& input, TStream& output) {
    switch (static_cast<TZipCompressionMethod>(static_cast<unsigned>(item.CompressionMethod()) & kMethodMask)) {
        case cmStored: return output.CopyFrom(input, item.UncompressedSize());
        case cmShrunk:
        case cmReduced1:
        case cmReduced2:
        case cmReduced3:
        case cmReduced4:
        case cmImploded: return ExtractLegacy(item, input, output);
        case cmDeflated:
        case cmEnhancedDeflated: return ExtractDeflated(item, input, output);
        case cmBzip2: return ExtractBzip2(item, input, output);
        case cmLZMA: return ExtractLzma(item, input, output);
        case cmWavPack: return WavPackDecodeToStream(input, output, item.UncompressedSize());
        case cmPPMd: return PpmdDecodeToStream(input, output);
        default: throw EZipInvalidMethod();
    }
}

void ReportBadCRC(TZipArchive& archive, TZipItem& item) {
    if (!archive.OnProcessItemFailure) throw EZipBadCRC();
    archive.OnProcessItemFailure(archive, item, TProcessType::ptExtract, TErrorClass::ecEngine, EZipBadCRC().ErrorCode);
}

}  // namespace

bool DecodeItemData(TZipArchive& archive, TZipItem& item, TStream& input, TStream& output) {
    TUnzipOutputStream checked(output);
    checked.UncompressedSize = item.UncompressedSize();
    checked.OnProgress = archive.OnProgress;

    // Writers put all sorts of data, or none, into an empty item. Its CRC-32 still counts: a size that was
    // damaged to 0 must not empty the user's file.
    if (item.UncompressedSize() > 0) Decompress(item, input, checked);

    if (checked.CRC32() != item.CRC32()) {
        ReportBadCRC(archive, item);
        return false;
    }
    if (checked.BytesWritten() < item.UncompressedSize()) {
        throw EEngineException("Die entpackten Daten sind kürzer als im Archiv angegeben");
    }
    return true;
}

}  // namespace zep
