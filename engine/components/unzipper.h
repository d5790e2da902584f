// The component that extracts. Items that fail are reported through OnProcessItemFailure, or dropped without a
// handler, and the loop goes on.
#pragma once

#include "engine/components/zip_browser.h"

namespace zep {

class TCustomUnZipper : public TCustomZipBrowser {
public:
    // A missing file raises EFileNotFound and an empty one EBadStream; the archive that is open then stays open.
    void SetFileName(TextView fileName) override;

    // The archive's operations; without an archive they raise ENoArchive.
    void ExtractAt(int index, TextView newName) { RequireArchive().ExtractAt(index, newName); }
    void ExtractFiles(TextView fileMask) { RequireArchive().ExtractFiles(fileMask); }
    void ExtractFilesEx(TextView fileMask, TextView exclusionMask);
    void ExtractToStream(TextView fileName, TStream* stream) { RequireArchive().ExtractToStream(fileName, stream); }
    void ExtractTaggedItems() { RequireArchive().ExtractTaggedItems(); }
    void TestTaggedItems() { RequireArchive().TestTaggedItems(); }

    TExtractOptions ExtractOptions() const { return FExtractOptions; }
    void SetExtractOptions(TExtractOptions options);
    std::uint8_t PasswordRetries() const { return FPasswordRetries; }
    void SetPasswordRetries(std::uint8_t retries);

    TConfirmOverwriteEvent OnConfirmOverwrite;

    // The answer stays the password for the items that follow.
    TNeedPasswordEvent OnNeedPassword;

protected:
    void InitArchive() override;
    virtual void DoConfirmOverwrite(Text& name, bool& confirm);
    virtual void DoNeedPassword(std::string& newPassword);

private:
    TExtractOptions FExtractOptions = {TExtractOption::eoCreateDirs};
    std::uint8_t FPasswordRetries = 3;
};

class TUnZipper final : public TCustomUnZipper {};

}  // namespace zep
