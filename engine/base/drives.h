// What a set that spans several disks needs to know about the drive that a path lies on.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace zep {

// A native path lies on drive z.
char16_t DriveLetterOf(TextView path);

bool IsRemovableDrive(TextView path);

// The free bytes in the folder part of the path, or -1 when that cannot be reached.
std::int64_t FreeSpaceOf(TextView path);

// Gives 0, or the errno value.
int WriteVolumeLabel(TextView label, char16_t driveLetter);

// Labels a disk of a set, as far as the drive allows it.
void WriteSpanLabel(char16_t driveLetter, int diskNumber);

}  // namespace zep
