// Work on files and folders as a whole. Failures raise an ESystemError with the path and the system's reason.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace zep {

enum class TLinkPolicy {
    Follow,   // a link at the target stays, and the file behind it is replaced
    Replace,  // the link itself gives way: for names that come from an archive, and for files made anew
};

// Makes the folder and its missing parents. A drive that does not exist is not made.
void MakeFolders(TextView path);

// Replaces a file that has the new name.
void RenameFile(TextView from, TextView to);

// A file that is not there is no failure.
void RemoveFile(TextView path);

// RemoveFile for clearing up after another failure, which is the one to report.
void DiscardFile(TextView path) noexcept;

void SetModifiedTime(TextView path, std::int64_t unixTime);

// Takes all write bits away, or gives the owner's back. Leaves a folder alone.
void SetReadOnly(TextView path, bool readOnly);

// Replacing a file asks only its folder for permission. This raises EFCreateError for a file that is read-only, or
// that the user may not write. A link that is to give way is no such file, whatever it leads to.
void RefuseReadOnly(TextView file, TLinkPolicy links = TLinkPolicy::Follow);

std::string ReadWholeFile(TextView path);

// These two replace an existing target safely, through TFileReplacement. A copy keeps date and read-only flag.
void WriteWholeFile(TextView path, std::string_view content);
void CopyFile(TextView source, TextView target, TLinkPolicy links = TLinkPolicy::Follow);

}  // namespace zep
