#include "engine/extract/wavpack_decoder.h"

#include <wavpack/wavpack.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/callback_barrier.h"
#include "platform/errors.h"

namespace zep {
namespace {

constexpr std::size_t kErrorTextSize = 80;
constexpr int kOutputBufferSize = 256 << 10;
constexpr std::uint32_t kUnsignedBias = 128;  // samples of one byte are unsigned in a wave file

// Of the header that the library makes.
constexpr std::int64_t kDataOfUnknownLength = 0x7ffff000;  // bytes, where the count of samples was not known
constexpr std::int64_t kLongestPlainData = 0xff000000;     // beyond it the header takes the 64-bit form
constexpr std::uint32_t kLongSizesSize = 28;               // of that form's sizes, for which a junk chunk keeps room
constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kFloatFormat = 3;
constexpr std::uint16_t kExtensibleFormat = 0xfffe;
constexpr std::uint16_t kExtensionSize = 22;
constexpr std::array<std::uint8_t, 14> kSubFormatGuidTail = {0, 0, 0,    0, 0x10, 0,    0x80,
                                                             0, 0, 0xaa, 0, 0x38, 0x9b, 0x71};

[[noreturn]] void Fail(const std::string& reason) {
    throw std::runtime_error("WavPack decompression failed: " + reason);
}

// The input as the library reads it: forward only, since decrypted and spanned data cannot be read otherwise.
class TWavPackReader {
public:
    explicit TWavPackReader(TStream& input) : FInput(input) {}

    WavpackStreamReader64 Operations{
        .read_bytes = [](void* id, void* data, std::int32_t count) { return Of(id).ReadBytes(data, count); },
        .write_bytes = [](void*, void*, std::int32_t) { return 0; },
        .get_pos = [](void* id) { return Of(id).FPosition; },
        .set_pos_abs = [](void*, std::int64_t) { return -1; },
        .set_pos_rel = [](void*, std::int64_t, int) { return -1; },
        .push_back_byte = [](void* id, int value) { return Of(id).PushBackByte(value); },
        .get_length = [](void*) { return std::int64_t{0}; },
        .can_seek = [](void*) { return 0; },
        .truncate_here = nullptr,
        .close = nullptr,
    };
    TCallbackBarrier Barrier;

private:
    static TWavPackReader& Of(void* id) { return *static_cast<TWavPackReader*>(id); }

    std::int32_t ReadBytes(void* data, std::int32_t count);
    int PushBackByte(int value);

    TStream& FInput;
    std::int64_t FPosition = 0;
    std::optional<std::byte> FPushedBack;
};

// The library takes a short count for the end of the data.
std::int32_t TWavPackReader::ReadBytes(void* data, std::int32_t count) {
    return Barrier.Run(0, [&] {
        const std::span<std::byte> buffer(static_cast<std::byte*>(data), count);
        std::size_t filled = 0;
        if (FPushedBack && count > 0) {
            buffer[filled++] = *FPushedBack;
            FPushedBack.reset();
        }
        for (std::size_t piece = 1; piece > 0 && filled < buffer.size(); filled += piece) {
            piece = FInput.Read(buffer.subspan(filled));
        }
        FPosition += static_cast<std::int64_t>(filled);
        return static_cast<std::int32_t>(filled);
    });
}

int TWavPackReader::PushBackByte(int value) {
    return Barrier.Run(EOF, [&] {
        Require(!FPushedBack, "TWavPackReader.PushBackByte: a byte is pending already");
        FPushedBack = static_cast<std::byte>(value);
        --FPosition;
        return value;
    });
}

class TWavPackDecoder {
public:
    explicit TWavPackDecoder(TStream& input);

    // The bytes before the samples. Where the program that packed the samples gave the library no header, the
    // library stored one of its own making, which was no part of the file: `fileSize` then has no room for it beside
    // the samples. A file that was unpacked from such a stream holds that header as its own, and has that room
    // whatever follows its samples: a pad byte or none, and a trailer or none.
    TBytes TakeHeader(std::int64_t fileSize);

