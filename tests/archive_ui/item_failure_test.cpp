#include "archive_ui/item_failure.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace zep {
namespace {

using enum TErrorClass;

TEST(ItemFailure, IsWordedFromTheExceptionOrElseFromItsClass) {
    EXPECT_EQ(ItemFailureText(ecEngine, 19), "Failed CRC Check");
    EXPECT_EQ(ItemFailureText(ecEngine, 30), "");
    EXPECT_EQ(ItemFailureText(ecInOutError, 5), "EInOutError (5)");
    EXPECT_EQ(ItemFailureText(ecCabError, ENOENT), "CAB error: No such file or directory");
    try {
        throw std::runtime_error("the real reason");
    } catch (const std::exception&) {
        EXPECT_EQ(ItemFailureText(ecFileOpenError, 0), "the real reason");
    }
}

}  // namespace
}  // namespace zep
