#pragma once

#include <cstddef>
#include <span>

namespace zep {

// Plays the image of a WAV file with 8-bit PCM samples on ALSA's default device, and returns when the sound has
// ended. Gives false, without a word on the terminal, when it cannot be played.
bool PlayWave(std::span<const std::byte> image);

}  // namespace zep
