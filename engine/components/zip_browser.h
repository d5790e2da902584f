// The browser that opens archives: it picks the archive's class by type, and adds what only zip archives know.
#pragma once

#include <string>

#include "engine/components/base_browser.h"
#include "engine/zip/zip_archive.h"

namespace zep {

class TCustomZipBrowser : public TBaseBrowser {
public:
    // Both first save the open archive, as far as that works, and free it. A name that no file has opens nothing;
    // a type that has no class raises EUnhandledType. An archive that fails to load stays open as far as it got.
    void SetFileName(TextView fileName) override;
    void SetStream(TStream* stream);
    TStream* Stream() const { return FArchive ? &FArchive->Stream() : nullptr; }

    // Null unless a zip archive is open.
    TZipArchive* ZipArchive() const { return dynamic_cast<TZipArchive*>(FArchive.get()); }

    // Raises ENoArchive unless a zip archive is open.
    virtual TZipItem& GetZipItem(int index) const;

    std::string ZipfileComment() const;

    // A browser changes no archive.
    virtual void SetZipfileComment(std::string_view /*comment*/) {}

    // Whether a compressed tar archive shows the items inside, and not the tar file as its one item.
    bool TarAutoHandle() const;
    void SetTarAutoHandle(bool autoHandle);

    const std::string& Password() const { return FPassword; }
    void SetPassword(std::string_view password);

    // Without a handler the archive asks by itself.
    const TRequestDiskEvent& OnRequestLastDisk() const { return FOnRequestLastDisk; }
    void SetOnRequestLastDisk(TRequestDiskEvent handler);
    const TRequestNthDiskEvent& OnRequestNthDisk() const { return FOnRequestNthDisk; }
    void SetOnRequestNthDisk(TRequestNthDiskEvent handler);

protected:
    void InitArchive() override;

    TArchiveType TypeOfFile() const;

    // Opens FileName as that type and loads it, or, with TFileMode::Create, starts a new archive for it.
    // Only a zip archive gets the wiring of derived components.
    void OpenFile(TArchiveType type, TFileMode mode);

    TRequestDiskEvent FOnRequestBlankDisk;

private:
    void SaveAndFreeArchive();

    std::string FPassword;
    TRequestDiskEvent FOnRequestLastDisk;
    TRequestNthDiskEvent FOnRequestNthDisk;
    bool FTarAutoHandle = false;
};

}  // namespace zep
