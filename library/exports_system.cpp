// The exports that tell of the process and the system, or start a program.
#include <chrono>
#include <cstring>
#include <thread>

#include "library/boundary.h"
#include "library/include/kvr32d.h"
#include "library/start_and_wait.h"
#include "platform/bytes.h"
#include "platform/command_line.h"
#include "platform/native_path.h"
#include "platform/path.h"
#include "platform/version_info.h"

using namespace zep;

namespace {

constexpr std::int32_t kPlatformNt = 2;

std::int32_t PutFolder(TextView folder, char* buffer) {
    return Guarded(0, [&] {
        const THostBuffer result(buffer, KVR_FOLDER_SIZE);
        const std::string native = NativePath(folder);
        return native.size() < KVR_FOLDER_SIZE ? result.Put(native) : static_cast<std::int32_t>(native.size() + 1);
    });
}

// The text is copied at once, so there is no need to hold a reference on it.
Text CountedText(const char* text) {
    const auto* characters = reinterpret_cast<const std::byte*>(&HostValue(text));
    const auto length = LoadLittleEndian<std::int32_t>(characters - sizeof(KVR_COUNTED_STRING::length));
    Require(length >= 0, "the host passed no counted string");
    return FromUtf8({text, ::strnlen(text, length)});
}

}  // namespace

int32_t KVR_PARAMETERS(int32_t index, char* buffer) {
    return Guarded(0, [&] {
        const THostBuffer result(buffer, KVR_PARAMETER_SIZE);
        return result.Put(index < 0 ? Text() : Parameter(index));
    });
}

int32_t KVR_GETWINDOWSDIRECTORY(char* buffer) { return PutFolder(kWindowsFolder, buffer); }

int32_t KVR_GETSYSTEMDIRECTORY(char* buffer) { return PutFolder(kSystemFolder, buffer); }

int32_t KVR_GETWINVERSION() { return kPlatformNt; }

int32_t KVR_GETVER(char* buffer) {
    return Guarded(0, [&] {
        const THostBuffer result(buffer, KVR_PATH_SIZE);
        const Text installed = JoinPath(kSystemFolder, u"kvr32d.dll");
        TVersionInfo info;
        ReadVersionInfo(installed, info);
        return result.Put(FromUtf8(NativePath(installed)) + u' ' + info.LegalCopyright + u' ' + info.FileVersion);
    });
}

int32_t KVR_STARTANDWAIT(const char* countedText) {
    return Guarded(kFailed, [&] { return StartAndWait(CountedText(countedText)); });
}

int32_t KVR_SLEEP(int32_t milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    return kDone;
}
