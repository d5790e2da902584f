// Makes file operations fail. Permissions cannot do that for us: they stop nobody who runs as root.
#pragma once

#include <cerrno>
#include <functional>
#include <string>

#include "platform/file_seam.h"

namespace zep {

// Holds the platform's file hook for as long as it lives.
class TFaultScope {
public:
    explicit TFaultScope(TFileHook hook);

    // Fails that operation on every path that holds `pathPiece`.
    explicit TFaultScope(TFileOperation operation, const std::string& pathPiece = "", int errorCode = EIO);
    TFaultScope(const TFaultScope&) = delete;
    TFaultScope& operator=(const TFaultScope&) = delete;
    ~TFaultScope();
};

// Runs `work` again and again, failing its first file operation, then its second, and so on, until a run has
// none left to fail. `prepare` goes before each run; `judge` follows it, and learns whether `work` threw.
// Gives the number of operations.
int FailEachOperationInTurn(const std::function<void()>& prepare, const std::function<void()>& work,
                            const std::function<void(bool threw)>& judge);

}  // namespace zep