    // What the library has met so far of the bytes before or behind the samples.
    TBytes TakeWrapper();

    // The next samples as the file held them, valid until the next call; empty at the end.
    std::span<const std::byte> UnpackSamples();

private:
    std::int64_t SampleBytes() const;
    TBytes HeaderOfTheLibrary(std::int64_t dataSize) const;

    TWavPackReader FReader;
    std::unique_ptr<WavpackContext, decltype(&WavpackCloseFile)> FContext{nullptr, WavpackCloseFile};
    int FChannels = 0;
    int FBytesPerSample = 0;
    std::vector<std::int32_t> FSamples;
};

TWavPackDecoder::TWavPackDecoder(TStream& input) : FReader(input) {
    std::array<char, kErrorTextSize + 1> error{};
    FContext.reset(WavpackOpenFileInputEx64(&FReader.Operations, &FReader, nullptr, error.data(), OPEN_WRAPPER, 0));
    FReader.Barrier.Rethrow();
    if (!FContext) Fail(error.data());

    FChannels = WavpackGetNumChannels(FContext.get());
    FBytesPerSample = WavpackGetBytesPerSample(FContext.get());
    if (FChannels < 1 || FBytesPerSample < 1 || FBytesPerSample > int{sizeof(std::int32_t)}) {
        Fail("invalid sample format");
    }
    FSamples.resize(std::max(kOutputBufferSize / (FChannels * FBytesPerSample), 1) * FChannels);
}

TBytes TWavPackDecoder::TakeHeader(std::int64_t fileSize) {
    TBytes header = TakeWrapper();
    const std::int64_t dataSize = SampleBytes();
    const bool isTheFilesOwn = fileSize >= std::ssize(header) + dataSize;
    if (!header.empty() && !isTheFilesOwn && WavpackGetFileFormat(FContext.get()) == WP_FORMAT_WAV &&
        header == HeaderOfTheLibrary(dataSize)) {
        header.clear();
    }
    return header;
}

// The bytes of all samples, as the header that the library makes counts them.
std::int64_t TWavPackDecoder::SampleBytes() const {
    const std::int64_t frameSize = std::int64_t{FChannels} * FBytesPerSample;
    const std::int64_t samples = WavpackGetNumSamples64(FContext.get());
    return samples < 0 ? kDataOfUnknownLength / frameSize * frameSize : samples * frameSize;
}

// The library's own header: a wave file's chunks up to the samples, in the 64-bit form where they are long, with a
// junk chunk where they are not, and with the extensible format wherever the channels are not plain mono or stereo.
TBytes TWavPackDecoder::HeaderOfTheLibrary(std::int64_t dataSize) const {
    const auto channels = static_cast<std::uint16_t>(FChannels);
    const auto frameSize = static_cast<std::uint16_t>(FChannels * FBytesPerSample);
    const auto bits = static_cast<std::uint16_t>(WavpackGetBitsPerSample(FContext.get()));
    const std::uint32_t rate = WavpackGetSampleRate(FContext.get());
    const auto mask = static_cast<std::uint32_t>(WavpackGetChannelMask(FContext.get()));
    const std::uint16_t format = WavpackGetFloatNormExp(FContext.get()) != 0 ? kFloatFormat : kPcmFormat;
    const bool isExtensible = FChannels > 2 || mask != 5U - FChannels;
    const bool isLong = dataSize > kLongestPlainData;

    TBytes formatChunk;
    AppendLittleEndian(formatChunk, isExtensible ? kExtensibleFormat : format);
    AppendLittleEndian(formatChunk, channels);
    AppendLittleEndian(formatChunk, rate);
    AppendLittleEndian(formatChunk, rate * frameSize);
    AppendLittleEndian(formatChunk, frameSize);
    if (isExtensible) {
        AppendLittleEndian(formatChunk, static_cast<std::uint16_t>(8 * FBytesPerSample));
        AppendLittleEndian(formatChunk, kExtensionSize);
        AppendLittleEndian(formatChunk, bits);
        AppendLittleEndian(formatChunk, mask);
        AppendLittleEndian(formatChunk, format);
        for (const std::uint8_t byte : kSubFormatGuidTail) formatChunk.push_back(std::byte{byte});
    } else {
        AppendLittleEndian(formatChunk, bits);
    }

    TBytes header;
    const auto append = [&](std::span<const std::byte> bytes) {
        header.insert(header.end(), bytes.begin(), bytes.end());
    };
    const auto chunk = [&](std::string_view id, std::uint32_t size) {
        append(AsBytes(id));
        AppendLittleEndian(header, size);
    };
    constexpr std::int64_t kChunkHeaderSize = 8;
    const std::int64_t riffSize = 4 + kChunkHeaderSize + kLongSizesSize + kChunkHeaderSize + std::ssize(formatChunk) +
                                  kChunkHeaderSize + dataSize;
    chunk(isLong ? "RF64" : "RIFF", isLong ? UINT32_MAX : static_cast<std::uint32_t>(riffSize));
    append(AsBytes("WAVE"));
    if (isLong) {
        chunk("ds64", kLongSizesSize);
        AppendLittleEndian(header, riffSize);
        AppendLittleEndian(header, dataSize);
        AppendLittleEndian(header, dataSize / frameSize);
        AppendLittleEndian(header, std::uint32_t{0});  // no table
    } else {
        chunk("junk", kLongSizesSize);
        header.resize(header.size() + kLongSizesSize);
    }
    chunk("fmt ", static_cast<std::uint32_t>(formatChunk.size()));
    append(formatChunk);
    chunk("data", isLong ? UINT32_MAX : static_cast<std::uint32_t>(dataSize));
    return header;
}

TBytes TWavPackDecoder::TakeWrapper() {
    const auto* const data = reinterpret_cast<const std::byte*>(WavpackGetWrapperData(FContext.get()));
    TBytes wrapper(data, data + WavpackGetWrapperBytes(FContext.get()));
    WavpackFreeWrapper(FContext.get());
    return wrapper;
}

std::span<const std::byte> TWavPackDecoder::UnpackSamples() {
    const std::size_t frames = WavpackUnpackSamples(FContext.get(), FSamples.data(), FSamples.size() / FChannels);
    FReader.Barrier.Rethrow();

    // Packed in place: a sample never takes more room than the value it is made from.
    const std::span<std::byte> bytes = std::as_writable_bytes(std::span(FSamples));
    const std::uint32_t bias = FBytesPerSample == 1 ? kUnsignedBias : 0;
    std::size_t size = 0;
    for (const std::uint32_t sample : std::span(FSamples).first(frames * FChannels)) {
        StoreLittleEndian(&bytes[size], sample + bias);
        size += FBytesPerSample;
    }
    return bytes.first(size);
}

// The library reaches each further block of it only when it is asked for more samples.
TBytes ReadTrailer(TWavPackDecoder& decoder) {
    TBytes trailer;
    for (TBytes block = decoder.TakeWrapper(); !block.empty(); block = decoder.TakeWrapper()) {
        trailer.insert(trailer.end(), block.begin(), block.end());
        decoder.UnpackSamples();
    }
    return trailer;
}

}  // namespace

void WavPackDecodeToStream(TStream& input, TStream& output, std::int64_t fileSize) {
    TWavPackDecoder decoder(input);
    const TBytes header = decoder.TakeHeader(fileSize);
    output.WriteBuffer(header);

    std::int64_t sampleBytes = 0;
    for (auto samples = decoder.UnpackSamples(); !samples.empty(); samples = decoder.UnpackSamples()) {
        output.WriteBuffer(samples);
        sampleBytes += std::ssize(samples);
    }

    const TBytes trailer = ReadTrailer(decoder);
    const bool lacksPadByte =
        !header.empty() && sampleBytes % 2 == 1 && std::ssize(header) + sampleBytes + std::ssize(trailer) < fileSize;
    if (lacksPadByte) output.WriteBuffer(std::array<std::byte, 1>{});
    output.WriteBuffer(trailer);
}

}  // namespace zep
