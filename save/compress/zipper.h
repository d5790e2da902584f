// The component that builds and changes archives. Changes wait for Save, or for the archive to be closed; a zipper
// that is destroyed saves nothing. A new archive has no file until its first save has succeeded.
// Each setter also reaches the archive that is open.
#pragma once

#include "engine/components/zip_browser.h"

namespace zep {

class TCustomZipper : public TCustomZipBrowser {
public:
    // Saves the open archive, which stays open if that fails. Then opens the named one, or starts it if there is no
    // such file. A type that cannot be opened or started raises EUnhandledType.
    void SetFileName(TextView fileName) override;

    // The same, but the archive starts empty in any case, with the type that its extension stands for. A file of that
    // name is not even read; it stays as it is until a save has succeeded, and a save refuses it if it is read-only.
    // A link of that name gives way to the new file.
    void NewArchive(TextView fileName);

    // Closes the archive without saving its pending changes.
    void DiscardArchive();

    // The archive's operations, each followed by OnChange; without an archive they raise ENoArchive.
    void AddFiles(TextView fileMask, std::uint32_t searchAttr);
    void AddFilesEx(TextView fileMask, TextView exclusionMask, std::uint32_t searchAttr);
    void AddFromStream(TextView newName, TStream* fromStream);  // the whole stream, wherever it stands
    void DeleteAt(int index);
    void DeleteFiles(TextView fileMask);
    void DeleteFilesEx(TextView fileMask, TextView exclusionMask);
    void DeleteTaggedItems();
    void FreshenFiles(TextView fileMask);
    void FreshenFilesEx(TextView fileMask, TextView exclusionMask);
    void FreshenTaggedItems();
    void Move(TArchiveItem& item, TextView newStoredPath);
    void Replace(const TArchiveItem& item);

    // Does nothing without an archive.
    void Save();

    // Raises ENoArchive unless a zip archive is open.
    void SetZipfileComment(std::string_view comment) override;

    bool AutoSave() const { return FAutoSave; }
    void SetAutoSave(bool autoSave);
    bool DOSMode() const { return FDOSMode; }
    void SetDOSMode(bool dosMode);
    TStoreOptions StoreOptions() const { return FStoreOptions; }
    void SetStoreOptions(TStoreOptions options);
    TZipSupportedMethod CompressionMethodToUse() const { return FCompressionMethodToUse; }
    void SetCompressionMethodToUse(TZipSupportedMethod method);
    TZipDeflationOption DeflationOption() const { return FDeflationOption; }
    void SetDeflationOption(TZipDeflationOption option);

    // Above 0, a new archive is split into files of this size.
    std::int32_t SpanningThreshold() const { return FSpanningThreshold; }
    void SetSpanningThreshold(std::int32_t threshold);

    IProgressMeter* ArchiveSaveProgressMeter() const { return FArchiveSaveProgressMeter.Get(); }
    void SetArchiveSaveProgressMeter(IProgressMeter* meter) { FArchiveSaveProgressMeter.Set(meter); }

    // Without a handler the archive asks by itself.
    const TRequestDiskEvent& OnRequestBlankDisk() const { return FOnRequestBlankDisk; }
    void SetOnRequestBlankDisk(TRequestDiskEvent handler);

    TArchiveProgressEvent OnArchiveSaveProgress;
    TArchiveConfirmEvent OnConfirmSave;
    TArchiveEvent OnSave;

protected:
    void InitArchive() override;
    void ResetMeters() override;
    virtual void DoConfirmSave(bool& confirm);
    virtual void DoSave();

private:
    void DoArchiveSaveProgress(std::uint8_t progress, bool& abort);
    void LeaveArchiveFor(TextView fileName);
    void StartArchive();

    bool FAutoSave = false;
    bool FDOSMode = false;
    TStoreOptions FStoreOptions = {TStoreOption::soStripDrive, TStoreOption::soRemoveDots};
    TZipSupportedMethod FCompressionMethodToUse = TZipSupportedMethod::smBestMethod;
    TZipDeflationOption FDeflationOption = TZipDeflationOption::doNormal;
    TMeterLink FArchiveSaveProgressMeter;
};

class TZipper final : public TCustomZipper {};

}  // namespace zep
