// A tar archive. It extracts its items itself, with their stored paths unless told otherwise. A hard link becomes a
// file with the data of the entry that it names, read from the archive. Symbolic links, devices and pipes are listed
// and kept by a save, but extracting one fails with ETarBadOp.
#pragma once

#include <optional>

#include "engine/archive/archive.h"
#include "engine/tarball/tar_item.h"

namespace zep {

class TTarArchive : public TArchive {
public:
    TTarArchive(TextView fileName, TFileMode mode);
    TTarArchive(TStream& stream, TextView archiveName);

    bool SupportsEmptyFolders() const override { return Framing() == TFraming::Tar; }

protected:
    using TWriteContent = std::function<void(TStream& plain)>;

    // The three things in which a compressed archive differs. Unpacked is called anew after each load and save,
    // and what it gives must live until then.
    virtual TFraming Framing() const { return TFraming::Tar; }
    virtual TStream& Unpacked() { return Stream(); }
    virtual void Pack(TStream& target, const TWriteContent& writeContent) { writeContent(target); }

    std::unique_ptr<TArchiveItem> CreateItem(TextView fileName) override;
    Text MakeStoredName(TextView fileSpec) override;
    void LoadArchive() override;
    void SaveArchive() override;
    void ExtractItemAt(int index, TextView newName) override;
    void ExtractItemToStreamAt(int index, TStream* stream) override;
    void TestItemAt(int index) override;

    // For the item that the reader has just found.
    virtual TEntryHeader ReadItemHeader(TTarStreamHelper& reader) { return reader.Header; }

    TTarItem& ItemAt(int index) const { return static_cast<TTarItem&>(FItemList.Items(index)); }

private:
    // What an item will be once the new archive has taken the old one's place.
    struct TWrittenItem {
        TTarItem* Item;
        std::optional<TEntryHeader> NewHeader;
    };

    void ReadItems();
    void LinkHardLinks();
    TTarStreamHelper& Reader();
    TTarStreamHelper& ReaderAt(int storedIndex);

    std::vector<TWrittenItem> WriteArchive(TStream& target);
    std::optional<TEntryHeader> WriteNewContent(TTarStreamHelper& writer, TTarItem& item);
    std::unique_ptr<TStream> OpenNewContent(const TTarItem& item, TEntryHeader& header);
    bool ReportSaveProgress(std::uint8_t progress);
    void AcceptSaved(const std::vector<TWrittenItem>& written);

    std::optional<TTarStreamHelper> FReader;  // kept, so that extracting in order reads the stream once
};

}  // namespace zep
