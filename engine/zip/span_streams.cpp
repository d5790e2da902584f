#include "engine/zip/span_streams.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <optional>

#include "engine/base/drives.h"
#include "engine/base/engine_errors.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/native_path.h"
#include "platform/path.h"
#include "platform/temporary.h"

namespace zep {
namespace {

std::int64_t PositionOnly(TStream* image, std::int64_t offset, TSeekOrigin origin, const char* refusal) {
    if (!image) return 0;
    if (offset != 0 || origin != TSeekOrigin::Current) throw EEngineException(refusal);
    return image->Position();
}

bool IsSameFile(const std::optional<TFileStatus>& one, const std::optional<TFileStatus>& other) {
    return one && other && one->Id == other->Id && one->Size == other->Size && one->ModifiedAt == other->ModifiedAt;
}

// Clears names for new files. Unless the change is kept, the names get their old files back, or none.
class TDisplacement {
public:
    TDisplacement() = default;
    TDisplacement(const TDisplacement&) = delete;
    TDisplacement& operator=(const TDisplacement&) = delete;

    ~TDisplacement() {
        for (const auto& [name, refuge] : FCleared) {
            if (FKept) {
                if (!refuge.empty()) DiscardFile(refuge);
            } else if (refuge.empty()) {
                DiscardFile(name);
            } else {
                PutBack(refuge, name);
            }
        }
    }

    void Clear(const Text& name) {
        const Text refuge = NameIsTaken(name) ? TemporaryName(FolderPart(name), u".zep") : Text();
        if (!refuge.empty()) RenameFile(name, refuge);
        FCleared.emplace_back(name, refuge);
    }

    void Keep() { FKept = true; }

private:
    static void PutBack(TextView refuge, TextView name) noexcept {
        try {
            RenameFile(refuge, name);
        } catch (const std::exception&) {
            // The old image stays under its temporary name, where it is at least not lost.
        }
    }

