#include "save/compress/compression.h"

#include <array>
#include <cmath>

#include "engine/base/crc32.h"
#include "engine/base/engine_errors.h"
#include "engine/base/file_info.h"
#include "engine/base/percentage.h"
#include "engine/deflate/deflate.h"
#include "platform/errors.h"
#include "platform/memory_stream.h"
#include "platform/native_path.h"
#include "save/compress/encrypt_stream.h"

namespace zep {
namespace {

constexpr std::size_t kStorePieceSize = 8192;

struct TPreset {
    char Letter;
    std::uint16_t Flags;
};

TPreset PresetFor(TZipDeflationOption option) {
    switch (option) {
        case TZipDeflationOption::doNormal: return {'n', 0};
        case TZipDeflationOption::doMaximum: return {'x', kFlagDeflatedMaximum};
        case TZipDeflationOption::doFast: return {'f', kFlagDeflatedFast};
        case TZipDeflationOption::doSuperFast: return {'s', kFlagDeflatedMaximum | kFlagDeflatedFast};
        default: return {'0', 0};
    }
}

// Halves go to the even number.
std::uint8_t NearestPercentage(std::int64_t done, std::int64_t total) {
    if (done >= total) return kAllDone;
    return std::lrint(static_cast<double>(done) * kAllDone / static_cast<double>(total));
}

// Opening comes first: an open file tells its facts without its name being looked up once more.
std::unique_ptr<TStream> OpenSource(const TZipArchive& archive, TextView path, TFileInfoRec& info) {
    const TCurrentFolderScope base(IsAbsolutePath(path) ? TextView() : archive.BaseDirectory());
    try {
        auto file = std::make_unique<TFileStream>(path, TFileMode::Read);
        info = FileInfoOf(file->Status());
        return file;
    } catch (const EFOpenError&) {
        if (!ReadFileInfo(path, info)) throw EFileNotFound();
        if ((info.Attr & kAttrFolder) == 0) throw;
        return std::make_unique<TMemoryStream>();
    }
}

// Writes the item's data by one method, encrypted if there is a password. Gives its size before encryption.
std::int64_t WriteData(decltype(StoreItemData) method, TZipArchive& archive, TZipItem& item, TStream& output,
                       TStream& input) {
    if (archive.Password.empty()) {
        method(archive, item, output, input);
        return output.Size();
    }
    TDfEncryptStream encrypted(output, CheckValueOfTime(item.LastModFileTime()), archive.Password);
    method(archive, item, encrypted, input);
    return output.Size() - std::ssize(TZipEncryptHeader());
}

}  // namespace

void ZipItemFromFile(TZipArchive& archive, TZipItem& item, TStream& output) {
    TFileInfoRec info;
    const std::unique_ptr<TStream> source = OpenSource(archive, item.DiskFileName, info);
    item.SetExternalFileAttributes(info.Attr);
    item.SetLastModTimeAsDateTime(info.Time);
    EncodeItemData(archive, item, output, *source);
}

void ZipItemFromStream(TZipArchive& archive, TZipItem& item, TStream& output, TStream& input) {
    item.SetExternalFileAttributes(0);
    item.SetLastModTimeAsDateTime(DateTimeOf(LocalTimeNow()));
    EncodeItemData(archive, item, output, input);
}

void EncodeItemData(TZipArchive& archive, TZipItem& item, TStream& output, TStream& input) {
    using enum TZipSupportedMethod;
    const std::int64_t start = input.Position();
    item.SetUncompressedSize(input.Size());
    item.SetGeneralPurposeBitFlag(item.GeneralPurposeBitFlag() & kFlagUtf8);

    const TZipSupportedMethod method = item.UncompressedSize() == 0 ? smStored : archive.CompressionMethodToUse;
    const std::int64_t size =
        WriteData(method == smStored ? StoreItemData : DeflateItemData, archive, item, output, input);
    if (method == smBestMethod && size > item.UncompressedSize()) {
        input.SetPosition(start);
        output.SetSize(0);
        WriteData(StoreItemData, archive, item, output, input);
    }

    item.SetCompressedSize(output.Size());
    item.SetInternalFileAttributes(0);
    if (!archive.Password.empty()) {
        item.SetGeneralPurposeBitFlag(item.GeneralPurposeBitFlag() | kFlagEncrypted | kFlagDataDescriptor);
    }
}

void StoreItemData(TZipArchive& archive, TZipItem& item, TStream& output, TStream& input) {
    item.SetCompressionMethod(TZipCompressionMethod::cmStored);
    std::uint8_t reported = 0;
    bool abort = false;
    const auto report = [&](std::uint8_t progress) {
        if (archive.OnProgress && progress != reported) archive.OnProgress(progress, abort);
        reported = progress;
    };

    const std::int64_t expected = input.Size();
    std::int64_t done = 0;
    std::uint32_t crc = kCRCStart;
    std::array<std::byte, kStorePieceSize> buffer;
    while (!abort) {
        const auto piece = std::span(buffer).first(input.Read(buffer));
        if (piece.empty()) break;
        done += std::ssize(piece);
        report(NearestPercentage(done, expected));
        UpdateCRC(crc, piece);
        output.WriteBuffer(piece);
    }
    item.SetCRC32(~crc);
    item.SetUncompressedSize(done);

    const bool brokenOff = abort;  // the last report presets the answer anew
    report(kAllDone);
    if (brokenOff || abort) throw EUserAbort();
}

void DeflateItemData(TZipArchive& archive, TZipItem& item, TStream& output, TStream& input) {
    const TPreset preset = PresetFor(archive.DeflationOption);
    item.SetCompressionMethod(TZipCompressionMethod::cmDeflated);
    item.SetGeneralPurposeBitFlag(item.GeneralPurposeBitFlag() | preset.Flags);

    TDeflateHelper settings;
    settings.StreamSize = input.Size();
    settings.SetPKZipOption('0');  // a preset builds on the one before it
    settings.SetPKZipOption(preset.Letter);
    settings.OnProgressStep = [&](int percentDone) { archive.DoInflateProgress(percentDone); };
    item.SetCRC32(Deflate(input, output, &settings));
    item.SetUncompressedSize(settings.NormalSize);
}

}  // namespace zep
