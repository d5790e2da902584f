// What a path means on this system.
//
//   c:\data\a.mdb   lies below $ZEP_HOME/drives/c, as every other letter does below its own entry; names are
//                   found without regard to case or to the blanks and dots at their ends ("a.mdb. " finds a.mdb),
//                   made as they are spelled, and ".." cannot leave the drive
//   z:\tmp\a.mdb    lies below the root of the file system, with exact names
//   /tmp/a.mdb      a path without a drive is native, absolute or relative
#pragma once

#include <string>
#include <string_view>

#include "platform/text.h"

namespace zep {

constexpr char16_t kRootDrive = u'z';

// These four exist from the first use of any drive on.
constexpr TextView kWindowsFolder = u"c:\\windows";
constexpr TextView kSystemFolder = u"c:\\windows\\system32";
constexpr TextView kProgramDataFolder = u"c:\\ProgramData";
constexpr TextView kProgramFilesFolder = u"c:\\Program Files";

// The path to hand to the system. Names that do not exist yet keep their spelling. A path that can name
// nothing (empty, with a zero in it, on a drive that does not exist) gives the empty string.
std::string NativePath(TextView path);

// The way back, for a name or path that the system gave us: a backslash in it is no separator.
Text PathFromNative(std::string_view nativePath);

// The absolute form: with a drive, with backslashes, and without "." and "..". A native path that has none, as when
// the current folder was deleted, raises EInOutError.
Text FullPath(TextView path);

// While it lives, relative paths start from `folder`. The process's own current folder is left alone.
class TCurrentFolderScope {
public:
    // An empty name changes nothing; a folder that does not exist raises EInOutError.
    explicit TCurrentFolderScope(TextView folder);
    TCurrentFolderScope(const TCurrentFolderScope&) = delete;
    TCurrentFolderScope& operator=(const TCurrentFolderScope&) = delete;
    ~TCurrentFolderScope();

private:
    TextView FPrevious;
    Text FFolder;
};

}  // namespace zep
