#pragma once

#include <cstdint>
#include <functional>

#include "engine/zip/span_streams.h"
#include "engine/zip/zip_item.h"
#include "engine/zip/zip_records.h"

namespace zep {

// Lays out a zip archive in an output: the items, then their directory entries, then the end records. Each item
// learns where it has come to lie. What goes in, and where the result ends up, is the archive's business.
class TZipWriter {
public:
    using TProducer = std::function<void(TStream& data)>;

    // One file; the output must be able to seek, read and shrink. It may already hold a stub.
    TZipWriter(TStream& output, TextView swapFolder);

    // A set of images, which is given its marker.
    TZipWriter(TSpanWriteStream& images, TextView swapFolder);

    // Takes the item's data over from the archive that it lies in, under a new local header.
    void CopyItem(TZipItem& item, TStream& oldArchive);

    // `produce` writes the data and completes the item. If it fails, nothing of the item stays in the output, and
    // `onFailure` is called while the exception is being handled. An abort or a failing output passes through.
    void AddItem(TZipItem& item, const TProducer& produce, const std::function<void()>& onFailure);

    void AddDirectoryEntry(const TZipItem& item);

    // Gives the end records as written.
    TZipDirectoryFileFooter Finish(const std::string& comment);

private:
    std::uint32_t CurrentImage() const { return FImages ? FImages->CurrentImage() : 0; }
    void PlaceItem(TZipItem& item, std::int64_t offset);
    std::int64_t WriteWhole(std::span<const std::byte> record);
    bool Produce(TZipItem& item, TStream& output, const TProducer& produce, const std::function<void()>& onFailure);
    void StartDirectory(std::int64_t offset);
    void NoteCurrentImage();
    void EndImages(TSpanWriteStream& images);

    TStream& FOutput;
    TSpanWriteStream* const FImages = nullptr;  // the output, when it is a set
    const Text FSwapFolder;
    TZipDirectoryFileFooter FFooter;
};

}  // namespace zep
