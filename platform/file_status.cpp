#include "platform/file_status.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "platform/errors.h"
#include "platform/file_seam.h"
#include "platform/native_path.h"
#include "platform/path.h"
#include "platform/scope_exit.h"

namespace zep {
namespace {

constexpr std::string_view kCannotList = "Verzeichnis kann nicht gelesen werden";

// False when there is nothing of that name. `native` is relative to the open folder, `path` is for the message.
bool ReadRecord(int folder, const std::string& native, int flags, TextView path, struct stat& record) {
    const auto call = [&] { return ::fstatat(folder, native.c_str(), &record, flags); };
    if (FileCall(TFileOperation::Status, native, call) == 0) return true;
    if (MeansMissing(errno)) return false;
    throw EInOutError("Kein Zugriff", path, errno);
}

// Whether the way to `path` has already passed through that folder; one that it left again by ".." does not count.
bool LiesOnTheWayTo(TextView path, const struct stat& folder) {
    for (std::filesystem::path step = NativePath(FullPath(path));; step = step.parent_path()) {
        struct stat record {};
        if (::stat(step.c_str(), &record) == 0 && record.st_dev == folder.st_dev && record.st_ino == folder.st_ino) {
            return true;
        }
        if (!step.has_relative_path()) return false;
    }
}

const dirent* NextEntry(DIR* folder, const std::string& native, TextView path) {
    const dirent* entry = nullptr;
    const auto call = [&] {
        errno = 0;
        entry = ::readdir(folder);
        return entry || errno == 0 ? 0 : -1;
    };
    if (FileCall(TFileOperation::List, native, call) != 0) throw EInOutError(kCannotList, path, errno);
    return entry;
}

}  // namespace

std::optional<TFileStatus> StatusFromSystem(const struct stat& record, TextView path) {
    const bool isFolder = S_ISDIR(record.st_mode);
    if (!isFolder && !S_ISREG(record.st_mode)) return std::nullopt;

    std::uint32_t attributes = isFolder ? kAttrFolder : kAttrArchive;
    if (!isFolder && (record.st_mode & S_IWUSR) == 0) attributes |= kAttrReadOnly;
    const Text name = NamePart(path.substr(0, path.find_last_not_of(kSeparators) + 1));
    if (name.starts_with(u'.') && name != u"." && name != u"..") attributes |= kAttrHidden;
    return TFileStatus{{record.st_dev, record.st_ino}, isFolder ? 0 : record.st_size, record.st_mtime, attributes};
}

std::optional<TFileStatus> FileStatus(TextView path) {
    struct stat record {};
    return ReadRecord(AT_FDCWD, NativePath(path), 0, path, record) ? StatusFromSystem(record, path) : std::nullopt;
}

bool FileExists(TextView path) {
    const auto status = FileStatus(path);
    return status && !status->IsFolder();
}

bool FolderExists(TextView path) {
    const auto status = FileStatus(path);
    return status && status->IsFolder();
}

bool NameIsTaken(TextView path) {
    struct stat record {};
    return ReadRecord(AT_FDCWD, NativePath(path), AT_SYMLINK_NOFOLLOW, path, record);
}

std::vector<TFolderEntry> ListFolder(TextView path) {
    const std::string native = NativePath(path.empty() ? u"." : path);
    DIR* folder = nullptr;
    if (FileCall(TFileOperation::List, native, [&] { return (folder = ::opendir(native.c_str())) ? 0 : -1; }) != 0) {
        throw EInOutError(kCannotList, path, errno);
    }
    const TScopeExit close([&] { ::closedir(folder); });

    std::vector<TFolderEntry> entries;
    while (const dirent* entry = NextEntry(folder, native, path)) {
        Text name = PathFromNative(entry->d_name);
        if (name == u"." || name == u"..") continue;
        const Text entryPath = JoinPath(path.empty() ? u"." : path, name);
        struct stat record {};
        if (!ReadRecord(::dirfd(folder), entry->d_name, 0, entryPath, record)) continue;
        if (S_ISDIR(record.st_mode) && entry->d_type != DT_DIR && LiesOnTheWayTo(path, record)) continue;
        if (const auto status = StatusFromSystem(record, entryPath)) entries.push_back({std::move(name), *status});
    }
    std::ranges::sort(entries, {}, &TFolderEntry::Name);
    return entries;
}

}  // namespace zep
