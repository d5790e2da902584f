#include "engine/components/zip_browser.h"

#include "engine/base/engine_errors.h"
#include "engine/components/archive_type.h"
#include "engine/tarball/compressed_archive.h"

namespace zep {
namespace {

using enum TArchiveType;

std::unique_ptr<TArchive> WithTarSettings(std::unique_ptr<TCompressedArchive> archive, bool isTar, bool autoHandle) {
    archive->IsCompressedTar = isTar;
    archive->TarAutoHandle = autoHandle;
    return archive;
}

// `source` is a file name and a mode, or a stream and a name.
template <class... TSource>
std::unique_ptr<TArchive> MakeArchive(TArchiveType type, bool tarAutoHandle, TSource&&... source) {
    switch (type) {
        case atZip:
        case atSpannedZip:
        case atSelfExtZip: return std::make_unique<TZipArchive>(source...);
        case atTar: return std::make_unique<TTarArchive>(source...);
        case atGzip:
        case atGzippedTar:
            return WithTarSettings(std::make_unique<TGzipArchive>(source...), type == atGzippedTar, tarAutoHandle);
        case atBzip2:
        case atBzippedTar:
            return WithTarSettings(std::make_unique<TBzip2Archive>(source...), type == atBzippedTar, tarAutoHandle);
        default: throw EUnhandledType();
    }
}

}  // namespace

void TCustomZipBrowser::SetFileName(TextView fileName) {
    FFileName = fileName;
    SaveAndFreeArchive();
    if (FileExists(FFileName)) OpenFile(TypeOfFile(), TFileMode::Read);
    DoChange();
}

void TCustomZipBrowser::SetStream(TStream* stream) {
    FFileName.clear();
    SaveAndFreeArchive();
    if (stream) {
        const TArchiveType type = ForceType ? FArchiveType : DetectArchiveTypeOfStream(*stream);
        FArchive = MakeArchive(type, FTarAutoHandle, *stream, TextView());
        InitArchive();
        FArchive->Load();
        FArchiveType = type;
    }
    DoChange();
}

TArchiveType TCustomZipBrowser::TypeOfFile() const { return ForceType ? FArchiveType : DetectArchiveType(FFileName); }

void TCustomZipBrowser::OpenFile(TArchiveType type, TFileMode mode) {
    FArchive = MakeArchive(type, FTarAutoHandle, FFileName, mode);
    if (ZipArchive()) {
        InitArchive();
    } else {
        TBaseBrowser::InitArchive();
    }
    if (mode != TFileMode::Create) FArchive->Load();
    FArchiveType = type;
}

void TCustomZipBrowser::SaveAndFreeArchive() {
    try {
        if (FArchive) FArchive->Save();
    } catch (const std::exception&) {
        // The next archive must open whatever became of this one; whoever cares saves before closing.
    }
    FArchive.reset();
}

void TCustomZipBrowser::InitArchive() {
    TBaseBrowser::InitArchive();
    if (TZipArchive* zip = ZipArchive()) {
        zip->Password = FPassword;
        zip->OnRequestLastDisk = FOnRequestLastDisk;
        zip->OnRequestNthDisk = FOnRequestNthDisk;
    }
}

TZipItem& TCustomZipBrowser::GetZipItem(int index) const {
    auto* item = dynamic_cast<TZipItem*>(&GetItem(index));
    if (!item) throw ENoArchive();
    return *item;
}

std::string TCustomZipBrowser::ZipfileComment() const {
    const TZipArchive* zip = ZipArchive();
    return zip ? zip->ZipfileComment() : std::string();
}

bool TCustomZipBrowser::TarAutoHandle() const {
    const auto* archive = dynamic_cast<const TCompressedArchive*>(FArchive.get());
    return archive && archive->TarAutoHandle;
}

void TCustomZipBrowser::SetTarAutoHandle(bool autoHandle) {
    FTarAutoHandle = autoHandle;
    auto* archive = dynamic_cast<TCompressedArchive*>(FArchive.get());
    if (!archive || archive->TarAutoHandle == autoHandle) return;
    archive->TarAutoHandle = autoHandle;
    InitArchive();
    archive->Load();
    DoChange();
}

void TCustomZipBrowser::SetPassword(std::string_view password) {
    FPassword = password;
    if (TZipArchive* zip = ZipArchive()) zip->Password = FPassword;
}

void TCustomZipBrowser::SetOnRequestLastDisk(TRequestDiskEvent handler) {
    FOnRequestLastDisk = std::move(handler);
    if (TZipArchive* zip = ZipArchive()) zip->OnRequestLastDisk = FOnRequestLastDisk;
}

void TCustomZipBrowser::SetOnRequestNthDisk(TRequestNthDiskEvent handler) {
    FOnRequestNthDisk = std::move(handler);
    if (TZipArchive* zip = ZipArchive()) zip->OnRequestNthDisk = FOnRequestNthDisk;
}

}  // namespace zep
