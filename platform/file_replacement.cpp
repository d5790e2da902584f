#include "platform/file_replacement.h"

#include <fcntl.h>
#include <linux/limits.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/errors.h"
#include "platform/file_seam.h"
#include "platform/files.h"
#include "platform/native_path.h"
#include "platform/path.h"
#include "platform/temporary.h"

namespace zep {
namespace {

namespace fs = std::filesystem;

constexpr int kMostLinksInARow = 40;
constexpr const char* kAccessList = "system.posix_acl_access";

// The absolute native path that the new file is to take.
Text PlaceOf(TextView target, TLinkPolicy links) {
    const auto refuse = [&](int reason) { return EFCreateError("Datei kann nicht erstellt werden", target, reason); };
    const std::string native = NativePath(target);
    if (native.empty()) throw refuse(ENOENT);

    fs::path place = fs::absolute(native);
    std::error_code ignored;  // creating the temporary file meets the same obstacle, and reports it
    for (int hops = 0; links == TLinkPolicy::Follow && fs::is_symlink(place, ignored); ++hops) {
        if (hops == kMostLinksInARow) throw refuse(ELOOP);
        place = place.parent_path() / fs::read_symlink(place);
    }
    const fs::file_status status = fs::symlink_status(place, ignored);
    if (fs::is_directory(status)) throw refuse(EISDIR);
    if (fs::is_other(status)) throw refuse(EINVAL);
    return PathFromNative(place.native());
}

// Refused before the temporary file is made, which a constructor that fails would leave behind.
Text PlaceOf(TextView target, TLinkPolicy links, TReadOnlyPolicy readOnly) {
    if (readOnly == TReadOnlyPolicy::Refuse) RefuseReadOnly(target, links);
    return PlaceOf(target, links);
}

// Not umask(), which can only read the mask by changing it under the feet of a host's other threads.
mode_t PermissionsOfNewFiles() {
    std::ifstream status("/proc/self/status");
    mode_t mask = 022;
    for (std::string word; status >> word;) {
        if (word == "Umask:" && status >> std::oct >> mask) break;
    }
    return 0666 & ~mask;
}

// With an access list, the group's bits are the most that anyone on the list may do. Alone, they would go to the group.
int CopyAccessList(const std::string& native, int handle) {
    // A buffer given to the system is one that it must clear, and nearly every file has no list: so ask first.
    if (::lgetxattr(native.c_str(), kAccessList, nullptr, 0) > 0) {
        const auto list = std::make_unique_for_overwrite<char[]>(XATTR_SIZE_MAX);  // the list may grow meanwhile
        const ssize_t size = ::lgetxattr(native.c_str(), kAccessList, list.get(), XATTR_SIZE_MAX);
        if (size > 0) return ::fsetxattr(handle, kAccessList, list.get(), size, 0);
    }
    ::fremovexattr(handle, kAccessList);  // the one that the folder gives to new files
    return 0;
}

}  // namespace

// Failing here is no reason to alarm anyone: either version is complete.
void TFileReplacement::FlushFolder(const std::string& native) {
    const int folder = ::open(native.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

TFileReplacement::TFileReplacement(TextView target, TLinkPolicy links, TReadOnlyPolicy readOnly)
    : FTarget(PlaceOf(target, links, readOnly)),
      FTemporary(TemporaryName(FolderPart(FTarget), u".zep")),
      FStream(FTemporary, TFileMode::CreatePrivate, target) {}

TFileReplacement::~TFileReplacement() {
    if (!FCommitted) DiscardFile(FTemporary);
}

bool TFileReplacement::Redirect(TextView target, TLinkPolicy links) {
    Text place = PlaceOf(target, links);
    if (FolderPart(place) != FolderPart(FTarget)) return false;
    FTarget = std::move(place);
    return true;
}

void TFileReplacement::Seal() {
    InheritPermissions();
    FStream.Flush();
    FStream.Close();
    FSealed = true;
}

void TFileReplacement::SealWithoutWaiting() {
    InheritPermissions();
    FStream.Close();
    FSealed = true;
}

std::optional<dev_t> TFileReplacement::Device() const {
    struct stat status {};
    if (::fstat(FStream.FHandle, &status) != 0) return std::nullopt;
    return status.st_dev;
}

std::optional<std::int64_t> TFileReplacement::FileSystemType() const {
    struct statfs system {};
    if (::fstatfs(FStream.FHandle, &system) != 0) return std::nullopt;
    return system.f_type;
}

int TFileReplacement::DuplicateHandle() const { return ::fcntl(FStream.FHandle, F_DUPFD_CLOEXEC, 0); }

EWriteError TFileReplacement::FlushFailure(int reason) const { return FStream.WriteFailure(reason); }

void TFileReplacement::Commit() {
    CommitWithoutWaiting();
    FlushFolder(NativePath(FolderPart(FTarget)));
}

void TFileReplacement::CommitWithoutWaiting() {
    if (!FSealed) Seal();
    Rename();
}

void TFileReplacement::Rename() {
    RenameFile(FTemporary, FTarget);
    FCommitted = true;
}

void TFileReplacement::InheritPermissions() {
    struct stat old {};
    const std::string target = NativePath(FTarget);
    const bool replaces = ::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    // Only root may give a file away, but anyone may keep a group of their own.
    if (replaces && ::fchown(FStream.FHandle, old.st_uid, old.st_gid) != 0) {
        [[maybe_unused]] const int keptGroup = ::fchown(FStream.FHandle, -1, old.st_gid);
    }
    mode_t permissions = replaces ? old.st_mode & ACCESSPERMS : PermissionsOfNewFiles();
    if (FReadOnly) permissions &= ~(S_IWUSR | S_IWGRP | S_IWOTH);
    if (FWritable && !FReadOnly) permissions |= S_IWUSR;
    const auto call = [&] {
        return replaces && CopyAccessList(target, FStream.FHandle) != 0 ? -1 : ::fchmod(FStream.FHandle, permissions);
    };
    // The file systems of memory sticks and shares know no permissions, and say so; a driver that runs as a
    // program, for such a stick or for a phone, may not even know the operation.
    if (FileCall(TFileOperation::SetPermissions, FStream.FNativePath, call) != 0 && errno != EPERM &&
        errno != ENOTSUP && errno != ENOSYS) {
        throw EInOutError("Zugriffsrechte können nicht gesetzt werden", FStream.FName, errno);
    }
}

}  // namespace zep
