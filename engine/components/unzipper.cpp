#include "engine/components/unzipper.h"

#include "engine/base/engine_errors.h"
#include "engine/base/file_info.h"
#include "engine/extract/extraction.h"

namespace zep {

void TCustomUnZipper::SetFileName(TextView fileName) {
    if (!fileName.empty()) {
        if (!FileExists(fileName)) throw EFileNotFound();
        if (FileSizeOf(fileName) <= 0) throw EBadStream();
    }
    TCustomZipBrowser::SetFileName(fileName);
}

void TCustomUnZipper::ExtractFilesEx(TextView fileMask, TextView exclusionMask) {
    RequireArchive().ExtractFilesEx(fileMask, exclusionMask);
}

void TCustomUnZipper::SetExtractOptions(TExtractOptions options) {
    FExtractOptions = options;
    if (FArchive) FArchive->ExtractOptions = options;
}

void TCustomUnZipper::SetPasswordRetries(std::uint8_t retries) {
    FPasswordRetries = retries;
    if (TZipArchive* zip = ZipArchive()) zip->PasswordRetries = retries;
}

void TCustomUnZipper::InitArchive() {
    TCustomZipBrowser::InitArchive();
    if (!FArchive) return;
    FArchive->ExtractOptions = FExtractOptions;
    FArchive->OnConfirmOverwrite = [this](Text& name, bool& confirm) { DoConfirmOverwrite(name, confirm); };

    if (TZipArchive* zip = ZipArchive()) {
        zip->PasswordRetries = FPasswordRetries;
        zip->OnNeedPassword = Dispatcher(&TCustomUnZipper::DoNeedPassword);
        zip->ExtractHelper = ExtractItemToFile;
        zip->ExtractToStreamHelper = ExtractItemToStream;
        zip->TestHelper = TestItem;
    }
}

void TCustomUnZipper::DoConfirmOverwrite(Text& name, bool& confirm) {
    confirm = true;
    if (OnConfirmOverwrite) OnConfirmOverwrite(name, confirm);
}

void TCustomUnZipper::DoNeedPassword(std::string& newPassword) {
    if (!OnNeedPassword) return;
    OnNeedPassword(*this, newPassword);
    SetPassword(newPassword);
}

}  // namespace zep
