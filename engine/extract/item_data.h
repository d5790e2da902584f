// Finds an item's stored bytes in the archive, and asks for the password when they are encrypted.
#pragma once

#include <memory>

#include "engine/zip/zip_archive.h"
#include "engine/zip/zip_item.h"

namespace zep {

// The header was written before the item's CRC-32 and sizes were known; they follow the data. Any method may do so.
inline bool IsStreamed(const TZipLocalFileHeader& header) {
    return (header.GeneralPurposeBitFlag & kFlagDataDescriptor) != 0;
}

// Leaves the archive's stream on the first stored byte. An item from a later version of the format than 6.3 is an
// EZipVersion, and one that has been added but not saved an EFileNotFound.
TZipLocalFileHeader ReadLocalHeader(TZipArchive& archive, const TZipItem& item);

// The stored bytes, decrypted. Nothing else may move the archive's stream while they are being read.
//
// The archive's password is tried first, then up to PasswordRetries answers of OnNeedPassword. An empty answer
// after a failed attempt is an EUserAbort; no password at all, or no right one, is an EZipInvalidPassword.
std::unique_ptr<TStream> OpenItemDataStream(TZipArchive& archive, const TZipItem& item);

}  // namespace zep
