#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/bytes.h"
#include "platform/file_status.h"
#include "platform/temporary.h"

namespace zep {

// A private copy of the folder to burn, which goes away with this object. The disc is made from the copy, so that
// a file which changes or fails to read cannot spoil a burn that has begun.
class TStagingStorage {
public:
    // `keepAlive` is called after each entry, and many times within a large file.
    explicit TStagingStorage(std::function<void()> keepAlive);

    // Copies the tree with the modification times of its files and folders. A file is staged whole or not at all;
    // false when something that could not be read was left out. Raises when the folder itself cannot be read, and
    // when the copy cannot be written.
    bool StageFolder(TextView folder);

    const Text& Path() const { return FFolder.Path(); }

    // The files and subfolders that could not be staged, relative to the folder.
    const std::vector<Text>& LeftOut() const { return FLeftOut; }

private:
    void StageEntries(const std::vector<TFolderEntry>& entries, TextView source, TextView relative);
    bool StageSubfolder(TextView source, TextView relative, std::int64_t modifiedAt);
    bool StageFile(TextView source, TextView relative);
    void KeepTime(TextView source, TextView folder, std::int64_t modifiedAt) const;

    // Raises a failure of `work` as one to write the copy of `source`.
    template <class TWork>
    void OnTheCopy(TextView source, TWork work) const;

    std::function<void()> FKeepAlive;
    TTemporaryFolder FFolder;
    std::optional<TFileStatus> FOwnStatus;
    TBytes FBuffer;
    std::vector<Text> FLeftOut;
};

}  // namespace zep
