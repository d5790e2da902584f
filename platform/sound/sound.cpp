#include "platform/sound/sound.h"

// The header declares snd_lib_error_set_local outside its own block of C linkage.
extern "C" {
#include <alsa/asoundlib.h>
}

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "platform/bytes.h"
#include "platform/scope_exit.h"

namespace zep {
namespace {

constexpr std::size_t kRiffHeaderSize = 12;
constexpr std::size_t kChunkNameSize = 4;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr unsigned kLatencyMicroseconds = 200'000;

// The start of the chunk "fmt ".
struct TWaveFormat {
    std::uint16_t Encoding;
    std::uint16_t Channels;
    std::uint32_t SamplesPerSecond;
    std::uint32_t BytesPerSecond;
    std::uint16_t BlockAlign;
    std::uint16_t BitsPerSample;

    bool IsPlayable() const { return Encoding == 1 && BitsPerSample == 8 && Channels > 0; }
};

// The content of the first chunk of that name; empty when there is none.
std::span<const std::byte> FindChunk(std::span<const std::byte> image, std::string_view name) {
    for (std::size_t at = kRiffHeaderSize; at + kChunkHeaderSize <= image.size();) {
        const std::size_t size = LoadLittleEndian<std::uint32_t>(&image[at + kChunkNameSize]);
        const std::span<const std::byte> rest = image.subspan(at + kChunkHeaderSize);
        if (AsChars(image.subspan(at, kChunkNameSize)) == name) return rest.first(std::min(size, rest.size()));
        at += kChunkHeaderSize + size + size % 2;
    }
    return {};
}

bool WriteSamples(snd_pcm_t* device, std::span<const std::byte> samples, std::size_t frameSize) {
    while (samples.size() >= frameSize) {
        const snd_pcm_sframes_t written = snd_pcm_writei(device, samples.data(), samples.size() / frameSize);
        if (written >= 0) {
            samples = samples.subspan(written * frameSize);
        } else if (snd_pcm_recover(device, static_cast<int>(written), /*silent=*/1) != 0) {
            return false;
        }
    }
    return snd_pcm_drain(device) == 0;
}

}  // namespace

bool PlayWave(std::span<const std::byte> image) {
    const std::span<const std::byte> formatChunk = FindChunk(image, "fmt ");
    TWaveFormat format{};
    if (formatChunk.size() >= sizeof format) std::memcpy(&format, formatChunk.data(), sizeof format);
    if (!format.IsPlayable()) return false;

    const auto hostsHandler = snd_lib_error_set_local([](const char*, int, const char*, int, const char*, va_list) {});
    const TScopeExit restore([&] { snd_lib_error_set_local(hostsHandler); });

    // Opened without waiting, or a device that another program holds would hold us too.
    snd_pcm_t* device = nullptr;
    if (snd_pcm_open(&device, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) != 0) return false;
    const TScopeExit close([&] { snd_pcm_close(device); });
    return snd_pcm_nonblock(device, 0) == 0 &&
           snd_pcm_set_params(device, SND_PCM_FORMAT_U8, SND_PCM_ACCESS_RW_INTERLEAVED, format.Channels,
                              format.SamplesPerSecond, /*soft_resample=*/1, kLatencyMicroseconds) == 0 &&
           WriteSamples(device, FindChunk(image, "data"), format.Channels);
}

}  // namespace zep
