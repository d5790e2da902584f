#include "burner/staging.h"

#include <utility>

#include "burner/result_tables.h"
#include "platform/errors.h"
#include "platform/file_stream.h"
#include "platform/files.h"
#include "platform/path.h"

namespace zep {
namespace {

constexpr std::size_t kCopyBufferSize = 256 << 10;

std::optional<std::vector<TFolderEntry>> TryListFolder(TextView folder) {
    if (folder.empty()) return std::nullopt;  // it would mean the current folder
    try {
        return ListFolder(folder);
    } catch (const EInOutError&) {
        return std::nullopt;
    }
}

}  // namespace

// Only a source that cannot be read is left out. A copy that cannot be written would leave out whatever the
// temporary folder has no room for, so it ends the burn, with an error that no handler of reading failures takes.
template <class TWork>
void TStagingStorage::OnTheCopy(TextView source, TWork work) const {
    try {
        work();
    } catch (const ESystemError& error) {
        throw EBurnerError(u"Kopie für die CD kann nicht in \"" + ParentFolder(Path()) + u"\" geschrieben werden: \"" +
                           Text(source) + u"\" (" + FromUtf8(SystemErrorMessage(error.ErrorCode)) + u")");
    }
}

TStagingStorage::TStagingStorage(std::function<void()> keepAlive)
    : FKeepAlive(std::move(keepAlive)), FOwnStatus(FileStatus(Path())), FBuffer(kCopyBufferSize) {}

bool TStagingStorage::StageFolder(TextView folder) {
    const auto entries = TryListFolder(folder);
    if (!entries) throw EBurnerError(u"Verzeichnis nicht gefunden: " + Text(folder));
    StageEntries(*entries, folder, {});
    if (const auto status = FileStatus(folder)) KeepTime(folder, Path(), status->ModifiedAt);
    return FLeftOut.empty();
}

void TStagingStorage::StageEntries(const std::vector<TFolderEntry>& entries, TextView source, TextView relative) {
    for (const TFolderEntry& entry : entries) {
        // The storage may lie inside the folder, and would be copied into itself without end.
        if (FOwnStatus && entry.Status.Id == FOwnStatus->Id) continue;

        const Text path = JoinPath(source, entry.Name);
        const Text name = Text(relative) + entry.Name;
        const bool staged =
            entry.Status.IsFolder() ? StageSubfolder(path, name, entry.Status.ModifiedAt) : StageFile(path, name);
        if (!staged) FLeftOut.push_back(name);
        FKeepAlive();
    }
}

bool TStagingStorage::StageSubfolder(TextView source, TextView relative, std::int64_t modifiedAt) {
    const auto entries = TryListFolder(source);
    if (!entries) return false;
    const Text target = JoinPath(Path(), relative);
    MakeFolders(target);
    StageEntries(*entries, source, Text(relative) + u'\\');
    KeepTime(source, target, modifiedAt);
    return true;
}

// Each entry that is made in a folder dates it anew, so its time is set when it is complete.
void TStagingStorage::KeepTime(TextView source, TextView folder, std::int64_t modifiedAt) const {
    OnTheCopy(source, [&] { SetModifiedTime(folder, modifiedAt); });
}

bool TStagingStorage::StageFile(TextView source, TextView relative) {
    const Text target = JoinPath(Path(), relative);
    std::optional<TFileStream> copy;
    try {
        TFileStream file(source, TFileMode::Read);
        OnTheCopy(source, [&] { copy.emplace(target, TFileMode::CreatePrivate); });
        while (const std::size_t count = file.Read(FBuffer)) {
            OnTheCopy(source, [&] { copy->WriteBuffer({FBuffer.data(), count}); });
            FKeepAlive();
        }
        const std::int64_t modifiedAt = file.Status().ModifiedAt;
        OnTheCopy(source, [&] {
            copy->SetModifiedTime(modifiedAt);
            copy->Close();
        });
        return true;
    } catch (const ESystemError&) {  // the source's
        copy.reset();
        OnTheCopy(source, [&] { RemoveFile(target); });  // better no disc than one with half a file
        return false;
    }
}

}  // namespace zep
