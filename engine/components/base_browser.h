// The engine as a window sees it: a component that owns one archive at a time, keeps the settings that outlast
// an archive, and passes the archive's events on to meters and handlers with itself as the sender.
// Each setter also reaches the archive that is open.
#pragma once

#include <memory>

#include "engine/archive/archive.h"
#include "engine/components/progress_meter.h"

namespace zep {

class TBaseComponent : public TEventSender {
public:
    static TextView Version() { return u"5.0"; }
};

class TBaseBrowser : public TBaseComponent {
public:
    // Setting the name closes the archive that is open, and opens the named one.
    const Text& FileName() const { return FFileName; }
    virtual void SetFileName(TextView fileName) = 0;
    void OpenArchive(TextView fileName) { SetFileName(fileName); }
    void CloseArchive();

    // For the owner to call when it has made all settings.
    void Loaded() { DoChange(); }

    // Without an archive these answer null, 0, asInvalid and -1.
    TArchive* Archive() const { return FArchive.get(); }
    int Count() const { return FArchive ? FArchive->Count() : 0; }
    TArchiveStatus Status() const { return FArchive ? FArchive->Status : TArchiveStatus::asInvalid; }
    int FindFile(TextView fileName) const { return FArchive ? FArchive->FindFile(fileName) : -1; }
    int FindItem(const TArchiveItem& item) const { return FindFile(item.FileName()); }

    // Without an archive these raise ENoArchive.
    TArchiveItem& GetItem(int index) const { return RequireArchive().ItemList().Items(index); }
    void ClearTags() { RequireArchive().ClearTags(); }
    void TagItems(TextView fileMask) { RequireArchive().TagItems(fileMask); }
    void UnTagItems(TextView fileMask) { RequireArchive().UnTagItems(fileMask); }

    // The type of the last archive opened; with ForceType, the type that the next one is taken for.
    TArchiveType ArchiveType() const { return FArchiveType; }
    void SetArchiveType(TArchiveType type);
    bool ForceType = false;

    IProgressMeter* ArchiveProgressMeter() const { return FArchiveProgressMeter.Get(); }
    void SetArchiveProgressMeter(IProgressMeter* meter) { FArchiveProgressMeter.Set(meter); }
    IProgressMeter* ItemProgressMeter() const { return FItemProgressMeter.Get(); }
    void SetItemProgressMeter(IProgressMeter* meter) { FItemProgressMeter.Set(meter); }

    const Text& BaseDirectory() const { return FBaseDirectory; }
    void SetBaseDirectory(TextView folder);
    const Text& TempDirectory() const { return FTempDirectory; }
    void SetTempDirectory(TextView folder);

    // A name switches logging on, and an empty one off.
    const Text& LogFile() const { return FLogFile; }
    void SetLogFile(TextView logFile);
    bool Logging() const { return FLogging; }
    void SetLogging(bool logging);

    TArchiveProgressEvent OnArchiveProgress;
    TArchiveItemProgressEvent OnArchiveItemProgress;
    TArchiveEvent OnChange;
    TArchiveItemConfirmEvent OnConfirmProcessItem;
    TArchiveEvent OnLoad;
    TArchiveItemFailureEvent OnProcessItemFailure;

    // Goes to the archive as it is, so its sender is the archive.
    const TRequestImageEvent& OnRequestImage() const { return FOnRequestImage; }
    virtual void SetOnRequestImage(TRequestImageEvent handler);

protected:
    TArchive& RequireArchive() const;

    // Copies the settings into a new archive and hooks its events.
    virtual void InitArchive();
    virtual void ResetMeters();

    // A handler for the archive that calls one of our dispatchers, which have no use for the archive as sender.
    template <class TComponent, class... TParameters>
    auto Dispatcher(void (TComponent::*dispatch)(TParameters...)) {
        return [component = static_cast<TComponent*>(this), dispatch](TEventSender&, TParameters... parameters) {
            (component->*dispatch)(parameters...);
        };
    }

    virtual void DoArchiveItemProgress(TArchiveItem* item, std::uint8_t progress, bool& abort);
    virtual void DoArchiveProgress(std::uint8_t progress, bool& abort);
    virtual void DoChange();
    virtual void DoConfirmProcessItem(TArchiveItem& item, TProcessType processType, bool& confirm);
    virtual void DoLoad();
    virtual void DoProcessItemFailure(TArchiveItem& item, TProcessType processType, TErrorClass errorClass,
                                      int errorCode);

    std::unique_ptr<TArchive> FArchive;
    Text FFileName;
    TArchiveType FArchiveType = TArchiveType::atUnknown;
    std::int32_t FSpanningThreshold = 0;

private:
    TMeterLink FArchiveProgressMeter;
    TMeterLink FItemProgressMeter;
    Text FBaseDirectory;
    Text FTempDirectory;
    Text FLogFile;
    bool FLogging = false;
    TRequestImageEvent FOnRequestImage;
};

}  // namespace zep
