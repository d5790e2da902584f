#include "burner/folder_size.h"

#include <algorithm>

#include "platform/errors.h"
#include "platform/file_status.h"
#include "platform/path.h"

namespace zep {

std::int64_t FolderSize(TextView folder) {
    if (folder.empty()) return -1;
    try {
        std::int64_t size = 0;
        for (const TFolderEntry& entry : ListFolder(folder)) {
            size += entry.Status.IsFolder() ? std::max<std::int64_t>(FolderSize(JoinPath(folder, entry.Name)), 0)
                                            : entry.Status.Size;
        }
        return size;
    } catch (const EInOutError&) {
        return -1;
    }
}

}  // namespace zep
