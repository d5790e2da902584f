// Writing an image to a drive, the same way for a real one and for a file.
#pragma once

#include "burner/disc/disc_libraries.h"
#include "burner/disc/progress_channel.h"

namespace zep {

inline std::int64_t BlocksOf(burn_source& image) { return image.get_size(&image) / kBlockSize; }

// Writes an image that libisofs makes as the only track of a closed disc. The drive is grabbed and holds a blank
// disc with room for it. However this ends, the drive has come to rest.
TDiscResult RecordImage(burn_drive* drive, burn_source& image, bool simulate, const TProgressChannel& progress);

}  // namespace zep
