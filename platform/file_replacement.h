#pragma once

#include <sys/types.h>

#include <optional>

#include "platform/file_stream.h"
#include "platform/files.h"
#include "platform/text.h"

namespace zep {

enum class TReadOnlyPolicy {
    Replace,  // the folder alone decides, as for a file that is restored over an old one
    Refuse,   // a target that the user may not write to raises EFCreateError, as a save must keep one
};

// The one way to replace a file. The new content is written beside the target under a private temporary name,
// and takes the target's place in a single step once it is complete and on disk. Whatever fails, and whenever the
// process dies, the target is the old file (or none) or the whole new one.
class TFileReplacement {
public:
    // Raises EFCreateError when the target's folder takes no file, or when the target is no plain file.
    explicit TFileReplacement(TextView target, TLinkPolicy links = TLinkPolicy::Follow,
                              TReadOnlyPolicy readOnly = TReadOnlyPolicy::Replace);
    TFileReplacement(const TFileReplacement&) = delete;
    TFileReplacement& operator=(const TFileReplacement&) = delete;

    // Removes the new content unless it was committed.
    ~TFileReplacement();

    TFileStream& Stream() { return FStream; }

    // The new file is to have no write bits, whatever the old one had.
    void MakeReadOnly() { FReadOnly = true; }

    // Or its owner may write to it, whatever the old one allowed.
    void MakeWritable() { FWritable = true; }

    // For content whose name is known only at the end. Answers false, and changes nothing, when the new target lies
    // in another folder.
    bool Redirect(TextView target, TLinkPolicy links = TLinkPolicy::Follow);

    // Gives the new file the old one's permissions, flushes and closes it. Files that belong together are all sealed
    // before the first is committed.
    void Seal();

    // Seals the new file, unless that is done, and renames it.
    void Commit();

    // The same for one of many files, at half the cost: it does not wait for the rename itself to reach the disk,
    // so a power cut just afterwards may bring the old file back.
    void CommitWithoutWaiting();

private:
    friend class TReplacementBatch;

    // Makes the renames in a native folder durable.
    static void FlushFolder(const std::string& native);

    void InheritPermissions();
    void Rename();

    // For a batch, which waits for the disk itself.
    std::optional<dev_t> Device() const;
    std::optional<std::int64_t> FileSystemType() const;  // the magic number of statfs
    int DuplicateHandle() const;                         // on the same open file as the stream's
    void SealWithoutWaiting();
    EWriteError FlushFailure(int reason) const;

    Text FTarget;
    Text FTemporary;
    TFileStream FStream;
    bool FReadOnly = false;
    bool FWritable = false;
    bool FSealed = false;
    bool FCommitted = false;
};

}  // namespace zep
