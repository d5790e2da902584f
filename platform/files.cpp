#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "platform/errors.h"
#include "platform/file_replacement.h"
#include "platform/file_seam.h"
#include "platform/memory_stream.h"
#include "platform/native_path.h"
#include "platform/path.h"

namespace zep {
namespace {

bool IsLink(TextView path) {
    struct stat record {};
    return ::lstat(NativePath(path).c_str(), &record) == 0 && S_ISLNK(record.st_mode);
}

}  // namespace

void MakeFolders(TextView path) {
    if (FolderExists(path)) return;
    if (const Text parent = ParentFolder(path); !parent.empty() && parent != path) MakeFolders(parent);

    const std::string native = NativePath(path);
    if (FileCall(TFileOperation::MakeFolder, native, [&] { return ::mkdir(native.c_str(), 0777); }) == 0) return;
    const int reason = errno;
    if (reason != EEXIST || !FolderExists(path)) {
        throw EInOutError("Verzeichnis kann nicht erstellt werden", path, reason);
    }
}

void RenameFile(TextView from, TextView to) {
    const std::string source = NativePath(from);
    const std::string target = NativePath(to);
    if (FileCall(TFileOperation::Rename, target, [&] { return std::rename(source.c_str(), target.c_str()); }) != 0) {
        throw EInOutError("Datei kann nicht unter diesem Namen abgelegt werden", to, errno);
    }
}

void RemoveFile(TextView path) {
    const std::string native = NativePath(path);
    if (FileCall(TFileOperation::Remove, native, [&] { return ::unlink(native.c_str()); }) != 0 && errno != ENOENT) {
        throw EInOutError("Datei kann nicht gelöscht werden", path, errno);
    }
}

void DiscardFile(TextView path) noexcept {
    try {
        RemoveFile(path);
    } catch (const std::exception&) {
        // Nothing more can be done about it.
    }
}

void SetModifiedTime(TextView path, std::int64_t unixTime) {
    const std::string native = NativePath(path);
    const timespec times[] = {{0, UTIME_OMIT}, {unixTime, 0}};
    const auto call = [&] { return ::utimensat(AT_FDCWD, native.c_str(), times, 0); };
    if (FileCall(TFileOperation::SetTime, native, call) != 0) {
        throw EInOutError("Datum kann nicht gesetzt werden", path, errno);
    }
}

void SetReadOnly(TextView path, bool readOnly) {
    const std::string native = NativePath(path);
    const auto call = [&] {
        struct stat record {};
        if (::stat(native.c_str(), &record) != 0) return -1;
        const mode_t old = record.st_mode & ALLPERMS;
        const mode_t wanted = readOnly ? old & ~(S_IWUSR | S_IWGRP | S_IWOTH) : old | S_IWUSR;
        return S_ISDIR(record.st_mode) || wanted == old ? 0 : ::chmod(native.c_str(), wanted);
    };
    if (FileCall(TFileOperation::SetPermissions, native, call) != 0) {
        throw EInOutError("Schreibschutz kann nicht geändert werden", path, errno);
    }
}

void RefuseReadOnly(TextView file, TLinkPolicy links) {
    const auto status = FileStatus(file);
    if (!status || (links == TLinkPolicy::Replace && IsLink(file))) return;
    const auto refuse = [&](int reason) { return EFCreateError("Datei ist schreibgeschützt", file, reason); };
    if ((status->Attributes & kAttrReadOnly) != 0) throw refuse(EACCES);

    const std::string native = NativePath(file);
    const auto call = [&] { return ::faccessat(AT_FDCWD, native.c_str(), W_OK, AT_EACCESS); };
    if (FileCall(TFileOperation::Open, native, call) != 0) throw refuse(errno);
}

std::string ReadWholeFile(TextView path) {
    TFileStream file(path, TFileMode::Read);
    TMemoryStream content;
    content.CopyRestFrom(file);
    return std::string(AsChars(content.Bytes()));
}

void WriteWholeFile(TextView path, std::string_view content) {
    TFileReplacement replacement(path);
    replacement.Stream().WriteBuffer(AsBytes(content));
    replacement.Commit();
}

void CopyFile(TextView source, TextView target, TLinkPolicy links) {
    TFileStream original(source, TFileMode::Read);
    const TFileStatus status = original.Status();
    TFileReplacement replacement(target, links);
    replacement.Stream().CopyRestFrom(original);
    replacement.Stream().SetModifiedTime(status.ModifiedAt);
    if ((status.Attributes & kAttrReadOnly) != 0) replacement.MakeReadOnly();
    replacement.Commit();
}

}  // namespace zep
