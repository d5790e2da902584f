// The one narrow place that all file work passes, so that a test can make any step of it fail.
#pragma once

#include <cerrno>
#include <functional>
#include <string>

namespace zep {

enum class TFileOperation {
    Status,
    List,
    MakeFolder,
    Open,
    Create,
    Read,
    Write,
    Resize,
    Flush,
    Close,
    SetTime,
    SetPermissions,
    Rename,
    Remove,
};

// Asked before each operation, with the native path; answers 0 to let it run, or the errno to fail it with.
using TFileHook = std::function<int(TFileOperation, const std::string& nativePath)>;

inline TFileHook FileHook;

// Makes a system call that answers -1 and sets errno on failure; repeats it when a signal interrupts.
template <class TCall>
auto FileCall(TFileOperation operation, const std::string& nativePath, TCall call) -> decltype(call()) {
    if (const int fault = FileHook ? FileHook(operation, nativePath) : 0) {
        errno = fault;
        return -1;
    }
    for (;;) {
        const auto result = call();
        if (result != -1 || errno != EINTR) return result;
    }
}

}  // namespace zep
