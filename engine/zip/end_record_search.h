// Finding the end of a zip archive's directory, and telling from it what kind of archive a stream holds.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/engine_types.h"
#include "engine/zip/zip_records.h"
#include "platform/stream.h"

namespace zep {

// Gives the end record's position and leaves the stream there; without a record, gives -1 and leaves the stream
// where it was. What merely looks like a record inside the archive's comment is passed over.
std::int64_t FindEndOfCentralDirectory(TStream& stream);

// The locator that goes with the end record at that position.
std::optional<TZip64Locator> FindZip64Locator(TStream& stream, std::int64_t endRecord);

// Both move the stream.
bool StartsWithSpannedSetMarker(TStream& stream);
bool StartsWithExecutable(TStream& stream);

// Both keep the stream's position, and answer atUnknown for what is not theirs or cannot be read.
TArchiveType IsZipStream(TStream& stream);             // atZip or atSpannedZip
TArchiveType IsSelfExtractingStream(TStream& stream);  // atSelfExtZip

}  // namespace zep
