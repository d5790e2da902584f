#include "engine/extract/lzma_decoder.h"

#include <lzma/LzmaDec.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "platform/scope_exit.h"
#include "platform/text.h"

namespace zep {
namespace {

constexpr std::size_t kBufferSize = 64 << 10;
constexpr std::size_t kDictionarySizeOffset = 1;  // in the properties

ISzAlloc heap = {
    .Alloc = [](void*, std::size_t size) { return std::malloc(size); },
    .Free = [](void*, void* address) { std::free(address); },
};

std::string MessageOf(int result) {
    switch (result) {
        case SZ_ERROR_DATA: return "LZMA Data Error.";
        case SZ_ERROR_MEM: return "LZMA Memory Error.";
        case SZ_ERROR_CRC: return "LZMA CRC Error.";
        case SZ_ERROR_UNSUPPORTED: return "LZMA \"Unsupported\" Error.";
        case SZ_ERROR_PARAM: return "LZMA Parameter Error.";
        case SZ_ERROR_INPUT_EOF: return "LZMA Input EOF Error.";
        case SZ_ERROR_OUTPUT_EOF: return "LZMA Output EOF Error.";
        case SZ_ERROR_READ: return "LZMA Read Error.";
        case SZ_ERROR_WRITE: return "LZMA Write Error.";
        case SZ_ERROR_PROGRESS: return "LZMA Progress Error.";
        case SZ_ERROR_FAIL: return "LZMA \"Fail\" Error.";
        case SZ_ERROR_THREAD: return "LZMA Thread Error.";
        case SZ_ERROR_ARCHIVE: return "LZMA Archive Error.";
        case SZ_ERROR_NO_ARCHIVE: return "LZMA \"No Archive\" Error.";
        default: return Format("Unknown LZMA error (%d)", result);
    }
}

void Check(SRes result) {
    if (result != SZ_OK) throw ELZMAException(result);
}

// No match reaches further back than the output is long, so a larger dictionary would only cost memory.
TBytes WithDictionaryLimit(std::span<const std::byte> properties, std::int64_t outSize) {
    TBytes limited(properties.begin(), properties.end());
    if (limited.size() >= LZMA_PROPS_SIZE && outSize != kUnknownLzmaSize) {
        std::byte* const field = &limited[kDictionarySizeOffset];
        const std::uint32_t size = std::min<std::uint64_t>(LoadLittleEndian<std::uint32_t>(field), outSize);
        StoreLittleEndian(field, size);
    }
    return limited;
}

void Decode(CLzmaDec& decoder, TStream& input, std::int64_t outSize, TStream& output) {
    const bool hasSize = outSize != kUnknownLzmaSize;
    std::array<std::byte, kBufferSize> inBuffer;
    std::array<std::byte, kBufferSize> outBuffer;
    std::span<const std::byte> unread;
    for (std::int64_t remaining = outSize; remaining != 0;) {
        // The decoder is called without input too: it may still hold the rest of a long match.
        if (unread.empty()) unread = std::span(inBuffer).first(input.Read(inBuffer));
        const bool isLastPiece = hasSize && remaining <= std::ssize(outBuffer);
        SizeT consumed = unread.size();
        SizeT produced = isLastPiece ? remaining : outBuffer.size();
        ELzmaStatus status = LZMA_STATUS_NOT_SPECIFIED;
        const SRes result = LzmaDec_DecodeToBuf(&decoder, reinterpret_cast<Byte*>(outBuffer.data()), &produced,
                                                reinterpret_cast<const Byte*>(unread.data()), &consumed,
                                                isLastPiece ? LZMA_FINISH_END : LZMA_FINISH_ANY, &status);
        if (output.Write(std::span(outBuffer).first(produced)) != produced) throw ELZMAException(SZ_ERROR_WRITE);
        Check(result);
        if (consumed == 0 && produced == 0) {
            if (unread.empty() || (!hasSize && status == LZMA_STATUS_FINISHED_WITH_MARK)) return;
            throw ELZMAException(SZ_ERROR_DATA);
        }
        unread = unread.subspan(consumed);
        if (hasSize) remaining -= static_cast<std::int64_t>(produced);
    }
}

}  // namespace

ELZMAException::ELZMAException(int result) : std::runtime_error(MessageOf(result)) {}

void LzmaDecodeToStream(std::span<const std::byte> properties, TStream& input, std::int64_t outSize, TStream& output) {
    const TBytes limited = WithDictionaryLimit(properties, outSize);
    CLzmaDec decoder{};
    const TScopeExit release([&] { LzmaDec_Free(&decoder, &heap); });
    Check(LzmaDec_Allocate(&decoder, reinterpret_cast<const Byte*>(limited.data()), limited.size(), &heap));
    LzmaDec_Init(&decoder);
    Decode(decoder, input, outSize, output);
}

}  // namespace zep
