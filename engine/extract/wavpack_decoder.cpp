#include "engine/extract/wavpack_decoder.h"

#include <wavpack/wavpack.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/callback_barrier.h"
#include "platform/errors.h"

namespace zep {
namespace {

constexpr std::size_t kErrorTextSize = 80;
constexpr int kOutputBufferSize = 256 << 10;
constexpr std::uint32_t kUnsignedBias = 128;  // samples of one byte are unsigned in a wave file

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

    // What the library has met so far of the bytes before or behind the samples.
    TBytes TakeWrapper();

    // The next samples as the file held them, valid until the next call; empty at the end.
    std::span<const std::byte> UnpackSamples();

private:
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
    const TBytes header = decoder.TakeWrapper();
    output.WriteBuffer(header);

    std::int64_t sampleBytes = 0;
    for (auto samples = decoder.UnpackSamples(); !samples.empty(); samples = decoder.UnpackSamples()) {
        output.WriteBuffer(samples);
        sampleBytes += std::ssize(samples);
    }

    const TBytes trailer = ReadTrailer(decoder);
    const bool lacksPadByte = sampleBytes % 2 == 1 && std::ssize(header) + sampleBytes + std::ssize(trailer) < fileSize;
    if (lacksPadByte) output.WriteBuffer(std::array<std::byte, 1>{});
    output.WriteBuffer(trailer);
}

}  // namespace zep
