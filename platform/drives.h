// The drives as a whole: which there are, their free space, and whether their media can be changed.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/text.h"

namespace zep {

// Those that can be reached, in lower case and in order.
Text DriveLetters();

// The bytes that the user may still write in the folder; nothing when it cannot be reached.
std::optional<std::int64_t> FreeSpace(TextView folder);

// No real drive counts as removable. A test that plays a disk drive puts its own here.
class IRemovableDrives {
public:
    virtual ~IRemovableDrives() = default;
    virtual bool IsRemovable(char16_t letter) = 0;  // letters come in lower case
    virtual void SetLabel(char16_t letter, TextView label) = 0;
};

inline IRemovableDrives* RemovableDrives = nullptr;

bool IsRemovable(char16_t letter);

// Gives 0, or the errno value; only removable media have labels.
int SetVolumeLabel(char16_t letter, TextView label);

}  // namespace zep
