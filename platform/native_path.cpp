#include "platform/native_path.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <vector>

#include "platform/errors.h"
#include "platform/name_lookup.h"
#include "platform/path.h"

namespace zep {
namespace {

namespace fs = std::filesystem;

thread_local TextView currentFolder;  // a full path, kept by its scope; empty while the process's own holds

std::string Setting(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

char16_t DriveOf(TextView path) { return path.front() | 0x20; }

// The names of a path, with "." and ".." worked off.
std::vector<Text> NamesOf(TextView path) {
    Text uniform(path);
    std::ranges::replace(uniform, u'/', u'\\');
    std::vector<Text> names;
    for (Text& name : Split(uniform, u'\\')) {
        if (name == u"..") {
            if (!names.empty()) names.pop_back();
        } else if (!name.empty() && name != u".") {
            names.push_back(std::move(name));
        }
    }
    return names;
}

std::string HomeFolder() {
    if (std::string home = Setting("ZEP_HOME"); !home.empty()) return home;
    if (const std::string data = Setting("XDG_DATA_HOME"); !data.empty()) return data + "/zep";
    return Setting("HOME") + "/.local/share/zep";
}

// Failures are left for the operation that needs the folder, which can name its own path.
void MakeDriveC(const std::string& root) {
    std::error_code ignored;
    fs::create_directories(root, ignored);
    for (const TextView special : {kSystemFolder, kProgramDataFolder, kProgramFilesFolder}) {
        std::string folder = root;
        for (const Text& name : NamesOf(special.substr(2))) {
            folder += '/' + SpellingOnDisk(folder, ToUtf8(name));
            fs::create_directory(folder, ignored);
        }
    }
}

// What it remembers is never destroyed, because a host may still write its profile while it exits.
std::string DrivesFolder() {
    static std::string& home = *new std::string;
    static std::string& drives = *new std::string;
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    if (std::string wanted = HomeFolder(); wanted != home) {
        home = std::move(wanted);
        drives = fs::absolute(home) / "drives";
        MakeDriveC(drives + "/c");
    }
    return drives;
}

std::string PathOnDrive(char16_t drive, TextView path) {
    std::string found = DrivesFolder() + '/' + static_cast<char>(drive);
    const std::vector<Text> names = NamesOf(path);

    std::string folder = found;
    for (std::size_t i = 0; i + 1 < names.size(); ++i) folder += '/' + ToUtf8(names[i]);
    if (LookForFolder(folder) == 0) {
        return names.empty() ? folder : folder + '/' + SpellingOnDisk(folder, ToUtf8(names.back()));
    }

    // A drive that is merely out of reach keeps its paths, so that their use fails with the true reason.
    if (MeansMissing(LookForFolder(found))) return {};

    // Nothing is looked up below a missing folder: a stored name can be 30,000 folders deep.
    auto name = names.begin();
    for (; name != names.end() && LookForFolder(found) == 0; ++name) {
        found += '/' + SpellingOnDisk(found, ToUtf8(*name));
    }
    for (; name != names.end(); ++name) found += '/' + ToUtf8(*name);
    return found;
}

std::string WithSlashes(TextView path) {
    Text uniform(path);
    std::ranges::replace(uniform, u'\\', u'/');
    return ToUtf8(uniform);
}

// Natively, ".." behind a link leads to the parent of the link's target, so only the system can work it off.
Text AbsoluteNativeForm(TextView path) {
    std::error_code error;
    std::string native = fs::absolute(path.empty() ? "." : NativePath(path), error);
    if (error) throw EInOutError("Pfad kann nicht bestimmt werden", path, error.value());
    if (const std::size_t dots = (native + '/').rfind("/../"); dots != std::string::npos) {
        const std::size_t length = dots + 3;
        const std::string resolved = fs::canonical(native.substr(0, length), error);
        if (!error) native.replace(0, length, resolved);
    }
    return PathFromNative(native);
}

}  // namespace

std::string NativePath(TextView path) {
    if (path.empty() || path.find(u'\0') != TextView::npos) return {};
    if (!IsAbsolutePath(path) && !currentFolder.empty()) return NativePath(JoinPath(currentFolder, path));
    if (!HasDrive(path)) return WithSlashes(path);

    const TextView rest = path.substr(2);
    if (DriveOf(path) != kRootDrive) return PathOnDrive(DriveOf(path), rest);
    return (rest.empty() || !IsSeparator(rest.front()) ? "/" : "") + WithSlashes(rest);
}

Text PathFromNative(std::string_view nativePath) {
    Text path = FromUtf8(nativePath);
    std::ranges::replace(path, u'\\', EscapedByte('\\'));
    return path;
}

Text FullPath(TextView path) {
    if (!IsAbsolutePath(path) && !currentFolder.empty()) return FullPath(JoinPath(currentFolder, path));

    const bool isNative = !HasDrive(path) || DriveOf(path) == kRootDrive;
    Text full = {HasDrive(path) ? path.front() : kRootDrive, u':', u'\\'};
    for (const Text& name : NamesOf(isNative ? AbsoluteNativeForm(path) : path.substr(2))) full = JoinPath(full, name);
    return !path.empty() && IsSeparator(path.back()) ? JoinPath(full, u"") : full;
}

TCurrentFolderScope::TCurrentFolderScope(TextView folder) : FPrevious(currentFolder) {
    if (folder.empty()) return;
    if (const int reason = LookForFolder(NativePath(folder))) {
        throw EInOutError("Verzeichnis nicht gefunden", folder, reason);
    }
    FFolder = FullPath(folder);
    currentFolder = FFolder;
}

TCurrentFolderScope::~TCurrentFolderScope() { currentFolder = FPrevious; }

}  // namespace zep
