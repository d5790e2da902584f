#include "engine/base/folders.h"

#include "platform/file_stream.h"
#include "platform/files.h"
#include "platform/path.h"
#include "platform/temporary.h"

namespace zep {

void CreateFolderTree(TextView path) { MakeFolders(path); }

Text SystemTempFolder() { return JoinPath(TemporaryRoot(), u""); }

Text MakeTempFileName(TextView folder, bool create) {
    constexpr TextView kPrefix = u"VMS";
    const Text home = FolderExists(folder) ? Text(folder) : SystemTempFolder();
    if (!create) return JoinPath(home, kPrefix) + u"1.tmp";

    Text name = TemporaryName(home, kPrefix);
    const TFileStream file(name, TFileMode::CreatePrivate);
    return name;
}

}  // namespace zep
