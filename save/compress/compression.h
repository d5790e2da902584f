// Turns the source of one item into the item's data, as the archive's settings ask, and gives the item its method,
// flags, sizes and CRC-32. These describe the bytes that were in fact read, also of a source that changes meanwhile.
//
// The output is a fresh stream, which must be able to shrink: data that deflating made larger is taken back.
// An abort from the archive's progress event raises EUserAbort while storing, and EAbortProgress while deflating.
#pragma once

#include "engine/zip/zip_archive.h"
#include "engine/zip/zip_item.h"
#include "platform/stream.h"

namespace zep {

// The source is the item's DiskFileName, which also gives date and attributes. A folder has no data.
void ZipItemFromFile(TZipArchive& archive, TZipItem& item, TStream& output);

// The item is dated now.
void ZipItemFromStream(TZipArchive& archive, TZipItem& item, TStream& output, TStream& input);

// What the two have in common: the choice of method, and encryption.
void EncodeItemData(TZipArchive& archive, TZipItem& item, TStream& output, TStream& input);

void StoreItemData(TZipArchive& archive, TZipItem& item, TStream& output, TStream& input);
void DeflateItemData(TZipArchive& archive, TZipItem& item, TStream& output, TStream& input);

}  // namespace zep
