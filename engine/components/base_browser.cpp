#include "engine/components/base_browser.h"

#include "engine/base/engine_errors.h"

namespace zep {

void TBaseBrowser::CloseArchive() {
    if (!FFileName.empty()) SetFileName({});
}

TArchive& TBaseBrowser::RequireArchive() const {
    if (!FArchive) throw ENoArchive();
    return *FArchive;
}

void TBaseBrowser::SetArchiveType(TArchiveType type) {
    if (FArchive && FArchive->Status == TArchiveStatus::asInvalid) throw EArchiveBusy();
    FArchiveType = type;
}

void TBaseBrowser::SetBaseDirectory(TextView folder) {
    if (FArchive) FArchive->SetBaseDirectory(folder);
    FBaseDirectory = FArchive ? FArchive->BaseDirectory() : Text(folder);
}

void TBaseBrowser::SetTempDirectory(TextView folder) {
    FTempDirectory = folder;
    if (FArchive) FArchive->TempDirectory = FTempDirectory;
}

void TBaseBrowser::SetLogFile(TextView logFile) {
    FLogFile = logFile;
    if (FArchive) FArchive->LogFile = FLogFile;
    SetLogging(!FLogFile.empty());
}

void TBaseBrowser::SetLogging(bool logging) {
    FLogging = logging;
    if (FArchive) FArchive->SetLogging(logging);
}

void TBaseBrowser::SetOnRequestImage(TRequestImageEvent handler) {
    FOnRequestImage = std::move(handler);
    if (FArchive) FArchive->OnRequestImage = FOnRequestImage;
}

void TBaseBrowser::InitArchive() {
    ResetMeters();
    if (!FArchive) return;

    TArchive& archive = *FArchive;
    archive.SetSpanningThreshold(FSpanningThreshold);
    archive.LogFile = FLogFile;
    archive.SetLogging(FLogging);
    archive.TempDirectory = FTempDirectory;
    SetBaseDirectory(FBaseDirectory);

    archive.OnArchiveProgress = Dispatcher(&TBaseBrowser::DoArchiveProgress);
    archive.OnArchiveItemProgress = Dispatcher(&TBaseBrowser::DoArchiveItemProgress);
    archive.OnConfirmProcessItem = Dispatcher(&TBaseBrowser::DoConfirmProcessItem);
    archive.OnLoad = Dispatcher(&TBaseBrowser::DoLoad);
    archive.OnProcessItemFailure = Dispatcher(&TBaseBrowser::DoProcessItemFailure);
    archive.OnRequestImage = FOnRequestImage;
}

void TBaseBrowser::ResetMeters() {
    FArchiveProgressMeter.Reset();
    FItemProgressMeter.Reset();
}

void TBaseBrowser::DoArchiveItemProgress(TArchiveItem* item, std::uint8_t progress, bool& abort) {
    abort = false;
    FItemProgressMeter.DoProgress(progress);
    if (OnArchiveItemProgress) OnArchiveItemProgress(*this, item, progress, abort);
}

void TBaseBrowser::DoArchiveProgress(std::uint8_t progress, bool& abort) {
    abort = false;
    FArchiveProgressMeter.DoProgress(progress);
    if (OnArchiveProgress) OnArchiveProgress(*this, progress, abort);
}

void TBaseBrowser::DoChange() {
    if (OnChange) OnChange(*this);
}

void TBaseBrowser::DoConfirmProcessItem(TArchiveItem& item, TProcessType processType, bool& confirm) {
    confirm = true;
    FItemProgressMeter.Reset();
    if (OnConfirmProcessItem) OnConfirmProcessItem(*this, item, processType, confirm);
}

void TBaseBrowser::DoLoad() {
    if (OnLoad) OnLoad(*this);
}

void TBaseBrowser::DoProcessItemFailure(TArchiveItem& item, TProcessType processType, TErrorClass errorClass,
                                        int errorCode) {
    if (OnProcessItemFailure) OnProcessItemFailure(*this, item, processType, errorClass, errorCode);
}

}  // namespace zep
