// The zip archive's items and names, and its requests to helpers and to the user.
#include "engine/zip/zip_archive.h"

#include "engine/base/engine_errors.h"
#include "engine/base/names.h"
#include "engine/zip/span_streams.h"
#include "platform/native_path.h"

namespace zep {
namespace {

bool UserCancelsPrompt(const std::string& request) {
    return !DefaultDiskPrompt || !DefaultDiskPrompt(FromUtf8(request), u"Insert floppy");
}

}  // namespace

TZipArchive::TZipArchive(TextView fileName, TFileMode mode) : TArchive(fileName, mode) {
    StoreOptions.Include(TStoreOption::soStripDrive);
}

TZipArchive::TZipArchive(TStream& stream, TextView archiveName) : TArchive(stream, archiveName) {
    StoreOptions.Include(TStoreOption::soStripDrive);
}

void TZipArchive::SetZipfileComment(std::string_view comment) {
    FInfo.ZipfileComment = comment;
    IsDirty = true;
}

void TZipArchive::SeekTo(std::uint32_t image, std::int64_t offset) {
    if (auto* images = dynamic_cast<TSpanReadStream*>(&Stream())) {
        images->SeekImage(image, offset);
    } else {
        Stream().SetPosition(offset);
    }
}

std::unique_ptr<TArchiveItem> TZipArchive::CreateItem(TextView fileName) {
    auto item = std::make_unique<TZipItem>();
    item->SetCompressionMethod(TZipCompressionMethod::cmDeflated);
    item->DiskFileName = FullPath(fileName);
    item->SetFileName(MakeStoredName(fileName));
    return item;
}

Text TZipArchive::MakeStoredName(TextView fileSpec) {
    StoreOptions.Include(TStoreOption::soStripDrive);
    const bool isRoot = fileSpec.size() == 1 && IsSeparator(fileSpec.front());
    const bool keepsRoot = isRoot && !StoreOptions.Has(TStoreOption::soStripPath);
    Text name = keepsRoot ? Text(fileSpec) : TArchive::MakeStoredName(fileSpec);
    ToForwardSlashes(name);
    return name;
}

void TZipArchive::DoExtractHelper(int index, TextView newName) {
    if (!ExtractHelper) throw EZipNoExtraction();
    ExtractHelper(*this, GetItem(index), newName);
}

void TZipArchive::DoExtractToStreamHelper(int index, TStream* stream) {
    if (!ExtractToStreamHelper) throw EZipNoExtraction();
    ExtractToStreamHelper(*this, GetItem(index), stream);
}

void TZipArchive::DoTestHelper(int index) {
    if (!TestHelper) throw EZipNoExtraction();
    TestHelper(*this, GetItem(index));
}

void TZipArchive::DoRequestLastDisk(bool& abort) {
    abort = false;
    if (OnRequestLastDisk) return OnRequestLastDisk(*this, abort);
    abort = UserCancelsPrompt("Insert the last disk in the spanned disk set");
}

void TZipArchive::DoRequestNthDisk(std::uint8_t diskNumber, bool& abort) {
    abort = false;
    if (OnRequestNthDisk) return OnRequestNthDisk(*this, diskNumber, abort);
    abort = UserCancelsPrompt(Format("Insert disk number %d of the spanned disk set", diskNumber));
}

void TZipArchive::DoRequestBlankDisk(bool& abort) {
    abort = false;
    FSpanned = true;
    if (OnRequestBlankDisk) return OnRequestBlankDisk(*this, abort);
    abort = UserCancelsPrompt("Insert a blank floppy disk");
}

void TZipArchive::DoRequestImage(int imageNumber, Text& imageName, bool& abort) {
    if (OnRequestImage) OnRequestImage(*this, imageNumber, imageName, abort);
}

TRequestImageEvent TZipArchive::ImageRequests() {
    return [this](TEventSender&, int number, Text& name, bool& abort) { DoRequestImage(number, name, abort); };
}

// The file that is open becomes the last image.
void TZipArchive::ReadAsSetOfImages() {
    if (!OwnsStream()) throw EZipBadSpanStream();
    auto images = std::make_unique<TSpanReadStream>(ArchiveName(), FInfo.DiskNumber, ReleaseStream());
    images->SetOnRequestImage(ImageRequests());
    images->OnRequestNthDisk = [this](TEventSender&, std::uint8_t disk, bool& abort) { DoRequestNthDisk(disk, abort); };
    AdoptStream(std::move(images));
}

}  // namespace zep
