// What the system knows about a file or folder. Links are followed; pipes, devices, sockets and dangling
// links count as not being there.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/text.h"

struct stat;

namespace zep {

// The bits of the attribute word that zip archives store.
constexpr std::uint32_t kAttrReadOnly = 0x01;  // the owner's write bit is clear; never on a folder
constexpr std::uint32_t kAttrHidden = 0x02;    // the name begins with a dot
constexpr std::uint32_t kAttrSystem = 0x04;    // nothing here has it
constexpr std::uint32_t kAttrFolder = 0x10;
constexpr std::uint32_t kAttrArchive = 0x20;  // every file has it

// The same for every spelling of a path, and for every link to it.
struct TFileId {
    std::uint64_t Device = 0;
    std::uint64_t Node = 0;

    bool operator==(const TFileId&) const = default;
};

struct TFileStatus {
    TFileId Id;
    std::int64_t Size = 0;        // 0 for a folder
    std::int64_t ModifiedAt = 0;  // Unix time
    std::uint32_t Attributes = 0;

    bool IsFolder() const { return (Attributes & kAttrFolder) != 0; }
};

struct TFolderEntry {
    Text Name;
    TFileStatus Status;
};

// "Not there" is an answer. "Cannot tell" (no permission, a failing disk) raises EInOutError, lest a backup
// take an unreadable file for a missing one.
std::optional<TFileStatus> FileStatus(TextView path);
bool FileExists(TextView path);  // false for a folder
bool FolderExists(TextView path);

// True for anything of that name, a dangling link included.
bool NameIsTaken(TextView path);

// Sorted by name, without "." and "..", and without links that lead round a loop. An empty path is the current
// folder. A folder that cannot be listed, also a missing one, raises EInOutError.
std::vector<TFolderEntry> ListFolder(TextView path);

// For the platform's own use: the system's record in our terms.
std::optional<TFileStatus> StatusFromSystem(const struct stat& record, TextView path);

}  // namespace zep
