#include "engine/extract/item_data.h"

#include <utility>

#include "engine/base/engine_errors.h"
#include "engine/extract/subset_stream.h"
#include "engine/zip/decrypt_stream.h"

namespace zep {
namespace {

constexpr int kHighestVersion = 63;

// False when the user gives up.
bool AskPassword(TZipArchive& archive) {
    if (!archive.OnNeedPassword) return true;
    std::string answer = archive.Password;
    archive.OnNeedPassword(archive, answer);
    if (answer.empty()) return false;
    archive.Password = std::move(answer);
    return true;
}

// Gives the number of answers that it has used up.
int EnsurePassword(TZipArchive& archive) {
    if (!archive.Password.empty()) return 0;
    AskPassword(archive);
    if (archive.Password.empty()) throw EZipInvalidPassword();
    return 1;
}

std::unique_ptr<TStream> Decrypt(TZipArchive& archive, std::unique_ptr<TStream> stored, std::uint32_t checkValue) {
    int tries = EnsurePassword(archive);
    for (;;) {
        auto decrypted = std::make_unique<TDfDecryptStream>(*stored, checkValue, archive.Password);
        if (decrypted->IsValid()) {
            decrypted->OwnStream(std::move(stored));
            return decrypted;
        }
        if (++tries > archive.PasswordRetries) throw EZipInvalidPassword();
        if (!AskPassword(archive)) throw EUserAbort();
    }
}

}  // namespace

TZipLocalFileHeader ReadLocalHeader(TZipArchive& archive, const TZipItem& item) {
    if (!item.IsInArchive) throw EFileNotFound();  // it would pass for an empty file
    if ((item.VersionNeededToExtract() & 0xFF) > kHighestVersion) throw EZipVersion();
    archive.SeekTo(item.DiskNumberStart(), item.RelativeOffset());
    TZipLocalFileHeader header;
    header.LoadFromStream(archive.Stream());
    return header;
}

std::unique_ptr<TStream> OpenItemDataStream(TZipArchive& archive, const TZipItem& item) {
    const TZipLocalFileHeader local = ReadLocalHeader(archive, item);
    TUnzipSubsetStream::TRewind rewind;
    if (archive.Spanned()) rewind = [&archive, &item] { ReadLocalHeader(archive, item); };
    auto stored = std::make_unique<TUnzipSubsetStream>(archive.Stream(), item.CompressedSize(), std::move(rewind));
    if (!item.IsEncrypted()) return stored;

    const std::uint32_t checkValue = IsStreamed(local) ? CheckValueOfTime(local.LastModFileTime) : item.CRC32();
    return Decrypt(archive, std::move(stored), checkValue);
}

}  // namespace zep
