// An archive that is spread over several images, as one sequential stream. A split set has the files backup.z01,
// backup.z02, ... and last backup.zip; a set on removable media has a file of the archive's name on each disk.
//
// Images count from 0, their names and disks from 1. A position is an offset within the current image, and asking
// for it is the only seek allowed. An abort from any of the events raises EUserAbort.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/archive/archive_events.h"
#include "platform/file_replacement.h"
#include "platform/stream.h"
#include "platform/text.h"

namespace zep {

class TSpanBaseStream : public TStream, public TEventSender {
public:
    // OnRequestImage has the last word.
    Text GetImageName(int imageNumber);

    std::uint32_t CurrentImage() const { return FCurrentImage; }
    virtual void SetOnRequestImage(TRequestImageEvent event) { FOnRequestImage = std::move(event); }

protected:
    TSpanBaseStream(TextView archiveName, std::uint32_t currentImage);

    // Repeats the request until the drive is ready.
    void AwaitDisk(const std::function<void(bool& abort)>& request) const;

    const Text FArchiveName;
    std::uint32_t FCurrentImage;

private:
    TRequestImageEvent FOnRequestImage;
};

class TSpanReadStream final : public TSpanBaseStream {
public:
    // `stream` is the last image, and `currentImage` its number.
    TSpanReadStream(TextView archiveName, std::uint32_t currentImage, std::unique_ptr<TStream> stream);

    // Falls short only at the end of the last image, or once an image could not be opened.
    std::size_t Read(std::span<std::byte> buffer) override;
    std::size_t Write(std::span<const std::byte> data) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
    void SeekImage(std::uint32_t image, std::int64_t offset);

    // Asks the new handler for the first image at once, which tells a split set from a set of disks.
    void SetOnRequestImage(TRequestImageEvent event) override;

    TRequestNthDiskEvent OnRequestNthDisk;

private:
    bool DetectSplitSet();
    void GotoImage(std::uint32_t image);

    const std::uint32_t FLastImage;
    std::unique_ptr<TStream> FStream;
    bool FIsSplit;
};

// Writes a new set. No file of a split set appears, and none of an older set is touched, before Commit. A disk
// cannot wait that long: its image is put in place before the next disk is asked for. So it must not replace
// anything: a first disk that holds an archive of the name is just full, and a later one does not count as blank.
// A read-only file of the archive's name is refused, as a save in one piece refuses it.
class TSpanWriteStream final : public TSpanBaseStream {
public:
    // `threshold` is the size of a split set's images; 0 fills removable disks. `links` says what becomes of a link of
    // the archive's name.
    TSpanWriteStream(TextView archiveName, std::int64_t threshold, TLinkPolicy links = TLinkPolicy::Follow);

    std::size_t Read(std::span<std::byte> buffer) override;
    std::size_t Write(std::span<const std::byte> data) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;

    // Writes a block that must not straddle images. One that does not fit starts the next image and is written
    // there, whatever its size; with `failOnSpan` it is left to the caller instead, and the answer is false.
    bool WriteUnspanned(std::span<const std::byte> block, bool failOnSpan = false);

    // The file of the current image.
    TStream& Image();

    // Ends the set, whose last image takes the archive's name. On failure the older files are back in their places.
    void Commit();

    TRequestDiskEvent OnRequestBlankDisk;

private:
    struct TFinishedImage {
        Text Name;
        std::unique_ptr<TFileReplacement> File;
        bool LiesElsewhere;  // in another folder than the last image
    };

    bool IsSplit() const { return FThreshold > 0; }
    std::int64_t Room();
    bool DiskHoldsAnArchive() const;
    std::unique_ptr<TFileReplacement> ImageOfArchiveName() const;
    std::size_t WriteToImage(std::span<const std::byte> data);
    void NewImage();
    void SetAside(std::unique_ptr<TFileReplacement> image);
    void ClaimName(TextView name);
    void ChangeDisk(TFileReplacement& image);

    const std::int64_t FThreshold;
    const TLinkPolicy FLinks;
    std::unique_ptr<TFileReplacement> FImage;
    std::vector<TFinishedImage> FFinishedImages;
    std::unordered_set<Text> FClaimedNames;
};

}  // namespace zep
