// Dials by sound: a telephone that is held to the loudspeaker hears the keys' tones (DTMF, ITU-T Q.23).
// Samples are unsigned 8-bit PCM, one channel, 22050 to the second.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/stream.h"

namespace zep {

// The place of the key A, which is never dialled.
constexpr int kSkippedTone = 3;

// A key's place on the keypad of four rows and four columns, or kSkippedTone for a character that is no key.
int DtmfToneIndex(char character);

// Appends a tone that swells and fades, and the pause behind it; gives the number of samples. An amplitude above 127
// can wrap around.
std::uint32_t WriteDtmfTone(TStream& stream, int rowFrequency, int columnFrequency, std::int32_t amplitude);

// Writes at the start of the stream, and leaves the position where the samples begin.
void WriteWaveHeader(TStream& stream, std::uint32_t sampleCount);

// The image of a WAV file with the tones of the number's keys.
TBytes DtmfWaveImage(std::string_view number, std::int32_t amplitude);

// Returns when the sound has ended. One that cannot be played is not reported.
void PlayDtmfNumber(std::string_view number, std::int32_t amplitude);

}  // namespace zep
