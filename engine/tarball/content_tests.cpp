#include "engine/tarball/content_tests.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/base/engine_errors.h"
#include "engine/extract/bzip2_streams.h"
#include "engine/tarball/gzip_streams.h"
#include "engine/tarball/tar_stream_helper.h"

namespace zep {
namespace {

using namespace std::string_view_literals;
using enum TArchiveType;

constexpr std::string_view kGzipStart = "\x1F\x8B\x08";
constexpr std::string_view kBzip2Start = "BZh";
constexpr std::string_view kCabinetStart = "MSCF\0\0\0\0"sv;

// A tar archive without items is nothing but zeros: two blocks at least, and one record at most.
constexpr std::size_t kTarBlockSize = 512;
constexpr std::size_t kSmallestTar = 2 * kTarBlockSize;
constexpr std::size_t kTarRecordSize = 20 * kTarBlockSize;
constexpr std::size_t kSizeAt = 124;  // in a header block, in octal digits
constexpr std::size_t kSizeLength = 12;
constexpr std::size_t kTypeFlagAt = 156;
constexpr char kVolumeLabel = 'V';
constexpr char kPaxGlobalHeader = 'g';

// As much of the first `size` bytes as there is.
std::string StartOf(TStream& stream, std::size_t size) {
    std::string start(std::min<std::int64_t>(stream.Size(), static_cast<std::int64_t>(size)), '\0');
    stream.SetPosition(0);
    stream.ReadBuffer(std::as_writable_bytes(std::span(start)));
    return start;
}

bool StartsWith(TStream& stream, std::string_view start) { return StartOf(stream, start.size()) == start; }

// Whether the library finds an item first, or the end; nothing where it reads no tar. Damage is for loading to report.
std::optional<bool> FindsTarItem(TStream& stream) {
    try {
        return TTarStreamHelper(stream, TFraming::Tar).FindFirstItem();
    } catch (const EEngineException&) {
        return std::nullopt;
    } catch (const EBZip2Error&) {
        return std::nullopt;
    }
}

// The length, with its data, of the header that `rest` begins with, where that header names no file; nothing for any
// other block. The library reads no data after GNU's volume label; a pax global header is followed by its records, in
// as many blocks as its size asks.
std::optional<std::size_t> HeaderWithoutItem(std::string_view rest) {
    if (rest.size() < kTarBlockSize) return std::nullopt;
    if (rest[kTypeFlagAt] == kVolumeLabel) return kTarBlockSize;
    if (rest[kTypeFlagAt] != kPaxGlobalHeader) return std::nullopt;
    std::string_view field = rest.substr(kSizeAt, kSizeLength);
    field.remove_prefix(std::min(field.find_first_not_of(' '), field.size()));
    std::size_t size = 0;
    if (std::from_chars(field.data(), field.data() + field.size(), size, 8).ec != std::errc()) return std::nullopt;
    return kTarBlockSize + (size + kTarBlockSize - 1) / kTarBlockSize * kTarBlockSize;
}

// Of a stream in which the library found the end at once, having checked the checksum of each header on its way:
// GNU tar may head the zeros with a volume label, as a header of its own type or, in pax form, as a record of a global
// header.
bool IsEmptyTar(TStream& stream) {
    const std::string all = StartOf(stream, kTarRecordSize + 1);
    std::string_view zeros = all;
    while (const std::optional<std::size_t> reach = HeaderWithoutItem(zeros)) {
        if (*reach > zeros.size()) return false;
        zeros.remove_prefix(*reach);
    }
    return zeros.size() >= kSmallestTar && all.size() <= kTarRecordSize && zeros.find_first_not_of('\0') == zeros.npos;
}

template <class TTest>
TArchiveType KeepingPosition(TStream& stream, TTest test) {
    const std::int64_t position = stream.Position();
    const TArchiveType type = test();
    stream.SetPosition(position);
    return type;
}

template <class TUnpacker>
TArchiveType CompressedType(TStream& stream, std::string_view start, TArchiveType plain, TArchiveType withTar) {
    return KeepingPosition(stream, [&] {
        if (!StartsWith(stream, start)) return atUnknown;
        stream.SetPosition(0);
        TUnpacker content(stream);
        return FindsTarItem(content).value_or(false) ? withTar : plain;
    });
}

}  // namespace

TArchiveType IsTarStream(TStream& stream) {
    return KeepingPosition(stream, [&] {
        const std::optional<bool> hasItem = FindsTarItem(stream);
        if (!hasItem) return atUnknown;
        return *hasItem || IsEmptyTar(stream) ? atTar : atUnknown;
    });
}

TArchiveType IsGzipStream(TStream& stream) {
    return CompressedType<TGzipReader>(stream, kGzipStart, atGzip, atGzippedTar);
}

TArchiveType IsBzip2Stream(TStream& stream) {
    return CompressedType<TBZDecompressionStream>(stream, kBzip2Start, atBzip2, atBzippedTar);
}

TArchiveType IsCabStream(TStream& stream) {
    return KeepingPosition(stream, [&] { return StartsWith(stream, kCabinetStart) ? atCab : atUnknown; });
}

}  // namespace zep
