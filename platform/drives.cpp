#include "platform/drives.h"

#include <sys/statvfs.h>

#include "platform/file_seam.h"
#include "platform/name_lookup.h"
#include "platform/native_path.h"

namespace zep {
namespace {

char16_t LowerCase(char16_t letter) { return letter | 0x20; }

}  // namespace

Text DriveLetters() {
    Text letters;
    for (char16_t letter = u'a'; letter <= u'z'; ++letter) {
        if (LookForFolder(NativePath(Text{letter, u':'})) == 0) letters += letter;
    }
    return letters;
}

std::optional<std::int64_t> FreeSpace(TextView folder) {
    const std::string native = NativePath(folder);
    struct statvfs status {};
    if (FileCall(TFileOperation::Status, native, [&] { return ::statvfs(native.c_str(), &status); }) != 0) {
        return std::nullopt;
    }
    return status.f_bavail * status.f_frsize;
}

bool IsRemovable(char16_t letter) { return RemovableDrives && RemovableDrives->IsRemovable(LowerCase(letter)); }

int SetVolumeLabel(char16_t letter, TextView label) {
    if (!IsRemovable(letter)) return ENOTSUP;
    RemovableDrives->SetLabel(LowerCase(letter), label);
    return 0;
}

}  // namespace zep
