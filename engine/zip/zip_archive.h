// A zip archive: plain, zip64, behind an executable stub, or a set of images. It reads and writes the records, but
// neither compresses nor decompresses: that is the work of five helpers, which the components set.
//
// Saving writes the whole archive anew, beside the old one. Unless it succeeds, the file stays as it was, or goes on
// not existing, and the items keep their places and their pending changes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/archive/archive.h"
#include "engine/zip/end_record_search.h"
#include "engine/zip/zip_item.h"

namespace zep {

class TZipWriter;

// An empty answer gives up.
using TNeedPasswordEvent = std::function<void(TEventSender& sender, std::string& newPassword)>;

// The question for a disk when no handler is set: OK is true. A program with windows puts a message box here;
// without one, the answer is to cancel.
inline std::function<bool(TextView request, TextView caption)> DefaultDiskPrompt;

class TZipArchive : public TArchive {
public:
    static constexpr std::int64_t kUnknownStubSize = kEscape32;

    TZipArchive(TextView fileName, TFileMode mode);
    TZipArchive(TStream& stream, TextView archiveName);

    TZipItem& GetItem(int index) const { return static_cast<TZipItem&>(FItemList.Items(index)); }
    void PutItem(int index, std::unique_ptr<TZipItem> item) { FItemList.Put(index, std::move(item)); }

    const std::string& ZipfileComment() const { return FInfo.ZipfileComment; }
    void SetZipfileComment(std::string_view comment);

    // The length of the program before the first item.
    std::int64_t StubSize() const { return FStubSize; }

    bool SupportsEmptyFolders() const override { return true; }

    // Moves the stream to an offset on one image, whether the archive is a set or not.
    void SeekTo(std::uint32_t image, std::int64_t offset);

    TZipSupportedMethod CompressionMethodToUse = TZipSupportedMethod::smBestMethod;
    TZipDeflationOption DeflationOption = TZipDeflationOption::doNormal;
    std::string Password;
    std::uint8_t PasswordRetries = 3;

    // Without them, extracting and testing raise EZipNoExtraction.
    TArchiveItemExtractEvent ExtractHelper;
    TArchiveItemExtractToStreamEvent ExtractToStreamHelper;
    TArchiveItemTestEvent TestHelper;

    // They write an item's data into a fresh stream, and give the item its method, flags, CRC-32, sizes and date.
    TArchiveItemInsertEvent InsertHelper;
    TArchiveItemInsertFromStreamEvent InsertFromStreamHelper;

    TNeedPasswordEvent OnNeedPassword;
    TRequestDiskEvent OnRequestLastDisk;
    TRequestNthDiskEvent OnRequestNthDisk;
    TRequestDiskEvent OnRequestBlankDisk;

protected:
    std::unique_ptr<TArchiveItem> CreateItem(TextView fileName) override;
    void ExtractItemAt(int index, TextView newName) override { DoExtractHelper(index, newName); }
    void ExtractItemToStreamAt(int index, TStream* stream) override { DoExtractToStreamHelper(index, stream); }
    void LoadArchive() override;
    void SaveArchive() override;
    void TestItemAt(int index) override { DoTestHelper(index); }
    Text MakeStoredName(TextView fileSpec) override;

    virtual void DoRequestLastDisk(bool& abort);
    virtual void DoRequestNthDisk(std::uint8_t diskNumber, bool& abort);
    virtual void DoRequestBlankDisk(bool& abort);

private:
    void DoExtractHelper(int index, TextView newName);
    void DoExtractToStreamHelper(int index, TStream* stream);
    void DoTestHelper(int index);
    void DoRequestImage(int imageNumber, Text& imageName, bool& abort);
    TRequestImageEvent ImageRequests();
    void ReadAsSetOfImages();

    std::int64_t FindEndRecord();
    void LoadFooter();
    void LoadItems();

    void RefuseToUpdateSet();
    bool SavesAsSetOfImages();
    TZipDirectoryFileFooter SaveToImages();
    TZipDirectoryFileFooter SaveToFile();
    TZipDirectoryFileFooter SaveToCallersStream();
    TZipDirectoryFileFooter WriteInOnePiece(TStream& output);
    TZipDirectoryFileFooter WriteItemsAndDirectory(TZipWriter& writer);
    void WriteItem(TZipWriter& writer, TZipItem& item);
    void DoInsertHelper(TZipItem& item, TStream& output);
    void DoInsertFromStreamHelper(TZipItem& item, TStream& output);
    bool ReportSaveProgress(std::uint8_t progress);
    void SettleItems();
    void ReopenFile();

    TZipDirectoryFileFooter FInfo;  // as loaded or last written
    bool FIsExecutable = false;
    std::int64_t FStubSize = 0;
};

}  // namespace zep
