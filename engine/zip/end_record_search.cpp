#include "engine/zip/end_record_search.h"

#include <algorithm>
#include <array>
#include <functional>

#include "platform/errors.h"

namespace zep {
namespace {

using enum TArchiveType;

constexpr std::int64_t kNotFound = -1;
constexpr std::int64_t kLargestWindow = 64 << 10;
constexpr std::int64_t kFirstWindow = 512;
constexpr std::uint16_t kDosProgramMark = 0x5A4D;      // "MZ"
constexpr std::uint32_t kElfProgramMark = 0x464C457F;  // 7F "ELF"

// Where the end record has the fields that tell a true one from a false one.
constexpr int kDirectorySizeAt = 12;
constexpr int kDirectoryOffsetAt = 16;
constexpr int kCommentLengthAt = 20;

// Shown each place that begins with a signature; answers true to end the search.
using TVisitor = std::function<bool(std::int64_t position, const std::byte* record)>;

// Visits the records that lie between `floor` and `end`, last one first. The visitor may raise the floor. The first
// window is just one record long, as that is where it usually is.
void SearchBackwards(TStream& stream, std::uint32_t signature, int recordSize, const std::int64_t& floor,
                     std::int64_t end, const TVisitor& visit) {
    TBytes window;
    for (std::int64_t size = recordSize; end - floor >= recordSize;
         size = std::clamp(2 * size, kFirstWindow, kLargestWindow)) {
        const std::int64_t start = std::max(end - size, floor);
        window.resize(end - start);
        stream.SetPosition(start);
        stream.ReadBuffer(window);
        for (std::int64_t at = std::ssize(window) - recordSize; at >= 0; --at) {
            if (LoadLittleEndian<std::uint32_t>(&window[at]) == signature && visit(start + at, &window[at])) return;
        }
        end = start + recordSize - 1;
    }
}

bool AdjoinsItsDirectory(std::int64_t position, const std::byte* record) {
    const std::int64_t size = LoadLittleEndian<std::uint32_t>(record + kDirectorySizeAt);
    return LoadLittleEndian<std::uint32_t>(record + kDirectoryOffsetAt) + size == position;
}

// The last record that fits into the stream wins, unless it lies in the comment of a credible earlier one. A record
// right behind its directory is beyond doubt; zip64 and spanned archives have no such proof, but end with the stream.
std::int64_t LocateEndRecord(TStream& stream) {
    const std::int64_t size = stream.Size();
    std::int64_t found = kNotFound;
    std::int64_t floor = 0;
    const auto consider = [&](std::int64_t position, const std::byte* record) {
        const std::int64_t end = position + kEndRecordSize + LoadLittleEndian<std::uint16_t>(record + kCommentLengthAt);
        if (end > size || end <= found) return false;
        const bool isCertain = AdjoinsItsDirectory(position, record);
        if (found == kNotFound) floor = std::max<std::int64_t>(position - kEndRecordSize - kLongestZipField, 0);
        if (found == kNotFound || isCertain || end == size) found = position;
        return isCertain;
    };
    SearchBackwards(stream, kEndRecordSignature, kEndRecordSize, floor, size, consider);
    return found;
}

std::uint32_t FirstFourBytes(TStream& stream) {
    std::array<std::byte, sizeof(std::uint32_t)> bytes{};
    stream.SetPosition(0);
    stream.Read(bytes);
    return LoadLittleEndian<std::uint32_t>(bytes.data());
}

TArchiveType TypeOfZip(TStream& stream) {
    if (StartsWithSpannedSetMarker(stream)) return atSpannedZip;
    if (FindEndOfCentralDirectory(stream) == kNotFound) return atUnknown;
    TZipDirectoryFileFooter footer;
    footer.LoadFromStream(stream);
    return footer.DiskNumber == 0 ? atZip : atSpannedZip;
}

TArchiveType TypeOfSelfExtractor(TStream& stream) {
    return StartsWithExecutable(stream) && TypeOfZip(stream) == atZip ? atSelfExtZip : atUnknown;
}

TArchiveType RunTypeTest(TStream& stream, TArchiveType (&test)(TStream&)) {
    const std::int64_t position = stream.Position();
    TArchiveType type = atUnknown;
    try {
        type = test(stream);
    } catch (const EReadError&) {
        // What cannot be read is of no type.
    }
    stream.SetPosition(position);
    return type;
}

}  // namespace

std::int64_t FindEndOfCentralDirectory(TStream& stream) {
    const std::int64_t position = stream.Position();
    const std::int64_t found = LocateEndRecord(stream);
    stream.SetPosition(found == kNotFound ? position : found);
    return found;
}

// It belongs right before the end record. One that is far from there would be that of a zip archive among the items.
std::optional<TZip64Locator> FindZip64Locator(TStream& stream, std::int64_t endRecord) {
    std::optional<TZip64Locator> locator;
    const auto load = [&](std::int64_t position, const std::byte*) {
        stream.SetPosition(position);
        locator.emplace().LoadFromStream(stream);
        return true;
    };
    const std::int64_t floor = std::max<std::int64_t>(endRecord - kLargestWindow, 0);
    SearchBackwards(stream, kZip64LocatorSignature, kZip64LocatorSize, floor, endRecord, load);
    return locator;
}

bool StartsWithSpannedSetMarker(TStream& stream) { return FirstFourBytes(stream) == kSpannedSetMarker; }

bool StartsWithExecutable(TStream& stream) {
    const std::uint32_t start = FirstFourBytes(stream);
    return static_cast<std::uint16_t>(start) == kDosProgramMark || start == kElfProgramMark;
}

TArchiveType IsZipStream(TStream& stream) { return RunTypeTest(stream, TypeOfZip); }

TArchiveType IsSelfExtractingStream(TStream& stream) { return RunTypeTest(stream, TypeOfSelfExtractor); }

}  // namespace zep
