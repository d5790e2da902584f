#include "library/telephony/tone_dialling.h"

#include <cmath>
#include <numbers>

#include "platform/memory_stream.h"
#include "platform/sound/sound.h"

namespace zep {
namespace {

constexpr std::uint32_t kSamplesPerSecond = 22050;
constexpr std::uint32_t kToneSamples = 150 * kSamplesPerSecond / 1000;
constexpr std::uint32_t kPauseSamples = 40 * kSamplesPerSecond / 1000;
constexpr std::uint8_t kSilence = 128;

constexpr int kColumns = 4;
constexpr int kRowFrequencies[] = {697, 770, 852, 941};
constexpr int kColumnFrequencies[kColumns] = {1209, 1336, 1477, 1633};
constexpr std::string_view kKeypad = "123 456 789 *0# ";  // blanks for the keys A to D
static_assert(kKeypad.find(' ') == kSkippedTone);

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kBitsPerSample = 8;
constexpr std::uint16_t kBlockAlign = kChannels * kBitsPerSample / 8;
constexpr std::uint16_t kExtraFormatBytes = 0;
constexpr std::uint32_t kFormatSize = 18;
constexpr std::uint32_t kFactSize = 4;
constexpr std::uint32_t kRiffSizeWithoutSamples = 50;

template <std::integral... TNumbers>
void WriteFields(TStream& stream, std::string_view tag, TNumbers... numbers) {
    TBytes bytes;
    (AppendLittleEndian(bytes, numbers), ...);
    stream.WriteBuffer(AsBytes(tag));
    stream.WriteBuffer(bytes);
}

}  // namespace

int DtmfToneIndex(char character) {
    const std::size_t index = kKeypad.find(character);
    return index == std::string_view::npos ? kSkippedTone : static_cast<int>(index);
}

std::uint32_t WriteDtmfTone(TStream& stream, int rowFrequency, int columnFrequency, std::int32_t amplitude) {
    using std::numbers::pi;
    TBytes samples(kToneSamples + kPauseSamples, std::byte{kSilence});
    for (std::uint32_t i = 0; i < kToneSamples; ++i) {
        const double time = static_cast<double>(i) / kSamplesPerSecond;
        const long long envelope = std::llrint(std::sin(pi / kToneSamples * i) * amplitude);
        const long long eachTone = envelope / 2;
        const double wave = std::sin(2 * pi * rowFrequency * time) + std::sin(2 * pi * columnFrequency * time);
        const auto value = static_cast<long long>(wave * static_cast<double>(eachTone));
        samples[i] = static_cast<std::byte>(value + kSilence);
    }
    stream.WriteBuffer(samples);
    return kToneSamples + kPauseSamples;
}

void WriteWaveHeader(TStream& stream, std::uint32_t sampleCount) {
    stream.SetPosition(0);
    WriteFields(stream, "RIFF", kRiffSizeWithoutSamples + sampleCount);
    WriteFields(stream, "WAVEfmt ", kFormatSize, kPcm, kChannels, kSamplesPerSecond, kSamplesPerSecond * kBlockAlign,
                kBlockAlign, kBitsPerSample, kExtraFormatBytes);
    WriteFields(stream, "fact", kFactSize, sampleCount);
    WriteFields(stream, "data", sampleCount);
}

TBytes DtmfWaveImage(std::string_view number, std::int32_t amplitude) {
    TMemoryStream image;
    WriteWaveHeader(image, 0);
    std::uint32_t sampleCount = 0;
    for (const char character : number) {
        const int key = DtmfToneIndex(character);
        if (key == kSkippedTone) continue;
        sampleCount +=
            WriteDtmfTone(image, kRowFrequencies[key / kColumns], kColumnFrequencies[key % kColumns], amplitude);
    }
    WriteWaveHeader(image, sampleCount);
    return image.Bytes();
}

void PlayDtmfNumber(std::string_view number, std::int32_t amplitude) { PlayWave(DtmfWaveImage(number, amplitude)); }

}  // namespace zep
