// Turns a zip item into bytes. These are the three helpers that a zip archive needs for reading; `sender` must be a
// TZipArchive and `item` one of its items, or std::bad_cast is raised.
//
// A wrong CRC-32 goes to the archive's failure event and raises nothing; without a handler it is an EZipBadCRC.
#pragma once

#include "engine/archive/archive.h"
#include "platform/stream.h"
#include "platform/text.h"

namespace zep {

// Only a sound item replaces an existing file. A new file is removed again after an exception, and kept after a
// wrong CRC-32 that the failure event was told of. An abort from the progress leaves the archive asInvalid.
void ExtractItemToFile(TArchive& sender, TArchiveItem& item, TextView newName);

// Writes on from the stream's position. No stream is an EBadStream.
void ExtractItemToStream(TArchive& sender, TArchiveItem& item, TStream* outStream);

// Decodes the item into nothing, after a check that its two headers agree (EZipInvalidLFH).
void TestItem(TArchive& sender, TArchiveItem& item);

}  // namespace zep
