#include "engine/components/archive_type.h"

#include <utility>

#include "engine/tarball/content_tests.h"
#include "engine/zip/zip_archive.h"
#include "platform/file_stream.h"
#include "platform/path.h"

namespace zep {
namespace {

using enum TArchiveType;

constexpr std::pair<TextView, TArchiveType> kExtensions[] = {
    {u".ZIP", atZip},        {u".JAR", atZip}, {u".EXE", atSelfExtZip}, {u".TAR", atTar},        {u".GZ", atGzip},
    {u".TGZ", atGzippedTar}, {u".CAB", atCab}, {u".BZ2", atBzip2},      {u".TBZ", atBzippedTar},
};

TArchiveType TypeByContent(TStream& stream, TArchiveType presumed) {
    switch (presumed) {
        case atZip: return IsZipStream(stream);
        case atSpannedZip: return atSpannedZip;
        case atSelfExtZip: return IsSelfExtractingStream(stream);
        case atTar: return IsTarStream(stream);
        case atGzip:
        case atGzippedTar: return IsGzipStream(stream);
        case atCab: return IsCabStream(stream);
        case atBzip2:
        case atBzippedTar: return IsBzip2Stream(stream);
        default: return DetectArchiveTypeOfStream(stream);
    }
}

}  // namespace

TArchiveType ArchiveTypeOfExtension(TextView fileName) {
    for (const auto& [extension, type] : kExtensions) {
        if (SameText(ExtensionOf(fileName), extension)) return type;
    }
    return atUnknown;
}

TArchiveType DetectArchiveType(TextView fileName, TArchiveType presumed) {
    if (presumed == atUnknown) presumed = ArchiveTypeOfExtension(fileName);
    const auto status = FileStatus(fileName);
    if (!status || status->Size == 0) return presumed;
    TFileStream file(fileName, TFileMode::Read);
    return TypeByContent(file, presumed);
}

TArchiveType DetectArchiveTypeOfStream(TStream& stream) {
    for (const auto test :
         {IsSelfExtractingStream, IsZipStream, IsTarStream, IsGzipStream, IsBzip2Stream, IsCabStream}) {
        if (const TArchiveType type = test(stream); type != atUnknown) return type;
    }
    return atUnknown;
}

}  // namespace zep
