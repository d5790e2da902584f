// A file's date, size and attributes in the form that archives store.
#pragma once

#include <cstdint>

#include "platform/clock.h"
#include "platform/file_status.h"

namespace zep {

// The initial values stand for a file that is not there.
struct TFileInfoRec {
    TDateTime Time = 0;  // of the last write, as a DOS date and time can tell it
    std::int64_t Size = -1;
    std::int32_t Attr = -1;
    std::uint32_t Mode = 0;
};

TFileInfoRec FileInfoOf(const TFileStatus& status);

// These three take "not there" for an answer; like FileStatus, they raise EInOutError when they cannot tell.
bool ReadFileInfo(TextView path, TFileInfoRec& info);
TDateTime FileDateTimeOf(TextView path);
std::int64_t FileSizeOf(TextView path);

// False when the date could not be set.
bool SetFileDateTime(TextView path, TDateTime dateTime);

// Gives 0, or the errno value. Read-only is the one attribute that a file can be given here.
int ApplyFileAttributes(TextView path, std::uint32_t attributes);

std::uint32_t UnixModeFromAttributes(std::uint32_t attributes);
std::uint32_t AttributesFromUnixMode(std::uint32_t mode);

}  // namespace zep