    std::vector<std::pair<Text, Text>> FCleared;
    bool FKept = false;
};

}  // namespace

TSpanBaseStream::TSpanBaseStream(TextView archiveName, std::uint32_t currentImage)
    : FArchiveName(archiveName), FCurrentImage(currentImage) {}

Text TSpanBaseStream::GetImageName(int imageNumber) {
    const Text extension = ExtensionOf(FArchiveName);
    const Text dotAndLetter = extension.empty() ? u"." : extension.substr(0, 2);
    Text name = WithExtension(FArchiveName, dotAndLetter + FromUtf8(Format("%.2d", imageNumber)));
    bool abort = false;
    if (FOnRequestImage) FOnRequestImage(*this, imageNumber, name, abort);
    if (abort) throw EUserAbort();
    return name;
}

void TSpanBaseStream::AwaitDisk(const std::function<void(bool& abort)>& request) const {
    do {
        bool abort = false;
        request(abort);
        if (abort) throw EUserAbort();
    } while (FreeSpaceOf(FArchiveName) < 0);
}

TSpanReadStream::TSpanReadStream(TextView archiveName, std::uint32_t currentImage, std::unique_ptr<TStream> stream)
    : TSpanBaseStream(archiveName, currentImage),
      FLastImage(currentImage),
      FStream(std::move(stream)),
      FIsSplit(DetectSplitSet()) {}

void TSpanReadStream::SetOnRequestImage(TRequestImageEvent event) {
    TSpanBaseStream::SetOnRequestImage(std::move(event));
    FIsSplit = DetectSplitSet();
}

bool TSpanReadStream::DetectSplitSet() { return FileExists(GetImageName(1)) || !IsRemovableDrive(FArchiveName); }

std::size_t TSpanReadStream::Read(std::span<std::byte> buffer) {
    std::size_t done = 0;
    while (FStream && done < buffer.size()) {
        const std::size_t count = FStream->Read(buffer.subspan(done));
        done += count;
        if (count > 0) continue;
        if (FCurrentImage >= FLastImage) break;
        GotoImage(FCurrentImage + 1);
    }
    return done;
}

std::size_t TSpanReadStream::Write(std::span<const std::byte>) {
    throw EEngineException("TSpanReadStream.Write unsupported");
}

std::int64_t TSpanReadStream::Seek(std::int64_t offset, TSeekOrigin origin) {
    return PositionOnly(FStream.get(), offset, origin, "TSpanReadStream.Seek unsupported");
}

void TSpanReadStream::SeekImage(std::uint32_t image, std::int64_t offset) {
    // A missing file costs only the items in it. A user who gave up on a disk is not asked again.
    if (!FStream && !FIsSplit) return;
    if (!FStream || image != FCurrentImage) GotoImage(image);
    FStream->SetPosition(offset);
}

void TSpanReadStream::GotoImage(std::uint32_t image) {
    FStream.reset();
    FCurrentImage = image;
    if (!FIsSplit) {
        if (!OnRequestNthDisk) throw EUserAbort();
        AwaitDisk([&](bool& abort) { OnRequestNthDisk(*this, static_cast<std::uint8_t>(image + 1), abort); });
    }
    const Text name = FIsSplit && image != FLastImage ? GetImageName(static_cast<int>(image + 1)) : FArchiveName;
    FStream = std::make_unique<TFileStream>(name, TFileMode::Read);
}

TSpanWriteStream::TSpanWriteStream(TextView archiveName, std::int64_t threshold, TLinkPolicy links)
    : TSpanBaseStream(archiveName, 0), FThreshold(threshold), FLinks(links), FImage(ImageOfArchiveName()) {}

std::size_t TSpanWriteStream::Read(std::span<std::byte>) {
    throw EEngineException("TSpanWriteStream.Read unsupported");
}

std::size_t TSpanWriteStream::Write(std::span<const std::byte> data) {
    if (!FImage) return 0;
    for (auto rest = data; !rest.empty();) {
        rest = rest.subspan(WriteToImage(rest.first(std::min<std::int64_t>(std::ssize(rest), Room()))));
        if (!rest.empty()) NewImage();
    }
    return data.size();
}

std::int64_t TSpanWriteStream::Seek(std::int64_t offset, TSeekOrigin origin) {
    return PositionOnly(FImage ? &Image() : nullptr, offset, origin, "TSpanWriteStream.Seek unsupported");
}

bool TSpanWriteStream::WriteUnspanned(std::span<const std::byte> block, bool failOnSpan) {
    const std::int64_t start = Image().Position();
    if (std::ssize(block) <= Room()) {
        if (WriteToImage(block) == block.size()) return true;
        Image().SetSize(start);
    }
    NewImage();
    if (failOnSpan) return false;
    Image().WriteBuffer(block);
    return true;
}

TStream& TSpanWriteStream::Image() {
    if (!FImage) throw EWriteError("Schreibfehler: es ist kein Teil des Archivs geöffnet");
    return FImage->Stream();
}

void TSpanWriteStream::Commit() {
    FImage->Seal();
    TDisplacement displacement;
    for (const TFinishedImage& image : FFinishedImages) {
        displacement.Clear(image.Name);
        // While the names change hands neither set is whole. The last commit waits for all renames in its folder.
        if (image.LiesElsewhere) {
            image.File->Commit();
        } else {
            image.File->CommitWithoutWaiting();
        }
    }
    FImage->Commit();
    displacement.Keep();
    FImage.reset();
}

// How much a disk holds shows only when it is full.
std::int64_t TSpanWriteStream::Room() {
    if (!IsSplit()) return std::numeric_limits<std::int64_t>::max();
    return std::max<std::int64_t>(FThreshold - Image().Position(), 0);
}

bool TSpanWriteStream::DiskHoldsAnArchive() const { return FileStatus(FArchiveName).value_or(TFileStatus()).Size > 0; }

std::unique_ptr<TFileReplacement> TSpanWriteStream::ImageOfArchiveName() const {
    return std::make_unique<TFileReplacement>(FArchiveName, FLinks, TReadOnlyPolicy::Refuse);
}

// A full disk ends its image, unless it took nothing at all or the image would replace a whole archive.
std::size_t TSpanWriteStream::WriteToImage(std::span<const std::byte> data) {
    const std::int64_t start = Image().Position();
    try {
        return Image().Write(data);
    } catch (const EWriteError& error) {
        if (IsSplit() || error.ErrorCode != ENOSPC || Image().Position() == 0 || DiskHoldsAnArchive()) throw;
        return Image().Position() - start;
    }
}

void TSpanWriteStream::NewImage() {
    std::unique_ptr<TFileReplacement> finished = std::move(FImage);
    ++FCurrentImage;
    if (IsSplit()) {
        SetAside(std::move(finished));
    } else {
        ChangeDisk(*finished);
    }
    FImage = ImageOfArchiveName();
}

void TSpanWriteStream::SetAside(std::unique_ptr<TFileReplacement> image) {
    Text name = GetImageName(static_cast<int>(FCurrentImage));
    ClaimName(name);
    const bool liesElsewhere = !image->Redirect(name, TLinkPolicy::Replace);
    if (liesElsewhere) {
        auto elsewhere = std::make_unique<TFileReplacement>(name, TLinkPolicy::Replace);
        image->Stream().SetPosition(0);
        elsewhere->Stream().CopyRestFrom(image->Stream());
        image = std::move(elsewhere);
    }
    image->Seal();
    FFinishedImages.push_back({std::move(name), std::move(image), liesElsewhere});
}

// Of two images with one name only the later would be left, in a set that looks complete.
void TSpanWriteStream::ClaimName(TextView name) {
    const Text key = FoldCase(FullPath(name));
    if (key == FoldCase(FullPath(FArchiveName)) || !FClaimedNames.insert(key).second) {
        throw EFCreateError("Zwei Teile des Archivs hätten denselben Namen", name, EEXIST);
    }
}

void TSpanWriteStream::ChangeDisk(TFileReplacement& image) {
    if (!OnRequestBlankDisk) throw EUserAbort();
    image.Commit();
    const std::optional<TFileStatus> written = FileStatus(FArchiveName);
    try {
        do {
            AwaitDisk([&](bool& abort) { OnRequestBlankDisk(*this, abort); });
        } while (DiskHoldsAnArchive());
    } catch (const EUserAbort&) {
        if (FreeSpaceOf(FArchiveName) >= 0 && IsSameFile(FileStatus(FArchiveName), written)) DiscardFile(FArchiveName);
        throw;
    }
    WriteSpanLabel(DriveLetterOf(FArchiveName), static_cast<int>(FCurrentImage));
}

}  // namespace zep
