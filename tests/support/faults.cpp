#include "tests/support/faults.h"

#include <gtest/gtest.h>

namespace zep {

TFaultScope::TFaultScope(TFileHook hook) { FileHook = std::move(hook); }

TFaultScope::TFaultScope(TFileOperation operation, const std::string& pathPiece, int errorCode)
    : TFaultScope([=](TFileOperation met, const std::string& path) {
          return met == operation && path.find(pathPiece) != std::string::npos ? errorCode : 0;
      }) {}

TFaultScope::~TFaultScope() { FileHook = nullptr; }

int FailEachOperationInTurn(const std::function<void()>& prepare, const std::function<void()>& work,
                            const std::function<void(bool threw)>& judge) {
    for (int doomed = 0;; ++doomed) {
        prepare();
        int met = 0;
        std::string fault = "no fault";
        bool threw = false;
        try {
            const TFaultScope faults([&](TFileOperation operation, const std::string& path) {
                if (met++ != doomed) return 0;
                fault = "failed operation " + std::to_string(static_cast<int>(operation)) + " on " + path;
                return EIO;
            });
            work();
        } catch (const std::exception& error) {
            threw = true;
            fault += std::string(": ") + error.what();
        }
        SCOPED_TRACE(fault);
        judge(threw);
        if (met <= doomed) {
            EXPECT_FALSE(threw);
            return met;
        }
    }
}

}  // namespace zep
