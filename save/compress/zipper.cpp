#include "save/compress/zipper.h"

#include "engine/base/engine_errors.h"
#include "engine/components/archive_type.h"
#include "save/compress/compression.h"

namespace zep {
namespace {

// Only a zip archive is given these two, and it passes them its own items.
void ZipProc(TArchive& sender, TArchiveItem& item, TStream& outStream) {
    ZipItemFromFile(static_cast<TZipArchive&>(sender), static_cast<TZipItem&>(item), outStream);
}

void ZipFromStreamProc(TArchive& sender, TArchiveItem& item, TStream& outStream, TStream* inStream) {
    if (!inStream) throw EZipNoInsertion();
    ZipItemFromStream(static_cast<TZipArchive&>(sender), static_cast<TZipItem&>(item), outStream, *inStream);
}

}  // namespace

void TCustomZipper::SetFileName(TextView fileName) {
    LeaveArchiveFor(fileName);
    if (!FFileName.empty() && FileExists(FFileName)) {
        OpenFile(TypeOfFile(), TFileMode::Read);
    } else {
        StartArchive();
    }
    DoChange();
}

void TCustomZipper::NewArchive(TextView fileName) {
    LeaveArchiveFor(fileName);
    StartArchive();
    DoChange();
}

void TCustomZipper::DiscardArchive() {
    FArchive.reset();
    SetFileName({});
}

// The name changes only after the save: a failed CloseArchive must be able to try again.
void TCustomZipper::LeaveArchiveFor(TextView fileName) {
    Text name(fileName);  // it may be the archive's own
    if (FArchive) FArchive->Save();
    FArchive.reset();
    FFileName = std::move(name);
}

void TCustomZipper::StartArchive() {
    if (FFileName.empty()) return;
    const TArchiveType type = ForceType ? FArchiveType : ArchiveTypeOfExtension(FFileName);
    if (type == TArchiveType::atSpannedZip || type == TArchiveType::atSelfExtZip) throw EUnhandledType();
    OpenFile(type, TFileMode::Create);
}

void TCustomZipper::AddFiles(TextView fileMask, std::uint32_t searchAttr) { AddFilesEx(fileMask, {}, searchAttr); }

void TCustomZipper::AddFilesEx(TextView fileMask, TextView exclusionMask, std::uint32_t searchAttr) {
    RequireArchive().AddFilesEx(fileMask, exclusionMask, searchAttr);
    DoChange();
}

void TCustomZipper::AddFromStream(TextView newName, TStream* fromStream) {
    TArchive& archive = RequireArchive();
    if (fromStream) fromStream->SetPosition(0);
    archive.AddFromStream(newName, fromStream);
    DoChange();
}

void TCustomZipper::DeleteAt(int index) {
    RequireArchive().DeleteAt(index);
    DoChange();
}

void TCustomZipper::DeleteFiles(TextView fileMask) { DeleteFilesEx(fileMask, {}); }

void TCustomZipper::DeleteFilesEx(TextView fileMask, TextView exclusionMask) {
    RequireArchive().DeleteFilesEx(fileMask, exclusionMask);
    DoChange();
}

void TCustomZipper::DeleteTaggedItems() {
    RequireArchive().DeleteTaggedItems();
    DoChange();
}

void TCustomZipper::FreshenFiles(TextView fileMask) { FreshenFilesEx(fileMask, {}); }

void TCustomZipper::FreshenFilesEx(TextView fileMask, TextView exclusionMask) {
    RequireArchive().FreshenFilesEx(fileMask, exclusionMask);
    DoChange();
}

void TCustomZipper::FreshenTaggedItems() {
    RequireArchive().FreshenTaggedItems();
    DoChange();
}

void TCustomZipper::Move(TArchiveItem& item, TextView newStoredPath) {
    RequireArchive().Move(item, newStoredPath);
    DoChange();
}

void TCustomZipper::Replace(const TArchiveItem& item) {
    RequireArchive().Replace(item);
    DoChange();
}

void TCustomZipper::Save() {
    if (!FArchive) return;
    FArchive->Save();
    DoChange();
}

void TCustomZipper::SetZipfileComment(std::string_view comment) {
    if (!ZipArchive()) throw ENoArchive();
    ZipArchive()->SetZipfileComment(comment);
}

void TCustomZipper::SetAutoSave(bool autoSave) {
    FAutoSave = autoSave;
    if (FArchive) FArchive->AutoSave = autoSave;
}

void TCustomZipper::SetDOSMode(bool dosMode) {
    FDOSMode = dosMode;
    if (FArchive) FArchive->DOSMode = dosMode;
}

void TCustomZipper::SetStoreOptions(TStoreOptions options) {
    FStoreOptions = options;
    if (FArchive) FArchive->StoreOptions = options;
}

void TCustomZipper::SetCompressionMethodToUse(TZipSupportedMethod method) {
    FCompressionMethodToUse = method;
    if (TZipArchive* zip = ZipArchive()) zip->CompressionMethodToUse = method;
}

void TCustomZipper::SetDeflationOption(TZipDeflationOption option) {
    FDeflationOption = option;
    if (TZipArchive* zip = ZipArchive()) zip->DeflationOption = option;
}

void TCustomZipper::SetSpanningThreshold(std::int32_t threshold) {
    FSpanningThreshold = threshold;
    if (FArchive) FArchive->SetSpanningThreshold(threshold);
}

void TCustomZipper::SetOnRequestBlankDisk(TRequestDiskEvent handler) {
    FOnRequestBlankDisk = std::move(handler);
    if (TZipArchive* zip = ZipArchive()) zip->OnRequestBlankDisk = FOnRequestBlankDisk;
}

void TCustomZipper::InitArchive() {
    TCustomZipBrowser::InitArchive();
    if (!FArchive) return;
    FArchive->AutoSave = FAutoSave;
    FArchive->DOSMode = FDOSMode;
    FArchive->StoreOptions = FStoreOptions;
    FArchive->OnArchiveSaveProgress = Dispatcher(&TCustomZipper::DoArchiveSaveProgress);
    FArchive->OnConfirmSave = Dispatcher(&TCustomZipper::DoConfirmSave);
    FArchive->OnSave = Dispatcher(&TCustomZipper::DoSave);

    if (TZipArchive* zip = ZipArchive()) {
        zip->CompressionMethodToUse = FCompressionMethodToUse;
        zip->DeflationOption = FDeflationOption;
        zip->OnRequestBlankDisk = FOnRequestBlankDisk;
        zip->InsertHelper = ZipProc;
        zip->InsertFromStreamHelper = ZipFromStreamProc;
    }
}

void TCustomZipper::ResetMeters() {
    TCustomZipBrowser::ResetMeters();
    FArchiveSaveProgressMeter.Reset();
}

void TCustomZipper::DoArchiveSaveProgress(std::uint8_t progress, bool& abort) {
    abort = false;
    FArchiveSaveProgressMeter.DoProgress(progress);
    if (OnArchiveSaveProgress) OnArchiveSaveProgress(*this, progress, abort);
}

void TCustomZipper::DoConfirmSave(bool& confirm) {
    confirm = true;
    if (OnConfirmSave) OnConfirmSave(*this, confirm);
}

void TCustomZipper::DoSave() {
    if (OnSave) OnSave(*this);
}

}  // namespace zep
