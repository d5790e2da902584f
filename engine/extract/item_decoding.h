#pragma once

#include "engine/zip/zip_archive.h"
#include "engine/zip/zip_item.h"

namespace zep {

// Decompresses the item's stored bytes by its method, and never writes more than its UncompressedSize.
// False when the CRC-32 is wrong and the archive's failure event has been told; every other failure is raised.
bool DecodeItemData(TZipArchive& archive, TZipItem& item, TStream& input, TStream& output);

}  // namespace zep
