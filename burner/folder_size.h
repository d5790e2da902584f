// How much of a CD a folder takes.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace zep {

constexpr std::int64_t kMegabyte = 1 << 20;
constexpr int kMostMegabytes = 600;        // more is not burned
constexpr int kNearlyFullMegabytes = 450;  // more gets a warning light

// The bytes of all files below the folder; -1 when it is missing or cannot be read. A subfolder that cannot be
// read counts as empty, as it would not reach the disc either.
std::int64_t FolderSize(TextView folder);

}  // namespace zep
